// The range forms driven by script: organisation levels through the
// structure and its lookups, dates through the calendar, code rows through
// their tables and lookups, the surname through the employee list, the
// pick-list rows, and the grouping and cost-history variants.
#include "criteria/classification_catalog.hpp"
#include "criteria/tests/criteria_windows_fixture.hpp"
#include "framework/runtime/date.hpp"
#include "platform/services/calendar.hpp"

namespace qaru::criteria::testing {
namespace {

using RangeFormTest = CriteriaWindowsTest;

// Reads a catalog row into the buffer, as a chooser does before the form.
void readRow(std::span<const CatalogRow> catalog, const std::string& label) {
  // The catalogue is added only to an empty queue. A test that changes catalogue, or wants rows
  // without earlier limits, must free the queue first; otherwise the rows already there are
  // searched.
  addCatalogIfEmpty(dict::glo().qcl, catalog);
  for (std::size_t i = 1; i <= dict::glo().qcl.records(); ++i)
    if (dict::glo().qcl.row(i).clasifica.str() == label) {
      // Queue positions start at 1. Getting the row also leaves it as the current one, which is
      // what the form edits.
      dict::glo().qcl.get(i);
      return;
    }
  // FAIL returns from this helper only, so the calling test goes on after an unknown label and may
  // report further failures.
  FAIL() << label;
}

// True if the control appeared at any moment of the script, not just at the end. It is also false
// when the window was never opened, so a negative check means something only if the script did
// reach that window.
bool wasShown(const ScriptDriver& s, const std::string& window, const std::string& control) {
  for (const TranscriptEntry& e : s.transcript())
    if (e.kind == TranscriptEntry::Kind::Shown && e.window == window)
      for (const auto& [name, text] : e.controls)
        if (name == control) return true;
  return false;
}

TEST_P(RangeFormTest, AreaLimitsThroughTheSharedValuesAndTheirLookup) {
  addLevel("Area", "Area", 0);
  addSharedValue("Area", "A2");
  addSharedValue("Area", "A9");
  // Belongs to another level. If the lookup listed all shared values, A1 would come first and the
  // pick of row 1 below would not give A2.
  addSharedValue("Ubicacion", "A1");
  readRow(classificationCatalog(), "Area");
  // The steps follow the order in which the windows take control: a missing code interrupts the
  // form with its lookup, and the next step for the form resumes it after the lookup closes.
  ScriptDriver s;
  s.window("Zebo:FrmQCL").set("?QCL:CNS", "1").set("?QCL:DESDE", "ZZ");  // missing
  s.window("HOSK0:BRWDTS").select("?Browse:1", 1).press("?Select");      // the area's A2
  s.window("Zebo:FrmQCL").set("?QCL:HASTA", "A9").press("?Button2");     // found: stands
  run(s, "ZEBO:FRMQCL");
  const QclRecord* r = row("Area");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->desde.str(), "A2");
  EXPECT_EQ(r->hasta.str(), "A9");
  EXPECT_EQ(r->cns, 1);
  // The accepted row copies its priority into the saved one as well; both end at 1 here.
  EXPECT_EQ(r->criteriaSavedPriority, 1);
  EXPECT_EQ(dict::glo().indice.str(), "Area");
  // One lookup only: "ZZ" opened it and "A9" was found without it. Returning to the form does not
  // count as another opening.
  EXPECT_EQ(s.windowsOpened(), (std::vector<std::string>{"Zebo:FrmQCL", "HOSK0:BRWDTS"}));
  EXPECT_TRUE(wasShown(s, "Zebo:FrmQCL", "?Button3"));
}

// A lower limit is copied up only after it was found or picked. "NOPE" is refused and copies
// nothing, then "A1" is found and fills the empty upper limit.
TEST_P(RangeFormTest, LowerLimitFillsAnEmptyUpperOnlyWhenItStands) {
  addLevel("Area", "Area", 0);
  addSharedValue("Area", "A1");
  readRow(classificationCatalog(), "Area");
  ScriptDriver s;
  s.window("Zebo:FrmQCL").set("?QCL:DESDE", "NOPE");
  s.window("HOSK0:BRWDTS").press("?Close");  // cancelled: no copy, focus back
  s.window("Zebo:FrmQCL").set("?QCL:DESDE", "A1").press("?Button2");
  run(s, "ZEBO:FRMQCL");
  EXPECT_EQ(row("Area")->desde.str(), "A1");
  EXPECT_EQ(row("Area")->hasta.str(), "A1");

  // Drops the row that already holds A1 in both limits, so the second half starts from a fresh
  // catalogue row.
  dict::glo().qcl.free();
  readRow(classificationCatalog(), "Area");
  ScriptDriver cancelled;
  cancelled.window("Zebo:FrmQCL").set("?QCL:DESDE", "NOPE");
  cancelled.window("HOSK0:BRWDTS").press("?Close");
  // A refused code does not block acceptance: "NOPE" is stored as typed, and the upper limit stays
  // empty because nothing was copied.
  cancelled.window("Zebo:FrmQCL").press("?Button2");
  run(cancelled, "ZEBO:FRMQCL");
  EXPECT_EQ(row("Area")->desde.str(), "NOPE");
  EXPECT_EQ(row("Area")->hasta.str(), "");
}

// D8 is inserted first but under company C2, so finding D7 in row 1 shows that the lookup keeps to
// company C1. Typing D8 fails for the same reason, and closing the lookup leaves the typed text in
// place.
TEST_P(RangeFormTest, DeptoPerCompanyThroughItsButtonAndLookup) {
  addLevel("Depto", "Departamentos", 1);
  addCompanyValue("Depto", "D8", "C2");
  addCompanyValue("Depto", "D7", "C1");
  readRow(classificationCatalog(), "Depto");
  ScriptDriver s;
  s.window("Zebo:FrmQCL").set("?QCL:CNS", "2").press("?Button3");
  s.window("HOSK0:BRWDTX").select("?Browse:1", 1).press("?Select");  // only C1's D7
  s.window("Zebo:FrmQCL").set("?QCL:HASTA", "D8");                   // C2's: missing here
  s.window("HOSK0:BRWDTX").press("?Close");
  s.window("Zebo:FrmQCL").press("?Button2");
  run(s, "ZEBO:FRMQCL");
  const QclRecord* r = row("Depto");
  // The structure describes the level as "Departamentos", but this form does not rename the row;
  // the grouping and cost-history forms do.
  ASSERT_NE(r, nullptr) << "the employee form keeps the label";
  EXPECT_EQ(r->desde.str(), "D7");
  EXPECT_EQ(r->hasta.str(), "D8");
  EXPECT_EQ(r->criteriaCompanyLevelFlag, 1);
  EXPECT_EQ(dict::glo().indice.str(), "Depto");
}

// No level is added here, so the structure has no "Depto" and the form has no value list to offer
// behind its two buttons.
TEST_P(RangeFormTest, LevelWithoutDefinitionHidesItsButtons) {
  readRow(classificationCatalog(), "Depto");
  ScriptDriver s;
  s.window("Zebo:FrmQCL").press("?Button2");
  run(s, "ZEBO:FRMQCL");
  EXPECT_FALSE(wasShown(s, "Zebo:FrmQCL", "?Button3"));
  EXPECT_FALSE(wasShown(s, "Zebo:FrmQCL", "?Button4"));
}

// The row stores each date as the decimal text of its day number, while GLO holds the number
// itself. With 31.12.2021 as day 80719, 15/06/2023 is stored as "81250" and 30/06/2023 as "81265".
TEST_P(RangeFormTest, DateLimitsThroughTheCalendarAsDayNumbers) {
  readRow(classificationCatalog(), "Fecha de Ingreso");
  ScriptDriver s;
  s.window("Zebo:FrmQCL").press("?Button3");
  s.window(services::kCalendarProcedure).set("?Fecha", "15/06/2023").press("?Aceptar");
  s.window("Zebo:FrmQCL").press("?Button4");
  s.window(services::kCalendarProcedure).set("?Fecha", "30/06/2023").press("?Aceptar");
  s.window("Zebo:FrmQCL").press("?Button2");
  run(s, "ZEBO:FRMQCL");
  const Date from = dateFromYmd(2023, 6, 15), to = dateFromYmd(2023, 6, 30);
  const QclRecord* r = row("Fecha de Ingreso");
  EXPECT_EQ(r->desde.str(), std::to_string(from));
  EXPECT_EQ(r->hasta.str(), std::to_string(to));
  EXPECT_EQ(glo().f_d, from);
  EXPECT_EQ(glo().f_h, to);
  // For a date row the form shows the date fields of GLO in place of the text limits.
  EXPECT_TRUE(wasShown(s, "Zebo:FrmQCL", "?glo:f_d"));
  EXPECT_FALSE(wasShown(s, "Zebo:FrmQCL", "?QCL:DESDE"));
  EXPECT_EQ(s.shown("Zebo:FrmQCL", "?Button3"), "C");
}

// A date from the first calendar also fills the empty upper limit, so one choice makes a one-day
// range.
TEST_P(RangeFormTest, FirstCalendarFillsBothLimitsAndATypedDateIsTaken) {
  readRow(classificationCatalog(), "Fecha de Retiro");
  ScriptDriver s;
  s.window("Zebo:FrmQCL").press("?Button3");
  s.window(services::kCalendarProcedure).set("?Fecha", "01/03/2024").press("?Aceptar");
  s.window("Zebo:FrmQCL").press("?Button2");
  run(s, "ZEBO:FRMQCL");
  const std::string day = std::to_string(dateFromYmd(2024, 3, 1));
  EXPECT_EQ(row("Fecha de Retiro")->desde.str(), day);
  EXPECT_EQ(row("Fecha de Retiro")->hasta.str(), day);

  dict::glo().qcl.free();
  readRow(classificationCatalog(), "Fecha de Nacimiento");
  ScriptDriver typed;
  // Typed without opening the calendar and read day first: 02.01.1990 is 2 January, stored in both
  // limits as its day number.
  typed.window("Zebo:FrmQCL").set("?glo:f_d", "02.01.1990").press("?Button2");
  run(typed, "ZEBO:FRMQCL");
  const std::string born = std::to_string(dateFromYmd(1990, 1, 2));
  EXPECT_EQ(row("Fecha de Nacimiento")->desde.str(), born);
  EXPECT_EQ(row("Fecha de Nacimiento")->hasta.str(), born);
}

// "GAR" is no complete surname and opens the employee list. LOPEZ was inserted second, so finding
// GARCIA LOPEZ in row 2 shows that the list does not follow the insertion order. "LOPEZ" matches a
// surname exactly and opens nothing.
TEST_P(RangeFormTest, SurnameThroughTheEmployeeList) {
  addEmployee("E1", "GARCIA", "ANA");
  addEmployee("E2", "LOPEZ", "LUIS");
  addEmployee("E3", "GARCIA LOPEZ", "MARIA");
  readRow(classificationCatalog(), "Apellido");
  ScriptDriver s;
  s.window("Zebo:FrmQCL").set("?QCL:DESDE", "GAR");
  s.window("Zebo:BrwEMPNom").select("?Browse:1", 2).press("?Select:2");
  s.window("Zebo:FrmQCL").set("?QCL:HASTA", "LOPEZ").press("?Button2");
  run(s, "ZEBO:FRMQCL");
  EXPECT_EQ(row("Apellido")->desde.str(), "GARCIA LOPEZ");
  EXPECT_EQ(row("Apellido")->hasta.str(), "LOPEZ");
  EXPECT_EQ(s.windowsOpened(), (std::vector<std::string>{"Zebo:FrmQCL", "Zebo:BrwEMPNom"}));
}

// The lower limit is in the table and stands; the upper one is missing, so the lookup opens and
// the code of its chosen row replaces the typed text.
TEST_P(RangeFormTest, CodeRowsCheckTheirTableAndCopyTheLookupsChoice) {
  addCode("OFI", "OFI:OFILLAVE", Value("OF1"));
  addCode("OFI", "OFI:OFILLAVE", Value("OF9"));
  readRow(classificationCatalog(), "Oficio");
  ScriptDriver s;
  s.window("Zebo:FrmQCL").set("?QCL:DESDE", "OF1").set("?QCL:HASTA", "XX");
  s.window("PELIS:BRWOFI").select("?Browse:1", 2).press("?Select");
  s.window("Zebo:FrmQCL").press("?Button2");
  run(s, "ZEBO:FRMQCL");
  EXPECT_EQ(row("Oficio")->desde.str(), "OF1");
  EXPECT_EQ(row("Oficio")->hasta.str(), "OF9");
  EXPECT_EQ(s.windowsOpened().size(), 2u);

  for (const char* type : {"02", "03"}) {
    dict::fileOf("NOM").clear();
    dict::nom().payrollTypeKey = type;
    dict::nom().payrollClassKey = "07";
    dict::fileOf("NOM").insert();
  }
  // The queue still holds the catalogue from the first half, so nothing is added and only the
  // current row changes.
  readRow(classificationCatalog(), "Nomina");
  ScriptDriver payroll;
  // A payroll code is its type followed by its class: "0307" is type 03, class 07, and is found.
  // "0107" has no row, so the lookup opens and its first row, type 02 with class 07, gives "0207".
  payroll.window("Zebo:FrmQCL").set("?QCL:DESDE", "0307").set("?QCL:HASTA", "0107");
  payroll.window("VIN:SLCNOM").select("?Browse:1", 1).press("?Select");
  payroll.window("Zebo:FrmQCL").press("?Button2");
  run(payroll, "ZEBO:FRMQCL");
  EXPECT_EQ(row("Nomina")->desde.str(), "0307");
  EXPECT_EQ(row("Nomina")->hasta.str(), "0207");
}

// Typing anything opens the list, and the pick replaces the typed text. Row 2 of the fill order is
// "So", stored as "SO".
TEST_P(RangeFormTest, MaritalStatusOpensThePickListAtOnce) {
  readRow(classificationCatalog(), "Estado Civil");
  ScriptDriver s;
  s.window("Zebo:FrmQCL").set("?QCL:DESDE", "cualquiera");
  s.window("Zebo:ECIVIL").select("?List", 2).press("?Close");
  s.window("Zebo:FrmQCL").press("?Button2");
  run(s, "ZEBO:FRMQCL");
  // Taken in capitals, as the employees' records hold the code.
  EXPECT_EQ(row("Estado Civil")->desde.str(), "SO");
  // The pick list answers cancelled: the focus went back and nothing was copied up.
  EXPECT_EQ(row("Estado Civil")->hasta.str(), "");
}

TEST_P(RangeFormTest, CancelledPickListLeavesTheLimitAsItWas) {
  // Were GLO:STRING99 copied after the cancelled list, this text would replace the "F" typed
  // below.
  dict::glo().string99 = "Definida";  // as a grouping break leaves it
  readRow(classificationCatalog(), "Sexo");
  ScriptDriver s;
  s.window("Zebo:FrmQCL").set("?QCL:DESDE", "F");
  s.window("Zebo:Sexo").press("?Cancel");
  // This button opens the same list for the upper limit. Row 2 is "M", which goes to that limit
  // only.
  s.window("Zebo:FrmQCL").press("?Button4");
  s.window("Zebo:Sexo").select("?List", 2).press("?Close");
  s.window("Zebo:FrmQCL").press("?Button2");
  run(s, "ZEBO:FRMQCL");
  EXPECT_EQ(row("Sexo")->desde.str(), "F");
  EXPECT_EQ(row("Sexo")->hasta.str(), "M");
}

// The calendar writes its date into GLO as soon as it is accepted, whereas priority and limits
// reach the queue row only when the form itself is accepted. Cancelling therefore drops the 5 and
// the limit but not the date.
TEST_P(RangeFormTest, CancelWritesNothingButKeepsTheCalendarDate) {
  readRow(classificationCatalog(), "Fecha de Ingreso");
  ScriptDriver s;
  s.window("Zebo:FrmQCL").set("?QCL:CNS", "5").press("?Button3");
  s.window(services::kCalendarProcedure).set("?Fecha", "15/06/2023").press("?Aceptar");
  s.window("Zebo:FrmQCL").press("?Cancel");
  run(s, "ZEBO:FRMQCL");
  EXPECT_EQ(row("Fecha de Ingreso")->cns, 0);
  EXPECT_EQ(row("Fecha de Ingreso")->desde.str(), "");
  EXPECT_EQ(glo().f_d, dateFromYmd(2023, 6, 15));
}

// The accepted row takes the description from the structure as its label, so it has to be looked
// up as "Area Funcional" from then on and "Area" no longer finds it.
TEST_P(RangeFormTest, GroupingFormNamesLevelsAndPicksTheDatum) {
  addLevel("Area", "Area Funcional", 0);
  readRow(groupingCatalog(), "Area");
  ScriptDriver s;
  s.window("Zeb:FrmQCL").set("?QCL:CNS", "1").press("?Button2");
  run(s, "ZEB:FRMQCL");
  EXPECT_NE(row("Area Funcional"), nullptr);
  EXPECT_EQ(row("Area"), nullptr);

  // A level the structure does not know keeps its label.
  readRow(groupingCatalog(), "Ubicacion");
  ScriptDriver unknown;
  unknown.window("Zeb:FrmQCL").press("?Button2");
  run(unknown, "ZEB:FRMQCL");
  EXPECT_NE(row("Ubicacion"), nullptr);
  EXPECT_FALSE(wasShown(unknown, "Zeb:FrmQCL", "?Button3"));

  dict::fileOf("AGD").clear();
  dict::agd().datumGroupingCode = "DEP";
  dict::agd().datumCode = "FUTBOL";
  dict::agd().datumDescription = "Futbol";
  dict::fileOf("AGD").insert();
  readRow(groupingCatalog(), "Dato");
  ScriptDriver datum;
  // Any text opens the list of grouping data. This list too answers cancelled after a pick, so the
  // code is taken for the lower limit but not copied to the upper.
  datum.window("Zeb:FrmQCL").set("?QCL:DESDE", "x");
  datum.window("Zebo:BrwAGD").select("?LIST1", 1).press("?Close");
  datum.window("Zeb:FrmQCL").press("?Button2");
  run(datum, "ZEB:FRMQCL");
  EXPECT_EQ(row("Dato")->desde.str(), "FUTBOL") << "the datum code is kept whole";
  EXPECT_EQ(row("Dato")->hasta.str(), "");
}

// Limits are compared as text when the lower one is set: "0050" sorts before "0100", so the upper
// limit is raised to "0100". Then "9" has no row, and the third row of the lookup gives "0300".
// The single lookup in the list of windows shows that the first two codes were found in the table.
TEST_P(RangeFormTest, CostHistoryConceptAndTheUpperLimitThatSortsBefore) {
  for (const char* code : {"0050", "0100", "0300"}) addCode("CPT", "CPT:CPTLLAVE", Value(code));
  readRow(costHistoryCatalog(), "Concepto");
  ScriptDriver s;
  s.window("Zebo:FrmQCLH")
      .set("?QCL:HASTA", "0050")  // found: stands
      .set("?QCL:DESDE", "0100")  // found; the upper sorts before it and takes its value
      .set("?QCL:HASTA", "9");    // missing: the concept lookup
  s.window("RB5:SLCCPT").select("?Browse:1", 3).press("?Select");
  s.window("Zebo:FrmQCLH").press("?Button2");
  run(s, "ZEBO:FRMQCLH");
  EXPECT_EQ(row("Concepto")->desde.str(), "0100");
  EXPECT_EQ(row("Concepto")->hasta.str(), "0300");
  EXPECT_EQ(s.windowsOpened(), (std::vector<std::string>{"Zebo:FrmQCLH", "RB5:SLCCPT"}));
}

// Each case pairs a form with a label that it does not handle itself, even where another form
// does: "Nomina" is checked against its table in the employee form but is plain text in the
// cost-history form. Such text is neither checked nor looked up, and still fills an empty upper
// limit.
TEST_P(RangeFormTest, UnknownLabelsTakeAnyText) {
  struct Case {
    const char* procedure;
    const char* window;
    std::span<const CatalogRow> catalog;
    const char* label;
  };
  const Case cases[] = {
      {"ZEBO:FRMQCL", "Zebo:FrmQCL", socialSecurityCatalog(), "Departamento"},
      {"ZEBO:FRMQCLH", "Zebo:FrmQCLH", classificationCatalog(), "Nomina"},
      {"ZEB:FRMQCL", "Zeb:FrmQCL", groupingCatalog(), "Fecha de Ingreso"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Every case uses another catalogue, which would not be loaded while the rows of the previous
    // case are in the queue.
    dict::glo().qcl.free();
    readRow(c.catalog, c.label);
    ScriptDriver s;
    s.window(c.window).set("?QCL:DESDE", "lo que sea").press("?Button2");
    run(s, c.procedure);
    EXPECT_EQ(row(c.label)->desde.str(), "lo que sea");
    EXPECT_EQ(row(c.label)->hasta.str(), "lo que sea");
    // Just the form itself, so no lookup or calendar was opened for the text.
    EXPECT_EQ(s.windowsOpened().size(), 1u);
  }
}

TEST_P(RangeFormTest, GroupingCalendarStartsAtTheLimitsDayNumber) {
  const Date start = dateFromYmd(2020, 2, 29);
  readRow(groupingCatalog(), "Fecha de Ingreso");
  // Set in the buffer and not in the queue row, because the form starts from the buffer. With
  // 31.12.2021 as day 80719, the start is "80048", and one day further gives "80049", which is 1
  // March 2020.
  dict::glo().qcl.buffer().desde = std::to_string(start);
  // A date unlike any the form could produce here, so a write to the upper date would show. The
  // row's own upper limit is still filled from the lower one.
  glo().f_h = dateFromYmd(2000, 1, 1);
  ScriptDriver s;
  s.window("Zeb:FrmQCL").press("?Button3");
  s.window(services::kCalendarProcedure).press("?DiaSiguiente").press("?Aceptar");
  s.window("Zeb:FrmQCL").press("?Button2");
  run(s, "ZEB:FRMQCL");
  EXPECT_EQ(row("Fecha de Ingreso")->desde.str(), std::to_string(start + 1));
  EXPECT_EQ(row("Fecha de Ingreso")->hasta.str(), std::to_string(start + 1));
  EXPECT_EQ(glo().f_d, start + 1);
  EXPECT_EQ(glo().f_h, dateFromYmd(2000, 1, 1)) << "the upper date is not touched";
  EXPECT_EQ(s.shown("Zeb:FrmQCL", "?Button3"), "...");
}

// Three outcomes of looking up the label in the structure. "Grupo" is a level kept per company: it
// is renamed, flagged and given buttons. "Subgrupo" is no level: it keeps its label and has no
// buttons. "Concepto" is no level either, but it has a lookup of its own and so keeps the buttons.
TEST_P(RangeFormTest, CostHistoryFormNamesLevelsThroughTheStructure) {
  addLevel("Grupo", "Grupo Contable", 1);
  struct Case {
    const char* label;
    const char* stored;  // the label the accepted row carries
    bool buttons;
    std::uint8_t perCompany;
  };
  const Case cases[] = {{"Grupo", "Grupo Contable", true, 1},
                        {"Subgrupo", "Subgrupo", false, 0},
                        {"Concepto", "Concepto", true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    dict::glo().qcl.free();
    // Freeing the queue empties the rows but is not relied on for the buffer, where the company
    // flag of 1 from "Grupo" could otherwise reach the next case.
    dict::glo().qcl.clearBuffer();
    readRow(costHistoryCatalog(), c.label);
    ScriptDriver s;
    s.window("Zebo:FrmQCLH").set("?QCL:CNS", "1").press("?Button2");
    run(s, "ZEBO:FRMQCLH");
    const QclRecord* r = row(c.stored);
    ASSERT_NE(r, nullptr);
    // The sort label has to follow the renamed label, not the one the catalogue gave.
    EXPECT_EQ(clip(r->criteriaSortLabel.str()), c.stored);
    EXPECT_EQ(r->criteriaCompanyLevelFlag, c.perCompany);
    EXPECT_EQ(wasShown(s, "Zebo:FrmQCLH", "?Button3"), c.buttons);
  }
}

TEST_P(RangeFormTest, CostCentreRowNamedInAnotherLetterCaseIsStillALevel) {
  // The structure spells the level "CCosto"; the cost-history row reads "Ccosto".
  addLevel("CCosto", "CCosto", 0);
  addSharedValue("CCosto", "CC1");
  addSharedValue("CCosto", "CC2");
  readRow(costHistoryCatalog(), "Ccosto");
  ScriptDriver s;
  // Only a level's row opens this lookup, so its opening already shows that "Ccosto" was matched
  // to "CCosto" regardless of letter case.
  s.window("Zebo:FrmQCLH").set("?QCL:CNS", "1").set("?QCL:DESDE", "NOEXISTE");
  s.window("HOSK0:BRWDTS").press("?Close");  // refused: the focus goes back to the limit
  s.window("Zebo:FrmQCLH").press("?Button3");
  // With the upper limit still empty after the refusal, picking CC2 for the lower limit fills
  // both.
  s.window("HOSK0:BRWDTS").select("?Browse:1", 2).press("?Select");
  s.window("Zebo:FrmQCLH").press("?Button2");
  run(s, "ZEBO:FRMQCLH");
  const QclRecord* r = row("CCosto");
  ASSERT_NE(r, nullptr) << "the row takes the level's name";
  EXPECT_EQ(r->desde.str(), "CC2");
  EXPECT_EQ(r->hasta.str(), "CC2");
  // The level handed to the lookup is spelled as in the structure, since the shared values are
  // stored under that spelling.
  EXPECT_EQ(dict::glo().indice.str(), "CCosto");
  EXPECT_TRUE(wasShown(s, "Zebo:FrmQCLH", "?Button3"));
}

// The row keeps the label of the catalogue while its values are stored under the spelling of the
// structure. Both the check of the typed code and the list have to use "CCOSTO", or neither would
// find CC1 and CC2.
TEST_P(RangeFormTest, EmployeeLevelSpelledOtherwiseByTheStructureFindsItsValues) {
  // The employee catalogue reads "CCosto"; this site's structure spells it "CCOSTO".
  addLevel("CCOSTO", "Centro de Costo", 0);
  addSharedValue("CCOSTO", "CC1");
  addSharedValue("CCOSTO", "CC2");
  readRow(classificationCatalog(), "CCosto");
  ScriptDriver s;
  s.window("Zebo:FrmQCL").set("?QCL:CNS", "1").set("?QCL:DESDE", "CC1");  // found: stands
  // CC1 was found and copied to the empty upper limit; picking here replaces that copy with CC2
  // and leaves the lower limit alone.
  s.window("Zebo:FrmQCL").press("?Button4");                             // the level's list
  s.window("HOSK0:BRWDTS").select("?Browse:1", 2).press("?Select");
  s.window("Zebo:FrmQCL").press("?Button2");
  run(s, "ZEBO:FRMQCL");
  const QclRecord* r = row("CCosto");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->desde.str(), "CC1");
  EXPECT_EQ(r->hasta.str(), "CC2");
  EXPECT_EQ(s.windowsOpened(), (std::vector<std::string>{"Zebo:FrmQCL", "HOSK0:BRWDTS"}));
}

QARU_DATABASE_TEST_SUITE(RangeFormTest);

}  // namespace
}  // namespace qaru::criteria::testing
