// desktop-run-bench: the columnar report on screen beside the same report
// without one, and the preview's memory while a person pages through it.
//
//   desktop-run-bench --db URL --out DIR [--rounds 3] [--employee-to 200000]
//
// Each round runs ZEBO:RPTINFCOLANT (definition COL01, classified by area,
// destination "Archivo") twice: under a script, as `qaru run` does, and with
// the progress window on screen (Qt, offscreen without a display) driven by
// its own timer, as a person sees it. It prints the records per second of
// both, their ratio, the progress bar's values over the screen run and the
// resident memory meanwhile. Then it opens the preview on the pages of the
// last run and shows every page in turn, printing the resident memory every
// hundred pages. The database is one of bench/run.sh (qaru-demo-db with
// --salary-rows 10); it gets the demo user's rights when it has none.
#include <CLI/CLI.hpp>
#include <QApplication>
#include <QProgressBar>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/globals.hpp"
#include "framework/data/connection.hpp"
#include "framework/qt/page_view.hpp"
#include "framework/qt/preview_window.hpp"
#include "framework/qt/qt_app.hpp"
#include "framework/qt/qt_window_driver.hpp"
#include "framework/window/script_driver.hpp"
#include "host/host_session.hpp"
#include "platform/dictionary/dictionary_globals.hpp"
#include "platform/services/rights_store.hpp"
#include "framework/runtime/procedure_table.hpp"

namespace qaru::bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

long statusKb(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::string(field).size()));
  return -1;
}
long rssKb() { return statusKb("VmRSS:"); }

long linesOf(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  long n = 0;
  std::string line;
  while (std::getline(in, line)) ++n;
  return n;
}

// A person who sends the report to the file and closes its preview at once
// or, with `lookAtPreview`, looks at it first.
class PersonAtTheScreen : public qt::QtWindowDriver {
 public:
  PersonAtTheScreen(std::string base, bool lookAtPreview) : base_(std::move(base)), look_(lookAtPreview) {}
  std::optional<std::vector<std::string>> scriptedAnswer(std::string_view verb) override {
    if (verb == "device") return std::vector<std::string>{"Archivo", base_};
    if (verb == "preview" && !look_) return std::vector<std::string>{"close"};
    return std::nullopt;
  }

 private:
  std::string base_;
  bool look_;
};

// The columnar report as the host calls it, by its exported name.
void runReport() {
  const ExportedProcedure* p = exportedProcedures().find("ZEBO:RPTINFCOLANT");
  if (!p || !p->procedure) throw std::runtime_error("el módulo no tiene ZEBO:RPTINFCOLANT");
  p->procedure();
}

// What the columnar window and its criteria chain leave for the report.
void criteria(const std::string& employeeTo) {
  ModuleGlobals& g = glo();
  dict::Globals& d = dict::glo();
  g.informe = "COL01";
  g.tip_dat = "Edades";
  g.dias_ano = 365;
  d.e_d = "100001";
  d.e_h = employeeTo;
  d.filtrado =
      "emp:empleado >= glo:e_d and emp:empleado <= glo:e_h And emp:area >= 'ADM' And "
      "emp:area <= 'TEC' And emp:f_ult_salar = hsl:f_aumento";
  d.orden = "emp:area";
  d.qcl.free();
  d.qcl.clearBuffer();
  d.qcl.buffer().cns = 1;
  d.qcl.buffer().clasifica = "Area";
  d.qcl.buffer().campo = "Emp:Area";
  d.qcl.buffer().desde = "ADM";
  d.qcl.buffer().hasta = "TEC";
  d.qcl.add();
}

struct RunFigures {
  double seconds = 0;
  long records = 0;
  double perSecond() const { return seconds > 0 ? records / seconds : 0; }
};

RunFigures headless(const std::string& base) {
  ScriptDriver script =
      ScriptDriver::fromText("device Archivo " + base + "\nwindow Zebo:RptInfColAnt\npreview close\n");
  const auto start = Clock::now();
  {
    DriverScope scope(script);
    runReport();
  }
  script.finish();
  return {std::chrono::duration<double>(Clock::now() - start).count(), linesOf(base + ".kwt")};
}

struct ScreenFigures : RunFigures {
  std::vector<int> progress;  // the bar, every 100 ms
  long maxRssKb = 0;
};

ScreenFigures onScreen(const std::string& base) {
  ScreenFigures f;
  PersonAtTheScreen person(base, false);
  DriverScope scope(person);
  QTimer watch;
  watch.setInterval(100);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    f.maxRssKb = std::max(f.maxRssKb, rssKb());
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible())
        if (auto* bar = w->findChild<QProgressBar*>()) f.progress.push_back(bar->value());
  });
  watch.start();
  const auto start = Clock::now();
  runReport();
  f.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  f.records = linesOf(base + ".kwt");
  return f;
}

// Shows every page of the run in its preview, as a person paging through
// it, then closes the preview.
void pageThrough(qt::PreviewWindow& window) {
  window.resize(1200, 900);
  QApplication::processEvents();
  const long before = rssKb();
  long most = before;
  std::printf("vista previa: %d páginas; memoria al abrir %ld kB\n", window.pageCount(), before);
  for (int page = 1; page <= window.pageCount(); ++page) {
    window.showPage(page);
    window.pageView()->grab();  // painted, as on screen
    QApplication::processEvents();
    most = std::max(most, rssKb());
    if (page % 100 == 0 || page == window.pageCount())
      std::printf("  página %5d: %ld kB\n", page, rssKb());
  }
  std::printf("vista previa: memoria máxima %ld kB (%+ld kB sobre la apertura)\n", most,
              most - before);
  window.close();
}

void lookAtThePreview(const std::string& base) {
  PersonAtTheScreen person(base, true);
  DriverScope scope(person);
  QTimer poll;
  poll.setInterval(50);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* preview = dynamic_cast<qt::PreviewWindow*>(w); preview && preview->isVisible()) {
        poll.stop();
        pageThrough(*preview);
        return;
      }
  });
  poll.start();
  runReport();
}

int benchMain(int argc, char** argv) {
  CLI::App app{"El informe columnario en pantalla y sin ella, y la memoria de la vista previa"};
  std::string url, out, employeeTo = "999999";
  int rounds = 3;
  app.add_option("--db", url, "Base de datos: sqlite:RUTA o postgresql://...")->required();
  app.add_option("--out", out, "Carpeta de las salidas")->required();
  app.add_option("--rounds", rounds, "Vueltas");
  app.add_option("--employee-to", employeeTo, "Último empleado del rango");
  CLI11_PARSE(app, argc, argv);
  fs::create_directories(out);
  {
    auto db = data::openConnection(url);
    if (!services::hasRightsTables(*db)) {
      data::Transaction tx(*db);
      services::createRightsTables(*db);
      services::seedDemoRights(*db, host::kApplication);
      tx.commit();
    }
  }
  ::setenv("XDG_CONFIG_HOME", (fs::path(out) / "config").c_str(), 1);
  host::HostSession session(url, services::kDemoUser);
  qt::ensureApplication();
  const std::string base = (fs::path(out) / "R").string();
  std::vector<double> ratios;
  for (int round = 1; round <= rounds; ++round) {
    criteria(employeeTo);
    const RunFigures h = headless(base);
    criteria(employeeTo);
    const ScreenFigures s = onScreen(base);
    const double ratio = s.perSecond() > 0 ? h.perSecond() / s.perSecond() : 0;
    ratios.push_back(ratio);
    std::printf("vuelta %d: sin pantalla %ld registros en %.2f s (%.0f/s); en pantalla %ld en %.2f s "
                "(%.0f/s); %.2f veces; memoria en pantalla hasta %ld kB\n",
                round, h.records, h.seconds, h.perSecond(), s.records, s.seconds, s.perSecond(), ratio,
                s.maxRssKb);
    std::printf("  barra de progreso cada 100 ms:");
    for (int v : s.progress) std::printf(" %d", v);
    std::printf("\n");
  }
  std::sort(ratios.begin(), ratios.end());
  std::printf("mediana: en pantalla %.2f veces el tiempo sin pantalla\n", ratios[ratios.size() / 2]);
  criteria(employeeTo);
  lookAtThePreview(base);
  return 0;
}

}  // namespace
}  // namespace qaru::bench

int main(int argc, char** argv) {
  try {
    return qaru::bench::benchMain(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "La medición no pudo terminar: %s\n", e.what());
    return 1;
  }
}
