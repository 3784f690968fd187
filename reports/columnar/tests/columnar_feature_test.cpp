// The columnar feature driven by script on both databases: the window, the
// classification chooser, the output device, the progress window and the
// preview; then the report's pages, comma-separated file and PDF.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "frame/module_objects.hpp"
#include "frame/testing/classification_chooser.hpp"
#include "frame/testing/definitions_lookup.hpp"
#include "frame/testing/module_testing.hpp"
#include "platform/services/system_services.hpp"
#include "framework/report/page_file.hpp"
#include "framework/runtime/testing/file_text.hpp"
#include "framework/window/keys.hpp"
#include "framework/window/script_driver.hpp"
#include "layouts/columnar_report_layout.hpp"
#include "platform/services/rights_store.hpp"
#include "reports/columnar/rpt_inf_col.hpp"
#include "reports/common/default_logo.hpp"
#include "reports/columnar/tests/columnar_fixture.hpp"
#include "reports/columnar/tests/golden_outputs.hpp"
#include "reports/columnar/win_inf_col.hpp"

namespace qaru::columnar {
namespace {

namespace fs = std::filesystem;

// Splits at CR LF. A closing line end adds no empty line, so the size is the number of employee
// lines in a ".kwt"; a last line without one is still kept. In that case start passes the end of
// the text, which ends the loop.
std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    out.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return out;
}

// "Test:SlcLgj": the definitions lookup over the codes ANT and SAL.
standin::DefinitionsLookupSeen& definitionsSeen() {
  // One record serves all the tests and is not cleared between them, so read it only after a run
  // that opened the lookup.
  static standin::DefinitionsLookupSeen seen;
  return seen;
}
void runDefinitionsLookup() {
  standin::DefinitionsLookup("Test:SlcLgj", "Informes Columnarios", {"ANT", "SAL"},
                             definitionsSeen())
      .runAsLookup();
}

class ColumnarFeatureTest : public testing::ColumnarFixture {
 protected:
  void SetUp() override {
    ColumnarFixture::SetUp();
    // A skip in the base SetUp only leaves that function, so it has to be checked again here
    // before the database is used. TearDown makes the same check, because saved_ is filled only
    // further down.
    if (IsSkipped()) return;
    scratch_.emplace("qc");
    dir_ = scratch_->dir();
    // The service globals and the request variables outlive a test; both are put back to their
    // initial state so that no user or response carries over.
    kwd() = ServiceGlobals{};
    testkit::signInWithEveryRight(db());
    requests() = RequestVariables{};
    put(dict::lgj(), dict::lgjTable(), dict::Lgj{"ANT", "Antiguedad", "", ""});
    column("ANT", 1, "Un año", "o mas", "loc:t_servicio >= 1");
    // Must be copied before the calls are replaced below: TearDown restores from it, and some
    // tests take the window's own calls from it.
    saved_ = winInfColCalls();
    winInfColCalls().definitionsLookup = runDefinitionsLookup;
    winInfColCalls().chooser = standin::ClassificationChooser::run;
    // Stands in for the window's call so that the report object can still be asked for its pages
    // and PDF after the run. The pages are read into memory at once, since r is gone when the call
    // returns. The caller is given as ColumnarWindow, so the rights are treated as they are
    // through the window.
    winInfColCalls().report = [this] {
      RptInfCol r(ColumnarKind::ChosenBase, RptInfCol::Caller::ColumnarWindow);
      r.run();
      // Cleared on each run, so pages_ holds the latest report only and is empty when that report
      // printed nothing.
      pages_.clear();
      for (const std::string& f : r.previewPages()) pages_.push_back(report::readPageFile(f));
      pdf_ = r.pdfFile();
      ++reports_;
    };
  }
  void TearDown() override {
    if (!IsSkipped()) {
      // The replaced report call captures this fixture, so it must not stay in place after the
      // test.
      winInfColCalls() = saved_;
      scratch_.reset();
    }
    ColumnarFixture::TearDown();
  }
  std::string base() const { return scratch_->base(); }
  // Runs the window under the script; fails the test with the transcript when
  // the script is not followed to its end.
  ScriptDriver run(const std::string& script) {
    ScriptDriver driver = ScriptDriver::fromText(script);
    testkit::runScripted(driver, zeboWinInfCol);
    return driver;
  }
  // The script of one run from the window to the preview.
  std::string reportScript(const std::string& code, const std::string& kind) const {
    // The steps follow the order in which the windows open: entry, chooser, output device,
    // progress, preview, and the entry again. It starts and ends at the same window, so two such
    // scripts can be joined into one run; the caller adds the closing "press ?Close".
    return "window Zebo:WinInfCol\n"
           "set ?GLO:INFORME " +
           code +
           "\n"
           "set ?GLO:TIP_DAT " +
           kind +
           "\n"
           "set ?GLO:E_D E01\n"
           "set ?GLO:E_H E04\n"
           "press ?OkButton\n"
           "window Test:WinCla\n"
           "set ?Desde A\n"
           "set ?Hasta Z\n"
           "press ?Area\n"
           "device Archivo " +
           base() +
           "\n"
           "window Zebo:RptInfColAnt\n"
           "preview close\n"
           "window Zebo:WinInfCol\n";
  }
  // Gives the texts printed at exactly this height, from left to right. A value shown blank has no
  // entry, so the result can be shorter than the number of columns and a position in it is not a
  // column number.
  std::vector<std::string> pageRow(int page, int y) const {
    std::vector<const report::TextItem*> items;
    for (const report::PageItem& item : pages_.at(static_cast<std::size_t>(page)).items) {
      if (const auto* t = std::get_if<report::TextItem>(&item); t && t->y == y) items.push_back(t);
    }
    std::sort(items.begin(), items.end(), [](auto* a, auto* b) { return a->x < b->x; });
    std::vector<std::string> out;
    for (const auto* t : items) out.push_back(clip(t->text));
    return out;
  }

  // Optional because it is created only when the test is not skipped; dir_ and base() depend on
  // it.
  std::optional<testkit::ModuleScratch> scratch_;
  fs::path dir_;
  WinInfColCalls saved_;
  std::vector<report::Page> pages_;
  std::string pdf_;
  int reports_ = 0;
};

TEST_P(ColumnarFeatureTest, WorkedExampleFromTheWindowToTheReport) {
  run(reportScript("SAL", "Salario") + "press ?Close\n");
  ASSERT_EQ(reports_, 1);
  ASSERT_EQ(pages_.size(), 1u);
  // The label, then the counts of columns 1 to 3. The other columns count nobody and leave no
  // text.
  EXPECT_EQ(pageRow(0, 10042 + 40),
            (std::vector<std::string>{"Gran Total de las Columnas:", "3", "2", "2"}));
  // The averages are cut, not rounded: for two employees a sum of 1999 shows 999 and a sum of 2999
  // shows 1,499.
  EXPECT_EQ(pageRow(0, 10042 + 240),
            (std::vector<std::string>{"Salario promedio por Columna:", "1,333", "999", "1,499"}));
  const std::vector<std::string> lines = splitLines(fileText(base() + ".kwt"));
  ASSERT_EQ(lines.size(), 4u);  // E04 met no column and still has its line
  // A line holds the eight column marks of one employee, the first two as bare digits and the
  // other six padded to fifteen. This employee meets columns 1 and 2.
  EXPECT_EQ(lines[0],
            "1,1,000000000000000,000000000000000,000000000000000,000000000000000,"
            "000000000000000,000000000000000,");
  // The third employee meets columns 1, 2 and 3 at once: columns do not exclude each other, so the
  // totals 3, 2 and 2 add up to more than the four employees.
  EXPECT_EQ(lines[2],
            "1,1,000000000000001,000000000000000,000000000000000,000000000000000,"
            "000000000000000,000000000000000,");
  EXPECT_EQ(lines[3],
            "0,0,000000000000000,000000000000000,000000000000000,000000000000000,"
            "000000000000000,000000000000000,");
  EXPECT_TRUE(fs::exists(pdf_));
  EXPECT_EQ(glo().informe.clipped(), "SAL");
  EXPECT_EQ(requests().globalResponse, Response::Cancelled);  // "Cancelar" ends the window
}

// Employees the user may not see are left out of the whole run: not counted
// in any column, not averaged, and without a line in the ".kwt" (which
// otherwise has one for every employee read).
TEST_P(ColumnarFeatureTest, EmployeesTheUserMayNotSeeAreLeftOut) {
  // E01 and E03 are hidden from the signed-in user, which leaves E02 and E04. E02 meets columns 1
  // and 3 and E04 meets none, hence the two counts of 1.
  put(dict::rvs(), dict::rvsTable(), dict::Rvs{"ANA", "E01", ""});
  put(dict::rvs(), dict::rvsTable(), dict::Rvs{"ANA", "E03", ""});
  put(dict::rvs(), dict::rvsTable(), dict::Rvs{"LUIS", "E02", ""});  // another user's rule
  run(reportScript("SAL", "Salario") + "press ?Close\n");
  ASSERT_EQ(pages_.size(), 1u);
  // Column 2 (women) is left with nobody: its zero count is not shown.
  EXPECT_EQ(pageRow(0, 10042 + 40),
            (std::vector<std::string>{"Gran Total de las Columnas:", "1", "1"}));
  // Only E02's salary is left in either column, so both averages are the same 2,000.
  EXPECT_EQ(pageRow(0, 10042 + 240),
            (std::vector<std::string>{"Salario promedio por Columna:", "2,000", "2,000"}));
  const std::vector<std::string> lines = splitLines(fileText(base() + ".kwt"));
  ASSERT_EQ(lines.size(), 2u);  // E02 and E04
  EXPECT_EQ(lines[1],
            "0,0,000000000000000,000000000000000,000000000000000,000000000000000,"
            "000000000000000,000000000000000,");
}

TEST_P(ColumnarFeatureTest, YearsOfServiceWith364And365Days) {
  run(reportScript("ANT", "Antiguedad") + "press ?Close\n");
  ASSERT_EQ(pages_.size(), 1u);
  // The column asks for loc:t_servicio >= 1. With 365 days to the year, 364 days are cut to 0
  // years and miss it, while 365 days give 1 and meet it.
  EXPECT_EQ(pageRow(0, 10042 + 40), (std::vector<std::string>{"Gran Total de las Columnas:", "2"}));
  EXPECT_EQ(pageRow(0, 10042 + 240),
            (std::vector<std::string>{"Años Ant. promedio por Columna:", "1"}));
}

TEST_P(ColumnarFeatureTest, NingunoCountsWithoutAverages) {
  run(reportScript("SAL", "Ninguno") + "press ?Close\n");
  ASSERT_EQ(pages_.size(), 1u);
  // The counts are the same as under "Salario": the kind of average has no part in whether a
  // column is met.
  EXPECT_EQ(pageRow(0, 10042 + 40),
            (std::vector<std::string>{"Gran Total de las Columnas:", "3", "2", "2"}));
  EXPECT_TRUE(pageRow(0, 10042 + 240).empty());  // no label, averages 0 shown blank
  EXPECT_EQ(glo().tip_dat.clipped(), "Ninguno");
  bool title = false;
  for (const report::PageItem& item : pages_[0].items) {
    if (const auto* t = std::get_if<report::TextItem>(&item))
      title |= clip(t->text) == "SIN PROMEDIO";
  }
  EXPECT_TRUE(title);
}

TEST_P(ColumnarFeatureTest, KindAndDaysResetAtEachOpening) {
  ScriptDriver first =
      run("window Zebo:WinInfCol\n"
          "set ?GLO:TIP_DAT Antiguedad\n"
          "set ?GLO:DIAS_ANO 360\n"
          "set ?GLO:INFORME SAL\n"
          "set ?GLO:E_D E02\n"
          "press ?Close\n");
  // Both values are still there after the window closes, so the reset seen in the second run
  // belongs to the opening, not the closing.
  EXPECT_EQ(glo().tip_dat.clipped(), "Antiguedad");
  EXPECT_EQ(glo().dias_ano, 360);
  ScriptDriver second = run("window Zebo:WinInfCol\npress ?Close\n");
  EXPECT_EQ(second.shown("Zebo:WinInfCol", "?GLO:TIP_DAT"), "Salario");
  // The report code is kept from the first run, unlike the kind and the days.
  EXPECT_EQ(second.shown("Zebo:WinInfCol", "?GLO:INFORME"), "SAL");
  EXPECT_EQ(second.shown("Zebo:WinInfCol", "?GLO:E_D"), "E02");  // the range is never reset
  EXPECT_EQ(glo().dias_ano, 365);
  EXPECT_EQ(second.shown("Zebo:WinInfCol", "?GLO:DIAS_ANO"), "");  // hidden again
}

TEST_P(ColumnarFeatureTest, DaysPerYearShownOnlyForAntiguedad) {
  // Under "Antiguedad" the list takes a choice; back under another kind it
  // is hidden and keeps the value chosen.
  run("window Zebo:WinInfCol\n"
      "set ?GLO:TIP_DAT Antiguedad\n"
      "set ?GLO:DIAS_ANO 360\n"
      "set ?GLO:TIP_DAT Edades\n"
      "press ?Close\n");
  EXPECT_EQ(glo().dias_ano, 360);
  // Under "Salario", as the window opens, nobody can reach it.
  for (const char* kind : {"Salario", "Ninguno"}) {
    // Driven without run(), which would fail the test when a script cannot be followed. Here that
    // is the expected outcome: the list is hidden, so setting it throws.
    ScriptDriver driver =
        ScriptDriver::fromText(std::string("window Zebo:WinInfCol\nset ?GLO:TIP_DAT ") + kind +
                               "\nset ?GLO:DIAS_ANO 360\npress ?Close\n");
    DriverScope scope(driver);
    EXPECT_ANY_THROW(zeboWinInfCol()) << kind;
  }
  // The 360 chosen above is gone because the later openings put 365 back.
  EXPECT_EQ(glo().dias_ano, 365);
}

TEST_P(ColumnarFeatureTest, AMissingCodeOpensTheDefinitionsLookup) {
  // Starts without a code, so the lookup is opened by what the script types and not by a value
  // left from before.
  glo().informe = "";
  winInfColCalls().definitionsLookup = saved_.definitionsLookup;  // RB5:SLCLGJCOL itself
  // A window the script does not name ends the run in failure. That is how the step with ANT shows
  // that an existing code opens no lookup, while XX and NADA each need one.
  run("window Zebo:WinInfCol\n"
      "set ?GLO:INFORME XX\n"
      "window RB5:SLCLGJCOL\n"
      "select ?Browse:1 2\n"
      "press ?Select\n"
      "window Zebo:WinInfCol\n"
      "set ?GLO:INFORME ANT\n"  // an existing code opens no lookup
      "set ?GLO:INFORME NADA\n"
      "window RB5:SLCLGJCOL\n"
      "press ?Close\n"
      "window Zebo:WinInfCol\n"
      "press ?Close\n");
  // The cancelled lookup left the typed text in the entry.
  EXPECT_EQ(glo().informe.clipped(), "NADA");
}

TEST_P(ColumnarFeatureTest, TheLookupButtonStartsAtTheCodeInTheEntry) {
  run("window Zebo:WinInfCol\n"
      "set ?GLO:INFORME SAL\n"
      "press ?CallLookup\n"
      "window Test:SlcLgj\n"
      "select ?Lista 1\n"
      "press ?Select\n"
      "window Zebo:WinInfCol\n"
      "press ?Close\n");
  EXPECT_EQ(definitionsSeen().openedAt, "SAL");
  EXPECT_EQ(glo().informe.clipped(), "ANT");
}

TEST_P(ColumnarFeatureTest, ClassifyWithoutACodeAsksForIt) {
  glo().informe = "";
  run("window Zebo:WinInfCol\n"
      "press ?OkButton\n"
      "message \"Debe Indicar Campos de Pantalla \" OK\n"
      "press ?Close\n");
  // The message comes before the chooser and leaves the window open, so the report call is not
  // reached.
  EXPECT_EQ(reports_, 0);
}

TEST_P(ColumnarFeatureTest, TheReportChecksTheRightToRunItLikeEveryOther) {
  // The host may call the report directly: a user without a right gets no run.
  kwd().usuario = "PEDRO";
  glo().informe = "SAL";
  // The output device is asked before the right is checked.
  ScriptDriver driver = ScriptDriver::fromText("device Pantalla\n");
  {
    DriverScope scope(driver);
    // Built without a caller, which means Caller::Host, so the right to run the report is checked.
    RptInfCol r(ColumnarKind::ChosenBase);
    r.run();
    EXPECT_TRUE(r.previewPages().empty());
  }
  // Fails the test if part of the script was left unused, which here means that the device was not
  // asked for.
  driver.finish();
  // The refusal comes before the progress window opens, and the response is not set to completed.
  EXPECT_TRUE(driver.windowsOpened().empty());
  EXPECT_NE(requests().globalResponse, Response::Completed);
}

TEST_P(ColumnarFeatureTest, ThroughItsWindowTheReportRunsOnTheWindowsRight) {
  // A site that granted the window and never the report: the window runs it,
  // the host calling it directly does not.
  services::addUser(db(), "LUIS", "Luis", "G2");
  // The grant names the window alone. LUIS has none for Zebo:RptInfColAnt, which is what sets the
  // two runs below apart.
  services::grant(db(), "QARU", "LUIS", "Zebo:WinInfCol", {1, 1, 1, 0});
  kwd().usuario = "LUIS";
  kwd().grupo = "G2";
  // The fixture's replacement passes ColumnarWindow by itself, so it would prove nothing here.
  // With the original call pages_ and pdf_ stay empty, and the result is judged by the ".kwt"
  // file.
  winInfColCalls().report = saved_.report;  // the window's own call
  run(reportScript("SAL", "Salario") + "press ?Close\n");
  EXPECT_EQ(splitLines(fileText(base() + ".kwt")).size(), 4u);

  // The first run wrote this file; it must go, or the check at the end would find it even though
  // the second run wrote nothing.
  fs::remove(base() + ".kwt");
  ScriptDriver driver = ScriptDriver::fromText("device Archivo " + base() + "\n");
  testkit::runScripted(driver, zeboRptInfColAnt);
  EXPECT_TRUE(driver.windowsOpened().empty());
  EXPECT_FALSE(fs::exists(base() + ".kwt"));
  EXPECT_NE(requests().globalResponse, Response::Completed);
}

TEST_P(ColumnarFeatureTest, ABadConditionIsToldOnceAndItsColumnStaysEmpty) {
  // The name emp:arae is bound to nothing, so column 4 cannot be evaluated for any employee.
  column("SAL", 4, "Mal", "escrita", "emp:arae = 'A1'");
  std::string script = reportScript("SAL", "Salario");
  // The message comes once, for the column, not once per employee.
  script.replace(
      script.find("window Zebo:RptInfColAnt\n"), 25,
      "message \"Error 801 -- Nombre desconocido: emp:arae\" OK\nwindow Zebo:RptInfColAnt\n");
  run(script + "press ?Close\n");
  ASSERT_EQ(pages_.size(), 1u);
  // The totals are those of the report without column 4, whose count of 0 prints nothing.
  EXPECT_EQ(pageRow(0, 10042 + 40),
            (std::vector<std::string>{"Gran Total de las Columnas:", "3", "2", "2"}));
}

TEST_P(ColumnarFeatureTest, ADefinitionWithoutColumnsStopsWithItsMessage) {
  put(dict::lgj(), dict::lgjTable(), dict::Lgj{"VACIO", "Sin columnas", "", ""});
  std::string script = reportScript("VACIO", "Salario");
  // Cuts out the progress window and the preview, because the report stops while it is being
  // prepared. The second search has to start at from: the script opens with the same "window
  // Zebo:WinInfCol" line, and a search from the beginning would find that one.
  const std::size_t from = script.find("window Zebo:RptInfColAnt\n");
  script.replace(from, script.find("window Zebo:WinInfCol\n", from) - from,
                 "message \"Columnas del Informe VACIO no definidas\" OK\n");
  run(script + "press ?Close\n");
  EXPECT_TRUE(pages_.empty());
}

TEST_P(ColumnarFeatureTest, ThePdfShowsHeaderGroupFootersAndPageFooterInPlace) {
  run(reportScript("SAL", "Salario") + "press ?Close\n");
  ASSERT_TRUE(fs::exists(pdf_));
  const std::string png = (dir_ / "pagina").string();
  // Draws only page 1, at 40 dots per inch. pdftoppm adds the page number to the name it is given,
  // hence "-1.png" below.
  ASSERT_EQ(std::system(("pdftoppm -png -r 40 -f 1 -l 1 '" + pdf_ + "' '" + png + "'").c_str()), 0);
  ASSERT_TRUE(fs::exists(png + "-1.png"));
  EXPECT_GT(fs::file_size(png + "-1.png"), 2000u);
  const std::string text = dir_ / "pagina.txt";
  ASSERT_EQ(std::system(("pdftotext -layout '" + pdf_ + "' '" + text + "'").c_str()), 0);
  const std::string t = fileText(text);
  // Top to bottom: the page header, the two groups' footers, the page footer.
  const std::vector<std::string> order = {
      "INFORME COLUMNARIO RESUMIDO", "PROMEDIO POR SALARIO",         "Salario", "A1", "A2",
      "Gran Total de las Columnas:", "Salario promedio por Columna:"};
  // Each text is looked for after the end of the one before, so finding them all also proves their
  // order. Case matters: "Salario" is not found inside "PROMEDIO POR SALARIO".
  std::size_t at = 0;
  for (const std::string& s : order) {
    const std::size_t found = t.find(s, at);
    ASSERT_NE(found, std::string::npos) << s << " after offset " << at << " in\n" << t;
    at = found + s.size();
  }
}

TEST_P(ColumnarFeatureTest, AnEmptyRangeListsNobodyAndACancelledChooserRunsNoReport) {
  // Both employee limits empty: no employee with a code passes the filter.
  run("window Zebo:WinInfCol\n"
      "set ?GLO:INFORME SAL\n"
      "press ?OkButton\n"
      "window Test:WinCla\n"
      "press ?Area\n"
      "device Pantalla\n"
      "window Zebo:RptInfColAnt\n"
      "message \"No hay registros que cumplan las condiciones del reporte\" OK\n"
      "window Zebo:WinInfCol\n"
      "press ?OkButton\n"
      "window Test:WinCla\n"
      "press ?Cancel\n"
      "window Zebo:WinInfCol\n"
      "press ?Close\n");
  // The count comes from the first pass, where the report ran and found nobody. The cancelled
  // chooser in the second pass does not call it.
  EXPECT_EQ(reports_, 1);
  EXPECT_TRUE(pages_.empty());
  // After the cancelled chooser no classification is left behind.
  EXPECT_TRUE(dict::glo().qcl.empty());
}

TEST_P(ColumnarFeatureTest, ThroughTheClassificationChooserAndRangeForm) {
  winInfColCalls().chooser = saved_.chooser;  // ZEBO:WINCLA itself, with ZEBO:FRMQCL
  // Two limits apply together: the range E01 to E04 from the window and the surname range from the
  // form. The second is the narrower, so it decides who is listed.
  run("window Zebo:WinInfCol\n"
      "set ?GLO:INFORME SAL\n"
      "set ?GLO:E_D E01\n"
      "set ?GLO:E_H E04\n"
      "press ?OkButton\n"
      "window Zebo:wincla\n"
      "select ?LIST1 22\n"  // "Apellido"
      "press ?Button2\n"
      "window Zebo:FrmQCL\n"
      "set ?QCL:CNS 1\n"
      "set ?QCL:DESDE \"Apellido E01\"\n"
      "set ?QCL:HASTA \"Apellido E02\"\n"
      "press ?Button2\n"
      "window Zebo:wincla\n"
      "press ?Button3\n"
      "device Archivo " +
      base() +
      "\n"
      "window Zebo:RptInfColAnt\n"
      "preview close\n"
      "window Zebo:WinInfCol\n"
      "press ?Close\n");
  ASSERT_EQ(pages_.size(), 1u);
  // Surnames of E01 and E02 only.
  EXPECT_EQ(pageRow(0, 10042 + 40),
            (std::vector<std::string>{"Gran Total de las Columnas:", "2", "1", "1"}));
  // Column 1 averages both employees, 3000 / 2 = 1,500. Columns 2 and 3 hold one each, so they
  // show that employee's salary without cents.
  EXPECT_EQ(pageRow(0, 10042 + 240),
            (std::vector<std::string>{"Salario promedio por Columna:", "1,500", "1,000", "2,000"}));
  EXPECT_EQ(splitLines(fileText(base() + ".kwt")).size(), 2u);
}

TEST_P(ColumnarFeatureTest, ANinthColumnIsToldAndLeftOut) {
  put(dict::lgj(), dict::lgjTable(), dict::Lgj{"NUEVE", "Nueve columnas", "", ""});
  // Appended piece by piece: g++ 12 at -O3 warns wrongly (-Wrestrict) on "text" + std::string.
  for (int n = 1; n <= 9; ++n) column("NUEVE", n, std::string("C").append(std::to_string(n)).c_str(), "", "1 = 1");
  std::string script = reportScript("NUEVE", "Ninguno");
  // The message stands before the progress window and that window still follows: the report is not
  // stopped, it goes on with eight columns.
  script.replace(
      script.find("window Zebo:RptInfColAnt\n"), 25,
      "message \"El Informe Columnario NUEVE tiene más de 8 columnas: solo se toman las 8 "
      "primeras\" OK\nwindow Zebo:RptInfColAnt\n");
  run(script + "press ?Close\n");
  ASSERT_EQ(pages_.size(), 1u);
  // The label and eight counts, one 4 for each column since all four employees meet "1 = 1". A
  // ninth column would add a tenth entry.
  EXPECT_EQ(pageRow(0, 10042 + 40), (std::vector<std::string>{"Gran Total de las Columnas:", "4",
                                                              "4", "4", "4", "4", "4", "4", "4"}));
}

TEST_P(ColumnarFeatureTest, TheSalaryReportCalledByTheHostUsesTheGlobalsAsTheyStand) {
  glo().informe = "SAL";
  dict::glo().e_d = "E01";
  dict::glo().e_h = "E04";
  // No window or chooser runs here, so the test writes the filter and the order itself. The filter
  // is text evaluated against the two limits set above, so changing a limit changes who is read.
  dict::glo().filtrado = "emp:empleado >= glo:e_d and emp:empleado <= glo:e_h ";
  dict::glo().orden = "emp:area";
  std::vector<report::Page> pages;
  ScriptDriver driver = ScriptDriver::fromText("device Archivo " + base() +
                                               "\nwindow Zebo:RptInfColSal\npreview close\n");
  testkit::runScripted(driver, zeboRptInfColSal);
  EXPECT_EQ(requests().globalResponse, Response::Completed);
  EXPECT_EQ(splitLines(fileText(base() + ".kwt")).size(), 4u);
  const std::string pdfText = dir_ / "sal.txt";
  ASSERT_EQ(std::system(("pdftotext -layout '" + base() + ".pdf' '" + pdfText + "'").c_str()), 0);
  const std::string t = fileText(pdfText);
  // The reference line names the procedure, which shows that the salary report ran and not the
  // chosen-base one.
  EXPECT_NE(t.find("Ref - Zebo:RptInfColSal"), std::string::npos) << t;
  EXPECT_NE(t.find("PROMEDIO POR SALARIO"), std::string::npos);
  EXPECT_NE(t.find("Salario Promedio por Columna:"), std::string::npos);
  // This report prints two decimals, but the average is the same whole number: the cents were
  // dropped in the sum, so the decimals are zeros.
  EXPECT_NE(t.find("1,333.00"), std::string::npos);
}

TEST_P(ColumnarFeatureTest, TheChoosersAnswerIsTheWindowsResponse) {
  // Closed with Esc after a completed chooser, the window answers completed;
  // after a cancelled one, cancelled.
  run("window Zebo:WinInfCol\n"
      "set ?GLO:INFORME SAL\n"
      "press ?OkButton\n"
      "window Test:WinCla\n"
      "press ?Area\n"
      "device Pantalla\n"
      "window Zebo:RptInfColAnt\n"
      "message \"No hay registros que cumplan las condiciones del reporte\" OK\n"
      "window Zebo:WinInfCol\n"
      "key Esc\n");
  // The report ran and listed nobody, and the window still answers completed: the answer depends
  // on the chooser, not on whether anything was printed.
  EXPECT_EQ(reports_, 1);
  EXPECT_EQ(requests().globalResponse, Response::Completed);
  // The script does not enter a report code, because SAL is kept from the run before.
  run("window Zebo:WinInfCol\n"
      "press ?OkButton\n"
      "window Test:WinCla\n"
      "press ?Cancel\n"
      "window Zebo:WinInfCol\n"
      "key Esc\n");
  EXPECT_EQ(reports_, 1);
  EXPECT_EQ(requests().globalResponse, Response::Cancelled);
}

// Records the keys alerted on the progress window once the records flow.
class AlertProbe : public RptInfCol {
 public:
  using RptInfCol::RptInfCol;
  bool helpKey = false, securityKey = false;

 protected:
  // Called when the progress window opens, before any record is taken, so takeRecord can use the
  // pointer. The window is not owned here and must not be used once it has closed.
  void progressOpened(Window& w) override { progress_ = &w; }
  report::TakeResult takeRecord() override {
    // Read while records are taken, because the window no longer exists after the run. Each record
    // overwrites the flags, so they tell the state at the last one; with no record they stay
    // false.
    helpKey = progress_->alerted(keys::kAltF11);
    securityKey = progress_->alerted(keys::kAltF12);
    // Hands the record on to the real report, so that it prints as usual and the preview the
    // script expects opens.
    return RptInfCol::takeRecord();
  }

 private:
  Window* progress_ = nullptr;
};

TEST_P(ColumnarFeatureTest, TheChosenBaseReportAlertsOnlyTheHelpKey) {
  glo().informe = "SAL";
  dict::glo().e_d = "E01";
  dict::glo().e_h = "E04";
  dict::glo().filtrado = "emp:empleado >= glo:e_d and emp:empleado <= glo:e_h ";
  for (ColumnarKind kind : {ColumnarKind::ChosenBase, ColumnarKind::Salary}) {
    const bool ant = kind == ColumnarKind::ChosenBase;
    ScriptDriver driver = ScriptDriver::fromText(
        std::string("device Pantalla\nwindow ") +
        (ant ? "Zebo:RptInfColAnt" : "Zebo:RptInfColSal") + "\npreview close\n");
    AlertProbe r(kind);
    testkit::runScripted(driver, [&r] { r.run(); });
    EXPECT_TRUE(r.helpKey);
    // Alt+F12 is alerted in the salary report alone, since setup() limits only the chosen-base
    // report to the help key.
    EXPECT_EQ(r.securityKey, !ant);
  }
}

// Every output of both reports over the fixture, against the kept files: a
// change that moves a mark or a byte of a file shows here.
TEST_P(ColumnarFeatureTest, OutputsAsKept) {
  const auto keep = [this](const std::string& name, const std::string& base) {
    const std::string dir = dir_.string() + "/";
    testing::expectGolden(name + ".kwt", fileText(base + ".kwt"));
    // The ".wkw" text contains the path of the scratch directory, which is taken out so that the
    // comparison does not depend on where the test ran.
    testing::expectGolden(name + ".wkw", testing::replaced(fileText(base + ".wkw"), dir, ""));
    // Pages are numbered with three digits, 001, 002 and so on, and the loop ends at the first
    // number that has no file.
    for (int n = 1; n <= 999; ++n) {
      const std::string page = std::string(n < 10 ? "00" : n < 100 ? "0" : "") + std::to_string(n);
      if (!fs::exists(base + page + ".wmf")) break;
      testing::expectGolden(name + page + ".wmf", fileText(base + page + ".wmf"));
    }
    testing::expectGolden(name + ".pdf.txt", testing::pdfWordLines(base + ".pdf"));
  };
  std::string toPages = reportScript("SAL", "Salario");
  // Swaps the 14 characters of "device Archivo" for the other device and keeps the base name after
  // it, so the outputs of both runs lie side by side for keep().
  toPages.replace(toPages.find("device Archivo"), 14, "device MetaFile");
  run(reportScript("SAL", "Salario") + toPages + "press ?Close\n");
  ASSERT_EQ(reports_, 2);
  keep("ant", base());

  glo().informe = "SAL";
  // The limits are not set again: E01 and E04 are still in the globals from the window runs above.
  dict::glo().filtrado = "emp:empleado >= glo:e_d and emp:empleado <= glo:e_h ";
  dict::glo().orden = "emp:area";
  // A base name of its own keeps the salary report from writing over the files of the first
  // report.
  const std::string sal = (dir_ / "S").string();
  ScriptDriver driver = ScriptDriver::fromText(
      "device Archivo " + sal + "\nwindow Zebo:RptInfColSal\npreview close\n" +
      "device MetaFile " + sal + "\nwindow Zebo:RptInfColSal\npreview close\n");
  {
    DriverScope scope(driver);
    // Each call uses up one half of the script: the first writes to the file device, the second to
    // the page device. finish() then checks that nothing of it is left.
    zeboRptInfColSal();
    zeboRptInfColSal();
  }
  driver.finish();
  keep("sal", sal);
}

// The logo the settings name when it is there; otherwise the module's own.
// The PDF carries the picture.
TEST_P(ColumnarFeatureTest, TheLogoIsTheSitesOrTheModulesOwn) {
  const std::string site = (dir_ / "sitio.bmp").string();
  // The stream is a temporary, so the file is written out and closed at the end of this statement,
  // before the report reads it. Its width of 20 tells it from the module's own logo of 140.
  std::ofstream(site, std::ios::binary)
      << reports::bitmapBytes(20, 10, [](int, int) { return 0x204080u; });
  const std::string own = reports::defaultLogoFile().string();
  ASSERT_FALSE(own.empty());
  EXPECT_EQ(fileText(own).substr(0, 2), "BM");
  const struct {
    // Three settings: none, a file that exists, and a path with no file behind it. The first and
    // the last both fall back to the module's own logo.
    std::string setting, printed, width;
  } cases[] = {{"", own, "140"}, {site, site, "20"}, {(dir_ / "falta.bmp").string(), own, "140"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting);
    kwd().logo = c.setting;
    run(reportScript("SAL", "Salario") + "press ?Close\n");
    ASSERT_EQ(pages_.size(), 1u);
    std::string printed;
    for (const report::PageItem& item : pages_[0].items)
      if (const auto* i = std::get_if<report::ImageItem>(&item)) printed = i->path;
    EXPECT_EQ(printed, c.printed);
    // pdfimages -list: two heading lines, then "page num type width height ..."
    std::istringstream list(qt::test::capture("pdfimages -list '" + pdf_ + "'"));
    std::string line, page, num, type, width;
    std::getline(list, line);
    std::getline(list, line);
    ASSERT_TRUE(list >> page >> num >> type >> width);
    // The page item only names a path; the width read from the PDF shows that the picture of that
    // file was really put in.
    EXPECT_EQ(width, c.width);
  }
}

// A TEST_P body does not run until its suite is instantiated; this line does so for the databases,
// and without it none of the tests above would be run.
QARU_DATABASE_TEST_SUITE(ColumnarFeatureTest);

}  // namespace
}  // namespace qaru::columnar
