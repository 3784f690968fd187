/*
 * Runs a browse window and queue lists from scripts and checks what they show and leave in the
 * record buffer. Employee rows held in memory are copied one at a time into a shared Emp; the
 * browse builds its list from that buffer, and a selection puts the chosen row back there, where
 * the tests look. Each window test sets up the script and its DriverScope before Run, and calls
 * finish after a normal end to be sure that no step is left. The queue tests need no driver, as
 * they read the rows directly.
 */
#include "framework/window/browse.hpp"

#include <gtest/gtest.h>

#include "framework/window/queue_rows.hpp"
#include "framework/window/script_driver.hpp"
#include "framework/window/window_error.hpp"

namespace qaru {
namespace {

struct Emp {
  CString<21> empleado;
  CString<161> apellido;
  CString<161> nombre;
  CString<2> sexo;
};

// Static because the record references made in EmpRows keep its address, which has to stay valid.
const RecordDef& empDef() {
  static const RecordDef def{"EMP",
                             {field<&Emp::empleado>("EMPLEADO"), field<&Emp::apellido>("APELLIDO"),
                              field<&Emp::nombre>("NOMBRE"), field<&Emp::sexo>("SEXO")}};
  return def;
}

// The employees in their table order (not surname order).
class EmpRows : public BrowseSource {
 public:
  // The rows are the source's own, but the buffer belongs to the caller and must outlive the
  // source.
  EmpRows(Emp& buffer, std::vector<Emp> rows) : buffer_(buffer), rows_(std::move(rows)) {}
  RecordRef record() override { return RecordRef(&empDef(), &buffer_); }
  // Goes back to the first row, so the same rows can be read more than once.
  bool start() override {
    pos_ = 0;
    return true;
  }
  bool next() override {
    if (pos_ >= rows_.size()) return false;
    // The whole record is overwritten, so whatever reads the buffer sees this row until the next
    // call.
    buffer_ = rows_[pos_++];
    return true;
  }

 private:
  Emp& buffer_;
  std::vector<Emp> rows_;
  std::size_t pos_ = 0;
};

// The list's format has three columns, which the three AddField calls in Init fill in the same
// order. The sheet and its tab hold the surname entry used as locator.
const WindowLayout& browseLayout() {
  static const WindowLayout layout{
      .caption = "Archivo de Empleados",
      .controls = {
          ctl::list("?Browse:1",
                    "52L(2)|M~Empleado~@s12@150L(2)|M~Apellido               "
                    "Nombre~@s35@20L(2)|M~Sexo~@s1@",
                    {8, 20, 230, 100})
              .msg("Browsing Records"),
          ctl::button("?Select:2", "&Seleccionar", {8, 125, 50, 14}).withIcon("select.ico"),
          ctl::sheet("?CurrentTab", {4, 4, 240, 150}),
          ctl::tab("?Tab:2", "Apellido").in("?CurrentTab"),
          ctl::prompt("?EMP:APELLIDO:Prompt", "Apellido :", {8, 140}).in("?Tab:2"),
          ctl::entry("?EMP:APELLIDO", "@s25", {50, 140, 100, 10}).msg("Apellido").in("?Tab:2"),
          ctl::button("?Close", "Cancelar", {190, 125, 50, 14}).withIcon("cancelar.ico"),
      }};
  return layout;
}

class EmpBrowse : public Browse {
 public:
  CString<36> apenmb;
  Emp* emp = nullptr;
  // Joins surname and names for the second column. The text is set before the base call, so that
  // the column's callback finds this row's names and not those of the row before.
  void SetQueueRecord() override {
    apenmb = clip(emp->apellido.str()) + " " + clip(emp->nombre.str());
    Browse::SetQueueRecord();
  }
};

class BrwEmpNom : public WindowManager {
 public:
  BrwEmpNom(Emp& emp, BrowseSource& rows, Request req)
      : WindowManager("Test:BrwEmpNom"), emp_(emp), rows_(rows), window_(browseLayout()) {
    // Given by the test directly; it decides whether the window is opened to select a record or
    // just to look.
    originalRequest = req;
  }
  Level Init() override {
    // Anything but Benign from the base ends Init here, before the window is opened.
    if (Level l = WindowManager::Init(); l != Level::Benign) return l;
    AddItem("?Close", Response::Cancelled);
    // The entry works on the buffer's surname itself, the same field the tests prime and the
    // locator searches by.
    window_.bind("?EMP:APELLIDO", bind(emp_.apellido));
    Open(window_);
    browse.emp = &emp_;
    browse.Init("?Browse:1", rows_, *this);
    browse.SetSelectControl("?Select:2", true);
    browse.AddSortOrder({"APELLIDO"});
    browse.AddLocator("?EMP:APELLIDO", "APELLIDO");
    // The order of these calls is the order of the columns: cell(row, 0) is the employee code,
    // cell(row, 1) the joined names, cell(row, 2) the sex.
    browse.AddField("EMPLEADO");
    browse.AddField([this] { return Value(browse.apenmb.str()); });
    browse.AddField("SEXO");
    AddItem(browse);
    return Level::Benign;
  }
  EmpBrowse browse;

 private:
  Emp& emp_;
  BrowseSource& rows_;
  Window window_;
};

// Out of surname order on purpose of the sort: by APELLIDO the codes run E2, E1, E4, E3.
std::vector<Emp> staff() {
  return {{"E3", "ZULUAGA", "ANA", "F"},
          {"E1", "GARCIA MARQUEZ DE LA TORRE", "GABRIEL JOSE", "M"},
          {"E2", "ARANGO", "LUIS", "M"},
          {"E4", "GOMEZ", "MARIA", "F"}};
}

TEST(Browse, LocatorPositionsAndSelectPutsTheRowInTheBuffer) {
  Emp emp;
  EmpRows rows(emp, staff());
  ScriptDriver script;
  script.window("Test:BrwEmpNom").set("?EMP:APELLIDO", "GAS").press("?Select:2");
  DriverScope scope(script);
  BrwEmpNom w(emp, rows, Request::Select);
  // Run returns once the script's press has closed the window, and Completed tells that a row was
  // chosen.
  EXPECT_EQ(w.Run(), Response::Completed);
  script.finish();
  // "GAS" is after GARCIA: the first surname at or after it is GOMEZ.
  EXPECT_EQ(emp.empleado.str(), "E4");
  EXPECT_EQ(emp.apellido.str(), "GOMEZ");
  EXPECT_EQ(emp.nombre.str(), "MARIA");
}

TEST(Browse, OpensAtThePrimedValueAndSelectsAHighlightedRow) {
  Emp emp;
  emp.apellido = "GARCIA";  // primed by the caller: the list opens there
  EmpRows rows(emp, staff());
  ScriptDriver script;
  // Rows count from 1 in a script, so this is ARANGO, the first by surname, and not the row the
  // list opened on.
  script.window("Test:BrwEmpNom").select("?Browse:1", 1).press("?Select:2");
  DriverScope scope(script);
  BrwEmpNom w(emp, rows, Request::Select);
  EXPECT_EQ(w.Run(), Response::Completed);
  script.finish();
  EXPECT_EQ(emp.apellido.str(), "ARANGO");
  // When the window first waited, the primed surname's row was highlighted
  // (the list shows the highlighted row's first column).
  ASSERT_EQ(script.transcript()[1].kind, TranscriptEntry::Kind::Shown);
  // Entry 0 is the opening and entry 1 the first snapshot, taken before the select step moves the
  // highlight. No surname is exactly GARCIA; the first at or after it is GARCIA MARQUEZ DE LA
  // TORRE, code E1.
  std::string highlighted;
  for (auto& [name, text] : script.transcript()[1].controls) {
    if (name == "?Browse:1") highlighted = text;
  }
  EXPECT_EQ(highlighted, "E1");
}

TEST(Browse, CellsAreCutByTheirPicture) {
  Emp emp;
  EmpRows rows(emp, staff());
  ScriptDriver script;
  script.window("Test:BrwEmpNom").cancel();
  DriverScope scope(script);
  BrwEmpNom w(emp, rows, Request::Select);
  w.Run();
  script.finish();
  // Surname and names together are cut to the column's 35 characters.
  const TranscriptEntry& closed = script.transcript().back();
  EXPECT_EQ(closed.kind, TranscriptEntry::Kind::Closed);
  // The rows can still be read after Run, as the browse is a member of w and lives as long as it
  // does.
  EXPECT_EQ(w.browse.rowCount(), 4u);
  // The joined text has 39 characters; the first 35 end with the blank after GABRIEL, so JOSE is
  // lost. Row 1 is the second by surname.
  EXPECT_EQ(w.browse.cell(1, 1).toText(), "GARCIA MARQUEZ DE LA TORRE GABRIEL ");  // 35 characters
  EXPECT_EQ(w.browse.cell(0, 0).toText(), "E2");
}

TEST(Browse, WithoutTheSelectRequestTheSelectButtonIsHidden) {
  Emp emp;
  EmpRows rows(emp, staff());
  ScriptDriver script;
  script.window("Test:BrwEmpNom").press("?Select:2");
  DriverScope scope(script);
  BrwEmpNom w(emp, rows, Request::None);
  try {
    // The refusal comes out of Run as a ScriptError: the driver catches the window's error and
    // puts the script step in front.
    w.Run();
    FAIL() << "pressing a hidden button must fail";
  } catch (const ScriptError& e) {
    // Looks for the word for "hidden" in the message, so that another failure, such as an unknown
    // control, does not pass for this one.
    EXPECT_NE(std::string(e.what()).find("oculto"), std::string::npos) << e.what();
  }
  // EmpRows copies each row it reads into emp, so an empty code shows that none of them was left
  // there as if chosen.
  EXPECT_TRUE(emp.empleado.empty());
}

}  // namespace
}  // namespace qaru

namespace qaru {
namespace {

struct Qcl {
  std::int32_t cns = 0;
  CString<61> clasifica;
};

const RecordDef& qclDef() {
  static const RecordDef def{"QCL", {field<&Qcl::cns>("CNS"), field<&Qcl::clasifica>("CLASIFICA")}};
  return def;
}

TEST(QueueLists, AListShowsTheQueueAndFollowsItsChanges) {
  Queue<Qcl> q(&qclDef());
  // Each add stores the buffer as a new row, so the queue holds 0 Nomina and 2 Area, in that
  // order.
  for (auto [cns, label] : {std::pair{0, "Nomina"}, std::pair{2, "Area"}}) {
    q.buffer().cns = cns;
    q.buffer().clasifica = label;
    q.add();
  }
  // One name has the record's prefix and the other is in lower case without it; both must find
  // their field.
  QueueRows<Qcl> rows(q, {"QCL:CNS", "clasifica"});
  WindowLayout layout{
      .caption = "Clasificacion",
      .controls = {ctl::list("?List", "30R~Prioridad~@n3@80L~Clasificacion~@s20@", {})}};
  Window w(layout);
  w.setRows("?List", &rows);
  ASSERT_EQ(w.rowCount("?List"), 2u);
  // Cell rows count from 1 in the window and columns from 0, so this is the first column of the
  // second queue row.
  EXPECT_EQ(w.cellText("?List", 2, 0), "2");
  EXPECT_EQ(w.cellText("?List", 2, 1), "Area");
  q.buffer().clasifica = "Depto";
  q.add();
  // The third row shows without another setRows, because QueueRows keeps a reference to the queue
  // and asks it for its count each time.
  EXPECT_EQ(w.rowCount("?List"), 3u);
  EXPECT_EQ(w.cellText("?List", 3, 1), "Depto");
  // An unknown field is refused when the rows are built, before any list asks for a cell.
  EXPECT_THROW((QueueRows<Qcl>(q, {"QCL:NADA"})), WindowError);
}

TEST(QueueLists, ABrowseReadsAQueueIntoItsBuffer) {
  Queue<Qcl> q(&qclDef());
  for (auto label : {"Sexo", "Area", "Nomina"}) {
    q.buffer().clasifica = label;
    q.add();
  }
  QueueSource<Qcl> source(q);
  // Puts the source at the queue's first row; each next then loads one row into the queue's own
  // buffer.
  source.start();
  std::vector<std::string> seen;
  while (source.next()) seen.push_back(q.buffer().clasifica.str());
  // The rows come in the order they were added, as the source itself does no sorting.
  EXPECT_EQ(seen, (std::vector<std::string>{"Sexo", "Area", "Nomina"}));
}

}  // namespace
}  // namespace qaru
