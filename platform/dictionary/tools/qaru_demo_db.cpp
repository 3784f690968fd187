// qaru-demo-db URL [--employees N] [--seed S]: creates the demo database in a
// SQLite file ("sqlite:PATH" or a plain path) or a PostgreSQL database.
#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <exception>
#include <iostream>

#include "framework/data/connection.hpp"
#include "platform/dictionary/demo_database.hpp"

int main(int argc, char** argv) {
  CLI::App app{"Crea la base de datos de demostración"};
  std::string url;
  qaru::dict::DemoOptions options;
  app.add_option("url", url, "sqlite:ARCHIVO o postgresql://...")->required();
  // Zero is allowed and gives filled code tables with no employees.
  app.add_option("--employees", options.employees, "Número de empleados")
      ->check(CLI::Range(0, 1000000));
  app.add_option("--seed", options.seed, "Semilla de los datos");
  app.add_option("--salary-rows", options.salaryRows,
                 "Filas de historia salarial por empleado (0: variable)")
      ->check(CLI::Range(0, 100));
  // On a wrong argument or a call for help this returns from main with the parser's exit code,
  // before a database is opened.
  CLI11_PARSE(app, argc, argv);
  try {
    // The time reported includes opening the connection.
    const auto start = std::chrono::steady_clock::now();
    auto db = qaru::data::openConnection(url);
    qaru::dict::createDemoDatabase(*db, options);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("Base de datos de demostración creada: %d empleados en %.1f s\n", options.employees,
                seconds);
    return 0;
  } catch (const std::exception& e) {
    // A failure to connect or to create the tables, such as a database that already has them, ends
    // here with exit code 1.
    std::cerr << "No se pudo crear la base de datos de demostración: " << e.what() << "\n";
    return 1;
  }
}
