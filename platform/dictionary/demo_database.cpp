#include "platform/dictionary/demo_database.hpp"

#include <algorithm>

#include "framework/data/connection.hpp"
#include "framework/data/sql_ddl.hpp"
#include "platform/dictionary/demo_catalogue.hpp"
#include "platform/dictionary/demo_generator.hpp"
#include "platform/dictionary/tables.hpp"

namespace qaru::dict {

namespace demo {

void Writers::flushAll() {
  for (auto& [table, w] : writers_) w->finish();
}

data::TableWriter& Writers::writer(const data::TableDef& table) {
  auto& w = writers_[&table];
  // The whole database is one transaction of createDemoDatabase.
  if (!w) {
    // Long statements pay on PostgreSQL, where each one is a round trip.
    const int columns = static_cast<int>(table.columns.size());
    const int rows = std::max(1, std::min(1000, 30000 / std::max(1, columns)));
    w = std::make_unique<data::TableWriter>(db_, table, data::TableWriter::Options{rows, 0});
  }
  return *w;
}

double cycleFraction(const std::string& payrollType) {
  if (payrollType == kFortnightly) return 15.0 / 30.0;
  if (payrollType == kWeekly) return 7.0 / 30.0;
  return 1.0;
}

}  // namespace demo

Date demoClosingDate() {
  return dateFromYmd(2024, 12, 31);
}

void createDictionarySchema(data::Connection& db) {
  for (const data::TableDef* t : allTables()) data::createTable(db, *t);
}

bool hasDictionaryTables(data::Connection& db) {
  // Outside any transaction, so that on PostgreSQL the failed probe aborts nothing.
  try {
    db.query("SELECT 1 FROM EMP WHERE 1 = 0");
    return true;
  } catch (const data::DataError&) {
    return false;
  }
}

void createDemoDatabase(data::Connection& db, const DemoOptions& options) {
  const int months = options.accumulationMonths >= 0 ? options.accumulationMonths
                                                     : (options.employees <= 2000 ? 12 : 1);
  if (hasDictionaryTables(db)) {
    throw data::DataError(
        "La base de datos ya tiene las tablas de nómina (EMP); use una base de datos vacía", "");
  }
  data::Transaction tx(db);
  // Indexes after the rows: building them once is much faster than keeping
  // them up to date through a million inserts.
  for (const data::TableDef* t : allTables()) db.execute(data::createTableSql(*t, db.dialect()));
  demo::Writers w(db);
  DemoRandom rnd(options.seed);
  demo::writeCodeTables(w);
  demo::writeOrganisation(w);
  demo::writeSystemAndColumnar(w);
  std::vector<demo::Period> calendar = demo::writePayrollSetup(w);
  std::vector<demo::EmployeeFacts> staff = demo::writeEmployees(w, rnd, options);
  demo::writePayrollResults(w, rnd, staff, calendar, months, options.accumulationRows);
  w.flushAll();
  for (const data::TableDef* t : allTables()) {
    for (const std::string& sql : data::createIndexSql(*t, db.dialect())) db.execute(sql);
  }
  tx.commit();
}

}  // namespace qaru::dict
