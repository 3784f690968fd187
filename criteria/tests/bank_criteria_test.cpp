// The bank chooser and its range form driven by script: the chooser's own
// rows, "Continuar" without a choice, and the form's label branches (code
// rows through their tables and lookups, levels through the structure,
// dates through the calendar, the pick lists), with a cancelled form and the
// date limits kept to the row.
#include "criteria/classification_catalog.hpp"
#include "criteria/range_form.hpp"
#include "criteria/tests/criteria_windows_fixture.hpp"
#include "framework/runtime/date.hpp"
#include "platform/services/calendar.hpp"

namespace qaru::criteria::testing {
namespace {

// Each form test follows one pattern: readRow puts a row into the GLO:QCL buffer, a script plays
// the windows in the order they should open, and the queue's row is checked afterwards. The form
// edits whatever the buffer holds, so readRow has to come before every run of it.
class BankCriteriaTest : public CriteriaWindowsTest {
 protected:
  // Reads a row of the bank chooser's into the buffer, as the chooser does.
  void readRow(const std::string& label) {
    // Only an empty queue is filled. A second readRow in the same test therefore finds the rows as
    // the previous run left them, limits included, unless the test frees the queue first.
    addCatalogIfEmpty(dict::glo().qcl, bankCatalog());
    // Queue rows are counted from 1, so the last index is records() itself.
    for (std::size_t i = 1; i <= dict::glo().qcl.records(); ++i)
      if (dict::glo().qcl.row(i).clasifica.str() == label) {
        dict::glo().qcl.get(i);
        return;
      }
    // FAIL leaves only this helper; the calling test goes on after reporting the label.
    FAIL() << label;
  }
  // True when any showing of the bank form listed the control. False also comes back when the form
  // never opened, so a negative check needs a script that does open it.
  static bool shown(const ScriptDriver& s, const std::string& control) {
    for (const TranscriptEntry& e : s.transcript())
      if (e.kind == TranscriptEntry::Kind::Shown && e.window == "Zebo:FrmQCLBco")
        for (const auto& [name, text] : e.controls)
          if (name == control) return true;
    return false;
  }
  // Two payrolls, type 01 class 02 and type 03 class 01. In key order 0301 is the second row of
  // the lookup, which the payroll test selects by position.
  void payrolls() {
    for (const char* code : {"0102", "0301"}) {
      dict::fileOf("NOM").clear();
      dict::nom().payrollTypeKey = std::string(code, 2);
      dict::nom().payrollClassKey = std::string(code + 2, 2);
      dict::fileOf("NOM").insert();
    }
  }
};

// The comparison is exact, including the mixed case of the "Emp:" and "emp:" prefixes. Other tests
// lean on this order: Banco is the fourteenth of the 24 rows, and the chooser test selects it by
// that number.
TEST(BankCatalog, TheChoosersRowsInOrderWithTheirFields) {
  const std::vector<std::pair<std::string, std::string>> expected{
      {"Nomina", "Emp:tipo_nom,Emp:clase_nom"}, {"Area", "Emp:Area"},
      {"Departamento", "Emp:Dpto"},             {"Centro Costo", "Emp:Ccosto"},
      {"Oficio", "Emp:Oficio"},                 {"Ubicacion", "Emp:Ubicacion"},
      {"Grupo", "Emp:Grupo"},                   {"Subgrupo", "Emp:SubGrupo"},
      {"Relacion Sindical", "emp:rel_sindical"}, {"Relacion Laboral", "emp:rel_laboral"},
      {"Clase de Documento", "emp:clase_docto"}, {"Tipo de Contrato", "emp:tp_contr"},
      {"Ciudad", "emp:ciudad"},                 {"Banco", "emp:banco"},
      {"Fecha de Antiguedad", "emp:f_antiguedad"}, {"Fecha de Ingreso", "emp:f_ingreso"},
      {"Fecha de Nacimiento", "emp:f_nace"},    {"Fecha del Aumento", "hsl:f_aumento"},
      {"Fecha de Retiro", "emp:f_retiro"},      {"Fecha de Jubilacion", "emp:f_jubilado"},
      {"Motivo de Aumento", "Hsl:cod_motivo"},  {"Apellido", "emp:apellido"},
      {"Estado Civil", "emp:est_civil"},        {"Sexo", "emp:sexo"}};
  std::vector<std::pair<std::string, std::string>> rows;
  for (const CatalogRow& r : bankCatalog()) rows.emplace_back(r.label, r.campo);
  EXPECT_EQ(rows, expected);
}

// The first "?Close" meets no chosen row and brings the message; the second comes after Banco
// received priority 1 in the form, and completes.
TEST_P(BankCriteriaTest, ContinuarWithoutAChoiceStaysOpenThenCompletesWithOne) {
  ScriptDriver s;
  s.window("Zebo:WinclaBCO").press("?Close").message("No Indico Clasificacion", "OK");
  s.window("Zebo:WinclaBCO").select("?LIST1", 14).press("?Button3");  // Banco
  s.window("Zebo:FrmQCLBco").set("?QCL:CNS", "1").press("?Button2");
  s.window("Zebo:WinclaBCO").press("?Close");
  // Filled beforehand so that the empty values checked after the run show that the chooser cleared
  // them.
  dict::glo().filtrado = "emp:area = '01'";
  dict::glo().orden = "emp:area";
  run(s, "ZEBO:WINCLABCO");
  EXPECT_EQ(requests().globalResponse, Response::Completed);
  ASSERT_EQ(dict::glo().qcl.records(), 24u);
  EXPECT_EQ(labels().front(), "Nomina");
  EXPECT_EQ(labels().back(), "Banco") << "the chosen row sorts after the unchosen ones";
  EXPECT_EQ(dict::glo().filtrado.str(), "");
  EXPECT_EQ(dict::glo().orden.str(), "");
  // Counts the boxes over the whole transcript: one for the first "?Close", none for the second,
  // and the one shown has no caption.
  int boxes = 0;
  for (const TranscriptEntry& e : s.transcript())
    if (e.kind == TranscriptEntry::Kind::Message) {
      ++boxes;
      EXPECT_EQ(e.caption, "");
    }
  EXPECT_EQ(boxes, 1);

  // Rows another chooser left are offered as they stand.
  dict::glo().qcl.free();
  // The queue is not empty when the chooser opens, so the bank's own 24 rows are not added and
  // these four remain, even after a cancel.
  addCatalog(dict::glo().qcl, costHistoryCatalog());
  ScriptDriver other;
  other.window("Zebo:WinclaBCO").press("?Cancel");
  run(other, "ZEBO:WINCLABCO");
  EXPECT_EQ(requests().globalResponse, Response::Cancelled);
  EXPECT_EQ(labels(), (std::vector<std::string>{"Ccosto", "Concepto", "Grupo", "Subgrupo"}));
}

TEST_P(BankCriteriaTest, PayrollTypedStandsOrComesFromItsLookup) {
  payrolls();
  readRow("Nomina");
  ScriptDriver s;
  // 0102 is in the table, so no lookup opens, and the empty to limit takes the from limit on
  // accepting.
  s.window("Zebo:FrmQCLBco").set("?QCL:DESDE", "0102").press("?Button2");
  run(s, "ZEBO:FRMQCLBCO");
  EXPECT_EQ(row("Nomina")->desde.str(), "0102");
  EXPECT_EQ(row("Nomina")->hasta.str(), "0102");
  EXPECT_EQ(s.windowsOpened(), std::vector<std::string>{"Zebo:FrmQCLBco"});

  readRow("Nomina");
  ScriptDriver missing;
  // The first run left 0102 in both limits, so the to limit is blanked before a new from limit is
  // typed. 0999 is cut into type 09 and class 99, which payrolls() did not insert, and the lookup
  // opens.
  missing.window("Zebo:FrmQCLBco").set("?QCL:HASTA", "").set("?QCL:DESDE", "0999");
  missing.window("VIN:SLCNOM").select("?Browse:1", 2).press("?Select");  // 03 01
  missing.window("Zebo:FrmQCLBco").press("?Button2");
  run(missing, "ZEBO:FRMQCLBCO");
  EXPECT_EQ(row("Nomina")->desde.str(), "0301");
}

TEST_P(BankCriteriaTest, CodeRowsFoundStandAndMissingOnesOpenTheirLookup) {
  addCode("OFI", "OFILLAVE", Value("OF1"));
  addCode("BCO", "BCOLLAVE", Value("07"));
  addCode("BCO", "BCOLLAVE", Value("51"));
  readRow("Oficio");
  ScriptDriver s;
  s.window("Zebo:FrmQCLBco").set("?QCL:DESDE", "OF1").press("?Button2");
  run(s, "ZEBO:FRMQCLBCO");
  EXPECT_EQ(row("Oficio")->hasta.str(), "OF1") << "an empty to limit takes the from limit";

  readRow("Banco");
  ScriptDriver bank;
  // 07 is found and stands; 99 is not, so the lookup opens and its second row puts 51 into the to
  // limit. Typing 88 replaces that and misses again. The final 88 thus shows that a cancelled
  // lookup keeps the typed text instead of going back to 51.
  bank.window("Zebo:FrmQCLBco").set("?QCL:DESDE", "07").set("?QCL:HASTA", "99");
  bank.window("HOSK2:BRWBCO").select("?Browse:1", 2).press("?Select");
  bank.window("Zebo:FrmQCLBco").set("?QCL:HASTA", "88");
  bank.window("HOSK2:BRWBCO").press("?Close");  // cancelled: the typed text stays
  bank.window("Zebo:FrmQCLBco").press("?Button2");
  run(bank, "ZEBO:FRMQCLBCO");
  EXPECT_EQ(row("Banco")->desde.str(), "07") << "typing the to limit never changes the from limit";
  EXPECT_EQ(row("Banco")->hasta.str(), "88");
}

TEST_P(BankCriteriaTest, SexThroughTheEntryAndThroughItsButton) {
  dict::glo().string99 = "Definida";  // as a grouping break leaves it
  readRow("Sexo");
  ScriptDriver typed;
  // Any typed text brings up the pick list here, and the choice F replaces the "x".
  typed.window("Zebo:FrmQCLBco").set("?QCL:DESDE", "x");
  typed.window("Zebo:Sexo").select("?List", 1).press("?Close");  // F
  typed.window("Zebo:FrmQCLBco").press("?Button2");
  run(typed, "ZEBO:FRMQCLBCO");
  EXPECT_EQ(row("Sexo")->desde.str(), "F");
  EXPECT_EQ(row("Sexo")->hasta.str(), "") << "the pick list answers cancelled: nothing copied";

  // Without emptying the queue, readRow would return the row with the F of the first run, and the
  // button checks below would prove nothing.
  dict::glo().qcl.free();
  readRow("Sexo");
  ScriptDriver button;
  // The cancelled list leaves the to limit empty. "?Button3" then sets the from limit to F, and
  // accepting copies it to the empty to limit, unlike the typed run above.
  button.window("Zebo:FrmQCLBco").press("?Button4");
  button.window("Zebo:Sexo").press("?Cancel");  // the limit stays as it was
  button.window("Zebo:FrmQCLBco").press("?Button3");
  button.window("Zebo:Sexo").select("?List", 1).press("?Close");
  button.window("Zebo:FrmQCLBco").press("?Button2");
  run(button, "ZEBO:FRMQCLBCO");
  EXPECT_EQ(row("Sexo")->desde.str(), "F");
  EXPECT_EQ(row("Sexo")->hasta.str(), "F");
}

TEST_P(BankCriteriaTest, StructureLevelsPerCompanyAndUnnamedOnes) {
  // The level is flagged as kept per company, so the limit is searched in DTX with the user's
  // company. Only A1 exists there: ZZ misses, and the first row of HOSK0:BRWDTX supplies A1.
  addLevel("Area", "Area", 1);
  addCompanyValue("Area", "A1", "C1");
  readRow("Area");
  ScriptDriver s;
  s.window("Zebo:FrmQCLBco").set("?QCL:CNS", "1").set("?QCL:DESDE", "ZZ");
  s.window("HOSK0:BRWDTX").select("?Browse:1", 1).press("?Select");
  s.window("Zebo:FrmQCLBco").press("?Button2");
  run(s, "ZEBO:FRMQCLBCO");
  const QclRecord* r = row("Area");
  ASSERT_NE(r, nullptr) << "the row keeps its label";
  EXPECT_EQ(r->desde.str(), "A1");
  EXPECT_EQ(r->criteriaCompanyLevelFlag, 1);
  EXPECT_TRUE(shown(s, "?Button3"));

  readRow("Grupo");  // no level definition: no buttons
  ScriptDriver unnamed;
  unnamed.window("Zebo:FrmQCLBco").press("?Button2");
  run(unnamed, "ZEBO:FRMQCLBCO");
  // Only this script's transcript is searched, so the button shown for Area in the earlier run
  // does not count.
  EXPECT_FALSE(shown(unnamed, "?Button3"));

  // Departamento and Centro Costo take any text; their buttons do nothing.
  readRow("Departamento");
  ScriptDriver free;
  // The level list holds "Depto", not "Departamento", so isLevelLabel answers false and the text
  // is taken unchecked. The button is shown, but the list of opened windows proves that pressing
  // it opens nothing.
  free.window("Zebo:FrmQCLBco").set("?QCL:DESDE", "cualquier").press("?Button3");
  free.window("Zebo:FrmQCLBco").press("?Button2");
  run(free, "ZEBO:FRMQCLBCO");
  EXPECT_TRUE(shown(free, "?Button3"));
  EXPECT_EQ(row("Departamento")->desde.str(), "cualquier");
  EXPECT_EQ(free.windowsOpened(), std::vector<std::string>{"Zebo:FrmQCLBco"});
}

// The calendar's dates belong to the row: the dates the bank window took
// from the payroll periods stay for the report headers, and a cancelled form
// changes nothing at all.
TEST_P(BankCriteriaTest, DatesStayTheRowsOwnAndACancelledFormChangesNothing) {
  // January 2024 differs from every date entered below, so a calendar choice that leaked into
  // these globals would be noticed.
  glo().f_d = dateFromYmd(2024, 1, 1);
  glo().f_h = dateFromYmd(2024, 1, 31);
  readRow("Fecha de Ingreso");
  ScriptDriver s;
  // Both the priority and the from limit are changed before "?Cancel", so the checks below cover a
  // typed and a chosen value alike.
  s.window("Zebo:FrmQCLBco").set("?QCL:CNS", "2").press("?Button3");
  s.window(services::kCalendarProcedure).set("?Fecha", "15/06/2023").press("?Aceptar");
  s.window("Zebo:FrmQCLBco").press("?Cancel");
  run(s, "ZEBO:FRMQCLBCO");
  EXPECT_TRUE(shown(s, "?GLO:F_D"));
  EXPECT_EQ(row("Fecha de Ingreso")->cns, 0);
  EXPECT_EQ(row("Fecha de Ingreso")->desde.str(), "");
  EXPECT_EQ(dict::glo().qcl.buffer().desde.str(), "") << "the buffer as the form found it";
  EXPECT_EQ(glo().f_d, dateFromYmd(2024, 1, 1));
  EXPECT_EQ(glo().f_h, dateFromYmd(2024, 1, 31));

  readRow("Fecha de Ingreso");
  ScriptDriver accepted;
  accepted.window("Zebo:FrmQCLBco").press("?Button3");
  accepted.window(services::kCalendarProcedure).set("?Fecha", "15/06/2023").press("?Aceptar");
  accepted.window("Zebo:FrmQCLBco").set("?QCL:HASTA", "30/06/2023").press("?Button2");
  run(accepted, "ZEBO:FRMQCLBCO");
  // Limits hold a date as the text of its day number, whether it was chosen in the calendar or
  // typed as day/month/year.
  EXPECT_EQ(row("Fecha de Ingreso")->desde.str(), std::to_string(dateFromYmd(2023, 6, 15)));
  EXPECT_EQ(row("Fecha de Ingreso")->hasta.str(), std::to_string(dateFromYmd(2023, 6, 30)))
      << "a typed date becomes its day number";
  EXPECT_EQ(glo().f_d, dateFromYmd(2024, 1, 1));
}

TEST_P(BankCriteriaTest, DateLimitsTurnedRoundOrNotDatesAreRefused) {
  readRow("Fecha de Nacimiento");
  ScriptDriver s;
  // Each date is valid by itself; the order is judged only on "?Button2", where 31/12/1990 lies
  // after 01/01/1990. The form stays open, refuses "ayer" as soon as it is entered, and accepts
  // 31/12/1999. The from limit is not typed again and survives both refusals.
  s.window("Zebo:FrmQCLBco").set("?QCL:DESDE", "31/12/1990").set("?QCL:HASTA", "01/01/1990");
  s.window("Zebo:FrmQCLBco").press("?Button2").message(kDatesTurnedRound, "OK");
  s.window("Zebo:FrmQCLBco").set("?QCL:HASTA", "ayer").message("Fecha inválida: \"ayer\"", "OK");
  s.window("Zebo:FrmQCLBco").set("?QCL:HASTA", "31/12/1999").press("?Button2");
  run(s, "ZEBO:FRMQCLBCO");
  EXPECT_EQ(row("Fecha de Nacimiento")->desde.str(), std::to_string(dateFromYmd(1990, 12, 31)));
  EXPECT_EQ(row("Fecha de Nacimiento")->hasta.str(), std::to_string(dateFromYmd(1999, 12, 31)));
}

// TEST_P cases run only for an instantiated suite; TheChoosersRowsInOrderWithTheirFields is a
// plain TEST and does not depend on this.
QARU_DATABASE_TEST_SUITE(BankCriteriaTest);

}  // namespace
}  // namespace qaru::criteria::testing
