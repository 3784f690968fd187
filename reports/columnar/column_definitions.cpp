#include "reports/columnar/column_definitions.hpp"

#include <string>

#include "framework/runtime/text.hpp"
#include "platform/dictionary/system_tables.hpp"
#include "platform/dictionary/table_files.hpp"

namespace qaru::columnar {

namespace {
std::string tooManyColumnsText(std::string_view code) {
  std::string text = kTooManyColumns;
  text.replace(text.find("%s"), 2, clip(code));
  return text;
}
}  // namespace

int loadColumnDefinitions(ColumnVector& columns, std::string_view code,
                          const MessageSink& showMessage) {
  data::FileManager& file = dict::fileOf(dict::crgTable());
  dict::Crg& crg = dict::crg();
  // Codes match without regard to letter case. In the key's order, byte by
  // byte, every spelling of a code lies between its upper-case and its
  // lower-case spelling ("SAL" <= "Sal" <= "sal"), and so may other codes
  // ("SAM"): the reading starts at the first, passes over those others and
  // ends after the last.
  file.clearLowest();
  crg.informe = upper(clip(code));
  file.set("CRGLLAVE");
  const std::string wanted = lower(clip(code));
  int n = 0;
  while (file.next()) {
    const std::string read = crg.informe.clipped();
    if (read > wanted) break;
    if (lower(read) != wanted) continue;
    if (n == kColumns) {
      if (showMessage) showMessage(tooManyColumnsText(code));
      break;
    }
    ++n;
    ColumnEntry& e = columns.at(n);
    e.prmcol = crg.columnDefHeading1.str();
    e.sgdcol = crg.columnDefHeading2.str();
    e.contador = 0;
    e.acumulador = 0;
    e.promedio = 0;
    e.ahora = 0;
    e.regla = crg.columnDefCondition.str();
  }
  return n;
}

}  // namespace qaru::columnar
