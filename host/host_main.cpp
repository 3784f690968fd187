#include "host/host_main.hpp"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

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

int makeDemoDatabase(const std::string& url, int employees, unsigned long long seed, int salaryRows) {
  if (employees < 1) {
    std::fprintf(stderr, "El numero de empleados debe ser mayor que cero\n");
    return 2;
  }
  auto db = data::openConnection(url);
  createDemo(*db, employees, seed, salaryRows);
  std::printf("Base de datos de demostracion creada: %d empleados, usuario %s\n", employees,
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
    commands.push_back({e.menu, e.text, [p] { p->procedure(); }});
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
  std::printf("Sin pantalla: se ejecuta la demostracion sin ventanas.\nProcedimientos:\n");
  listProcedures();
  HostSession session(db, user);
  int ran = 0, failed = 0;
  // The demo scripts write their reports' files under out/ of the folder the demo runs in.
  std::error_code madeOut;
  std::filesystem::create_directories("out", madeOut);
  const std::filesystem::path dir = dataFolder("demo", QARU_DEMO_DIR);
  if (std::filesystem::is_directory(dir)) {
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      if (entry.path().extension() != ".script") continue;
      // ZEBO_WININFCOL.script runs ZEBO:WININFCOL.
      std::string procedure = entry.path().stem().string();
      if (auto at = procedure.find('_'); at != std::string::npos) procedure[at] = ':';
      if (!exportedProcedures().find(procedure)) continue;
      std::printf("Ejecutando %s con %s\n", procedure.c_str(), entry.path().c_str());
      RunOutcome r = runScripted(procedure, entry.path());
      ++ran;
      if (!r.ok) {
        ++failed;
        std::fprintf(stderr, "%s: %s\n", procedure.c_str(), printable(r.reason).c_str());
      }
    }
  }
  if (ran == 0) std::printf("Ninguna ventana de demostracion esta registrada todavia.\n");
  return failed == 0 ? 0 : 1;
}

}  // namespace

int hostMain(int argc, char** argv) {
  CLI::App app{"QARU: informes gerenciales de nomina", "qaru"};
  std::string db, user = services::kDemoUser;
  app.add_option("--db", db, "Base de datos: sqlite:RUTA o postgresql://...");
  app.add_option("--user", user, "Codigo del usuario");

  auto* demoDb = app.add_subcommand("demo-db", "Crea y llena una base de datos de demostracion");
  std::string demoUrl;
  int employees = 300;
  unsigned long long seed = 1;
  demoDb->add_option("URL", demoUrl, "sqlite:RUTA o postgresql://...")->required();
  demoDb->add_option("--employees", employees, "Numero de empleados");
  demoDb->add_option("--seed", seed, "Semilla de los datos");
  int salaryRows = 0;
  demoDb->add_option("--salary-rows", salaryRows, "Filas de historia salarial por empleado (0: variable)")
      ->check(CLI::Range(0, 100));

  auto* list = app.add_subcommand("list", "Lista los procedimientos exportados");

  auto* run = app.add_subcommand("run", "Ejecuta un procedimiento con un guion, sin pantalla");
  std::string procedure, script;
  run->add_option("PROCEDURE", procedure, "Procedimiento exportado, p. ej. ZEBO:WININFCOL")
      ->required();
  run->add_option("--script", script, "Archivo del guion")->required();
  run->add_option("--db", db, "Base de datos: sqlite:RUTA o postgresql://...");
  run->add_option("--user", user, "Codigo del usuario");
  app.require_subcommand(0, 1);

  CLI11_PARSE(app, argc, argv);
  // The module's reports paint their PDFs, previews and printouts through
  // Qt, with a display or without one (offscreen).
  qt::QtOutputBackend outputs;
  report::OutputBackendScope outputsScope(outputs);
  try {
    if (*demoDb) return makeDemoDatabase(demoUrl, employees, seed, salaryRows);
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
