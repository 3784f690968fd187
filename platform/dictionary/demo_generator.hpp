#pragma once
// Internals of the demo database shared by its parts: one writer per table,
// the facts about each employee that the payroll part needs, and the parts.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/connection.hpp"
#include "framework/data/table_writer.hpp"
#include "framework/runtime/date.hpp"
#include "platform/dictionary/demo_database.hpp"
#include "platform/dictionary/demo_random.hpp"

namespace qaru::dict::demo {

class Writers {
 public:
  explicit Writers(data::Connection& db) : db_(db) {}
  // Writes row (a record of the table's type) through the table's descriptor.
  template <class Row>
  void put(const data::TableDef& table, Row& row) {
    writer(table).add(static_cast<const void*>(&row));
  }
  void flushAll();

 private:
  data::TableWriter& writer(const data::TableDef& table);
  data::Connection& db_;
  std::map<const data::TableDef*, std::unique_ptr<data::TableWriter>> writers_;
};

// What the payroll part needs to know of an employee.
struct EmployeeFacts {
  std::string code;
  double monthly = 0;  // current monthly salary
  std::string payrollType, payrollClass, costCentre, bank;
  Date hired = 0, retired = 0;
  bool byCheque = false, plant = false, unionMember = false, fundMember = false;
};

struct Period {
  std::string type, klass, year, month, number;
  Date first = 0, last = 0;
};

constexpr int kMinimumWage = 1300000;        // monthly, 2024
constexpr int kTransportAllowance = 162000;  // monthly, 2024

// The payroll types' cycle: days per cycle over 30.
double cycleFraction(const std::string& payrollType);

void writeCodeTables(Writers& w);
void writeOrganisation(Writers& w);
void writeSystemAndColumnar(Writers& w);
std::vector<Period> writePayrollSetup(Writers& w);
std::vector<EmployeeFacts> writeEmployees(Writers& w, DemoRandom& rnd, const DemoOptions& options);
void writePayrollResults(Writers& w, DemoRandom& rnd, const std::vector<EmployeeFacts>& staff,
                         const std::vector<Period>& calendar, int months, int rowsPerMonth);

}  // namespace qaru::dict::demo
