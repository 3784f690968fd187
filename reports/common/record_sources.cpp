#include "reports/common/record_sources.hpp"

#include "framework/runtime/text.hpp"
#include "platform/dictionary/system_tables.hpp"

namespace qaru::reports {

ViewRecordSource::ViewRecordSource(data::Connection& db, const ViewDef& decl,
                                   std::vector<data::ViewJoin> joins)
    : view_(db, *decl.primary, decl.primaryBuffer) {
  for (auto& j : joins) view_.join(std::move(j));
  if (!decl.sortKey.empty()) view_.setSortKey(decl.sortKey);
}

void ViewRecordSource::open() {
  // The count a progress bar needs is made beside the rows, which are read
  // ahead on a connection of their own while the report works.
  view_.setReadAhead(true);
  view_.countBeside();
  view_.open();
}

std::optional<long> ViewRecordSource::estimatedCount() const {
  if (auto n = view_.countIfReady()) return static_cast<long>(*n);
  return std::nullopt;
}

OwnRecordSource::OwnRecordSource(data::Connection& db, const OwnSourceDef& decl,
                                 std::function<SqlStatement()> statement,
                                 std::function<void()> afterRows)
    : db_(db),
      decl_(decl),
      statementOf_(std::move(statement)),
      afterRows_(std::move(afterRows)),
      logo_(db, dict::vsvTable(), &dict::vsv()) {
  // The logo row is found by its name in any letter case; the name travels
  // as a value, as every value does.
  logo_.setSqlFilter("UPPER(VSV.IDVARIABLE) = ?", {upper(kLogoVariable)});
}

void OwnRecordSource::open() {
  logo_.open();
}

void OwnRecordSource::close() {
  rows_.reset();
  logo_.close();
}

void OwnRecordSource::fail(const std::string& failure) const {
  throw RunFailure(decl_.stopText ? decl_.stopText(failure) : failure);
}

void OwnRecordSource::beginPass() {
  // One logo row is enough, and a second one does not read everything twice.
  if (!logo_.next()) fail(kMissingLogo);
  logo_.close();
  ++passes_;
  const SqlStatement s = statementOf_();
  statement_ = s.shown.empty() ? s.sql : s.shown;
  rows_ = std::make_unique<OwnSqlLoop>(db_, *decl_.table, decl_.buffer, false, decl_.joined);
  if (!rows_->open(s)) fail(rows_->failure());
  if (decl_.accepted) decl_.accepted();
}

bool OwnRecordSource::next() {
  if (done_) return false;
  if (!rows_) beginPass();
  if (rows_->next()) return true;
  const std::string failure = rows_->failure();
  rows_.reset();
  if (!failure.empty()) fail(failure);
  done_ = true;
  if (afterRows_) afterRows_();
  return false;
}

}  // namespace qaru::reports
