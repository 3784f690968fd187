#pragma once
// A small company for the columnar reports: one payroll type (codes of two
// characters, as the suite writes them) whose monthly salary is the
// salary-history amount, employees whose salaries, sex, age and service put
// them in or out of the columns, a definition with three columns and the
// clock fixed on a known day.
#include <string>
#include <vector>

#include "frame/globals.hpp"
#include "framework/runtime/date.hpp"
#include "platform/dictionary/tables.hpp"
#include "platform/liquidation/tests/dictionary_fixture.hpp"

namespace qaru::columnar::testing {

inline Date fixtureToday() {
  return dateFromYmd(2024, 6, 30);
}

struct Staff {
  const char* code;
  const char* sex;
  double salary;
  int ageDays;      // days since birth on the fixed day
  int serviceDays;  // days since the start of service
  const char* area;
};

// The worked example: three salaries in column 1, a fourth employee who meets
// no column, one a day short of a year of service and one a year exactly.
inline const std::vector<Staff>& fixtureStaff() {
  static const std::vector<Staff> staff = {
      {"E01", "F", 1000.75, 365 * 30 + 10, 365 * 2, "A1"},
      {"E02", "M", 2000.50, 365 * 45 + 20, 364, "A1"},
      {"E03", "F", 999.99, 365 * 50, 365, "A2"},
      {"E04", "M", 100.00, 365 * 20, 30, "A2"},
  };
  return staff;
}

class ColumnarFixture : public liquidation::testing::DictionaryTest {
 protected:
  void SetUp() override {
    DictionaryTest::SetUp();
    if (IsSkipped()) return;
    setClock([] { return ClockReading{fixtureToday(), 8 * 360000}; });
    using namespace dict;
    put(tnm(), tnmTable(), Tnm{"01", "Mensual", 1, 1, 1});
    put(are(), areTable(), Are{"A1", "Ventas"});
    put(are(), areTable(), Are{"A2", "Produccion"});
    for (const Staff& s : fixtureStaff()) addEmployee(s);
    put(lgj(), lgjTable(), Lgj{"SAL", "Salarios", "", ""});
    column("SAL", 1, "Salario", "sobre 500", "loc:salario > 500");
    column("SAL", 2, "Mujeres", "", "emp:sexo = 'F'");
    column("SAL", 3, "Edad", "40 o mas", "loc:edad >= 40");
    qaru::glo() = ModuleGlobals{};
    dict::glo() = dict::Globals{};
  }
  void TearDown() override {
    setClock({});
    dict::glo().qcl.free();
    DictionaryTest::TearDown();
  }
  void addEmployee(const Staff& s) {
    dict::Emp e;
    e.empleado = s.code;
    e.apellido = std::string("Apellido ") + s.code;
    e.nombre = "Nombre";
    e.sexo = s.sex;
    e.f_nace = fixtureToday() - s.ageDays;
    e.f_antiguedad = fixtureToday() - s.serviceDays;
    e.f_ingreso = e.f_antiguedad;
    e.f_ult_salar = dateFromYmd(2024, 1, 1);
    e.tipo_nom = "01";
    e.clase_nom = "02";
    e.area = s.area;
    put(dict::emp(), dict::empTable(), e);
    put(dict::hsl(), dict::hslTable(),
        dict::Hsl{s.code, dateFromYmd(2023, 1, 1), s.salary / 2, "01"});
    put(dict::hsl(), dict::hslTable(), dict::Hsl{s.code, dateFromYmd(2024, 1, 1), s.salary, "01"});
  }
  void column(const char* code, int number, const char* h1, const char* h2, const char* condition) {
    put(dict::crg(), dict::crgTable(),
        dict::Crg{code, static_cast<std::int16_t>(number), h1, h2, condition});
  }
};

}  // namespace qaru::columnar::testing
