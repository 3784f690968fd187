#pragma once
// What a control shows and stores into: a getter and a setter over a global,
// a local or a record field. bind(x) makes one for the suite's variable types.
#include <cstdint>
#include <functional>

#include "framework/runtime/record.hpp"
#include "framework/runtime/text.hpp"
#include "framework/runtime/value.hpp"

namespace qaru {

struct Binding {
  std::function<Value()> get;
  std::function<void(const Value&)> set;
  explicit operator bool() const { return static_cast<bool>(get); }
};

template <std::size_t N>
Binding bind(CString<N>& v) {
  return {[&v] { return Value(v.str()); }, [&v](const Value& x) { v = x.toText(); }};
}
template <std::size_t N>
Binding bind(String<N>& v) {
  return {[&v] { return Value(v.str()); }, [&v](const Value& x) { v = x.toText(); }};
}
inline Binding bind(double& v) {
  return {[&v] { return Value(v); }, [&v](const Value& x) { v = x.toNumber(); }};
}
inline Binding bind(std::int32_t& v) {
  return {[&v] { return Value(static_cast<double>(v)); },
          [&v](const Value& x) { v = detail::toInteger<std::int32_t>(x.toNumber()); }};
}
inline Binding bind(std::int16_t& v) {
  return {[&v] { return Value(static_cast<double>(v)); },
          [&v](const Value& x) { v = detail::toInteger<std::int16_t>(x.toNumber()); }};
}
inline Binding bind(std::uint8_t& v) {
  return {[&v] { return Value(static_cast<double>(v)); },
          [&v](const Value& x) { v = detail::toInteger<std::uint8_t>(x.toNumber()); }};
}
inline Binding bind(Value& v) {
  return {[&v] { return v; }, [&v](const Value& x) { v = x; }};
}
// A field of a record buffer, by its index in the record's descriptor.
inline Binding bind(RecordRef record, int field) {
  return {[record, field] { return record.get(field); },
          [record, field](const Value& x) { record.set(field, x); }};
}

}  // namespace qaru
