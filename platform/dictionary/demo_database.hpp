#pragma once
// The demo database: a Colombian manufacturer with its employees, payrolls and
// everything the reports read, generated from a seed so that the same options
// always give the same rows.
#include <cstdint>

#include "framework/data/connection.hpp"
#include "framework/runtime/date.hpp"

namespace qaru::dict {

struct DemoOptions {
  std::uint64_t seed = 1;
  int employees = 300;
  // 0: each employee gets the salary rows of a career (1 to 7); N: exactly N each.
  int salaryRows = 0;
  // Months of payroll accumulations, postings and cheques up to the closing
  // date; -1 chooses 12 for up to 2,000 employees and 1 beyond, so that large
  // benchmark databases stay quick to build.
  int accumulationMonths = -1;
  // 0: each employee accrues the concepts of the job in each period; N: each
  // employee at work through a month accrues exactly N accumulated concepts
  // over that month's periods of the employee's payroll (at most 15 a period).
  int accumulationRows = 0;
};

// The last day the demo data covers: 31 December 2024.
Date demoClosingDate();

// The generation of the demo's rows: raised whenever the rows that the same
// options give change, so that a demo database made by an earlier version
// is known as such.
constexpr int kDemoRowsGeneration = 2;

// Creates every table of the dictionary (which must not exist yet) and fills
// them, in one transaction. Throws data::DataError when the database refuses.
void createDemoDatabase(data::Connection& db, const DemoOptions& options);

// Whether the database already holds the employee table.
bool hasDictionaryTables(data::Connection& db);

// Creates the tables of the dictionary, without rows.
void createDictionarySchema(data::Connection& db);

}  // namespace qaru::dict
