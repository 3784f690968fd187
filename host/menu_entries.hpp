#pragma once
// The module's menu as the host offers it: each exported window procedure
// under the entry its menu layout gives it, in the layout's order; a
// registered window without a known entry is offered under its own name.
#include <string>
#include <vector>

namespace qaru::host {

struct MenuEntry {
  std::string procedure;  // "ZEBO:WININFCOL"
  std::string menu;       // "&Informes"
  std::string text;       // "Informes &Columnarios"
};

// The entries of the procedures registered now.
std::vector<MenuEntry> moduleMenu();

}  // namespace qaru::host
