/*
 * Seeds the database and the process-wide globals before each test, then reads back what a run
 * wrote under one base path. A derived fixture calls SetUp first and adds its employees afterwards
 * with staff. choose edits rows already in the criteria queue, so it does nothing once that queue
 * has been emptied. A script must direct its output to base(), because kwt and pdfText look only
 * there.
 */
#pragma once
// What the salary reports' tests share: a signed-in user with every right,
// the logo row, a monthly payroll type, employees with their salary
// histories, the criteria queue of ZEBO:WINCLA and the run's output files.
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "criteria/classification_catalog.hpp"
#include "frame/testing/module_testing.hpp"
#include "framework/runtime/date.hpp"
#include "framework/runtime/testing/file_text.hpp"
#include "platform/dictionary/tables.hpp"
#include "platform/liquidation/tests/dictionary_fixture.hpp"

namespace qaru::salary::testing {

// Splits at CRLF only. A closing CRLF adds no empty last line, but blank lines inside stay:
// "a\r\n\r\nb\r\n" gives "a", "", "b".
inline std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    out.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return out;
}

struct SalaryRow {
  Date when;
  double salary;
  const char* motive;
};

class SalaryFixture : public liquidation::testing::DictionaryTest {
 protected:
  void SetUp() override {
    DictionaryTest::SetUp();
    // A skip in the base SetUp returns only from that function, so this one must stop by itself.
    if (IsSkipped()) return;
    scratch_.emplace("qa");
    kwd() = ServiceGlobals{};
    testkit::signInWithEveryRight(db());
    requests() = RequestVariables{};
    glo() = ModuleGlobals{};
    using namespace dict;
    put(vsv(), vsvTable(), Vsv{"Rpt:Logo", "Logo", "Alfanumerica", ""});
    put(tnm(), tnmTable(), Tnm{"M", "Mensual", 1, 1, 1});
    Queue<QclRecord>& q = dict::glo().qcl;
    q.free();
    criteria::addCatalog(q, criteria::classificationCatalog());
  }
  void TearDown() override {
    if (!IsSkipped()) {
      scratch_.reset();
      dict::glo().qcl.free();
    }
    DictionaryTest::TearDown();
  }
  // An employee of the monthly payroll whose last salary row is the latest given.
  dict::Emp staff(const char* code, const char* surname, const char* area, const char* status,
                  const char* job, const std::vector<SalaryRow>& history,
                  const std::function<void(dict::Emp&)>& more = {}) {
    dict::Emp e;
    e.empleado = code;
    e.apellido = surname;
    e.nombre = "Nombre";
    e.area = area;
    e.tipo_nom = "M";
    e.clase_nom = "01";
    e.estado = status;
    e.oficio = job;
    for (const SalaryRow& r : history) {
      put(dict::hsl(), dict::hslTable(), dict::Hsl{code, r.when, r.salary, r.motive});
      // The last row wins, whatever its date, so histories are given oldest first.
      e.f_ult_salar = r.when;
    }
    // Runs before the employee is stored, so it can override any field, but the salary rows
    // already carry the original code.
    if (more) more(e);
    put(dict::emp(), dict::empTable(), e);
    return e;
  }
  void choose(const char* label, int priority, const std::string& from, const std::string& to) {
    Queue<QclRecord>& q = dict::glo().qcl;
    for (std::size_t i = 1; i <= q.records(); ++i) {
      q.get(i);
      // An unknown label changes nothing and raises no error.
      if (q.buffer().clasifica.clipped() != label) continue;
      q.buffer().cns = priority;
      q.buffer().desde = from;
      q.buffer().hasta = to;
      q.put();
    }
  }
  std::string base() const { return (scratch_->dir() / "R").string(); }
  std::vector<std::string> kwt() const { return lines(fileText(base() + ".kwt")); }
  // The text of the run's PDF, its layout kept.
  std::string pdfText() const {
    const std::string text = base() + ".txt";
    const std::string command = "pdftotext -layout '" + base() + ".pdf' '" + text + "'";
    // A failed conversion yields empty text, which a test sees as missing content.
    if (std::system(command.c_str()) != 0) return {};
    return fileText(text);
  }

  // Stays empty when the test is skipped; base() needs it filled.
  std::optional<testkit::ModuleScratch> scratch_;
};

}  // namespace qaru::salary::testing
