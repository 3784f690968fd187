// The report frame run by script over a small EMP fixture on both databases.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "frame/globals.hpp"
#include "frame/module_objects.hpp"
#include "framework/data/sql_ddl.hpp"
#include "framework/data/table_writer.hpp"
#include "framework/data/testing/test_databases.hpp"
#include "framework/report/page_file.hpp"
#include "framework/report/printer_settings.hpp"
#include "framework/runtime/log.hpp"
#include "framework/runtime/testing/file_text.hpp"
#include "framework/window/keys.hpp"
#include "framework/window/script_driver.hpp"
#include "platform/dictionary/table_files.hpp"
#include "platform/dictionary/tables.hpp"
#include "platform/output/page_count.hpp"
#include "platform/output/testing/smtp_sink.hpp"
#include "platform/services/rights_store.hpp"
#include "reports/common/default_logo.hpp"
#include "reports/common/tests/fixture_report.hpp"
#include "reports/common/tests/module_report_fixture.hpp"

namespace qaru::reports {
namespace {

// The text that follows each occurrence of the label.
std::vector<std::string> textsAfter(const std::vector<std::string>& all, const std::string& label) {
  // Stops one short of the end, so a label that is the last text gives no entry. It expects the
  // order of pageTexts, where the value on the same line comes next.
  std::vector<std::string> v;
  for (std::size_t i = 0; i + 1 < all.size(); ++i)
    if (all[i] == label) v.push_back(all[i + 1]);
  return v;
}

TEST_P(ModuleReportTest, GroupsTotalsPagesAndTheCommaSeparatedFile) {
  // The clock is fixed so that fecha and hora can be compared with exact values. It is released
  // right after the run, before any assertion could leave the test early.
  setClock([] { return ClockReading{dateFromYmd(2026, 3, 14), 4500000}; });
  FixtureReport r;
  r.recordsPerTick = 3;
  // The script's lines are met in order: the destination with its base name, the report's window,
  // then the preview.
  run(r, "device ARCHIVO " + base() + "\nwindow Zebo:RptFixture\npreview close\n");
  setClock({});
  EXPECT_EQ(dict::glo().fecha, dateFromYmd(2026, 3, 14));
  EXPECT_EQ(dict::glo().hora, 4500000);
  EXPECT_EQ(clip(kwd().destino.str()), "ARCHIVO");
  EXPECT_EQ(clip(kwd().tmpfile.str()), base());
  EXPECT_EQ(requests().globalResponse, Response::Completed);
  EXPECT_EQ(r.lines, 7);  // the retired employee is filtered out
  auto pages = pagesOf(r);
  ASSERT_GE(pages.size(), 2u);
  std::vector<std::string> all;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    auto t = pageTexts(pages[i]);
    EXPECT_EQ(t.at(0), "LISTADO DE PRUEBA") << "page " << i + 1;
    // The six letters of "Pagina" are skipped and the rest is read as a number. The search for a
    // non-blank comes first because stoi throws on text without digits.
    EXPECT_NE(std::find_if(t.begin(), t.end(),
                           [&](const std::string& x) {
                             return x.rfind("Pagina", 0) == 0 &&
                                    clip(x.substr(6)).find_first_not_of(' ') != std::string::npos &&
                                    std::stoi(x.substr(6)) == static_cast<int>(i + 1);
                           }),
              t.end())
        << "page " << i + 1;
    // The pages are joined into one list, so a group that begins on one page and ends on the next
    // is still checked as a whole.
    all.insert(all.end(), t.begin(), t.end());
  }
  auto after = [&](const std::string& label) { return textsAfter(all, label); };
  EXPECT_EQ(after("Area:"), (std::vector<std::string>{"A", "B", "C"}));
  // A has 1 + 2 + 3 children, B has 4 + 0 and C has 1 + 1.
  EXPECT_EQ(after("Hijos del area"), (std::vector<std::string>{"6", "4", "2"}));
  auto counts = after("Lineas:");
  // One count for each page footer; the last must reach 7, the employees that pass the filter.
  ASSERT_EQ(counts.size(), pages.size());
  EXPECT_EQ(counts.back(), "7");  // counted from the start, not per page
  // The children are written with fifteen digits, the blank group leaves two commas together, and
  // the line ends with a comma before its CR LF.
  EXPECT_EQ(fileText(base() + ".kwt"),
            "E01,,GARCIA,000000000000001,\r\nE02,,LOPEZ,000000000000002,\r\n"
            "E03,,DIAZ,000000000000003,\r\nE04,,RUIZ,000000000000004,\r\n"
            "E05,,MORA,000000000000000,\r\nE06,,PAZ,000000000000001,\r\n"
            "E07,,SOTO,000000000000001,\r\n");
  ASSERT_TRUE(fs::exists(base() + ".pdf"));
  std::string pdfText;
  // The PDF is read back with the pdftotext command. Where it is not installed the text stays
  // empty and the two checks below fail.
  if (FILE* f = ::popen(("pdftotext " + base() + ".pdf -").c_str(), "r")) {
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) pdfText.append(buf, n);
    ::pclose(f);
  }
  EXPECT_NE(pdfText.find("LISTADO DE PRUEBA"), std::string::npos);
  EXPECT_NE(pdfText.find("GARCIA"), std::string::npos);
  // The number of pages is also kept in the database under the procedure's name.
  EXPECT_EQ(output::countedPages(db(), "Zebo:RptFixture"), static_cast<long>(pages.size()));
  EXPECT_FALSE(fs::exists(base() + ".wkw"));  // "Archivo" makes no bundle
  EXPECT_EQ(clip(kwd().proceso.str()), "Zebo:RptFixture");
  // The last record taken was E07, and takeRecord leaves its surname and name here.
  EXPECT_EQ(clip(glo().apenmb.str()), "SOTO ANA");
}

TEST_P(ModuleReportTest, ARecordTheRecordStepRefusesLeavesNoTraceInAnyOutput) {
  FixtureReport r;
  // Area B holds E04 and E05, so two of the seven filtered records are refused and five remain.
  r.refusedArea = "B";
  r.withExport = true;
  run(r, "device ARCHIVO " + base() + "\nwindow Zebo:RptFixture\npreview export XML " + base() +
             ".xml\n");
  // The export kept a row for each printed line, by the band's name, and
  // took the script's request.
  EXPECT_EQ(r.exportedRows, (std::vector<std::string>{"detail:E01", "detail:E02", "detail:E03",
                                                      "detail:E06", "detail:E07"}));
  // The format and the file arrive at the export as the script wrote them, and no writing is done
  // by the recording export.
  EXPECT_EQ(r.exportRequests, (std::vector<std::string>{"XML " + base() + ".xml"}));
  EXPECT_EQ(requests().globalResponse, Response::Completed);
  EXPECT_EQ(r.lines, 5);  // never reached the record routine
  EXPECT_EQ(r.recordsRefused(), 2);
  std::vector<std::string> all;
  for (const auto& page : pagesOf(r)) {
    auto t = pageTexts(page);
    all.insert(all.end(), t.begin(), t.end());
  }
  // Area B must leave no header and no footer either: a group whose records are all refused is not
  // opened.
  EXPECT_EQ(textsAfter(all, "Area:"), (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(textsAfter(all, "Hijos del area"), (std::vector<std::string>{"6", "2"}));
  EXPECT_EQ(textsAfter(all, "Lineas:").back(), "5");
  // RUIZ is the surname of E04, one of the refused records.
  EXPECT_EQ(std::count(all.begin(), all.end(), "RUIZ"), 0);
  EXPECT_EQ(fileText(base() + ".kwt"),
            "E01,,GARCIA,000000000000001,\r\nE02,,LOPEZ,000000000000002,\r\n"
            "E03,,DIAZ,000000000000003,\r\nE06,,PAZ,000000000000001,\r\n"
            "E07,,SOTO,000000000000001,\r\n");
}

TEST_P(ModuleReportTest, APdfThatCannotBeWrittenIsToldAndTheRunGoesOn) {
  // A folder where the PDF should go: the writer thread cannot open it.
  fs::create_directories(base() + ".pdf");
  FixtureReport r;
  // The message carries both the report's own words and the reason given by the PDF writer, and
  // the script must match the whole text.
  run(r, "device ARCHIVO " + base() + "\nwindow Zebo:RptFixture\nmessage \"No se pudo escribir el archivo " +
             base() + ".pdf: No se pudo crear el archivo PDF " + base() + ".pdf\" OK\npreview close\n");
  // Losing the PDF does not cancel the run: the preview pages and the text file are still made,
  // and pdfFile stays empty to show there is none.
  EXPECT_EQ(requests().globalResponse, Response::Completed);
  EXPECT_TRUE(r.pdfFile().empty());
  EXPECT_FALSE(r.previewPages().empty());
  EXPECT_TRUE(fs::is_directory(base() + ".pdf"));
  EXPECT_EQ(fileText(base() + ".kwt").substr(0, 4), "E01,");
}

TEST_P(ModuleReportTest, SaltoGivesEveryGroupItsOwnPage) {
  // Without this switch the thirteen bands take two pages. With it the page breaks after each
  // group footer, giving three pages for areas A, B and C.
  glo().salto = 1;
  FixtureReport r;
  run(r, "device Pantalla\nwindow Zebo:RptFixture\npreview close\n");
  auto pages = pagesOf(r);
  ASSERT_EQ(pages.size(), 3u);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    auto t = pageTexts(pages[i]);
    EXPECT_EQ(std::count(t.begin(), t.end(), "Area:"), 1) << "page " << i + 1;
  }
}

TEST_P(ModuleReportTest, MetaFileWritesNumberedPagesAndTheBundle) {
  FixtureReport r;
  // The destination is written in lower case here and as "MetaFile" in other tests; both are
  // taken.
  run(r, "device metafile " + base() + "\nwindow Zebo:RptFixture\npreview close\n");
  auto pages = pagesOf(r);
  ASSERT_EQ(r.mailPageFiles().size(), pages.size());
  std::string bundle = fileText(base() + ".wkw");
  // The bundle is the geometry line followed by the path of each page file, every line closed by
  // CR LF. For page 1 the path is the base name plus "001.wmf".
  std::string expected = std::string(testing::kFixtureGeometry) + "\r\n";
  for (std::size_t i = 1; i <= pages.size(); ++i) {
    char num[8];
    std::snprintf(num, sizeof num, "%03zu", i);
    expected += base() + num + ".wmf\r\n";
    EXPECT_GT(fs::file_size(base() + num + ".wmf"), 0u);
  }
  EXPECT_EQ(bundle, expected);
  // The text file belongs to the "Archivo" destination, so a metafile run leaves none.
  EXPECT_FALSE(fs::exists(base() + ".kwt"));
  // The page files are metafiles another program reads.
  std::string svg;
  // An independent program converts the page, which proves more than reading it with the frame's
  // own code. Its complaints are discarded, and a failure shows as text that is not found.
  if (FILE* f = ::popen(("wmf2svg " + base() + "001.wmf 2>/dev/null").c_str(), "r")) {
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) svg.append(buf, n);
    ::pclose(f);
  }
  EXPECT_NE(svg.find("LISTADO DE PRUEBA"), std::string::npos);
}

// A report without a geometry line of its own: its bundle's line is made
// from the layout it printed with, after the run opened it.
TEST_P(ModuleReportTest, MetaFileOfAReportWithoutItsOwnGeometryMakesTheLineFromItsLayout) {
  FixtureReport r;
  // The line must then come from the layout: area 250, 600, 8000, 1500, paper 8500 by 3000 and a
  // detail 200 high, the same numbers that kFixtureGeometry spells out.
  r.ownGeometry = false;
  run(r, "device MetaFile " + base() + "\nwindow Zebo:RptFixture\npreview close\n");
  ASSERT_FALSE(r.mailPageFiles().empty());
  const std::string bundle = fileText(base() + ".wkw");
  const std::string first = bundle.substr(0, bundle.find("\r\n"));
  // The fixture's own line is the one its layout gives.
  EXPECT_EQ(first, testing::kFixtureGeometry);
  EXPECT_NE(bundle.find(base() + "001.wmf\r\n"), std::string::npos) << bundle;
}

TEST_P(ModuleReportTest, EmailSendsThePageFilesToTheLocalServer) {
  // The sink chooses the port, so it has to exist before the settings that name it are written.
  output::testing::SmtpSink sink;
  std::ofstream(dir_ / "config" / "qaru" / "QARU.INI")
      << "[Correo]\r\nServidor=127.0.0.1\r\nPuerto=" << sink.port()
      << "\r\nRemitente=reportes@empresa.co\r\nDestinatarios=gerencia@empresa.co\r\n";
  // The settings file was written after SetUp loaded the module, so the module is loaded again to
  // take the mail server from it.
  moduleUnload();
  moduleLoad();
  kwd().compania = "EMPRESA DEMO";
  FixtureReport r;
  run(r, "device Email " + base() + "\nwindow Zebo:RptFixture\npreview close\n");
  EXPECT_TRUE(r.mailSent());
  auto msgs = sink.messages(1);
  ASSERT_EQ(msgs.size(), 1u);
  // The attachments carry the bare file name, "R001.wmf", without the folder of the base name.
  for (std::size_t i = 1; i <= r.mailPageFiles().size(); ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "R%03zu.wmf", i);
    EXPECT_NE(msgs[0].find(std::string("filename=\"") + name + "\""), std::string::npos) << name;
  }
  // The subject joins the company set above and the procedure's name.
  EXPECT_NE(msgs[0].find("Subject: EMPRESA DEMO - Zebo:RptFixture"), std::string::npos);
}

TEST_P(ModuleReportTest, EmailWithoutAServerTellsTheUser) {
  FixtureReport r;
  // Written in capitals: the mail is still attempted.
  run(r, "device EMAIL " + base() +
             "\nwindow Zebo:RptFixture\nmessage \"No se ha configurado el servidor de correo\" OK\n"
             "preview close\n");
  // The failed mail is told in a message and the run goes on to the preview, with the bundle
  // already on disk.
  EXPECT_FALSE(r.mailSent());
  EXPECT_TRUE(fs::exists(base() + ".wkw"));
}

TEST_P(ModuleReportTest, CancelledRunClosesTheFileAndBundlesThePagesPrinted) {
  FixtureReport r;
  // The message box stops the run after the second record. With one record a tick, Cancel is then
  // met before a third is read.
  r.pauseAt = 2;
  run(r, "device Archivo " + base() +
             "\nwindow Zebo:RptFixture\nmessage \"Registro 2\" OK\npress ?PROGRESS:CANCEL\n");
  EXPECT_TRUE(r.cancelled());
  EXPECT_EQ(requests().globalResponse, Response::Cancelled);
  EXPECT_EQ(r.lines, 2);
  EXPECT_EQ(fileText(base() + ".kwt"),
            "E01,,GARCIA,000000000000001,\r\nE02,,LOPEZ,000000000000002,\r\n");

  FixtureReport m;
  // Six records are needed for a second page: A takes 5 bands, B takes 4, and C's header and first
  // detail make 11. At seven bands a page, that passes the first.
  m.pauseAt = 6;
  run(m, "device MetaFile " + base() +
             "\nwindow Zebo:RptFixture\nmessage \"Registro 6\" OK\npress ?PROGRESS:CANCEL\n");
  EXPECT_TRUE(m.cancelled());
  ASSERT_GE(m.previewPages().size(), 2u);
  // The page that was still being filled at Cancel counts too: it gets a page file like the
  // others.
  EXPECT_EQ(m.mailPageFiles().size(), m.previewPages().size());
  EXPECT_TRUE(fs::exists(base() + ".wkw"));
}

TEST_P(ModuleReportTest, CancelAfterSomeTimerTicksKeepsWhatWasReadUntilThen) {
  // One record a tick: three ticks read three records, then Cancel.
  FixtureReport r;
  // Here no message box stops the run: the script lets three ticks pass, so the count of lines
  // shows that a tick reads recordsPerTick records, 1 by default.
  run(r, "device Archivo " + base() + "\nwindow Zebo:RptFixture\nwait 3\npress ?PROGRESS:CANCEL\n");
  EXPECT_TRUE(r.cancelled());
  EXPECT_EQ(requests().globalResponse, Response::Cancelled);
  EXPECT_EQ(r.lines, 3);
  // Closed and complete: every line read before Cancel, nothing after.
  EXPECT_EQ(fileText(base() + ".kwt"),
            "E01,,GARCIA,000000000000001,\r\nE02,,LOPEZ,000000000000002,\r\n"
            "E03,,DIAZ,000000000000003,\r\n");

  // The pages printed before Cancel still become page files and a bundle.
  FixtureReport m;
  run(m,
      "device MetaFile " + base() + "\nwindow Zebo:RptFixture\nwait 6\npress ?PROGRESS:CANCEL\n");
  EXPECT_TRUE(m.cancelled());
  EXPECT_EQ(m.lines, 6);
  ASSERT_GE(m.previewPages().size(), 2u);
  EXPECT_EQ(m.mailPageFiles().size(), m.previewPages().size());
  std::string bundle = fileText(base() + ".wkw");
  // A cancelled bundle has the same form as a finished one, with the geometry line first and the
  // page files after it.
  EXPECT_EQ(bundle.rfind(testing::kFixtureGeometry, 0), 0u) << bundle;
  EXPECT_NE(bundle.find(base() + "002.wmf"), std::string::npos) << bundle;
}

TEST_P(ModuleReportTest, AppearanceTakesTheLogoFontAndOrientationOfTheServices) {
  auto imagePaths = [](const report::Page& p) {
    std::vector<std::string> out;
    for (const auto& it : p.items)
      if (auto* i = std::get_if<report::ImageItem>(&it)) out.push_back(i->path);
    return out;
  };
  // A set, so a page drawn with a single face gives exactly one entry, however many texts it has.
  auto faces = [](const report::Page& p) {
    std::set<std::string> out;
    for (const auto& it : p.items)
      if (auto* t = std::get_if<report::TextItem>(&it)) out.insert(t->font.face);
    return out;
  };
  // A logo that is not there, the font switch off: the layout as it was
  // drawn, its own logo (KELDOR.JPG, not at hand here) being the module's.
  kwd().logo = (dir_ / "no-such-logo.png").string();
  // A typeface is set while the switch is off, to show that the switch decides and not the name.
  kwd().slcfont = 0;
  kwd().typeface = "Courier New";
  FixtureReport plain;
  run(plain, "device Pantalla\nwindow Zebo:RptFixture\npreview close\n");
  auto first = pagesOf(plain);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(imagePaths(first[0]), std::vector<std::string>{reports::defaultLogoFile().string()});
  EXPECT_EQ(faces(first[0]).count("Courier New"), 0u);
  EXPECT_FALSE(first[0].landscape);

  // A logo that exists, the font switch on, landscape.
  const std::string logo = (dir_ / "logo.png").string();
  // The content is no real image. That is enough here, because the check is on the path the page
  // keeps and not on the picture.
  std::ofstream(logo) << "png";
  kwd().logo = logo;
  kwd().slcfont = 1;
  kwd().fontsize = 12;
  kwd().landscape = 1;
  FixtureReport styled;
  run(styled, "device Pantalla\nwindow Zebo:RptFixture\npreview close\n");
  auto pages = pagesOf(styled);
  ASSERT_FALSE(pages.empty());
  EXPECT_EQ(imagePaths(pages[0]), std::vector<std::string>{logo});
  EXPECT_EQ(faces(pages[0]), std::set<std::string>{"Courier New"});
  // The size must reach each text of the page, headers and totals included, and not just the
  // detail.
  for (const auto& it : pages[0].items)
    if (auto* t = std::get_if<report::TextItem>(&it)) {
      EXPECT_EQ(t->font.points, 12) << t->text;
    }
  EXPECT_TRUE(pages[0].landscape);
}

TEST_P(ModuleReportTest, DeviceCancelledOpensNothingAndTouchesNoFile) {
  FixtureReport r;
  // The script has no window line: a cancelled destination ends the run before the report's window
  // and before EMP is opened.
  run(r, "device Cancelar\n");
  EXPECT_EQ(requests().globalResponse, Response::Cancelled);
  EXPECT_EQ(r.lines, 0);
  EXPECT_TRUE(r.previewPages().empty());
  EXPECT_FALSE(dict::fileOf("EMP").isOpen());
}

TEST_P(ModuleReportTest, RightsRefusedEndsWithoutAWindow) {
  services::addUser(db(), "ANA", "Ana", "VEN");
  // The user has rights, but on another report. This shows that the refusal is about this
  // procedure and not about an unknown user.
  services::grant(db(), "QARU", "ANA", "Zebo:OtroReporte", {1, 1, 1, 0});
  kwd().usuario = "ANA";
  kwd().aplicacion = "QARU";
  FixtureReport r;
  r.rightsCheck = true;
  // The driver is kept outside the scope so that what it recorded can be read after the run.
  ScriptDriver driver = ScriptDriver::fromText("device Pantalla\n");
  {
    DriverScope scope(driver);
    r.run();
  }
  driver.finish();
  // The refusal is silent: neither a window nor a message, just the Cancelled response.
  EXPECT_TRUE(driver.windowsOpened().empty());
  EXPECT_TRUE(driver.messages().empty());
  EXPECT_EQ(r.lines, 0);
  EXPECT_EQ(requests().globalResponse, Response::Cancelled);
}

TEST_P(ModuleReportTest, DiscoSwitchesThePrinterOnlyWhenWrittenExactlyAndSetsItBack) {
  services::addUser(db(), "ANA", "Ana", "VEN");
  // The grant is given to the group VEN, which ANA belongs to, and "*" covers any procedure. Two
  // of its four flags are set, hence the sum of 2 checked below.
  services::grant(db(), "QARU", "VEN", "*", {1, 0, 0, 1});
  kwd().usuario = "ANA";
  kwd().aplicacion = "QARU";
  report::printerSettings() = {};
  report::printerSettings().deviceName = "Oficina";
  // "Disco" prints to a file on the printer named in the script, while "DISCO" leaves the current
  // printer in place. The two copies are taken in both cases.
  for (auto [dest, expected] : {std::pair{"Disco", "PDFPRN+file"}, std::pair{"DISCO", "Oficina"}}) {
    FixtureReport r;
    r.rightsCheck = true;
    run(r, std::string("device ") + dest + " " + base() +
               " 2 PDFPRN\nwindow Zebo:RptFixture\npreview close\n");
    EXPECT_EQ(r.printerSeen, expected) << dest;
    EXPECT_EQ(r.copiesSeen, 2) << dest;
    // The switch lasts for the run alone. The printer seen by the first record differs from the
    // one found here, so it was set back.
    EXPECT_EQ(report::printerSettings().deviceName, "Oficina") << dest;
    EXPECT_FALSE(report::printerSettings().printToFile);
    EXPECT_EQ(r.rightsSum(), 2);
  }
  EXPECT_EQ(clip(kwd().savprinter.str()), "Oficina");
}

TEST_P(ModuleReportTest, AltF11ShowsTheProcedureHelpDocument) {
  // The document is found by the procedure's name with the colon written as an underscore.
  std::ofstream(dir_ / "Zebo_RptFixture.txt") << "Ayuda del listado de prueba\n";
  ::setenv("QARU_HELP_DIR", dir_.c_str(), 1);
  FixtureReport r;
  // The pause holds the run with its window open, so the key has a window to go to.
  r.pauseAt = 1;
  ScriptDriver driver = ScriptDriver::fromText(
      "device Pantalla\nwindow Zebo:RptFixture\nmessage \"Registro 1\" OK\nkey Alt+F11\n"
      "window Kwd:Ayuda\npress ?Close\npreview close\n");
  {
    DriverScope scope(driver);
    r.run();
  }
  driver.finish();
  ::unsetenv("QARU_HELP_DIR");
  auto opened = driver.windowsOpened();
  EXPECT_NE(std::find(opened.begin(), opened.end(), "Kwd:Ayuda"), opened.end());
}

TEST_P(ModuleReportTest, ABadFilterIsToldAndNothingRuns) {
  // The comparison lacks its right side, so the expression cannot be compiled.
  dict::glo().filtrado = "EMP:ESTADO = ";
  FixtureReport r;
  // There is no window line: the filter is checked before the report's window opens, and the
  // message is the one thing the user sees.
  ScriptDriver driver = ScriptDriver::fromText(
      "device Pantalla\nmessage \"El filtro del reporte no es válido: Error 800 -- Sintaxis "
      "incorrecta al final de la expresión: se esperaba un valor, un nombre o un paréntesis\" "
      "OK\n");
  {
    DriverScope scope(driver);
    r.run();
  }
  driver.finish();
  EXPECT_EQ(r.lines, 0);
}

// Whether this process still holds a descriptor on the file.
bool heldOpen(const fs::path& file) {
  // On Linux each entry of this folder is a link to an open file. The error-code forms are used
  // because a descriptor can be gone by the time its link is read, which would otherwise throw.
  std::error_code ec;
  for (const auto& fd : fs::directory_iterator("/proc/self/fd", ec)) {
    std::error_code rec;
    if (fs::read_symlink(fd.path(), rec) == file) return true;
  }
  return false;
}

TEST_P(ModuleReportTest, ARunStoppedAfterTheFileWasMadeClosesIt) {
  // The same broken filter as in the test before, now with a destination that makes its text file
  // before the filter is read.
  dict::glo().filtrado = "EMP:ESTADO = ";
  FixtureReport r;
  ScriptDriver driver = ScriptDriver::fromText(
      "device Archivo " + base() +
      "\nmessage \"El filtro del reporte no es válido: Error 800 -- Sintaxis "
      "incorrecta al final de la expresión: se esperaba un valor, un nombre o un paréntesis\" "
      "OK\n");
  {
    DriverScope scope(driver);
    r.run();
  }
  driver.finish();
  // The run did not finish: its file goes, under either name, and is not held.
  EXPECT_FALSE(fs::exists(base() + ".kwt"));
  EXPECT_FALSE(fs::exists(base() + ".kwt.tmp"));
  EXPECT_FALSE(heldOpen(base() + ".kwt.tmp"));
  EXPECT_EQ(r.lines, 0);
}

// The server cuts the report's connections half-way through its records: the
// run ends with its message, not with the driver's text around the frame, and
// leaves no file that passes for a finished run's.
TEST_P(ModuleReportTest, ARunCutByTheDatabaseEndsWithItsMessageAndLeavesNoFiles) {
  // The cut is made with a PostgreSQL function, so the other database has no way to run this test.
  if (GetParam() != data::testing::kPostgres) GTEST_SKIP() << "el servidor corta las conexiones";
  // More rows than the connection's buffers hold, so the cut is met while reading.
  db().execute(
      "INSERT INTO EMP (EMPLEADO, APELLIDO, AREA, ESTADO) "
      "SELECT 'X' || g, 'MAS', 'D', 'A' FROM generate_series(100000, 199999) g");
  // The connection carries a name with the process id, so the query that ends it does not reach
  // the connections of other runs.
  const std::string app = "qaru_cut_" + std::to_string(::getpid());
  auto cut = data::openConnection(database().url() + "&application_name=" + app);
  dict::useDatabase(cut.get());
  // A second connection sends the order, since the first is busy with the report and is the one to
  // be cut.
  auto admin = database().openAnother();
  std::vector<std::string> logged;
  // The former sink is kept and put back before the assertions on the log, as the new one writes
  // to a vector of this test.
  auto before = log::setSink([&](const std::string& line) { logged.push_back(line); });
  for (const char* device : {"Archivo", "MetaFile"}) {
    SCOPED_TRACE(device);
    FixtureReport r;
    r.recordsPerTick = 50;
    // The cut comes after the first record, once reading has begun. Rows already received can
    // still be taken, so the test does not ask for an exact count.
    r.afterRecord = [&](long n) {
      if (n == 1)
        admin->query("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE application_name = ?", {app})
            ->next();
    };
    ScriptDriver driver = ScriptDriver::fromText(
        std::string("device ") + device + " " + base() +
        "\nwindow Zebo:RptFixture\nmessage \"No se pudo leer la vista Zebo:RptFixture.|se perdió la conexión "
        "con la base de datos, o no se pudo establecer; el reporte no se terminó y no se guardaron sus "
        "archivos|Procedimiento: Zebo:RptFixture\" OK\n");
    // Starts as None, so a run that threw would also fail the comparison with Cancelled.
    Response response = Response::None;
    {
      DriverScope scope(driver);
      EXPECT_NO_THROW(response = r.run());
    }
    EXPECT_NO_THROW(driver.finish());
    EXPECT_EQ(response, Response::Cancelled);
    // The table holds 100000 added rows and 7 of the fixture's that pass the filter; fewer than
    // 100007 means the run really was cut short.
    EXPECT_LT(r.lines, 100007);
    // Both the final names and the working names with ".tmp" must be gone, whichever destination
    // made them.
    for (const char* ext : {".kwt", ".pdf", ".wkw", "001.wmf"}) {
      EXPECT_FALSE(fs::exists(base() + ext)) << ext;
      EXPECT_FALSE(fs::exists(base() + ext + ".tmp")) << ext;
    }
    // The cut connection cannot be used again, so the next destination gets a new one under the
    // same name.
    cut = data::openConnection(database().url() + "&application_name=" + app);
    dict::useDatabase(cut.get());
  }
  log::setSink(before);
  ASSERT_FALSE(logged.empty());
  EXPECT_NE(logged[0].find("Zebo:RptFixture"), std::string::npos) << logged[0];
  // The dictionary goes back to the test's own connection before the local one is destroyed at the
  // end of the test.
  dict::useDatabase(&db());
}

TEST_P(ModuleReportTest, ABaseNameLongerThanItsSixtyCharactersIsRefused) {
  FixtureReport r;
  // "/tmp/" and seventy letters make 75 characters, over the limit of 60.
  std::string longBase = "/tmp/" + std::string(70, 'x');
  ScriptDriver driver = ScriptDriver::fromText(
      "device Archivo " + longBase +
      "\nmessage \"El nombre del archivo de salida tiene más de 60 caracteres\" OK\n");
  {
    DriverScope scope(driver);
    r.run();
  }
  driver.finish();
  // The name is refused, not shortened: no file appears under its first sixty characters.
  EXPECT_FALSE(fs::exists(longBase.substr(0, 60) + ".kwt"));
  EXPECT_EQ(r.lines, 0);
}

TEST_P(ModuleReportTest, ABaseNameOfSixtyCharactersWithAccentsIsTaken) {
  // Sixty characters, more than sixty bytes: the width counts characters.
  std::string name = dir_.string() + "/Años-Compañía-";
  while (charCount(name) < 60) name += "ñ";
  // These two checks guard the test itself: the name must fill the width exactly in characters and
  // pass it in bytes, where each accented letter takes two in UTF-8.
  ASSERT_EQ(charCount(name), 60u);
  ASSERT_GT(name.size(), 60u);
  FixtureReport r;
  run(r, "device Archivo " + name + "\nwindow Zebo:RptFixture\npreview close\n");
  // The name comes back whole, so the field did not cut it by bytes.
  EXPECT_EQ(clip(kwd().tmpfile.str()), name);
  EXPECT_TRUE(fs::exists(name + ".kwt"));
  EXPECT_EQ(r.lines, 7);
}

TEST_P(ModuleReportTest, ASecondRunMakesTheFileFreshAgain) {
  for (int i = 0; i < 2; ++i) {
    FixtureReport r;
    run(r, "device Archivo " + base() + "\nwindow Zebo:RptFixture\npreview close\n");
  }
  std::string kwt = fileText(base() + ".kwt");
  // Seven lines and not fourteen: the second run replaces the file instead of adding to it.
  EXPECT_EQ(std::count(kwt.begin(), kwt.end(), '\n'), 7);
}

TEST_P(ModuleReportTest, AShorterSecondRunLeavesNoOldPageFileInItsBundle) {
  // The first run gives each area its own page, three in all; the second, without the switch,
  // needs two.
  glo().salto = 1;
  FixtureReport first;
  run(first, "device MetaFile " + base() + "\nwindow Zebo:RptFixture\npreview close\n");
  ASSERT_EQ(first.mailPageFiles().size(), 3u);
  glo().salto = 0;
  FixtureReport second;
  run(second, "device MetaFile " + base() + "\nwindow Zebo:RptFixture\npreview close\n");
  ASSERT_EQ(second.mailPageFiles().size(), 2u);
  // The third page file of the first run has to be removed, or a reader of the numbered files
  // would take it for part of the second.
  EXPECT_FALSE(fs::exists(base() + "003.wmf"));
  std::string bundle = fileText(base() + ".wkw");
  // Three lines: the geometry and two page files.
  EXPECT_EQ(std::count(bundle.begin(), bundle.end(), '\n'), 3);
}

TEST_P(ModuleReportTest, KillClosesTheTablesAndSavesTheWindowPosition) {
  FixtureReport r;
  run(r, "device Pantalla\nwindow Zebo:RptFixture\npreview close\n");
  // The run opened EMP itself, so it must also close it.
  EXPECT_FALSE(dict::fileOf("EMP").isOpen());
  std::string ini = fileText(dir_ / "config" / "qaru" / "QARU.INI");
  // The window's position is saved in a section named after the procedure, in the settings folder
  // made by SetUp.
  EXPECT_NE(ini.find("[Zebo:RptFixture]"), std::string::npos) << ini;
}

TEST_P(ModuleReportTest, TheViewIsBoundOncePerThread) {
  // The counter carries over from earlier tests, so differences are checked.
  int before = fixtureJoinBindings();
  for (int i = 0; i < 2; ++i) {
    FixtureReport r;
    run(r, "device Pantalla\nwindow Zebo:RptFixture\npreview close\n");
  }
  int afterOneThread = fixtureJoinBindings();
  // At most one, not exactly one: an earlier test may already have bound the view on this thread,
  // which leaves a difference of 0.
  EXPECT_LE(afterOneThread - before, 1);
  std::thread other([&] {
    // The database is set again because the new thread does not take it from the first, and it is
    // cleared before the thread ends.
    dict::useDatabase(&db());
    FixtureReport r;
    run(r, "device Pantalla\nwindow Zebo:RptFixture\npreview close\n");
    EXPECT_EQ(r.lines, 7);
    dict::useDatabase(nullptr);
  });
  other.join();
  // Joined first, so the count is final when read; the new thread adds exactly one binding.
  EXPECT_EQ(fixtureJoinBindings(), afterOneThread + 1);
}

TEST_P(ModuleReportTest, NoRecordPassingTheFilterIsToldInsteadOfAnEmptyPreview) {
  // No employee is in area Z, so the filter is valid but lets nothing through.
  dict::glo().filtrado = "EMP:AREA = 'Z'";
  FixtureReport r;
  run(r, "device MetaFile " + base() +
             "\nwindow Zebo:RptFixture\nmessage \"No hay registros que cumplan las condiciones del "
             "reporte\" OK\n");
  // An empty result still counts as a completed run, unlike a bad filter or a Cancel, although it
  // leaves no pages and no bundle.
  EXPECT_EQ(requests().globalResponse, Response::Completed);
  EXPECT_TRUE(r.previewPages().empty());
  EXPECT_FALSE(fs::exists(base() + ".wkw"));
}

// Parameterised tests run only once their suite is given its parameters, here the databases that
// GetParam tells apart.
QARU_DATABASE_TEST_SUITE(ModuleReportTest);

}  // namespace
}  // namespace qaru::reports
