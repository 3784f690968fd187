// The five export formats, written from one small table and read back by
// readers of their own (tests/read_export.py: openpyxl, html.parser,
// xml.etree, a plain RTF reader), and the export dialog under a script.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/runtime/date.hpp"
#include "framework/runtime/testing/file_text.hpp"
#include "framework/window/script_driver.hpp"
#include "framework/window/window_error.hpp"
#include "platform/services/export_dialog.hpp"
#include "platform/services/export_writers.hpp"

namespace qaru::services {
namespace {

namespace fs = std::filesystem;

// Each of the 30 pieces has 13 characters: 11 letters, a digit and a dash. The ó takes two bytes,
// so a cut counted in bytes would end at another place than one counted in characters.
std::string longText() {
  std::string s;
  for (int i = 0; i < 30; ++i) s += "Observación" + std::to_string(i % 10) + "-";
  return s;  // 390 characters
}

// One small table with the values a format can get wrong: a quote, markup characters, the ASCII
// separator inside a name, accents, a negative and a zero amount, a missing date, a note that is
// too long and an empty one.
struct Fixture {
  ExportColumnQueue columns;
  ExportOptionQueue options;
  ExportTable rows;
  String<100> title = "Reporte de prueba ";

  Fixture() {
    // The pictures decide how a stored text is shown: "1234567.5" under @n12.2 comes out as
    // 1,234,567.50. The names mix upper and lower case because the headings must keep them as
    // given.
    const std::vector<std::pair<std::string, std::string>> cols = {
        {"apenmb", "@S40"}, {"CODIGO", "@s10"}, {"SALARIO", "@n12.2"},
        {"F_AUMENTO", "@d6."}, {"nro", "@n-3"}, {"NOTA", "@s255"}};
    std::int16_t id = 0;
    for (const auto& [name, pict] : cols) {
      columns.buffer() = {++id, name, 100, pict};
      columns.add();
    }
    // Options are known by their place in the queue, so the order here matters and a value without
    // content still needs its row. Row 1 lists the columns to write by number.
    for (const char* o : {"1,2,3,4,5,6,", ";", "Spanish", "", "1", "", "6",
                          "HTML|EXCEL|WORD|ASCII|XML|", "REPORT"}) {
      options.buffer().value = o;
      options.add();
    }
    // A date is stored as its day number in text. The second row has "0" instead, which means no
    // date and must come out blank, not as some first day of the calendar.
    const std::string day = std::to_string(dateFromYmd(2024, 3, 15));
    rows.add({"O\"Brien Ana", "A<1", "1234567.5", day, "1", "corto"});
    rows.add({"Núñez Peña José", "B&2", "-250", "0", "1", longText()});
    rows.add({"Zoë; Ortiz", "C>3", "0", day, "1", ""});
  }
  // Built from the queues on every call, so a test that changes an option row before calling it
  // gets the changed layout.
  ExportLayout layout() const { return exportLayout(columns, options, title.str()); }
};

// Runs the reader as a separate process and returns what it prints. Its error output is joined in,
// so a reader that fails shows its reason in the failed comparison. The result is empty when the
// process cannot be started. The file name goes between single quotes and so must not contain one.
std::string readBack(const std::string& format, const fs::path& file) {
  const std::string cmd = std::string("/usr/bin/python3 ") + QARU_EXPORT_READER + " " + format +
                          " '" + file.string() + "' 2>&1";
  std::string out;
  if (FILE* p = ::popen(cmd.c_str(), "r")) {
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    ::pclose(p);
  }
  return out;
}

// Gives each test an empty folder of its own. Process number and test name are part of the
// folder's name, so test programs running at the same time do not see each other's files.
class ExportWritersTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("qaru-export-test-" + std::to_string(::getpid()) + "-" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
    // A folder left behind by a run that ended early would add names to filesInDir(), so it is
    // removed before the new one is made.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Nothing but the expected files: no temporary leftovers.
  std::vector<std::string> filesInDir() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
  fs::path dir_;
  Fixture f_;
};

// What the table keeps of the long note: 19 whole pieces (247 characters) and the first 8
// characters of the next one.
const std::string kCut = leftChars(longText(), 255);
const std::string kHead = "apenmb\tCODIGO\tSALARIO\tF_AUMENTO\tnro\tNOTA\n";
// The rows as text formats show them, each value in its column's picture. It is built from kCut,
// which must stay above it: globals of one source file are initialised in the order they are
// written.
const std::string kShownRows =
    "O\"Brien Ana\tA<1\t1,234,567.50\t15.03.2024\t1\tcorto\n"
    "Núñez Peña José\tB&2\t-250.00\t\t1\t" + kCut + "\n"
    "Zoë; Ortiz\tC>3\t0.00\t15.03.2024\t1\t\n";

TEST_F(ExportWritersTest, EachFormatReadsBackAsTheTableShowsIt) {
  // A workbook keeps typed values, so these rows hold the value and its number format instead of
  // the shown text: 1234567.5 with #,##0.00 where the other formats have 1,234,567.50. The reader
  // marks text with s, numbers with n and dates with d; an empty cell gives nothing between its
  // tabs.
  const std::string xlsxRows =
      "s:apenmb\ts:CODIGO\ts:SALARIO\ts:F_AUMENTO\ts:nro\ts:NOTA\n"
      "s:O\"Brien Ana\ts:A<1\tn:1234567.5|#,##0.00\td:2024-03-15|dd\\.mm\\.yyyy\tn:1.0|#,##0\t"
      "s:corto\n"
      "s:Núñez Peña José\ts:B&2\tn:-250.0|#,##0.00\t\tn:1.0|#,##0\ts:" + kCut + "\n"
      "s:Zoë; Ortiz\ts:C>3\tn:0.0|#,##0.00\td:2024-03-15|dd\\.mm\\.yyyy\tn:1.0|#,##0\t\n";
  // The ASCII case has neither title nor headings, and puts quotes around a value just when the
  // separator occurs in it: "Zoë; Ortiz" is quoted, while O"Brien Ana stays as it is.
  struct Case {
    ExportFormat format;
    const char* file;
    std::string expected;
  } cases[] = {
      {ExportFormat::Html, "t.html", "#title\tReporte de prueba\n" + kHead + kShownRows},
      {ExportFormat::Xml, "t.xml", "#root\tREPORT\tReporte de prueba\n" + kHead + kShownRows},
      {ExportFormat::Word, "t.rtf", "#par\tReporte de prueba\n" + kHead + kShownRows},
      {ExportFormat::Excel, "t.xlsx", "#sheet\tREPORT\tReporte de prueba\n" + xlsxRows},
      {ExportFormat::Ascii, "t.txt",
       "O\"Brien Ana;A<1;1,234,567.50;15.03.2024;1;corto\n"
       "Núñez Peña José;B&2;-250.00;;1;" + kCut + "\n"
       "\"Zoë; Ortiz\";C>3;0.00;15.03.2024;1;\n"},
  };
  for (const Case& c : cases) {
    const fs::path file = dir_ / c.file;
    writeExport(c.format, f_.layout(), f_.rows, file);
    EXPECT_EQ(readBack(exportFormatName(c.format), file), c.expected) << c.file;
  }
  EXPECT_EQ(filesInDir(), (std::vector<std::string>{"t.html", "t.rtf", "t.txt", "t.xlsx", "t.xml"}));
}

TEST_F(ExportWritersTest, OptionRowOneChoosesTheColumnsAndTheirOrder) {
  // The queue row changes with put(), not with the assignment to the buffer, and layout() reads
  // the queue. "3,1," picks the third column, SALARIO, and then the first, apenmb; the other four
  // are left out.
  f_.options.get(1);
  f_.options.buffer().value = "3,1,";
  f_.options.put();
  const fs::path file = dir_ / "t.xml";
  writeExport(ExportFormat::Xml, f_.layout(), f_.rows, file);
  EXPECT_EQ(readBack("XML", file),
            "#root\tREPORT\tReporte de prueba\nSALARIO\tapenmb\n1,234,567.50\tO\"Brien Ana\n"
            "-250.00\tNúñez Peña José\n0.00\tZoë; Ortiz\n");
}

TEST_F(ExportWritersTest, AnEmptyTableGivesTheHeadAlone) {
  ExportTable none;
  const fs::path file = dir_ / "t.xlsx";
  writeExport(ExportFormat::Excel, f_.layout(), none, file);
  EXPECT_EQ(readBack("EXCEL", file),
            "#sheet\tREPORT\tReporte de prueba\n"
            "s:apenmb\ts:CODIGO\ts:SALARIO\ts:F_AUMENTO\ts:nro\ts:NOTA\n");
}

TEST_F(ExportWritersTest, AFileThatCannotBeWrittenIsToldAndLeavesNothing) {
  // An older file stands in the folder to show that a failed export does not touch its neighbours.
  // The inner braces close the stream, so its text is on disk before the exports run.
  const fs::path old = dir_ / "viejo.html";
  { std::ofstream(old) << "antes"; }
  fs::create_directories(dir_ / "carpeta");
  struct Case {
    fs::path file;
    std::string message;
  } cases[] = {
      {dir_ / "no-existe" / "t.html",
       "No se pudo escribir el archivo " + (dir_ / "no-existe" / "t.html").string() +
           ": la carpeta no existe"},
      {dir_ / "carpeta", "No se pudo escribir el archivo " + (dir_ / "carpeta").string() +
                             ": es una carpeta"},
  };
  for (const Case& c : cases) {
    try {
      writeExport(ExportFormat::Html, f_.layout(), f_.rows, c.file);
      ADD_FAILURE() << "no error for " << c.file;
    } catch (const ExportError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
  // Neither attempt may make the missing folder, leave a partly written file or change the older
  // one.
  EXPECT_EQ(filesInDir(), (std::vector<std::string>{"carpeta", "viejo.html"}));
  EXPECT_EQ(fileText(old), "antes");
}

// The request points into the fixture instead of holding its own rows and columns, so the fixture
// must live as long as the request is used.
ExportRequest requestOf(const Fixture& f) {
  ExportRequest r;
  r.columns = &f.columns;
  r.rows = &f.rows;
  r.options = &f.options;
  r.title = f.title;
  r.given = 1;
  return r;
}

TEST_F(ExportWritersTest, TheDialogWritesTheChosenFormatUnderTheChosenName) {
  ExportRequest r = requestOf(f_);
  // Given without an extension: the dialog adds the one of the chosen format, here .xml.
  r.defaultFile = (dir_ / "Zebo_RptAumento").string();
  ScriptDriver script;
  // A folder that does not exist is told, and the dialog stays for another name.
  script.window(kExportProcedure)
      .set("?Formato", "XML")
      .set("?Archivo", (dir_ / "no" / "x").string())
      .press("?OkButton")
      .message("No se pudo escribir el archivo " + (dir_ / "no" / "x.xml").string() +
                   ": la carpeta no existe",
               "OK")
      .set("?Archivo", (dir_ / "Zebo_RptAumento").string())
      .press("?OkButton");
  ExportOutcome out;
  {
    DriverScope scope(script);
    // The window runs inside the scope, where the script is the current driver. finish() comes
    // after it, when the whole dialogue has been played.
    out = winExpExcel(r);
  }
  script.finish();
  EXPECT_TRUE(out.written);
  EXPECT_EQ(out.file, dir_ / "Zebo_RptAumento.xml");
  EXPECT_EQ(script.shown(kExportProcedure, "?Registros"), "3 registros");
  EXPECT_EQ(readBack("XML", out.file), "#root\tREPORT\tReporte de prueba\n" + kHead + kShownRows);

  ScriptDriver cancelled;
  cancelled.window(kExportProcedure).press("?CancelButton");
  {
    DriverScope scope(cancelled);
    // out still holds the first run's success, so the checks below also show that cancelling
    // replaces it. The folder must keep the one file already written.
    out = winExpExcel(r);
  }
  cancelled.finish();
  EXPECT_FALSE(out.written);
  EXPECT_EQ(filesInDir(), std::vector<std::string>{"Zebo_RptAumento.xml"});
}

TEST_F(ExportWritersTest, AnAnswerGivenBeforehandOpensNoWindow) {
  ExportRequest r = requestOf(f_);
  // A folder with the name of the WORD export makes that one fail, which shows that the failure is
  // told even though no dialog is open.
  fs::create_directories(dir_ / "d.rtf");
  ScriptDriver script;
  script.message("No se pudo escribir el archivo " + (dir_ / "d.rtf").string() + ": es una carpeta",
                 "OK");
  DriverScope scope(script);
  // The format's name is accepted in lower case, and "a" gets the extension .xlsx. A name that has
  // an extension keeps it, as b.csv does below although the ASCII format's own files end in .txt
  // elsewhere in these tests.
  ExportOutcome out = winExpExcel(r, ExportChoice{"excel", (dir_ / "a").string()});
  EXPECT_EQ(out.file, dir_ / "a.xlsx");
  EXPECT_TRUE(fs::exists(dir_ / "a.xlsx"));
  out = winExpExcel(r, ExportChoice{"ascii", (dir_ / "b.csv").string()});
  EXPECT_EQ(out.file, dir_ / "b.csv");
  EXPECT_FALSE(winExpExcel(r, ExportChoice{"WORD", (dir_ / "d.rtf").string()}).written);
  // An unknown format is an error of the calling script, so it throws instead of giving a message
  // and an unwritten outcome.
  EXPECT_THROW(winExpExcel(r, ExportChoice{"PDF", (dir_ / "c").string()}), ScriptError);
  script.finish();
  EXPECT_TRUE(script.windowsOpened().empty());
}

}  // namespace
}  // namespace qaru::services
