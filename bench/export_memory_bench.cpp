// The memory of a preview's export: an export table of N lines of the
// increases report's eight columns (surname and names, job, salaries, date,
// counter), filled as a report fills it, then written in each of the five
// formats. Prints, after each step, the time it took and the process's peak
// resident memory. A program run by hand, not a test:
//
//   build/bench/export-memory-bench [--lines 100000] [--out DIR]
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "framework/runtime/date.hpp"
#include "platform/services/export_writers.hpp"

namespace {

using namespace qaru;
using namespace qaru::services;

long peakKb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

// Resident memory now, from /proc: the peak only ever grows.
long currentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

void report(const char* step, double seconds, std::uintmax_t bytes = 0) {
  std::printf("%-22s %7.2f s   peak %6.1f MB   now %6.1f MB", step, seconds, peakKb() / 1024.0,
              currentKb() / 1024.0);
  if (bytes) std::printf("   file %7.1f MB", static_cast<double>(bytes) / (1 << 20));
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Memoria de la exportación de la vista previa");
  long lines = 100000;
  std::string out = "/tmp/qaru-export-bench";
  app.add_option("--lines", lines, "Líneas de la tabla de exportación");
  app.add_option("--out", out, "Carpeta de los archivos");
  CLI11_PARSE(app, argc, argv);
  namespace fs = std::filesystem;
  fs::create_directories(out);

  report("start", 0);
  ExportColumnQueue columns;
  const std::pair<const char*, const char*> cols[] = {
      {"CAMRPMTO", "@S20"}, {"RPMTO", "@S20"},    {"apenmb", "@S20"},    {"DESCRIPCION", "@s40"},
      {"SALARIO", "@n11"},  {"salario", "@n12.2"}, {"F_AUMENTO", "@d6."}, {"nro", "@n-3"}};
  std::int16_t id = 0;
  for (const auto& [name, pict] : cols) {
    columns.buffer() = {++id, name, 100, pict};
    columns.add();
  }
  ExportOptionQueue options;
  for (const char* o : {"1,2,3,4,5,6,7,8,", ";", "Spanish", "", "1", "", "8",
                        "HTML|EXCEL|WORD|ASCII|XML|", "REPORT"}) {
    options.buffer().value = o;
    options.add();
  }

  auto t0 = std::chrono::steady_clock::now();
  auto since = [&t0] {
    auto t = std::chrono::steady_clock::now();
    double s = std::chrono::duration<double>(t - t0).count();
    t0 = t;
    return s;
  };
  ExportTable table;
  const Date first = dateFromYmd(2015, 1, 1);
  std::vector<std::string> row(8);
  for (long i = 1; i <= lines; ++i) {
    row[0] = "Area";
    row[1] = std::to_string(1000 + i % 40);
    row[2] = "Apellido" + std::to_string(i) + " Nombre Segundo";
    row[3] = "Oficio de la persona número " + std::to_string(i % 120);
    row[4] = std::to_string(1300000 + (i * 7919) % 9000000);
    row[5] = std::to_string((1300000 + (i * 7919) % 9000000) * 1.0125);
    row[6] = std::to_string(first + i % 3000);
    row[7] = "1";
    table.add(row);
  }
  std::printf("%ld lines, %s, %.1f MB held in memory\n", lines,
              table.spilled() ? "spilled to the temporary file" : "all in memory",
              static_cast<double>(table.memoryBytes()) / (1 << 20));
  report("table filled", since());

  const ExportLayout layout = exportLayout(columns, options, "Reporte Aumento de loss Empleados ");
  for (ExportFormat f : layout.formats) {
    const fs::path file = fs::path(out) / (std::string("Zebo_RptAumento") + exportFormatExtension(f));
    writeExport(f, layout, table, file);
    report(exportFormatName(f), since(), fs::file_size(file));
  }
  return 0;
}
