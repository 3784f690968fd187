// The increases and bonuses window and the salary increases report, driven by
// script on both databases: the kind-dependent controls, the refusals, the
// chooser, the report's lines, its comma-separated file and its export.
#include <gtest/gtest.h>

#include <filesystem>

#include "criteria/classification_catalog.hpp"
#include "frame/testing/module_testing.hpp"
#include "framework/runtime/testing/file_text.hpp"
#include "framework/window/script_driver.hpp"
#include "platform/dictionary/tables.hpp"
#include "platform/liquidation/tests/dictionary_fixture.hpp"
#include "reports/salary/rpt_aumento.hpp"
#include "reports/salary/win_aum_bon.hpp"
#include "reports/salary/tests/salary_fixture.hpp"

namespace qaru::salary {
namespace {

namespace fs = std::filesystem;
using testing::lines;

// Notes, before each press and each change of kind in the window, which of
// the bonus controls and the hint are shown.
class LookingDriver : public ScriptDriver {
 public:
  explicit LookingDriver(ScriptDriver steps) : ScriptDriver(std::move(steps)) {}
  Event nextEvent(Window& top) override {
    const ScriptStep* s = peek();
    if (equalTextNoCase(top.procedureName(), "Zebo:WinAumBon") && s && s != last_ &&
        (s->verb == "press" || s->verb == "set")) {
      last_ = s;
      std::string seen;
      for (const char* c : {"?GLO:FEC", "?BUTTON3", "?GLO:DIAS_ANO", "?STRING1", "?STRING2"})
        seen += top.visible(c) ? "1" : "0";
      looks.push_back(seen);
      // A kind the list does not offer, as a stored setting could leave it.
      if (blankKindOnPress && s->verb == "press") top.setContents("?GLO:TIPO_INF", Value(std::string()));
    }
    return ScriptDriver::nextEvent(top);
  }
  std::vector<std::string> looks;
  bool blankKindOnPress = false;

 private:
  const ScriptStep* last_ = nullptr;
};

class AumentoTest : public testing::SalaryFixture {
 protected:
  void SetUp() override {
    SalaryFixture::SetUp();
    if (IsSkipped()) return;
    using namespace dict;
    put(ofi(), ofiTable(), Ofi{"", "OP1", "Operario"});
    put(tmt(), tmtTable(), Tmt{"01", "Ingreso"});
    put(tmt(), tmtTable(), Tmt{"02", "Aumento anual"});
    // Arias had a raise in 2024, Botero's job has no OFI row, Cano is
    // retired, Duque is outside the areas.
    staff("E01", "Arias", "01", "", "OP1", {{dateFromYmd(2023, 1, 1), 900, "01"},
                                            {dateFromYmd(2024, 1, 1), 1000, "02"}});
    staff("E02", "Botero", "02", "", "XX9", {{dateFromYmd(2022, 6, 1), 2500, "01"}});
    staff("E03", "Cano", "01", "R", "OP1", {{dateFromYmd(2021, 3, 1), 1500, "01"}});
    staff("E04", "Duque", "07", "", "OP1", {{dateFromYmd(2020, 1, 1), 3000, "01"}});
    choose("Area", 1, "01", "05");
  }
  ScriptDriver run(const std::string& script, void (*procedure)() = zeboWinAumBon,
                   bool blankKind = false) {
    LookingDriver driver(ScriptDriver::fromText(script));
    driver.blankKindOnPress = blankKind;
    try {
      DriverScope scope(driver);
      procedure();
      driver.finish();
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what() << "\n" << driver.transcriptText();
    }
    looks_ = driver.looks;
    return driver;
  }
  // From the window to the preview, through the chooser, with the script's own lines first.
  std::string reportScript(const std::string& settings,
                           const std::string& preview = "preview close\n") {
    return "window Zebo:WinAumBon\n" + settings +
           "press ?OkButton\n"
           "window Zebo:wincla\n"
           "press ?Button3\n"
           "device Archivo " + base() +
           "\n"
           "window Zebo:RptAumento\n" + preview +
           "window Zebo:WinAumBon\npress ?Close\n";
  }
  std::vector<std::string> looks_;
};

TEST_P(AumentoTest, ListsTheSalaryRowInForceOfEachChosenEmployee) {
  run(reportScript(""));
  EXPECT_EQ(kwt(), (std::vector<std::string>{
                       "Arias Nombre,Operario,000000000001000,000000001000.00,01.01.2024,000000000000001,",
                       "Botero Nombre,,000000000002500,000000002500.00,01.06.2022,000000000000001,"}));
  // The order the chain left is the area's; the report added nothing to it.
  EXPECT_EQ(dict::glo().orden.str(), "Emp:Area");
  EXPECT_EQ(glo().apenmb.str(), "Botero Nombre");
}

TEST_P(AumentoTest, TheRaiseDateListsEveryRowInItsRangeAndRetiredWhenAsked) {
  choose("Fecha del Aumento", 2, std::to_string(dateFromYmd(2021, 1, 1)),
         std::to_string(dateFromYmd(2023, 12, 31)));
  glo().f_d = dateFromYmd(2021, 1, 1);
  glo().f_h = dateFromYmd(2023, 12, 31);
  run(reportScript("set ?GLO:RETIRADOS 1\n"));
  // Arias once, with the row of 2023 only; the raise date leads the order.
  std::vector<std::string> dated;
  for (const std::string& l : kwt()) {
    const std::size_t date = l.rfind(',', l.size() - 2);
    const std::size_t start = l.rfind(',', date - 1) + 1;
    dated.push_back(l.substr(0, l.find(',')) + " " + l.substr(start, date - start));
  }
  EXPECT_EQ(dated, (std::vector<std::string>{"Cano Nombre 01.03.2021", "Botero Nombre 01.06.2022",
                                             "Arias Nombre 01.01.2023"}));
  EXPECT_EQ(dict::glo().orden.str(), "hsl:f_aumento,Emp:Area");
}

// The export holds exactly the printed lines, with the eight columns of the
// report's worked example.
TEST_P(AumentoTest, TheExportHoldsThePrintedLines) {
  const std::string file = base() + "-exp";
  run(reportScript("", "preview export ASCII " + file + "\n"));
  ASSERT_EQ(kwt().size(), 2u);
  const std::string text = fileText(file + ".txt");
  EXPECT_NE(text.find("Arias Nombre"), std::string::npos) << text;
  EXPECT_NE(text.find("Operario"), std::string::npos) << text;
  EXPECT_NE(text.find("Botero Nombre"), std::string::npos) << text;
  EXPECT_EQ(text.find("Cano Nombre"), std::string::npos) << text;
  EXPECT_EQ(text.find("Duque"), std::string::npos) << text;
  const reports::PreviewExportDef decl = increaseExportDef(layouts::IncreaseLine{});
  std::vector<std::string> names;
  for (const auto& c : decl.columns) names.push_back(c.name + " " + c.picture);
  EXPECT_EQ(names, (std::vector<std::string>{"CAMRPMTO @S20", "RPMTO @S20", "apenmb @S20",
                                             "DESCRIPCION @s40", "SALARIO @n11", "salario @n12.2",
                                             "F_AUMENTO @d6.", "nro @n-3"}));
  EXPECT_EQ(decl.title, "Reporte Aumento de loss Empleados ");
}

// Rows the social-security chooser left (SQL column names) give way to the
// chooser's own: the report runs unclassified instead of failing its filter.
TEST_P(AumentoTest, RowsOfTheSqlFormChooserGiveWay) {
  Queue<QclRecord>& q = dict::glo().qcl;
  q.free();
  criteria::addCatalog(q, criteria::socialSecurityCatalog());
  choose("Area", 1, "01", "05");
  run("window Zebo:WinAumBon\npress ?OkButton\nwindow Zebo:wincla\npress ?Button3\n"
      "message \"No Indico Clasificacion\" OK\ndevice Archivo " + base() +
      "\nwindow Zebo:RptAumento\npreview close\nwindow Zebo:WinAumBon\npress ?Close\n");
  EXPECT_EQ(kwt().size(), 3u);
  EXPECT_EQ(q.records(), criteria::classificationCatalog().size());
}

TEST_P(AumentoTest, TheKindShowsItsControlsAndAnEmptyKindIsRefused) {
  run("window Zebo:WinAumBon\nset ?GLO:TIPO_INF Bonificacion\nset ?GLO:TIPO_INF Aumento\n"
      "press ?OkButton\nmessage \"No esta definido el Tipo de informe\" OK\npress ?Close\n",
      zeboWinAumBon, true);
  // Opening shows "Aumento" with its hints; "Bonificacion" the date and days.
  ASSERT_GE(looks_.size(), 4u);
  EXPECT_EQ(looks_[0], "00011");
  EXPECT_EQ(looks_[1], "11100");
  EXPECT_EQ(looks_[2], "00011");
  EXPECT_FALSE(fs::exists(base() + ".kwt"));
}

TEST_P(AumentoTest, TheBonusWithoutCutOffDateIsRefused) {
  glo().fec = 0;
  run("window Zebo:WinAumBon\nset ?GLO:TIPO_INF Bonificacion\npress ?OkButton\n"
      "message \"Indique la Fecha Límite de la Bonificación\" OK\npress ?Close\n");
  EXPECT_FALSE(fs::exists(base() + ".kwt"));
}

QARU_DATABASE_TEST_SUITE(AumentoTest);

}  // namespace
}  // namespace qaru::salary
