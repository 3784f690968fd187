// The classification choosers driven by script: the catalog of an empty
// queue, a queue left by another chooser, the sort after each range form and
// what "Continuar" does when nothing is chosen.
#include "criteria/classification_catalog.hpp"
#include "criteria/tests/criteria_windows_fixture.hpp"
#include "framework/runtime/date.hpp"
#include "platform/services/rights_store.hpp"

namespace qaru::criteria::testing {
namespace {

using ChooserTest = CriteriaWindowsTest;

// The labels are copied into strings so that a catalog compares directly with what the fixture's
// labels() reads from the queue.
std::vector<std::string> catalogLabels(std::span<const CatalogRow> rows) {
  std::vector<std::string> out;
  for (const CatalogRow& r : rows) out.emplace_back(r.label);
  return out;
}

// The two employee choosers share their rows but for their own few, which
// stand in their places: a queue another chooser filled is offered as it is,
// so the order is what the user sees.
TEST(ClassificationCatalogs, EachChooserOffersItsRowsInItsOrder) {
  const std::vector<std::string> classification{
      "Nomina", "Area", "Depto", "CCosto", "Oficio", "Ubicacion", "Grupo", "Subgrupo",
      "Relacion Sindical", "Relacion Laboral", "Clase de Documento", "Tipo de Contrato",
      "Ciudad", "Banco", "Fecha de Antiguedad", "Fecha de Ingreso", "Fecha de Nacimiento",
      "Fecha del Aumento", "Fecha de Retiro", "Fecha de Jubilacion", "Motivo de Aumento",
      "Apellido", "Estado Civil", "Sexo"};
  const std::vector<std::string> grouping{
      "Nomina", "Area", "Depto", "CCosto", "Oficio", "Ubicacion", "Grupo", "Subgrupo",
      "Relacion Sindical", "Relacion Laboral", "Clase de Documento", "Tipo de Contrato",
      "Ciudad", "Banco", "Fecha de Antiguedad", "Fecha de Ingreso", "Fecha de Nacimiento",
      "Fecha de Retiro", "Fecha de Jubilacion", "Apellido", "Estado Civil", "Sexo", "Agrupacion",
      "Dato"};
  // The lists are compared whole, so a row in the wrong place fails just as a missing one does.
  // Both have 24 rows: the grouping list drops Fecha del Aumento and Motivo de Aumento and ends
  // with Agrupacion and Dato.
  EXPECT_EQ(catalogLabels(classificationCatalog()), classification);
  EXPECT_EQ(catalogLabels(groupingCatalog()), grouping);
  // Catalog positions count from 0, while queue rows and script selections count from 1: entry 17
  // here is the queue's row 18.
  EXPECT_STREQ(classificationCatalog()[17].campo, "hsl:f_aumento");
  EXPECT_STREQ(classificationCatalog()[20].campo, "Hsl:cod_motivo");
  EXPECT_STREQ(groupingCatalog()[23].campo, "ogr:dato");
}

// Opens the form on a row of the list and accepts it with a priority.
void choose(ScriptDriver& s, const char* chooser, int row, int priority,
            const char* indicar = "?Button2", const char* form = "Zebo:FrmQCL") {
  // These calls only append steps, which run() plays later. The row must be where the label stands
  // at that moment of the playback, after the sorts that earlier choices caused, and not its place
  // in the catalog.
  s.window(chooser).select("?LIST1", row).press(indicar);
  s.window(form).set("?QCL:CNS", std::to_string(priority)).press("?Button2");
}

TEST_P(ChooserTest, EmptyQueueOpensWithTheCatalogInOrder) {
  ScriptDriver s;
  s.window("Zebo:wincla").press("?Cancel");
  run(s, "ZEBO:WINCLA");
  EXPECT_EQ(requests().globalResponse, Response::Cancelled);
  // Cancelling does not take back the catalog: the 24 rows added on opening stay in the global
  // queue.
  ASSERT_EQ(dict::glo().qcl.records(), 24u);
  EXPECT_EQ(labels(), catalogLabels(classificationCatalog()));
  EXPECT_EQ(labels().front(), "Nomina");
  EXPECT_EQ(labels().back(), "Sexo");
  for (const QclRecord& r : dict::glo().qcl.rows()) {
    EXPECT_EQ(r.cns, 0);
    EXPECT_EQ(r.criteriaSavedPriority, 0);
    EXPECT_EQ(r.desde.str(), "");
    EXPECT_EQ(clip(r.criteriaSortLabel.str()), r.clasifica.str());
  }
  EXPECT_EQ(dict::glo().qcl.row(1).campo.str(), "Emp:tipo_nom,Emp:clase_nom");
  EXPECT_EQ(dict::glo().qcl.row(18).campo.str(), "hsl:f_aumento");
}

TEST_P(ChooserTest, AFailingScriptStepLeavesTheChooserCleanly) {
  ScriptDriver s;
  s.window("Zebo:wincla").press("?NoSuchButton");
  const ExportedProcedure* p = exportedProcedures().find("ZEBO:WINCLA");
  ASSERT_NE(p, nullptr);
  // The procedure is called directly because run() fails the test when a script is not followed to
  // its end, which is just what this step provokes.
  DriverScope scope(s);
  EXPECT_ANY_THROW(p->procedure());
  EXPECT_EQ(dict::glo().qcl.records(), 24u);
}

TEST_P(ChooserTest, QueueLeftByAnotherChooserIsShownUnchanged) {
  addCatalog(dict::glo().qcl, costHistoryCatalog());
  // get(2) brings Concepto into the buffer and put() writes the changed buffer back to that row.
  // With priority 3 an ascending sort would move it to the end, so finding it still in row 2 shows
  // that opening the chooser does not sort.
  dict::glo().qcl.get(2);
  dict::glo().qcl.buffer().cns = 3;
  dict::glo().qcl.buffer().desde = "0100";
  dict::glo().qcl.put();
  const auto before = dict::glo().qcl.rows();
  ScriptDriver s;
  s.window("Zebo:wincla").press("?Cancel");
  run(s, "ZEBO:WINCLA");
  ASSERT_EQ(dict::glo().qcl.records(), before.size());
  EXPECT_EQ(labels(), (std::vector<std::string>{"Ccosto", "Concepto", "Grupo", "Subgrupo"}));
  EXPECT_EQ(dict::glo().qcl.row(2).cns, 3);
  EXPECT_EQ(dict::glo().qcl.row(2).desde.str(), "0100");
}

TEST_P(ChooserTest, ChosenRowsGoAfterTheUnchosenInAscendingPriority) {
  ScriptDriver s;
  choose(s, "Zebo:wincla", 3, 2);  // Depto
  // Depto now stands last: Oficio has moved up to row 4.
  choose(s, "Zebo:wincla", 4, 1);
  s.window("Zebo:wincla").press("?Button3");
  run(s, "ZEBO:WINCLA");
  EXPECT_EQ(requests().globalResponse, Response::Completed);
  EXPECT_TRUE(s.messages().empty());
  auto l = labels();
  ASSERT_EQ(l.size(), 24u);
  // Depto with 2 went to row 24, then Oficio with 1 was placed just before it, in row 23, which is
  // index 22 here. CCosto has taken Depto's old place at index 2.
  EXPECT_EQ(l[22], "Oficio");
  EXPECT_EQ(l[0], "Nomina");
  EXPECT_EQ(l[2], "CCosto");
  EXPECT_EQ(row("Depto")->criteriaSavedPriority, 2);
  EXPECT_EQ(row("Oficio")->criteriaSavedPriority, 1);
  EXPECT_EQ(l[23], "Depto");
}

TEST_P(ChooserTest, EqualPrioritiesKeepTheirOrder) {
  ScriptDriver s;
  choose(s, "Zebo:wincla", 5, 1);  // Oficio
  // Oficio already stands in row 24 when Area, still in row 2, gets the same priority. Area is
  // expected to end below Oficio, so among these equals the row chosen later comes last.
  choose(s, "Zebo:wincla", 2, 1);  // Area
  // Accepting the form with 0 does not count as a choice, so Nomina must not join the two chosen
  // rows at the end.
  choose(s, "Zebo:wincla", 1, 0);  // Nomina, accepted unchosen
  s.window("Zebo:wincla").press("?Button3");
  run(s, "ZEBO:WINCLA");
  auto l = labels();
  ASSERT_EQ(l.size(), 24u);
  EXPECT_EQ(l[22], "Oficio");
  EXPECT_EQ(l[23], "Area");
  EXPECT_EQ(row("Nomina")->cns, 0);
}

TEST_P(ChooserTest, ContinuarWithNothingChosenTellsOnceAndEndsCompleted) {
  // Both texts start with old content so that the test can tell "emptied" from "never touched":
  // ending without a choice must not leave an earlier filter or order behind.
  dict::glo().filtrado = "EMP:AREA = 'X'";
  dict::glo().orden = "EMP:AREA";
  ScriptDriver s;
  s.window("Zebo:wincla").press("?Button3").message("No Indico Clasificacion", "OK");
  run(s, "ZEBO:WINCLA");
  EXPECT_EQ(s.messages(), std::vector<std::string>{"No Indico Clasificacion"});
  for (const TranscriptEntry& e : s.transcript())
    if (e.kind == TranscriptEntry::Kind::Message) {
      EXPECT_EQ(e.caption, "!Atencion");
    }
  EXPECT_EQ(requests().globalResponse, Response::Completed);
  EXPECT_EQ(dict::glo().filtrado.str(), "");
  EXPECT_EQ(dict::glo().orden.str(), "");
}

TEST_P(ChooserTest, CancelledFormLeavesTheRowAndTheQueueIsStillSorted) {
  ScriptDriver s;
  choose(s, "Zebo:wincla", 2, 4);  // Area to the end
  // Area went to row 24 with priority 4, so that row is reopened. The 0 typed there is dropped by
  // the cancel; had it reached the queue, Area would no longer be held at the end.
  s.window("Zebo:wincla").select("?LIST1", 24).press("?Button2");
  s.window("Zebo:FrmQCL").set("?QCL:CNS", "0").press("?Cancel");
  s.window("Zebo:wincla").press("?Cancel");
  run(s, "ZEBO:WINCLA");
  EXPECT_EQ(requests().globalResponse, Response::Cancelled);
  EXPECT_EQ(labels().back(), "Area");
  EXPECT_EQ(row("Area")->cns, 4);
}

TEST_P(ChooserTest, GroupingChooserSortsDescendingAndStaysOpenWithoutAChoice) {
  ScriptDriver s;
  // Unlike Zebo:wincla, this chooser stays open after the message, which is why the next steps can
  // select rows in the same window.
  s.window("Zeb:Wincla").press("?Button3").message("No Indico Clasificacion", "OK");
  choose(s, "Zeb:Wincla", 23, 1, "?Button2", "Zeb:FrmQCL");  // Agrupacion
  // Agrupacion has moved from row 23 to row 1, pushing rows 1 to 22 down by one, so Dato is still
  // in row 24. Its higher priority then puts it above Agrupacion.
  choose(s, "Zeb:Wincla", 24, 2, "?Button2", "Zeb:FrmQCL");  // Dato
  s.window("Zeb:Wincla").press("?Button3");
  run(s, "ZEB:WINCLA");
  EXPECT_EQ(requests().globalResponse, Response::Completed);
  auto l = labels();
  ASSERT_EQ(l.size(), 24u);
  EXPECT_EQ(l[0], "Dato");
  EXPECT_EQ(l[1], "Agrupacion");
  EXPECT_EQ(l[2], "Nomina");
  EXPECT_EQ(std::count(l.begin(), l.end(), "Fecha del Aumento"), 0);
  for (const TranscriptEntry& e : s.transcript())
    if (e.kind == TranscriptEntry::Kind::Message) {
      EXPECT_EQ(e.caption, "");
    }
}

TEST_P(ChooserTest, CostHistoryChooserEndsCancelledWithoutAChoice) {
  ScriptDriver s;
  // Here ?Close plays the part of "Continuar", and ending without a choice answers Cancelled. The
  // four rows remain in the queue, and the second script below starts from them.
  s.window("Zebo:WinclaHCC").press("?Close").message("No Indico Clasificacion", "OK");
  run(s, "ZEBO:WINCLAHCC");
  EXPECT_EQ(requests().globalResponse, Response::Cancelled);
  EXPECT_EQ(labels(), (std::vector<std::string>{"Ccosto", "Concepto", "Grupo", "Subgrupo"}));

  ScriptDriver again;
  choose(again, "Zebo:WinclaHCC", 2, 1, "?OkButton", "Zebo:FrmQCLH");  // Concepto
  // Row 2 is another label now: Concepto with 1 rose to row 1 and pushed Ccosto down. Ccosto with
  // 2 then rises above it, which restores the opening order, so the label list alone would not
  // show that anything was chosen; the priority check does.
  choose(again, "Zebo:WinclaHCC", 2, 2, "?OkButton", "Zebo:FrmQCLH");  // Ccosto
  again.window("Zebo:WinclaHCC").press("?Close");
  run(again, "ZEBO:WINCLAHCC");
  EXPECT_EQ(requests().globalResponse, Response::Completed);
  EXPECT_EQ(labels(), (std::vector<std::string>{"Ccosto", "Concepto", "Grupo", "Subgrupo"}));
  EXPECT_EQ(row("Ccosto")->cns, 2);
}

TEST_P(ChooserTest, SocialSecurityChooserOffersTheColumnsOfEmp) {
  ScriptDriver s;
  s.window("Zebo:WinclaSegSocial").press("?Cancel");
  run(s, "ZEBO:WINCLASEGSOCIAL");
  ASSERT_EQ(dict::glo().qcl.records(), 21u);
  EXPECT_EQ(dict::glo().qcl.row(3).clasifica.str(), "Departamento");
  // This catalog names its fields with a dot, EMP.DPTO, where the employee chooser uses a colon as
  // in Emp:tipo_nom, so the two sets of names are not interchangeable.
  EXPECT_EQ(dict::glo().qcl.row(3).campo.str(), "EMP.DPTO");
  EXPECT_EQ(dict::glo().qcl.row(21).campo.str(), "EMP.SEXO");
}

TEST_P(ChooserTest, WithoutTheRightNoWindowOpensAndNothingIsAdded) {
  // The fixture signed in a user with every right; changing the name is enough to lose them. The
  // empty queue shows that the right is tested before the catalog is added.
  kwd().usuario = "NADIE";
  ScriptDriver s;
  run(s, "ZEBO:WINCLA");
  EXPECT_TRUE(s.windowsOpened().empty());
  EXPECT_NE(requests().globalResponse, Response::Completed);
  EXPECT_TRUE(dict::glo().qcl.empty());
}

TEST_P(ChooserTest, PerControlRightsHideTheIndicateButton) {
  // The control rights are stored before the procedure runs, because they must be in place when
  // the window opens.
  services::setProcedureMode(db(), "QARU", "Zebo:wincla", "1");
  services::setControlRight(db(), "QARU", "Zebo:wincla", "G1", {"?Button2", "1", ""});
  ScriptDriver s;
  s.window("Zebo:wincla").press("?Button3").message("No Indico Clasificacion", "OK");
  run(s, "ZEBO:WINCLA");
  bool shown = false;
  // The button must be missing from the controls of every transcript entry, not just from the
  // first.
  for (const TranscriptEntry& e : s.transcript())
    for (const auto& [name, text] : e.controls) shown = shown || name == "?Button2";
  EXPECT_FALSE(shown);
  EXPECT_EQ(requests().globalResponse, Response::Completed);
}

TEST_P(ChooserTest, ScriptTextChoosesAreaAndDate) {
  // The level has company flag 0 and A1 is stored as a shared value, so the limit typed in the
  // script is a code the database holds.
  addLevel("Area", "Area", 0);
  addSharedValue("Area", "A1");
  ScriptDriver s = ScriptDriver::fromText(R"(
window Zebo:wincla
select ?LIST1 2               # Area
press ?Button2
window Zebo:FrmQCL
set ?QCL:CNS 1
set ?QCL:DESDE A1
press ?Button2
window Zebo:wincla
select ?LIST1 15              # Fecha de Ingreso, moved up by one
press ?Button2
window Zebo:FrmQCL
set ?QCL:CNS 2
press ?Button3
window Kwd:Calendario
set ?Fecha 01/01/2024
press ?Aceptar
window Zebo:FrmQCL
press ?Button2
window Zebo:wincla
press ?Button3
)");
  run(s, "ZEBO:WINCLA");
  EXPECT_EQ(requests().globalResponse, Response::Completed);
  auto l = labels();
  EXPECT_EQ(l[22], "Area");
  EXPECT_EQ(l[23], "Fecha de Ingreso");
  // The script sets only the lower limit, so the upper one must have been filled from it. The date
  // picked in the calendar is kept as its day number written as text.
  EXPECT_EQ(row("Area")->hasta.str(), "A1");
  EXPECT_EQ(row("Fecha de Ingreso")->desde.str(), std::to_string(dateFromYmd(2024, 1, 1)));
}

// TEST_P bodies run only through an instantiation such as this one; the plain TEST on the catalogs
// needs no database.
QARU_DATABASE_TEST_SUITE(ChooserTest);

}  // namespace
}  // namespace qaru::criteria::testing
