#include "reports/common/record_sources.hpp"

#include "framework/runtime/text.hpp"
#include "framework/window/clipboard.hpp"
#include "platform/dictionary/system_tables.hpp"

namespace qaru::reports {

ViewRecordSource::ViewRecordSource(data::Connection& db, const ViewSpec& spec,
                                   std::vector<data::ViewJoin> joins)
    : view_(db, *spec.primary, spec.primaryBuffer) {
  for (auto& j : joins) view_.join(std::move(j));
  if (!spec.sortKey.empty()) view_.setSortKey(spec.sortKey);
}

void ViewRecordSource::open() {
  // The count a progress bar needs is made beside the rows, which are read
  // ahead on a connection of their own while the report works.
  view_.countBeside();
  view_.setReadAhead(true);
  view_.open();
}

std::optional<long> ViewRecordSource::estimatedCount() const {
  if (auto n = view_.countIfReady()) return static_cast<long>(*n);
  return std::nullopt;
}

OwnRecordSource::OwnRecordSource(data::Connection& db, const OwnSourceSpec& spec,
                                 std::function<SqlStatement()> statement,
                                 std::function<void()> afterRows,
                                 std::function<void(const std::string&)> stop)
    : db_(db),
      spec_(spec),
      statementOf_(std::move(statement)),
      afterRows_(std::move(afterRows)),
      stop_(std::move(stop)),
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

void OwnRecordSource::refused(const std::string& failure) {
  // The statement goes to the clipboard, where whoever looks into it can
  // take it from; the pass then reads no more rows.
  clipboard().setText(statement_);
  if (stop_)
    stop_(spec_.stopText ? spec_.stopText(failure, statement_) : failure + "  " + statement_);
}

void OwnRecordSource::beginPass() {
  ++passes_;
  const SqlStatement s = statementOf_();
  statement_ = s.shown.empty() ? s.sql : s.shown;
  rows_ = std::make_unique<OwnSqlLoop>(db_, *spec_.table, spec_.buffer);
  if (rows_->open(s)) return;
  const std::string failure = rows_->failure();
  rows_.reset();
  refused(failure);
}

bool OwnRecordSource::next() {
  for (;;) {
    if (!rows_) {
      if (!logo_.next()) return false;
      beginPass();
    }
    if (rows_) {
      if (rows_->next()) return true;
      const std::string failure = rows_->failure();
      rows_.reset();
      if (!failure.empty()) refused(failure);
    }
    // The pass is over, refused or read to its end.
    if (afterRows_) afterRows_();
  }
}

}  // namespace qaru::reports
