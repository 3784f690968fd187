// The bank reports driven by script on both databases: the accounts ordered
// by account number with their bank, the retired rule, the groups and their
// counts, the file lines, the export's seven columns; the cheques of a
// period range across a year end ordered by value, with their bank and
// without the retired employee's.
#include <gtest/gtest.h>

#include <filesystem>

#include "criteria/classification_catalog.hpp"
#include "framework/report/report_mail_bundle.hpp"
#include "framework/window/script_driver.hpp"
#include "platform/services/rights_store.hpp"
#include "reports/benefits/bank_report.hpp"
#include "reports/benefits/win_bco.hpp"
#include "framework/runtime/date.hpp"
#include "reports/salary/tests/salary_fixture.hpp"

namespace qaru::benefits {
namespace {

namespace fs = std::filesystem;

// Five employees whose accounts cover the edge cases, and helpers that run a report directly and
// leave its output under base(), read back with kwt() and pdfText(). No window runs here, so each
// test sets the filter and order that the window would have built.
class BankTest : public salary::testing::SalaryFixture {
 protected:
  void SetUp() override {
    SalaryFixture::SetUp();
    // A skip in the base fixture only returns from the base's own SetUp, so it has to be checked
    // again before any table is written.
    if (IsSkipped()) return;
    // The queue is global and addCatalog adds to it, so it is emptied before the bank rows go in.
    dict::glo().qcl.free();
    criteria::addCatalog(dict::glo().qcl, criteria::bankCatalog());
    // The filter and the order are globals too, and a report writes its own sort fields into the
    // order.
    dict::glo().filtrado = "";
    dict::glo().orden = "";
    put(dict::bco(), dict::bcoTable(), dict::Bco{"07", "Bancolombia"});
    put(dict::bco(), dict::bcoTable(), dict::Bco{"51", "Davivienda"});
    // Arias's account is longer than the column; Cano is retired; Duque has
    // no bank; Erazo's bank is not in BCO.
    account("E01", "Arias", "01", "", "07", "A", "12345678901234567890");
    account("E02", "Botero", "02", "", "51", "C", "222", dateFromYmd(2024, 3, 1));
    account("E03", "Cano", "01", "R", "07", "A", "333");
    account("E04", "Duque", "01", "", "", "", "");
    account("E05", "Erazo", "02", "", "9999", "A", "555", dateFromYmd(2023, 3, 1));
  }
  // The area also serves as the department, so a range on either field picks the same employees. A
  // lastRaise of 0 stands for no raise date.
  void account(const char* code, const char* surname, const char* area, const char* status,
               const char* bank, const char* type, const char* number, Date lastRaise = 0) {
    staff(code, surname, area, status, "", {}, [=](dict::Emp& e) {
      e.f_ult_salar = lastRaise;
      e.banco = bank;
      e.tipo_cta = type;
      e.cta_bco = number;
      e.dpto = area;
      // Skips the letter of the code: "E01" gives "1001", the document number expected in the file
      // lines.
      e.docto_ident = std::string("10") + (code + 1);
    });
  }
  void cheque(const char* type, const char* period, const char* employee, double value,
              const char* bank, const char* number) {
    // "20231202" splits into year 2023, month 12 and period 02; the payroll class is "01" for each
    // cheque.
    const std::string p = period;  // "AAAAMMPP"
    put(dict::chq(), dict::chqTable(),
        dict::Chq{type, "01", p.substr(0, 4), p.substr(4, 2), p.substr(6, 2), employee, value, bank,
                  number});
  }
  void run(void (*report)(), const char* window, const std::string& preview = "preview close\n") {
    // Declared outside the try block so that its transcript can still be read in the handler.
    ScriptDriver driver =
        ScriptDriver::fromText("device Archivo " + base() + "\nwindow " + window + "\n" + preview);
    try {
      DriverScope scope(driver);
      report();
      driver.finish();
    } catch (const std::exception& e) {
      // Records a failure without ending the test, together with the steps played so far.
      ADD_FAILURE() << e.what() << "\n" << driver.transcriptText();
    }
  }
  void accounts(const std::string& preview = "preview close\n") {
    // This text makes the report sort by account number; another one would give surname and name.
    glo().tipo_inf = "Cuentas";
    run(zeboRptCuentas, "Zebo:RptCuentas", preview);
  }
  void cheques() {
    glo().tipo_inf = "Relación Cheques";
    // Replaces whatever filter was there, so a test that needs more conditions than the period has
    // to call run itself.
    dict::glo().filtrado = kChequePeriodFilter;
    run(zeboRptCheques, "Zebo:RptCheques");
  }
  // Sets the payroll M 01 and both ends of the range, each written as in cheque: year, month and
  // period run together.
  void period(const char* from, const char* to) {
    dict::Globals& d = dict::glo();
    ModuleGlobals& g = glo();
    d.tipo_nom = "M";
    d.clase_nom = "01";
    const std::string f = from, t = to;
    g.ano_d = f.substr(0, 4);
    g.mes_d = f.substr(4, 2);
    g.prd_d = f.substr(6, 2);
    g.ano_h = t.substr(0, 4);
    g.mes_h = t.substr(4, 2);
    g.prd_h = t.substr(6, 2);
  }
};

TEST_P(BankTest, AccountsByAccountNumberWithTheirBankAndNoRetired) {
  accounts();
  // Account numbers sort as text: blank first, then "12345678901234567890" before "222" and "555",
  // though it is the largest number. The file keeps the whole account, and Erazo's unknown bank
  // code stays with an empty name.
  EXPECT_EQ(kwt(), (std::vector<std::string>{",,1004,Duque Nombre,,,",
                                             "A,12345678901234567890,1001,Arias Nombre,07,Bancolombia,",
                                             "C,222,1002,Botero Nombre,51,Davivienda,",
                                             "A,555,1005,Erazo Nombre,9999,,"}));
  EXPECT_EQ(dict::glo().orden.str(), "emp:cta_bco");
  const std::string pdf = pdfText();
  // The blank after the fifteenth digit shows where the printed column ends; the next check makes
  // sure that no sixteenth digit follows.
  EXPECT_NE(pdf.find("123456789012345 "), std::string::npos) << "printed cut to 15";
  EXPECT_EQ(pdf.find("1234567890123456"), std::string::npos);
  EXPECT_NE(pdf.find("Total de Empleados en General:"), std::string::npos);
  EXPECT_NE(pdf.find("Ref - Zebo:RptCuentas"), std::string::npos);
  EXPECT_EQ(pdf.find("Cano"), std::string::npos);

  glo().retirados = 1;
  // The first run left "emp:cta_bco" in the order, and the report appends to what it finds there.
  dict::glo().orden = "";
  accounts();
  ASSERT_EQ(kwt().size(), 5u);
  // With the retired included, "333" falls between "222" and "555", which makes it the fourth
  // line.
  EXPECT_EQ(kwt()[3], "A,333,1003,Cano Nombre,07,Bancolombia,");
}

TEST_P(BankTest, AccountsGroupedAndNumberedAcrossGroupsWithTheExport) {
  // The chosen row, the filter and the order must agree, since they are set by hand here and not
  // by the chooser.
  choose("Area", 1, "01", "02");
  dict::glo().filtrado = "Emp:Area >= '01' AND Emp:Area <= '02'";
  dict::glo().orden = "Emp:Area";
  const std::string file = base() + "-exp";
  accounts("preview export ASCII " + file + "\npreview close\n");
  EXPECT_EQ(dict::glo().orden.str(), "Emp:Area,emp:cta_bco");
  ASSERT_EQ(kwt().size(), 4u);
  EXPECT_EQ(kwt()[0], ",,1004,Duque Nombre,,,") << "area 01 first, by account number";
  // Area 01 fills the first two lines with Duque and Arias, so index 2 is the first line of area
  // 02. Its export number is 3, as the count does not restart with the group.
  EXPECT_EQ(kwt()[2], "C,222,1002,Botero Nombre,51,Davivienda,");
  const std::string pdf = pdfText();
  // Area 01 holds two accounts, area 02 two, four in all.
  EXPECT_NE(pdf.find("TOTAL DE EMPLEADOS POR"), std::string::npos) << pdf;
  // The seven columns of each printed line, numbered across the groups,
  // each written in its column's picture.
  EXPECT_EQ(salary::testing::lines(fileText(file + ".txt")),
            (std::vector<std::string>{"1;;;1004;Duque Nombre;;", "2;A;123456789012345;1001;Arias Nombre;07;Bancolombia",
                                      "3;C;222;1002;Botero Nombre;51;Davivienda", "4;A;555;1005;Erazo Nombre;99;"}));
  BankReport r(BankKind::Accounts);
  std::vector<std::string> columns;
  for (const auto& c : r.exportDef().columns) columns.push_back(c.name + " " + c.picture);
  // The pictures @s15 and @s2 account for the two cuts checked above.
  EXPECT_EQ(columns, (std::vector<std::string>{"CONSECUTIVO @n-5", "TIPO DE LA CUENTA @s1",
                                               "CUENTA BANCO @s15", "DOCUMENTO DE IDENTIDAD @s20",
                                               "NOMBRE @S20", "BANCO @s2", "DESCRIPCION @s30"}));
  EXPECT_EQ(r.exportDef().title, "Reporte Cuenta del Empleado");
}

TEST_P(BankTest, ChequesOfARangeAcrossTheYearEndOrderedByValue) {
  cheque("M", "20231201", "E02", 50000, "51", "0999");  // before the range
  cheque("M", "20231202", "E01", 500000, "07", "1001");
  cheque("M", "20240101", "E01", 300000, "07", "1002");
  cheque("M", "20240102", "E02", 700000, "51", "1003");
  cheque("M", "20240201", "E02", 100000, "51", "1004");  // after it
  cheque("M", "20240101", "E03", 200000, "07", "1005");  // retired
  // A cheque whose employee has no row is still listed, with blank names, and its low value puts
  // it first.
  cheque("M", "20240101", "E99", 80000, "", "1006");     // no employee, no bank
  cheque("Q", "20240101", "E01", 900000, "07", "1007");  // another payroll
  // Of the eight cheques, one lies before the range, one after it, one belongs to a retired
  // employee and one to another payroll, which leaves four.
  period("20231202", "20240102");
  cheques();
  EXPECT_EQ(kwt(), (std::vector<std::string>{
                       "000000000000001,,E99,1006,,,000000000080000,",
                       "000000000000001,Arias Nombre,E01,1002,Bancolombia,07,000000000300000,",
                       "000000000000001,Arias Nombre,E01,1001,Bancolombia,07,000000000500000,",
                       "000000000000001,Botero Nombre,E02,1003,Davivienda,51,000000000700000,"}));
  EXPECT_EQ(dict::glo().orden.str(), "chq:valor");
  const std::string pdf = pdfText();
  EXPECT_NE(pdf.find("CHEQUES DE LOS"), std::string::npos) << pdf;
  EXPECT_NE(pdf.find("TOTAL DE EMPLEADOS POR"), std::string::npos) << pdf;
  EXPECT_EQ(pdf.find("Exportacion"), std::string::npos);

  // Period 2 of one month to period 1 of a later month covers what lies between.
  period("20231202", "20240201");
  dict::glo().orden = "";
  glo().retirados = 1;
  cheques();
  // The later end brings in cheque 1004 and the retired option brings in 1005. Cheque 0999 is
  // still too early and 1007 is still of another payroll.
  EXPECT_EQ(kwt().size(), 6u);
}


// The window drives the chooser and the report of its kind.
class WinBcoTest : public BankTest {
 protected:
  void SetUp() override {
    BankTest::SetUp();
    if (IsSkipped()) return;
    // Emptied again after the base filled it, so the rows that the scripts pick have to be loaded
    // by the window's own flow.
    dict::glo().qcl.free();
    cheque("M", "20231202", "E01", 500000, "07", "1001");
    cheque("M", "20240101", "E02", 300000, "51", "1002");
    // One period past the end of the range set below, so the period filter drops this cheque.
    cheque("M", "20240102", "E05", 700000, "51", "1003");
    period("20231202", "20240101");
    // The dates that the report's header is expected to print; the filter itself works on year,
    // month and period.
    glo().f_d = dateFromYmd(2023, 12, 16);
    glo().f_h = dateFromYmd(2024, 1, 15);
  }
  // Here the script covers the whole session, from the window's opening to its closing, unlike
  // run, which adds the device and report steps itself.
  void window(const std::string& script) {
    ScriptDriver driver = ScriptDriver::fromText(script);
    try {
      DriverScope scope(driver);
      zeboWinBco();
      driver.finish();
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what() << "\n" << driver.transcriptText();
    }
  }
  // The steps from pressing OK to being back in the window. The chooser text goes in after the
  // chooser has opened and must end by closing it.
  std::string report(const std::string& chooser, const char* procedure) const {
    return "press ?OkButton\nwindow Zebo:WinclaBCO\n" + chooser + "device Archivo " + base() +
           "\nwindow " + procedure + "\npreview close\nwindow Zebo:WinBco\n";
  }
  // Script steps that edit one chooser row and return to the list. Row 3 is the department and row
  // 13 the bank, as the filters expected below show. The priority decides the row's place in the
  // sort order.
  static std::string choose(int row, int priority, const char* from, const char* to) {
    return "select ?LIST1 " + std::to_string(row) + "\npress ?Button3\nwindow Zebo:FrmQCLBco\nset ?QCL:CNS " +
           std::to_string(priority) + "\nset ?QCL:DESDE " + from + "\nset ?QCL:HASTA " + to +
           "\npress ?Button2\nwindow Zebo:WinclaBCO\n";
  }
};

TEST_P(WinBcoTest, OpensOnAccountsAndRunsThemWithTheClassificationOnly) {
  // Leftovers that the window must reset on opening: the script never touches these options, yet
  // accounts are run and the retired are left out.
  glo().tipo_inf = kChequesKind;
  glo().retirados = 1;
  glo().salto = 1;
  window("window Zebo:WinBco\n" +
         report(choose(3, 1, "01", "02") + "press ?Close\n", "Zebo:RptCuentas") + "press ?Close\n");
  EXPECT_EQ(glo().tipo_inf.str(), kAccountsKind);
  EXPECT_EQ(glo().retirados, 0);
  // The period set in SetUp is absent from the filter, which holds the chosen department range
  // alone.
  EXPECT_EQ(dict::glo().filtrado.str(), "Emp:Dpto >= '01' AND Emp:Dpto <= '02'")
      << "payroll and periods do not restrict the accounts";
  EXPECT_EQ(dict::glo().orden.str(), "Emp:Dpto,emp:cta_bco");
  EXPECT_EQ(kwt().size(), 4u) << "Cano is retired";
  EXPECT_EQ(requests().globalResponse, Response::Cancelled) << "closed with Cancelar";
}

TEST_P(WinBcoTest, ChequesWithoutClassificationRunOnThePeriodFilterAlone) {
  // Cancelling the chooser gives a warning and does not stop the report, which then runs
  // ungrouped.
  window("window Zebo:WinBco\nset ?GLO:TIPO_INF " + std::string(kChequesKind) + "\n" +
         "press ?OkButton\nwindow Zebo:WinclaBCO\npress ?Cancel\n"
         "message \"No Indico Clasificacion\" OK\ndevice Archivo " + base() +
         "\nwindow Zebo:RptCheques\npreview close\nwindow Zebo:WinBco\npress ?Close\n");
  EXPECT_EQ(dict::glo().filtrado.str(), kChequePeriodFilter);
  EXPECT_EQ(dict::glo().orden.str(), "chq:valor");
  EXPECT_TRUE(dict::glo().qcl.empty());
  // Ordered by value, so January's 300000 comes before December's 500000. The third cheque is
  // outside the range.
  EXPECT_EQ(kwt(), (std::vector<std::string>{
                       "000000000000001,Botero Nombre,E02,1002,Davivienda,51,000000000300000,",
                       "000000000000001,Arias Nombre,E01,1001,Bancolombia,07,000000000500000,"}));
  // The header prints the payroll periods' dates.
  const std::string pdf = pdfText();
  EXPECT_NE(pdf.find("16.12.2023"), std::string::npos) << pdf;
  EXPECT_NE(pdf.find("15.01.2024"), std::string::npos) << pdf;
}

TEST_P(WinBcoTest, ChequesWithTwoChosenRowsFollowThePeriodFilter) {
  window("window Zebo:WinBco\nset ?GLO:TIPO_INF " + std::string(kChequesKind) + "\n" +
         report(choose(3, 1, "01", "02") + choose(13, 2, "07", "51") + "press ?Close\n",
                "Zebo:RptCheques") +
         "press ?Close\n");
  // The period condition comes first, then the ranges in the order of the chooser's rows, whatever
  // their priorities.
  EXPECT_EQ(dict::glo().filtrado.str(),
            std::string(kChequePeriodFilter) +
                " And Emp:Dpto >= '01' AND Emp:Dpto <= '02' And emp:banco >= '07' AND "
                "emp:banco <= '51'");
  // The higher priority sorts outermost: the bank with 2 comes before the department with 1, and
  // the report's own field goes last.
  EXPECT_EQ(dict::glo().orden.str(), "emp:banco,Emp:Dpto,chq:valor");
  EXPECT_EQ(kwt().size(), 2u) << "Erazo's bank lies outside the range";
}

TEST_P(WinBcoTest, ChequesNeedAPayrollAndARangeInOrder) {
  // Blanks the payroll type for the first refusal only; the call to period below sets it again, so
  // the next script gets as far as the range check.
  dict::glo().tipo_nom = "";
  window("window Zebo:WinBco\nset ?GLO:TIPO_INF " + std::string(kChequesKind) +
         "\npress ?OkButton\nmessage \"Seleccione el tipo de nomina\" OK\npress ?Close\n");
  // Both ends are valid periods but in reverse order, January before December of the previous
  // year.
  period("20240102", "20231202");
  window("window Zebo:WinBco\nset ?GLO:TIPO_INF " + std::string(kChequesKind) +
         "\npress ?OkButton\nmessage \"El Periodo Desde es mayor que el Periodo Hasta\" OK\n"
         "press ?Close\n");
  // Empties only the upper end, so a range with one end given is refused as well.
  glo().ano_h = "";
  glo().mes_h = "";
  glo().prd_h = "";
  window("window Zebo:WinBco\nset ?GLO:TIPO_INF " + std::string(kChequesKind) +
         "\npress ?OkButton\nmessage \" Parametros no definidos\" OK\npress ?Close\n");
  // None of the three attempts may have reached a report, which would have written this file.
  EXPECT_FALSE(fs::exists(base() + ".kwt"));
}

// An employee the user may not see is in no output of either report, and
// the accounts' numbers run without a gap for it.
TEST_P(BankTest, EmployeesTheUserMayNotSeeAreLeftOut) {
  // This row hides E01 from the user ANA, under whom the reports run.
  put(dict::rvs(), dict::rvsTable(), dict::Rvs{"ANA", "E01", ""});
  accounts();
  // Five employees less the retired Cano and the hidden Arias.
  ASSERT_EQ(kwt().size(), 3u);
  for (const std::string& l : kwt()) EXPECT_EQ(l.find("Arias"), std::string::npos) << l;
  cheque("M", "20240101", "E01", 300000, "07", "1002");
  cheque("M", "20240101", "E02", 700000, "51", "1003");
  period("20240101", "20240101");
  // Drops the account order that the first report left, which the cheques would otherwise sort by
  // first.
  dict::glo().orden = "";
  cheques();
  EXPECT_EQ(kwt(), std::vector<std::string>{
                       "000000000000001,Botero Nombre,E02,1003,Davivienda,51,000000000700000,"});
}

// The chooser's raise rows read the salary-history row of each employee's
// last salary change.
TEST_P(BankTest, AccountsByTheDateOfTheLastRaise) {
  const Date raise = dateFromYmd(2024, 3, 1);
  put(dict::hsl(), dict::hslTable(), dict::Hsl{"E02", dateFromYmd(2023, 3, 1), 1000, "01"});
  // This date equals the last raise stored in E02's employee row, so this history row is the one
  // to be read and not the 2023 one above.
  put(dict::hsl(), dict::hslTable(), dict::Hsl{"E02", raise, 1200, "02"});
  put(dict::hsl(), dict::hslTable(), dict::Hsl{"E05", dateFromYmd(2023, 3, 1), 900, "01"});
  // Dates travel through the chooser and the filter as their number written as text.
  choose("Fecha del Aumento", 1, std::to_string(raise), std::to_string(raise));
  dict::glo().filtrado = "hsl:f_aumento >= '" + std::to_string(raise) + "' AND hsl:f_aumento <= '" +
                         std::to_string(raise) + "'";
  dict::glo().orden = "hsl:f_aumento";
  accounts();
  EXPECT_EQ(kwt(), std::vector<std::string>{"C,222,1002,Botero Nombre,51,Davivienda,"});
  EXPECT_NE(pdfText().find("01.03.2024"), std::string::npos) << "the group's date";

  cheque("M", "20240101", "E02", 700000, "51", "1003");
  // Same payroll and period as the cheque above, so only the raise date can keep it out.
  cheque("M", "20240101", "E05", 300000, "51", "1004");
  period("20240101", "20240101");
  dict::glo().filtrado = std::string(kChequePeriodFilter) + " And hsl:f_aumento >= '" +
                         std::to_string(raise) + "' AND hsl:f_aumento <= '" + std::to_string(raise) + "'";
  dict::glo().orden = "hsl:f_aumento";
  glo().tipo_inf = "Relación Cheques";
  // Called without the cheques helper, which would overwrite the combined filter set above.
  run(zeboRptCheques, "Zebo:RptCheques");
  EXPECT_EQ(kwt(), std::vector<std::string>{
                       "000000000000001,Botero Nombre,E02,1003,Davivienda,51,000000000700000,"});
}

// Called directly by the host, as a user who holds the window's right only,
// neither report opens anything or writes anything.
TEST_P(BankTest, EachReportChecksTheRightWhenCalledDirectly) {
  services::addUser(db(), "LUIS", "Luis", "G2");
  // The right covers the window by name and says nothing of the two reports, which each have to
  // refuse by themselves.
  services::grant(db(), "QARU", "LUIS", "Zebo:WinBco", {1, 1, 1, 0});
  kwd().usuario = "LUIS";
  kwd().grupo = "G2";
  for (auto report : {zeboRptCuentas, zeboRptCheques}) {
    // Removed before each report so that the check below speaks only of the report just called.
    fs::remove(base() + ".kwt");
    ScriptDriver driver = ScriptDriver::fromText("device Archivo " + base() + "\n");
    testkit::runScripted(driver, report);
    EXPECT_TRUE(driver.windowsOpened().empty());
    EXPECT_FALSE(fs::exists(base() + ".kwt"));
  }
}

// The geometry constants are kept apart from the layouts, so a change to one without the other
// fails here.
TEST(BankLayouts, TheBundlesGeometryIsTheLayoutsOwn) {
  layouts::BankLine line;
  EXPECT_EQ(report::geometryLine(layouts::qaru051(line)), layouts::kAccountsGeometry);
  EXPECT_EQ(report::geometryLine(layouts::qaru050(line)), layouts::kChequesGeometry);
}

// The kind's own field is used only when the option text matches that kind; otherwise the names
// are used, and for cheques the employee code before them. Trailing blanks of the chosen order are
// cut before the comma.
TEST(BankOrder, EachKindAppendsItsOwnFields) {
  EXPECT_EQ(bankOrder(BankKind::Accounts, "", "Cuentas"), "emp:cta_bco");
  EXPECT_EQ(bankOrder(BankKind::Accounts, "Emp:Area  ", "Cuentas"), "Emp:Area,emp:cta_bco");
  EXPECT_EQ(bankOrder(BankKind::Accounts, "", "Otro"), "emp:apellido,emp:nombre");
  EXPECT_EQ(bankOrder(BankKind::Cheques, "", "Relación Cheques"), "chq:valor");
  EXPECT_EQ(bankOrder(BankKind::Cheques, "emp:banco", "Cuentas"),
            "emp:banco,chq:empleado,emp:apellido,emp:nombre");
}

// Parameterized tests run only once their suite is instantiated. WinBcoTest inherits the fixture
// but not BankTest's tests, so it needs a line of its own.
QARU_DATABASE_TEST_SUITE(BankTest);
QARU_DATABASE_TEST_SUITE(WinBcoTest);

}  // namespace
}  // namespace qaru::benefits
