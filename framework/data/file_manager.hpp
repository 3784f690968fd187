#pragma once
// The operations a procedure runs on one table through its record buffer:
// open and close, clear the buffer, read one row by a key, position on a key
// and read the following rows in key order, read in record order, add rows.
//
// Rows always arrive through the field descriptors, so widths and types are
// the record's: a date column becomes a day number, a NULL a blank or 0.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/connection.hpp"
#include "framework/data/table_def.hpp"

namespace qaru::data {

// What a manager reports when a read it was asked to report fails.
struct FileNotice {
  std::string table;    // "EMP"
  std::string key;      // "EMP:EMPLLAVE"
  std::string message;  // Spanish, for a person
};
using FileNoticeHook = std::function<void(const FileNotice&)>;

class FileManager {
 public:
  // buffer is a record of the type table.record describes; it must outlive
  // the manager. The connection too.
  FileManager(Connection& connection, const TableDef& table, void* buffer);

  const TableDef& table() const { return *table_; }
  RecordRef record() const { return RecordRef(table_->record, buffer_); }
  Connection& connection() const { return *connection_; }

  // Opens are counted: a table opened twice stays open until closed twice.
  void open();
  void close();
  bool isOpen() const { return opens_ > 0; }

  // Blank texts and zero numbers in every field.
  void clear();
  // The lowest value of every field, so that set() then reaches the first row.
  void clearLowest();

  // Reads the row whose key fields equal the buffer's. Found: the buffer holds
  // the row. Not found: the buffer is cleared, so every field reads blank or
  // 0. A text longer than its key field is compared cut to the field's width.
  // No message either way.
  bool fetch(int key);
  bool fetch(std::string_view keyName);
  // The lookup of a code: clear the buffer, set the key's fields to values
  // (major first; fewer values leave the rest blank), fetch. Texts are cut
  // to their fields' widths as the buffer takes them.
  bool lookup(std::string_view keyName, const std::vector<Value>& values);
  // As fetch(), and a miss goes to the notice hook with the table's name.
  bool fetchOrReport(int key);
  bool fetchOrReport(std::string_view keyName);

  // Positions on the key at the buffer's values: next() then reads the rows
  // whose key is at or after them, in key order.
  void set(int key);
  void set(std::string_view keyName);
  // Positions at the first row in record order (the order rows were added).
  void setRecordOrder();
  // The next row into the buffer; false at the end, leaving the buffer as it was.
  bool next();

  // Adds the buffer as a new row.
  void insert();

  void setNoticeHook(FileNoticeHook hook) { hook_ = std::move(hook); }
  // Used by every manager of this thread without a hook of its own.
  static void setDefaultNoticeHook(FileNoticeHook hook);

  // The key's index, or a DataError naming the table when it has no such key.
  int keyIndexOrThrow(std::string_view keyName) const;

 private:
  Statement& fetchStatement(int key, unsigned nullMask);
  void readRow(const Cursor& cursor);
  void report(int key);

  Connection* connection_;
  const TableDef* table_;
  void* buffer_;
  int opens_ = 0;
  bool atEnd_ = false;
  std::string columns_;
  std::map<std::pair<int, unsigned>, std::unique_ptr<Statement>> fetches_;
  std::unique_ptr<Statement> insert_;
  std::unique_ptr<Statement> scan_;
  std::unique_ptr<Cursor> cursor_;
  Params memoryKey_;  // the key values of a fetch, for the key-read memory
  // The key a fetch last named: a report fetches by the same name for every
  // record, and the name is looked up once.
  std::string lastKeyName_;
  int lastKey_ = -1;
  FileNoticeHook hook_;
};

}  // namespace qaru::data
