#pragma once
// KWD71:WINEXPEXCEL: the export dialog for a preview's data. The user picks
// one of the formats the options offer (row 8: "HTML|EXCEL|WORD|ASCII|XML|")
// and a file name; the dialog writes the file (export_writers.hpp) and
// closes. A name without an extension gets the format's. A file that
// cannot be written is told in a message and the dialog stays open for
// another name.
//
// Under a script the dialog is a window like any other
// (`window Kwd71:WinExpExcel`, `set ?Formato EXCEL`, `set ?Archivo F`,
// `press ?OkButton`), or its answer is given beforehand by the caller
// (the preview's `preview export FORMAT FILE`): then no window opens, and
// a failure is still told in a message.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "framework/runtime/text.hpp"
#include "platform/services/export_table.hpp"
#include "platform/services/export_writers.hpp"

namespace qaru::services {

// The arguments, in their order.
struct ExportRequest {
  const ExportColumnQueue* columns = nullptr;  // QHL
  const ExportTable* rows = nullptr;           // QDAT
  const ExportOptionQueue* options = nullptr;  // Q:FIELDPAR
  std::int16_t kind = 0;
  String<100> title;
  std::uint8_t flag = 0;
  std::optional<std::uint8_t> given;
  std::optional<std::string> defaultFile;  // without extension
};

// An answer given beforehand: a format name and a file.
struct ExportChoice {
  std::string format;
  std::string file;
};

// What was written, for the caller that wants to know (the reports do not).
struct ExportOutcome {
  bool written = false;
  std::filesystem::path file;
  ExportFormat format = ExportFormat::Html;
};

ExportOutcome winExpExcel(const ExportRequest& request,
                          const std::optional<ExportChoice>& answer = std::nullopt);

// The file a name stands for under a format: the name, with the format's
// extension when it has none.
std::filesystem::path exportFileFor(const std::string& name, ExportFormat format);

inline constexpr const char* kExportProcedure = "Kwd71:WinExpExcel";

}  // namespace qaru::services
