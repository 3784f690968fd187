// The social-security feature driven by script on both databases: the
// window and its cap options, the chooser, the output device, the report's
// own statement, its pages and its comma-separated file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "criteria/classification_catalog.hpp"
#include "frame/testing/module_testing.hpp"
#include "framework/report/page_file.hpp"
#include "framework/runtime/testing/file_text.hpp"
#include "framework/window/script_driver.hpp"
#include "platform/dictionary/tables.hpp"
#include "platform/liquidation/tests/dictionary_fixture.hpp"
#include "platform/services/rights_store.hpp"
#include "reports/salary/rpt_seg_social.hpp"
#include "reports/salary/win_seg_social.hpp"

namespace qaru::salary {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> lines(const std::string& text) {
  return crlfLines(text);
}

struct Staff {
  const char* code;
  const char* surname;
  const char* area;
  const char* type;
  const char* cls;
  const char* status;
  double salary;
};

// Ana has three affiliations, Luis none, Eva is retired, Omar is paid
// outside the payroll range and Rita outside the areas.
const Staff kStaff[] = {{"E01", "Arias", "01", "M", "01", "", 1000},
                        {"E02", "Botero", "02", "M", "02", "", 2500},
                        {"E03", "Cano", "01", "M", "01", "R", 1500},
                        {"E04", "Duque", "03", "Q", "01", "", 3000},
                        {"E05", "Estrada", "06", "M", "01", "", 1800}};

// The script's driver, which also notes the cap entries of the window each
// time the script is about to set the cap option or press a button there.
class LookingDriver : public ScriptDriver {
 public:
  explicit LookingDriver(ScriptDriver steps) : ScriptDriver(std::move(steps)) {}
  Event nextEvent(Window& top) override {
    if (equalTextNoCase(top.procedureName(), "Zebo:RptSegSocial"))
      cancelShown = top.visible("?PROGRESS:CANCEL");
    const ScriptStep* s = peek();
    if (equalTextNoCase(top.procedureName(), "Zebo:WinSegSocial") && s && s != last_ &&
        (s->verb == "press" || (s->verb == "set" && equalTextNoCase(s->args[0], "?GLO:TOPE")))) {
      last_ = s;
      looks.push_back(look(top));
    }
    return ScriptDriver::nextEvent(top);
  }
  static std::string look(Window& w) {
    std::string seen;
    for (const char* c : {"?GLO:TOPE_MINIMO", "?GLO:TOPE_MAXIMO"}) {
      if (!seen.empty()) seen += " ";
      if (!w.visible(c)) {
        seen += "-";
        continue;
      }
      seen += std::to_string(w.control(c).def.at.y) + "@" + std::to_string(w.control(c).at.y) +
              (w.control(c).required ? "r" : "");
    }
    return seen;
  }
  std::vector<std::string> looks;
  std::optional<bool> cancelShown;  // the progress window's Cancel, when it last waited

 private:
  const ScriptStep* last_ = nullptr;
};

// Counts the statements sent through a connection: each one would be a
// round trip to a server.
class CountingConnection : public data::Connection {
 public:
  explicit CountingConnection(data::Connection& inner) : inner_(inner) {}
  data::Dialect dialect() const override { return inner_.dialect(); }
  std::unique_ptr<data::Statement> prepare(const std::string& sql) override {
    return std::make_unique<Counted>(inner_.prepare(sql), sent);
  }
  void begin() override { inner_.begin(); }
  void commit() override { inner_.commit(); }
  void rollback() override { inner_.rollback(); }
  bool inTransaction() const override { return inner_.inTransaction(); }
  bool mayHoldUncommitted() const override { return inner_.mayHoldUncommitted(); }
  std::unique_ptr<data::Connection> openSibling() const override { return inner_.openSibling(); }
  void interrupt() override { inner_.interrupt(); }
  long sent = 0;

 private:
  class Counted : public data::Statement {
   public:
    Counted(std::unique_ptr<data::Statement> inner, long& sent) : inner_(std::move(inner)), sent_(sent) {}
    void bind(int index, const data::Param& value) override { inner_->bind(index, value); }
    void execute() override { ++sent_, inner_->execute(); }
    std::unique_ptr<data::Cursor> query() override { return ++sent_, inner_->query(); }
    std::unique_ptr<data::Cursor> stream(int rows) override { return ++sent_, inner_->stream(rows); }
    std::unique_ptr<data::Cursor> holdStream(int rows) override { return ++sent_, inner_->holdStream(rows); }
    std::unique_ptr<data::Cursor> streamAlone(int rows) override { return ++sent_, inner_->streamAlone(rows); }

   private:
    std::unique_ptr<data::Statement> inner_;
    long& sent_;
  };
  data::Connection& inner_;
};

class SegSocialTest : public liquidation::testing::DictionaryTest {
 protected:
  void SetUp() override {
    DictionaryTest::SetUp();
    if (IsSkipped()) return;
    scratch_.emplace("qs");
    dir_ = scratch_->dir();
    kwd() = ServiceGlobals{};
    testkit::signInWithEveryRight(db());
    requests() = RequestVariables{};
    glo() = ModuleGlobals{};
    using namespace dict;
    put(vsv(), vsvTable(), Vsv{"Rpt:Logo", "Logo", "Alfanumerica", ""});
    put(tnm(), tnmTable(), Tnm{"M", "Mensual", 1, 1, 1});
    put(tnm(), tnmTable(), Tnm{"Q", "Quincenal", 1, 1, 2});
    put(ser(), serTable(), Ser{"01", "Salud", "S"});
    put(ser(), serTable(), Ser{"02", "Pension", "P"});
    put(ser(), serTable(), Ser{"03", "Riesgos", "R"});
    put(ess(), essTable(), Ess{"EPS010", "EPS Sura de nombre muy largo que no cabe entero"});
    put(ess(), essTable(), Ess{"230301", "Porvenir S.A."});
    put(ess(), essTable(), Ess{"14-28", "ARL Sura"});
    for (const Staff& s : kStaff) {
      Emp e;
      e.empleado = s.code;
      e.apellido = s.surname;
      e.nombre = "Nombre";
      e.area = s.area;
      e.tipo_nom = s.type;
      e.clase_nom = s.cls;
      e.estado = s.status;
      e.docto_ident = std::string("D") + s.code;
      e.f_nace = dateFromYmd(1980, 5, 17);
      e.f_ult_salar = dateFromYmd(2024, 1, 1);
      put(emp(), empTable(), e);
      put(hsl(), hslTable(), Hsl{s.code, dateFromYmd(2024, 1, 1), s.salary, "01"});
    }
    affiliate("E01", "01", "EPS010", dateFromYmd(2020, 1, 2), "");
    affiliate("E01", "02", "230301", dateFromYmd(2020, 1, 3), "");
    affiliate("E01", "03", "14-28", dateFromYmd(2020, 1, 4), "CT-3");
    affiliate("E03", "01", "EPS010", dateFromYmd(2019, 1, 1), "");
    affiliate("E04", "03", "14-28", dateFromYmd(2021, 1, 1), "CT-1");
    affiliate("E05", "03", "14-28", dateFromYmd(2021, 1, 1), "CT-1");
    chooseAreaAndPayroll();
  }
  void TearDown() override {
    if (!IsSkipped()) {
      scratch_.reset();
      dict::glo().qcl.free();
    }
    DictionaryTest::TearDown();
  }
  void affiliate(const char* code, const char* service, const char* entity, Date when,
                 const char* centre) {
    put(dict::ese(), dict::eseTable(),
        dict::Ese{std::string("D") + code, code, entity, service, when, centre});
  }
  // The chooser's rows with Area 01 to 05 and the payroll pair M01 to M02 chosen.
  void chooseAreaAndPayroll() {
    Queue<QclRecord>& q = dict::glo().qcl;
    q.free();
    criteria::addCatalog(q, criteria::socialSecurityCatalog());
    auto choose = [&q](const char* label, int priority, const char* from, const char* to) {
      for (std::size_t i = 1; i <= q.records(); ++i) {
        q.get(i);
        if (q.buffer().clasifica.clipped() != label) continue;
        q.buffer().cns = priority;
        q.buffer().desde = from;
        q.buffer().hasta = to;
        q.put();
      }
    };
    choose("Area", 1, "01", "05");
    choose("Nomina", 2, "M01", "M02");
  }
  std::string base() const { return (dir_ / "R").string(); }
  ScriptDriver run(const std::string& script, void (*procedure)() = zeboWinSegSocial) {
    LookingDriver driver(ScriptDriver::fromText(script));
    try {
      DriverScope scope(driver);
      procedure();
      driver.finish();
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what() << "\n" << driver.transcriptText();
    }
    looks_ = driver.looks;
    cancelShown_ = driver.cancelShown;
    return driver;
  }
  // The report on its own, as the host may call it, with the rows the window chose.
  Response runReport(const std::string& script) {
    requests().globalResponse = Response::None;
    run("device Archivo " + base() + "\n" + script, zeboRptSegSocial);
    return requests().globalResponse;
  }
  // From the window to the preview, through the chooser, with the script's own lines first.
  std::string reportScript(const std::string& settings, const std::string& destination = "Archivo") {
    return "window Zebo:WinSegSocial\n" + settings +
           "press ?Button2\n"
           "window Zebo:winclaSegSocial\n"
           "press ?Button3\n"
           "device " + destination + " " + base() +
           "\n"
           "window Zebo:RptSegSocial\n"
           "preview close\n";
  }
  std::vector<std::string> kwt() const { return lines(fileText(base() + ".kwt")); }
  std::vector<std::string> codes() const {
    std::vector<std::string> out;
    for (const std::string& l : kwt()) out.push_back(l.substr(0, l.find(',')));
    return out;
  }

  std::optional<testkit::ModuleScratch> scratch_;
  fs::path dir_;
  std::vector<std::string> looks_;
  std::optional<bool> cancelShown_;
};

TEST_P(SegSocialTest, ListsTheChosenEmployeesWithTheirAffiliations) {
  run(reportScript("") + "window Zebo:WinSegSocial\npress ?Close\n");
  // The payroll pair comes first in the queue, the area last, so the area leads the order.
  EXPECT_EQ(dict::glo().filtrado.str(),
            "(COALESCE(EMP.TIPO_NOM,'') || COALESCE(EMP.CLASE_NOM,'')) >= 'M01' AND "
            "(COALESCE(EMP.TIPO_NOM,'') || COALESCE(EMP.CLASE_NOM,'')) <= 'M02' And EMP.AREA >= "
            "'01' AND EMP.AREA <= '05'");
  EXPECT_EQ(dict::glo().orden.str(), "EMP.AREA,EMP.TIPO_NOM,EMP.CLASE_NOM");
  // Ana's three entities (names cut to 30), Luis without any, in payroll order;
  // Eva is retired, Omar and Rita outside the ranges.
  EXPECT_EQ(kwt(), (std::vector<std::string>{
                       "DE01,Arias Nombre,17.05.1980,000000000001000,EPS Sura de nombre muy largo "
                       "q,02.01.2020,Porvenir S.A.,03.01.2020,ARL Sura,04.01.2020,",
                       "DE02,Botero Nombre,17.05.1980,000000000002500,,,,,,,"}));
  EXPECT_EQ(glo().apenmb.str(), "Botero Nombre");

  // The statement the report sends: its values are bound, typed by column.
  reports::SqlCriteriaBuild c = reports::sqlCriteriaFromQueue(criteria::socialSecurityCatalog());
  ASSERT_TRUE(c);
  reports::SqlStatement s = socialSecurityStatement(c.criteria, dialect());
  EXPECT_EQ(s.params, (data::Params{std::string("M01"), std::string("M02"), std::string("01"),
                                    std::string("05")}));
  EXPECT_EQ(s.sql.find("'0"), std::string::npos) << s.sql;
  EXPECT_EQ(s.shown, "SELECT * FROM EMP  WHERE " + dict::glo().filtrado.str() +
                         " ORDER BY EMP.AREA,EMP.TIPO_NOM,EMP.CLASE_NOM");
}

TEST_P(SegSocialTest, RetiredEmployeesWhenAskedAndEveryoneWithoutClassification) {
  run(reportScript("set ?GLO:RETIRADOS 1\n") + "window Zebo:WinSegSocial\npress ?Close\n");
  EXPECT_EQ(codes(), (std::vector<std::string>{"DE01", "DE03", "DE02"}));
  // Rows but none chosen: every employee, by surname.
  for (std::size_t i = 1; i <= dict::glo().qcl.records(); ++i) {
    dict::glo().qcl.get(i);
    dict::glo().qcl.buffer().cns = 0;
    dict::glo().qcl.put();
  }
  run("window Zebo:WinSegSocial\npress ?Button2\nwindow Zebo:winclaSegSocial\npress ?Button3\n"
      "message \"No Indico Clasificacion\" OK\ndevice Archivo " + base() +
      "\nwindow Zebo:RptSegSocial\npreview close\nwindow Zebo:WinSegSocial\npress ?Close\n");
  EXPECT_EQ(codes(), (std::vector<std::string>{"DE01", "DE02", "DE04", "DE05"}));
  EXPECT_EQ(dict::glo().orden.str(), "EMP.APELLIDO");
}

// The preview's "Exportacion": the twelve columns of each printed employee;
// an employee the user may not see is in no output of the run.
TEST_P(SegSocialTest, ExportsThePrintedEmployeesTheUserMaySee) {
  put(dict::rvs(), dict::rvsTable(), dict::Rvs{"ANA", "E02", ""});
  const std::string file = (dir_ / "exportado").string();
  run("window Zebo:WinSegSocial\npress ?Button2\nwindow Zebo:winclaSegSocial\npress ?Button3\n"
      "device Archivo " + base() + "\nwindow Zebo:RptSegSocial\npreview export ASCII " + file +
      "\nwindow Zebo:WinSegSocial\npress ?Close\n");
  EXPECT_EQ(codes(), (std::vector<std::string>{"DE01"}));
  EXPECT_EQ(fileText(file + ".txt"),
            "DE01;Arias Nombre;17.05.1980;1,000.00;01.01.2024;EPS Sura de nombre muy largo q;"
            "02.01.2020;Porvenir S.A.;03.01.2020;ARL Sura;CT-3;04.01.2020\r\n");
}

// Each cap option: the entries it shows, where, and the employees it keeps.
TEST_P(SegSocialTest, EachCapOption) {
  struct Case {
    std::string settings;
    std::string look;
    std::vector<std::string> kept;
  };
  const std::vector<Case> cases = {
      {"set ?GLO:TOPE N\n", "- -", {"DE01", "DE02"}},
      {"set ?GLO:TOPE T\nset ?GLO:TOPE_MINIMO 2500\n", "57@64r -", {"DE02"}},
      {"set ?GLO:TOPE T\nset ?GLO:TOPE_MINIMO 0\n", "57@64r -", {"DE01", "DE02"}},
      {"set ?GLO:TOPE M\nset ?GLO:TOPE_MAXIMO 1000\n", "- 71@64r", {"DE01"}},
      {"set ?GLO:TOPE A\nset ?GLO:TOPE_MINIMO 1001\nset ?GLO:TOPE_MAXIMO 2500\n", "57@57r 71@71r",
       {"DE02"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings);
    looks_.clear();
    run("window Zebo:WinSegSocial\n" + c.settings +
        reportScript("").substr(std::string("window Zebo:WinSegSocial\n").size()) +
        "window Zebo:WinSegSocial\npress ?Close\n");
    ASSERT_GE(looks_.size(), 2u);
    EXPECT_EQ(looks_[0], "- -");  // opening shows "Ninguno" with both hidden
    EXPECT_EQ(looks_[1], c.look);
    EXPECT_EQ(codes(), c.kept);
  }
  EXPECT_EQ(glo().retirados, 0);
}

// The cap is tested on the salary rounded to the cent, as the caps lists
// test it: a fraction of a cent over the maximum is the maximum.
TEST_P(SegSocialTest, TheCapComparesTheSalaryRoundedToTheCent) {
  db().execute("UPDATE HSL SET SALARIO = 1000.004 WHERE EMPLEADO = 'E01'");
  run("window Zebo:WinSegSocial\nset ?GLO:TOPE M\nset ?GLO:TOPE_MAXIMO 1000\n" +
      reportScript("").substr(std::string("window Zebo:WinSegSocial\n").size()) +
      "window Zebo:WinSegSocial\npress ?Close\n");
  EXPECT_EQ(codes(), (std::vector<std::string>{"DE01"}));
}

TEST_P(SegSocialTest, MissingCapsAreRefused) {
  run("window Zebo:WinSegSocial\nset ?GLO:TOPE A\nset ?GLO:TOPE_MAXIMO 2000000\npress ?Button2\n"
      "message \"Seleccione el o los topes salariales\" OK\n"
      "set ?GLO:TOPE M\nset ?GLO:TOPE_MAXIMO 0\npress ?Button2\n"
      "message \"Seleccione el Tope Salarial\" OK\npress ?Close\n");
  EXPECT_FALSE(fs::exists(base() + ".kwt"));
}

// Entries the user's rights hide stay hidden whatever option is chosen.
TEST_P(SegSocialTest, CapEntriesHiddenByRightsStayHidden) {
  services::setProcedureMode(db(), "QARU", "Zebo:WinSegSocial", "1");
  services::setControlRight(db(), "QARU", "Zebo:WinSegSocial", "G1", {"?glo:tope_maximo", "1", ""});
  looks_.clear();
  run("window Zebo:WinSegSocial\nset ?GLO:TOPE A\nset ?GLO:TOPE M\npress ?Close\n");
  EXPECT_EQ(looks_, (std::vector<std::string>{"- -", "57@57r -", "- -"}));
}

// The user's rights may take the progress window's Cancel away.
TEST_P(SegSocialTest, TheProgressCancelFollowsTheRights) {
  for (const bool restricted : {false, true}) {
    SCOPED_TRACE(restricted);
    if (restricted) {
      services::setProcedureMode(db(), "QARU", "Zebo:RptSegSocial", "1");
      services::setControlRight(db(), "QARU", "Zebo:RptSegSocial", "G1", {"?Progress:Cancel", "1", ""});
    }
    runReport("window Zebo:RptSegSocial\nwait 1\npreview close\n");
    ASSERT_TRUE(cancelShown_.has_value());
    EXPECT_EQ(*cancelShown_, !restricted);
    EXPECT_EQ(codes(), (std::vector<std::string>{"DE01", "DE02"}));
  }
}

// A statement the database refuses ends the run with the driver's message
// and an error status, and leaves no comma-separated file.
TEST_P(SegSocialTest, ARefusedStatementEndsTheRunWithItsMessage) {
  // The column goes while the program has the table open: the windows and
  // the report find it open, and only the report's statement meets the loss.
  data::FileManager& employees = dict::fileOf(dict::empTable());
  employees.open();
  db().execute("ALTER TABLE EMP DROP COLUMN DOCTO_IDENT");
  // What the database says of the statement, to expect it in the message.
  reports::SqlCriteriaBuild c = reports::sqlCriteriaFromQueue(criteria::socialSecurityCatalog());
  ASSERT_TRUE(c);
  reports::OwnSqlLoop probe(db(), dict::empTable(), &dict::emp());
  ASSERT_FALSE(probe.open(socialSecurityStatement(c.criteria, dialect())));
  const std::string expected = probe.failure();
  EXPECT_EQ(expected.rfind("La base de datos no acepta la consulta de la tabla EMP: ", 0), 0u);
  EXPECT_EQ(expected.find("'01'"), std::string::npos) << expected;
  fs::create_directories(dir_);
  { std::ofstream old(base() + ".kwt"); old << "de otra corrida\r\n"; }
  EXPECT_EQ(runReport("window Zebo:RptSegSocial\nmessage \"" + expected + "\" OK\n"), Response::Cancelled);
  EXPECT_FALSE(fs::exists(base() + ".kwt"));
  employees.close();
}

// The logo row configures the run: missing, it is told; twice, the employees
// still print once.
TEST_P(SegSocialTest, TheLogoRowRunsTheListingOnce) {
  db().execute("INSERT INTO VSV (IDVARIABLE, DESCRIPCION, TIPO, VALOR) VALUES ('RPT:LOGO', '', '', '')");
  run(reportScript("") + "window Zebo:WinSegSocial\npress ?Close\n");
  EXPECT_EQ(codes(), (std::vector<std::string>{"DE01", "DE02"}));
  db().execute("DELETE FROM VSV");
  EXPECT_EQ(runReport("window Zebo:RptSegSocial\nmessage \"Falta la variable del sistema Rpt:Logo en VSV: revise la "
                      "configuración de los informes\" OK\n"),
            Response::Cancelled);
}

// The salaries and the affiliations come beside the employees: more
// employees send no more statements. An employee whose last salary change
// has no history row gets the latest row there is.
TEST_P(SegSocialTest, MoreEmployeesSendNoMoreStatements) {
  auto sentByRun = [this] {
    CountingConnection counting(db());
    dict::useDatabase(&counting);
    runReport("window Zebo:RptSegSocial\npreview close\n");
    dict::useDatabase(&db());
    return counting.sent;
  };
  const long few = sentByRun();
  EXPECT_EQ(codes(), (std::vector<std::string>{"DE01", "DE02"}));
  for (int i = 0; i < 40; ++i) {
    const std::string code = "X" + std::to_string(1000 + i);
    dict::Emp e;
    e.empleado = code;
    e.apellido = "Zuluaga";
    e.area = "02";
    e.tipo_nom = "M";
    e.clase_nom = "01";
    e.docto_ident = "D" + code;
    e.f_ult_salar = dateFromYmd(2024, i == 0 ? 3 : 1, 1);
    put(dict::emp(), dict::empTable(), e);
    put(dict::hsl(), dict::hslTable(), dict::Hsl{code, dateFromYmd(2023, 1, 1), 900, "01"});
    put(dict::hsl(), dict::hslTable(), dict::Hsl{code, dateFromYmd(2024, 1, 1), 1200, "01"});
    affiliate(code.c_str(), "01", "EPS010", dateFromYmd(2022, 1, 1), "");
  }
  const long many = sentByRun();
  const std::vector<std::string> rows = kwt();
  ASSERT_EQ(rows.size(), 42u);
  for (const std::string& l : rows)
    if (l.rfind("DX", 0) == 0) {
      EXPECT_NE(l.find(",000000000001200,EPS Sura"), std::string::npos) << l;
    }
  EXPECT_LE(many - few, 4) << few << " " << many;
}

// Cancel stops the listing between two employees and keeps what was printed.
TEST_P(SegSocialTest, CancelStopsBetweenRows) {
  for (int i = 0; i < 400; ++i) {
    dict::Emp e;
    e.empleado = "X" + std::to_string(1000 + i);
    e.apellido = "Zuluaga";
    e.area = "02";
    e.tipo_nom = "M";
    e.clase_nom = "01";
    put(dict::emp(), dict::empTable(), e);
  }
  EXPECT_EQ(runReport("window Zebo:RptSegSocial\nwait 2\npress ?Progress:Cancel\n"), Response::Cancelled);
  const std::size_t printed = kwt().size();
  EXPECT_GT(printed, 0u);
  EXPECT_LT(printed, 402u);
}

QARU_DATABASE_TEST_SUITE(SegSocialTest);

}  // namespace
}  // namespace qaru::salary
