// The criteria windows' layouts: each makes a window, carries the controls its
// procedure names (for events, bindings and per-control rights) and the list
// columns the users read.
#include <gtest/gtest.h>

#include "layouts/criteria_layouts.hpp"

namespace qaru::layouts {
namespace {

// One row of the table below. The layout is held as a function pointer, so a window's layout is
// fetched when the loop reaches its row, not when the table is built.
struct LayoutCase {
  // Tells the cases apart in failure output, which the caption cannot do: QARU004 and QARU005 both
  // read "Estado Civil".
  const char* name;
  const WindowLayout& (*layout)();
  const char* caption;
  // Names that must be present. The list need not be complete, as a further control in the window
  // does not fail the test.
  std::vector<std::string> controls;
};

// Guards the names by which procedures reach their controls. Renaming a control in a layout fails
// here, and the spelling is given exactly as the layout has it, case included.
TEST(CriteriaLayoutsTest, EachWindowHasTheControlsItsProcedureNames) {
  const LayoutCase cases[] = {
      {"QARU002", qaru002, "Asignar Clasificacion",
       {"?QCL:CLASIFICA", "?QCL:CNS", "?QCL:CAMPO", "?QCL:DESDE", "?Button3", "?QCL:HASTA",
        "?Button4", "?glo:f_d", "?glo:f_h", "?Button2", "?Cancel"}},
      {"QARU003", qaru003, "Archivo de Empleados",
       {"?Browse:1", "?Select:2", "?Tab:2", "?EMP:APELLIDO", "?Close", "?Help"}},
      {"QARU004", qaru004, "Estado Civil", {"?List", "?Close", "?Cancel"}},
      {"QARU005", qaru005, "Estado Civil", {"?List", "?Close", "?Cancel"}},
      {"QARU006", qaru006, "Seleccion de Campos de Clasificación",
       {"?LIST1", "?Button2", "?Button3", "?Cancel"}},
      {"QARU056", qaru056, "Seleccion de Campos de Clasificación",
       {"?LIST1", "?Button2", "?Button3", "?Cancel"}},
      {"QARU026", qaru026, "Asignar Clasificacion",
       {"?QCL:CLASIFICA", "?GLO:QCL:CNS:PROMPT", "?QCL:CNS", "?QCL:DESDE", "?Button3", "?GLO:F_D",
        "?QCL:HASTA", "?Button4", "?GLO:F_H", "?Button2", "?Cancel"}},
      {"QARU027", qaru027, "Datos de la agrupacion de empleados",
       {"?SHEET1", "?TAB1", "?LIST1", "?Close", "?Cancel"}},
      {"QARU028", qaru028, "Seleccion de Campos de Clasificación",
       {"?LIST1", "?Button2", "?Button3", "?Cancel"}},
      {"QARU034", qaru034, "Asignar Clasificacion",
       {"?QCL:CNS:PROMPT", "?QCL:DESDE", "?Button3", "?QCL:HASTA", "?Button4", "?Button2",
        "?Cancel"}},
      {"QARU035", qaru035, "Clasificación", {"?LIST1", "?OkButton", "?Close", "?Cancel"}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    Window w(c.layout());
    EXPECT_EQ(w.caption(), c.caption);
    // A result of 0 from find means no such control. EXPECT lets the loop go on, so one run
    // reports each missing name.
    for (const std::string& control : c.controls) EXPECT_NE(w.find(control), 0) << control;
  }
}

// Compares whole header vectors, so a missing, added or reordered column fails as well as a
// changed text. The empty fifth header of QARU006 and QARU056 stands for a column without a
// heading and still counts.
TEST(CriteriaLayoutsTest, ListColumnsAsUsersReadThem) {
  struct Case {
    const WindowLayout& (*layout)();
    const char* list;
    std::vector<std::string> headers;
  };
  const Case cases[] = {
      {qaru006, "?LIST1", {"Prioridad", "Clasificacion", "Desde", "Hasta", ""}},
      {qaru056, "?LIST1", {"Prioridad", "Clasificacion", "Desde", "Hasta", ""}},
      {qaru035, "?LIST1", {"Prioridad", "Clasificación", "Desde", "Hasta", "Campo a Listar"}},
      {qaru003, "?Browse:1", {"Empleado", "Apellido               Nombre", "Sexo"}},
      {qaru004, "?List", {"Estado Civil", "Descripción"}},
      {qaru005, "?List", {"SEXO", "DESCRIPCION"}},
      {qaru027, "?LIST1", {"Dato", "Descripcion", "Agrupacion"}},
  };
  for (const Case& c : cases) {
    Window w(c.layout());
    std::vector<std::string> headers;
    // Headers are gathered in column order, the order the expected lists use.
    for (const ListColumn& col : w.control(c.list).columns) headers.push_back(col.header);
    EXPECT_EQ(headers, c.headers) << c.layout().caption;
  }
}

}  // namespace
}  // namespace qaru::layouts
