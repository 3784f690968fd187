// The accumulations window and its two reports driven by script on both
// databases: the concept rule of the grouping, the detail's lines and
// totals, the summary's per-concept sums, a range across the year end, the
// window's checks, criteria and kinds.
#include <map>

#include "criteria/classification_catalog.hpp"
#include "framework/window/keyboard_buffer.hpp"
#include "framework/window/keys.hpp"
#include "reports/accumulations/concept_rule.hpp"
#include "reports/accumulations/rpt_acu_685r.hpp"
#include "reports/accumulations/rpt_acu_agrup.hpp"
#include "reports/accumulations/tests/accumulations_fixture.hpp"
#include "reports/accumulations/win_acu.hpp"

namespace qaru::accumulations {
namespace {

// Sign "-", share 50, amount 1000; shares of 0 or less count the whole amount.
TEST(ConceptRule, SignShareAndKind) {
  struct Case {
    const char* sign;
    double percentage;
    const char* kind;
    double devenga, deduce, neto;
  };
  const Case cases[] = {{"-", 50, "1", -500, 0, -500}, {"-", 50, "2", 0, -500, 500},
                        {"+", 0, "1", 1000, 0, 1000},  {"+", -10, "2", 0, 1000, -1000},
                        {"+", 40, "1", 400, 0, 400},   {"x", 100, "1", -1000, 0, -1000},
                        {"+", 33.333, "1", 333.33, 0, 333.33}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sign) + " " + std::to_string(c.percentage) + " " + c.kind);
    const ConceptAmounts a = conceptAmounts(1000, c.sign, c.percentage, c.kind);
    EXPECT_DOUBLE_EQ(a.devenga, c.devenga);
    EXPECT_DOUBLE_EQ(a.deduce, c.deduce);
    EXPECT_DOUBLE_EQ(a.neto, c.neto);
  }
}

class AccumulationsReportTest : public testing::AccumulationsTest {
 protected:
  void SetUp() override {
    AccumulationsTest::SetUp();
    if (IsSkipped()) return;
    chooseRange("2023", "12", "01", "2024", "01", "02");
    glo().agrup_cpt_d = "G1";
    glo().tipo_inf = kByGrouping;
  }
  // The detail report as the window hands it over, without a classification.
  void detail(RptAcuAgrup& r, const std::string& device = "Archivo") {
    dict::glo().orden = kAccumulationsOrder;
    dict::glo().filtrado = kAccumulationsFilter;
    runReport(r, "device " + device + " " + base() + "\nwindow Zebo:AcuAgrup\npreview close\n");
  }
  void summary(RptAcu685r& r, const std::string& device = "Archivo") {
    runReport(r, "device " + device + " " + base() + "\nwindow zeb:acu685r\npreview close\n");
  }
  // The fields of each ".kwt" line.
  std::vector<std::vector<std::string>> fields() const {
    std::vector<std::vector<std::string>> out;
    for (const std::string& l : kwt()) {
      std::vector<std::string> f;
      std::size_t s = 0;
      for (std::size_t e; (e = l.find(',', s)) != std::string::npos; s = e + 1)
        f.push_back(l.substr(s, e - s));
      out.push_back(f);
    }
    return out;
  }
  // Chooses the row of the window's chooser with that label, with limits.
  static std::string choose(int row, int priority, const char* from, const char* to) {
    return "select ?LIST1 " + std::to_string(row) + "\npress ?Button2\nwindow Zebo:FrmQCL\nset ?QCL:CNS " +
           std::to_string(priority) + "\nset ?QCL:DESDE " + from + "\nset ?QCL:HASTA " + to +
           "\npress ?Button2\nwindow Zebo:wincla\n";
  }
};

// One line per employee, concept and period of the grouping, across the
// year end; concepts outside the grouping or without a row are absent; the
// grouping's sign and share give the columns, hours stay as stored.
TEST_P(AccumulationsReportTest, TheDetailPrintsTheGroupingsConceptsWithTheirRule) {
  RptAcuAgrup r;
  detail(r);
  EXPECT_EQ(kwt(), (std::vector<std::string>{
                       "2023,000000000000012,000000000000002,16.12.2023,31.12.2023,E01,"
                       "000000000080.00,000000000001000,000000000000000,000000000001000,Arias Nombre,",
                       "2024,000000000000001,000000000000001,01.01.2024,15.01.2024,E01,"
                       "000000000080.00,000000000001000,000000000000000,000000000001000,Arias Nombre,",
                       "2024,000000000000001,000000000000002,16.01.2024,31.01.2024,E03,"
                       "000000000040.00,000000000000700,000000000000000,000000000000700,Cano Nombre,",
                       "2024,000000000000001,000000000000002,16.01.2024,31.01.2024,E02,"
                       "000000000000.00,000000000000000,000000000000040,-00000000000040,Botero Nombre,",
                       "2024,000000000000001,000000000000001,01.01.2024,15.01.2024,E01,"
                       "000000000000.00,-00000000000500,000000000000000,-00000000000500,Arias Nombre,",
                       "2024,000000000000001,000000000000001,01.01.2024,15.01.2024,E02,"
                       "000000000005.00,000000000000000,-00000000000500,000000000000500,Botero Nombre,"}));
  const std::vector<std::string> t = texts(r);
  auto count = [&t](const std::string& s) { return std::count(t.begin(), t.end(), s); };
  // Concept 001: two periods of Arias and one of Cano under one header, summed in its footer.
  EXPECT_EQ(count("Total Concepto"), 4);
  EXPECT_EQ(count("2,700"), 1);   // concept 001's earnings
  EXPECT_EQ(count("2,200"), 1);   // the general total's: 2,700 less Bono's 500
  EXPECT_EQ(count("200.00"), 1);  // the hours of concept 001
  EXPECT_EQ(count("205.00"), 1);  // the whole report's: Prestamo's hours not negated
  EXPECT_EQ(count("5.00"), 2);    // Prestamo's line and its concept's total
  // Bono's earning and net and its concept's total, Prestamo's deduction and its total.
  EXPECT_EQ(count("-500"), 5);
  EXPECT_EQ(count("TOTAL DE EMPLEADOS POR"), 1);
  EXPECT_EQ(count("Total General"), 1);
  EXPECT_EQ(count("Detallado"), 1);
  EXPECT_EQ(count("Ref - Zebo:AcuAgrup"), 1);
  EXPECT_EQ(count("Fuera"), 0);
}

// The user who may not see an employee's rows gets none of them, in no output.
TEST_P(AccumulationsReportTest, RowsTheUserMayNotSeeAreLeftOut) {
  put(dict::rvs(), dict::rvsTable(), dict::Rvs{"ANA", "E01", ""});
  RptAcuAgrup r;
  detail(r);
  EXPECT_EQ(kwt().size(), 3u);
  EXPECT_EQ(r.recordsRefused(), 3);
  RptAcu685r s;
  summary(s);
  EXPECT_EQ(kwt().size(), 3u);
}

double amountOf(const std::string& shown) {
  std::string digits;
  for (char c : shown)
    if (c != ',') digits += c;
  return std::stod(digits);
}

// The sums the detail's concept footers print (hours, earnings, deductions),
// added up per concept over every group of the classification.
std::map<std::string, std::array<double, 3>> detailFooters(const std::vector<std::string>& t) {
  std::map<std::string, std::array<double, 3>> out;
  std::string concept_;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] == "Concepto :") concept_ = t.at(i + 1);
    if (t[i] != "Total Concepto") continue;
    for (int k = 0; k < 3; ++k) out[concept_][k] += amountOf(t.at(i + 1 + k));
  }
  return out;
}

// The summary's lines as it prints them: code, name, hours, earnings, deductions.
std::map<std::string, std::array<double, 3>> summaryLines(const std::vector<std::string>& t,
                                                          const std::vector<std::string>& codes) {
  std::map<std::string, std::array<double, 3>> out;
  for (std::size_t i = 0; i + 4 < t.size(); ++i) {
    if (std::find(codes.begin(), codes.end(), t[i]) == codes.end()) continue;
    for (int k = 0; k < 3; ++k) out[t[i]][k] = amountOf(t.at(i + 2 + k));
  }
  return out;
}

// The summary: one line per concept of the grouping, whose sums are those of
// the detail's lines of that concept, added up over every group of the
// classification the detail had; one ".kwt" line per row summed.
TEST_P(AccumulationsReportTest, TheSummaryTotalsEqualTheDetailsLinesPerConcept) {
  // The detail grouped by area: concept 001 then has a footer in each area.
  Queue<QclRecord>& q = dict::glo().qcl;
  criteria::addCatalog(q, accumulationsClassification());
  for (std::size_t i = 1; i <= q.records(); ++i) {
    q.get(i);
    if (q.buffer().clasifica.clipped() != "Area") continue;
    q.buffer().cns = 1;
    q.put();
  }
  RptAcuAgrup r;
  dict::glo().orden = std::string("Emp:Area,") + kAccumulationsOrder;
  dict::glo().filtrado = kAccumulationsFilter;
  runReport(r, "device Archivo " + base() + "\nwindow Zebo:AcuAgrup\npreview close\n");
  const std::vector<std::string> detailTexts = texts(r);
  EXPECT_EQ(std::count(detailTexts.begin(), detailTexts.end(), "TOTAL DE EMPLEADOS POR"), 2);
  const auto fromDetail = detailFooters(detailTexts);
  EXPECT_EQ(fromDetail.at("001")[1], 2700);
  q.free();

  RptAcu685r s;
  summary(s);
  // One file line per row summed, in plain numbers.
  EXPECT_EQ(kwt(), (std::vector<std::string>{"001,Sueldo,80,1000,0,1000,", "001,Sueldo,80,1000,0,1000,",
                                             "001,Sueldo,40,700,0,700,", "100,Salud,0,0,40,-40,",
                                             "200,Bono,0,-500,0,-500,", "300,Prestamo,5,0,-500,500,"}));
  const std::vector<std::string> t = texts(s);
  const auto fromSummary = summaryLines(t, {"001", "100", "200", "300"});
  EXPECT_EQ(fromSummary, fromDetail);
  EXPECT_EQ(std::count(t.begin(), t.end(), "Sumario"), 1);
  EXPECT_EQ(std::count(t.begin(), t.end(), "Total General"), 1);
  EXPECT_EQ(std::count(t.begin(), t.end(), "Fuera"), 0);
}

// The summary's statement takes every value bound, never in its text.
TEST_P(AccumulationsReportTest, TheSummarysStatementIsBoundAndChecked) {
  RptAcu685r s;
  const reports::SqlStatement st = s.statement(db().dialect());
  EXPECT_NE(st.sql.find("ACU.CONCEPTO IN (SELECT CAD.CONCEPTO FROM CAD WHERE CAD.AGRUPACION = ?)"),
            std::string::npos);
  EXPECT_EQ(st.params.size(), 5u);
  EXPECT_EQ(st.sql.find("G1"), std::string::npos);  // values travel bound
  // A grouping code with a quote is a value like any other.
  glo().agrup_cpt_d = "G1' OR '1'='1";
  runReport(s, "device Archivo " + base() +
                   "\nwindow zeb:acu685r\nmessage \"No hay registros que cumplan las condiciones del "
                   "reporte\" OK\n");
}

// The window as a person uses it: "Informe" through the chooser to the
// detail, then the summary by a range of concepts.
TEST_P(AccumulationsReportTest, TheWindowRunsTheReportOfEachKind) {
  glo().tipo_inf = kByConcepts;  // left by the last use: the window opens by grouping
  run("window zebo:WinAcu\npress ?Button6\nwindow Zebo:wincla\npress ?Button3\n"
      "message \"No Indico Clasificacion\" OK\ndevice Archivo " + base() +
          "\nwindow Zebo:AcuAgrup\npreview close\nwindow zebo:WinAcu\npress ?Close\n",
      zeboWinAcu);
  EXPECT_EQ(kwt().size(), 6u);
  EXPECT_EQ(dict::glo().orden.str(), kAccumulationsOrder);
  EXPECT_EQ(dict::glo().filtrado.str(), kAccumulationsFilter);
  // By concepts 001 to 200, classified by department D1: every concept of the
  // range counted whole, Bono's 1,000 included, Cano's rows left out.
  run("window zebo:WinAcu\nset ?GLO:TIPO_INF Por Conceptos\nset ?GLO:CPT_D 001\n"
      "set ?GLO:CPT_H 200\npress ?Button6\nwindow Zebo:wincla\n" +
          choose(6, 1, "D1", "D1") + "press ?Button3\ndevice Archivo " + base() +
          "\nwindow zeb:acu685r\npreview close\nwindow zebo:WinAcu\npress ?Close\n",
      zeboWinAcu);
  EXPECT_EQ(kwt(), (std::vector<std::string>{"001,Sueldo,80,1000,0,1000,", "001,Sueldo,80,1000,0,1000,",
                                             "100,Salud,0,0,40,-40,", "200,Bono,0,1000,0,1000,"}));
  EXPECT_EQ(dict::glo().filtrado.str(),
            std::string(kAccumulationsFilter) + kConceptRangeFilter + " And Emp:Dpto >= 'D1' AND Emp:Dpto <= 'D1'");
}

// The script's driver, noting which kind-dependent controls show each time
// the script is about to act on the window.
class LookingDriver : public ScriptDriver {
 public:
  explicit LookingDriver(ScriptDriver steps) : ScriptDriver(std::move(steps)) {}
  Event nextEvent(Window& top) override {
    const ScriptStep* s = peek();
    if (equalTextNoCase(top.procedureName(), "zebo:WinAcu") && s && s != last_) {
      last_ = s;
      std::string v;
      for (const char* c : {"?GLO:AGRUP_CPT_D", "?CallLookup", "?GLO:CPT_D", "?GLO:CPT_H"})
        v += top.visible(c) ? "V" : "-";
      seen.push_back(v);
    }
    return ScriptDriver::nextEvent(top);
  }
  std::vector<std::string> seen;

 private:
  const ScriptStep* last_ = nullptr;
};

// Each opening shows the grouping and hides the concept range; the kind
// list swaps them.
TEST_P(AccumulationsReportTest, TheKindShowsItsControls) {
  glo().tipo_inf = kByConcepts;
  LookingDriver driver(ScriptDriver::fromText("window zebo:WinAcu\nset ?GLO:TIPO_INF Por Conceptos\n"
                                        "set ?GLO:TIPO_INF Por Agrupación\npress ?Close\n"));
  {
    DriverScope scope(driver);
    zeboWinAcu();
    driver.finish();
  }
  EXPECT_EQ(driver.seen, (std::vector<std::string>{"VV--", "--VV", "VV--"}));
}

// Closing the window, and only that, pushes Alt+I for the host's menu; a
// report run from it in between pushes nothing.
TEST_P(AccumulationsReportTest, ClosingTheWindowPushesAltI) {
  keyboard::clear();
  glo().agrup_cpt_d = "G1";
  run("window zebo:WinAcu\npress ?Button6\nwindow Zebo:wincla\npress ?Cancel\nwindow zebo:WinAcu\n"
      "press ?Close\n",
      zeboWinAcu);
  EXPECT_EQ(keyboard::take(), std::optional<int>(keys::alt('i')));
  EXPECT_EQ(keyboard::take(), std::nullopt);
}

// "Informe": a grouping without a concept, a blank concept range (before the
// payroll is looked at), each with its message; a first concept above the
// last passes; the same eleven rows every time.
TEST_P(AccumulationsReportTest, TheReportButtonChecksKindAndRows) {
  dict::glo().tipo_nom.clear();
  for (const char* grouping : {"G2", "G3", ""}) {
    glo().agrup_cpt_d = grouping;
    run("window zebo:WinAcu\npress ?Button6\nmessage \" Agrupacion " + std::string(grouping) +
            " sin conceptos \" OK\npress ?Close\n",
        zeboWinAcu);
  }
  glo().cpt_d = "100";
  run("window zebo:WinAcu\nset ?GLO:TIPO_INF Por Conceptos\nset ?GLO:CPT_H \npress ?Button6\n"
      "message \" Conceptos no definido\" OK\nset ?GLO:CPT_H 001\npress ?Button6\n"
      "message \" Parametros no definidos\" OK\npress ?Close\n",
      zeboWinAcu);
  dict::glo().tipo_nom = "Q";
  for (int pass = 0; pass < 2; ++pass) {
    run("window zebo:WinAcu\nset ?GLO:TIPO_INF Por Conceptos\npress ?Button6\nwindow Zebo:wincla\n"
        "press ?Cancel\nwindow zebo:WinAcu\npress ?Close\n",
        zeboWinAcu);
    EXPECT_EQ(dict::glo().qcl.records(), 0u);  // a cancelled chooser empties the queue
  }
  std::vector<std::string> labels;
  glo().agrup_cpt_d = "G1";
  run("window zebo:WinAcu\npress ?Button6\nwindow Zebo:wincla\npress ?Button3\n"
      "message \"No Indico Clasificacion\" OK\ndevice Pantalla\nwindow Zebo:AcuAgrup\npreview close\n"
      "window zebo:WinAcu\npress ?Close\n",
      zeboWinAcu);
  Queue<QclRecord>& q = dict::glo().qcl;
  for (std::size_t i = 1; i <= q.records(); ++i) {
    q.get(i);
    labels.push_back(q.buffer().clasifica.clipped());
  }
  EXPECT_EQ(labels.size(), 11u);
  EXPECT_EQ(labels.front(), "Empleado");
}

// With "Departamento" chosen first and "Empleado" second, the order puts
// the employee first, then the department, then the window's own order; the
// filter ends with the department's clause, then the employee's.
TEST_P(AccumulationsReportTest, TheChosenRowsGoInFrontOfTheOrder) {
  run("window zebo:WinAcu\npress ?Button6\nwindow Zebo:wincla\n" + choose(6, 1, "D1", "D2") +
          choose(1, 2, "E01", "E02") + "press ?Button3\ndevice Archivo " + base() +
          "\nwindow Zebo:AcuAgrup\npreview close\nwindow zebo:WinAcu\npress ?Close\n",
      zeboWinAcu);
  EXPECT_EQ(dict::glo().orden.str(), std::string("acu:empleado,Emp:Dpto,") + kAccumulationsOrder);
  EXPECT_EQ(dict::glo().filtrado.str(),
            std::string(kAccumulationsFilter) +
                " And Emp:Dpto >= 'D1' AND Emp:Dpto <= 'D2' And acu:empleado >= 'E01' AND acu:empleado <= 'E02'");
  // Arias's three lines, then Botero's two.
  std::vector<std::string> employees;
  for (const auto& f : fields()) employees.push_back(f.at(5));
  EXPECT_EQ(employees, (std::vector<std::string>{"E01", "E01", "E01", "E02", "E02"}));
}

QARU_DATABASE_TEST_SUITE(AccumulationsReportTest);

}  // namespace
}  // namespace qaru::accumulations
