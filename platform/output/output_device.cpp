/*
 * Asks where a report goes and returns the answer as an OutputDevice, or nothing when the user
 * gives up. oGetDev is the entry: it takes a scripted answer from the window driver if there is
 * one, and otherwise runs OutputDeviceWindow on a copy of the current device. Both paths share
 * knownDestination and destinationNeedsFile, so they accept the same destinations and demand a
 * base name for the same ones. They differ on a missing folder: the dialog refuses it, while a
 * script has it created.
 */
#include "platform/output/output_device.hpp"

#include <cstdlib>
#include <filesystem>

#include "framework/runtime/system_reason.hpp"
#include "framework/runtime/text.hpp"
#include "framework/window/message_box.hpp"
#include "framework/window/window.hpp"
#include "framework/window/window_driver.hpp"
#include "framework/window/window_error.hpp"
#include "framework/window/window_manager.hpp"

namespace qaru::output {
namespace {

WindowLayout deviceLayout() {
  WindowLayout l;
  l.caption = "Dispositivo de salida";
  l.at = {0, 0, 220, 110};
  // The control names are repeated as strings in the window's bind calls and in TakeAccepted, so a
  // rename must reach all of them. The drop list repeats outputDestinations(), against which OK
  // checks the choice.
  l.controls = {
      ctl::prompt("?DestinoPrompt", "&Destino:", {8, 8, 50, 10}),
      ctl::dropList("?KWD:DESTINO", "Pantalla|Impresora|Archivo|Disco|MetaFile|Email",
                    {62, 8, 100, 12}),
      // "A&rchivo": Alt+A is the accept button's.
      ctl::prompt("?TmpfilePrompt", "A&rchivo:", {8, 26, 50, 10}),
      ctl::entry("?KWD:TMPFILE", "@s60", {62, 26, 134, 12})
          .msg("Nombre base de los archivos de salida, sin extensión"),
      ctl::button("?Examinar", "...", {198, 26, 14, 12}).tip("Elegir la carpeta y el nombre"),
      ctl::prompt("?NcopiasPrompt", "&Copias:", {8, 44, 50, 10}),
      ctl::spin("?KWD:NCOPIAS", "@n3", {62, 44, 40, 12}).range(1, 999),
      ctl::prompt("?GenprintPrompt", "&Impresora:", {8, 62, 50, 10}),
      ctl::entry("?KWD:GENPRINT", "@s30", {62, 62, 150, 12}),
      ctl::button("?OkButton", "&Aceptar", {100, 88, 50, 14}).defaultButton(),
      ctl::button("?CancelButton", "Cancelar", {160, 88, 50, 14}),
  };
  return l;
}

// A file chosen by its full name stands for the base name of the outputs:
// "R.pdf" or "R.kwt" gives "R".
std::string baseNameOf(const std::string& chosen) {
  // Just one extension comes off, and only a known one in any letter case: "R.PDF" gives "R",
  // "R.pdf.kwt" gives "R.pdf", and "R.v2" stays whole. The folder part is kept.
  std::filesystem::path p(chosen);
  const std::string ext = lower(p.extension().string());
  for (const char* known : {".pdf", ".kwt", ".wkw", ".wmf"})
    if (ext == known) p.replace_extension();
  return p.string();
}

// Edits its own copies of the device's fields, bound to the controls, and writes them to the
// caller's device only when OK passes every check. Until then the caller's device is unchanged.
class OutputDeviceWindow : public WindowManager {
 public:
  explicit OutputDeviceWindow(OutputDevice& d)
      : WindowManager(kOutputDeviceProcedure), device_(d), window_(deviceLayout()) {
    destination_ = d.destination;
    baseFile_ = d.baseFile;
    // The spin control runs from 1 to 999, so a zero or negative count starts at 1.
    copies_ = d.copies > 0 ? d.copies : 1;
    printer_ = d.printer;
    window_.bind("?KWD:DESTINO", bind(destination_));
    window_.bind("?KWD:TMPFILE", bind(baseFile_));
    window_.bind("?KWD:NCOPIAS", bind(copies_));
    window_.bind("?KWD:GENPRINT", bind(printer_));
  }
  Level Init() override {
    Level lvl = WindowManager::Init();
    if (lvl != Level::Benign) return lvl;
    Open(window_);
    // OK is not registered here because its checks in TakeAccepted must pass before the response
    // becomes Completed.
    AddItem("?CancelButton", Response::Cancelled);
    return Level::Benign;
  }
  Level TakeAccepted() override {
    if (event().control == window_.number("?Examinar")) {
      window_.update();
      WindowDriver* d = currentDriver();
      // Without a driver or a chosen file, the typed name stays as it is.
      if (auto chosen = d ? d->chooseFile("Archivo de salida", clip(baseFile_.str())) : std::nullopt) {
        baseFile_ = baseNameOf(*chosen);
        window_.display();
      }
      return Level::Benign;
    }
    if (event().control == window_.number("?OkButton")) {
      window_.update();
      // The checks run in order: destination, base name, folder. The first to fail tells the user
      // and returns before device_ or the response is set.
      std::string dest = knownDestination(destination_.str());
      if (dest.empty()) {
        message("Elija un destino de la lista", "Dispositivo de salida");
        return Level::Notify;
      }
      if (destinationNeedsFile(dest) && clip(baseFile_.str()).empty()) {
        message("Indique el nombre del archivo de salida", "Dispositivo de salida");
        window_.select("?KWD:TMPFILE");
        return Level::Notify;
      }
      if (destinationNeedsFile(dest)) {
        // Said here, while the name can still be changed, rather than by
        // each file the report would then fail to write.
        const std::filesystem::path folder = std::filesystem::path(clip(baseFile_.str())).parent_path();
        // With the error code, a folder that cannot be examined counts as missing instead of
        // throwing. A bare name such as "R" has an empty folder part and skips the test.
        std::error_code ec;
        if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
          message("La carpeta " + folder.string() + " no existe: elija una que exista con el botón ...",
                  "Dispositivo de salida", MessageIcon::Exclamation);
          window_.select("?KWD:TMPFILE");
          return Level::Notify;
        }
      }
      // The values follow the order of OutputDevice's members: destination, base file, copies,
      // printer.
      device_ = {dest, clip(baseFile_.str()), copies_ > 0 ? copies_ : 1, clip(printer_.str())};
      SetResponse(Response::Completed);
      return Level::Benign;
    }
    return WindowManager::TakeAccepted();
  }

 private:
  OutputDevice& device_;
  Window window_;
  // "Impresora", the longest destination, has 9 characters.
  CString<10> destination_;
  CString<61> baseFile_;
  std::int32_t copies_ = 1;
  CString<31> printer_;
};

// Turns the step's words into a device: "Archivo out/R 2" sets the destination, base file and
// copies and keeps the current printer. Words left out keep the current values, words after the
// fourth are ignored, and no words at all means giving up.
std::optional<OutputDevice> fromScript(const std::vector<std::string>& args,
                                       const OutputDevice& current) {
  if (args.empty() || equalTextNoCase(args[0], "Cancelar") || equalTextNoCase(args[0], "Cancel"))
    return std::nullopt;
  OutputDevice d = current;
  d.destination = knownDestination(args[0]);
  if (d.destination.empty())
    throw ScriptError("Guion: el destino '" + args[0] +
                      "' no es uno de Pantalla, Impresora, Archivo, Disco, MetaFile, Email");
  if (args.size() > 1) d.baseFile = args[1];
  if (args.size() > 2) {
    char* end = nullptr;
    long n = std::strtol(args[2].c_str(), &end, 10);
    // "3x" fails because text is left over, an empty word because it reads as 0, and a number too
    // large for long because strtol returns its limit, above 999.
    if (!end || *end != '\0' || n < 1 || n > 999)
      throw ScriptError("Guion: el número de copias '" + args[2] + "' no es válido");
    d.copies = static_cast<int>(n);
  }
  if (args.size() > 3) d.printer = args[3];
  // Tested after the merge, so a base name already in the current device is enough.
  if (destinationNeedsFile(d.destination) && clip(d.baseFile).empty())
    throw ScriptError("Guion: el destino " + d.destination + " necesita el nombre del archivo");
  // A script run unattended: the folder it names for its files is made, as a
  // person would make it before pressing OK.
  if (destinationNeedsFile(d.destination)) {
    const std::filesystem::path folder = std::filesystem::path(clip(d.baseFile)).parent_path();
    std::error_code ec;
    // create_directories also returns false when it had nothing to make, so an existing folder
    // must be ruled out first.
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec) &&
        !std::filesystem::create_directories(folder, ec))
      throw ScriptError("Guion: no se pudo crear la carpeta " + folder.string() + " (" + systemReason(ec) + ")");
  }
  return d;
}

}  // namespace

const std::vector<std::string>& outputDestinations() {
  static const std::vector<std::string> all = {"Pantalla", "Impresora", "Archivo",
                                               "Disco",    "MetaFile",  "Email"};
  return all;
}

// An empty result tells the dialog and the script path that the name is not one of the six.
std::string knownDestination(const std::string& name) {
  for (const auto& d : outputDestinations())
    if (equalTextNoCase(clip(name), d)) return clip(name);
  return {};
}

bool destinationNeedsFile(const std::string& destination) {
  for (const char* d : {"Archivo", "Disco", "MetaFile", "Email"})
    if (equalTextNoCase(clip(destination), d)) return true;
  return false;
}

// Any response other than Completed yields nullopt, and `current` itself is never changed.
std::optional<OutputDevice> oGetDev(const OutputDevice& current) {
  WindowDriver* driver = currentDriver();
  if (!driver)
    throw WindowError("No hay un controlador de ventanas para elegir el dispositivo de salida");
  if (auto args = driver->scriptedAnswer("device")) return fromScript(*args, current);
  OutputDevice chosen = current;
  OutputDeviceWindow w(chosen);
  if (w.Run() != Response::Completed) return std::nullopt;
  return chosen;
}

}  // namespace qaru::output
