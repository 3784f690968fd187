#pragma once
// The names a report's expressions may use: variables (globals and report
// locals) bound under a name, and whole records whose fields are then named
// with the record's prefix ("EMP:AREA", "QCL:CNS", "qcli:est_civil"). Names
// match without regard to letter case. The binder keeps pointers: what is
// bound must outlive every expression compiled against it.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/runtime/record.hpp"
#include "framework/runtime/text.hpp"
#include "framework/runtime/value.hpp"

namespace qaru::expr {

using Getter = std::function<Value()>;

// A field of a bound record, as a compiled expression reads it.
struct FieldRef {
  RecordRef record;
  int field = -1;
  const FieldDef& def() const { return record.def().fields[static_cast<std::size_t>(field)]; }
};

class Binder {
 public:
  // Binding a name again replaces the earlier binding.
  void bind(std::string_view name, Getter getter);
  template <std::size_t N>
  void bind(std::string_view name, const CString<N>* v) {
    bind(name, Getter([v] { return Value(v->str()); }));
  }
  template <std::size_t N>
  void bind(std::string_view name, const String<N>* v) {
    bind(name, Getter([v] { return Value(v->str()); }));
  }
  template <class T>
    requires std::is_arithmetic_v<T>
  void bind(std::string_view name, const T* v) {
    bind(name, Getter([v] { return Value(static_cast<double>(*v)); }));
  }

  // A record's fields become nameable as PREFIX:FIELD; a record with the
  // same prefix bound before is replaced.
  void bindRecord(RecordRef record);

  // nullptr when no variable has that name.
  const Getter* findVariable(std::string_view name) const;
  // A field of a bound record named "PREFIX:FIELD"; nullopt when none.
  std::optional<FieldRef> findField(std::string_view name) const;

 private:
  struct Variable {
    std::string name;  // upper case
    Getter getter;
  };
  std::vector<Variable> variables_;
  std::vector<RecordRef> records_;
};

}  // namespace qaru::expr
