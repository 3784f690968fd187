#pragma once
// The module's menu as the host offers it: each exported window procedure
// under the entry its menu layout gives it, in the layout's order; a
// registered window without a known entry is offered under its own name.
#include <functional>
#include <string>
#include <vector>

namespace qaru::host {

struct MenuEntry {
  std::string procedure;  // "ZEBO:WININFCOL"
  std::string menu;       // "&Informes"
  std::string text;       // "Informes &Columnarios"
  // What the host sets up before it calls the procedure; false: the person
  // gave up and nothing runs. Empty for the windows, which set their own.
  std::function<bool()> prepare;
};

// The entries of the procedures registered now.
std::vector<MenuEntry> moduleMenu();

// The criteria of a columnar report the host calls without its window: the
// definition the person picks (`chooseDefinition` leaves its code in the
// LGJ buffer and answers true), with that definition's own filter and order,
// every employee, no classification. Nothing another feature left in
// GLO:FILTRADO, GLO:ORDEN or GLO:QCL stays. False when no definition was
// picked.
bool directColumnarCriteria(const std::function<bool()>& chooseDefinition);

}  // namespace qaru::host
