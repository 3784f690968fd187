// The headcount window, its field chooser and the four headcount reports,
// driven by script on both databases: the catalogue and its sort, the chooser's
// answer, the order handed to the report, the counted employees in the
// comma-separated file, the codes and descriptions of each field, the lines
// per code within each classification group, the years of service and of age
// with their runs and averages.
#include <gtest/gtest.h>

#include <algorithm>

#include "frame/module_queues.hpp"
#include "frame/testing/module_testing.hpp"
#include "framework/runtime/date.hpp"
#include "framework/runtime/testing/file_text.hpp"
#include "framework/report/page_file.hpp"
#include "framework/window/script_driver.hpp"
#include "platform/dictionary/organisation_tables.hpp"
#include "platform/dictionary/tables.hpp"
#include "platform/liquidation/tests/dictionary_fixture.hpp"
#include "reports/statistics/headcount/headcount_fields.hpp"
#include "reports/statistics/headcount/headcount_source.hpp"
#include "reports/statistics/headcount/rpt_nro_emp.hpp"
#include "reports/statistics/headcount/rpt_nro_emp_anos.hpp"
#include "reports/statistics/headcount/tests/printed_lines.hpp"
#include "reports/statistics/headcount/win_nro_empleados.hpp"

namespace qaru::statistics {
namespace {

// Splits at each CR LF, so a closing line end adds no empty entry: "a\r\nb\r\n" gives two lines,
// as "a\r\nb" does. The size checks on the CSV rows rely on this. A blank line in the middle is
// kept as an empty string.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    out.push_back(text.substr(start, end - start));
    // For a last line with no CR LF this puts `start` two past the end, which ends the loop.
    start = end + 2;
  }
  return out;
}

// Five employees, one of them (E04) retired, stand behind the expected counts here and in the
// derived fixtures. A test builds a script, plays it through run(), then looks at the globals the
// window left and at the CSV file, or runs the report again to the screen and reads its pages.
class HeadcountTest : public liquidation::testing::DictionaryTest {
 protected:
  void SetUp() override {
    DictionaryTest::SetUp();
    if (IsSkipped()) return;
    scratch_.emplace("qa");
    // The tests read and write these globals directly, so each one must start from default values.
    // Otherwise the field, page break or days per year chosen by one test would decide what the
    // next one prints.
    kwd() = ServiceGlobals{};
    testkit::signInWithEveryRight(db());
    requests() = RequestVariables{};
    glo() = ModuleGlobals{};
    // The catalogue is filled only by the test or by the window it opens, so it must start empty
    // for the check that it is built once.
    moduleQueues().qcla.free();
    using namespace dict;
    put(vsv(), vsvTable(), Vsv{"Rpt:Logo", "Logo", "Alfanumerica", ""});
    put(ofi(), ofiTable(), Ofi{"", "A", "Analista"});
    put(ofi(), ofiTable(), Ofi{"", "B", "Bodeguero de la planta principal de Cali"});
    // Without E04, job A has E02, E03 and E05 and job B has E01. By sex there are two F (one
    // stored as "f"), one M and one blank. Changing a row here changes the expected lines of
    // nearly every test below.
    staff("E01", "PEREZ", "ANA", "B", "", "F");
    staff("E02", "ARIAS", "LUIS", "A", "", "M");
    staff("E03", "BOTERO", "EVA", "A", "", "f");
    staff("E04", "CANO", "JOSE", "B", "R", "M");
    staff("E05", "DUQUE", "RAUL", "A", "", "");
    // Two salary-history rows: still one employee.
    put(hsl(), hslTable(), Hsl{"E02", dateFromYmd(2023, 1, 1), 900, "01"});
    put(hsl(), hslTable(), Hsl{"E02", dateFromYmd(2024, 1, 1), 1000, "01"});
  }
  // GoogleTest calls TearDown even when SetUp skipped the test, so the clean-up repeats the skip
  // check.
  void TearDown() override {
    if (!IsSkipped()) {
      scratch_.reset();
      moduleQueues().qcla.free();
    }
    DictionaryTest::TearDown();
  }
  // Area, seniority and birth date are not set here; area() and since() write them to the stored
  // row afterwards, so they need the employee to exist already.
  void staff(const char* code, const char* surname, const char* name, const char* job,
             const char* status, const char* sex) {
    dict::Emp e;
    e.empleado = code;
    e.apellido = surname;
    e.nombre = name;
    e.oficio = job;
    e.estado = status;
    e.sexo = sex;
    put(dict::emp(), dict::empTable(), e);
  }
  // The driver lives outside the try block so that its transcript can still be read when the
  // script and the windows disagree. The failure is not fatal: the expectations after the call
  // still run and report too.
  void run(const std::string& script) {
    ScriptDriver driver = ScriptDriver::fromText(script);
    try {
      DriverScope scope(driver);
      zeboWinNroEmpleados();
      driver.finish();
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what() << "\n" << driver.transcriptText();
    }
  }
  // Picks the chooser's row, then runs the unclassified report to a file.
  std::string script(int row, const std::string& settings = "") {
    // `settings` is spliced in while the headcount window is current and before the chooser opens,
    // so each setting must be a complete script line with its own "\n". Setting GLO:TIPO_INF to
    // "No" is what leads OK straight to the report, with no classification window between.
    return "window Zebo:WinNroEmpleados\nset ?GLO:TIPO_INF No\n" + settings +
           "press ?Button3\nwindow Zebo:WinClase\nselect ?LIST1 " + std::to_string(row) +
           "\npress ?Close\nwindow Zebo:WinNroEmpleados\npress ?OkButton\ndevice Archivo " +
           base() + "\nwindow Zebo:RptNroEmp\npreview close\nwindow Zebo:WinNroEmpleados\npress ?Close\n";
  }
  // The path has no extension: the report's CSV is read from it with ".kwt", and the HTML export
  // uses it with "-exportacion". A second run in the same test writes to the same place.
  std::string base() const { return (scratch_->dir() / "R").string(); }
  std::vector<std::string> kwt() const { return lines(fileText(base() + ".kwt")); }
  std::optional<testkit::ModuleScratch> scratch_;
};

// The label's row of the sorted catalogue, from 1.
int rowOf(const std::string& label) {
  // Works only on a filled queue, which is why the tests call fieldCatalogFill first. An absent
  // label gives 0, which is no valid row because the queue counts from 1.
  const Queue<QclaRecord>& q = moduleQueues().qcla;
  for (std::size_t i = 1; i <= q.records(); ++i)
    if (clip(q.row(i).campo.str()) == label) return static_cast<int>(i);
  return 0;
}

// "Area" comes before "Años de Servicio" because r has a lower character code than ñ; a Spanish
// alphabetical order would swap them. Tests therefore look rows up with rowOf instead of fixing
// their numbers.
TEST_P(HeadcountTest, CatalogueIsBuiltOnceAndSortedByLabel) {
  fieldCatalogFill(moduleQueues().qcla);
  ASSERT_EQ(moduleQueues().qcla.records(), 16u);
  EXPECT_EQ(clip(moduleQueues().qcla.row(1).campo.str()), "Area");
  EXPECT_EQ(clip(moduleQueues().qcla.row(2).campo.str()), "Años de Servicio");
  EXPECT_EQ(clip(moduleQueues().qcla.row(16).campo.str()), "Turno");
  const int job = rowOf("Oficio");
  run(script(job));
  run(script(job));
  // Two full passes through the window and its chooser still leave 16 rows, so opening them on a
  // filled queue appends nothing.
  EXPECT_EQ(moduleQueues().qcla.records(), 16u);
  EXPECT_EQ(dict::glo().string99.str(), "Oficio");
  EXPECT_EQ(glo().campo.str(), "Oficio");
}

// The rows come by job code: the three employees of job A, then E01 of job B. E04 is retired and
// missing, and E02 appears once in spite of two salary rows. Each row carries a count of 1.
TEST_P(HeadcountTest, CountsEachActiveEmployeeOnceInTheFieldsOrder) {
  fieldCatalogFill(moduleQueues().qcla);
  run(script(rowOf("Oficio")));
  EXPECT_EQ(dict::glo().orden.str(), "emp:oficio");
  EXPECT_TRUE(dict::glo().filtrado.empty());
  EXPECT_EQ(kwt(), (std::vector<std::string>{"E02,ARIAS LUIS,000000000000001,",
                                             "E03,BOTERO EVA,000000000000001,",
                                             "E05,DUQUE RAUL,000000000000001,",
                                             "E01,PEREZ ANA,000000000000001,"}));
  // Retired employees too when asked.
  run(script(rowOf("Oficio"), "set ?GLO:RETIRADOS 1\n"));
  // The four active employees plus E04. Five rows, not nine, also show that the second run
  // replaces the file instead of adding to it.
  EXPECT_EQ(kwt().size(), 5u);
}

TEST_P(HeadcountTest, CancelKeepsTheFieldAndAnUnknownFieldIsRefused) {
  glo().campo = "Oficio";
  dict::glo().string99 = "Oficio";
  run("window Zebo:WinNroEmpleados\npress ?Button3\nwindow Zebo:WinClase\nselect ?LIST1 3\n"
      "press ?Cancel\nwindow Zebo:WinNroEmpleados\npress ?Close\n");
  EXPECT_EQ(glo().campo.str(), "Oficio");
  // "Definida", as a classified report leaves GLO:STRING99, matches no field.
  glo().campo = "Definida";
  run("window Zebo:WinNroEmpleados\nset ?GLO:TIPO_INF No\npress ?OkButton\n"
      "message \"Indique el Campo a Listar\" OK\npress ?Close\n");
  // The order is still empty after OK, so the refusal comes before any order is handed to a
  // report.
  EXPECT_TRUE(dict::glo().orden.empty());
}

// Both values are planted as another window might have left them. Opening the window on a date
// field and closing it is enough to reset them; no report has to run.
TEST_P(HeadcountTest, TheWindowClearsThePageBreakAndShowsTheDaysForDates) {
  glo().salto = 1;
  glo().campo = "Edad";
  glo().dias_ano = 360;
  run("window Zebo:WinNroEmpleados\npress ?Close\n");
  EXPECT_EQ(glo().salto, 0);
  EXPECT_EQ(glo().dias_ano, 365.0);
}

// Code and description of each field on one employee.
TEST_P(HeadcountTest, CodesAndDescriptionsOfTheFields) {
  struct Case {
    const char* label;
    const char* sex;
    const char* civil;
    const char* code;
    const char* description;
  };
  // A code outside the known list is kept and printed, but takes the catch-all description: "X"
  // gives "Sin dato" and "XX" gives "Otros". Lower case input comes back as an upper case code.
  const Case cases[] = {
      {"Sexo", "f", "", "F", "Femenino"},
      {"Sexo", "m", "", "M", "Masculino"},
      {"Sexo", "", "", "", "Sin dato"},
      {"Sexo", "X", "", "X", "Sin dato"},
      {"Estado Civil", "", "un", "UN", "Union Libre"},
      {"Estado Civil", "", "XX", "XX", "Otros"},
      {"Estado Civil", "", "", "", "Otros"},
      {"Oficio", "", "", "B", "Bodeguero de la planta principal de Cali"},
  };
  for (const Case& c : cases) {
    // code() and description() take no arguments and read the current employee record, so it is
    // emptied for each case to keep values of the previous one out.
    dict::emp() = {};
    dict::emp().sexo = c.sex;
    dict::emp().est_civil = c.civil;
    dict::emp().oficio = "b";
    if (std::string(c.label) == "Oficio") dict::emp().oficio = "B";
    const HeadcountField* f = headcountField(c.label);
    ASSERT_NE(f, nullptr) << c.label;
    EXPECT_EQ(f->code(), c.code) << c.label << " " << c.sex << c.civil;
    EXPECT_EQ(f->description(), c.description) << c.label << " " << c.sex << c.civil;
  }
  // Age is measured in years, not grouped by code, so it has no entry here even though the window
  // accepts it. The lookup is exact in letter case.
  EXPECT_EQ(headcountField("Edad"), nullptr);
  EXPECT_EQ(headcountField("oficio"), nullptr);
}

using testing::Lines;
using testing::linesStarting;
using testing::printedLines;
using testing::runToScreen;

// The whole line must match, text by text, with nothing left over. It proves that a line is
// present, not how often; linesStarting serves where the number of lines matters.
bool has(const Lines& lines, const std::vector<std::string>& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Brackets mark where each printed text begins and ends, so a failure shows whether two words were
// one text or two.
std::string dump(const Lines& lines) {
  std::string out;
  for (const auto& l : lines) {
    for (const auto& t : l) out += "[" + t + "]";
    out += "\n";
  }
  return out;
}

// A blank sex is its own line, and codes in either letter case are one
// line, wherever the database sorts them.
TEST_P(HeadcountTest, SexCodesInEitherCaseFormOneLineAndABlankCodeItsOwn) {
  // The order is set by hand, without the window. F counts E01 and E03 ("f"), M counts only E02
  // because E04 is retired, and E05 has no sex. His line starts with the description because
  // printedLines drops blank texts.
  glo().campo = "Sexo";
  dict::glo().orden = "emp:sexo";
  RptNroEmp r;
  runToScreen(r, "Zebo:RptNroEmp");
  const Lines lines = printedLines(r);
  EXPECT_TRUE(has(lines, {"Sin dato", "1"})) << dump(lines);
  EXPECT_TRUE(has(lines, {"F", "Femenino", "2"})) << dump(lines);
  EXPECT_TRUE(has(lines, {"M", "Masculino", "1"})) << dump(lines);
  EXPECT_TRUE(has(lines, {"Total de Empleados en General:", "4"})) << dump(lines);
}

// Only the listed field is wrapped; the classification columns before it stay as they are.
// "Nomina" is a pair, so its order gains the type column although only the class was named.
// Sorting in upper case keeps "f" and "F" adjacent, so they form one run and not two.
TEST_P(HeadcountTest, TheOrderSortsTheListedFieldInUpperCase) {
  EXPECT_EQ(headcountOrder("emp:sexo", "Sexo"), "UPPER(emp:sexo)");
  EXPECT_EQ(headcountOrder("Emp:Area,emp:oficio", "Oficio"), "Emp:Area,UPPER(emp:oficio)");
  EXPECT_EQ(headcountOrder("emp:clase_nom", "Nomina"), "UPPER(emp:clase_nom),UPPER(emp:tipo_nom)");
  EXPECT_EQ(headcountOrder("", "Definida"), "");
}

// The window's filter and order for a classification by area, and the
// classified count: every employee once, with or without salary history.
class ClassifiedHeadcountTest : public HeadcountTest {
 protected:
  void SetUp() override {
    HeadcountTest::SetUp();
    if (IsSkipped()) return;
    using namespace dict;
    put(are(), areTable(), Are{"A", "Administracion"});
    put(are(), areTable(), Are{"B", "Bodega"});
    // The range form checks the area limits against the organisation's values.
    fileOf("DTR").clear();
    dtr().levelLabel = "Area";
    dtr().levelName = "Area";
    dtr().levelCompanyFlag = 0;
    fileOf("DTR").insert();
    for (const char* value : {"A", "B"}) {
      fileOf("DTS").clear();
      dts().levelLabel = "Area";
      dts().levelValue = value;
      fileOf("DTS").insert();
    }
    // E04 is retired, so each area is left with two counted employees: E01 and E02 in A, E03 and
    // E05 in B.
    area("E01", "A");
    area("E02", "A");
    area("E04", "A");
    area("E03", "B");
    area("E05", "B");
  }
  void area(const char* code, const char* value) {
    db().execute("UPDATE EMP SET AREA = ? WHERE EMPLEADO = ?", {std::string(value), std::string(code)});
  }
  // Field row of the chooser, the area range chosen in the classification.
  std::string classified(int fieldRow, const std::string& report, const std::string& settings = "") {
    // GLO:TIPO_INF is left alone, so OK opens the classification window, where row 2 is the area.
    // `settings` goes in after the chooser has closed, and `report` is the name of the window the
    // script expects to open.
    return "window Zebo:WinNroEmpleados\npress ?Button3\nwindow Zebo:WinClase\nselect ?LIST1 " +
           std::to_string(fieldRow) + "\npress ?Close\nwindow Zebo:WinNroEmpleados\n" + settings +
           "press ?OkButton\nwindow Zebo:wincla\nselect ?LIST1 2\npress ?Button2\n"
           "window Zebo:FrmQCL\nset ?QCL:CNS 1\nset ?QCL:DESDE A\nset ?QCL:HASTA B\npress ?Button2\n"
           "window Zebo:wincla\npress ?Button3\ndevice Archivo " +
           base() + "\nwindow " + report + "\npreview close\nwindow Zebo:WinNroEmpleados\npress ?Close\n";
  }
};

TEST_P(ClassifiedHeadcountTest, CountsEachCodeWithinEachArea) {
  fieldCatalogFill(moduleQueues().qcla);
  run(classified(rowOf("Oficio"), "Zebo:RptNroEmpND"));
  EXPECT_EQ(dict::glo().orden.str(), "Emp:Area,emp:oficio");
  // The window ties the employee to his latest raise in the filter. The report must drop that
  // condition, or the employees without salary history would vanish from the rows checked next.
  EXPECT_NE(lower(dict::glo().filtrado.str()).find("emp:f_ult_salar = hsl:f_aumento"), std::string::npos);
  // E02's two salary rows make one employee; the others have none and count.
  EXPECT_EQ(kwt(), (std::vector<std::string>{"E02,ARIAS LUIS,000000000000001,",
                                             "E01,PEREZ ANA,000000000000001,",
                                             "E03,BOTERO EVA,000000000000001,",
                                             "E05,DUQUE RAUL,000000000000001,"}));
  // This second run uses the filter and order that the scripted window left in the globals.
  RptNroEmp r(true);
  runToScreen(r, "Zebo:RptNroEmpND");
  const Lines lines = printedLines(r);
  // The first text is the job code, not the area. Area A has one "Analista" (E02) and area B has
  // two (E03 and E05), so a count that ran on across areas would print 3.
  EXPECT_TRUE(has(lines, {"A", "Analista", "1"})) << dump(lines);
  // The job description is cut to 20 characters on paper.
  EXPECT_TRUE(has(lines, {"B", "Bodeguero de la plan", "1"})) << dump(lines);
  EXPECT_TRUE(has(lines, {"A", "Analista", "2"})) << dump(lines);
  EXPECT_EQ(linesStarting(lines, "NRO EMPLEADOS POR"),
            (Lines{{"NRO EMPLEADOS POR", "A", "2"}, {"NRO EMPLEADOS POR", "B", "2"}}))
      << dump(lines);
  EXPECT_TRUE(has(lines, {"NRO EMPLEADOS EN GENERAL", "4"})) << dump(lines);
  // The window cleared the page break, so both areas share one page.
  EXPECT_EQ(r.previewPages().size(), 1u);
  // A page break another window left: each area on its own page.
  glo().salto = 1;
  RptNroEmp broken(true);
  runToScreen(broken, "Zebo:RptNroEmpND");
  EXPECT_EQ(broken.previewPages().size(), 2u);
}

TEST_P(ClassifiedHeadcountTest, ARaiseDateClassificationReadsTheSalaryHistory) {
  // The salary history is joined only when the filter or order uses it for more than the latest
  // raise link. The area filter has just that link, so it is removed together with its "And", and
  // a filter made of nothing else becomes empty.
  const HeadcountRows byRaise = classifiedEmployees(
      "hsl:f_aumento >= '20230101' And hsl:f_aumento <= '20241231'", "hsl:f_aumento,emp:oficio");
  EXPECT_FALSE(byRaise.view.joins == nullptr);
  const HeadcountRows byArea = classifiedEmployees(
      "Emp:Area >= 'A' And Emp:Area <= 'B' And emp:f_ult_salar = hsl:f_aumento", "Emp:Area,emp:oficio");
  EXPECT_TRUE(byArea.view.joins == nullptr);
  EXPECT_EQ(byArea.filter, "Emp:Area >= 'A' And Emp:Area <= 'B'");
  EXPECT_EQ(classifiedEmployees("emp:f_ult_salar = hsl:f_aumento", "emp:oficio").filter, "");
  // Over the salary history an employee is a row per change that passes.
  glo().campo = "Oficio";
  dict::glo().orden = "emp:oficio";
  dict::glo().filtrado = "hsl:salario >= 900";
  RptNroEmp r(true);
  runToScreen(r, "Zebo:RptNroEmpND");
  const Lines lines = printedLines(r);
  // E02's raises of 900 and 1000 both pass the filter, so he counts twice. The others have no
  // history rows and drop out, which makes the total 2.
  EXPECT_TRUE(has(lines, {"A", "Analista", "2"})) << dump(lines);
  EXPECT_TRUE(has(lines, {"NRO EMPLEADOS EN GENERAL", "2"})) << dump(lines);
}

// Whole years to a fixed day: truncated, 365 or 360 days for service and
// always 365 for age; a blank date is unknown, not the calendar's years.
TEST_P(HeadcountTest, YearsOfServiceAndOfAge) {
  const Date today = dateFromYmd(2025, 6, 30);
  struct Case {
    const char* field;
    double days;
    // Other negative values are dates in the future, such as -200.
    int since;  // days before today; -1: a blank date
    int years;
  };
  // The pairs sit on either side of a full year: 3649 / 365 is just under 10 and gives 9, while
  // 3650 gives 10. With 360 days the step is at 3600. A date 200 days ahead is about -0.55 years
  // and truncates to 0, where rounding down would give -1.
  const Case cases[] = {
      {"Años de Servicio", 365, 3649, 9}, {"Años de Servicio", 365, 3650, 10},
      {"Años de Servicio", 360, 3599, 9}, {"Años de Servicio", 360, 3600, 10},
      {"Edad", 365, 14599, 39},           {"Edad", 365, 14600, 40},
      {"Edad", 360, 14600, 40},           {"Años de Servicio", 365, -200, 0},
      {"Años de Servicio", 365, -1, 0},   {"Edad", 365, -1, 0},
  };
  for (const Case& c : cases) {
    dict::emp() = {};
    const Date date = c.since == -1 ? 0 : today - c.since;
    if (std::string(c.field) == "Edad")
      dict::emp().f_nace = date;
    else
      dict::emp().f_antiguedad = date;
    layouts::HeadcountYearsLine l;
    ASSERT_TRUE(yearsOfMeasure(c.field, c.days, today, l));
    EXPECT_EQ(l.t_anos, c.years) << c.field << " " << c.days << " " << c.since;
    EXPECT_EQ(l.edad, c.years) << c.field << " " << c.since;
    // Zero years alone is ambiguous: a future date and a blank one both give 0. Only `undated`
    // tells them apart, and the averages depend on it.
    EXPECT_EQ(l.undated, c.since == -1) << c.field << " " << c.since;
  }
  layouts::HeadcountYearsLine l;
  EXPECT_FALSE(yearsOfMeasure("Oficio", 365, today, l));
}

class YearsHeadcountTest : public ClassifiedHeadcountTest {
 protected:
  void SetUp() override {
    ClassifiedHeadcountTest::SetUp();
    if (IsSkipped()) return;
    // Years are measured up to today, so the clock is fixed to the same day that since() counts
    // back from. The function holds `this`, so TearDown must remove it before the fixture is
    // destroyed.
    setClock([this] { return ClockReading{today_, 0}; });
  }
  void TearDown() override {
    setClock({});
    ClassifiedHeadcountTest::TearDown();
  }
  // Seniority `days` before today (none when negative), and a birth date.
  void since(const char* code, int days, Date born = 0) {
    // Date 0 is sent as an empty parameter, so the column holds no date at all instead of an early
    // calendar day.
    auto date = [](Date d) { return d == 0 ? data::Param{} : data::Param{isoFromDate(d)}; };
    db().execute("UPDATE EMP SET F_ANTIGUEDAD = ?, F_NACE = ? WHERE EMPLEADO = ?",
                 {date(days < 0 ? 0 : today_ - days), date(born), std::string(code)});
  }
  Date today_ = dateFromYmd(2025, 6, 30);
};

TEST_P(YearsHeadcountTest, RunsOfEqualYearsTheirCountsAndTheAverage) {
  // 4390 and 4480 days both give 12 years and 3290 days give 9. E04 has the longest service but is
  // retired, so his 30 years must show up nowhere.
  since("E01", 12 * 365 + 10, dateFromYmd(1980, 2, 3));
  since("E02", 12 * 365 + 100);
  since("E03", 9 * 365 + 5);
  since("E04", 30 * 365);  // retired
  since("E05", -1);        // no seniority date
  fieldCatalogFill(moduleQueues().qcla);
  run("window Zebo:WinNroEmpleados\nset ?GLO:TIPO_INF No\npress ?Button3\nwindow Zebo:WinClase\n"
      "select ?LIST1 " + std::to_string(rowOf("Años de Servicio")) +
      "\npress ?Close\nwindow Zebo:WinNroEmpleados\npress ?OkButton\ndevice Archivo " + base() +
      "\nwindow Zebo:RptNroEmpAnos\npreview export HTML " + base() +
      "-exportacion\nwindow Zebo:WinNroEmpleados\npress ?Close\n");
  EXPECT_EQ(dict::glo().orden.str(), "emp:f_antiguedad");
  // Ascending seniority date puts the blank date first, then the longest service, so the years run
  // downwards: none, 12, 12, 9. E02 precedes E01 because he joined 90 days earlier.
  EXPECT_EQ(kwt(), (std::vector<std::string>{"DUQUE RAUL,,000000000000000,000000000000001,",
                                             "ARIAS LUIS,,000000000000012,000000000000001,",
                                             "PEREZ ANA,03.02.1980,000000000000012,000000000000001,",
                                             "BOTERO EVA,,000000000000009,000000000000001,"}));
  const std::string exported = fileText(base() + "-exportacion.html");
  EXPECT_NE(exported.find("BOTERO EVA"), std::string::npos);
  EXPECT_EQ(exported.find("CANO JOSE"), std::string::npos);

  RptNroEmpAnos r;
  runToScreen(r, "Zebo:RptNroEmpAnos");
  const Lines lines = printedLines(r);
  EXPECT_TRUE(has(lines, {"T. Servicio", "NRO DE EMPLEADOS"})) << dump(lines);
  EXPECT_TRUE(has(lines, {"INFORME DE NUMERO DE EMPLEADO POR", "AÑOS DE SERVICIO"})) << dump(lines);
  EXPECT_TRUE(has(lines, {"DUQUE RAUL", "1"})) << dump(lines);
  EXPECT_TRUE(has(lines, {"PEREZ ANA", "03.02.1980", "12", "1"})) << dump(lines);
  // The run lines hold only the years, or "Sin fecha", and the count; the employees' own lines
  // begin with the name.
  EXPECT_TRUE(has(lines, {"Sin fecha", "1"})) << dump(lines);
  EXPECT_TRUE(has(lines, {"12", "2"})) << dump(lines);
  EXPECT_TRUE(has(lines, {"9", "1"})) << dump(lines);
  // The undated employee counts, but not as 2025 years in the average.
  EXPECT_TRUE(has(lines, {"TOTAL DE EMPLEADOS EN GENERAL:", "4"})) << dump(lines);
  // (12 + 12 + 9) / 3 = 11. Dividing by all four employees would give 8.25.
  EXPECT_TRUE(has(lines, {"INDICE DE EDAD:", "11"})) << dump(lines);
}

TEST_P(YearsHeadcountTest, EachAreaHasItsOwnRunsCountAndAverage) {
  // All four get the same 3653 days, so only the change of area can separate the runs.
  for (const char* code : {"E01", "E02", "E03", "E05"}) since(code, 10 * 365 + 3);
  fieldCatalogFill(moduleQueues().qcla);
  run(classified(rowOf("Años de Servicio"), "Zebo:RptNroEmpAnosND"));
  EXPECT_EQ(dict::glo().orden.str(), "Emp:Area,emp:f_antiguedad");
  EXPECT_EQ(kwt().size(), 4u);
  RptNroEmpAnos r(true);
  runToScreen(r, "Zebo:RptNroEmpAnosND");
  const Lines lines = printedLines(r);
  // Two runs of 2, not one of 4: a change of area closes the run even when the years stay equal.
  // Names start the employees' lines, so the search finds run lines only.
  EXPECT_EQ(linesStarting(lines, "10"), (Lines{{"10", "2"}, {"10", "2"}})) << dump(lines);
  EXPECT_EQ(linesStarting(lines, "NRO EMPLEADOS POR"),
            (Lines{{"NRO EMPLEADOS POR", "A", "2", "INDICE DE EDAD:", "10"},
                   {"NRO EMPLEADOS POR", "B", "2", "INDICE DE EDAD:", "10"}}))
      << dump(lines);
  EXPECT_TRUE(has(lines, {"INDICE DE EDAD:", "10"})) << dump(lines);
}

// Called with a field that is not a measure of years: a message, no report.
TEST_P(HeadcountTest, TheYearsReportRefusesAFieldThatIsNoMeasure) {
  // The report is run directly because the window would offer the plain headcount for this field.
  // The device is asked for first and the message follows; no report window appears in the script.
  glo().campo = "Oficio";
  ScriptDriver driver = ScriptDriver::fromText(
      "device Pantalla\nmessage \"No se puede listar por el campo Oficio\" OK\n");
  RptNroEmpAnos r;
  try {
    DriverScope scope(driver);
    r.run();
    driver.finish();
  } catch (const std::exception& e) {
    ADD_FAILURE() << e.what() << "\n" << driver.transcriptText();
  }
  EXPECT_TRUE(r.previewPages().empty());
}

// Each fixture class needs its own registration: GoogleTest does not pass the parameters of a base
// fixture on to the suites derived from it.
QARU_DATABASE_TEST_SUITE(HeadcountTest);
QARU_DATABASE_TEST_SUITE(ClassifiedHeadcountTest);
QARU_DATABASE_TEST_SUITE(YearsHeadcountTest);

}  // namespace
}  // namespace qaru::statistics
