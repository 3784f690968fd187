#pragma once
// What the tests of the personnel listings run through their windows share:
// the window procedure run under a script, the comma-separated file as the
// program reads it, the PDF's pages as text, the words after a label on the
// page, and a user who may open a window but not its reports.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "framework/runtime/cp1252.hpp"
#include "framework/window/script_driver.hpp"
#include "platform/dictionary/system_tables.hpp"
#include "platform/services/rights_store.hpp"
#include "frame/testing/module_testing.hpp"
#include "reports/salary/tests/salary_fixture.hpp"

namespace qaru::personnel::testing {

class ListingFixture : public salary::testing::SalaryFixture {
 protected:
  void runWindow(const std::function<void()>& window, const std::string& script) {
    ScriptDriver driver = ScriptDriver::fromText(script);
    try {
      DriverScope scope(driver);
      window();
      driver.finish();
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what() << "\n" << driver.transcriptText();
    }
  }
  // The file as the program reads it (the stored file is in Windows-1252).
  std::vector<std::string> fileLines() const {
    return salary::testing::lines(fromWindows1252(fileText(base() + ".kwt")));
  }
  std::vector<std::string> pages() const {
    std::vector<std::string> out;
    const std::string t = pdfText();
    std::size_t start = 0;
    for (std::size_t ff = t.find('\f'); ff != std::string::npos; ff = t.find('\f', start)) {
      out.push_back(t.substr(start, ff - start));
      start = ff + 1;
    }
    return out;
  }
  // What follows each `label` on its line, in order, without blanks.
  static std::vector<std::string> after(const std::string& text, const std::string& label) {
    std::vector<std::string> out;
    for (std::size_t at = text.find(label); at != std::string::npos; at = text.find(label, at + 1)) {
      const std::size_t end = text.find('\n', at);
      std::string words;
      for (char c : text.substr(at + label.size(), end - at - label.size()))
        if (c != ' ') words += c;
      out.push_back(words);
    }
    return out;
  }
  // The signed-in user may not see the employee.
  void hideFromTheUser(const char* employee) {
    put(dict::rvs(), dict::rvsTable(), dict::Rvs{"ANA", employee, ""});
  }
  // Called directly by the host, as a user who holds the window's right
  // only, each report opens nothing and writes nothing.
  void expectRefusedWithoutTheirRight(const char* window,
                                      std::initializer_list<void (*)()> reports) {
    services::addUser(db(), "LUIS", "Luis", "G2");
    services::grant(db(), "QARU", "LUIS", window, {1, 1, 1, 0});
    kwd().usuario = "LUIS";
    kwd().grupo = "G2";
    for (auto report : reports) {
      std::filesystem::remove(base() + ".kwt");
      ScriptDriver driver = ScriptDriver::fromText("device Archivo " + base() + "\n");
      testkit::runScripted(driver, report);
      EXPECT_TRUE(driver.windowsOpened().empty());
      EXPECT_FALSE(std::filesystem::exists(base() + ".kwt"));
    }
  }
};

}  // namespace qaru::personnel::testing
