/*
 * Hands picture and value unchanged to formatPicture, which does the formatting.
 */
#include "framework/report/format.hpp"

#include "framework/runtime/picture.hpp"

namespace qaru::report {

std::string formatValue(std::string_view picture, const Value& value) {
  return formatPicture(picture, value);
}

}  // namespace qaru::report
