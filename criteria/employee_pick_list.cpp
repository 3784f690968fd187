/*
 * Shows the employees in a browse window with a surname locator and a select button.
 * EmployeesBySurname reads one record at a time into the EMP buffer, EmployeeBrowse composes the
 * full name from that buffer, and BrwEmpNom connects both to the window. The composed name travels
 * through glo().apenmb, which the second column reads back.
 */
#include "criteria/employee_pick_list.hpp"

#include "frame/parameter_window.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "framework/runtime/text.hpp"
#include "framework/window/browse.hpp"
#include "layouts/criteria_layouts.hpp"
#include "platform/dictionary/table_files.hpp"
#include "platform/dictionary/tables.hpp"

namespace qaru::criteria {
namespace {

// EMP read in surname order into this thread's buffer.
class EmployeesBySurname : public BrowseSource {
 public:
  RecordRef record() override { return dict::empRef(); }
  bool start() override {
    data::FileManager& emp = dict::fileOf("EMP");
    // Lowest key values are set before positioning, so the reading begins at the first surname and
    // not at whatever the buffer last held.
    emp.clearLowest();
    emp.set("EMP:EMPLLAVE5");
    return true;
  }
  bool next() override { return dict::fileOf("EMP").next(); }
};

// The second column: surname, one blank, given names, cut to the column's 35 characters.
class EmployeeBrowse : public Browse {
 public:
  void SetQueueRecord() override {
    const dict::Emp& e = dict::emp();
    // The name has to be in the global before the base call, because the column callback added in
    // setUp reads it from there.
    glo().apenmb = leftChars(clip(e.apellido.str()) + " " + clip(e.nombre.str()), 35);
    Browse::SetQueueRecord();
  }
};

class BrwEmpNom : public ParameterWindow {
 public:
  BrwEmpNom() : ParameterWindow(setup()) {}

  // Static because its result is the base class's constructor argument, needed before this
  // object's own members exist.
  static ParameterWindowDef setup() {
    ParameterWindowDef s;
    s.procedureName = "Zebo:BrwEMPNom";
    s.layout = &layouts::qaru003();
    s.uses = {{"?EMP:APELLIDO", bind(dict::emp().apellido)}};
    s.firstField = "?Browse:1";
    s.rightsControls = {"?Select:2", "?EMP:APELLIDO", "?Close", "?Help"};
    s.closeButtons = {{"?Close", Response::Cancelled}};
    s.tables = {"EMP"};
    s.fullLookupRun = false;
    return s;
  }

 protected:
  void setUp() override {
    browse_.Init("?Browse:1", source_, *this);
    browse_.SetSelectControl("?Select:2", true);
    win().setRows("?Browse:1", &browse_);
    browse_.AddSortOrder({"APELLIDO", "NOMBRE", "EMPLEADO"});
    browse_.AddLocator("?EMP:APELLIDO", "APELLIDO", false);
    // Fields are added in column order: code, composed name, sex.
    browse_.AddField("EMPLEADO");
    browse_.AddField([] { return Value(leftChars(glo().apenmb.str(), 35)); });
    browse_.AddField("SEXO");
    AddItem(browse_);
  }

 private:
  // Declared ahead of browse_, so it is destroyed after the browse that was given it in Init.
  EmployeesBySurname source_;
  EmployeeBrowse browse_;
};

}  // namespace

void zeboBrwEmpNom() {
  runWindowProcedure<BrwEmpNom>();
}

QARU_EXPORT_PROCEDURE("ZEBO:BRWEMPNOM", zeboBrwEmpNom);

}  // namespace qaru::criteria
