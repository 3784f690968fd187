#include "host/menu_entries.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/runtime/procedure_table.hpp"

namespace {
void nothing() {}
}  // namespace

// A window of the module's the host has no entry for.
QARU_EXPORT_PROCEDURE("ZEBO:WINOTRA", nothing);

namespace qaru::host {
namespace {

// The module's 88 exported entries, one a line.
std::vector<std::string> moduleEntries() {
  std::ifstream in(QARU_MODULE_ENTRIES);
  std::vector<std::string> names;
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) names.push_back(line);
  return names;
}

bool isModules(const std::string& name) {
  for (const char* prefix : {"QARU:", "ZEBO:", "ZEB:", "ZEBX:"})
    if (name.rfind(prefix, 0) == 0) return true;
  return false;
}

// The letter after the lone "&" of a text, lower case; '\0' without one. A
// text with two marks gives '?', which no menu may hold.
char mnemonic(const std::string& text) {
  char found = '\0';
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] == '&') {
      ++i;
      continue;
    }
    found = found ? '?' : static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 1])));
  }
  return found;
}

std::string withoutMarks(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
  return text;
}

const std::vector<std::string> kMenus = {"&Salarios", "&Personal", "&Estadísticas", "&Acumulados",
                                         "Prestaciones y &Bancos"};

TEST(ModuleMenuTest, EveryExportedEntryIsInTheMenuOrCalledByAnotherProcedure) {
  const std::vector<std::string> entries = moduleEntries();
  ASSERT_EQ(entries.size(), 88u);
  // The module registers exactly these, no more and none under another name.
  std::vector<std::string> registered;
  for (const ExportedProcedure* p : exportedProcedures().all())
    if (isModules(p->name) && p->name != "ZEBO:WINOTRA") registered.push_back(p->name);
  EXPECT_EQ(registered, entries);

  std::map<std::string, int> offered;
  for (const MenuEntry& e : moduleMenu()) ++offered[e.procedure];
  for (const std::string& name : entries) {
    const bool called = calledByTheModule(name);
    EXPECT_EQ(offered[name] + (called ? 1 : 0), 1)
        << name << (called ? " is called by another procedure and offered in the menu"
                           : " is neither in the menu nor called by another procedure (or offered twice)");
    // Every window a person opens is offered: only choosers and forms are called.
    if (name.find(":WIN") != std::string::npos && called) {
      EXPECT_TRUE(name.find("WINCLA") != std::string::npos) << name << " is a window the menu should offer";
    }
  }
}

TEST(ModuleMenuTest, TheMenusGroupTheWindowsAndEachLetterOpensOneThing) {
  std::vector<std::string> menus;
  std::map<std::string, std::vector<MenuEntry>> byMenu;
  for (const MenuEntry& e : moduleMenu()) {
    if (!isModules(e.procedure) || e.procedure == "ZEBO:WINOTRA") continue;
    if (menus.empty() || menus.back() != e.menu) {
      EXPECT_EQ(std::count(menus.begin(), menus.end(), e.menu), 0) << e.menu << " is split";
      menus.push_back(e.menu);
    }
    byMenu[e.menu].push_back(e);
  }
  // One menu per kind of report, in this order; nothing of the module in "Otros".
  EXPECT_EQ(menus, kMenus);

  std::map<char, std::vector<std::string>> barLetters;
  for (const std::string& menu : menus) {
    barLetters[mnemonic(menu)].push_back(menu);
    std::map<char, std::vector<std::string>> letters;
    for (const MenuEntry& e : byMenu[menu]) letters[mnemonic(e.text)].push_back(e.text);
    for (const auto& [letter, texts] : letters) {
      EXPECT_TRUE(letter != '\0' && letter != '?') << menu << ": " << texts[0] << " needs one Alt letter";
      EXPECT_EQ(texts.size(), 1u) << menu << ": Alt+" << letter << " opens " << texts[0] << " and "
                                  << texts.back();
    }
  }
  for (const auto& [letter, names] : barLetters)
    EXPECT_EQ(names.size(), 1u) << "Alt+" << letter << " opens " << names[0] << " and " << names.back();

  // The entries of the module's menu layout keep their texts; the report no
  // window calls stands with the columnar window among the salary reports.
  auto entry = [&](const std::string& procedure) {
    for (const auto& [menu, entries] : byMenu)
      for (const MenuEntry& e : entries)
        if (e.procedure == procedure) return std::make_pair(menu, withoutMarks(e.text));
    return std::make_pair(std::string(), std::string());
  };
  EXPECT_EQ(entry("ZEBO:WININFCOL"), std::make_pair(kMenus[0], std::string("Informes Columnarios")));
  EXPECT_EQ(entry("ZEBO:WINAUMBON"),
            std::make_pair(kMenus[0], std::string("Aumentos y Bonificaciones del Personal")));
  EXPECT_EQ(entry("ZEBO:WINPROYECCION"), std::make_pair(kMenus[0], std::string("Proyeccion de Pensiones")));
  EXPECT_EQ(entry("ZEBO:RPTINFCOLSAL"),
            std::make_pair(kMenus[0], std::string("Informe Columnario por Salario...")));
  // No two entries read alike.
  std::set<std::string> texts;
  for (const auto& [menu, entries] : byMenu)
    for (const MenuEntry& e : entries) EXPECT_TRUE(texts.insert(withoutMarks(e.text)).second) << e.text;
}

TEST(ModuleMenuTest, AWindowTheHostDoesNotKnowIsOfferedUnderItsOwnName) {
  std::vector<MenuEntry> menu = moduleMenu();
  auto found = std::find_if(menu.begin(), menu.end(),
                            [&](const MenuEntry& e) { return e.procedure == "ZEBO:WINOTRA"; });
  ASSERT_NE(found, menu.end());
  EXPECT_EQ(found->text, "ZEBO:WINOTRA");
  EXPECT_EQ(found->menu, "&Otros");
  EXPECT_FALSE(static_cast<bool>(found->prepare));
}

}  // namespace
}  // namespace qaru::host
