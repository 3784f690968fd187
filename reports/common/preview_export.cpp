/*
 * Collects report lines as text rows while the report prints, then hands them to the export dialog
 * on request. detailPrinted filters by band and rowAdd reads the getters at that moment, so it
 * must run while the printed record is still in the buffers. Both the menu command and exportTo go
 * through choose, which rebuilds columns and options but leaves the collected rows alone.
 */
#include "reports/common/preview_export.hpp"

#include <algorithm>
#include <filesystem>

namespace qaru::reports {

std::string exportStoredText(const Value& v) {
  return v.isText() ? std::string(v.textView()) : textFromNumber(v.toNumber());
}

PreviewExport::PreviewExport(PreviewExportDef decl) : decl_(std::move(decl)) {
  // Sized from decl_ because decl has been moved from; the cap also bounds every later loop over
  // the columns.
  values_.resize(std::min(decl_.columns.size(), services::kExportColumns));
}

void PreviewExport::rowAdd() {
  for (std::size_t k = 0; k < values_.size(); ++k) {
    const report::Getter& g = decl_.columns[k].value;
    // A column without a getter stores empty text, so later columns keep their positions.
    values_[k] = g ? exportStoredText(g()) : std::string();
  }
  qdat_.add(values_);
}

void PreviewExport::detailPrinted(std::string_view band) {
  if (!decl_.bands.empty() &&
      std::none_of(decl_.bands.begin(), decl_.bands.end(),
                   [band](const std::string& b) { return equalTextNoCase(b, band); }))
    return;
  rowAdd();
}

void PreviewExport::columnSetup() {
  // Emptied first, so choosing the command again does not duplicate columns; fieldpar_ is freed
  // below likewise.
  qhl_.free();
  std::string list;
  for (std::size_t k = 0; k < values_.size(); ++k) {
    const auto id = static_cast<std::int16_t>(k + 1);
    qhl_.buffer() = {id, decl_.columns[k].name, 100, decl_.columns[k].picture};
    qhl_.add();
    // Ids start at 1 and each is followed by a comma: three columns give "1,2,3,".
    list += std::to_string(id) + ",";
  }
  fieldpar_.free();
  auto option = [this](std::string_view value) {
    fieldpar_.buffer().value = value;
    fieldpar_.add();
  };
  option(list);
  option(";");
  option("Spanish");
  option("");
  option("1");
  option("");
  option(std::to_string(values_.size()));
  std::string formats = clip("HTML|");
  for (const char* f : {"EXCEL|", "WORD|", "ASCII|", "XML|"}) formats += f;
  option(formats);
  title_ = decl_.title;
  option("REPORT");
}

std::string PreviewExport::defaultFileName() const {
  std::string name = clip(decl_.procedureName);
  std::replace(name.begin(), name.end(), ':', '_');
  std::error_code ec;
  // With the error_code overload, an unreadable current folder yields the bare name instead of an
  // exception.
  const std::filesystem::path here = std::filesystem::current_path(ec);
  return ec ? name : (here / name).string();
}

services::ExportOutcome PreviewExport::choose(
    const std::optional<services::ExportChoice>& answer) {
  columnSetup();
  services::ExportRequest r;
  r.columns = &qhl_;
  r.rows = &qdat_;
  r.options = &fieldpar_;
  r.kind = 0;
  r.title = title_;
  r.flag = 0;
  r.given = 1;
  r.defaultFile = defaultFileName();
  return services::winExpExcel(r, answer);
}

void PreviewExport::addCommands(report::PrintPreviewClass& preview) {
  for (const auto& item : preview.menuItems())
    if (item.caption == kExportCaption) return;
  preview.addMenuItem(kExportCaption, [this] { choose(std::nullopt); });
}

void PreviewExport::exportTo(const std::string& format, const std::string& file) {
  choose(services::ExportChoice{format, file});
}

}  // namespace qaru::reports
