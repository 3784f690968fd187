#pragma once
// PreviewExport: the "Exportacion" command of a report's preview. While the
// report runs, every detail line it prints is kept as a row of the export
// table (QDAT), from the same values the line printed; when the user
// chooses the command, the column list (QHL), the nine option rows
// (Q:FIELDPAR) and the title are made anew and handed with the rows to the
// export dialog of the system services (KWD71:WINEXPEXCEL), whose default
// file name is the report's procedure name with "_" for ":" in the current
// folder. The preview stays open; the command may be chosen again.
//
// A report states its columns (name, picture, value), its title and which
// of its detail bands are exported:
//
//   PreviewExportDef{.procedureName = "Zebo:RptAumento",
//                     .title = "Reporte Aumento de loss Empleados ",
//                     .columns = {{"CAMRPMTO", "@S20", [] { return Value(glo().camrpmto.str()); }},
//                                 ...}};
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/report/layout.hpp"
#include "framework/report/print_preview.hpp"
#include "framework/runtime/text.hpp"
#include "platform/services/export_dialog.hpp"
#include "platform/services/export_table.hpp"
#include "reports/common/preview_output.hpp"

namespace qaru::reports {

struct ExportColumnDef {
  std::string name;     // QHL:NOMBRE
  std::string picture;  // QHL:PICT
  report::Getter value; // the value the printed line shows in this column
};

struct PreviewExportDef {
  std::string procedureName;
  std::string title;  // kept whole, blank-padded to 100
  std::vector<ExportColumnDef> columns;
  // The detail bands whose lines become rows; empty: every detail band. A
  // report that names them prints them by name.
  std::vector<std::string> bands;
};

// The menu item of the preview window that runs the export.
inline constexpr int kExportCommand = -1025;
inline constexpr const char* kExportCaption = kExportCommandCaption;

// The report frame's export output: decl.previewExport =
//   [this] { return std::make_unique<PreviewExport>(exportDef()); };
class PreviewExport : public PreviewExportOutput {
 public:
  explicit PreviewExport(PreviewExportDef decl);
  ~PreviewExport() override = default;

  // ExportRowAdd: a row from the columns' values, as they stand now.
  void rowAdd();
  // ExportColumnSetup: QHL, Q:FIELDPAR and the title, made anew.
  void columnSetup();
  // What the command does: the setup, then the dialog, given its answer
  // beforehand by a script (or shown when there is none).
  services::ExportOutcome choose(const std::optional<services::ExportChoice>& answer);

  // A detail band was printed: its line becomes a row when the band is exported.
  void detailPrinted(std::string_view band) override;
  // The preview opens: the command joins its menu.
  void addCommands(report::PrintPreviewClass& preview) override;
  // A script's "preview export FORMAT FILE".
  void exportTo(const std::string& format, const std::string& file) override;

  const services::ExportColumnQueue& columns() const { return qhl_; }
  const services::ExportTable& rows() const { return qdat_; }
  const services::ExportOptionQueue& options() const { return fieldpar_; }
  const String<100>& title() const { return title_; }
  // The default file name the dialog gets: the current folder, "/", the
  // procedure name with "_" for ":", no extension.
  std::string defaultFileName() const;

 private:
  PreviewExportDef decl_;
  services::ExportColumnQueue qhl_;
  services::ExportTable qdat_;
  services::ExportOptionQueue fieldpar_;
  String<100> title_;
  std::vector<std::string> values_;
};

// The value of a column as the export table stores it: a text unchanged, a
// number (a date is its day number) as plain decimal text.
std::string exportStoredText(const Value& v);

}  // namespace qaru::reports
