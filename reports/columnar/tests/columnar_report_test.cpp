// The columnar report's own part over a small database: the columns of a
// definition, the ninth column left out, the missing-columns stop and the
// comma-separated line of eight marks.
#include "reports/columnar/columnar_report.hpp"

#include <gtest/gtest.h>

#include "frame/globals.hpp"
#include "platform/dictionary/tables.hpp"
#include "platform/liquidation/tests/dictionary_fixture.hpp"
#include "reports/columnar/column_definitions.hpp"

namespace qaru::columnar {
namespace {

// Exercises column loading, the missing-columns stop, the file line and the captions directly on
// definition rows each case writes for itself, with no employees and no pages printed. column()
// puts the rows and show gathers what a report says into messages. The cases that build a report
// set glo().informe first, then call bind and prepare in that order with the same binder.
class ColumnarReportTest : public liquidation::testing::DictionaryTest {
 protected:
  void column(const char* code, int number, const char* h1, const char* condition) {
    put(dict::crg(), dict::crgTable(),
        dict::Crg{code, static_cast<std::int16_t>(number), h1, "", condition});
  }
  std::vector<std::pair<std::string, std::string>> messages;
  // Captures this, so a report given show must not outlive the test object. The icon is dropped;
  // only text and caption can be checked.
  ReportMessage show = [this](const std::string& t, const std::string& c, MessageIcon) {
    messages.emplace_back(t, c);
  };
};

TEST_P(ColumnarReportTest, LoadsTheDefinitionsColumnsInKeyOrder) {
  // Rows go in out of number order and with a row of "B" among them, so the result can't come from
  // insertion order or from taking every row.
  column("A", 2, "Segunda", "1 = 1");
  column("B", 1, "Otra", "1 = 0");
  column("A", 1, "Primera", "1 = 0");
  column("A", 3, "Tercera", "emp:sexo = 'F'");
  ColumnVector v;
  std::vector<std::string> said;
  EXPECT_EQ(loadColumnDefinitions(v, "A", [&](const std::string& m) { said.push_back(m); }), 3);
  EXPECT_EQ(v.at(1).prmcol.clipped(), "Primera");
  EXPECT_EQ(v.at(2).prmcol.clipped(), "Segunda");
  EXPECT_EQ(v.at(3).regla.clipped(), "emp:sexo = 'F'");
  EXPECT_EQ(v.at(4).prmcol.clipped(), "");
  EXPECT_TRUE(said.empty());
}

TEST_P(ColumnarReportTest, ColumnsAreFoundWhateverTheLetterCaseOfTheirCode) {
  // Between "SAL" and "sal" in the key's order lie other codes too.
  column("sal", 1, "Primera", "1 = 1");
  // In byte order the codes run SALA, SAM, Sa, Sal, sal, so a scan from "SAL" that stopped at the
  // first other code would find neither row. SALA and Sa also catch a comparison by prefix.
  column("SAM", 1, "Otra", "1 = 1");
  column("Sal", 2, "Segunda", "1 = 1");
  column("SALA", 1, "Mas larga", "1 = 1");
  column("Sa", 1, "Mas corta", "1 = 1");
  for (const char* code : {"SAL", "sal", "sAl"}) {
    ColumnVector v;
    EXPECT_EQ(loadColumnDefinitions(v, code, {}), 2) << code;
    // Slots fill in the order the rows are read, not by column number: "Sal" with number 2 lands
    // in slot 1, "sal" with number 1 in slot 2.
    EXPECT_EQ(v.at(1).prmcol.clipped(), "Segunda") << code;  // "Sal" comes before "sal"
    EXPECT_EQ(v.at(2).prmcol.clipped(), "Primera") << code;
  }
}

TEST_P(ColumnarReportTest, ANinthColumnIsLeftOutWithAMessage) {
  // Appended piece by piece: g++ 12 at -O3 warns wrongly (-Wrestrict) on "text" + std::string.
  for (int n = 1; n <= 10; ++n) column("NUEVE", n, std::string("C").append(std::to_string(n)).c_str(), "1 = 1");
  ColumnVector v;
  std::vector<std::string> said;
  EXPECT_EQ(loadColumnDefinitions(v, "NUEVE", [&](const std::string& m) { said.push_back(m); }), 8);
  EXPECT_EQ(v.at(8).prmcol.clipped(), "C8");
  // Columns 9 and 10 are both over the limit, yet a single message is expected.
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0],
            "El Informe Columnario NUEVE tiene más de 8 columnas: solo se toman las 8 primeras");
}

TEST_P(ColumnarReportTest, NoColumnsStopsWithTheReportsMessage) {
  glo().informe = "NADA";
  expr::Binder b;
  ColumnarReport ant(ColumnarKind::ChosenBase, show);
  ant.bind(b);
  EXPECT_EQ(ant.prepare(b), Level::Fatal);
  ColumnarReport sal(ColumnarKind::Salary, show);
  sal.bind(b);
  EXPECT_EQ(sal.prepare(b), Level::Fatal);
  // Both reports share show, so the order of messages is the order of the prepare calls. Only the
  // chosen-base kind names the definition and gives a caption.
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], (std::pair<std::string, std::string>{
                             "Columnas del Informe NADA no definidas", "Atencion"}));
  EXPECT_EQ(messages[1],
            (std::pair<std::string, std::string>{"Columnas del Informe no definidas", ""}));
}

TEST_P(ColumnarReportTest, EightMarksInTheFileLine) {
  ColumnVector v;
  v.at(1).ahora = 1;
  v.at(3).ahora = 1;
  // The first two marks are single digits and the other six are padded to 15; a comma follows
  // each, the last included.
  EXPECT_EQ(columnarFileLine(v).str(),
            "1,0,000000000000001,000000000000000,000000000000000,000000000000000,000000000000000,"
            "000000000000000,");
}

TEST_P(ColumnarReportTest, CaptionsByTheKindOfAverage) {
  column("K", 1, "Todos", "1 = 1");
  glo().informe = "K";
  // Lower-case "salario" gets an empty title, yet prepare still succeeds.
  for (auto [kind, title] :
       {std::pair{"Ninguno", "SIN PROMEDIO"}, {"salario", ""}, {"Edades", "PROMEDIO POR EDAD"}}) {
    glo().tip_dat = kind;
    expr::Binder b;
    ColumnarReport r(ColumnarKind::ChosenBase, show);
    r.bind(b);
    ASSERT_EQ(r.prepare(b), Level::Benign);
    EXPECT_EQ(r.locals().string.clipped(), title);
  }
  EXPECT_TRUE(messages.empty());
}

QARU_DATABASE_TEST_SUITE(ColumnarReportTest);

}  // namespace
}  // namespace qaru::columnar
