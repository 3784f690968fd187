#include "platform/liquidation/structure_levels.hpp"

#include "framework/runtime/text.hpp"
#include "platform/dictionary/organisation_tables.hpp"
#include "platform/dictionary/table_files.hpp"

namespace qaru::liquidation {

std::string verDtr(std::string_view levelLabel, std::uint8_t) {
  dict::Dtr& d = dict::dtr();
  d = {};
  const std::string label = clip(levelLabel);
  if (label.empty()) return {};
  d.levelLabel = label;
  if (!dict::fileOf(dict::dtrTable()).fetch("DTRLLAVE")) {
    // The choosers spell some levels in their own letter case ("Ccosto"):
    // the level is the same.
    auto rows = dict::database().query(
        "SELECT NIVEL FROM DTR WHERE UPPER(NIVEL) = UPPER(?) ORDER BY NIVEL", {label});
    if (!rows->next()) return {};
    d.levelLabel = rows->text(0);
    if (!dict::fileOf(dict::dtrTable()).fetch("DTRLLAVE")) return {};
  }
  std::string name = d.levelName.clipped();
  return name.empty() ? d.levelLabel.clipped() : name;
}

}  // namespace qaru::liquidation
