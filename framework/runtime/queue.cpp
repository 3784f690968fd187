/*
 * Compares field values and splits order lists for QueueOrder::fields, which makes one comparison
 * term from each name and direction.
 */
#include "framework/runtime/queue.hpp"

namespace qaru::detail {

int compareValues(const Value& a, const Value& b) {
  // A number against a text is compared as text.
  if (a.isNumber() && b.isNumber()) {
    double x = a.toNumber(), y = b.toNumber();
    return x < y ? -1 : (y < x ? 1 : 0);
  }
  return compareText(a.toText(), b.toText());
}

std::vector<std::pair<std::string, bool>> parseOrderList(std::string_view list) {
  std::vector<std::pair<std::string, bool>> out;
  std::size_t start = 0;
  // Reaching the size itself catches a trailing comma: after "A," start is 2, the item is empty
  // and the list is refused.
  while (start <= list.size()) {
    std::size_t comma = list.find(',', start);
    std::string_view item =
        list.substr(start, comma == std::string_view::npos ? list.npos : comma - start);
    while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
    while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
    bool descending = false;
    if (!item.empty() && (item.front() == '-' || item.front() == '+')) {
      descending = item.front() == '-';
      item.remove_prefix(1);
    }
    if (item.empty()) {
      // A blank list or a lone sign returns no names, which QueueOrder::fields then rejects.
      if (comma == std::string_view::npos && out.empty() && start == 0) break;
      throw RuntimeError("Orden de cola mal formado: \"" + std::string(list) + "\"");
    }
    out.emplace_back(std::string(item), descending);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return out;
}

}  // namespace qaru::detail
