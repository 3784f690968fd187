// Any text through the expression parser, the evaluator and the SQL
// translation. A malformed text must end in an ExprError, never a crash, a
// hang or undefined behaviour; a filter that translates must keep, on an
// in-memory SQLite table, exactly the rows the evaluator keeps.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "framework/data/record_io.hpp"
#include "framework/data/sql_ddl.hpp"
#include "framework/data/table_writer.hpp"
#include "framework/expr/expression.hpp"
#include "framework/expr/table_columns.hpp"
#include "framework/runtime/date.hpp"

using namespace qaru;
using namespace qaru::expr;

namespace {

// One row of REC in memory. recDef ties each member to a column name, and the same buffer serves
// loading and evaluation.
struct Rec {
  std::int32_t id = 0;
  CString<8> code;
  String<3> kind;
  std::int32_t day = 0;
  std::int32_t count = 0;
  double amount = 0;
};

const RecordDef& recDef() {
  static const RecordDef def{"REC",
                             {field<&Rec::id>("ID"), field<&Rec::code>("CODE"), field<&Rec::kind>("KIND"),
                              dateField<&Rec::day>("DAY"), field<&Rec::count>("COUNT"),
                              field<&Rec::amount>("AMOUNT", FieldType::Real)}};
  return def;
}

const data::TableDef& recTable() {
  static const data::TableDef t{"REC", &recDef(), {"ID", "CODE", "KIND", "DAY", "COUNT", "AMOUNT"}, {}, {0}};
  return t;
}

// The binder is handed the addresses of buffer, from and to, so what an expression reads changes
// when they are refilled. Those members must stay where they are while the binder is in use.
struct Fixture {
  std::unique_ptr<data::Connection> db = data::openConnection("sqlite::memory:");
  std::vector<Rec> rows;
  Rec buffer;
  CString<21> from{"1"}, to{"2"};
  Binder binder;
  ColumnResolver columns = tableColumns({&recTable()});

  Fixture() {
    struct Row {
      const char* code;
      const char* kind;
      Date day;
      int count;
      double amount;
    };
    // The rows mix empty, quoted, accented and space-led text with zero and negative numbers,
    // where the evaluator and SQL could easily disagree.
    const Row fixture[] = {
        {"1", "Q", 80000, 0, 0},       {"10", "Q1", 1, -3, 12.5},    {"2", "", 0, 2, -1.25},
        {"", "AB", 2958464, 10, 1000}, {"O'Neil", "x", 80010, 1, 0.5}, {"Núñez", "ñ", 79999, 7, 3},
        {"núñez", "Ñ", 5, 100, -7},    {" a", " ", 80001, -1, 2},    {"Z", "zz", 12, 3, 12.5},
    };
    data::createTable(*db, recTable());
    data::TableWriter w(*db, recTable());
    for (const Row& r : fixture) {
      Rec x;
      // The id is the row's position, 0 to 8, so a set of ids identifies exactly which rows were
      // kept.
      x.id = static_cast<std::int32_t>(rows.size());
      x.code = r.code;
      x.kind = r.kind;
      x.day = r.day;
      x.count = r.count;
      x.amount = r.amount;
      rows.push_back(x);
      w.add(&x);
    }
    w.finish();
    binder.bindRecord(RecordRef(&recDef(), &buffer));
    binder.bind("glo:e_d", &from);
    binder.bind("glo:e_h", &to);
    binder.bind("loc:nro", Getter([] { return Value(7); }));
  }

  // Rows as the database reads them back, so both paths see the same buffers.
  std::set<int> byEvaluator(const Expression& e) {
    std::set<int> kept;
    auto c = db->query("SELECT " + data::columnList(recTable(), true) + " FROM REC");
    while (c->next()) {
      // Column i is loaded into field i, so recTable's column names must stay in the order of
      // recDef's fields.
      for (int i = 0; i < static_cast<int>(recDef().fields.size()); ++i) {
        data::fieldFromColumn(recDef().fields[static_cast<std::size_t>(i)], &buffer, *c, i);
      }
      // Evaluated only once the whole row is loaded; earlier, the buffer would mix this row with
      // the previous one.
      if (e.matches()) kept.insert(buffer.id);
    }
    return kept;
  }

  std::set<int> byDatabase(const SqlFilter& f) {
    std::set<int> kept;
    std::string sql = "SELECT REC.ID FROM REC";
    // An empty condition selects the whole table; a bare WHERE would be a syntax error.
    if (!f.where.empty()) sql += " WHERE " + f.where;
    auto c = db->query(sql, f.params);
    while (c->next()) kept.insert(static_cast<int>(c->integer(0)));
    return kept;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Built on the first input and reused by later ones, which only read the table.
  static Fixture fx;
  std::string text(reinterpret_cast<const char*>(data), size);
  try {
    Expression e = Expression::compile(text, fx.binder);
    (void)e.evaluateText();
    (void)e.toSql(data::Dialect::Postgres, fx.columns);
    auto sql = e.toSql(data::Dialect::Sqlite, fx.columns);
    // Without a translation there is nothing to compare, and the input passes.
    if (sql) {
      std::set<int> a = fx.byEvaluator(e);
      std::set<int> b;
      // An ExprError from the evaluator goes to the outer catch, but a statement SQLite refuses
      // means the translation is wrong, so it aborts.
      try {
        b = fx.byDatabase(*sql);
      } catch (const data::DataError& err) {
        std::fprintf(stderr, "statement refused: %s\nfilter: %s\nWHERE %s\n", err.what(), text.c_str(),
                     sql->where.c_str());
        std::abort();
      }
      // Sets ignore row order, which the queries leave open. A filter for COUNT above 2 must give
      // {3, 5, 6, 8} on both sides.
      if (a != b) {
        std::fprintf(stderr, "the database keeps other rows\nfilter: %s\nWHERE %s\n", text.c_str(),
                     sql->where.c_str());
        std::abort();
      }
    }
  } catch (const ExprError&) {
  }
  return 0;
}
