/*
 * Fills a test database with a small payroll and gives the tests helpers to choose a range, run a
 * procedure or report under a script and read what it produced. SetUp() clears the shared globals
 * before inserting the records, because the reports take their input from those globals and one
 * test's choices would otherwise reach the next. Tests usually call chooseRange(), then run() or
 * runReport(), and then look at texts() or kwt(). Both the calendars and the accumulations include
 * rows that a correct selection has to leave out.
 */
#pragma once
// A small payroll for the accumulations tests: three payrolls with their
// calendars around the end of 2023, concepts of both kinds, a grouping with
// signs and shares, and the accumulations of three employees.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "frame/testing/module_testing.hpp"
#include "framework/runtime/testing/file_text.hpp"
#include "framework/report/page_file.hpp"
#include "framework/window/script_driver.hpp"
#include "reports/common/module_report.hpp"
#include "platform/dictionary/tables.hpp"
#include "platform/liquidation/tests/dictionary_fixture.hpp"

namespace qaru::accumulations::testing {

class AccumulationsTest : public liquidation::testing::DictionaryTest {
 protected:
  void SetUp() override {
    DictionaryTest::SetUp();
    // A skip in the base's SetUp() only returns from that function, so this one must stop by
    // itself before it uses the database.
    if (IsSkipped()) return;
    scratch_.emplace("acu");
    // Emptied before the sign-in, so that the reset cannot erase anything the sign-in stores
    // there.
    kwd() = ServiceGlobals{};
    testkit::signInWithEveryRight(db());
    requests() = RequestVariables{};
    glo() = ModuleGlobals{};
    dict::glo().tipo_nom.clear();
    dict::glo().clase_nom.clear();
    dict::glo().qcl.free();
    using namespace dict;
    for (auto [type, klass, name] : {std::tuple{"Q", "01", "Quincenal uno"},
                                     std::tuple{"Q", "02", "Quincenal dos"},
                                     std::tuple{"M", "01", "Mensual"}}) {
      Nom n;
      n.payrollTypeKey = type;
      n.payrollClassKey = klass;
      n.descripcion = name;
      put(nom(), nomTable(), n);
    }
    // The first payroll's calendar crosses a year end and runs one period into February, so a
    // range can be tested on both sides of the year and still leave a later period out.
    period("Q", "01", 2023, 12, "01", 1, 15);
    period("Q", "01", 2023, 12, "02", 16, 31);
    period("Q", "01", 2024, 1, "01", 1, 15);
    period("Q", "01", 2024, 1, "02", 16, 31);
    period("Q", "01", 2024, 2, "01", 1, 15);
    period("Q", "02", 2024, 1, "01", 1, 15);
    period("M", "01", 2024, 1, "01", 1, 31);
    // Concept 400 is in no grouping. Concept 500 is missing here although G1 lists it and E03 has
    // an accumulation of it, which gives a row whose concept cannot be found.
    for (auto [code, name, kind] : {std::tuple{"001", "Sueldo", "1"}, std::tuple{"100", "Salud", "2"},
                                    std::tuple{"200", "Bono", "1"}, std::tuple{"300", "Prestamo", "2"},
                                    std::tuple{"400", "Fuera", "1"}})
      put(cpt(), cptTable(), Cpt{code, name, kind});
    put(agc(), agcTable(), Agc{"G1", "Prueba"});
    put(agc(), agcTable(), Agc{"G2", "Sin conceptos"});
    put(agc(), agcTable(), Agc{"G3", "Vacia"});
    // G1 mixes both signs with shares of 0, -5 and 50. G2 has one row with a blank concept, and G3
    // has no rows at all.
    for (const Cad& c : {Cad{"G1", "001", "+", 0}, Cad{"G1", "100", "+", -5}, Cad{"G1", "200", "-", 50},
                         Cad{"G1", "300", "-", 50}, Cad{"G1", "500", "+", 0}, Cad{"G2", "", "+", 0}})
      put(cad(), cadTable(), c);
    // Area joins E01 with E03, while department joins E01 with E02, so grouping by one or the
    // other gives different groups.
    for (auto [code, surname, area, department] :
         {std::tuple{"E01", "Arias", "01", "D1"}, std::tuple{"E02", "Botero", "02", "D1"},
          std::tuple{"E03", "Cano", "01", "D2"}}) {
      Emp e;
      e.empleado = code;
      e.apellido = surname;
      e.nombre = "Nombre";
      e.area = area;
      e.dpto = department;
      e.tipo_nom = "Q";
      e.clase_nom = "01";
      put(emp(), empTable(), e);
    }
    put(vsv(), vsvTable(), Vsv{"Rpt:Logo", "Logo", "Alfanumerica", ""});
    put(are(), areTable(), Are{"01", "Administracion"});
    put(are(), areTable(), Are{"02", "Planta"});
    // For payroll Q 01 from 2023/12/02 to 2024/01/02, concept 001 adds up to 1000 + 1000 + 700 =
    // 2700, with 80 + 80 + 40 = 200 hours. The February row lies after that range and the 3000 of
    // E02 belongs to class 02, so neither counts.
    accumulation("E01", "001", 2023, 12, "02", 80, 1000);
    accumulation("E01", "001", 2024, 1, "01", 80, 1000);
    accumulation("E01", "200", 2024, 1, "01", 0, 1000);
    accumulation("E02", "300", 2024, 1, "01", 5, 1000);
    accumulation("E02", "100", 2024, 1, "02", 0, 40);
    accumulation("E03", "400", 2024, 1, "01", 0, 999);
    accumulation("E03", "500", 2024, 1, "01", 0, 10);
    accumulation("E03", "001", 2024, 1, "02", 40, 700);
    accumulation("E01", "001", 2024, 2, "01", 80, 1000);
    accumulation("E02", "001", 2024, 1, "01", 80, 3000, "02");
  }
  void TearDown() override {
    // After a skip scratch_ was never created and there is nothing of this class to undo. The base
    // is torn down last, in the reverse order of SetUp().
    if (!IsSkipped()) {
      scratch_.reset();
      dict::glo().qcl.free();
    }
    DictionaryTest::TearDown();
  }
  void period(const char* type, const char* klass, int year, int month, const char* number, int from,
              int to) {
    // Months are padded to two digits, 1 to "01" and 12 to "12", because periods are compared as
    // joined text.
    const std::string mm = (month < 10 ? "0" : "") + std::to_string(month);
    put(dict::cpr(), dict::cprTable(),
        dict::Cpr{type, klass, std::to_string(year), mm, number, dateFromYmd(year, month, from),
                  dateFromYmd(year, month, to)});
  }
  void accumulation(const char* employee, const char* conceptCode, int year, int month,
                    const char* number, double hours, double value, const char* klass = "01") {
    const std::string mm = (month < 10 ? "0" : "") + std::to_string(month);
    // The payroll type is fixed to "Q"; only the class can be varied.
    put(dict::acu(), dict::acuTable(),
        dict::Acu{"Q", klass, employee, conceptCode, std::to_string(year), mm, number, hours, value});
  }
  // The payroll and range the tests choose unless they say otherwise.
  void chooseRange(const char* fromYear, const char* fromMonth, const char* fromPeriod,
                   const char* toYear, const char* toMonth, const char* toPeriod) {
    // Sets the payroll and the limits and nothing else: the kind of report, the grouping and the
    // concept range stay as the test left them. Months and periods must be given padded, as they
    // are stored.
    dict::glo().tipo_nom = "Q";
    dict::glo().clase_nom = "01";
    ModuleGlobals& g = glo();
    g.ano_d = fromYear;
    g.mes_d = fromMonth;
    g.prd_d = fromPeriod;
    g.ano_h = toYear;
    g.mes_h = toMonth;
    g.prd_h = toPeriod;
  }
  // Runs a procedure under the script; a step that does not match fails the test.
  void run(const std::string& script, void (*procedure)()) {
    // The driver is declared outside the try so that the handler can still print its transcript.
    ScriptDriver driver = ScriptDriver::fromText(script);
    try {
      DriverScope scope(driver);
      procedure();
      // Called inside the try, so that an exception it throws is reported as a test failure too.
      driver.finish();
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what() << "\n" << driver.transcriptText();
    }
  }
  // Runs a report object under the script, so its pages can be read after.
  template <class Report>
  void runReport(Report& report, const std::string& script) {
    ScriptDriver driver = ScriptDriver::fromText(script);
    try {
      DriverScope scope(driver);
      report.run();
      driver.finish();
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what() << "\n" << driver.transcriptText();
    }
  }
  // Every text of a run's pages, in page order, clipped.
  static std::vector<std::string> texts(const reports::ModuleReport& r) {
    std::vector<std::string> out;
    // Items of other kinds on a page are passed over, so positions in the result count texts only.
    for (const std::string& file : r.previewPages())
      for (const report::PageItem& item : report::readPageFile(file).items)
        if (const auto* t = std::get_if<report::TextItem>(&item)) out.push_back(clip(t->text));
    return out;
  }
  // A path without extension, to which kwt() adds its own. It uses scratch_, so it may be called
  // only between SetUp() and TearDown().
  std::string base() const { return (scratch_->dir() / "R").string(); }
  std::vector<std::string> kwt() const { return crlfLines(fileText(base() + ".kwt")); }

  // Optional because it is created in SetUp() and released in TearDown(), not with the test
  // object.
  std::optional<testkit::ModuleScratch> scratch_;
};

}  // namespace qaru::accumulations::testing
