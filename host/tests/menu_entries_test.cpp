#include "host/menu_entries.hpp"

#include <gtest/gtest.h>

#include "frame/procedure_table.hpp"

namespace {
void nothing() {}
}  // namespace

QARU_EXPORT_PROCEDURE("ZEBO:WININFCOL", nothing);
QARU_EXPORT_PROCEDURE("ZEBO:WINCLA", nothing);
QARU_EXPORT_PROCEDURE("ZEBO:WINOTRA", nothing);

namespace qaru::host {
namespace {

TEST(ModuleMenuTest, KnownEntriesByTheirTextCalledOnlyProceduresLeftOut) {
  std::vector<MenuEntry> menu = moduleMenu();
  ASSERT_EQ(menu.size(), 2u);
  EXPECT_EQ(menu[0].procedure, "ZEBO:WININFCOL");
  EXPECT_EQ(menu[0].text, "Informes &Columnarios");
  EXPECT_EQ(menu[1].procedure, "ZEBO:WINOTRA");
  EXPECT_EQ(menu[1].text, "ZEBO:WINOTRA");
}

}  // namespace
}  // namespace qaru::host
