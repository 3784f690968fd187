// `qaru run` as a child process on a fresh demo database of each kind.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "framework/data/sql_ddl.hpp"
#include "framework/data/testing/test_databases.hpp"
#include "framework/runtime/cp1252.hpp"
#include "framework/runtime/text.hpp"
#include "host/host_session.hpp"
#include "platform/dictionary/demo_database.hpp"
#include "platform/output/page_count.hpp"
#include "platform/services/rights_store.hpp"

namespace qaru::host {
namespace {

namespace fs = std::filesystem;

struct HostResult {
  int status = -1;
  std::string output;  // stdout and stderr
};

// Runs a shell command and gathers what it writes and how it ended.
HostResult capture(const std::string& command) {
  HostResult r;
  FILE* p = ::popen(command.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buffer{};
  std::size_t n;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), p)) > 0) r.output.append(buffer.data(), n);
  const int status = ::pclose(p);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

class HostRunTest : public data::testing::DatabaseTest {
 protected:
  void TearDown() override {
    if (!dir_.empty() && !std::getenv("QARU_KEEP")) fs::remove_all(dir_);
    if (!out_.empty() && !std::getenv("QARU_KEEP")) fs::remove_all(out_);
    DatabaseTest::TearDown();
  }
  // A folder of this test's own, removed at the end.
  const fs::path& dir() {
    if (dir_.empty()) {
      std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
      for (char& c : name)
        if (c == '/') c = '_';
      dir_ = fs::temp_directory_path() / ("qaru-host-" + std::to_string(::getpid()) + "-" + name);
      fs::remove_all(dir_);
      fs::create_directories(dir_);
    }
    return dir_;
  }
  HostResult runHost(const std::string& args, const std::string& env = "") {
    return capture(std::string("XDG_CONFIG_HOME='") + QARU_TEST_CONFIG + "' " + env + " '" + QARU_TEST_HOST +
                   "' " + args + " 2>&1");
  }
  std::string quoted(const std::string& s) { return "'" + s + "'"; }
  std::string script(const char* name) { return quoted(std::string(QARU_TEST_SCRIPTS) + "/" + name); }
  // A folder with a short name for a run's outputs, whose base name holds
  // 60 characters; removed at the end.
  const fs::path& outDir() {
    if (out_.empty()) {
      out_ = fs::path("/tmp") / ("qh" + std::to_string(::getpid()) + "-" + GetParam());
      fs::remove_all(out_);
      fs::create_directories(out_);
    }
    return out_;
  }
  // Runs a procedure of the host under a script written into this test's folder.
  HostResult runReport(const std::string& procedure, const std::string& scriptText) {
    std::ofstream(dir() / "run.script") << scriptText;
    return runHost("run " + procedure + " --db " + quoted(database().url()) + " --script " +
                   quoted((dir() / "run.script").string()));
  }
  static std::string text(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // The demo's employees by code, each as the reports write them.
  std::vector<std::string> employees(bool activeOnly, const std::string& separator) {
    std::vector<std::string> out;
    auto c = db().query(std::string("SELECT EMPLEADO, APELLIDO FROM EMP") +
                        (activeOnly ? " WHERE ESTADO IS NULL OR ESTADO = ''" : "") +
                        " ORDER BY EMPLEADO");
    while (c->next()) out.push_back(clip(c->text(0)) + separator + clip(c->text(1)));
    return out;
  }
  fs::path dir_, out_;
};

TEST_P(HostRunTest, ScriptRunsToItsEndOnTheDemoDatabase) {
  createDemo(db(), 5, 7);
  const std::string dbArg = "--db " + quoted(database().url());
  EXPECT_EQ(runHost("run TEST:WINPRUEBA " + dbArg + " --script " + script("win_prueba.script")).status, 0);
}

TEST_P(HostRunTest, PerCompanyLevelsValidateForTheUsersCompany) {
  createDemo(db(), 5, 7);
  HostResult r = runHost("run ZEBO:WINCLASEGSOCIAL --db " + quoted(database().url()) +
                         " --script " + script("company_level.script"));
  EXPECT_EQ(r.status, 0) << r.output;
}

TEST_P(HostRunTest, AUserWhoIsNotInTheSuiteIsToldSoAtStart) {
  createDemo(db(), 5, 7);
  HostResult r = runHost("run TEST:WINPRUEBA --db " + quoted(database().url()) + " --user NADIE --script " +
                         script("win_prueba.script"));
  EXPECT_EQ(r.status, 3);
  EXPECT_NE(r.output.find("El usuario NADIE no está registrado"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("No aparece"), std::string::npos) << r.output;  // no window was waited for
}

TEST_P(HostRunTest, ADatabaseWithoutTheSuiteTablesIsRefusedAndLeftAsItWas) {
  db().execute("CREATE TABLE OTRA (A INTEGER)");
  HostResult r = runHost("run TEST:WINPRUEBA --db " + quoted(database().url()) + " --script " +
                         script("win_prueba.script"));
  EXPECT_EQ(r.status, 3);
  EXPECT_NE(r.output.find("le faltan tablas que el módulo lee"), std::string::npos) << r.output;
  // One message, in Spanish, and nothing made.
  EXPECT_EQ(r.output.find("no such table"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("does not exist"), std::string::npos) << r.output;
  for (const char* t : {"KWDUSR", "KWDSPR", "KWDSCC", "KWDDER", "KWD_PAGINAS", "EMP"})
    EXPECT_FALSE(data::tableExists(db(), t)) << t;
}

// The module's own demo database, made by an earlier version that lacked
// tables a newer report reads, is made again when the host opens it by
// default; a suite's database is never remade (above).
TEST_P(HostRunTest, AnOutdatedDemoDatabaseIsMadeAgain) {
  if (GetParam() != std::string("Sqlite")) GTEST_SKIP() << "the demo database is a SQLite file";
  fs::create_directories(dir() / "data" / "qaru");
  const fs::path demo = dir() / "data" / "qaru" / "demo.sqlite";
  {
    auto old = data::openConnection("sqlite:" + demo.string());
    old->execute("CREATE TABLE EMP (EMPLEADO TEXT)");
  }
  HostResult r = runHost("run TEST:WINPRUEBA --script " + script("win_prueba.script"),
                         "XDG_DATA_HOME=" + quoted((dir() / "data").string()));
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("versión anterior"), std::string::npos) << r.output;
  auto made = data::openConnection("sqlite:" + demo.string());
  EXPECT_TRUE(data::tableExists(*made, "KWDUSR"));
  EXPECT_TRUE(data::tableExists(*made, "HSL"));
}

// A demo file with every table but the rows of an earlier generation of the
// demo (its version number below the generator's) is made again too; the
// file made keeps the generation, so the next run uses it as it is.
TEST_P(HostRunTest, ADemoOfEarlierRowsIsMadeAgainOnce) {
  if (GetParam() != std::string("Sqlite")) GTEST_SKIP() << "the demo database is a SQLite file";
  fs::create_directories(dir() / "data" / "qaru");
  const fs::path demo = dir() / "data" / "qaru" / "demo.sqlite";
  {
    auto old = data::openConnection("sqlite:" + demo.string());
    createDemo(*old, 3, 5);
    old->execute("PRAGMA user_version = " + std::to_string(dict::kDemoRowsGeneration - 1));
  }
  const std::string env = "XDG_DATA_HOME=" + quoted((dir() / "data").string());
  const std::string run = "run TEST:WINPRUEBA --script " + script("win_prueba.script");
  HostResult r = runHost(run, env);
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("versión anterior"), std::string::npos) << r.output;
  {
    auto made = data::openConnection("sqlite:" + demo.string());
    auto c = made->query("SELECT COUNT(*) FROM EMP");
    ASSERT_TRUE(c->next());
    EXPECT_EQ(c->integer(0), 300);
  }
  r = runHost(run, env);
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(r.output.find("versión anterior"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("Creando la base de datos"), std::string::npos) << r.output;
}

// Four reports at once on one database, as four people would run them: each
// waits its turn to write its page count, and every page is counted.
TEST_P(HostRunTest, FourReportsAtOnceCountEveryPage) {
  createDemo(db(), 300, 1);
  std::string demo = std::string(QARU_DEMO_SCRIPTS) + "/ZEBO_WININFCOL.script";
  std::string command = "cd " + quoted(dir().string()) + " && for i in 1 2 3 4; do mkdir -p r$i/out && (cd r$i && " +
                        "XDG_CONFIG_HOME=$PWD/config XDG_DATA_HOME=$PWD/data '" + QARU_TEST_HOST +
                        "' run ZEBO:WININFCOL --db " + quoted(database().url()) + " --script " + quoted(demo) +
                        " >log 2>&1; echo $? >rc) & done; wait";
  ASSERT_EQ(std::system(command.c_str()), 0);
  long pages = 0;
  for (int i = 1; i <= 4; ++i) {
    fs::path run = dir() / ("r" + std::to_string(i));
    std::ifstream rc(run / "rc"), log(run / "log");
    std::stringstream text;
    text << log.rdbuf();
    int status = -1;
    rc >> status;
    EXPECT_EQ(status, 0) << text.str();
    EXPECT_EQ(text.str().find("conteo"), std::string::npos) << text.str();
    long files = 0;
    for (const auto& e : fs::directory_iterator(run / "out" / "WININFCOL"))
      if (e.path().extension() == ".wmf") ++files;
    EXPECT_GT(files, 0);
    pages += 2 * files;  // the script runs the report twice, with as many pages
    EXPECT_FALSE(fs::exists(run / "data" / "qaru" / "paginas.sqlite"));
  }
  auto c = db().query("SELECT COUNT(*) FROM KWD_PAGINAS");
  ASSERT_TRUE(c->next());
  EXPECT_EQ(c->integer(0), pages);
}

// The demo script in a folder without out/: the run makes out/WININFCOL. Where the
// comma-separated file cannot be made (a folder stands in its name), the run
// fails and says why once.
TEST_P(HostRunTest, AMissingOutputFolderIsMadeAndAFailureIsToldOnce) {
  createDemo(db(), 300, 1);
  const std::string demo = std::string(QARU_DEMO_SCRIPTS) + "/ZEBO_WININFCOL.script";
  const std::string run = "cd " + quoted(dir().string()) + " && XDG_DATA_HOME=$PWD/data '" +
                          QARU_TEST_HOST + "' run ZEBO:WININFCOL --db " + quoted(database().url()) +
                          " --script " + quoted(demo) + " 2>&1";
  HostResult made = capture(run);
  EXPECT_EQ(made.status, 0) << made.output;
  EXPECT_TRUE(fs::exists(dir() / "out" / "WININFCOL" / "INFCOL.kwt"));
  EXPECT_TRUE(fs::exists(dir() / "out" / "WININFCOL" / "INFCOL001.wmf"));

  fs::remove_all(dir() / "out");
  fs::create_directories(dir() / "out" / "WININFCOL" / "INFCOL.kwt");
  HostResult failed = capture(run);
  EXPECT_NE(failed.status, 0);
  const std::string said = "No se pudo crear el archivo out/WININFCOL/INFCOL.kwt";
  const std::size_t at = failed.output.find(said);
  ASSERT_NE(at, std::string::npos) << failed.output;
  EXPECT_EQ(failed.output.find(said, at + 1), std::string::npos) << failed.output;
}

// The site's logo is a setting of QARU.INI that the host hands the reports.
TEST_P(HostRunTest, TheLogoNamedInTheSettingsIsPrinted) {
  createDemo(db(), 300, 1);
  fs::create_directories(dir() / "config" / "qaru");
  const fs::path logo = dir() / "sitio.bmp";
  // One blue pixel, as a 24-bit bitmap.
  static const char kPixel[] =
      "BM\x3a\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x01\0\0\0\x01\0\0\0\x01\0\x18\0\0\0\0\0"
      "\x04\0\0\0\x13\x0b\0\0\x13\x0b\0\0\0\0\0\0\0\0\0\0\x99\x66\x33\0";
  std::ofstream(logo, std::ios::binary).write(kPixel, sizeof kPixel - 1);
  std::ofstream(dir() / "config" / "qaru" / "QARU.INI") << "[Informes]\nLogo=" << logo.string() << "\n";
  const std::string demo = std::string(QARU_DEMO_SCRIPTS) + "/ZEBO_WININFCOL.script";
  std::string command = "cd " + quoted(dir().string()) + " && XDG_CONFIG_HOME=$PWD/config XDG_DATA_HOME=$PWD/data '" +
                        QARU_TEST_HOST + "' run ZEBO:WININFCOL --db " + quoted(database().url()) + " --script " +
                        quoted(demo) + " >log 2>&1 && pdfimages -list out/WININFCOL/INFCOL.pdf >images";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream images(dir() / "images");
  std::string line, page, num, type, width;
  std::getline(images, line);
  std::getline(images, line);
  ASSERT_TRUE(images >> page >> num >> type >> width);
  EXPECT_EQ(width, "1");
}

// A login that may only read runs its report to the end; the pages are
// counted beside it, in the user's local store.
TEST_P(HostRunTest, ALoginThatMayOnlyReadRunsItsReport) {
  if (GetParam() != data::testing::kPostgres) GTEST_SKIP() << "un usuario de solo lectura es de PostgreSQL";
  createDemo(db(), 300, 1);
  std::string demo = std::string(QARU_DEMO_SCRIPTS) + "/ZEBO_WININFCOL.script";
  const std::string url = database().readOnlyUrl();
  std::string command = "cd " + quoted(dir().string()) + " && mkdir -p out && XDG_CONFIG_HOME=$PWD/config XDG_DATA_HOME=$PWD/data '" +
                        QARU_TEST_HOST + "' run ZEBO:WININFCOL --db " + quoted(url) + " --script " + quoted(demo) +
                        " >log 2>&1";
  int status = std::system(command.c_str());
  std::ifstream log(dir() / "log");
  std::stringstream text;
  text << log.rdbuf();
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0) << text.str();
  EXPECT_NE(text.str().find("QARU aviso: el conteo de páginas"), std::string::npos) << text.str();
  EXPECT_EQ(output::countedPages(db(), "Zebo:RptInfColAnt"), 0);
  auto local = data::openConnection("sqlite:" + (dir() / "data" / "qaru" / "paginas.sqlite").string());
  EXPECT_GT(output::countedPages(*local, "Zebo:RptInfColAnt"), 0);
}

// A report of the test host that reads with its own statement over the
// logo row: the active employees in code order, then the total after them.
TEST_P(HostRunTest, AReportDrivesItsOwnRecordSource) {
  createDemo(db(), 6, 13);
  const std::string base = (outDir() / "P").string();
  HostResult r = runReport("TEST:RPTPROPIA", "device Archivo " + base + "\nwindow Test:RptPropia\npreview close\n");
  ASSERT_EQ(r.status, 0) << r.output;
  std::string expected;
  for (const auto& e : employees(true, ",")) expected += e + ",\r\n";
  EXPECT_EQ(fromWindows1252(text(base + ".kwt")), expected);
  const auto active = employees(true, ",").size();
  EXPECT_LT(active, employees(false, ",").size()) << "the demo should have a retired employee";
  ASSERT_EQ(std::system(("pdftotext -layout " + quoted(base + ".pdf") + " " + quoted(base + ".txt")).c_str()), 0);
  const std::string pdf = text(base + ".txt");
  EXPECT_NE(pdf.find("Total empleados:    " + std::to_string(active)), std::string::npos) << pdf;
}

// What an export file reads back as, through a reader of its own.
std::string readExport(const std::string& format, const fs::path& file) {
  return capture(std::string("/usr/bin/python3 ") + QARU_EXPORT_READER + " " + format + " '" +
                 file.string() + "' 2>&1")
      .output;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

std::vector<std::string> cells(const std::string& line) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
    out.push_back(line.substr(start, tab - start));
  out.push_back(line.substr(start));
  return out;
}

// The increases report of the test host, its preview's export chosen in
// every format, twice in one, and once through its dialog with the name
// and the format it proposes; run in `folder` as `user`.
HostResult runAumento(const fs::path& folder, const std::string& user,
                      const std::string& url, const std::string& exports) {
  std::ofstream(folder / "run.script") << "device Archivo " << (folder / "R").string()
                                       << "\nwindow Zebo:RptAumento\n"
                                       << exports << "preview close\n";
  return capture("cd '" + folder.string() + "' && XDG_CONFIG_HOME='" + QARU_TEST_CONFIG + "' '" + QARU_TEST_HOST +
                 "' run TEST:RPTAUMENTO --db '" + url + "' --user " + user + " --script run.script 2>&1");
}

// The preview export of a report of eight columns (the increases report's),
// on the demo database: every format read back by a reader of its own, the
// command chosen twice giving the same file, and the dialog proposing the
// procedure's name in the folder the program runs in.
TEST_P(HostRunTest, ThePreviewExportWritesEachFormatFromThePrintedLines) {
  createDemo(db(), 12, 11);
  const fs::path out = outDir();
  std::string exports;
  for (const char* f : {"HTML", "EXCEL", "WORD", "ASCII", "XML"})
    exports += std::string("preview export ") + f + " " + (out / "a").string() + "\n";
  exports += "preview export XML " + (out / "b").string() + "\npreview export\nwindow Kwd71:WinExpExcel\npress ?OkButton\n";
  HostResult r = runAumento(out, "ADMIN", database().url(), exports);
  ASSERT_EQ(r.status, 0) << r.output;

  // The active employees, in code order, as the lines print them.
  std::vector<std::string> names;
  auto c = db().query("SELECT APELLIDO, NOMBRE FROM EMP WHERE ESTADO IS NULL OR ESTADO = '' ORDER BY EMPLEADO");
  // A name cut after a blank prints without it.
  while (c->next()) names.push_back(clip(leftChars(clip(c->text(0)) + " " + clip(c->text(1)), 20)));
  ASSERT_EQ(names.size(), 11u);
  const std::string head = "CAMRPMTO\tRPMTO\tapenmb\tDESCRIPCION\tSALARIO\tsalario\tF_AUMENTO\tnro";
  const std::vector<std::string> xml = linesOf(readExport("XML", out / "a.xml"));
  ASSERT_EQ(xml.size(), names.size() + 2) << readExport("XML", out / "a.xml");
  EXPECT_EQ(xml[0], "#root\tREPORT\tReporte Aumento de loss Empleados");
  EXPECT_EQ(xml[1], head);
  for (std::size_t i = 0; i < names.size(); ++i) {
    const auto row = cells(xml[i + 2]);
    ASSERT_EQ(row.size(), 8u) << xml[i + 2];
    EXPECT_EQ(row[2], names[i]);
    EXPECT_EQ(row[7], "1");
  }
  const std::vector<std::string> html = linesOf(readExport("HTML", out / "a.html"));
  ASSERT_EQ(html.size(), names.size() + 2);
  EXPECT_EQ(html[1], head);
  EXPECT_EQ(html[2], xml[2]);
  const std::vector<std::string> rtf = linesOf(readExport("WORD", out / "a.rtf"));
  ASSERT_EQ(rtf.size(), names.size() + 2);
  EXPECT_EQ(rtf[0], "#par\tReporte Aumento de loss Empleados");
  EXPECT_EQ(rtf[2], xml[2]);
  const std::vector<std::string> ascii = linesOf(readExport("ASCII", out / "a.txt"));
  ASSERT_EQ(ascii.size(), names.size());
  std::string first = xml[2];
  for (char& ch : first)
    if (ch == '\t') ch = ';';
  EXPECT_EQ(ascii[0], first);
  // The spreadsheet: texts, numbers under their pictures' formats, dates as dates.
  const std::vector<std::string> xlsx = linesOf(readExport("EXCEL", out / "a.xlsx"));
  ASSERT_EQ(xlsx.size(), names.size() + 2) << readExport("EXCEL", out / "a.xlsx");
  for (std::size_t i = 2; i < xlsx.size(); ++i) {
    const auto row = cells(xlsx[i]);
    ASSERT_EQ(row.size(), 8u) << xlsx[i];
    EXPECT_EQ(row[2], "s:" + names[i - 2]);
    EXPECT_EQ(row[4].rfind("n:", 0), 0u) << row[4];
    EXPECT_NE(row[4].find("|#,##0"), std::string::npos) << row[4];
    EXPECT_NE(row[5].find("|#,##0.00"), std::string::npos) << row[5];
    EXPECT_EQ(row[6].rfind("d:", 0), 0u) << row[6];
    EXPECT_NE(row[6].find("|dd\\.mm\\.yyyy"), std::string::npos) << row[6];
    EXPECT_EQ(row[7], "n:1.0|#,##0");
  }
  EXPECT_EQ(text(out / "a.xml"), text(out / "b.xml"));
  // The dialog proposed "Zebo_RptAumento" in the program's folder, and HTML.
  EXPECT_EQ(text(out / "Zebo_RptAumento.html"), text(out / "a.html"));
}

// The consultation user of the demo may not see two of its employees: the
// report leaves them out of every output, and ADMIN sees all.
TEST_P(HostRunTest, EmployeesTheUserMayNotSeeLeaveNoTrace) {
  createDemo(db(), 12, 11);
  struct Run {
    std::vector<std::string> kwt, xml;
    std::string pdf;
  };
  auto runAs = [&](const std::string& user) {
    const fs::path folder = outDir() / user;
    fs::create_directories(folder);
    HostResult r = runAumento(folder, user, database().url(),
                              "preview export XML " + (folder / "e").string() + "\n");
    EXPECT_EQ(r.status, 0) << r.output;
    Run run;
    run.kwt = linesOf(fromWindows1252(text(folder / "R.kwt")));
    run.xml = linesOf(readExport("XML", folder / "e.xml"));
    std::system(("pdftotext -layout '" + (folder / "R.pdf").string() + "' '" + (folder / "R.txt").string() + "'").c_str());
    run.pdf = text(folder / "R.txt");
    return run;
  };
  const Run admin = runAs("ADMIN");
  const Run viewer = runAs("CONSULTA");
  ASSERT_EQ(admin.kwt.size(), 11u);
  ASSERT_EQ(viewer.kwt.size(), 9u);
  for (const std::string& line : viewer.kwt) {
    EXPECT_EQ(line.rfind("100001,", 0), std::string::npos) << line;
    EXPECT_EQ(line.rfind("100003,", 0), std::string::npos) << line;
  }
  EXPECT_EQ(admin.kwt[0].rfind("100001,", 0), 0u);
  EXPECT_EQ(viewer.xml.size(), admin.xml.size() - 2);
  // The page footer's count and total of the salaries: fewer and smaller.
  auto total = [](const std::string& pdf) {
    std::stringstream in(pdf.substr(pdf.rfind("Total empleados:") + 16));
    std::string count, amount, digits;
    in >> count >> amount;
    for (char ch : amount)
      if (ch != ',') digits += ch;
    return std::make_pair(std::atoi(count.c_str()), std::atof(digits.c_str()));
  };
  const auto [adminCount, adminSum] = total(admin.pdf);
  const auto [viewerCount, viewerSum] = total(viewer.pdf);
  EXPECT_EQ(adminCount, 11) << admin.pdf;
  EXPECT_EQ(viewerCount, 9) << viewer.pdf;
  EXPECT_LT(viewerSum, adminSum);
  // Neither hidden employee is printed for the viewer.
  auto hidden = db().query("SELECT APELLIDO FROM EMP WHERE EMPLEADO IN ('100001', '100003')");
  int names = 0;
  while (hidden->next()) {
    ++names;
    const std::string surname = clip(hidden->text(0));
    EXPECT_NE(admin.pdf.find(surname), std::string::npos) << surname;
    EXPECT_EQ(viewer.pdf.find(surname), std::string::npos) << surname;
  }
  EXPECT_EQ(names, 2);
}

// The columnar report of the demo, from its window, as ADMIN and as the
// consultation user, from whom the demo's rules hide two employees: their
// ".kwt" lines (one for every other employee read) and their place in the
// column totals go.
TEST_P(HostRunTest, TheColumnarReportLeavesOutWhomTheUserMayNotSee) {
  createDemo(db(), 12, 11);
  std::string demo = text(fs::path(QARU_DEMO_SCRIPTS) / "ZEBO_WININFCOL.script");
  ASSERT_NE(demo.find("100300"), std::string::npos);
  demo.replace(demo.find("100300"), 6, "100012");  // the demo of twelve
  struct Run {
    std::size_t lines = 0;
    std::vector<int> totals;
  };
  auto runAs = [&](const std::string& user) {
    const fs::path folder = dir() / user;
    fs::create_directories(folder / "out");
    std::ofstream(folder / "col.script") << demo;
    const std::string command = "cd '" + folder.string() + "' && XDG_CONFIG_HOME='" + QARU_TEST_CONFIG +
                                "' XDG_DATA_HOME=$PWD/data '" + QARU_TEST_HOST + "' run ZEBO:WININFCOL --db '" +
                                database().url() + "' --user " + user + " --script col.script >log 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << text(folder / "log");
    Run r;
    const fs::path out = folder / "out" / "WININFCOL";
    r.lines = linesOf(text(out / "INFCOL.kwt")).size();
    std::system(("pdftotext -layout '" + (out / "INFCOL.pdf").string() + "' '" + (out / "INFCOL.txt").string() +
                 "'").c_str());
    const std::string pdf = text(out / "INFCOL.txt");
    const std::size_t at = pdf.rfind("Gran Total de las Columnas:");
    if (at == std::string::npos) return r;
    std::stringstream row(pdf.substr(at + 27, pdf.find('\n', at) - at - 27));
    for (int n; row >> n;) r.totals.push_back(n);
    return r;
  };
  const Run admin = runAs("ADMIN");
  const Run viewer = runAs("CONSULTA");
  EXPECT_EQ(admin.lines, 12u);
  EXPECT_EQ(viewer.lines, 10u);
  ASSERT_FALSE(admin.totals.empty());
  ASSERT_EQ(viewer.totals.size(), admin.totals.size());
  int adminSum = 0, viewerSum = 0;
  for (std::size_t i = 0; i < admin.totals.size(); ++i) {
    EXPECT_LE(viewer.totals[i], admin.totals[i]);
    adminSum += admin.totals[i];
    viewerSum += viewer.totals[i];
  }
  EXPECT_LT(viewerSum, adminSum);
}

// A run ended from outside (SIGTERM) once its first lines are written leaves no
// .kwt or PDF that passes for a finished run's.
TEST_P(HostRunTest, ARunStoppedFromOutsideLeavesNoFileThatPassesForFinished) {
  // Enough employees that the run is still printing when the stop comes: a
  // thousand are printed, PDF and all, before a busy machine's shell looks.
  createDemo(db(), 4000, 1);
  const fs::path script = dir() / "largo.script";
  std::ofstream(script) << "window Zebo:WinInfCol\nset ?GLO:INFORME COL03\nset ?GLO:TIP_DAT Edades\n"
                           "set ?GLO:E_D 100001\nset ?GLO:E_H 104000\npress ?OkButton\n"
                           "window Zebo:wincla\nselect ?LIST1 2\npress ?Button2\nwindow Zebo:FrmQCL\n"
                           "set ?QCL:CNS 1\nset ?QCL:DESDE ADM\nset ?QCL:HASTA TEC\npress ?Button2\n"
                           "window Zebo:wincla\npress ?Button3\ndevice Archivo out/INFCOL\n"
                           "window Zebo:RptInfColAnt\npreview close\nwindow Zebo:WinInfCol\npress ?Close\n";
  const std::string command = "cd " + quoted(dir().string()) + " && mkdir -p out && (XDG_CONFIG_HOME=$PWD/config '" +
                              QARU_TEST_HOST + "' run ZEBO:WININFCOL --db " + quoted(database().url()) +
                              " --script largo.script >log 2>&1 & pid=$!; i=0; "
                              "while kill -0 $pid 2>/dev/null && [ ! -s out/INFCOL.kwt.tmp ] && [ $i -lt 5000 ]; do i=$((i+1)); sleep 0.001; done; "
                              "kill -TERM $pid; wait $pid; echo $? >rc)";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream rc(dir() / "rc");
  int status = -1;
  rc >> status;
  ASSERT_EQ(status, 128 + SIGTERM) << "the run ended before it could be stopped";
  EXPECT_FALSE(fs::exists(dir() / "out" / "INFCOL.kwt"));
  EXPECT_FALSE(fs::exists(dir() / "out" / "INFCOL.pdf"));
}

// The groupings demo as ADMIN and as the consultation user, from whom the
// demo hides two employees: each listing drops their assignments and only
// theirs, the chooser's own rows chosen by the script whatever the run finds.
TEST_P(HostRunTest, TheGroupingsListingsLeaveOutWhomTheUserMayNotSee) {
  createDemo(db(), 300, 1);
  const std::string demo = std::string(QARU_DEMO_SCRIPTS) + "/ZEBO_WINOGR.script";
  // The employee code of each line of the salary and company listings.
  auto runAs = [&](const std::string& user) {
    const fs::path folder = dir() / user;
    fs::create_directories(folder / "out");
    const std::string command = "cd '" + folder.string() + "' && XDG_CONFIG_HOME='" + QARU_TEST_CONFIG +
                                "' XDG_DATA_HOME=$PWD/data '" + QARU_TEST_HOST + "' run ZEBO:WINOGR --db '" +
                                database().url() + "' --user " + user + " --script '" + demo + "' >log 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << text(folder / "log");
    std::vector<std::vector<std::string>> codes;
    for (const auto& [file, field] : {std::pair{"OGRSAL.kwt", 1}, std::pair{"OGREMP.kwt", 0}}) {
      codes.emplace_back();
      for (const std::string& line : linesOf(fromWindows1252(text(folder / "out" / "WINOGR" / file)))) {
        std::stringstream in(line);
        std::string value;
        for (int i = 0; i <= field; ++i) std::getline(in, value, ',');
        codes.back().push_back(value);
      }
    }
    return codes;
  };
  const auto admin = runAs("ADMIN");
  const auto viewer = runAs("CONSULTA");
  ASSERT_EQ(admin.size(), 2u);
  for (std::size_t k = 0; k < admin.size(); ++k) {
    std::vector<std::string> seen;
    for (const std::string& code : admin[k])
      if (code != "100001" && code != "100003") seen.push_back(code);
    EXPECT_LT(seen.size(), admin[k].size()) << "a hidden employee should have an assignment";
    EXPECT_GT(seen.size(), 20u);
    EXPECT_EQ(viewer[k], seen);
  }
}

// What a demo script writes: each base file its device steps name, by
// destination ("Archivo", "MetaFile"), and the folders those names are in.
struct DemoOutputs {
  std::set<std::string> folders, written, paged;
};

DemoOutputs demoOutputs(const fs::path& script) {
  DemoOutputs out;
  std::ifstream in(script);
  for (std::string line; std::getline(in, line);) {
    std::stringstream words(line);
    std::string verb, destination, base;
    if (!(words >> verb >> destination >> base) || verb != "device") continue;
    out.folders.insert(fs::path(base).parent_path().string());
    (destination == "MetaFile" ? out.paged : out.written).insert(base);
  }
  return out;
}

// Every demo script alone, each in a process of its own on a fresh demo
// database, in a folder without out/: none may take the chooser's rows or a
// global that an earlier script left, whatever order the headless demo runs
// them in. Each writes into out/ and its own folder there, named after its
// window, the comma-separated file, the PDF, the page files and their
// bundle of every report it runs.
TEST_P(HostRunTest, EachDemoScriptRunsAloneOnAFreshDemoDatabase) {
  createDemo(db(), 300, 1);
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(QARU_DEMO_SCRIPTS))
    if (e.path().extension() == ".script")
      names.push_back(e.path().stem().string());
  std::sort(names.begin(), names.end());
  ASSERT_GT(names.size(), 5u);
  std::string command;
  for (const std::string& name : names) {
    std::string procedure = name;
    procedure[procedure.find('_')] = ':';
    const std::string folder = quoted((dir() / name).string());
    command += "mkdir -p " + folder + " && (cd " + folder +
               " && XDG_CONFIG_HOME=$PWD/config XDG_DATA_HOME=$PWD/data '" + QARU_TEST_HOST + "' run " +
               procedure + " --db " + quoted(database().url()) + " --script " +
               quoted(std::string(QARU_DEMO_SCRIPTS) + "/" + name + ".script") +
               " >log 2>&1; echo $? >rc) & ";
  }
  command += "wait";
  ASSERT_EQ(std::system(command.c_str()), 0);
  int reports = 0;
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    int status = -1;
    std::ifstream(dir() / name / "rc") >> status;
    EXPECT_EQ(status, 0) << text(dir() / name / "log");
    const DemoOutputs outputs = demoOutputs(fs::path(QARU_DEMO_SCRIPTS) / (name + ".script"));
    if (outputs.folders.empty()) continue;  // a lookup, which writes nothing
    const std::string feature = name.substr(name.find('_') + 1);
    EXPECT_EQ(outputs.folders, std::set<std::string>{"out/" + feature});
    EXPECT_EQ(outputs.paged, outputs.written) << "every report also writes its page files";
    const fs::path run = dir() / name;
    for (const auto& e : fs::recursive_directory_iterator(run / "out"))
      if (e.is_regular_file()) {
        EXPECT_EQ(fs::relative(e.path(), run).parent_path(), "out/" + feature) << e.path();
      }
    for (const std::string& base : outputs.paged) {
      SCOPED_TRACE(base);
      ++reports;
      EXPECT_GT(fs::file_size(run / (base + ".kwt")), 0u);
      const HostResult info = capture("pdfinfo " + quoted((run / (base + ".pdf")).string()) + " 2>&1");
      const std::size_t at = info.output.find("Pages:");
      ASSERT_NE(at, std::string::npos) << info.output;
      const int pages = std::atoi(info.output.c_str() + at + 6);
      ASSERT_GT(pages, 0);
      // The bundle: the geometry line, then each page file in order.
      std::vector<std::string> bundle = linesOf(text(run / (base + ".wkw")));
      ASSERT_EQ(bundle.size(), static_cast<std::size_t>(pages) + 1);
      EXPECT_EQ(bundle[0].rfind("#REPORT,AT(", 0), 0u) << bundle[0];
      for (int page = 1; page <= pages; ++page) {
        char number[16];
        std::snprintf(number, sizeof number, "%03d", page);
        EXPECT_EQ(bundle[static_cast<std::size_t>(page)], base + number + ".wmf\r");
        EXPECT_GT(fs::file_size(run / (base + number + ".wmf")), 0u);
      }
      // The first page reads back as a metafile, with the report's words
      // (a copy: the reader writes the page's pictures beside it).
      const fs::path copy = dir() / "leida.wmf";
      fs::copy_file(run / (base + "001.wmf"), copy, fs::copy_options::overwrite_existing);
      const HostResult svg = capture("wmf2svg " + quoted(copy.string()) + " 2>/dev/null");
      EXPECT_NE(svg.output.find("Manufacturas Andinas S.A.S."), std::string::npos);
    }
  }
  EXPECT_GT(reports, 40);
}

// Every report of the module, called by the host without its window, asks
// for the output device and then checks the right of the user: one who holds
// every other entry's right but not the report's gets nothing (no window, no
// message, no file), while the user with every right gets past the check
// (the script, which ends after the device, then meets what the report does).
TEST_P(HostRunTest, EveryReportCalledDirectlyChecksTheUsersRightToItself) {
  createDemo(db(), 20, 1);
  std::vector<std::string> entries, reports;
  {
    std::ifstream in(QARU_MODULE_ENTRIES);
    for (std::string line; std::getline(in, line);)
      if (!line.empty()) entries.push_back(line);
  }
  for (const std::string& e : entries)
    if (e.find(":RPT") != std::string::npos || e == "ZEBO:ACUAGRUP" || e == "ZEB:ACU685R" || e == "ZEBO:MODELO")
      reports.push_back(e);
  ASSERT_EQ(reports.size(), 47u);
  {
    data::Transaction tx(db());
    for (std::size_t i = 0; i < reports.size(); ++i) {
      const std::string user = "SINDER" + std::to_string(i);
      services::addUser(db(), user, "Sin derecho a " + reports[i], "SINDER");
      for (const std::string& e : entries)
        if (e != reports[i]) services::grant(db(), kApplication, user, e, {1, 1, 1, 0});
    }
    tx.commit();
  }
  std::string commands;
  for (std::size_t i = 0; i < reports.size(); ++i) {
    for (const std::string& user : {"SINDER" + std::to_string(i), std::string(services::kDemoUser)}) {
      const fs::path folder = dir() / (std::to_string(i) + "-" + user);
      const fs::path out = outDir() / (std::to_string(i) + (user == services::kDemoUser ? "a" : "r"));
      fs::create_directories(folder);
      fs::create_directories(out);
      std::ofstream(folder / "run.script") << "device Archivo " << (out / "R").string() << "\n";
      commands += "cd " + quoted(folder.string()) + " && XDG_CONFIG_HOME=$PWD/config XDG_DATA_HOME=$PWD/data '" +
                  QARU_TEST_HOST + "' run " + reports[i] + " --db " + quoted(database().url()) + " --user " + user +
                  " --script run.script >log 2>&1; echo $? >rc\n";
    }
  }
  std::ofstream(dir() / "runs") << commands;
  ASSERT_EQ(std::system(("xargs -d '\\n' -P 12 -n 1 sh -c < " + quoted((dir() / "runs").string())).c_str()), 0);
  for (std::size_t i = 0; i < reports.size(); ++i) {
    const fs::path refused = dir() / (std::to_string(i) + "-SINDER" + std::to_string(i));
    const fs::path allowed = dir() / (std::to_string(i) + "-" + services::kDemoUser);
    int status = -1;
    std::ifstream(refused / "rc") >> status;
    EXPECT_EQ(status, 0) << reports[i] << " without its right:\n" << text(refused / "log");
    EXPECT_TRUE(fs::is_empty(outDir() / (std::to_string(i) + "r"))) << reports[i] << " without its right wrote its files";
    status = -1;
    std::ifstream(allowed / "rc") >> status;
    EXPECT_EQ(status, 1) << reports[i] << " with its right ended quietly after the device:\n"
                         << text(allowed / "log");
  }
}

QARU_DATABASE_TEST_SUITE(HostRunTest);

TEST(HostDatabaseUrl, AFileThatIsNotThereIsNotMade) {
  fs::path file = fs::temp_directory_path() / ("qaru-no-existe-" + std::to_string(::getpid()) + ".sqlite");
  std::string command = std::string("'") + QARU_TEST_HOST + "' run TEST:WINPRUEBA --db 'sqlite:" + file.string() +
                        "' --script x >/dev/null 2>&1";
  int status = std::system(command.c_str());
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 3);
  EXPECT_FALSE(fs::exists(file));
}

}  // namespace
}  // namespace qaru::host
