/*
 * Drives ProcessClass over small in-memory sources and checks how many records it reads, which
 * state it ends in and what percentages it shows. A process pulls records from its source in
 * steps, limited by count or by time, hands each to the take-record callback, and reports to a
 * progress sink that can also ask for a cancel. The percentage comes from the source's count or
 * from a StringStepper, which places the current key between two limits. Sources and callbacks
 * share local variables by reference, so a callback sees the record just read.
 */
#include "framework/report/process.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>
#include <string>
#include <vector>

#include "framework/report/tests/vector_source.hpp"

namespace qaru::report {
namespace {

// Keeps what was shown and can play the user who cancels: the request turns true once the given
// number of shows is reached. With -1 it never does.
struct Recorder : ProgressSink {
  std::vector<int> percents;
  std::vector<std::string> textsShown;
  int cancelAfterShows = -1;
  void showProgress(int percent, const std::string& text) override {
    percents.push_back(percent);
    textsShown.push_back(text);
  }
  bool cancelRequested() override {
    return cancelAfterShows >= 0 && static_cast<int>(percents.size()) >= cancelAfterShows;
  }
};

TEST(ProcessClass, ReadsInStepsAndShowsProgress) {
  std::vector<int> rows = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  int buf = 0;
  fixture::VectorSource<int> src(rows, buf);
  ProcessClass p(src);
  std::vector<int> seen;
  p.setTakeRecord([&] {
    seen.push_back(buf);
    // Odd numbers are taken and even ones filtered out: 10 records read, 5 taken.
    return buf % 2 ? TakeResult::Ok : TakeResult::Filtered;
  });
  Recorder progress;
  p.setProgress(&progress);
  p.setRecordsPerStep(4);
  EXPECT_EQ(p.step(), ProcessState::Running);
  EXPECT_EQ(p.recordsRead(), 4);
  EXPECT_EQ(p.step(), ProcessState::Running);
  EXPECT_EQ(p.step(), ProcessState::Completed);  // 2 records, then the end
  EXPECT_EQ(p.step(), ProcessState::Completed);  // a late tick does nothing
  EXPECT_EQ(seen, rows);
  EXPECT_EQ(p.recordsTaken(), 5);
  // Four of ten records, then eight, then the end. The fourth step adds no entry, because a
  // finished process shows nothing more.
  EXPECT_EQ(progress.percents, (std::vector<int>{40, 80, 100}));
  EXPECT_EQ(progress.textsShown.back(), "100%");
}

// A source whose count comes after its first rows (counted beside them).
struct LateCountSource : fixture::VectorSource<int> {
  using VectorSource::VectorSource;
  // Gives no count on the first two calls and 10 from the third on. The call counter is mutable
  // because this method is const.
  std::optional<long> estimatedCount() const override {
    if (++asked_ < 3) return std::nullopt;
    return 10;
  }
  mutable int asked_ = 0;
};

TEST(ProcessClass, ACountThatComesLateStartsTheProgressThen) {
  std::vector<int> rows = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  int buf = 0;
  LateCountSource src(rows, buf);
  ProcessClass p(src);
  Recorder progress;
  p.setProgress(&progress);
  p.setRecordsPerStep(2);
  while (p.step() == ProcessState::Running) {
  }
  // Two records per step: the count is unknown after 2 and 4 records, which shows 0, and 6 of 10
  // then gives 60. The fifth step reads the tenth record without meeting the end, so 100 appears
  // twice.
  EXPECT_EQ(progress.percents, (std::vector<int>{0, 0, 60, 80, 100, 100}));  // the last step finds the end
  EXPECT_EQ(src.asked_, 3);  // not asked again once known
}

TEST(ProcessClass, CancelKeepsWhatWasTakenAndStopsBeforeTheNextRecord) {
  std::vector<int> rows(100, 0);
  int buf = 0;
  fixture::VectorSource<int> src(rows, buf);
  ProcessClass p(src);
  Recorder progress;
  progress.cancelAfterShows = 2;  // Cancel pressed after the second tick
  p.setProgress(&progress);
  p.setRecordsPerStep(10);
  int ticks = 0;
  // Two steps of ten records make two shows, after which the sink asks for the cancel; the other
  // 80 records stay unread.
  EXPECT_EQ(p.runToEnd([&] { ++ticks; }), ProcessState::Cancelled);
  EXPECT_EQ(p.recordsRead(), 20);
  EXPECT_EQ(ticks, 2);

  fixture::VectorSource<int> src2(rows, buf);
  ProcessClass q(src2);
  q.setTakeRecord([&] {
    // The count already includes the record being handled, so a cancel from inside the third call
    // leaves it at 3: the step ends there and does not fill up.
    if (q.recordsRead() == 3) q.cancel();
    return TakeResult::Ok;
  });
  EXPECT_EQ(q.runToEnd(), ProcessState::Cancelled);
  EXPECT_EQ(q.recordsRead(), 3);
}

TEST(ProcessClass, StopEndsAsCompletedAndAnErrorEndsTheRun) {
  std::vector<int> rows = {1, 2, 3, 4};
  int buf = 0;
  fixture::VectorSource<int> src(rows, buf);
  ProcessClass p(src);
  // The record that answers Stop still counts as read.
  p.setTakeRecord([&] { return buf == 2 ? TakeResult::Stop : TakeResult::Ok; });
  EXPECT_EQ(p.runToEnd(), ProcessState::Completed);
  EXPECT_EQ(p.recordsRead(), 2);

  fixture::VectorSource<int> src2(rows, buf);
  ProcessClass q(src2);
  // The return type is spelled out because the body only throws and would otherwise be deduced as
  // void.
  q.setTakeRecord([&]() -> TakeResult { throw std::runtime_error("boom"); });
  EXPECT_THROW(q.step(), std::runtime_error);
  EXPECT_EQ(q.state(), ProcessState::Cancelled);
}

TEST(StringStepper, PositionOfTheKeyAndNeverBack) {
  std::string key;
  StringStepper s([&] { return Value(key); }, "A", "Z");
  struct Step {
    const char* key;
    int percent;
  };
  // From A to Z there are 25 letter steps, so M stands at 12 of 25, 48 percent. G comes after M
  // here and would be lower, so the value holds at 48; "zz" lies past the high limit and stays at
  // 100.
  const Step steps[] = {{"A", 0}, {"AZ", 1}, {"M", 48}, {"G", 48}, {"Z", 100}, {"zz", 100}};
  for (const Step& st : steps) {
    key = st.key;
    EXPECT_EQ(s.percent(0), st.percent) << st.key;
  }
}

TEST(ProcessClass, UnknownCountWithAStepper) {
  struct Endless : RecordSource {
    int n = 0;
    bool next() override { return ++n <= 26; }
  } src;
  StringStepper stepper([&] { return Value(std::string(1, static_cast<char>('A' + src.n - 1))); },
                        "A", "Z");
  ProcessClass p(src);
  p.setStepper(&stepper);
  p.setRecordsPerStep(13);
  // Thirteen records bring the key to M, the same 48 percent as above, though the source gives no
  // count.
  p.step();
  EXPECT_EQ(p.percent(), 48);
  p.runToEnd();
  EXPECT_EQ(p.percent(), 100);
}

}  // namespace
}  // namespace qaru::report

namespace qaru::report {
namespace {

// A source of numbered codes "100001"... whose rows take their time to read.
struct SlowCodes : RecordSource {
  // The known value is what estimatedCount() reports; left out, the process has no count to go by.
  explicit SlowCodes(int count, std::optional<long> known = std::nullopt) : count(count), known(known) {}
  bool next() override {
    if (n >= count) return false;
    ++n;
    if (pause.count() > 0) std::this_thread::sleep_for(pause);
    return true;
  }
  std::optional<long> estimatedCount() const override { return known; }
  std::string code() const { return std::to_string(100000 + n); }
  int n = 0, count;
  std::optional<long> known;
  std::chrono::microseconds pause{0};
};

TEST(ProcessClass, ATimeSliceReadsWhatFitsInItAndAtLeastOneRecord) {
  SlowCodes src(1000);
  src.pause = std::chrono::microseconds(1000);
  ProcessClass p(src);
  p.setTimeSlice(std::chrono::milliseconds(30));
  p.step();
  // About 30 records of a millisecond each; never the whole source in one tick.
  EXPECT_GE(p.recordsRead(), 5);
  // The bounds are wide on purpose: sleep_for may sleep longer than asked, so the exact number of
  // records depends on the machine.
  EXPECT_LT(p.recordsRead(), 200);

  SlowCodes fast(1000);
  ProcessClass q(fast);
  // A slice of zero still reads one record; otherwise the run would never move on.
  q.setTimeSlice(std::chrono::milliseconds(0));
  EXPECT_EQ(q.step(), ProcessState::Running);
  EXPECT_EQ(q.recordsRead(), 1);
  q.setTimeSlice(std::chrono::milliseconds(200));
  EXPECT_EQ(q.step(), ProcessState::Completed);  // fast rows: the rest in one slice
  EXPECT_EQ(q.recordsRead(), 1000);
}

TEST(ProcessClass, TheCountMovesTheBarEvenlyWhereTheKeyWouldStall) {
  // The keys all start with "1": between " " and "~" they would sit at 18%.
  SlowCodes counted(400, 400);
  StringStepper wide([&] { return Value(counted.code()); });
  ProcessClass p(counted);
  p.setStepper(&wide);
  p.setRecordsPerStep(40);
  std::vector<int> seen;
  while (p.step() == ProcessState::Running) seen.push_back(p.percent());
  // The count wins over the stepper: 40 of 400 is 10 percent a step. The tenth step reads the last
  // record but is still Running, so its 100 is recorded; the eleventh finds the end and leaves the
  // loop.
  EXPECT_EQ(seen, (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
}

TEST(StringStepper, BetweenTheRangesOwnLimits) {
  std::string key;
  StringStepper s([&] { return Value(key); }, "100001", "100300");
  struct Step {
    const char* key;
    int percent;
  };
  // Taken as numbers, 100150 is 149 of 299 above the low limit, 49.8 percent, and shows 49: the
  // share is cut, not rounded.
  const Step steps[] = {{"100001", 0}, {"100150", 49}, {"100225", 74}, {"100300", 100}, {"2", 100}};
  for (const Step& st : steps) {
    key = st.key;
    EXPECT_EQ(s.percent(0), st.percent) << st.key;
  }
  // A blank low limit is the first key read; a blank high one runs to "~".
  StringStepper open([&] { return Value(key); }, "", "");
  key = "M";
  EXPECT_EQ(open.percent(0), 0);
  // With M as the low limit, "e" is 24 of the 49 character codes up to "~", which is 48.9 and
  // shows 48.
  key = "e";
  EXPECT_EQ(open.percent(0), 48);
  // Before the range (an order by another field): no move.
  StringStepper ranged([&] { return Value(key); }, "100001", "100300");
  key = "0999";
  EXPECT_EQ(ranged.percent(0), 0);
}

}  // namespace
}  // namespace qaru::report
