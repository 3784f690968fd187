#pragma once
// The module's menu as the host offers it: each exported window procedure
// under its entry text, in one of the menus "&Salarios", "&Personal",
// "&Estadísticas", "&Acumulados" and "Prestaciones y &Bancos", in that order;
// a registered window without a known entry is offered under its own name in
// "&Otros".
#include <functional>
#include <string>
#include <vector>

namespace qaru::host {

struct MenuEntry {
  std::string procedure;  // "ZEBO:WININFCOL"
  std::string menu;       // "&Salarios"
  std::string text;       // "Informes &Columnarios"
  // What the host sets up before it calls the procedure; false: the person
  // gave up and nothing runs. Empty for the windows, which set their own.
  std::function<bool()> prepare;
};

// The entries of the procedures registered now.
std::vector<MenuEntry> moduleMenu();

// True for the procedures only other procedures of the module call (its
// choosers, forms, pick lists, grouping breaks, and the reports that their
// windows run): the menu does not offer them.
bool calledByTheModule(const std::string& procedure);

// The criteria of a columnar report the host calls without its window: the
// definition the person picks (`chooseDefinition` leaves its code in the
// LGJ buffer and answers true), with that definition's own filter and order,
// every employee, no classification. Nothing another feature left in
// GLO:FILTRADO, GLO:ORDEN or GLO:QCL stays. False when no definition was
// picked.
bool directColumnarCriteria(const std::function<bool()>& chooseDefinition);

}  // namespace qaru::host
