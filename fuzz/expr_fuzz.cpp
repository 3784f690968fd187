// Any text through the expression parser, the evaluator and the SQL
// translation: a malformed text must end in an ExprError, never a crash,
// a hang or undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/expr/expression.hpp"

using namespace qaru;
using namespace qaru::expr;

namespace {
struct Rec {
  CString<6> code;
  String<3> kind;
  std::int32_t day = 80000;
  std::int32_t count = -3;
  double amount = 12.5;
};
const RecordDef& recDef() {
  static const RecordDef def{"REC",
                             {field<&Rec::code>("CODE"), field<&Rec::kind>("KIND"), dateField<&Rec::day>("DAY"),
                              field<&Rec::count>("COUNT"), field<&Rec::amount>("AMOUNT", FieldType::Real)}};
  return def;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Rec rec;
  static CString<21> from("1"), to("2");
  static Binder binder = [] {
    rec.code = "10";
    rec.kind = "Q";
    Binder b;
    b.bindRecord(RecordRef(&recDef(), &rec));
    b.bind("glo:e_d", &from);
    b.bind("glo:e_h", &to);
    b.bind("loc:nro", &rec.count);
    return b;
  }();
  static const ColumnResolver columns = [](const RecordDef& r, int f) -> std::optional<std::string> {
    return "REC." + r.fields[static_cast<std::size_t>(f)].name;
  };
  std::string text(reinterpret_cast<const char*>(data), size);
  try {
    Expression e = Expression::compile(text, binder);
    (void)e.evaluateText();
    (void)e.matches();
    (void)e.toSql(data::Dialect::Sqlite, columns);
    (void)e.toSql(data::Dialect::Postgres, columns);
  } catch (const ExprError&) {
  }
  return 0;
}
