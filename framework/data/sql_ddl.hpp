#pragma once
// The tables' DDL for both databases, from their definitions.
#include <string>
#include <vector>

#include "framework/data/connection.hpp"
#include "framework/data/table_def.hpp"

namespace qaru::data {

// CSTRING/STRING: VARCHAR(width) on PostgreSQL (byte-order collation, as SQLite
// compares), TEXT on SQLite; LONG, SHORT, BYTE and TIME: INTEGER; REAL: DOUBLE
// PRECISION / REAL; DATE: DATE on PostgreSQL, ISO text on SQLite (NULL is
// the blank day 0). Texts and numbers default to blank and 0.
std::string columnType(const FieldDef& field, Dialect dialect);
std::string createTableSql(const TableDef& table, Dialect dialect);
// One index per key ("EMP_EMPLLAVE"), unique where the key is.
std::vector<std::string> createIndexSql(const TableDef& table, Dialect dialect);
// Runs the table's DDL and its indexes.
void createTable(Connection& connection, const TableDef& table);
// Whether the database has the table (any letter case). Asked of the
// catalogue, so that it also works inside a transaction: on PostgreSQL a
// failed probe would abort the transaction around it.
bool tableExists(Connection& connection, const std::string& table);
// Those of tables the database lacks (any letter case), in their order:
// one question to the catalogue for all of them.
std::vector<std::string> missingTables(Connection& connection, const std::vector<std::string>& tables);
// Drops the table when it exists.
void dropTable(Connection& connection, const TableDef& table);

}  // namespace qaru::data
