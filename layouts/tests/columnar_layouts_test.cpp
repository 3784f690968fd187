// The columnar window and report layouts hold the texts, positions and
// pictures the reports are known by.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/report/report_mail_bundle.hpp"
#include "framework/window/window.hpp"
#include "layouts/columnar_report_layout.hpp"
#include "layouts/qaru001.hpp"

namespace qaru::layouts {
namespace {

// Control numbers start at 1 and follow the order of the list, so inserting a control shifts the
// ones after it and fails these checks.
TEST(Qaru001, ControlsInTheirOrderWithTheirNumbers) {
  Window w(qaru001());
  ASSERT_EQ(w.count(), 16);
  EXPECT_EQ(w.caption(), "Parametros para Informes Columnarios");
  EXPECT_EQ(w.layout().at, (Rect{0, 0, 149, 110}));
  EXPECT_EQ(w.number("?GLO:INFORME:PROMPT"), 1);
  EXPECT_EQ(w.number("?GLO:DIAS_ANO:PROMPT"), 6);
  EXPECT_EQ(w.number("?STRING1"), 8);
  EXPECT_EQ(w.control("?GLO:INFORME").def.picture, "@s20");
  EXPECT_EQ(w.control("?GLO:E_D").def.picture, "@s12");
  EXPECT_EQ(w.control("?GLO:TIP_DAT").entries,
            (std::vector<std::string>{"Edades", "Salario", "Antiguedad", "Ninguno"}));
  EXPECT_EQ(w.control("?OkButton").text, "Clasificación");
  EXPECT_EQ(w.control("?OkButton").at, (Rect{25, 90, 41, 14}));
  EXPECT_EQ(w.control("?Close").def.icon, "cancelar.ico");
  EXPECT_EQ(w.control("?GLO:DIAS_ANO:PROMPT").text, "Dias del Año:");
  EXPECT_EQ(w.control("?GLO:E_H").def.toolTip, "Límite Superior");
  EXPECT_FALSE(w.control("?GLO:INFORME").def.isRequired);
}

// heading1 yields "H1", "H2" and so on, and mark gives 1 for n = 1 and 0 for any other n. Members
// not set here keep their defaults.
ColumnarValues sampleValues() {
  ColumnarValues v;
  // Appended piece by piece: g++ 12 at -O3 warns wrongly (-Wrestrict) on "text" + std::string.
  v.heading1 = [](int n) { return Value(std::string("H").append(std::to_string(n))); };
  v.mark = [](int n) { return Value(n == 1 ? 1 : 0); };
  v.title = [] { return Value("PROMEDIO POR EDAD"); };
  return v;
}

// Keeps the fixed texts in band order and drops every other kind of control, so values that come
// from getters, such as the sample title, do not appear in the expected lists.
std::vector<std::string> textsOf(const report::Band& band) {
  std::vector<std::string> out;
  for (const report::Control& c : band.controls) {
    if (c.kind == report::ControlKind::Text) out.push_back(c.text);
  }
  return out;
}

TEST(Qaru007, GeometryAndBands) {
  report::ReportLayout l = qaru007(sampleValues());
  // The body ends at 1688 + 8344 = 10032; the page footer is expected at 10042 and, being 458
  // high, ends at 10500.
  EXPECT_EQ(report::geometryLine(l, kColumnarDetail),
            "#REPORT,AT(240,1688,13313,8344),PAPER(PAPER:USER,14000,11000)#DETAIL,AT(,,,115)");
  // Has to be an assertion that ends the test, since the lines below dereference the optional.
  ASSERT_TRUE(l.pageFooter);
  EXPECT_EQ(*l.pageFooter->at.y, 10042);
  EXPECT_EQ(*l.pageFooter->at.height, 458);
  EXPECT_EQ(
      textsOf(*l.pageHeader),
      (std::vector<std::string>{"Sistema - Tornavex", "Fecha :", "INFORME COLUMNARIO RESUMIDO",
                                "Ref - Zebx:RptRPAnt", "EMPLEADOS", "Desde", "Hasta"}));
  EXPECT_EQ(textsOf(*l.pageFooter), (std::vector<std::string>{"Gran Total de las Columnas:"}));
  ASSERT_EQ(l.breaks.size(), 1u);
  ASSERT_TRUE(l.breaks[0].footer);
  const report::Band& detail = l.details.at(0);
  // Guards the indexing in the loop, which reads controls 0 to 7.
  ASSERT_EQ(detail.controls.size(), 8u);
  for (int n = 0; n < 8; ++n) {
    EXPECT_EQ(detail.controls[n].x, kColumnX[n]);
    // Case matters in this comparison: the first two columns are expected with "N-10B", the other
    // six with "n-10b".
    EXPECT_EQ(detail.controls[n].picture, n < 2 ? "N-10B" : "n-10b");
  }
  // Each comparison adds 1 or 0, so the result is the number of total controls, matching the eight
  // detail columns.
  int sums = 0;
  for (const report::Control& c : l.breaks[0].footer->controls)
    sums += c.kind == report::ControlKind::Total;
  EXPECT_EQ(sums, 8);
}

// Paper size and detail height are expected to match qaru007; the area, reference, title and
// average row differ.
TEST(Qaru087, DiffersFromQaru007OnlyWhereItShould) {
  report::ReportLayout l = qaru087(sampleValues());
  EXPECT_EQ(report::geometryLine(l, kColumnarDetail),
            "#REPORT,AT(354,2635,11760,7406),PAPER(PAPER:USER,14000,11000)#DETAIL,AT(,,,115)");
  std::vector<std::string> header = textsOf(*l.pageHeader);
  EXPECT_NE(std::find(header.begin(), header.end(), "PROMEDIO POR SALARIO"), header.end());
  EXPECT_NE(std::find(header.begin(), header.end(), "Ref - Zebo:RptInfColSal"), header.end());
  // Depends on order: the company name has to be the first control of the header, as the average
  // has to be the last of the page footer below.
  EXPECT_EQ(l.pageHeader->controls[0].picture, "s100");
  EXPECT_EQ(textsOf(*l.pageFooter), (std::vector<std::string>{"Gran Total de las Columnas:",
                                                              "Salario Promedio por Columna:"}));
  EXPECT_EQ(l.pageFooter->controls.back().picture, "n-13.2");
}

}  // namespace
}  // namespace qaru::layouts
