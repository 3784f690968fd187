/*
 * Runs whole reports through ReportManager into a memory sink and compares the texts of the
 * finished pages. The layouts read their values from a shared buffer: a test puts a record there,
 * calls print, and the manager reads breaks, prints bands and feeds totals from it. Layout changes
 * come before open(), and endReport() or endCancelled() must run before the last page can be
 * checked. Much of the checking concerns timing: footers print when the buffer already holds
 * another record, yet must show the values of the last printed line.
 */
#include "framework/report/report_manager.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "framework/report/error.hpp"
#include "framework/runtime/picture.hpp"
#include "framework/report/tests/test_report.hpp"

namespace qaru::report {
namespace {

using fixture::Buffer;
using fixture::Employee;
using fixture::texts;

// Sorted by department, since a group ends whenever the value changes. The groups have 3, 4 and 1
// lines and add up to 3,500.50, 1,000.00 and 50.00.
const std::vector<Employee> kStaff = {
    {"ADM", "Ana", 1000},  {"ADM", "Beto", 2000.5}, {"ADM", "Carla", 500},  {"OPS", "Dario", 100},
    {"OPS", "Elena", 200}, {"OPS", "Fabio", 300},   {"OPS", "Gloria", 400}, {"VEN", "Hugo", 50},
};

// The layout's controls read the buffer and the manager holds a reference to the sink, so this
// object is declared before the manager and outlives it.
struct StaffRun {
  Buffer buf;
  MemoryPageSink sink;
};

// Opens the report itself, so a test has to finish its layout changes before calling it.
void runStaff(StaffRun& r, ReportManager& rm, const std::vector<Employee>& rows) {
  rm.open();
  for (const Employee& e : rows) {
    r.buf.current = e;
    rm.print("detail");
  }
  // The buffer moves on after the last print; footers must not see it.
  r.buf.current = {"ZZZ", "nadie", 99999};
  rm.endReport();
}

// Joins the texts of the pages and drops the fixed heading lines and the page number. The page
// footer's label and count stay in, so they mark where each page ends.
std::vector<std::string> allTexts(const std::vector<Page>& pages) {
  std::vector<std::string> out;
  for (const Page& p : pages) {
    for (const std::string& t : texts(p)) {
      if (t != "EMPRESA DEMO" && t != "Sistema - Tornavex" && t.rfind("Pagina", 0) != 0)
        out.push_back(t);
    }
  }
  return out;
}

TEST(ReportManager, GroupsPagesAndTotals) {
  StaffRun r;
  ReportManager rm(fixture::employeesLayout(r.buf), r.sink);
  runStaff(r, rm, kStaff);
  // 8 details + 3 headers + 3 footers = 14 flow bands of 125 in 1500: 12 per page.
  ASSERT_EQ(r.sink.pages.size(), 2u);
  for (std::size_t i = 0; i < r.sink.pages.size(); ++i) {
    const auto t = texts(r.sink.pages[i]);
    EXPECT_EQ(t.front(), "EMPRESA DEMO") << "page " << i + 1;
    EXPECT_NE(std::find(t.begin(), t.end(), "Pagina    " + std::to_string(i + 1)), t.end())
        << "page " << i + 1;
    EXPECT_EQ(r.sink.pages[i].number, static_cast<int>(i + 1));
  }
  // The ADM group takes 5 bands and the OPS group 6, which fills 1375 of 1500. The VEN header
  // alone would fit in the remaining 125, but it is kept with its first line and the two need 250,
  // so both move to page 2. The first page's count is 7 because that page ends before Hugo is
  // added to the totals.
  const std::vector<std::string> want = {
      "Departamento:",
      "ADM",
      "Ana",
      "1,000.00",
      "Beto",
      "2,000.50",
      "Carla",
      "500.00",
      "Total",
      "ADM",
      "3,500.50",
      "3",
      "Departamento:",
      "OPS",
      "Dario",
      "100.00",
      "Elena",
      "200.00",
      "Fabio",
      "300.00",
      "Gloria",
      "400.00",
      "Total",
      "OPS",
      "1,000.00",
      "4",
      "Empleados:",
      "7",  // page 1 ends after Gloria: 12 bands (the VEN
            // header stays with its line)
      "Departamento:",
      "VEN",
      "Hugo",
      "50.00",
      "Total",
      "VEN",
      "50.00",
      "1",
      "Empleados:",
      "8",
  };
  EXPECT_EQ(allTexts(r.sink.pages), want);
}

TEST(ReportManager, FooterShowsTheGroupsLastLineNotTheBreakingRecord) {
  StaffRun r;
  ReportManager rm(fixture::employeesLayout(r.buf), r.sink);
  // When Beto's print finds the new department, the buffer already holds OPS and 2. ADM's footer
  // therefore has to use the values kept from Ana's line, and the totals must not yet include
  // Beto.
  runStaff(r, rm, {{"ADM", "Ana", 1}, {"OPS", "Beto", 2}});
  const auto t = allTexts(r.sink.pages);
  const std::vector<std::string> want = {
      "Departamento:", "ADM", "Ana",           "1.00", "Total",      "ADM",
      "1.00",          "1",   "Departamento:", "OPS",  "Beto",       "2.00",
      "Total",         "OPS", "2.00",          "1",    "Empleados:", "2"};
  EXPECT_EQ(t, want);
}

// Each line shows its own number, whatever the lines before it showed (the
// same one, or one that only its sign tells apart).
TEST(ReportManager, EachLineShowsItsOwnNumberWhateverTheLineBeforeShowed) {
  StaffRun r;
  ReportManager rm(fixture::employeesLayout(r.buf), r.sink);
  // Repeats let the manager reuse the text it made for the line before, and the changes must make
  // it drop that text. 0 and -0.0 compare equal with ==, so a plain comparison of the numbers
  // would not tell those lines apart.
  const std::vector<double> salaries = {1000, 1000, 0, -0.0, 0, 1000.5, 1000, -1000, -1000};
  std::vector<Employee> rows;
  for (double s : salaries) rows.push_back({"ADM", "Ana", s});
  runStaff(r, rm, rows);
  const Picture picture = Picture::parse("n12.2");
  std::vector<std::string> expected, shown;
  // Each expected text is formatted afresh, so nothing remembered from an earlier line can enter
  // it.
  for (double s : salaries) expected.push_back(picture.formatUnpadded(Value(s)));
  const std::vector<std::string> t = allTexts(r.sink.pages);
  // The salary is the text right after the name. The bound is written as i + 1 so that it also
  // holds for an empty list, where size() - 1 would wrap around.
  for (std::size_t i = 0; i + 1 < t.size(); ++i)
    if (t[i] == "Ana") shown.push_back(t[i + 1]);
  EXPECT_EQ(shown, expected);
}

TEST(ReportManager, PageBreakAfterGroupFooterWhenAsked) {
  StaffRun r;
  ReportManager rm(fixture::employeesLayout(r.buf), r.sink);
  // This has to come before runStaff, which opens the report; after that layout() throws.
  rm.layout().findBand("groupFooter")->pageAfter = true;  // what GLO:SALTO asks for
  runStaff(r, rm, kStaff);
  ASSERT_EQ(r.sink.pages.size(), 3u);  // one per group, no empty page at the end
  // The first three texts belong to the page heading, so index 3 is the first text of the bands
  // below it.
  EXPECT_EQ(texts(r.sink.pages[0])[3], "Departamento:");
  for (std::size_t i = 0; i < 3; ++i) {
    const auto t = texts(r.sink.pages[i]);
    EXPECT_EQ(t[3], "Departamento:") << i;
    EXPECT_EQ(t[4], std::vector<std::string>({"ADM", "OPS", "VEN"})[i]);
  }
  // The running count in the page footer never restarts.
  EXPECT_EQ(texts(r.sink.pages[0]).back(), "3");
  EXPECT_EQ(texts(r.sink.pages[1]).back(), "7");
  EXPECT_EQ(texts(r.sink.pages[2]).back(), "8");
}

// A value a line does not have is left blank on that line alone; the
// totals still add it.
TEST(ReportManager, AControlShownOnlyWhenItsConditionHolds) {
  StaffRun r;
  ReportLayout l = fixture::employeesLayout(r.buf);
  // Control 1 is the salary. Beto's 100 fails the condition and leaves no text on his line, but
  // the group total is still 1000 + 100 + 300 = 1,400.00 and the count is 3.
  l.findBand("detail")->controls[1].showWhen([&r] { return r.buf.current.salary >= 200; });
  ReportManager rm(std::move(l), r.sink);
  runStaff(r, rm, {{"ADM", "Ana", 1000}, {"ADM", "Beto", 100}, {"ADM", "Carla", 300}});
  const std::vector<std::string> want = {"Departamento:", "ADM", "Ana", "1,000.00", "Beto",
                                         "Carla", "300.00", "Total", "ADM", "1,400.00", "3",
                                         "Empleados:", "3"};
  EXPECT_EQ(allTexts(r.sink.pages), want);
}

TEST(ReportManager, PageScopedCountRestartsEachPage) {
  StaffRun r;
  ReportLayout l = fixture::employeesLayout(r.buf);
  l.findControl("runningCount")->resetOn(TotalReset::Page);
  // One group per page makes the restart visible: the counts are 3, 4 and 1, where a count that
  // runs on shows 3, 7 and 8.
  l.findBand("groupFooter")->pageAfter = true;
  ReportManager rm(std::move(l), r.sink);
  runStaff(r, rm, kStaff);
  ASSERT_EQ(r.sink.pages.size(), 3u);
  EXPECT_EQ(texts(r.sink.pages[0]).back(), "3");
  EXPECT_EQ(texts(r.sink.pages[1]).back(), "4");
  EXPECT_EQ(texts(r.sink.pages[2]).back(), "1");
}

TEST(ReportManager, NestedBreaksHiddenDetailsGroupCountsAndSummary) {
  struct Row {
    std::string area, emp;
    double hours;
  } cur;
  ReportLayout l;
  l.paper = letterPaper();
  l.area = {240, 969, 7750, 9260};
  // The value is read through a reference to cur, so assigning a new row is enough to change what
  // the break sees. Header and footer start out empty; the footer is filled in below.
  Break area{"area", [&] { return Value(cur.area); }, std::nullopt, std::nullopt};
  Band af;
  af.name = "areaFooter";
  af.controls = {textAt(0, 0, "AREA"), variableAt(500, 0, [&] { return Value(cur.area); }),
                 groupCountAt(2000, 0, "emp", "n-5"),
                 sumAt(
                     3000, 0, [&] { return Value(cur.hours); }, "n-8.1")};
  // The band is copied into the break, so its controls have to be complete by now; later changes
  // to af would not reach the layout.
  area.footer = af;
  Break emp{"emp", [&] { return Value(cur.emp); }, std::nullopt, std::nullopt};
  Band ef;
  ef.name = "empFooter";
  ef.controls = {textAt(0, 0, "EMP"), variableAt(500, 0, [&] { return Value(cur.emp); }),
                 sumAt(
                     3000, 0, [&] { return Value(cur.hours); }, "n-8.1")};
  emp.footer = ef;
  // The order sets the nesting, outermost first: a new area also ends the employee group inside
  // it.
  l.breaks = {area, emp};
  Band d1;
  d1.name = "detail1";
  d1.hidden = true;  // a summary presentation: the lines feed the totals only
  d1.controls = {variableAt(
      0, 0, [&] { return Value(cur.hours); }, "n5.1")};
  Band d2;
  d2.name = "other";
  d2.controls = {textAt(0, 0, "OTRA")};
  l.details = {d1, d2};
  Band sum;
  sum.name = "summary";
  // The sum is tied to detail1, so it adds 1 + 2 + 4 + 8 + 16 = 31 and leaves out the 1000 that
  // prints through the other band.
  sum.controls = {textAt(0, 0, "RESUMEN"), groupCountAt(2000, 0, "area", "n-5"),
                  sumAt(
                      3000, 0, [&] { return Value(cur.hours); }, "n-8.1")
                      .tallying({"detail1"})};
  l.summary = {sum};
  MemoryPageSink sink;
  ReportManager rm(std::move(l), sink);
  rm.open();
  const std::vector<Row> rows = {
      {"A", "e1", 1},
      {"A", "e1", 2},
      {"A", "e2", 4},
      {"B", "e2", 8},  // same employee code, new area: a new employee group too
      {"B", "e3", 16}};
  for (const Row& row : rows) {
    cur = row;
    rm.print("detail1");
  }
  cur = {"B", "e3", 1000};
  rm.print("other");  // no break: the group goes on; every detail band feeds an untallied sum
  rm.endReport();
  ASSERT_EQ(sink.pages.size(), 1u);
  // Inner footers come before outer ones: e1 with 3, e2 with 4, then area A with 2 employee groups
  // and 7. In area B, e2 starts again at 8, and e3 gets 16 from detail1 plus 1000 from the other
  // band, 1,016. OTRA stands before e3's footer because that group is still open when it prints.
  const std::vector<std::string> want = {"EMP",  "e1",   "3.0",     "EMP",     "e2",      "4.0",
                                         "AREA", "A",    "2",       "7.0",     "EMP",     "e2",
                                         "8.0",  "OTRA", "EMP",     "e3",      "1,016.0", "AREA",
                                         "B",    "2",    "1,024.0", "RESUMEN", "2",       "31.0"};
  EXPECT_EQ(texts(sink.pages[0]), want);
}

// A block printed after the lines: the last group's footer comes before it,
// once, and no group header prints for it.
TEST(ReportManager, ABlockAfterTheGroupsEndsThemFirst) {
  StaffRun r;
  ReportLayout l = fixture::employeesLayout(r.buf);
  Band after;
  after.name = "after";
  after.at.height = 125;
  after.controls = {textAt(0, 0, "BLOQUE"), variableAt(1500, 0, [&r] { return Value(r.buf.current.dept); }, "s20")};
  l.details.push_back(after);
  ReportManager rm(std::move(l), r.sink);
  rm.open();
  for (const Employee& e : {Employee{"ADM", "Ana", 1000}, Employee{"OPS", "Dario", 100}}) {
    r.buf.current = e;
    rm.print("detail");
  }
  r.buf.current = {"ZZZ", "nadie", 99999};
  // The first call ends the open groups and the second finds none open, so the OPS footer prints
  // once although the block prints twice.
  rm.printAfterGroups("after");
  rm.printAfterGroups("after");
  rm.endReport();
  const std::vector<std::string> t = allTexts(r.sink.pages);
  // Gives the position of the first match, or the list's size when the text is absent, so a
  // missing second Total makes the order check below fail.
  const auto at = [&t](const std::string& text, std::size_t from = 0) {
    return std::find(t.begin() + static_cast<long>(from), t.end(), text) - t.begin();
  };
  const auto opsFooter = at("Total", at("Total") + 1);
  EXPECT_LT(opsFooter, at("BLOQUE"));
  EXPECT_EQ(std::count(t.begin(), t.end(), "Total"), 2);
  EXPECT_EQ(std::count(t.begin(), t.end(), "BLOQUE"), 2);
  EXPECT_EQ(std::count(t.begin(), t.end(), "Departamento:"), 2);
}

TEST(ReportManager, NothingPrintedMakesNoPageButASummaryDoes) {
  StaffRun r;
  {
    ReportManager rm(fixture::employeesLayout(r.buf), r.sink);
    rm.open();
    rm.endReport();
    EXPECT_TRUE(r.sink.pages.empty());
  }
  // A fresh layout for the second run. The sink is the same, but the first run left it empty, so
  // the one page counted below comes from the summary.
  ReportLayout l = fixture::employeesLayout(r.buf);
  Band s;
  s.controls = {textAt(0, 0, "RESUMEN")};
  l.summary = {s};
  ReportManager rm(std::move(l), r.sink);
  rm.open();
  rm.endReport();
  ASSERT_EQ(r.sink.pages.size(), 1u);
  // The summary's page gets the usual heading and footer, and the footer's count shows 0 as no
  // detail was printed.
  EXPECT_EQ(texts(r.sink.pages[0]),
            (std::vector<std::string>{"EMPRESA DEMO", "Pagina    1", "Sistema - Tornavex",
                                      "RESUMEN", "Empleados:", "0"}));
}

TEST(ReportManager, CancelEndsThePageInProgress) {
  StaffRun r;
  ReportManager rm(fixture::employeesLayout(r.buf), r.sink);
  rm.open();
  for (int i = 0; i < 3; ++i) {
    r.buf.current = kStaff[i];
    rm.print();
  }
  // The unfinished page still gets its page footer, whose count of 3 is the last text on it. After
  // this the report has ended, and a further print throws.
  rm.endCancelled();
  ASSERT_EQ(r.sink.pages.size(), 1u);
  EXPECT_EQ(texts(r.sink.pages[0]).back(), "3");
  EXPECT_THROW(rm.print(), ReportError);
}

TEST(ReportManager, BadLayoutsAreRefusedWithAMessage) {
  Buffer buf;
  MemoryPageSink sink;
  {
    ReportLayout l = fixture::employeesLayout(buf);
    // Together with the break the layout already has, these make six, one more than open()
    // accepts.
    for (int i = 0; i < 5; ++i) l.breaks.push_back(Break{"b" + std::to_string(i), {}, {}, {}});
    ReportManager rm(std::move(l), sink);
    EXPECT_THROW(rm.open(), ReportError);
  }
  {
    ReportLayout l = fixture::employeesLayout(buf);
    // No break is called "nope", so the total would never know when to restart.
    l.findControl("groupSum")->resetOn(TotalReset::Group, "nope");
    ReportManager rm(std::move(l), sink);
    EXPECT_THROW(rm.open(), ReportError);
  }
  {
    ReportLayout l = fixture::employeesLayout(buf);
    // Pictures are read when the report opens, so a bad one is refused there and not in the middle
    // of a run, at the first line that uses it.
    l.details[0].controls.push_back(variableAt(
        0, 0, [] { return Value(1); }, "q9"));
    ReportManager rm(std::move(l), sink);
    EXPECT_THROW(rm.open(), ReportError);
  }
  {
    ReportManager rm(fixture::employeesLayout(buf), sink);
    rm.open();
    EXPECT_THROW(rm.print("DETAIL9"), ReportError);
    // The manager is not const here, so this calls the overload that allows changes, which is
    // closed once the report is open.
    EXPECT_THROW(rm.layout(), ReportError);
  }
}

}  // namespace
}  // namespace qaru::report

namespace qaru::report {
namespace {

TEST(ReportManager, AveragesAndPageFooterValuesOfTheLastPrintedLine) {
  fixture::Buffer buf;
  ReportLayout l = fixture::employeesLayout(buf);
  // Controls added at the end of a band also come last in its texts, which is why the checks below
  // can take the last four texts of a page.
  l.breaks[0].footer->controls.push_back(averageAt(
      7000, 0, [&buf] { return Value(buf.current.salary); }, "n-10.2"));
  l.pageFooter->controls.push_back(variableAt(
      3000, 0, [&buf] { return Value(buf.current.name); }, "s20"));
  l.pageFooter->controls.push_back(averageAt(
      5000, 0, [&buf] { return Value(buf.current.salary); }, "n-10.2"));
  MemoryPageSink sink;
  ReportManager rm(std::move(l), sink);
  rm.open();
  // 11 bands fill 1375 of 1500: the twelfth line's group header does not fit with it.
  const std::vector<Employee> rows = {{"A", "a1", 10}, {"A", "a2", 20}, {"A", "a3", 30},
                                      {"B", "b1", 1},  {"B", "b2", 2},  {"B", "b3", 3},
                                      {"B", "b4", 4},  {"C", "c1", 100}};
  for (const Employee& e : rows) {
    buf.current = e;
    rm.print();
  }
  // A record that is never printed: neither its name nor its salary of 0 may show in the last
  // footers.
  buf.current = {"Z", "zz", 0};
  rm.endReport();
  ASSERT_EQ(sink.pages.size(), 2u);
  const auto p1 = fixture::texts(sink.pages[0]);
  // Group footers: A's average 20, B's 2.5; page 1's footer shows b4 (the
  // last line printed on it, not c1 that went to the next page) and the
  // running average of the seven lines.
  EXPECT_NE(std::find(p1.begin(), p1.end(), "20.00"), p1.end());
  EXPECT_NE(std::find(p1.begin(), p1.end(), "2.50"), p1.end());
  // The average covers the seven lines so far: 60 from A plus 10 from B, divided by 7, is 10.
  EXPECT_EQ(std::vector<std::string>(p1.end() - 4, p1.end()),
            (std::vector<std::string>{"Empleados:", "7", "b4", "10.00"}));
  const auto p2 = fixture::texts(sink.pages[1]);
  // The page footer's average does not restart with the page: 170 over all eight lines is 21.25,
  // where page 2 alone would give 100.
  EXPECT_EQ(std::vector<std::string>(p2.end() - 4, p2.end()),
            (std::vector<std::string>{"Empleados:", "8", "c1", "21.25"}));
}

TEST(ReportManager, UserFontAndLandscapeReachThePage) {
  fixture::Buffer buf;
  ReportLayout l = fixture::employeesLayout(buf);
  Font f;
  f.face = "Courier New";
  f.points = 10;
  f.bold = true;
  // Applied to the finished layout, so that the texts of all its bands get the font; a band added
  // afterwards would keep its own.
  applyFont(l, f);
  l.landscape = true;
  MemoryPageSink sink;
  ReportManager rm(std::move(l), sink);
  rm.open();
  buf.current = {"A", "x", 1};
  rm.print();
  rm.endReport();
  ASSERT_EQ(sink.pages.size(), 1u);
  EXPECT_TRUE(sink.pages[0].landscape);
  for (const PageItem& item : sink.pages[0].items) {
    // A page may also hold lines, boxes and images, which have no font to check.
    if (const auto* t = std::get_if<TextItem>(&item)) {
      EXPECT_EQ(t->font.face, "Courier New") << t->text;
      EXPECT_TRUE(t->font.bold);
    }
  }
}

}  // namespace
}  // namespace qaru::report

namespace qaru::report {
namespace {

TEST(ReportManager, BandsWithOnlyHiddenFieldsTakeNoRoomButCount) {
  fixture::Buffer buf;
  ReportLayout l = fixture::employeesLayout(buf);
  for (Control& c : l.details[0].controls) c.hide();  // the summary presentation
  for (Control& c : l.breaks[0].header->controls) c.hide();
  MemoryPageSink sink;
  ReportManager rm(std::move(l), sink);
  rm.open();
  // At 125 a line, 200 visible details would need 25000 of height against 1500 on a page. With all
  // their fields hidden they take none, so the two footers fit on one page.
  for (int i = 0; i < 200; ++i) {
    buf.current = {i < 100 ? "A" : "B", "x", 1};
    rm.print();
  }
  rm.endReport();
  ASSERT_EQ(sink.pages.size(), 1u);
  // Each group still adds up its 100 lines of 1 to 100.00 and counts 100, and the page footer
  // counts 200: hidden lines feed the totals like visible ones. No department heading appears,
  // since the header's fields are hidden too.
  EXPECT_EQ(fixture::texts(sink.pages[0]),
            (std::vector<std::string>{"EMPRESA DEMO", "Pagina    1", "Sistema - Tornavex", "Total",
                                      "A", "100.00", "100", "Total", "B", "100.00", "100",
                                      "Empleados:", "200"}));
}

}  // namespace
}  // namespace qaru::report
