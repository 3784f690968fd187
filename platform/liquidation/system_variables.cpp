/*
 * Looks a variable up in VSV by key, then without regard to letter case, and falls back to the
 * caller's default.
 */
#include "platform/liquidation/system_variables.hpp"

#include "framework/runtime/text.hpp"
#include "platform/dictionary/system_tables.hpp"
#include "platform/dictionary/table_files.hpp"

namespace qaru::liquidation {

std::string leerVsv(std::string_view name, std::uint8_t, std::string_view, std::string_view,
                    std::string_view defaultValue, std::string_view, std::string_view) {
  dict::Vsv& v = dict::vsv();
  v = {};
  v.idvariable = name;
  if (dict::fileOf(dict::vsvTable()).fetch("VSVLLAVE")) return v.valor.clipped();
  // Names are the suite's own and read in any letter case ("rpt:logo").
  auto rows = dict::database().query(
      "SELECT VALOR FROM VSV WHERE UPPER(IDVARIABLE) = UPPER(?) ORDER BY IDVARIABLE",
      {std::string(clip(name))});
  // A row with an empty value answers the empty text, not the default. If several names differ
  // only in case, the first in IDVARIABLE order answers.
  if (rows->next()) return clip(rows->text(0));
  return std::string(defaultValue);
}

}  // namespace qaru::liquidation
