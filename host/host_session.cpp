#include "host/host_session.hpp"

#include <cstdio>
#include <cstdlib>

#include "frame/globals.hpp"
#include "frame/module_entry.hpp"
#include "frame/module_objects.hpp"
#include "frame/module_thread.hpp"
#include "framework/runtime/error.hpp"
#include "framework/runtime/text.hpp"
#include "platform/dictionary/demo_database.hpp"
#include "platform/dictionary/table_files.hpp"
#include "platform/liquidation/system_variables.hpp"
#include "platform/services/rights_store.hpp"

namespace qaru::host {

std::filesystem::path defaultDemoDatabase() {
  std::filesystem::path base;
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) {
    base = x;
  } else if (const char* h = std::getenv("HOME"); h && *h) {
    base = std::filesystem::path(h) / ".local" / "share";
  } else {
    throw RuntimeError(
        "No se sabe donde guardar la base de datos de demostracion: "
        "defina XDG_DATA_HOME o HOME, o indique --db");
  }
  return base / "qaru" / "demo.sqlite";
}

std::string defaultDatabaseUrl() {
  return "sqlite:" + defaultDemoDatabase().string();
}

void createDemo(data::Connection& db, int employees, unsigned long long seed) {
  dict::DemoOptions options;
  options.employees = employees;
  options.seed = seed;
  dict::createDemoDatabase(db, options);
  data::Transaction tx(db);
  services::seedDemoRights(db, kApplication);
  tx.commit();
}

namespace {

std::unique_ptr<data::Connection> openDatabase(const std::string& url) {
  if (!url.empty()) return data::openConnection(url);
  std::filesystem::path file = defaultDemoDatabase();
  if (std::filesystem::exists(file)) return data::openConnection("sqlite:" + file.string());
  std::filesystem::create_directories(file.parent_path());
  std::fprintf(stderr, "Creando la base de datos de demostracion en %s ...\n", file.c_str());
  auto db = data::openConnection("sqlite:" + file.string());
  try {
    createDemo(*db, 300, 1);
  } catch (...) {
    db.reset();
    std::filesystem::remove(file);  // a half-made demo would be taken as made next time
    throw;
  }
  return db;
}

}  // namespace

HostSession::HostSession(const std::string& databaseUrl, const std::string& user)
    : db_(openDatabase(databaseUrl)), user_(upper(clip(user))) {
  settings_.Init(kModuleIniFile);
  if (!services::hasRightsTables(*db_)) {
    std::fprintf(stderr,
                 "La base de datos no tiene usuarios ni derechos; se crean sus tablas vacias.\n");
    services::createRightsTables(*db_);
  }
  dict::useDatabase(db_.get());
  ServiceGlobals& k = kwd();
  k.aplicacion = kApplication;
  k.usuario = user_;
  k.grupo = services::userGroup(*db_, user_);
  k.cnfopcion = kVersion;
  dict::glo().usuario = user_;
  // The company every page header names is the suite's, kept among its system
  // variables; the module itself never sets it.
  dict::glo().empresa = liquidation::leerVsv("NomEmpresa", 0, "Nombre de la empresa", "Alfanumerica", "");
  // Loading libqaru.so has set the module's objects up; QARU:INIT adopts ours.
  qaruInit(&errors_, &settings_);
}

HostSession::~HostSession() {
  qaruKill();
  dict::useDatabase(nullptr);
}

}  // namespace qaru::host
