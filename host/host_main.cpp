#include "host/host_main.hpp"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/runtime/procedure_table.hpp"
#include "framework/data/connection.hpp"
#include "framework/qt/backend.hpp"
#include "framework/qt/qt_clipboard.hpp"
#include "framework/qt/qt_output_backend.hpp"
#include "framework/qt/qt_window_driver.hpp"
#include "framework/runtime/data_folder.hpp"
#include "framework/runtime/printable.hpp"
#include "framework/report/output_backend.hpp"
#include "framework/window/clipboard.hpp"
#include "framework/window/message_box.hpp"
#include "framework/window/window_driver.hpp"
#include "host/headless_run.hpp"
#include "host/host_session.hpp"
#include "host/menu_entries.hpp"
#include "platform/services/rights_store.hpp"

#ifndef QARU_DEMO_DIR
#define QARU_DEMO_DIR "host/demo"
#endif

namespace qaru::host {
namespace {

int listProcedures() {
  for (const ExportedProcedure* p : exportedProcedures().all())
    std::printf("%s\n", p->name.c_str());
  return 0;
}

int makeDemoDatabase(const std::string& url, int employees, unsigned long long seed, int salaryRows,
                     int accumulationRows) {
  if (employees < 1) {
    std::fprintf(stderr, "El número de empleados debe ser mayor que cero\n");
    return 2;
  }
  auto db = data::openConnection(url);
  createDemo(*db, employees, seed, salaryRows, accumulationRows);
  std::printf("Base de datos de demostración creada: %d empleados, usuario %s\n", employees,
              services::kDemoUser);
  return 0;
}

int runMenu(const std::string& db, const std::string& user) {
  std::unique_ptr<HostSession> opened;
  try {
    opened = std::make_unique<HostSession>(db, user);
  } catch (const std::exception& e) {
    // A person at the screen may not see the terminal: the reason the module
    // does not open (an unknown user, a database that is not the suite's)
    // is shown in a box as well.
    const std::string text = printable(data::messageFor(e));
    std::fprintf(stderr, "Error: %s\n", text.c_str());
    qt::QtWindowDriver driver;
    DriverScope scope(driver);
    message(text, "QARU - Informes Gerenciales", MessageIcon::Hand);
    return 3;
  }
  std::vector<qt::MenuCommand> commands;
  for (const MenuEntry& e : moduleMenu()) {
    const ExportedProcedure* p = exportedProcedures().find(e.procedure);
    commands.push_back({e.menu, e.text, [p, prepare = e.prepare] {
                          if (!prepare || prepare()) p->procedure();
                        }});
  }
  qt::QtWindowDriver driver;
  DriverScope scope(driver);
  // What a report puts on the clipboard (a refused statement) can be pasted elsewhere.
  qt::QtClipboard systemClipboard;
  setClipboard(&systemClipboard);
  struct ClipboardBack {
    ~ClipboardBack() { setClipboard(nullptr); }
  } clipboardBack;
  qt::runFrameWindow("QARU - Informes Gerenciales", commands);
  return 0;
}

// Without a display: the procedures, then every demo script whose procedure
// the module has, each run as `qaru run` would.
int runHeadlessDemo(const std::string& db, const std::string& user) {
  std::printf("Sin pantalla: se ejecuta la demostración sin ventanas.\nProcedimientos:\n");
  listProcedures();
  HostSession session(db, user);
  int ran = 0, failed = 0;
  // The demo scripts write their reports' files under out/ of the folder the demo runs in,
  // each into a folder of its own there, which its device step makes.
  std::error_code madeOut;
  std::filesystem::create_directories("out", madeOut);
  const std::filesystem::path dir = dataFolder("demo", QARU_DEMO_DIR);
  if (std::filesystem::is_directory(dir)) {
    // In the order of their names, whatever order the folder lists them in:
    // the demos share one session, so every machine runs them alike.
    std::vector<std::filesystem::path> scripts;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
      if (entry.path().extension() == ".script") scripts.push_back(entry.path());
    std::sort(scripts.begin(), scripts.end());
    for (const std::filesystem::path& script : scripts) {
      // ZEBO_WININFCOL.script runs ZEBO:WININFCOL.
      std::string procedure = script.stem().string();
      if (auto at = procedure.find('_'); at != std::string::npos) procedure[at] = ':';
      if (!exportedProcedures().find(procedure)) continue;
      std::printf("Ejecutando %s con %s\n", procedure.c_str(), script.c_str());
      RunOutcome r = runScripted(procedure, script);
      ++ran;
      if (!r.ok) {
        ++failed;
        std::fprintf(stderr, "%s: %s\n", procedure.c_str(), printable(r.reason).c_str());
      }
    }
  }
  if (ran == 0) std::printf("Ninguna ventana de demostración está registrada todavía.\n");
  return failed == 0 ? 0 : 1;
}

// The program's exit codes, as the README lists them: 0 done; 1 a script
// that did not match what the module did (or names no procedure of it);
// 2 a command line that is not valid; 3 the database or the module failed.
constexpr int kBadCommandLine = 2;

// The command line speaks the program's language: CLI11's own labels and
// its help flag in Spanish, and its errors told in Spanish by their kind.
void spanishCommandLine(CLI::App& app) {
  app.option_defaults()->group("Opciones");
  app.set_help_flag("-h,--help", "Muestra esta ayuda y termina");
  auto format = std::make_shared<CLI::Formatter>();
  format->label("Usage", "Uso");
  format->label("OPTIONS", "OPCIONES");
  format->label("SUBCOMMAND", "ORDEN");
  format->label("SUBCOMMANDS", "ÓRDENES");
  format->label("Positionals", "Argumentos");
  format->label("REQUIRED", "OBLIGATORIO");
  format->label("Excludes", "Excluye");
  format->label("Needs", "Necesita");
  format->label("Env", "Variable de entorno");
  app.formatter(format);
}

// The words after the first ": " of CLI11's message (what it names).
std::string namedIn(const std::string& text) {
  const auto at = text.find(": ");
  return at == std::string::npos ? std::string() : text.substr(at + 2);
}

std::string commandLineError(const CLI::ParseError& e) {
  const std::string text = e.what();
  if (dynamic_cast<const CLI::RequiredError*>(&e)) {
    // "PROCEDURE is required", "--script is required"
    const auto blank = text.find(' ');
    return "Falta " + (blank == std::string::npos ? text : text.substr(0, blank)) + " en la línea de órdenes";
  }
  if (dynamic_cast<const CLI::ExtrasError*>(&e))
    return "La línea de órdenes trae lo que no se esperaba: " + namedIn(text);
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&e))
    return "A una opción le falta su valor o le sobran valores: " + text;
  if (dynamic_cast<const CLI::ConversionError*>(&e) || dynamic_cast<const CLI::ValidationError*>(&e)) {
    // Name the option the value was given to.
    std::string option;
    for (std::size_t at = text.find("--"); at != std::string::npos && option.empty(); at = text.find("--", at + 2)) {
      std::size_t end = at + 2;
      while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '-')) ++end;
      option = text.substr(at, end - at);
    }
    return option.empty() ? "Un valor de la línea de órdenes no es válido"
                          : "El valor de " + option + " no es válido";
  }
  if (dynamic_cast<const CLI::RequiresError*>(&e) || dynamic_cast<const CLI::ExcludesError*>(&e))
    return "Esas opciones no van juntas";
  return "La línea de órdenes no es válida";
}

}  // namespace

int hostMain(int argc, char** argv) {
  CLI::App app{"QARU: informes gerenciales de nómina", "qaru"};
  spanishCommandLine(app);
  std::string db, user = services::kDemoUser;
  app.add_option("--db", db, "Base de datos: sqlite:RUTA o postgresql://...")->type_name("URL");
  app.add_option("--user", user, "Código del usuario")->type_name("USUARIO");

  auto* demoDb = app.add_subcommand("demo-db", "Crea y llena una base de datos de demostración");
  std::string demoUrl;
  int employees = 300;
  unsigned long long seed = 1;
  demoDb->add_option("URL", demoUrl, "sqlite:RUTA o postgresql://...")->required()->type_name("");
  demoDb->add_option("--employees", employees, "Número de empleados")->type_name("N");
  demoDb->add_option("--seed", seed, "Semilla de los datos")->type_name("N");
  int salaryRows = 0;
  demoDb->add_option("--salary-rows", salaryRows, "Filas de historia salarial por empleado (0: variable)")
      ->check(CLI::Range(0, 100).description("de 0 a 100"))
      ->type_name("N");
  int accumulationRows = 0;
  demoDb
      ->add_option("--accumulation-rows", accumulationRows,
                   "Acumulados por empleado en cada mes de su nómina (0: los de su cargo)")
      ->check(CLI::Range(0, 15).description("de 0 a 15"))
      ->type_name("N");

  auto* list = app.add_subcommand("list", "Lista los procedimientos exportados");

  auto* run = app.add_subcommand("run", "Ejecuta un procedimiento con un guion, sin pantalla");
  std::string procedure, script;
  run->add_option("PROCEDIMIENTO", procedure, "Procedimiento exportado, p. ej. ZEBO:WININFCOL")
      ->required()
      ->type_name("");
  run->add_option("--script", script, "Archivo del guion")->required()->type_name("ARCHIVO");
  run->add_option("--db", db, "Base de datos: sqlite:RUTA o postgresql://...")->type_name("URL");
  run->add_option("--user", user, "Código del usuario")->type_name("USUARIO");
  app.require_subcommand(0, 1);
  for (CLI::App* sub : {demoDb, list, run}) {
    sub->group("Órdenes");
    if (CLI::Option* help = sub->get_help_ptr()) help->group("Opciones");
  }

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::printf("%s", app.help().c_str());
    return 0;
  } catch (const CLI::ParseError& e) {
    std::fprintf(stderr, "%s\nqaru --help muestra cómo se usa.\n", commandLineError(e).c_str());
    return kBadCommandLine;
  }
  // The module's reports paint their PDFs, previews and printouts through
  // Qt, with a display or without one (offscreen).
  qt::QtOutputBackend outputs;
  report::OutputBackendScope outputsScope(outputs);
  try {
    if (*demoDb) return makeDemoDatabase(demoUrl, employees, seed, salaryRows, accumulationRows);
    if (*list) return listProcedures();
    if (*run) {
      HostSession session(db, user);
      RunOutcome r = runScripted(procedure, script);
      if (!r.ok) {
        std::fprintf(stderr, "%s\n", printable(r.reason).c_str());
        return 1;
      }
      return 0;
    }
    if (qt::hasDisplay()) return runMenu(db, user);
    return runHeadlessDemo(db, user);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Error: %s\n", printable(data::messageFor(e)).c_str());
    return 3;
  }
}

}  // namespace qaru::host
