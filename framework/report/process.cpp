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

namespace {
bool blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

bool digitsFrom(const std::string& s, std::size_t from) {
  if (from >= s.size() || s.size() - from > 15) return false;
  for (std::size_t i = from; i < s.size(); ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  return true;
}

// Six characters of a key from `from` on, as a fraction in dictionary order.
double keyPosition(const std::string& s, std::size_t from) {
  double pos = 0, scale = 1;
  for (std::size_t i = from; i < from + 6; ++i) {
    scale /= 256.0;
    pos += (i < s.size() ? static_cast<unsigned char>(s[i]) : 0) * scale;
  }
  return pos;
}
}  // namespace

void StringStepper::setLimits(std::string low, std::string high) {
  lowFromFirstKey_ = blank(low);
  low_ = lowFromFirstKey_ ? std::string(" ") : std::move(low);
  high_ = blank(high) ? std::string("~") : std::move(high);
  last_ = 0;
}

int StringStepper::percent(long) {
  if (!key_) return last_;
  const std::string key = key_().toText();
  if (lowFromFirstKey_) {
    low_ = key;
    lowFromFirstKey_ = false;
  }
  std::size_t common = 0;
  while (common < low_.size() && common < high_.size() && low_[common] == high_[common]) ++common;
  // Codes of digits are numbers: "100150" lies half way from "100001" to "100300".
  const bool digits = digitsFrom(low_, common) && digitsFrom(high_, common) &&
                      low_.size() == high_.size() && digitsFrom(key, common) &&
                      key.size() == high_.size();
  auto position = [&](const std::string& k) {
    return digits ? std::stod(k.substr(common)) : keyPosition(k, common);
  };
  const double lo = position(low_), hi = position(high_);
  if (hi <= lo) return last_;
  // A key outside the common beginning lies before or after the whole range.
  const int order = key.compare(0, common, high_, 0, common);
  const double at = order < 0 ? 0.0 : order > 0 ? 1.0 : (position(key) - lo) / (hi - lo);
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
  if (!countStepper_) {
    if (auto n = source_.estimatedCount()) countStepper_.emplace(*n);
  }
  // A count moves the bar evenly; a key's position only as evenly as the
  // keys are spread, and not at all when the order is another field's.
  ProgressStepper* stepper = countStepper_ ? &*countStepper_ : stepper_;
  const auto until = std::chrono::steady_clock::now() + slice_;
  try {
    for (int i = 0; perStep_ > 0 ? i < perStep_ : (i == 0 || std::chrono::steady_clock::now() < until);
         ++i) {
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
      // Never back, also when the count takes over from the stepper.
      if (stepper) percent_ = std::max(percent_, stepper->percent(read_));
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
