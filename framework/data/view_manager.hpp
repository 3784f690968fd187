#pragma once
// A view: a primary table and the tables joined to it, read as one stream of
// rows in a chosen order, each row delivered into the record buffers of its
// tables.
//
// Report views join their related tables as left outer joins (JoinKind::Outer,
// the default): a missing related row leaves that table's buffer cleared and
// never drops the primary record. So EMP joined to its HSL rows gives one row
// per salary-history row, and an employee without salary history still comes
// once, with HSL blank (change date 0): under a date filter it is listed
// only when the from-date is empty. The reports' own SQL statements join
// with conditions in their WHERE ("EMP.EMPLEADO = HSL.EMPLEADO"), which are
// inner joins; a view that must leave such rows out says so with
// JoinKind::Inner.
//
// The order is text ("Emp:Area,emp:dpto", major first, any letter case, ':'
// or '.' between table and field, a leading '-' for descending), followed by
// the view's sort key on the primary table and, under each parent row, the
// order key of each joined table. The database sorts and filters; a filter
// hook then sees each row in the buffers and may pass it over.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/data/connection.hpp"
#include "framework/data/table_def.hpp"

namespace qaru::data {

class ReadAheadCursor;

enum class JoinKind { Inner, Outer };

struct ViewJoin {
  const TableDef* table = nullptr;
  void* buffer = nullptr;  // a record of table's type
  // Pairs of (field of a table already in the view, field of this table),
  // named "EMP:EMPLEADO", "HSL:EMPLEADO".
  std::vector<std::pair<std::string, std::string>> on;
  JoinKind kind = JoinKind::Outer;
  // The key of this table whose order its rows keep under each parent row
  // ("HSL:HSLLLAVE"); empty for none.
  std::string orderKey;
};

// The join "through a key": the leading fields of the child's key equal the
// given fields of the tables already in the view, and the child's rows come
// in the key's order. throughKey(hsl, &h, "HSL:HSLLLAVE", {"EMP:EMPLEADO"}).
ViewJoin throughKey(const TableDef& table, void* buffer, std::string_view keyName,
                    const std::vector<std::string>& parentFields, JoinKind kind = JoinKind::Outer);

class ViewManager {
 public:
  ViewManager(Connection& connection, const TableDef& primary, void* buffer);
  ~ViewManager();
  ViewManager(ViewManager&&) noexcept;
  ViewManager& operator=(ViewManager&&) noexcept;

  // Joins come before setOrder(), whose names may name any table of the view.
  ViewManager& join(ViewJoin join);
  // A key of the primary table ("EMP:EMPLLAVE"); its fields follow the order text.
  void setSortKey(std::string_view keyName);
  // Names separated by ','; "-name" descending, "UPPER(name)" a text in
  // any letter case sorting as its upper case. Throws DataError with a
  // message for a person when a name is unknown.
  void setOrder(std::string_view orderText);
  // Called for every row once the buffers hold it; false passes the row over.
  void setFilter(std::function<bool()> filter) { filter_ = std::move(filter); }
  // A condition for the database to apply ("EMP.AREA >= ? AND ..."), written
  // with "?" for the values in params. Column names come from the table
  // definitions only; values always travel as parameters.
  void setSqlFilter(std::string condition, Params params = {});
  void setBatchRows(int rows) { batchRows_ = rows > 0 ? rows : 1000; }
  // Rows read by a thread and a connection of their own while the caller
  // works on the ones before (a report's long loop). Where this connection
  // may hold rows not yet committed (a transaction, or writes behind a read
  // still open), which no other connection sees, or where no second
  // connection is to be had, the rows are read here as always.
  void setReadAhead(bool on) { readAhead_ = on; }

  void open();
  // The next row that passes the filter, into the buffers; false at the end.
  bool next();
  void close();
  bool isOpen() const { return cursor_ != nullptr; }

  // The statement open() runs, for messages and tests.
  std::string selectSql() const;
  // The rows the database delivers to the filter hook, for progress bars.
  long long count();
  // The same count made on a connection of its own on another thread, so the
  // database counts while this view's rows are sorted and read (a progress
  // bar needs it, the rows do not wait for it). Where this connection may
  // hold rows not yet committed, or no second connection is to be had, it
  // counts here and now. Asked for after setReadAhead(true) and before
  // open(), it is made at open(): where the database makes and sorts every
  // row before the first (the order is no index's), it counts them as it
  // goes and the count is known once open() returns, with no second
  // statement; else beside, as above. countIfReady() gives the count once
  // it is known; a count that failed, or that was still running when the
  // rows were over (close()), stays unknown.
  void countBeside();
  std::optional<long long> countIfReady();
  long long rowsRead() const { return rowsRead_; }

  // The tables of the view, primary first, each with its buffer: what the
  // expression layer binds names to.
  std::vector<RecordRef> records() const;
  const TableDef& table(int i) const { return *tables_[static_cast<std::size_t>(i)].def; }
  int tableCount() const { return static_cast<int>(tables_.size()); }
  // (table, field) of a name such as "Hsl:Salario" or "EMP.AREA"; {-1,-1} if unknown.
  std::pair<int, int> findField(std::string_view name) const;

 private:
  struct Member {
    const TableDef* def;
    void* buffer;
    JoinKind kind = JoinKind::Outer;
    std::string on;  // the ON condition
    int orderKey = -1;
  };
  struct OrderItem {
    int table;
    int field;
    bool descending;
    bool folded = false;  // UPPER(name): letter case does not part the rows
  };
  std::string selectSql(std::string_view extraItem) const;
  void startCount();
  std::string fromClause() const;
  std::string orderClause() const;
  void readRow();

  Connection* connection_;
  std::vector<Member> tables_;
  std::vector<OrderItem> order_;
  int sortKey_ = -1;
  std::function<bool()> filter_;
  std::string sqlFilter_;
  Params sqlParams_;
  int batchRows_ = 1000;
  bool readAhead_ = false;
  std::unique_ptr<Statement> statement_;
  std::unique_ptr<Cursor> cursor_;
  ReadAheadCursor* ahead_ = nullptr;  // cursor_, when its rows are read ahead
  long long rowsRead_ = 0;
  bool ended_ = false;
  class SideCount;
  std::unique_ptr<SideCount> sideCount_;
  std::optional<long long> counted_;
  bool countAtOpen_ = false;  // countBeside() before a read ahead opened
};

}  // namespace qaru::data
