#include "platform/liquidation/record_visibility.hpp"

#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "framework/data/key_read_memory.hpp"
#include "framework/runtime/text.hpp"
#include "platform/dictionary/system_tables.hpp"
#include "platform/dictionary/table_files.hpp"

namespace qaru::liquidation {
namespace {

bool restricted(std::string_view user, std::string_view employee, std::string_view conceptCode) {
  dict::Rvs& r = dict::rvs();
  r = {};
  r.usuario = clip(user);
  r.empleado = clip(employee);
  r.concepto = clip(conceptCode);
  return dict::fileOf(dict::rvsTable()).fetch("RVSLLAVE");
}

// Within a run that reads without writing (a key-read memory is open), the
// user's rules are read once: a report asks for every record, and against a
// server one statement per record would be one round trip each. Outside a
// run every question reads the table.
struct UserRules {
  std::uint64_t serial = 0;
  std::string user;
  std::set<std::pair<std::string, std::string>> rows;  // employee, concept ("" for all)
};

const UserRules* rulesInRun(std::string_view user) {
  data::KeyReadMemory* memory = data::KeyReadMemory::active();
  if (!memory) return nullptr;
  thread_local UserRules rules;
  const std::string who = clip(user);
  if (rules.serial == memory->serial() && rules.user == who) return &rules;
  rules = {};
  auto c = dict::database().query("SELECT EMPLEADO, CONCEPTO FROM RVS WHERE USUARIO = ?",
                                  {data::Param(who)});
  while (c->next())
    rules.rows.emplace(c->isNull(0) ? "" : clip(c->text(0)), c->isNull(1) ? "" : clip(c->text(1)));
  rules.serial = memory->serial();
  rules.user = who;
  return &rules;
}

bool hidden(std::string_view user, std::string_view employee, std::string_view conceptCode) {
  if (const UserRules* r = rulesInRun(user))
    return r->rows.count({clip(employee), clip(conceptCode)}) > 0;
  return restricted(user, employee, conceptCode);
}

}  // namespace

std::uint8_t oVerSelfsv(const VisibilityKeys& keys, std::uint8_t, std::uint8_t byConcept) {
  if (clip(keys.firstKey).empty()) return 1;
  if (hidden(keys.user, keys.firstKey, "")) return 0;
  if (byConcept && !clip(keys.thirdKey).empty() && hidden(keys.user, keys.firstKey, keys.thirdKey))
    return 0;
  return 1;
}

}  // namespace qaru::liquidation
