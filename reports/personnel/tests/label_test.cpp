// The address labels driven by script on both databases: the window and its
// two reports, the salutation from sex and marital status, the name line,
// the city looked up, twelve labels a page without classification, the
// groups and their counts, the comma-separated lines, the retired rule and
// the page break the window never takes from another window.
#include <gtest/gtest.h>

#include <filesystem>

#include "reports/personnel/rpt_label.hpp"
#include "reports/personnel/win_label.hpp"
#include "reports/personnel/tests/listing_fixture.hpp"

namespace qaru::personnel {
namespace {

class LabelTest : public testing::ListingFixture {
 protected:
  void SetUp() override {
    ListingFixture::SetUp();
    if (IsSkipped()) return;
    put(dict::ciu(), dict::ciuTable(), dict::Ciu{"05001", "Antioquia", "Medellín"});
    put(dict::ciu(), dict::ciuTable(), dict::Ciu{"05360", "Antioquia", "Itagüí"});
    person("E01", "Arias", "Ana", "01", "f", "so", "05001");
    person("E02", "Botero", "Berta", "01", "F", "CA", "05360");
    person("E03", "Cano", "Clara", "02", "F", "", "05001");
    person("E04", "Duque", "Darío", "02", "", "SO", "05001");
    person("E05", "Erazo", "Elías", "01", "m", "SO", "99999");  // a city no row has
    person("E06", "Fierro", "Fabio", "02", "M", "CA", "05001", "R");
    choose("Area", 1, "01", "02");
  }
  void person(const char* code, const char* surname, const char* names, const char* area,
              const char* sex, const char* marital, const char* city, const char* status = "") {
    staff(code, surname, area, status, "", {{dateFromYmd(2024, 1, 1), 1000000, "01"}},
          [&](dict::Emp& e) {
            e.nombre = names;
            e.sexo = sex;
            e.est_civil = marital;
            e.ciudad = city;
            e.direccion = std::string("Vía ") + code + " # 4-20";
          });
  }
  void run(const std::string& script) { runWindow(zeboWinLabel, script); }
  std::string classified(const std::string& settings = "") {
    return "window Zebo:WinLabel\n" + settings +
           "press ?OkButton\nwindow Zebo:wincla\npress ?Button3\ndevice Archivo " + base() +
           "\nwindow Zebo:RptLabel\npreview close\nwindow Zebo:WinLabel\npress ?Close\n";
  }
  std::string unclassified(const std::string& settings = "") {
    return "window Zebo:WinLabel\n" + settings +
           "set ?GLO:TIPO_INF Sin Clasificación\npress ?OkButton\ndevice Archivo " + base() +
           "\nwindow Zebo:RptLabelND\npreview close\nwindow Zebo:WinLabel\npress ?Close\n";
  }
  static int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }
};

TEST(LabelSalutation, FromSexAndMaritalStatusInAnyLetterCase) {
  struct Case {
    const char* sex;
    const char* marital;
    const char* salutation;
  } cases[] = {
      {"f", "so", "Señorita:"}, {"F", "SO ", "Señorita:"}, {"F", "CA", "Señora:"},
      {"F", "", "Señora:"},     {"f", "Un", "Señora:"},    {"", "SO", "Señor:"},
      {"M", "SO", "Señor:"},    {"m", "ca", "Señor:"},     {"X", "", "Señor:"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(labelSalutation(c.sex, c.marital), c.salutation) << c.sex << "/" << c.marital;
}

TEST(LabelNameLine, GivenNamesFirstEndingInAFullStopCutAt35) {
  EXPECT_EQ(labelNameLine("Ana María  ", "Arias Peña "), "Ana María Arias Peña .");
  // 34 characters before the full stop: it is the one lost.
  EXPECT_EQ(labelNameLine("Ana María", "Zuluaga Echeverri Villas"), "Ana María Zuluaga Echeverri Villas ");
  EXPECT_EQ(labelNameLine("María Alejandra", "Zuluaga Echeverri Villa"),
            "María Alejandra Zuluaga Echeverri V");
}

// Without classification: every employee in surname order, retired ones
// only when asked for; the whole address and city in the file, a city no
// row has left blank.
TEST_P(LabelTest, TheUnclassifiedLabelsLineByLine) {
  run(unclassified());
  EXPECT_EQ(fileLines(), (std::vector<std::string>{
                          "Señorita:,Ana Arias .,Vía E01 # 4-20,Medellín,000000000000001,",
                          "Señora:,Berta Botero .,Vía E02 # 4-20,Itagüí,000000000000001,",
                          "Señora:,Clara Cano .,Vía E03 # 4-20,Medellín,000000000000001,",
                          "Señor:,Darío Duque .,Vía E04 # 4-20,Medellín,000000000000001,",
                          "Señor:,Elías Erazo .,Vía E05 # 4-20,,000000000000001,"}));
  EXPECT_EQ(dict::glo().orden.str(), "Emp:apellido,emp:nombre");
  EXPECT_TRUE(dict::glo().filtrado.empty());
  const std::string page = pages().at(0);
  for (const char* s : {"LABEL DE LOS EMPLEADOS", "SIN CLASIFICACIÓN", "Ref - Zebo:RptLabelND",
                        "Total de Empleados en General:", "Señorita:", "Itagüí"})
    EXPECT_NE(page.find(s), std::string::npos) << s << "\n" << page;
  run(unclassified("set ?GLO:RETIRADOS 1\n"));
  ASSERT_EQ(fileLines().size(), 6u);
  EXPECT_EQ(fileLines()[5], "Señor:,Fabio Fierro .,Vía E06 # 4-20,Medellín,000000000000001,");
}

// Twelve labels of 760 fill the first page; each page footer counts the
// labels printed up to its page.
TEST_P(LabelTest, TwelveLabelsAPageWithoutClassification) {
  for (int i = 10; i < 19; ++i) {
    const std::string code = "E" + std::to_string(i);
    person(code.c_str(), ("Zapata" + std::to_string(i)).c_str(), "Zoe", "03", "F", "SO", "05001");
  }
  run(unclassified());
  ASSERT_EQ(fileLines().size(), 14u);
  const std::vector<std::string> p = pages();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(count(p[0], "Señ"), 12) << p[0];
  EXPECT_EQ(count(p[1], "Señ"), 2) << p[1];
  EXPECT_EQ(after(p[0], "Total de Empleados en General:"), std::vector<std::string>{"12"});
  EXPECT_EQ(after(p[1], "Total de Empleados en General:"), std::vector<std::string>{"14"});
}

// Classified: by area, then surname and names; a header and a count per
// group; the same lines in the file as without classification.
TEST_P(LabelTest, TheClassifiedLabelsGroupAndCount) {
  run(classified());
  EXPECT_EQ(fileLines(), (std::vector<std::string>{
                          "Señorita:,Ana Arias .,Vía E01 # 4-20,Medellín,000000000000001,",
                          "Señora:,Berta Botero .,Vía E02 # 4-20,Itagüí,000000000000001,",
                          "Señor:,Elías Erazo .,Vía E05 # 4-20,,000000000000001,",
                          "Señora:,Clara Cano .,Vía E03 # 4-20,Medellín,000000000000001,",
                          "Señor:,Darío Duque .,Vía E04 # 4-20,Medellín,000000000000001,"}));
  EXPECT_EQ(dict::glo().orden.str(), "Emp:Area,Emp:apellido,emp:nombre");
  const std::vector<std::string> p = pages();
  ASSERT_EQ(p.size(), 1u);
  for (const char* s : {"LABEL DE EMPLEADOS", "Ref - Zebo:RptLabel", "Definida", "Emp:Area"})
    EXPECT_NE(p[0].find(s), std::string::npos) << s << "\n" << p[0];
  EXPECT_EQ(after(p[0], "Total de Empleados Por"), (std::vector<std::string>{"013", "022"})) << p[0];
  EXPECT_EQ(after(p[0], "Total de Empleados en General:"), std::vector<std::string>{"5"});
}

// The window has no page-break choice: what another window left in
// GLO:SALTO never breaks the classified labels' pages. It opens on
// "Definida" with the retired employees left out, whatever the last run left.
TEST_P(LabelTest, TheWindowStartsFromItsOwnDefaults) {
  glo().salto = 1;
  glo().retirados = 1;
  glo().tipo_inf = "Sin Clasificación";
  run(classified());
  EXPECT_EQ(glo().salto, 0);
  EXPECT_EQ(pages().size(), 1u);
  EXPECT_EQ(fileLines().size(), 5u);
}

// An employee the user may not see gets a label in neither report.
TEST_P(LabelTest, NeitherReportShowsAHiddenEmployee) {
  hideFromTheUser("E02");
  run(unclassified());
  EXPECT_EQ(fileLines().size(), 4u);
  run(classified());
  EXPECT_EQ(fileLines().size(), 4u);
  EXPECT_EQ(fromWindows1252(fileText(base() + ".kwt")).find("Botero"), std::string::npos);
}

// Called directly by the host, the labels check the user's right.
TEST_P(LabelTest, TheHostsDirectCallChecksTheRight) {
  expectRefusedWithoutTheirRight("Zebo:WinLabel", {zeboRptLabel, zeboRptLabelNd});
}

QARU_DATABASE_TEST_SUITE(LabelTest);

}  // namespace
}  // namespace qaru::personnel
