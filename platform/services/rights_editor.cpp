/*
 * Shows a window where the rights of one group on the controls of one procedure are read and
 * changed. Init and a change of group both go through load, which joins the caller's control names
 * with the stored rights into rows_; showRow copies the selected row into the two entry fields,
 * and save writes them back to the store and to the row. The entries are bound to group_, noEjec_
 * and ver_, so these members carry the data between the window and the code.
 */
#include "platform/services/rights_editor.hpp"

#include "framework/runtime/text.hpp"
#include "framework/window/message_box.hpp"
#include "framework/window/row_source.hpp"
#include "framework/window/window_manager.hpp"
#include "platform/services/rights_store.hpp"

namespace qaru::services {
namespace {

const WindowLayout& editorLayout() {
  static const WindowLayout layout{
      .caption = "Seguridad por Control",
      .at = {0, 0, 260, 170},
      .font = {"Arial", 8},
      .controls = {
          ctl::string("?Procedimiento", "", {8, 6, 240, 10}),
          ctl::prompt("?Grupo:Prompt", "Grupo:", {8, 20, 30, 10}),
          ctl::entry("?Grupo", "@s4", {42, 20, 30, 10}).tip("Grupo de usuarios"),
          ctl::list("?Lista", "150L(2)|M~Control~@s40@40C|M~No Ejecutar~@s1@40C|M~Ver~@s1@",
                    {8, 34, 244, 90}),
          ctl::prompt("?SCCNOEJEC:Prompt", "No Ejecutar (1/2):", {8, 130, 70, 10}),
          ctl::entry("?SCCNOEJEC", "@s1", {80, 130, 14, 10}),
          ctl::prompt("?SCCVER:Prompt", "Ver (D):", {104, 130, 34, 10}),
          ctl::entry("?SCCVER", "@s1", {140, 130, 14, 10}),
          ctl::button("?Guardar", "&Guardar", {150, 150, 48, 14}).defaultButton(),
          ctl::button("?Close", "&Cerrar", {204, 150, 48, 14}).withIcon("cancelar.ico")}};
  return layout;
}

class RightsEditor : public WindowManager {
 public:
  RightsEditor(data::Connection& db, const ControlNameQueue& controls,
               const RightsEditorTarget& target)
      : WindowManager(kRightsEditorProcedure),
        db_(db),
        controls_(controls),
        target_(target),
        window_(editorLayout()) {
    group_ = target.group;
    window_.bind("?Grupo", bind(group_));
    window_.bind("?SCCNOEJEC", bind(noEjec_));
    window_.bind("?SCCVER", bind(ver_));
    window_.setRows("?Lista", &rows_);
  }

  Level Init() override {
    // Any other level from the base means the start failed or was stopped, and the window is then
    // never opened.
    if (Level l = WindowManager::Init(); l != Level::Benign) return l;
    AddItem("?Close", Response::Cancelled);
    Open(window_);
    window_.setText("?Procedimiento", "Procedimiento: " + clip(target_.procedure));
    load();
    return Level::Benign;
  }

  Level TakeAccepted() override {
    Level l = WindowManager::TakeAccepted();
    if (field() == window_.number("?Grupo")) {
      // Another group means other rights for the same controls, so the list is built anew; letters
      // typed but not saved are dropped.
      load();
    } else if (field() == window_.number("?Guardar")) {
      save();
    }
    return l;
  }

  Level TakeNewSelection() override {
    // The entries follow the selected row, and their previous content is overwritten without being
    // stored.
    if (field() == window_.number("?Lista")) showRow(window_.selectedRow("?Lista"));
    return WindowManager::TakeNewSelection();
  }

 private:
  // The control queue decides which rows appear: a control without a stored right gets blank
  // letters, and a stored right whose control is not in the queue is not listed.
  void load() {
    auto stored = controlRights(db_, target_.application, target_.procedure, group_.str());
    rows_.rows().clear();
    for (std::size_t i = 1; i <= controls_.records(); ++i) {
      std::string name = clip(controls_.row(i).nombrecontrol.str());
      std::string a, b;
      for (const ControlRight& r : stored)
        if (upper(r.control) == upper(name)) {
          a = r.noEjec;
          b = r.ver;
        }
      rows_.rows().push_back({Value(name), Value(a), Value(b)});
    }
    window_.setRows("?Lista", &rows_);
    // With no controls, row 0 makes showRow blank both entries.
    showRow(rows_.rowCount() ? 1 : 0);
  }

  // List rows count from 1 and cells from 0, so row 3 is read from cell(2, 1) and cell(2, 2);
  // column 0 holds the control's name.
  void showRow(int row) {
    if (row >= 1 && static_cast<std::size_t>(row) <= rows_.rowCount()) {
      window_.selectRow("?Lista", row);
      noEjec_ = rows_.cell(row - 1, 1).toText();
      ver_ = rows_.cell(row - 1, 2).toText();
    } else {
      noEjec_ = "";
      ver_ = "";
    }
    window_.display();
  }

  void save() {
    // The typed letters have to be in noEjec_ and ver_ before they are checked below.
    window_.update();
    int row = window_.selectedRow("?Lista");
    if (row < 1 || static_cast<std::size_t>(row) > rows_.rowCount()) {
      message("Seleccione un control de la lista", "Seguridad por Control",
              MessageIcon::Exclamation);
      return;
    }
    std::string a = clip(noEjec_.str()), b = upper(clip(ver_.str()));
    // Blank is accepted because it is how a right is taken away: with both letters blank,
    // setControlRight deletes the row and inserts none. The procedure's mode is not set back by
    // that.
    if (!a.empty() && a != "1" && a != "2") {
      message("No Ejecutar debe ser 1, 2 o vacío", "Seguridad por Control",
              MessageIcon::Exclamation);
      window_.select("?SCCNOEJEC");
      return;
    }
    std::string name = rows_.cell(static_cast<std::size_t>(row - 1), 0).toText();
    setControlRight(db_, target_.application, target_.procedure, group_.str(), {name, a, b});
    // A procedure given a right on a control is under per-control rights from now on.
    if (!a.empty() && procedureMode(db_, target_.application, target_.procedure) != "1")
      setProcedureMode(db_, target_.application, target_.procedure, "1");
    // The row is replaced with the values just stored, "d" now shown as "D", which saves reading
    // the store again; the selection is then put back on the same row.
    rows_.rows()[static_cast<std::size_t>(row - 1)] = {Value(name), Value(a), Value(b)};
    window_.setRows("?Lista", &rows_);
    window_.selectRow("?Lista", row);
  }

  // Both references must outlive the editor; runRightsEditor ensures it by running the editor to
  // its end before it returns. The target is copied.
  data::Connection& db_;
  const ControlNameQueue& controls_;
  RightsEditorTarget target_;
  CString<5> group_;
  CString<2> noEjec_;
  CString<2> ver_;
  TableRows rows_;
  Window window_;
};

}  // namespace

void runRightsEditor(data::Connection& db, const ControlNameQueue& controls,
                     const FieldNameQueue& /*fields: no window fills it*/,
                     const RightsEditorTarget& target) {
  RightsEditor editor(db, controls, target);
  editor.Run();
}

}  // namespace qaru::services
