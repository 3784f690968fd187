#include "framework/report/process.hpp"

#include <algorithm>

namespace qaru::report {

int CountStepper::percent(long recordsRead) {
  if (count_ <= 0) return 0;
  return static_cast<int>(std::clamp(recordsRead * 100 / count_, 0L, 100L));
}

StringStepper::StringStepper(Getter key, std::string low, std::string high) : key_(std::move(key)) {
  setLimits(std::move(low), std::move(high));
}

void StringStepper::setLimits(std::string low, std::string high) {
  low_ = std::move(low);
  high_ = std::move(high);
  last_ = 0;
}

namespace {
// The first characters of a key as a fraction, as a dictionary orders them.
double keyPosition(const std::string& s) {
  double pos = 0, scale = 1;
  for (std::size_t i = 0; i < 4; ++i) {
    scale /= 256.0;
    pos += (i < s.size() ? static_cast<unsigned char>(s[i]) : 0) * scale;
  }
  return pos;
}
}  // namespace

int StringStepper::percent(long) {
  if (!key_) return last_;
  const double lo = keyPosition(low_), hi = keyPosition(high_);
  if (hi <= lo) return last_;
  const double at = (keyPosition(key_().toText()) - lo) / (hi - lo);
  last_ = std::max(last_, static_cast<int>(std::clamp(at * 100.0, 0.0, 100.0)));
  return last_;
}

ProcessClass::ProcessClass(RecordSource& source) : source_(source) {}

TakeResult ProcessClass::takeRecord() {
  return take_ ? take_() : TakeResult::Ok;
}

void ProcessClass::cancel() {
  cancelled_ = true;
}

void ProcessClass::report() {
  if (progress_) progress_->showProgress(percent_, std::to_string(percent_) + "%");
}

ProcessState ProcessClass::step() {
  if (state_ == ProcessState::Completed || state_ == ProcessState::Cancelled) return state_;
  if (state_ == ProcessState::Ready) state_ = ProcessState::Running;
  // The count may come some steps after the first rows (it is made beside
  // them); until then the progress stays where it is.
  if (!stepper_ && !countStepper_) {
    if (auto n = source_.estimatedCount()) countStepper_.emplace(*n);
  }
  ProgressStepper* stepper = stepper_ ? stepper_ : (countStepper_ ? &*countStepper_ : nullptr);
  try {
    for (int i = 0; i < perStep_; ++i) {
      if (cancelled_ || (progress_ && progress_->cancelRequested())) {
        state_ = ProcessState::Cancelled;
        break;
      }
      if (!source_.next()) {
        state_ = ProcessState::Completed;
        percent_ = 100;
        break;
      }
      ++read_;
      const TakeResult r = takeRecord();
      if (r == TakeResult::Ok) ++taken_;
      if (stepper) percent_ = stepper->percent(read_);
      if (r == TakeResult::Stop) {
        state_ = ProcessState::Completed;
        break;
      }
    }
  } catch (...) {
    state_ = ProcessState::Cancelled;
    throw;
  }
  report();
  return state_;
}

ProcessState ProcessClass::runToEnd(const std::function<void()>& betweenSteps) {
  while (step() == ProcessState::Running) {
    if (betweenSteps) betweenSteps();
  }
  return state_;
}

}  // namespace qaru::report
