#include "host/menu_entries.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "framework/runtime/procedure_table.hpp"

namespace {
void nothing() {}
}  // namespace

QARU_EXPORT_PROCEDURE("ZEBO:WININFCOL", nothing);
QARU_EXPORT_PROCEDURE("ZEBO:WINCLA", nothing);
QARU_EXPORT_PROCEDURE("ZEBO:WINOTRA", nothing);

namespace qaru::host {
namespace {

TEST(ModuleMenuTest, KnownEntriesByTheirTextCalledOnlyProceduresLeftOut) {
  // The module's own procedures are linked here too: look at the ones the test knows.
  std::vector<MenuEntry> menu = moduleMenu();
  ASSERT_FALSE(menu.empty());
  EXPECT_EQ(menu[0].procedure, "ZEBO:WININFCOL");
  EXPECT_EQ(menu[0].text, "Informes &Columnarios");
  auto find = [&](const char* name) {
    return std::find_if(menu.begin(), menu.end(),
                        [&](const MenuEntry& e) { return e.procedure == name; });
  };
  ASSERT_NE(find("ZEBO:WINOTRA"), menu.end());
  EXPECT_EQ(find("ZEBO:WINOTRA")->text, "ZEBO:WINOTRA");
  EXPECT_EQ(find("ZEBO:WINCLA"), menu.end());
  EXPECT_EQ(find("ZEBO:RPTINFCOLANT"), menu.end());  // the columnar window calls it
}

}  // namespace
}  // namespace qaru::host
