/*
 * Exports a table to a file, either from a prepared answer or through a dialog. winExpExcel builds
 * the layout, then takes one of the two routes; both name the file with exportFileFor and write it
 * with writeOrTell, which turns failures into messages. The window fills the caller's
 * ExportOutcome through a reference, so `written` stays false until a file has been written.
 */
#include "platform/services/export_dialog.hpp"

#include "framework/window/message_box.hpp"
#include "framework/window/window.hpp"
#include "framework/window/window_driver.hpp"
#include "framework/window/window_error.hpp"
#include "framework/window/window_manager.hpp"

namespace qaru::services {
namespace {

constexpr const char* kCaption = "Exportacion";

// Formats named HTML and EXCEL give "HTML|EXCEL", with no bar at the end. The text feeds the drop
// list and also the script error that names the choices.
std::string offered(const ExportLayout& layout) {
  std::string list;
  for (ExportFormat f : layout.formats) {
    if (!list.empty()) list += "|";
    list += exportFormatName(f);
  }
  return list;
}

WindowLayout dialogLayout(const ExportLayout& layout, std::size_t rows) {
  WindowLayout l;
  l.caption = "Exportar datos";
  l.at = {0, 0, 260, 104};
  l.controls = {
      ctl::string("?Titulo", layout.title, {8, 6, 244, 10}),
      ctl::string("?Registros", std::to_string(rows) + (rows == 1 ? " registro" : " registros"),
                  {8, 18, 244, 10}),
      ctl::prompt("?FormatoPrompt", "&Formato:", {8, 36, 40, 10}),
      ctl::dropList("?Formato", offered(layout), {52, 36, 80, 12}),
      ctl::prompt("?ArchivoPrompt", "&Archivo:", {8, 54, 40, 10}),
      ctl::entry("?Archivo", "@s255", {52, 54, 200, 12}),
      ctl::button("?OkButton", "&Exportar", {146, 82, 50, 14}).defaultButton(),
      ctl::button("?CancelButton", "&Cancelar", {202, 82, 50, 14}),
  };
  return l;
}

// Writes the file; on failure the message is shown and false answered.
bool writeOrTell(ExportFormat format, const ExportLayout& layout, const ExportTable& rows,
                 const std::filesystem::path& file) {
  try {
    writeExport(format, layout, rows, file);
    return true;
  } catch (const ExportError& e) {
    // An ExportError is shown as it stands; the handler below adds the file's path to the text of
    // other runtime errors. Exceptions of further types go on to the caller.
    message(e.what(), kCaption, MessageIcon::Exclamation);
  } catch (const RuntimeError& e) {
    message("No se pudo escribir el archivo " + file.string() + ": " + e.what(), kCaption,
            MessageIcon::Exclamation);
  }
  return false;
}

// The layout, the rows and the outcome are held by reference, so they must outlive the window.
// winExpExcel keeps them alive until Run returns.
class ExportWindow : public WindowManager {
 public:
  ExportWindow(const ExportLayout& layout, const ExportTable& rows, std::string file,
               ExportOutcome& outcome)
      : WindowManager(kExportProcedure),
        layout_(layout),
        rows_(rows),
        outcome_(outcome),
        window_(dialogLayout(layout, rows.records())) {
    // The first offered format is preselected; with none offered the field starts blank and OK
    // asks for a format.
    format_ = layout.formats.empty() ? "" : exportFormatName(layout.formats.front());
    file_ = file;
    window_.bind("?Formato", bind(format_));
    window_.bind("?Archivo", bind(file_));
  }
  Level Init() override {
    Level lvl = WindowManager::Init();
    if (lvl != Level::Benign) return lvl;
    Open(window_);
    AddItem("?CancelButton", Response::Cancelled);
    return Level::Benign;
  }
  Level TakeAccepted() override {
    // Controls other than OK are left to the base class.
    if (event().control != window_.number("?OkButton")) return WindowManager::TakeAccepted();
    // Must come before format_ and file_ are read, as these are the variables bound to the two
    // fields.
    window_.update();
    const auto format = exportFormatNamed(format_.str());
    if (!format) {
      message("Elija un formato de la lista", kCaption, MessageIcon::Exclamation);
      window_.select("?Formato");
      return Level::Notify;
    }
    const std::string name = clip(file_.str());
    if (name.empty()) {
      message("Indique el nombre del archivo", kCaption, MessageIcon::Exclamation);
      window_.select("?Archivo");
      return Level::Notify;
    }
    const std::filesystem::path file = exportFileFor(name, *format);
    // A failed write has already been told to the user. Setting no response keeps the window open,
    // with the file field selected for another name.
    if (!writeOrTell(*format, layout_, rows_, file)) {
      window_.select("?Archivo");
      return Level::Notify;
    }
    outcome_ = {true, file, *format};
    SetResponse(Response::Completed);
    return Level::Benign;
  }

 private:
  const ExportLayout& layout_;
  const ExportTable& rows_;
  ExportOutcome& outcome_;
  Window window_;
  CString<10> format_;
  CString<256> file_;
};

}  // namespace

std::filesystem::path exportFileFor(const std::string& name, ExportFormat format) {
  std::filesystem::path file(name);
  // += appends to the name itself, where /= would add a path component. A name such as "datos.txt"
  // keeps its extension whatever the format is.
  if (!file.has_extension()) file += exportFormatExtension(format);
  return file;
}

ExportOutcome winExpExcel(const ExportRequest& request, const std::optional<ExportChoice>& answer) {
  // Stand in for null pointers in the request, so the code below needs no null checks. Being
  // static, they also remain valid for the references the window holds.
  static const ExportColumnQueue noColumns;
  static const ExportOptionQueue noOptions;
  static const ExportTable noRows;
  const ExportLayout layout =
      exportLayout(request.columns ? *request.columns : noColumns,
                   request.options ? *request.options : noOptions, request.title.str());
  const ExportTable& rows = request.rows ? *request.rows : noRows;
  ExportOutcome outcome;
  if (answer) {
    const auto format = exportFormatNamed(answer->format);
    bool isOffered = false;
    // The format must be both known and among those offered. The test of `format` comes first
    // because an unknown name has no value to compare; past the throw below, dereferencing it is
    // therefore valid.
    for (ExportFormat f : layout.formats) isOffered = isOffered || (format && f == *format);
    if (!isOffered)
      throw ScriptError("Guion: el formato '" + answer->format + "' no es uno de " +
                        offered(layout));
    if (clip(answer->file).empty()) throw ScriptError("Guion: la exportación necesita el archivo");
    const std::filesystem::path file = exportFileFor(clip(answer->file), *format);
    // When writing fails the message has been shown, and the outcome goes back with `written`
    // false instead of an exception.
    if (writeOrTell(*format, layout, rows, file)) outcome = {true, file, *format};
    return outcome;
  }
  // Checked after the prepared answer has returned, since only the dialog route opens a window.
  if (!currentDriver()) throw WindowError("No hay un controlador de ventanas para exportar");
  ExportWindow w(layout, rows, request.defaultFile.value_or(""), outcome);
  w.Run();
  return outcome;
}

}  // namespace qaru::services
