#pragma once
// Field descriptors shared by table records, queue records and expressions:
// a record type lists its fields once (name, type, width, how to read and
// write the member), and anything that names "EMP:AREA" or "QCL:CNS" in any
// letter case reaches the member through a RecordRef.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/runtime/numeric.hpp"
#include "framework/runtime/text.hpp"
#include "framework/runtime/value.hpp"

namespace qaru {

enum class FieldType { Byte, Short, Long, Real, Date, Time, CString, String };

struct FieldDef {
  std::string name;  // without the prefix, as the suite spells it: "EMPLEADO", "AreaCode"
  FieldType type = FieldType::Long;
  int size = 0;      // n of CSTRING(n) / STRING(n); 0 for numbers
  Value (*get)(const void* record) = nullptr;
  void (*set)(void* record, const Value& v) = nullptr;
  // Text fields: stores a text without making a Value of it (rows read from
  // the database); nullptr for numbers.
  void (*setText)(void* record, std::string_view v) = nullptr;
  // Text fields: the text in place, without making a Value of it (key values
  // taken from the buffer for every key read); nullptr for numbers.
  std::string_view (*getText)(const void* record) = nullptr;
  // Number fields (dates and times too): stores a number as set() stores
  // Value(number), without making the Value (rows read from the database);
  // nullptr for texts.
  void (*setNumber)(void* record, double v) = nullptr;
  bool isText() const { return type == FieldType::CString || type == FieldType::String; }
  // Characters the field can hold: n-1 for CSTRING(n), n for STRING(n).
  int width() const { return type == FieldType::CString ? size - 1 : size; }
};

struct RecordDef {
  std::string prefix;  // "EMP", "QCL"
  std::vector<FieldDef> fields;
  // Index of a field named with or without the prefix ("EMP:Area", "area"),
  // without regard to letter case; -1 when the record has no such field.
  int find(std::string_view name) const;
  std::string qualifiedName(int i) const { return prefix + ":" + fields[i].name; }
};

// A record buffer seen through its descriptor.
class RecordRef {
 public:
  RecordRef() = default;
  RecordRef(const RecordDef* def, void* data) : def_(def), data_(data) {}
  const RecordDef& def() const { return *def_; }
  void* data() const { return data_; }
  bool valid() const { return def_ && data_; }
  Value get(int i) const { return def_->fields[i].get(data_); }
  void set(int i, const Value& v) const { def_->fields[i].set(data_, v); }
  // Blank texts and zero numbers in every field.
  void clear() const;

 private:
  const RecordDef* def_ = nullptr;
  void* data_ = nullptr;
};

namespace detail {
template <class T>
struct MemberTraits;
template <class C, class M>
struct MemberTraits<M C::*> {
  using Class = C;
  using Member = M;
};
template <class T>
struct IsCString : std::false_type {};
template <std::size_t N>
struct IsCString<CString<N>> : std::true_type {};
template <class T>
struct IsString : std::false_type {};
template <std::size_t N>
struct IsString<String<N>> : std::true_type {};

// REAL to an integer type truncates toward zero; BYTE wraps like the suite's.
template <class I>
I toInteger(double v) {
  return truncateTo<I>(v);
}
}  // namespace detail

// field<&Emp::area>("AREA") describes one member. Dates and times are LONG
// members described with dateField / timeField.
template <auto Member>
FieldDef field(std::string name, FieldType numericType = FieldType::Long) {
  using Traits = detail::MemberTraits<decltype(Member)>;
  using C = typename Traits::Class;
  using M = typename Traits::Member;
  FieldDef f;
  f.name = std::move(name);
  if constexpr (detail::IsCString<M>::value || detail::IsString<M>::value) {
    f.type = detail::IsCString<M>::value ? FieldType::CString : FieldType::String;
    f.size = static_cast<int>(M::size);
    f.get = [](const void* r) -> Value { return Value((static_cast<const C*>(r)->*Member).str()); };
    f.setText = [](void* r, std::string_view v) { (static_cast<C*>(r)->*Member).assign(v); };
    f.getText = [](const void* r) -> std::string_view { return (static_cast<const C*>(r)->*Member).str(); };
    f.set = [](void* r, const Value& v) {
      M& m = static_cast<C*>(r)->*Member;
      if (v.isText()) {
        m.assign(v.textView());
      } else {
        m = v.toText();
      }
    };
  } else if constexpr (std::is_floating_point_v<M>) {
    f.type = FieldType::Real;
    f.get = [](const void* r) -> Value { return Value(static_cast<double>(static_cast<const C*>(r)->*Member)); };
    f.set = [](void* r, const Value& v) { (static_cast<C*>(r)->*Member) = static_cast<M>(v.toNumber()); };
    f.setNumber = [](void* r, double v) { (static_cast<C*>(r)->*Member) = static_cast<M>(v); };
  } else {
    static_assert(std::is_integral_v<M>, "unsupported field type");
    if constexpr (std::is_same_v<M, std::uint8_t>) {
      f.type = FieldType::Byte;
    } else if constexpr (std::is_same_v<M, std::int16_t>) {
      f.type = FieldType::Short;
    } else {
      f.type = numericType;
    }
    f.get = [](const void* r) -> Value { return Value(static_cast<double>(static_cast<const C*>(r)->*Member)); };
    f.set = [](void* r, const Value& v) { (static_cast<C*>(r)->*Member) = detail::toInteger<M>(v.toNumber()); };
    f.setNumber = [](void* r, double v) { (static_cast<C*>(r)->*Member) = detail::toInteger<M>(v); };
  }
  return f;
}

template <auto Member>
FieldDef dateField(std::string name) {
  return field<Member>(std::move(name), FieldType::Date);
}
template <auto Member>
FieldDef timeField(std::string name) {
  return field<Member>(std::move(name), FieldType::Time);
}

}  // namespace qaru
