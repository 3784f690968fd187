#include "platform/dictionary/demo_database.hpp"

#include "framework/data/connection.hpp"
#include "platform/dictionary/demo_catalogue.hpp"
#include "platform/dictionary/demo_generator.hpp"
#include "platform/dictionary/tables.hpp"

namespace qaru::dict {

namespace demo {

void Writers::flushAll() {
  for (auto& [table, w] : writers_) w->flush();
}

TableWriter& Writers::writer(const data::TableDef& table) {
  auto& w = writers_[&table];
  if (!w) w = std::make_unique<TableWriter>(db_, table);
  return *w;
}

double cycleFraction(const std::string& payrollType) {
  if (payrollType == "Q") return 15.0 / 30.0;
  if (payrollType == "S") return 7.0 / 30.0;
  return 1.0;
}

}  // namespace demo

Date demoClosingDate() {
  return dateFromYmd(2024, 12, 31);
}

void createDictionarySchema(data::Connection& db) {
  // TEMPORARY: replaced by the data layer's DDL.
  for (const data::TableDef* t : allTables()) {
    std::string sql = "CREATE TABLE " + t->name + " (";
    for (std::size_t i = 0; i < t->columns.size(); ++i) {
      const FieldDef& f = t->record->fields[i];
      if (i) sql += ", ";
      sql += t->columns[i];
      switch (f.type) {
        case FieldType::CString:
        case FieldType::String:
          sql += " VARCHAR(" + std::to_string(f.size) + ")";
          break;
        case FieldType::Date:
          sql += " DATE";
          break;
        case FieldType::Real:
          sql += " DOUBLE PRECISION";
          break;
        default:
          sql += " INTEGER";
          break;
      }
    }
    sql += ")";
    db.execute(sql);
  }
}

void createDemoDatabase(data::Connection& db, const DemoOptions& options) {
  const int months = options.accumulationMonths >= 0 ? options.accumulationMonths
                                                     : (options.employees <= 2000 ? 12 : 1);
  data::Transaction tx(db);
  createDictionarySchema(db);
  demo::Writers w(db);
  DemoRandom rnd(options.seed);
  demo::writeCodeTables(w);
  demo::writeOrganisation(w);
  demo::writeSystemAndColumnar(w);
  std::vector<demo::Period> calendar = demo::writePayrollSetup(w);
  std::vector<demo::EmployeeFacts> staff = demo::writeEmployees(w, rnd, options);
  demo::writePayrollResults(w, rnd, staff, calendar, months);
  w.flushAll();
  tx.commit();
}

}  // namespace qaru::dict
