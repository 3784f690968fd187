// The employees by ranges of years, driven by script on both databases: the
// window's ranges, checks and controls, the three presentations with their
// comma-separated files and pages, employees at the exact limits of the
// ranges, the indemnity worked by hand, and the reports called without the
// window.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>

#include "frame/module_queues.hpp"
#include "framework/runtime/picture.hpp"
#include "framework/window/script_driver.hpp"
#include "platform/services/rights_store.hpp"
#include "reports/salary/tests/salary_fixture.hpp"
#include "reports/statistics/year_ranges/rpt_ran_anos.hpp"
#include "reports/statistics/year_ranges/win_rango_anos.hpp"

namespace qaru::statistics {
namespace {

const Date kToday = dateFromYmd(2025, 1, 1);

std::string ranges() {
  std::string out;
  Queue<QcllRecord>& q = moduleQueues().qcll;
  for (std::size_t i = 1; i <= q.records(); ++i) {
    q.get(i);
    const QcllRecord& r = q.buffer();
    out += (out.empty() ? "" : " ") + std::to_string(r.rango) + ":" + std::to_string(r.lim_inf) +
           "-" + std::to_string(r.lim_sup) + "=" + std::to_string(r.contador);
  }
  return out;
}

// The window's controls as the script is about to press a button there or
// to change the kind or the cap.
class LookingDriver : public ScriptDriver {
 public:
  explicit LookingDriver(ScriptDriver steps) : ScriptDriver(std::move(steps)) {}
  Event nextEvent(Window& top) override {
    const ScriptStep* s = peek();
    if (equalTextNoCase(top.procedureName(), "Zebo:WinRangoAnos") && s && s != last_ &&
        (s->verb == "press" ||
         (s->verb == "set" && (equalTextNoCase(s->args[0], "?GLO:TOPE") ||
                               equalTextNoCase(s->args[0], "?GLO:TIPO_INF"))))) {
      last_ = s;
      looks.push_back(look(top));
    }
    return ScriptDriver::nextEvent(top);
  }
  // "min@row max@row class days" with "-" for a hidden control, "r" for a
  // required entry, days "365d" when the list is disabled.
  static std::string look(Window& w) {
    std::string seen;
    for (const char* c : {"?GLO:TOPE_MINIMO", "?GLO:TOPE_MAXIMO", "?GLO:CLASE_ANTG"}) {
      if (!w.visible(c)) {
        seen += "- ";
        continue;
      }
      seen += std::to_string(w.control(c).at.y) + (w.control(c).required ? "r " : " ");
    }
    return seen + (w.enabled("?GLO:DIAS_ANO") ? "days" : "days-off");
  }
  std::vector<std::string> looks;

 private:
  const ScriptStep* last_ = nullptr;
};

class YearRangeTest : public salary::testing::SalaryFixture {
 protected:
  void SetUp() override {
    SalaryFixture::SetUp();
    if (IsSkipped()) return;
    setClock([] { return ClockReading{kToday, 0}; });
    using namespace dict;
    // Thirty days a month, a month a cycle: a day's salary is the monthly over 30.
    put(tnm(), tnmTable(), Tnm{"X", "Mensual", 30, 1, 30});
    put(tnm(), tnmTable(), Tnm{"Z", "Sin factores", 0, 0, 0});
    put(tag(), tagTable(), Tag{"01", "Inferior a 10 SMMLV", 20});
    put(tag(), tagTable(), Tag{"02", "Superior", 15});
    moduleQueues().qcll.free();
  }
  void TearDown() override {
    if (!IsSkipped()) {
      setClock({});
      moduleQueues().qcll.free();
    }
    SalaryFixture::TearDown();
  }
  // An employee of `days` days of service and `age` days of age.
  void worker(const char* code, const char* surname, const char* area, int days, double salary,
              const char* type = "X", int age = 30 * 365, const char* status = "") {
    staff(code, surname, area, status, "", {{dateFromYmd(2024, 1, 1), salary, "01"}},
          [&](dict::Emp& e) {
            e.tipo_nom = type;
            e.f_antiguedad = days < 0 ? 0 : kToday - days;
            e.f_ingreso = e.f_antiguedad;
            e.f_nace = age < 0 ? 0 : kToday - age;
          });
  }
  LookingDriver run(const std::string& script, void (*procedure)() = zeboWinRangoAnos) {
    LookingDriver driver(ScriptDriver::fromText(script));
    testkit::runScripted(driver, procedure);
    return driver;
  }
  // From the window to the report, without classification.
  std::string windowRun(const std::string& settings, const std::string& report,
                        const std::string& during = "") {
    return "window Zebo:WinRangoAnos\n" + settings +
           "press ?Button2\nwindow Zebo:wincla\npress ?Button3\n"
           "message \"No Indico Clasificacion\" OK\ndevice Archivo " +
           base() + "\nwindow " + report + "\n" + during +
           "preview close\nwindow Zebo:WinRangoAnos\npress ?Close\n";
  }
  // The report on its own, with the globals the test set.
  void direct(void (*report)(), const std::string& steps) {
    run("device Archivo " + base() + "\n" + steps, report);
  }
  std::vector<std::string> codes() const {
    std::vector<std::string> out;
    for (const std::string& l : kwt())
      if (l.rfind("E", 0) == 0) out.push_back(l.substr(0, l.find(',')));
    return out;
  }
  // The summary block of the file: what follows "RESUMEN".
  std::vector<std::string> summaryLines() const {
    std::vector<std::string> all = kwt(), out;
    bool in = false;
    for (const std::string& l : all) {
      if (l.rfind("RESUMEN,", 0) == 0) in = true;
      if (in) out.push_back(l);
    }
    return out;
  }
  static std::string field(const std::string& line, int n) {
    std::size_t start = 0;
    for (int i = 0; i < n; ++i) start = line.find(',', start) + 1;
    return line.substr(start, line.find(',', start) - start);
  }
  static double number(const std::string& text) { return std::stod(text); }
};

// The window builds the ranges from the start and the step before the
// chooser; a chooser given up runs no report and keeps the ranges.
TEST_P(YearRangeTest, TheRangeListsOfEachStartAndStep) {
  struct Case {
    int start, step;
    std::size_t count;
    std::string first, last;
  };
  const std::vector<Case> cases = {{0, 10, 9, "1:0-10=0", "9:81-90=0"},
                                   {0, 1, 99, "1:0-1=0", "99:99-99=0"},
                                   {95, 10, 0, "", ""},
                                   {90, 9, 1, "1:90-99=0", "1:90-99=0"},
                                   {-5, 10, 10, "1:-5-5=0", "10:86-95=0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.start) + "/" + std::to_string(c.step));
    run("window Zebo:WinRangoAnos\nset ?GLO:INICIO " + std::to_string(c.start) +
        "\nset ?GLO:INCREMENTO " + std::to_string(c.step) +
        "\npress ?Button2\nwindow Zebo:wincla\npress ?Cancel\nwindow Zebo:WinRangoAnos\npress ?Close\n");
    Queue<QcllRecord>& q = moduleQueues().qcll;
    ASSERT_EQ(q.records(), c.count);
    if (c.count == 0) continue;
    const std::string all = ranges();
    EXPECT_EQ(all.substr(0, all.find(' ')), c.first);
    EXPECT_EQ(all.substr(all.rfind(' ') + 1), c.last);
    EXPECT_EQ(dict::glo().qcl.records(), 0u);  // given up: the criteria go
  }
  EXPECT_FALSE(std::filesystem::exists(base() + ".kwt"));
}

TEST_P(YearRangeTest, TheWindowRefusesWhatWouldGiveNoRun) {
  run("window Zebo:WinRangoAnos\npress ?Button2\n"
      "message \"No esta definido el Incremento\" OK\n"
      "set ?GLO:INCREMENTO -5\npress ?Button2\n"
      "message \"El Incremento debe ser de al menos un año\" OK\n"
      "set ?GLO:INCREMENTO 10\nset ?GLO:TOPE M\npress ?Button2\n"
      "message \"No esta definido el Tope Maximo\" OK\n"
      "set ?GLO:TOPE N\nset ?GLO:TIPO_INF Indemnizacion\npress ?Button2\n"
      "message \"No esta definida la Clase de Antiguedad\" OK\n"
      "press ?Close\n");
  EXPECT_EQ(moduleQueues().qcll.records(), 0u);
  EXPECT_FALSE(std::filesystem::exists(base() + ".kwt"));
}

// Which entries each option shows, where, and the days list of each kind.
TEST_P(YearRangeTest, TheControlsFollowTheKindAndTheCap) {
  glo().tope_maximo = 5000;  // kept from an earlier run, hidden until asked for
  LookingDriver d = run(
      "window Zebo:WinRangoAnos\nset ?GLO:DIAS_ANO 360\nset ?GLO:TOPE T\nset ?GLO:TOPE A\n"
      "set ?GLO:TIPO_INF Edad\nset ?GLO:TOPE M\nset ?GLO:TIPO_INF Indemnizacion\npress ?CallLookup:2\n"
      "window RB5:BRWTAG\nselect ?Browse:1 2\npress ?Select\nwindow Zebo:WinRangoAnos\n"
      "set ?GLO:TIPO_INF Años de Servicio\npress ?Close\n");
  EXPECT_EQ(d.looks, (std::vector<std::string>{
                         "- - - days", "106r - - days", "100r 113r - days", "100r 113r - days-off",
                         "- 106r - days-off", "- 106r 128r days", "- 106r - days"}));
  EXPECT_EQ(glo().dias_ano, 365.0);  // forced by "Edad", kept after it
  EXPECT_EQ(dict::glo().clase_antg.str(), "02");
  EXPECT_EQ(glo().tope_maximo, 5000);
}

// Employees at the exact limits, by service at 365 and 360 days a year:
// who falls in which range, with the counts and the summary.
TEST_P(YearRangeTest, ServiceAtTheLimitsOfTheRanges) {
  worker("E01", "Arias", "01", 364, 1000000);
  worker("E02", "Botero", "01", 365, 2000000);
  worker("E03", "Cano", "01", 3651, 3000000);  // ten years and a day
  worker("E04", "Duque", "01", 11 * 365, 4000000);
  worker("E05", "Estrada", "01", 3960, 5000000);  // 10.85 at 365, 11.0 at 360
  worker("E06", "Franco", "01", 95 * 365, 6000000);  // kept by the years, in no range
  worker("E07", "Gil", "01", 365, 7000000, "X", 30 * 365, "R");  // retired
  const std::string settings = "set ?GLO:INICIO 0\nset ?GLO:INCREMENTO 10\n";
  run(windowRun(settings, "Zebo:RptRanAnos"));
  // Oldest start first: the range of 11 to 20 years, then the first.
  EXPECT_EQ(codes(), (std::vector<std::string>{"E04", "E05", "E03", "E02", "E01"}));
  EXPECT_EQ(ranges().substr(0, 18), "1:0-10=4 2:11-20=1");
  EXPECT_EQ(glo().pos, 1);
  const std::vector<std::string> l = kwt();
  ASSERT_EQ(l.size(), 15u);
  // Nine fields, each with its comma; the dates in the date picture.
  EXPECT_EQ(l[4].substr(0, 44), "E01,Arias Nombre,03.01.2024,03.01.2024,0.997");
  EXPECT_EQ(field(l[4], 5), "1000000");
  EXPECT_EQ(field(l[4], 6), "1000000");
  EXPECT_EQ(field(l[4], 7), "0");
  EXPECT_EQ(l[4].substr(l[4].size() - 3), ",1,");
  EXPECT_EQ(number(field(l[3], 4)), 1.0);
  EXPECT_NEAR(number(field(l[2], 4)), 3651.0 / 365, 1e-12);
  EXPECT_EQ(summaryLines(), (std::vector<std::string>{"RESUMEN,DESDE,HASTA,NRO DE PERSONAS,", "0,10,4,",
                                                      "11,20,1,", "21,30,0,", "31,40,0,", "41,50,0,",
                                                      "51,60,0,", "61,70,0,", "71,80,0,", "81,90,0,"}));
  EXPECT_EQ(dict::glo().orden.str(), "EMP.F_ANTIGUEDAD,EMP.APELLIDO");

  run(windowRun(settings + "set ?GLO:DIAS_ANO 360\n", "Zebo:RptRanAnos"));
  EXPECT_EQ(codes(), (std::vector<std::string>{"E04", "E05", "E03", "E02", "E01"}));
  EXPECT_EQ(ranges().substr(0, 18), "1:0-10=3 2:11-20=2");
  EXPECT_NEAR(number(field(kwt()[4], 4)), 364.0 / 360, 1e-12);
}

// The indemnity of the class: 30 days for the first year (in proportion
// below it) and the class's days for each further year, fractions too, at
// a day's salary; worked by hand at 365 and 360 days a year.
TEST_P(YearRangeTest, TheIndemnityOfTheSeniorityClass) {
  worker("E01", "Arias", "01", 364, 3000000);
  worker("E02", "Botero", "01", 365, 3000000);
  worker("E03", "Cano", "01", 3651, 3000000);
  worker("E04", "Duque", "01", 3651, 3000000, "Z");  // no factors: no day's salary
  const std::string settings =
      "set ?GLO:TIPO_INF Indemnizacion\nset ?GLO:CLASE_ANTG 01\nset ?GLO:INICIO 0\n"
      "set ?GLO:INCREMENTO 10\nset ?GLO:TIP_PR Detalle\n";
  struct Case {
    const char* days;
    double perYear;
  };
  for (const Case& c : {Case{"365", 365}, Case{"360", 360}}) {
    SCOPED_TRACE(c.days);
    run(windowRun(settings + "set ?GLO:DIAS_ANO " + c.days + "\n", "Zebo:RptRanAnosdet"));
    const std::vector<std::string> l = kwt();
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(codes(), (std::vector<std::string>{"E03", "E04", "E02", "E01"}));
    const double day = 3000000.0 / 30;
    auto indemnity = [&](int days) {
      const double years = days / c.perYear;
      return (30 * std::min(years, 1.0) + std::max(years - 1, 0.0) * 20) * day;
    };
    EXPECT_NEAR(number(field(l[0], 7)), indemnity(3651), 1e-6);
    EXPECT_EQ(field(l[1], 7), "0");  // E04: listed, with nothing to pay by
    EXPECT_EQ(field(l[1], 6), "0");
    EXPECT_NEAR(number(field(l[2], 7)), indemnity(365), 1e-6);
    EXPECT_NEAR(number(field(l[3], 7)), indemnity(364), 1e-6);
    EXPECT_EQ(l[0].substr(l[0].size() - 1), ",");
    EXPECT_EQ(std::count(l[0].begin(), l[0].end(), ','), 8);  // eight fields, no count
  }
  EXPECT_NEAR(number(field(kwt()[2], 7)), 3027777.7777778, 1e-6);  // (30 + 5/360 x 20) x 100,000
  const std::string t = pdfText();
  for (const char* text : {"INDEMNIZACION", "DETALLE", "Ref - Zebo:RptRanAnosDet", "Indemnización",
                           "Indem. Promedio", "3,027,777.78", "En General"})
    EXPECT_NE(t.find(text), std::string::npos) << text << "\n" << t;
  EXPECT_EQ(t.find("Nro de Personas"), std::string::npos);
}

// Age from the birth date at the 365 days the window forces.
TEST_P(YearRangeTest, AgeAtTheLimits) {
  worker("E01", "Arias", "01", 100, 1000000, "X", 18 * 365 - 1);
  worker("E02", "Botero", "01", 100, 1000000, "X", 18 * 365);
  worker("E03", "Cano", "01", 100, 1000000, "X", 28 * 365 + 7);
  worker("E04", "Duque", "01", 100, 1000000, "X", 29 * 365);
  worker("E05", "Estrada", "01", 100, 1000000, "X", 29 * 360);  // 28.6 at 365, 29 at 360
  run(windowRun("set ?GLO:DIAS_ANO 360\nset ?GLO:TIPO_INF Edad\nset ?GLO:INICIO 18\n"
                "set ?GLO:INCREMENTO 10\n",
                "Zebo:RptRanAnos"));
  EXPECT_EQ(glo().dias_ano, 365.0);
  // 17.997 years: below the start, out.
  EXPECT_EQ(codes(), (std::vector<std::string>{"E04", "E05", "E03", "E02"}));
  EXPECT_EQ(ranges().substr(0, 20), "1:18-28=3 2:29-38=1 ");
  EXPECT_EQ(dict::glo().orden.str(), "EMP.F_NACE,EMP.APELLIDO");
  EXPECT_EQ(field(kwt()[0], 2), Picture::parse("d6.").format(Value(kToday - 29 * 365)));
  const std::string t = pdfText();
  for (const char* text : {"EDAD", "Edad", "F. Nacimiento", "Nro de Personas"})
    EXPECT_NE(t.find(text), std::string::npos) << text << "\n" << t;
  for (const char* text : {"T. Servicio", "Indem. Promedio", "Indemnización"})
    EXPECT_EQ(t.find(text), std::string::npos) << text << "\n" << t;
}

// The complete presentation's pages: each classification group with its
// ranges, most years first, their counts and averages, a new page after each
// group, the summary after the last footer; an employee the user may not
// see is in none of it.
TEST_P(YearRangeTest, TheCompletePagesByGroupAndRange) {
  worker("E01", "Arias", "01", 3 * 365, 1000000);
  worker("E02", "Botero", "01", 15 * 365, 2000000);
  worker("E03", "Cano", "01", 12 * 365, 3000000);
  worker("E04", "Duque", "02", 3833, 4000000);
  worker("E05", "Estrada", "02", 2 * 365, 5000000);
  worker("E06", "Franco", "02", 2 * 365, 9000000);
  put(dict::rvs(), dict::rvsTable(), dict::Rvs{"ANA", "E06", ""});
  put(dict::dts(), dict::dtsTable(), dict::Dts{"Area", "01", "Administracion"});
  put(dict::dts(), dict::dtsTable(), dict::Dts{"Area", "02", "Ventas"});
  run("window Zebo:WinRangoAnos\nset ?GLO:SALTO 1\nset ?GLO:INICIO 0\nset ?GLO:INCREMENTO 10\n"
      "press ?Button2\nwindow Zebo:wincla\nselect ?LIST1 2\npress ?Button2\nwindow Zebo:FrmQCL\n"
      "set ?QCL:CNS 1\nset ?QCL:DESDE 01\nset ?QCL:HASTA 02\npress ?Button2\nwindow Zebo:wincla\n"
      "press ?Button3\ndevice Archivo " + base() +
      "\nwindow Zebo:RptRanAnos\npreview close\nwindow Zebo:WinRangoAnos\npress ?Close\n");
  EXPECT_EQ(codes(), (std::vector<std::string>{"E02", "E03", "E01", "E04", "E05"}));
  EXPECT_EQ(dict::glo().orden.str(), "Emp.Area,EMP.F_ANTIGUEDAD");
  const std::string t = pdfText();
  std::vector<std::string> pages;
  for (std::size_t from = 0; from < t.size();) {
    const std::size_t end = std::min(t.find('\f', from), t.size());
    if (end > from) pages.push_back(t.substr(from, end - from));
    from = end + 1;
  }
  ASSERT_EQ(pages.size(), 3u) << t;
  auto count = [](const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  };
  for (const char* s : {"INFORME EMPLEADOS", "POR RANGO DE AÑOS", "TIEMPO DE SERVICIO", "COMPLETA",
                        "DETALLE Y RESUMEN", "Ref - Zebo:RptRangoAnos", "F. Antiguedad", "T. Servicio"})
    EXPECT_NE(pages[0].find(s), std::string::npos) << s << "\n" << pages[0];
  // Group 01: the range of 11 to 20 years (two), then the first (one); the
  // page's figures are the group's.
  EXPECT_EQ(count(pages[0], "Por Rango:"), 2);
  EXPECT_EQ(count(pages[0], "Por:"), 1);
  EXPECT_LT(pages[0].find("Botero"), pages[0].find("Arias"));
  EXPECT_NE(pages[0].find("2,000,000.00"), std::string::npos);  // the group's average
  EXPECT_NE(pages[0].find("2,500,000.00"), std::string::npos);  // the second range's
  EXPECT_EQ(pages[0].find("Nro de Personas"), std::string::npos);
  // Group 02 holds the first range too: its own header and footer; the
  // summary follows the last footer, on a page of its own, whose footer
  // counts the whole run.
  EXPECT_EQ(count(pages[1], "Por Rango:"), 1);
  EXPECT_NE(pages[1].find("10.50"), std::string::npos);
  EXPECT_EQ(pages[1].find("Franco"), std::string::npos);
  EXPECT_EQ(pages[1].find("Nro de Personas"), std::string::npos);
  EXPECT_NE(pages[1].find("4,500,000.00"), std::string::npos);  // the group's average
  EXPECT_LT(pages[2].find("RESUMEN", pages[2].find("DETALLE Y RESUMEN") + 10),
            pages[2].find("Nro de Personas"));
  EXPECT_NE(pages[2].find("3,000,000.00"), std::string::npos);  // the run's average
  EXPECT_EQ(count(pages[2], "Por Rango:"), 0);
  EXPECT_EQ(summaryLines()[1], "0,10,3,");
  EXPECT_EQ(summaryLines()[2], "11,20,2,");
}

// One run's data in the three presentations: the summary's counts are the
// detail's lines per range; the summary alone prints the empty ranges too.
TEST_P(YearRangeTest, TheThreePresentationsAgree) {
  worker("E01", "Arias", "01", 3 * 365, 1000000);
  worker("E02", "Botero", "02", 15 * 365, 2000000);
  worker("E03", "Cano", "02", 12 * 365, 3000000);
  worker("E04", "Duque", "01", 10 * 365 + 182, 4000000);
  const std::string settings = "set ?GLO:INICIO 0\nset ?GLO:INCREMENTO 10\n";
  run(windowRun(settings + "set ?GLO:TIP_PR Detalle\n", "Zebo:RptRanAnosdet"));
  const std::vector<std::string> detail = kwt();
  EXPECT_EQ(detail.size(), 4u);  // no summary
  std::map<std::string, int> perRange;
  for (const std::string& l : detail) {
    const int whole = static_cast<int>(number(field(l, 4)));
    perRange[whole <= 10 ? "0,10," : "11,20,"] += 1;
  }
  run(windowRun(settings + "set ?GLO:TIP_PR Resumen\n", "Zebo:RptRanAnosRes"));
  const std::vector<std::string> summary = kwt();
  ASSERT_EQ(summary.size(), 10u);  // heading and every range, no employee line
  EXPECT_EQ(summary[1], "0,10," + std::to_string(perRange["0,10,"]) + ",");
  EXPECT_EQ(summary[2], "11,20," + std::to_string(perRange["11,20,"]) + ",");
  EXPECT_EQ(summary[3], "21,30,0,");
  const std::string t = pdfText();
  for (const char* text : {"RESUMEN", "Ref - Zebo:RptRanAnosRes", "Nro de Empleados en General", "Desde",
                           "Hasta", "Nro de Personas"})
    EXPECT_NE(t.find(text), std::string::npos) << text << "\n" << t;
  EXPECT_EQ(t.find("Arias"), std::string::npos) << t;  // no employee line shows
  run(windowRun(settings, "Zebo:RptRanAnos"));
  EXPECT_EQ(summaryLines(), summary);

  // Nobody in any range: the summary alone still prints, every count 0.
  run(windowRun("set ?GLO:INICIO 50\nset ?GLO:INCREMENTO 10\nset ?GLO:TIP_PR Resumen\n",
                "Zebo:RptRanAnosRes"));
  EXPECT_EQ(kwt(), (std::vector<std::string>{"RESUMEN,DESDE,HASTA,NRO DE PERSONAS,", "50,60,0,",
                                             "61,70,0,", "71,80,0,", "81,90,0,"}));
  std::string none = windowRun("set ?GLO:INICIO 50\nset ?GLO:INCREMENTO 10\n", "Zebo:RptRanAnos",
                               "message \"No hay registros que cumplan las condiciones del reporte\" OK\n");
  none.erase(none.find("preview close\n"), std::string("preview close\n").size());
  run(none);
  EXPECT_TRUE(kwt().empty());
}

TEST_P(YearRangeTest, EachCapOnTheMonthlySalary) {
  worker("E01", "Arias", "01", 365, 99);
  worker("E02", "Botero", "01", 365, 100);
  worker("E03", "Cano", "01", 365, 200);
  worker("E04", "Duque", "01", 365, 201);
  struct Case {
    std::string settings;
    std::vector<std::string> kept;
  };
  for (const Case& c : std::vector<Case>{
           {"set ?GLO:TOPE A\nset ?GLO:TOPE_MINIMO 100\nset ?GLO:TOPE_MAXIMO 200\n", {"E02", "E03"}},
           {"set ?GLO:TOPE T\nset ?GLO:TOPE_MINIMO 100\n", {"E02", "E03", "E04"}},
           {"set ?GLO:TOPE M\nset ?GLO:TOPE_MAXIMO 200\n", {"E01", "E02", "E03"}},
           {"set ?GLO:TOPE T\nset ?GLO:TOPE_MINIMO 0\n", {"E01", "E02", "E03", "E04"}}}) {
    SCOPED_TRACE(c.settings);
    run(windowRun("set ?GLO:INICIO 0\nset ?GLO:INCREMENTO 10\nset ?GLO:TIP_PR Detalle\n" + c.settings,
                  "Zebo:RptRanAnosdet"));
    EXPECT_EQ(codes(), c.kept);
  }
}

// An employee without the date the years count from is told once and
// counted nowhere; the summary block keeps its form.
TEST_P(YearRangeTest, EmployeesWithoutADateAreToldNotCounted) {
  worker("E01", "Arias", "01", 365, 1000000);
  worker("E02", "Botero", "01", -1, 1000000);
  worker("E03", "Cano", "01", -1, 1000000);
  run(windowRun("set ?GLO:INICIO 0\nset ?GLO:INCREMENTO 50\n", "Zebo:RptRanAnos",
                "message \"2 empleados sin Fecha de Antiguedad no se incluyeron en el informe\" OK\n"));
  EXPECT_EQ(kwt(), (std::vector<std::string>{kwt()[0], "RESUMEN,DESDE,HASTA,NRO DE PERSONAS,",
                                             "0,50,1,"}));
  EXPECT_EQ(codes(), (std::vector<std::string>{"E01"}));
}

// A chosen raise date picks salary-history rows of any date, and an
// employee with two of them is still one employee.
TEST_P(YearRangeTest, ARaiseDateCountsEachEmployeeOnce) {
  staff("E01", "Arias", "01", "", "",
        {{dateFromYmd(2023, 3, 1), 900, "01"}, {dateFromYmd(2023, 9, 1), 1000, "02"},
         {dateFromYmd(2024, 6, 1), 1100, "01"}},
        [](dict::Emp& e) {
          e.tipo_nom = "X";
          e.f_antiguedad = kToday - 2000;
        });
  staff("E02", "Botero", "01", "", "", {{dateFromYmd(2024, 6, 1), 1100, "01"}}, [](dict::Emp& e) {
    e.tipo_nom = "X";
    e.f_antiguedad = kToday - 2000;
  });
  choose("Fecha del Aumento", 1, std::to_string(dateFromYmd(2023, 1, 1)),
         std::to_string(dateFromYmd(2023, 12, 31)));
  ModuleGlobals& g = glo();
  g.tipo_inf = kYearsOfService;
  g.tope = "N";
  g.dias_ano = 365;
  buildYearRanges(0, 10);
  direct(zeboRptRanAnos, "window Zebo:RptRanAnos\npreview close\n");
  EXPECT_EQ(codes(), (std::vector<std::string>{"E01"}));
  EXPECT_EQ(field(kwt()[0], 5), "1100");  // the current salary
  EXPECT_EQ(summaryLines()[1], "0,10,1,");
  EXPECT_EQ(dict::glo().orden.str(), "hsl.f_aumento,EMP.F_ANTIGUEDAD");
}

// The reports called by the host without the window: the criteria they lack
// are told; a second run gives the same report, its order made afresh.
TEST_P(YearRangeTest, CalledWithoutTheWindow) {
  worker("E01", "Arias", "01", 365, 1000000);
  worker("E02", "Botero", "02", 800, 1000000);
  direct(zeboRptRanAnos, "message \"No esta definido el Tipo o la Presentacion del informe\" OK\n");
  ModuleGlobals& g = glo();
  g.tipo_inf = kYearsOfService;
  direct(zeboRptRanAnosRes, "message \"No esta definido el Incremento\" OK\n");
  g.incremento = 10;
  buildYearRanges(0, 10);
  direct(zeboRptRanAnosRes, "message \"No esta definido el Tope Salarial\" OK\n");
  g.tope = "N";
  g.tipo_inf = kIndemnity;
  dict::glo().clase_antg = "77";
  direct(zeboRptRanAnosDet, "message \"No existe la Clase de Antiguedad 77\" OK\n");
  EXPECT_FALSE(std::filesystem::exists(base() + ".kwt"));
  dict::glo().clase_antg = "01";
  dict::tag() = dict::Tag{"02", "otra", 999};  // whatever another procedure left
  g.dias_ano = 0;                              // never a division by zero: 365
  choose("Area", 1, "01", "02");
  for (int pass = 0; pass < 2; ++pass) {
    direct(zeboRptRanAnos, "window Zebo:RptRanAnos\npreview close\n");
    EXPECT_EQ(codes(), (std::vector<std::string>{"E01", "E02"}));
    EXPECT_EQ(dict::glo().orden.str(), "Emp.Area,EMP.F_ANTIGUEDAD");
    EXPECT_NEAR(number(field(kwt()[1], 4)), 800.0 / 365, 1e-12);
    EXPECT_NEAR(number(field(kwt()[1], 7)), (30 + (800.0 / 365 - 1) * 20) * 1000000 / 30, 1e-6);
    EXPECT_EQ(summaryLines().at(1), "0,10,2,");
  }
}

// Each presentation's page bundle begins with its own geometry line; a
// user without the right to a report gets nothing of it.
TEST_P(YearRangeTest, EachBundleHasItsGeometryAndEachReportItsRight) {
  worker("E01", "Arias", "01", 365, 1000000);
  ModuleGlobals& g = glo();
  g.tipo_inf = kYearsOfService;
  g.tope = "N";
  buildYearRanges(0, 10);
  struct Case {
    void (*report)();
    const char* window;
    const char* geometry;
  };
  const std::vector<Case> cases = {
      {zeboRptRanAnos, "Zebo:RptRanAnos",
       "#REPORT,AT(219,1021,8021,8917),PAPER(PAPER:LETTER)#DETAIL,AT(,,,260)"},
      {zeboRptRanAnosDet, "Zebo:RptRanAnosdet",
       "#REPORT,AT(219,938,8031,9010),PAPER(PAPER:LETTER)#DETAIL,AT(,,,219)"},
      {zeboRptRanAnosRes, "Zebo:RptRanAnosRes",
       "#REPORT,AT(219,1021,7750,9031),PAPER(PAPER:LETTER)#DETAIL,AT(,,,260)"}};
  for (const Case& c : cases) {
    run("device MetaFile " + base() + "\nwindow " + c.window + "\npreview close\n", c.report);
    EXPECT_EQ(salary::testing::lines(fileText(base() + ".wkw")).at(0), c.geometry);
  }
  services::addUser(db(), "LUIS", "Luis", "G2");
  services::grant(db(), "QARU", "LUIS", "Zebo:WinRangoAnos", {1, 1, 1, 0});
  kwd().usuario = "LUIS";
  kwd().grupo = "G2";
  for (const Case& c : cases) {
    ScriptDriver driver = ScriptDriver::fromText("device Archivo " + base() + "\n");
    testkit::runScripted(driver, c.report);
    EXPECT_TRUE(driver.windowsOpened().empty()) << c.window;
    EXPECT_FALSE(std::filesystem::exists(base() + ".kwt")) << c.window;
  }
}

// The window's texts for other code to read: the statement a person reads
// and the classification columns; the statement the report runs binds the
// limits and reads each employee once.
TEST_P(YearRangeTest, TheCriteriaTextsAndTheStatement) {
  choose("Area", 1, "01", "05");
  ASSERT_TRUE(yearRangeCriteriaTexts());
  EXPECT_EQ(dict::glo().filtrado.str(),
            "SELECT * FROM EMP,HSL  WHERE  EMP.EMPLEADO = HSL.EMPLEADO AND EMP.AREA >= '01' AND "
            "EMP.AREA <= '05' AND EMP.F_ULT_SALAR = HSL.F_AUMENTO");
  EXPECT_EQ(dict::glo().orden.str(), "Emp.Area");
  reports::SqlCriteriaBuild c = reports::sqlCriteriaFromQueue(criteria::classificationCatalog());
  ASSERT_TRUE(c);
  const reports::SqlStatement s = yearRangeStatement(c.criteria, yearRangeKind(kAge), dialect());
  EXPECT_EQ(s.params, (data::Params{std::string("01"), std::string("05")}));
  EXPECT_EQ(s.sql.find("'01'"), std::string::npos) << s.sql;
  EXPECT_EQ(s.shown,
            "SELECT * FROM EMP WHERE EXISTS (SELECT * FROM HSL WHERE HSL.EMPLEADO = EMP.EMPLEADO AND "
            "HSL.F_AUMENTO = EMP.F_ULT_SALAR AND EMP.AREA >= '01' AND EMP.AREA <= '05') ORDER BY "
            "EMP.AREA,EMP.F_NACE,EMP.APELLIDO");
  choose("Fecha del Aumento", 2, std::to_string(dateFromYmd(2023, 1, 1)),
         std::to_string(dateFromYmd(2023, 12, 31)));
  ASSERT_TRUE(yearRangeCriteriaTexts());
  EXPECT_EQ(dict::glo().filtrado.str().find("F_ULT_SALAR"), std::string::npos);
  EXPECT_EQ(dict::glo().orden.str(), "hsl.f_aumento,Emp.Area");
}

QARU_DATABASE_TEST_SUITE(YearRangeTest);

}  // namespace
}  // namespace qaru::statistics
