/*
 * Exercises a queue of typed rows with one buffer and a pointer to the current row, counted from
 * 1, where 0 means no current row. Data goes from a row to the buffer with get, and from the
 * buffer to the rows with add or put; row reads a row directly. Given an order, add and put also
 * choose the place of the row. Most tests fill a queue with queueOf, run an operation and compare
 * the labels of the rows from first to last.
 */
#include "framework/runtime/queue.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/runtime/error.hpp"

using namespace qaru;

namespace {
struct Criteria {
  std::int32_t cns = 0;
  CString<61> clasifica;
  CString<21> desde;
  std::int32_t savedPriority = 0;
};
const RecordDef& criteriaDef() {
  // Static because the queues are given its address: it has to outlive each of them.
  static const RecordDef def{
      "QCL",
      {field<&Criteria::cns>("CNS"), field<&Criteria::clasifica>("CLASIFICA"),
       field<&Criteria::desde>("DESDE"), field<&Criteria::savedPriority>("CriteriaSavedPriority")}};
  return def;
}
using Order = QueueOrder<Criteria>;
Order byPriority() {
  return Order().ascending<&Criteria::savedPriority>();
}

// Fills a queue by appending rows "label:priority".
Queue<Criteria> queueOf(const std::vector<std::pair<const char*, int>>& rows) {
  Queue<Criteria> q(&criteriaDef());
  for (const auto& [label, priority] : rows) {
    // Without this, a field not set below, such as desde, would carry over whatever the buffer
    // held before.
    q.clearBuffer();
    q.buffer().clasifica = label;
    // The same number goes into cns and savedPriority, so an order by either field can be checked
    // on the same rows.
    q.buffer().cns = priority;
    q.buffer().savedPriority = priority;
    q.add();
  }
  return q;
}

std::string labels(const Queue<Criteria>& q) {
  std::string out;
  for (const Criteria& c : q.rows()) out += (out.empty() ? "" : " ") + c.clasifica.str();
  return out;
}
}  // namespace

// Second case step by step: A(2); B(1) goes before it; C(2) after A; D(1) after B; E(0) to the
// front, which gives E B D A C.
TEST(Queue, KeyedAddGoesAfterEqualKeys) {
  struct {
    std::vector<std::pair<const char*, int>> adds;
    const char* expected;
  } cases[] = {
      {{{"A", 0}, {"B", 0}, {"C", 0}}, "A B C"},
      {{{"A", 2}, {"B", 1}, {"C", 2}, {"D", 1}, {"E", 0}}, "E B D A C"},
      {{{"A", 1}, {"B", 3}, {"C", 2}}, "A C B"},
      {{{"A", -1}, {"B", 5}, {"C", -1}}, "A C B"},
  };
  for (const auto& c : cases) {
    Queue<Criteria> q(&criteriaDef());
    for (const auto& [label, priority] : c.adds) {
      q.buffer().clasifica = label;
      q.buffer().savedPriority = priority;
      q.add(byPriority());
      // After a keyed add the pointer stands on the new row, wherever the key placed it.
      EXPECT_EQ(q.row(q.pointer()).clasifica.str(), label);
    }
    EXPECT_EQ(labels(q), c.expected);
  }
}

// Equal keys keep their order of arrival in both directions, so descending is not ascending read
// backwards: that would give E B D A F C, not B E A D C F.
TEST(Queue, StableSortBothWays) {
  struct {
    bool descending;
    const char* expected;
  } cases[] = {{false, "C F A D B E"}, {true, "B E A D C F"}};
  for (const auto& c : cases) {
    Queue<Criteria> q = queueOf({{"A", 1}, {"B", 2}, {"C", 0}, {"D", 1}, {"E", 2}, {"F", 0}});
    c.descending ? q.sortDescending(byPriority()) : q.sort(byPriority());
    EXPECT_EQ(labels(q), c.expected) << c.descending;
    // A sort leaves no current row, so a get is needed before the next put or remove.
    EXPECT_EQ(q.pointer(), 0u);
  }
}

// A keyed put moves the row only when its new key breaks the order. B written back with 0 stays
// second, where a keyed add would go behind C. A raised to 5 passes D(3) and ends as row 4, while
// C lowered to -1 becomes row 1.
TEST(Queue, WriteBackRepositionsByKey) {
  struct {
    std::size_t read;
    int newPriority;
    const char* expected;
    std::size_t pointerAfter;
  } cases[] = {
      {2, 0, "A B C D", 2},                         // unchanged key: stays among its equals
      {1, 1, "B C A D", 3},                         // moves past the zeros, still before D
      {1, 5, "B C D A", 4},  {4, 0, "A B C D", 4},  // D rises to 0 and is still in order after C
      {3, -1, "C A B D", 1},
  };
  for (const auto& c : cases) {
    Queue<Criteria> q = queueOf({{"A", 0}, {"B", 0}, {"C", 0}, {"D", 3}});
    q.get(c.read);
    q.buffer().savedPriority = c.newPriority;
    q.put(byPriority());
    EXPECT_EQ(labels(q), c.expected) << c.read << " -> " << c.newPriority;
    EXPECT_EQ(q.pointer(), c.pointerAfter);
    // The pointer follows the row to its new place, so the row found there carries the key just
    // written.
    EXPECT_EQ(q.row(q.pointer()).savedPriority, c.newPriority);
  }
}

TEST(Queue, ReadChangeAndWriteBackInPlace) {
  Queue<Criteria> q = queueOf({{"Area", 0}, {"Depto", 0}});
  q.get(2);
  EXPECT_EQ(q.buffer().clasifica.str(), "Depto");
  q.buffer().desde = "01";
  EXPECT_EQ(q.row(2).desde.str(), "");  // the row changes only when written back
  q.put();
  EXPECT_EQ(q.row(2).desde.str(), "01");
  // Makes Area current, so remove drops that row; the buffer keeps this copy through remove and
  // free, as the last check shows.
  q.get(1);
  q.remove();
  EXPECT_EQ(labels(q), "Depto");
  EXPECT_EQ(q.records(), 1u);
  q.free();
  EXPECT_TRUE(q.empty());
  EXPECT_EQ(q.buffer().clasifica.str(), "Area");  // emptying leaves the buffer alone
}

TEST(Queue, OutOfRangeAndNoCurrentRowAreErrors) {
  Queue<Criteria> q = queueOf({{"A", 0}});
  try {
    q.get(2);
    FAIL();
  } catch (const RuntimeError& e) {
    EXPECT_STREQ(e.what(), "Posición 2 fuera de rango en la cola QCL (1 registros)");
  }
  // Rows count from 1, so 0 is as much out of range as 2 is in a queue of one row.
  EXPECT_THROW(q.get(0), RuntimeError);
  EXPECT_THROW(q.row(5), RuntimeError);
  // Sets the pointer to 0, which leaves put and remove without a row to act on.
  q.sort(byPriority());
  EXPECT_THROW(q.put(), RuntimeError);
  EXPECT_THROW(q.remove(), RuntimeError);
  // Built without a definition, so there is no queue name for the message; the error must come all
  // the same.
  Queue<Criteria> unnamed;
  EXPECT_THROW(unnamed.put(byPriority()), RuntimeError);
}

// With "-cns, clasifica", d(2) comes first, a and c tie on 1 and the label puts a before c, and
// b(0) is last. With CNS alone the tie keeps the order of arrival, c before a.
TEST(Queue, OrderByFieldNames) {
  struct {
    const char* list;
    const char* expected;
  } cases[] = {
      {"QCL:CNS", "b c a d"},
      {"-cns, clasifica", "d a c b"},
      {"+QCL:CriteriaSavedPriority,-QCL:CLASIFICA", "b c a d"},
      {"clasifica", "a b c d"},
  };
  for (const auto& c : cases) {
    Queue<Criteria> q = queueOf({{"c", 1}, {"b", 0}, {"a", 1}, {"d", 2}});
    q.sort(Order::fields(criteriaDef(), c.list));
    EXPECT_EQ(labels(q), c.expected) << c.list;
  }
  // An unknown field, a foreign prefix, an empty list and an empty item between commas are
  // refused, not skipped.
  EXPECT_THROW(Order::fields(criteriaDef(), "QCL:NADA"), RuntimeError);
  EXPECT_THROW(Order::fields(criteriaDef(), "EMP:CNS"), RuntimeError);
  EXPECT_THROW(Order::fields(criteriaDef(), ""), RuntimeError);
  EXPECT_THROW(Order::fields(criteriaDef(), "cns,,desde"), RuntimeError);
}

// "Ca" and "Ca " count as the same key, so row 4 goes behind row 2 and both go before the two "Vi"
// rows: 2 4, then 1 3.
TEST(Queue, TextKeysIgnoreTrailingBlanksAndThenDecide) {
  struct Row {
    String<5> code;
    int n = 0;
  };
  Queue<Row> q;
  for (auto [code, n] : {std::pair{"Vi", 1}, {"Ca", 2}, {"Vi", 3}, {"Ca ", 4}}) {
    q.buffer().code = code;
    q.buffer().n = n;
    q.add(QueueOrder<Row>().ascending<&Row::code>());
  }
  std::string seen;
  for (const Row& r : q.rows()) seen += std::to_string(r.n);
  EXPECT_EQ(seen, "2413");
}

TEST(Queue, BufferIsReachableByFieldName) {
  Queue<Criteria> q(&criteriaDef());
  // Taken once and used to the end: it stays bound to the buffer itself, so it shows the effect of
  // clearBuffer and get without being asked for again.
  RecordRef ref = q.bufferRef();
  ASSERT_TRUE(ref.valid());
  ref.set(ref.def().find("QCL:CNS"), Value(3));
  ref.set(ref.def().find("qcl:clasifica"), Value("Depto"));
  EXPECT_EQ(q.buffer().cns, 3);
  q.add();
  q.clearBuffer();
  EXPECT_EQ(ref.get(0).toNumber(), 0);
  q.get(1);
  EXPECT_EQ(ref.get(1).toText(), "Depto");
  // Without a definition there are no field names to reach, so the reference is not valid.
  EXPECT_FALSE(Queue<Criteria>().bufferRef().valid());
}

// What is worked out from a queue's rows (the grouping break's chosen rows)
// is kept while the stamp stands: every change of the rows must move it, and
// reading rows or changing the buffer must not.
TEST(Queue, StampMovesWithEveryChangeOfTheRows) {
  Queue<Criteria> q = queueOf({{"Area", 2}, {"Depto", 1}});
  std::uint64_t seen = q.stamp();
  // Remembers the new stamp as it answers, so each check covers just the calls made since the
  // check before.
  auto moved = [&] {
    const bool m = q.stamp() != seen;
    seen = q.stamp();
    return m;
  };
  q.get(1);
  q.buffer().desde = "01";
  q.row(2);
  EXPECT_FALSE(moved());
  q.put();
  EXPECT_TRUE(moved());
  // Area(2) is row 1 here and moves behind Depto(1); the next get(1) therefore reads Depto, whose
  // put leaves it in place.
  q.get(1);
  q.put(byPriority());  // moved to its place
  EXPECT_TRUE(moved());
  q.get(1);
  q.put(byPriority());  // written back where it stands
  EXPECT_TRUE(moved());
  q.sort(byPriority());
  EXPECT_TRUE(moved());
  q.add();
  EXPECT_TRUE(moved());
  q.add(byPriority());
  EXPECT_TRUE(moved());
  q.get(1);
  q.remove();
  EXPECT_TRUE(moved());
  q.free();
  EXPECT_TRUE(moved());
  // Another queue, even one filled alike, never shows an earlier stamp.
  Queue<Criteria> other = queueOf({{"Area", 2}, {"Depto", 1}});
  EXPECT_NE(other.stamp(), seen);
}
