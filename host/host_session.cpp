#include "host/host_session.hpp"

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "frame/globals.hpp"
#include "frame/module_entry.hpp"
#include "frame/module_objects.hpp"
#include "frame/module_thread.hpp"
#include "framework/data/database_url.hpp"
#include "framework/data/sql_ddl.hpp"
#include "framework/runtime/error.hpp"
#include "framework/runtime/text.hpp"
#include "platform/dictionary/demo_database.hpp"
#include "platform/dictionary/table_files.hpp"
#include "platform/dictionary/tables.hpp"
#include "platform/liquidation/system_variables.hpp"
#include "platform/services/rights_store.hpp"
#include "platform/services/rights_tables.hpp"

namespace qaru::host {

std::filesystem::path defaultDemoDatabase() {
  std::filesystem::path base;
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) {
    base = x;
  } else if (const char* h = std::getenv("HOME"); h && *h) {
    base = std::filesystem::path(h) / ".local" / "share";
  } else {
    throw RuntimeError(
        "No se sabe dónde guardar la base de datos de demostración: "
        "defina XDG_DATA_HOME o HOME, o indique --db");
  }
  return base / "qaru" / "demo.sqlite";
}

std::string defaultDatabaseUrl() {
  return "sqlite:" + defaultDemoDatabase().string();
}

void createDemo(data::Connection& db, int employees, unsigned long long seed, int salaryRows,
                int accumulationRows) {
  dict::DemoOptions options;
  options.employees = employees;
  options.seed = seed;
  options.salaryRows = salaryRows;
  options.accumulationRows = accumulationRows;
  dict::createDemoDatabase(db, options);
  data::Transaction tx(db);
  services::seedDemoRights(db, kApplication);
  tx.commit();
}

namespace {

// The names of the tables the module reads, the dictionary's and the rights tables.
std::vector<std::string> suiteTables() {
  std::vector<const data::TableDef*> tables = dict::allTables();
  for (const data::TableDef* t : {&services::kwdUsrTable(), &services::kwdDerTable(),
                                  &services::kwdSprTable(), &services::kwdSccTable()})
    tables.push_back(t);
  std::vector<std::string> names;
  for (const data::TableDef* t : tables) names.push_back(t->name);
  return names;
}

// The demo file keeps the generation of its rows as its own version number
// (0 in a file made before the number was kept).
int demoRowsGeneration(data::Connection& db) {
  auto c = db.query("PRAGMA user_version");
  return c->next() ? static_cast<int>(c->integer(0)) : 0;
}

bool demoIsStale(data::Connection& db) {
  return !data::missingTables(db, suiteTables()).empty() ||
         demoRowsGeneration(db) < dict::kDemoRowsGeneration;
}

std::unique_ptr<data::Connection> openDatabase(const std::string& url) {
  if (!url.empty()) {
    // The suite's database is opened, never made: a mistyped file name must
    // not leave a new empty database behind.
    data::DatabaseTarget target = data::parseDatabaseUrl(url);
    std::error_code ec;
    if (target.kind == data::DatabaseKind::Sqlite && !std::filesystem::exists(target.target, ec))
      throw RuntimeError("No existe la base de datos " + target.target +
                         " (una base de datos de demostración se crea con: qaru demo-db URL)");
    return data::openConnection(url);
  }
  std::filesystem::path file = defaultDemoDatabase();
  if (std::filesystem::exists(file)) {
    auto db = data::openConnection("sqlite:" + file.string());
    if (!demoIsStale(*db)) return db;
    // The demo is the module's own: one made by an earlier version, before
    // the tables a newer report reads or the rows it prints, is made again
    // rather than refused.
    db.reset();
    std::filesystem::remove(file);
    std::fprintf(stderr, "La base de datos de demostración es de una versión anterior del módulo.\n");
  }
  std::filesystem::create_directories(file.parent_path());
  std::fprintf(stderr, "Creando la base de datos de demostración en %s ...\n", file.c_str());
  auto db = data::openConnection("sqlite:" + file.string());
  try {
    createDemo(*db, 300, 1);
    db->execute("PRAGMA user_version = " + std::to_string(dict::kDemoRowsGeneration));
  } catch (...) {
    db.reset();
    std::filesystem::remove(file);  // a half-made demo would be taken as made next time
    throw;
  }
  return db;
}

}  // namespace

void checkSuiteDatabase(data::Connection& db, const std::string& user) {
  const std::vector<std::string> missing = data::missingTables(db, suiteTables());
  if (!missing.empty()) {
    std::string names;
    const std::size_t shown = std::min<std::size_t>(missing.size(), 6);
    for (std::size_t i = 0; i < shown; ++i) names += (i ? ", " : "") + missing[i];
    if (missing.size() > shown) names += " y " + std::to_string(missing.size() - shown) + " mas";
    throw RuntimeError("La base de datos no es la de la nómina: le faltan tablas que el módulo lee (" + names +
                       "). No se cambió nada; indique la base de datos de la nómina o cree una de "
                       "demostración con: qaru demo-db URL");
  }
  // The host stands in for the suite's login: the user must be one of the
  // suite's users, whom it takes at their word (the database login is the
  // only password asked).
  if (!services::userExists(db, user))
    throw RuntimeError("El usuario " + (user.empty() ? std::string("(vacío)") : user) +
                       " no está registrado en la tabla de usuarios (KWDUSR) de esta base de datos");
}

HostSession::HostSession(const std::string& databaseUrl, const std::string& user)
    : db_(openDatabase(databaseUrl)), user_(upper(clip(user))) {
  settings_.Init(kModuleIniFile);
  checkSuiteDatabase(*db_, user_);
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
  // So is the user's company, which the levels whose values are kept per
  // company are read under.
  dict::glo().ciausr = liquidation::leerVsv("CiaUsuario", 0, "Compañía del usuario", "Alfanumerica", "");
  // The reports' logo is the site's setting; without it they print the module's own.
  k.logo = settings_.TryFetch("Informes", "Logo").value_or("");
  // Loading libqaru.so has set the module's objects up; QARU:INIT adopts ours.
  qaruInit(&errors_, &settings_);
}

HostSession::~HostSession() {
  qaruKill();
  dict::useDatabase(nullptr);
}

}  // namespace qaru::host
