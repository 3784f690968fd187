// The employees by ranges of years on the demo database, on both databases,
// the day after the last day its data covers: from the window, the active
// staff fill every range of service from the newest hires up to sixty years
// and none beyond, each range holding the employees its bounds take; by age
// every range from 20 up to 60 holds employees too.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "frame/module_queues.hpp"
#include "framework/runtime/date.hpp"
#include "framework/runtime/testing/file_text.hpp"
#include "framework/window/script_driver.hpp"
#include "reports/statistics/tests/demo_staff_fixture.hpp"
#include "reports/statistics/year_ranges/win_rango_anos.hpp"

namespace qaru::statistics {
namespace {

const Date kToday = dict::demoClosingDate() + 1;

struct Range {
  long from, to, count;
  bool operator==(const Range&) const = default;
};

class YearRangeDemoTest : public testing::DemoStaffTest {
 protected:
  // The staff of the default demo; one month of payroll results is enough
  // here, and the employees are made before them, so they are the same.
  dict::DemoOptions demoOptions() const override {
    dict::DemoOptions options;
    options.accumulationMonths = 1;
    return options;
  }
  void SetUp() override {
    DemoStaffTest::SetUp();
    if (IsSkipped()) return;
    dict::glo().qcl.free();
    setClock([] { return ClockReading{kToday, 0}; });
  }
  void TearDown() override {
    if (!IsSkipped()) {
      setClock({});
      moduleQueues().qcll.free();
      dict::glo().qcl.free();
    }
    DemoStaffTest::TearDown();
  }

  // The summary of all the staff, without classification, from the window.
  std::vector<Range> summary(const std::string& kind, int start, int step) {
    ScriptDriver driver = ScriptDriver::fromText(
        "window Zebo:WinRangoAnos\nset ?GLO:TIPO_INF " + kind + "\nset ?GLO:TIP_PR Resumen\n" +
        "set ?GLO:INICIO " + std::to_string(start) + "\nset ?GLO:INCREMENTO " + std::to_string(step) +
        "\npress ?Button2\nwindow Zebo:wincla\npress ?Button3\n"
        "message \"No Indico Clasificacion\" OK\ndevice Archivo " + scratch_->base() +
        "\nwindow Zebo:RptRanAnosRes\npreview close\nwindow Zebo:WinRangoAnos\npress ?Close\n");
    testkit::runScripted(driver, zeboWinRangoAnos);
    std::vector<Range> out;
    const std::string text = fileText(scratch_->base() + ".kwt");
    std::size_t at = text.find("\r\n");
    EXPECT_EQ(text.substr(0, at), "RESUMEN,DESDE,HASTA,NRO DE PERSONAS,");
    while (at != std::string::npos && at + 2 < text.size()) {
      Range r{};
      EXPECT_EQ(std::sscanf(text.c_str() + at + 2, "%ld,%ld,%ld,", &r.from, &r.to, &r.count), 3);
      out.push_back(r);
      at = text.find("\r\n", at + 2);
    }
    return out;
  }

  // The completed years of 365 days of each active employee from the column.
  std::vector<long> years(const char* column) {
    std::vector<long> out;
    auto c = db().query(std::string("SELECT ") + column +
                        " FROM EMP WHERE ESTADO IS NULL OR TRIM(ESTADO) = ''");
    while (c->next()) {
      int y = 0, m = 0, d = 0;
      EXPECT_EQ(std::sscanf(c->text(0).c_str(), "%d-%d-%d", &y, &m, &d), 3) << c->text(0);
      out.push_back((kToday - dateFromYmd(y, m, d)) / 365);
    }
    return out;
  }

  // The ranges of the window's list, each with the employees its bounds take.
  static std::vector<Range> expected(const std::vector<long>& years, int start, int step) {
    std::vector<Range> out;
    for (long from = start, to = start + step; to <= 99; from = to + 1, to += step) {
      long n = 0;
      for (long y : years) n += from <= y && y <= to;
      out.push_back({from, to, n});
    }
    return out;
  }
};

TEST_P(YearRangeDemoTest, TheStaffFillsEveryRangeOfServiceUpToSixtyYears) {
  const std::vector<long> service = years("F_ANTIGUEDAD");
  ASSERT_GT(service.size(), 250u) << "most of the demo's staff is active";
  const std::vector<Range> printed = summary("Años de Servicio", 0, 5);
  EXPECT_EQ(printed, expected(service, 0, 5));
  ASSERT_EQ(printed.size(), 19u);  // 0-5, 6-10, ..., 91-95
  long total = 0;
  for (const Range& r : printed) {
    if (r.to <= 60) {
      EXPECT_GE(r.count, 3) << r.from << "-" << r.to << ": the demo should have staff with these years";
    } else {
      EXPECT_EQ(r.count, 0) << r.from << "-" << r.to << ": nobody has served more than sixty years";
    }
    total += r.count;
  }
  EXPECT_EQ(total, static_cast<long>(service.size())) << "every active employee falls in a range";
}

TEST_P(YearRangeDemoTest, TheStaffFillsEveryRangeOfAgeFromTwentyUpToSixty) {
  const std::vector<long> age = years("F_NACE");
  const std::vector<Range> printed = summary("Edad", 20, 10);
  EXPECT_EQ(printed, expected(age, 20, 10));
  ASSERT_EQ(printed.size(), 7u);  // 20-30, 31-40, ..., 81-90
  for (const Range& r : printed) {
    if (r.to <= 60) {
      EXPECT_GE(r.count, 10) << r.from << "-" << r.to;
    }
  }
}

QARU_DATABASE_TEST_SUITE(YearRangeDemoTest);

}  // namespace
}  // namespace qaru::statistics
