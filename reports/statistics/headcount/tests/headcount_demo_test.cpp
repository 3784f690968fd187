// The headcounts by field on the demo database, on both databases: for each
// field of the catalogue the lines and the total equal a GROUP BY of the same
// field over the active employees, letter case folded and "Nomina" taken as
// type and class; the classified count equals it within each area.
#include <gtest/gtest.h>

#include <map>

#include "framework/report/page_file.hpp"
#include "framework/window/script_driver.hpp"
#include "reports/statistics/headcount/headcount_fields.hpp"
#include "reports/statistics/headcount/rpt_nro_emp.hpp"
#include "reports/statistics/headcount/win_nro_empleados.hpp"
#include "reports/statistics/tests/demo_staff_fixture.hpp"

namespace qaru::statistics {
namespace {

// (classification value, code) -> employees.
using Counts = std::map<std::pair<std::string, std::string>, long>;

// Each field's column in the database; "Nomina" is the class, then the type.
const std::map<std::string, std::string> kColumns = {
    {"Oficio", "OFICIO"},
    {"Nomina", "UPPER(TRIM(COALESCE(CLASE_NOM, ''))) || ' ' || UPPER(TRIM(COALESCE(TIPO_NOM, '')))"},
    {"Area", "AREA"},
    {"Departamento", "DPTO"},
    {"Centro Costos", "CCOSTO"},
    {"Relacion Laboral", "REL_LABORAL"},
    {"Relacion Sindical", "REL_SINDICAL"},
    {"Turno", "TURNO"},
    {"Sexo", "SEXO"},
    {"Horario", "HORARIO"},
    {"Clase de Documento", "CLASE_DOCTO"},
    {"Estado Civil", "EST_CIVIL"},
    {"Ciudad", "CIUDAD"},
    {"Tipo de Contrato", "TP_CONTR"},
};

class HeadcountDemoTest : public testing::DemoStaffTest {
 protected:
  dict::DemoOptions demoOptions() const override {
    dict::DemoOptions options;
    options.employees = 120;
    options.accumulationMonths = 1;
    return options;
  }

  // The GROUP BY, within the areas ADM to TEC when classified.
  Counts grouped(const std::string& field, bool byArea) {
    const std::string column = kColumns.at(field);
    const std::string code = field == "Nomina" ? column : "UPPER(TRIM(COALESCE(" + column + ", '')))";
    const std::string active = " FROM EMP WHERE TRIM(COALESCE(ESTADO, '')) = ''";
    const std::string sql =
        byArea ? "SELECT AREA, " + code + ", COUNT(*)" + active +
                     " AND AREA >= 'ADM' AND AREA <= 'TEC' GROUP BY AREA, " + code
               : "SELECT '', " + code + ", COUNT(*)" + active + " GROUP BY " + code;
    Counts out;
    auto c = db().query(sql);
    while (c->next()) out[{clip(c->text(0)), clip(c->text(1))}] += c->integer(2);
    return out;
  }

  // The printed code lines, by the column they stand under, and the totals.
  struct Printed {
    Counts lines;
    long duplicates = 0;  // a code printed twice in one group
    long total = -1;      // the last page footer's count
    std::map<std::string, long> groupTotals;
  };
  Printed printed(const reports::ModuleReport& r, bool classified) {
    Printed p;
    std::string group;
    for (const std::string& file : r.previewPages()) {
      std::map<int, std::map<int, std::string>> rows;
      int codeX = -1;
      for (const report::PageItem& item : report::readPageFile(file).items)
        if (const auto* t = std::get_if<report::TextItem>(&item)) {
          rows[t->y][t->x] = clip(t->text);
          if (clip(t->text) == "CODIGO") codeX = t->x;
        }
      for (const auto& [y, row] : rows) {
        std::vector<std::pair<int, std::string>> cells;
        for (const auto& [x, text] : row)
          if (!text.empty()) cells.emplace_back(x, text);
        if (cells.empty()) continue;
        auto number = [](const std::string& s) {
          std::string d;
          for (char ch : s)
            if (ch != ' ') d += ch;
          return !d.empty() && d.find_first_not_of("0123456789") == std::string::npos ? std::stol(d) : -1L;
        };
        const std::string& first = cells.front().second;
        const long last = number(cells.back().second);
        if (classified && first == "Emp:Area") {
          group = cells.size() > 1 ? cells[1].second : "";
        } else if (first == "NRO EMPLEADOS POR") {
          p.groupTotals[cells.size() > 2 ? cells[1].second : ""] = last;
        } else if (first == "Total de Empleados en General:" || first == "NRO EMPLEADOS EN GENERAL") {
          p.total = last;
        } else if (last >= 0 && cells.size() >= 2 && cells.size() <= 3 && first != "Pagina") {
          // A code line: the code stands under "CODIGO", unless it is blank.
          const std::string code = cells.front().first == codeX ? first : "";
          if (p.lines.count({group, code})) ++p.duplicates;
          p.lines[{group, code}] += last;
        }
      }
    }
    return p;
  }

  void runReport(reports::ModuleReport& r, const std::string& name) {
    ScriptDriver driver = ScriptDriver::fromText("device Pantalla\nwindow " + name + "\npreview close\n");
    testkit::runScripted(driver, [&r] { r.run(); });
  }
};

long sum(const Counts& c) {
  long n = 0;
  for (const auto& [k, v] : c) n += v;
  return n;
}

TEST_P(HeadcountDemoTest, EachFieldsLinesEqualAGroupByOverTheActiveEmployees) {
  for (const auto& [field, column] : kColumns) {
    glo().campo = field;
    dict::glo().orden = catalogColumn(field);
    dict::glo().filtrado.clear();
    RptNroEmp r;
    runReport(r, "Zebo:RptNroEmp");
    const Printed p = printed(r, false);
    const Counts expected = grouped(field, false);
    EXPECT_EQ(p.lines, expected) << field;
    EXPECT_EQ(p.duplicates, 0) << field;
    EXPECT_EQ(p.total, sum(expected)) << field;
    EXPECT_GT(expected.size(), 1u) << field << ": the demo should print several lines";
  }
}

TEST_P(HeadcountDemoTest, TheClassifiedLinesEqualTheGroupByWithinEachArea) {
  // The window and the chooser make the filter and order of the areas ADM
  // to TEC; then the report runs again to the screen on them.
  for (const auto& [field, column] : kColumns) {
    glo().campo = field;
    ScriptDriver driver = ScriptDriver::fromText(
        "window Zebo:WinNroEmpleados\npress ?OkButton\nwindow Zebo:wincla\nselect ?LIST1 2\n"
        "press ?Button2\nwindow Zebo:FrmQCL\nset ?QCL:CNS 1\nset ?QCL:DESDE ADM\nset ?QCL:HASTA TEC\n"
        "press ?Button2\nwindow Zebo:wincla\npress ?Button3\ndevice Archivo " + scratch_->base() +
        "\nwindow Zebo:RptNroEmpND\npreview close\nwindow Zebo:WinNroEmpleados\npress ?Close\n");
    dict::glo().qcl.free();
    testkit::runScripted(driver, zeboWinNroEmpleados);
    RptNroEmp r(true);
    runReport(r, "Zebo:RptNroEmpND");
    const Printed p = printed(r, true);
    const Counts expected = grouped(field, true);
    EXPECT_EQ(p.lines, expected) << field;
    EXPECT_EQ(p.duplicates, 0) << field;
    EXPECT_EQ(p.total, sum(expected)) << field;
    for (const auto& [area, count] : p.groupTotals) {
      long inArea = 0;
      for (const auto& [k, v] : expected)
        if (k.first == area) inArea += v;
      EXPECT_EQ(count, inArea) << field << " " << area;
    }
    EXPECT_GT(p.groupTotals.size(), 1u) << field;
  }
}

QARU_DATABASE_TEST_SUITE(HeadcountDemoTest);

}  // namespace
}  // namespace qaru::statistics
