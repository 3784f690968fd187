// `qaru run` as a child process on a fresh demo database of each kind.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "framework/data/sql_ddl.hpp"
#include "framework/data/testing/test_databases.hpp"
#include "framework/runtime/cp1252.hpp"
#include "framework/runtime/text.hpp"
#include "host/host_session.hpp"
#include "platform/output/page_count.hpp"

namespace qaru::host {
namespace {

namespace fs = std::filesystem;

struct HostResult {
  int status = -1;
  std::string output;  // stdout and stderr
};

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
    std::string command = std::string("XDG_CONFIG_HOME='") + QARU_TEST_CONFIG + "' " + env + " '" + QARU_TEST_HOST +
                          "' " + args + " 2>&1";
    HostResult r;
    FILE* p = ::popen(command.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buffer{};
    std::size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), p)) > 0) r.output.append(buffer.data(), n);
    int status = ::pclose(p);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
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
  EXPECT_NE(r.output.find("El usuario NADIE no esta registrado"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("No aparece"), std::string::npos) << r.output;  // no window was waited for
}

TEST_P(HostRunTest, ADatabaseWithoutTheSuiteTablesIsRefusedAndLeftAsItWas) {
  db().execute("CREATE TABLE OTRA (A INTEGER)");
  HostResult r = runHost("run TEST:WINPRUEBA --db " + quoted(database().url()) + " --script " +
                         script("win_prueba.script"));
  EXPECT_EQ(r.status, 3);
  EXPECT_NE(r.output.find("le faltan tablas que el modulo lee"), std::string::npos) << r.output;
  // One message, in Spanish, and nothing made.
  EXPECT_EQ(r.output.find("no such table"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("does not exist"), std::string::npos) << r.output;
  for (const char* t : {"KWDUSR", "KWDSPR", "KWDSCC", "KWDDER", "KWD_PAGINAS", "EMP"})
    EXPECT_FALSE(data::tableExists(db(), t)) << t;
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
    for (const auto& e : fs::directory_iterator(run / "out"))
      if (e.path().extension() == ".wmf") ++files;
    EXPECT_GT(files, 0);
    pages += 2 * files;  // the script runs the report twice, with as many pages
    EXPECT_FALSE(fs::exists(run / "data" / "qaru" / "paginas.sqlite"));
  }
  auto c = db().query("SELECT COUNT(*) FROM KWD_PAGINAS");
  ASSERT_TRUE(c->next());
  EXPECT_EQ(c->integer(0), pages);
}

// The demo script in a folder without out/: the run makes it. Where the
// comma-separated file cannot be made (a folder stands in its name), the run
// fails and says why once.
TEST_P(HostRunTest, AMissingOutputFolderIsMadeAndAFailureIsToldOnce) {
  createDemo(db(), 300, 1);
  const std::string demo = std::string(QARU_DEMO_SCRIPTS) + "/ZEBO_WININFCOL.script";
  const std::string run = "cd " + quoted(dir().string()) + " && XDG_DATA_HOME=$PWD/data '" +
                          QARU_TEST_HOST + "' run ZEBO:WININFCOL --db " + quoted(database().url()) +
                          " --script " + quoted(demo) + " 2>&1";
  auto capture = [](const std::string& command) {
    HostResult r;
    FILE* p = ::popen(command.c_str(), "r");
    std::array<char, 4096> buffer{};
    std::size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), p)) > 0) r.output.append(buffer.data(), n);
    const int status = ::pclose(p);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
  };
  HostResult made = capture(run);
  EXPECT_EQ(made.status, 0) << made.output;
  EXPECT_TRUE(fs::exists(dir() / "out" / "INFCOL.kwt"));
  EXPECT_TRUE(fs::exists(dir() / "out" / "INFCOL001.wmf"));

  fs::remove_all(dir() / "out");
  fs::create_directories(dir() / "out" / "INFCOL.kwt");
  HostResult failed = capture(run);
  EXPECT_NE(failed.status, 0);
  const std::string said = "No se pudo crear el archivo out/INFCOL.kwt";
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
                        quoted(demo) + " >log 2>&1 && pdfimages -list out/INFCOL.pdf >images";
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
  createDemo(db(), 6, 11);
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

// A report of the test host with an output where the preview export goes:
// the rows of its printed details, written when the script asks.
TEST_P(HostRunTest, AnOutputStandsWhereThePreviewExportGoes) {
  createDemo(db(), 6, 11);
  const std::string file = (outDir() / "filas.txt").string();
  HostResult r = runReport("TEST:RPTEXPORTA", "device Pantalla " + (outDir() / "X").string() +
                                                  "\nwindow Test:RptExporta\npreview export ASCII " + file + "\n");
  ASSERT_EQ(r.status, 0) << r.output;
  std::string expected = "ASCII\n";
  for (const auto& e : employees(false, ";")) expected += e + "\n";
  EXPECT_EQ(text(file), expected);
  // A report without an export says so to the script.
  r = runReport("TEST:RPTPROPIA", "device Pantalla " + (outDir() / "Y").string() +
                                      "\nwindow Test:RptPropia\npreview export ASCII " + file + "\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.output.find("no tiene exportación"), std::string::npos) << r.output;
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
