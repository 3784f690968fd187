#pragma once
// The record loop of a report: at each timer tick it reads the record source
// for a slice of time (or a fixed number of records), hands each record to
// TakeRecord, and moves the progress bar, so the progress window stays
// responsive, its Cancel button works mid-run, and a long run on screen goes
// as fast as one without a screen.
//
//   ProcessClass p(source);
//   p.setTakeRecord([&] { ...; rm.print(); return TakeResult::Ok; });
//   p.setProgress(&window);        // shows the percentage, asks for Cancel
//   window timer: p.step();        // until p.state() is Completed or Cancelled
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "framework/report/layout.hpp"

namespace qaru::report {

class RecordSource {
 public:
  virtual ~RecordSource() = default;
  // Reads the next record into the buffers the report reads; false at the end.
  virtual bool next() = 0;
  // How many records the loop will read, when the source knows it; asked at
  // every step until it answers.
  virtual std::optional<long> estimatedCount() const { return std::nullopt; }
};

// What TakeRecord says of the record it was given.
enum class TakeResult {
  Ok,        // taken (printed or counted)
  Filtered,  // passed over
  Stop,      // no more records wanted: the run ends as completed
};

// The progress window: shows the percentage and tells when Cancel was pressed.
class ProgressSink {
 public:
  virtual ~ProgressSink() = default;
  virtual void showProgress(int percent, const std::string& text) = 0;
  virtual bool cancelRequested() { return false; }
};

// Turns the loop's position into a percentage.
class ProgressStepper {
 public:
  virtual ~ProgressStepper() = default;
  virtual int percent(long recordsRead) = 0;
};

// The share of a known record count.
class CountStepper : public ProgressStepper {
 public:
  explicit CountStepper(long count) : count_(count) {}
  int percent(long recordsRead) override;

 private:
  long count_;
};

// When the count is unknown: the position of the current record's key text
// between the limits of the range being read, the keys arriving in order. A
// blank low limit is the first key read; a blank high limit is "~". Only the
// characters after the limits' common beginning count, so a range of codes
// that all start alike still moves the bar. The percentage never goes back.
class StringStepper : public ProgressStepper {
 public:
  explicit StringStepper(Getter key, std::string low = " ", std::string high = "~");
  void setLimits(std::string low, std::string high);
  int percent(long recordsRead) override;

 private:
  Getter key_;
  std::string low_, high_;
  bool lowFromFirstKey_ = false;
  int last_ = 0;
};

enum class ProcessState { Ready, Running, Completed, Cancelled };

class ProcessClass {
 public:
  explicit ProcessClass(RecordSource& source);
  virtual ~ProcessClass() = default;

  void setTakeRecord(std::function<TakeResult()> take) { take_ = std::move(take); }
  void setProgress(ProgressSink* progress) { progress_ = progress; }
  // The percentage follows the record count once the source knows it; until
  // then (or when it never does) the stepper, when there is one.
  void setStepper(ProgressStepper* stepper) { stepper_ = stepper; }
  // A step reads this many records...
  void setRecordsPerStep(int n) {
    perStep_ = n > 0 ? n : 1;
    slice_ = {};
  }
  // ...or, with a slice, records until the slice has passed (at least one).
  void setTimeSlice(std::chrono::milliseconds slice) {
    slice_ = slice;
    perStep_ = 0;
  }

  // One timer tick. Returns the state after it.
  // An exception from TakeRecord ends the run as cancelled and goes on up.
  ProcessState step();
  // The Cancel button: the run ends before the next record.
  void cancel();
  // Steps until the run ends, calling betweenSteps after each (an event loop).
  ProcessState runToEnd(const std::function<void()>& betweenSteps = {});

  ProcessState state() const { return state_; }
  long recordsRead() const { return read_; }
  long recordsTaken() const { return taken_; }
  int percent() const { return percent_; }

 protected:
  // The per-record hook; the default calls the function given to setTakeRecord.
  virtual TakeResult takeRecord();

 private:
  void report();

  RecordSource& source_;
  std::function<TakeResult()> take_;
  ProgressSink* progress_ = nullptr;
  ProgressStepper* stepper_ = nullptr;
  std::optional<CountStepper> countStepper_;
  int perStep_ = 50;                // 0: by the slice
  std::chrono::milliseconds slice_{};
  ProcessState state_ = ProcessState::Ready;
  bool cancelled_ = false;
  long read_ = 0;
  long taken_ = 0;
  int percent_ = 0;
};

}  // namespace qaru::report
