// Memory stays flat however many records a report prints: the pages go to
// page files as they end. Its own executable, so the peak it reads is its own.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <string>

#include "framework/report/page_sink.hpp"
#include "framework/report/report_manager.hpp"
#include "framework/report/tests/test_report.hpp"

namespace qaru::report {
namespace {

long peakKb() {
  std::ifstream f("/proc/self/status");
  std::string line;
  while (std::getline(f, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

// AddressSanitizer keeps freed memory aside for a while: under it the peak
// measures its quarantine, not the report.
#if defined(__SANITIZE_ADDRESS__)
#define QARU_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QARU_UNDER_ASAN 1
#endif
#endif

TEST(ReportMemory, HundredThousandRecordsKeepThePeakFlat) {
#ifdef QARU_UNDER_ASAN
  GTEST_SKIP() << "the peak is AddressSanitizer's, not the report's";
#endif
  fixture::Buffer buf;
  PageFileSink pages;
  ReportManager rm(fixture::employeesLayout(buf), pages);
  rm.open();
  long at10k = 0;
  for (long i = 0; i < 100000; ++i) {
    // Appended piece by piece: g++ 12 at -O3 warns wrongly (-Wrestrict) on "text" + std::string.
    buf.current = {std::string("D").append(std::to_string(i / 37)), std::string("Empleado ").append(std::to_string(i)),
                   static_cast<double>(i % 1000)};
    rm.print("detail");
    if (i + 1 == 10000) at10k = peakKb();
  }
  rm.endReport();
  const long at100k = peakKb();
  std::cout << "VmHWM after 10,000 records: " << at10k << " kB; after 100,000: " << at100k
            << " kB; pages " << pages.pageFiles().size() << "\n";
  ASSERT_GT(at10k, 0);
  EXPECT_GT(pages.pageFiles().size(), 8000u);
  // Ten times the records: the peak grows by the page-file names only.
  EXPECT_LT(at100k - at10k, 2048);
}

}  // namespace
}  // namespace qaru::report
