/*
 * Builds the report's filter and order from the chosen queue rows, and adds, widens or removes the
 * current-salary condition. The builders compose in local strings and store them only after the
 * length checks, which is how a refusal leaves the filter and order untouched. The functions that
 * take a filter as text use no globals; the two that change it search for kCurrentSalary
 * literally, so they depend on currentSalaryJoin writing exactly that text.
 */
#include "criteria/criteria_filter_builder.hpp"

#include "frame/globals.hpp"
#include "framework/runtime/text.hpp"
#include "platform/liquidation/sql_text.hpp"

namespace qaru::criteria {
namespace {

constexpr const char* kEmployeeRange = "emp:empleado >= glo:e_d and emp:empleado <= glo:e_h ";
constexpr const char* kJoiner = " And ";

// A single quote inside a limit is written twice, so the literal ends where it should.
std::string quoted(std::string_view limit) {
  // For example, D'A becomes D''A.
  std::string out;
  for (char c : limit) {
    if (c == '\'') out += '\'';
    out += c;
  }
  return out;
}

bool fits(const std::string& text) {
  return charCount(text) <= kCriteriaTextWidth;
}

BuildResult refused(const char* message) {
  return {false, message};
}

}  // namespace

BuildResult criteriaFilterBuilder() {
  dict::Globals& g = dict::glo();
  std::string filter = g.filtrado.str();
  std::string order = g.orden.str();
  int chosen = 0;
  const std::size_t rows = g.qcl.records();
  for (std::size_t i = 1; i <= rows; ++i) {
    g.qcl.get(i);
    const QclRecord& r = g.qcl.buffer();
    // The priority only decides whether a row counts; its place in the texts comes from the queue
    // order.
    if (r.cns <= 0) continue;
    ++chosen;
    const std::string field = r.campo.clipped();
    if (chosen == 1 && clip(order).empty()) {
      order = field;
    } else {
      // The limit applies to the order before the new field goes in front: 225 characters pass,
      // 226 are refused.
      if (charCount(clip(order)) > kOrderHoldingWidth) return refused(kHoldingTooLong);
      order = field + "," + clip(order);
    }
    // With AREA from 1 to 5 and then DEPTO from 2 to 2 chosen, and both texts empty at the start,
    // the filter becomes AREA >= '1' AND AREA <= '5' And DEPTO >= '2' AND DEPTO <= '2', and the
    // order DEPTO,AREA.
    const std::string condition = field + " >= '" + quoted(r.desde.clipped()) + "' AND " + field +
                                  " <= '" + quoted(r.hasta.clipped()) + "'";
    filter = chosen == 1 && clip(filter).empty() ? condition : clip(filter) + kJoiner + condition;
    if (!fits(filter)) return refused(kFilterTooLong);
    if (!fits(order)) return refused(kOrderTooLong);
  }
  g.filtrado = clip(filter);
  g.orden = order;
  g.driverpegar = liquidation::oDriverPegar("");
  return {};
}

BuildResult currentSalaryJoin() {
  dict::Globals& g = dict::glo();
  int dated = 0;
  for (std::size_t i = 1; i <= g.qcl.records(); ++i) {
    g.qcl.get(i);
    const QclRecord& r = g.qcl.buffer();
    if (equalText(r.clasifica.str(), "Fecha del Aumento") && r.cns > 0) ++dated;
  }
  // A chosen range of raise dates may ask for earlier raises, which the current-salary condition
  // would exclude, so it is not added then.
  if (dated > 0) return {};
  const std::string filter = g.filtrado.empty() ? std::string(kCurrentSalary)
                                                : g.filtrado.clipped() + kJoiner + kCurrentSalary;
  if (!fits(filter)) return refused(kFilterTooLong);
  g.filtrado = filter;
  return {};
}

std::string currentSalaryOrNone(const std::string& filter) {
  // The outer join leaves the salary-history fields blank for an employee
  // without a row.
  static const std::string kOrNone = "(emp:f_ult_salar = hsl:f_aumento or hsl:empleado = '')";
  std::string out = clip(filter);
  // The position is found in the lowercase copy and used in the original, which relies on lower
  // keeping the text's length.
  if (std::size_t at = lower(out).find(kCurrentSalary); at != std::string::npos)
    out.replace(at, std::string_view(kCurrentSalary).size(), kOrNone);
  return out;
}

std::string withoutCurrentSalary(const std::string& filter) {
  std::string out = clip(filter);
  const std::string folded = lower(out);
  const std::size_t at = folded.find(kCurrentSalary);
  if (at == std::string::npos) return out;
  std::size_t from = at, to = at + std::string_view(kCurrentSalary).size();
  const std::string joiner = lower(kJoiner);
  // Exactly one joiner goes with the condition, the one before it if present, otherwise the one
  // after. Writing C for the condition, "A And C" gives "A", "C And B" gives "B", and "A And C And
  // B" gives "A And B".
  if (from >= joiner.size() && folded.compare(from - joiner.size(), joiner.size(), joiner) == 0)
    from -= joiner.size();
  else if (folded.compare(to, joiner.size(), joiner) == 0)
    to += joiner.size();
  out.erase(from, to - from);
  return clip(out);
}

// Letter case is ignored, and the current-salary condition itself counts, since it names
// hsl:f_aumento.
bool namesSalaryHistory(const std::string& criteria) {
  return lower(criteria).find("hsl:") != std::string::npos;
}

// Each call appends the condition again, so it belongs once in a run, after the filter has been
// loaded.
BuildResult employeeRangeCondition() {
  dict::Globals& g = dict::glo();
  const std::string filter = g.filtrado.empty() ? std::string(kEmployeeRange)
                                                : g.filtrado.clipped() + kJoiner + kEmployeeRange;
  if (!fits(filter)) return refused(kFilterTooLong);
  g.filtrado = filter;
  return {};
}

}  // namespace qaru::criteria
