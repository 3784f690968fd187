/*
 * Lays out the listing of cheques made out to employees, on top of a page frame shared with the
 * accounts listing. The frame supplies the header that the column titles are added to, and the
 * detail band then gets one control per column. Its getters read the current cheque and bank
 * records and the module globals when called.
 */
#include "frame/globals.hpp"
#include "layouts/bank_layout.hpp"
#include "platform/dictionary/code_tables.hpp"
#include "platform/dictionary/payroll_tables.hpp"

namespace qaru::layouts {

using namespace report;
using bank::shown;
using bank::text;

ReportLayout qaru050(const BankLine& line) {
  ReportLayout r = bank::frame(
      {"Ref - Zebo:RptCheques", {"RELACION  DE CHEQUES DE LOS", "EMPLEADOS"}, "DESDE", "HASTA"},
      {240, 1417, 8000, 8854}, 1230, line);
  // Needs the header to be filled in by bank::frame already, since it is dereferenced without a
  // check.
  std::vector<Control>& h = r.pageHeader->controls;
  h.push_back(text(50, 1040, "Cédula", 900));
  h.push_back(text(1000, 1040, "Apellidos          Nombres", 2050));
  h.push_back(text(3100, 1040, "Nro del Cheque", 850));
  h.push_back(text(4000, 1040, "Valor", 850).aligned(Align::Right));
  h.push_back(text(4950, 1040, " Código Banco", 800));
  h.push_back(text(5800, 1040, "Banco", 2150));
  Band d;
  d.name = kBankDetail;
  d.at.height = 219;
  std::vector<Control>& c = d.controls;
  // Each column repeats the x and width of its title, so the two must be moved together: the
  // amount and "Valor" both end at 4000 + 850 = 4850.
  c.push_back(shown(50, 21, [] { return Value(dict::chq().empleado.str()); }, "@s12", 900));
  c.push_back(shown(1000, 21, [] { return Value(glo().apenmb.str()); }, "@s35", 2050));
  c.push_back(shown(3100, 21, [] { return Value(dict::chq().n_cheque.str()); }, "@s8", 850));
  c.push_back(shown(4000, 21, [] { return Value(dict::chq().valor); }, "@n11", 850, Align::Right));
  c.push_back(shown(4950, 21, [] { return Value(dict::bco().banco.str()); }, "@s2", 800));
  c.push_back(shown(5800, 21, [] { return Value(dict::bco().descripcion.str()); }, "@s30", 2150));
  c.push_back(bank::hiddenNro(7850, line));
  r.details.push_back(std::move(d));
  return r;
}

}  // namespace qaru::layouts
