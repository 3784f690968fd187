#pragma once
// Between record buffers and SQL: the parameter a field binds as, the field a
// result column fills, and the column lists the statements name.
//
// Texts are bound clipped (the database holds no trailing blanks, so a blank
// and an empty text are the same value); a DATE binds as ISO text, the blank
// day 0 as NULL; numbers bind as numbers.
#include <string>

#include "framework/data/connection.hpp"
#include "framework/data/table_def.hpp"

namespace qaru::data {

Param paramFromField(const FieldDef& field, const void* record);
// A key value as the database compares it: clipped text cut to the field's
// width, so a code longer than the key field finds the row of the cut code.
Param keyParam(const FieldDef& field, const Value& value);
// keyParam of the field's value in the record, into out (whose text room is
// used again when it holds a text).
void keyParamInto(const FieldDef& field, const void* record, Param& out);
// keyParam(field, value) == param, without building the parameter.
bool keyParamEquals(const FieldDef& field, const Value& value, const Param& param);
// Reads column col of the cursor's row into the field; NULL gives blank or 0,
// and a date column (PostgreSQL date or SQLite ISO text) a day number. A date
// text that is no date ('2024-02-30', 'garbage') gives the blank date, as an
// unknown date, and false.
bool fieldFromColumn(const FieldDef& field, void* record, const Cursor& cursor, int col);
// Tells the log of an unreadable date once per table and field while a run
// lasts, with the row's primary key: the value is taken as unknown, and the
// person reading the report's averages should know why.
void noteUnreadableDate(const TableDef& table, int field, const void* record, std::string_view text);
// A new run (a view opened): each table and field is told of again.
void beginUnreadableDateRun();
// "EMP.EMPLEADO, EMP.APELLIDO, ..." (qualified) or "EMPLEADO, APELLIDO, ...".
std::string columnList(const TableDef& table, bool qualified);
// The SQL column of field i, qualified with the table name.
std::string qualifiedColumn(const TableDef& table, int field);
// " NULLS FIRST" where the dialect sorts NULL last: a blank date (NULL) is
// the lowest value on both databases, as day 0 is in the record.
const char* nullsFirst(Dialect dialect, const FieldDef& field);
// A clear Spanish message when a table definition is not usable.
void checkTableDef(const TableDef& table);

}  // namespace qaru::data
