/*
 * Pins the rules that choose employees and the texts shown with them. The functions under test
 * read the shared employee record and globals, so each case sets those fields before calling; only
 * the salary is passed in. A new case must likewise set each field it depends on.
 */
#include "reports/common/selection_rules.hpp"

#include <gtest/gtest.h>

#include "frame/globals.hpp"
#include "platform/dictionary/employee_tables.hpp"

namespace qaru::reports {
namespace {

TEST(SelectionRules, RetiredEmployees) {
  struct Case {
    const char* estado;
    std::uint8_t retirados;
    bool kept;
  };
  for (const Case& c :
       {Case{"R", 0, false}, Case{"R", 1, true}, Case{" ", 0, true}, Case{"", 0, true}}) {
    dict::emp().estado = c.estado;
    glo().retirados = c.retirados;
    EXPECT_EQ(retiredEmployeeRule(), c.kept) << c.estado << int(c.retirados);
  }
  glo().retirados = 0;
}

TEST(SelectionRules, NameLine) {
  struct Case {
    const char* surname;
    const char* names;
    const char* line;
  };
  // The surname loses its trailing blanks but keeps leading ones, and the joining blank stays even
  // when both parts are empty. The last line is cut at 35 characters, which is why it ends in
  // "Alejandr".
  const Case cases[] = {
      {"Gomez  ", "Ana Maria", "Gomez Ana Maria"},
      {"", "Ana", " Ana"},
      {"", "", " "},
      {" Rios", "Luis", " Rios Luis"},
      {"Rodriguez Valderrama", "Maria Alejandra Jose", "Rodriguez Valderrama Maria Alejandr"},
  };
  for (const Case& c : cases) {
    dict::emp().apellido = c.surname;
    dict::emp().nombre = c.names;
    employeeNameLine();
    EXPECT_EQ(glo().apenmb.str(), c.line) << c.surname;
  }
}

TEST(SelectionRules, SalaryCap) {
  struct Case {
    const char* kind;
    double min, max, salary;
    bool selected;
    const char* caption;
  };
  // Limits are inclusive, and a reversed range (5 to 3) refuses 4. The caption is cut at 30
  // characters: "Desde 1234567.89 Hasta " takes 23, leaving 7 for "9876543".
  const Case cases[] = {
      {"T", 1000000, 0, 1000000, true, "Mayor e Igual que 1000000"},
      {"T", 1000000, 0, 999999.99, false, "Mayor e Igual que 1000000"},
      {"T", 0, 0, 0, true, "Mayor e Igual que 0"},
      {"M", 0, 1000000, 1000000, true, "Menor e Igual que 1000000"},
      {"M", 0, 1000000, 1000000.01, false, "Menor e Igual que 1000000"},
      {"A", 5, 3, 4, false, "Desde 5 Hasta 3"},
      {"A", 1234567.89, 9876543.21, 2000000, true, "Desde 1234567.89 Hasta 9876543"},
      {"N", 5, 3, 1, true, "Sin Topes Salariales"},
      {"", 5, 3, 1, true, "Sin Topes Salariales"},
      {"t", 10, 0, 5, false, "Sin Topes Salariales"},
  };
  for (const Case& c : cases) {
    glo().tope = c.kind;
    glo().tope_minimo = c.min;
    glo().tope_maximo = c.max;
    EXPECT_EQ(salaryCapRule(c.salary), c.selected) << c.kind << " " << c.salary;
    EXPECT_EQ(salaryCapCaption(), c.caption) << c.kind;
  }
}

}  // namespace
}  // namespace qaru::reports
