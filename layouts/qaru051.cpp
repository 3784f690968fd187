/*
 * Lays out the listing of employees' bank accounts, using the same page frame as the cheque
 * listing but with a two-row column heading. Titles go into the header the frame supplies; the
 * detail getters read the line record, the employee and bank records and the module globals when
 * called.
 */
#include "frame/globals.hpp"
#include "layouts/bank_layout.hpp"
#include "platform/dictionary/code_tables.hpp"
#include "platform/dictionary/employee_tables.hpp"

namespace qaru::layouts {

using namespace report;
using bank::shown;
using bank::text;

ReportLayout qaru051(const BankLine& line) {
  // The getter below copies this pointer, not the record, so `line` must outlive the returned
  // layout.
  const BankLine* l = &line;
  ReportLayout r = bank::frame(
      {"Ref - Zebo:RptCuentas", {"INFORME DE CUENTAS", "DE LOS EMPLEADOS"}, "Desde", "Hasta"},
      {240, 1354, 8000, 8917}, 1170, line);
  std::vector<Control>& h = r.pageHeader->controls;
  // The upper titles span pairs of columns: this one starts over "Tipo" at 460 and covers
  // "Numero", and "Banco" covers "Código" and "Nombre" from 5100.
  h.push_back(text(460, 800, "Cuenta Bancaria", 1200));
  h.push_back(text(5100, 800, "Banco", 800));
  h.push_back(text(50, 980, "Nro.", 350));
  h.push_back(text(460, 980, "Tipo ", 280));
  h.push_back(text(760, 980, "Numero", 900));
  h.push_back(text(1720, 980, "Identificacion", 1200));
  h.push_back(text(2980, 980, "Apellidos          Nombres", 2050));
  h.push_back(text(5100, 980, " Código ", 450));
  h.push_back(text(5600, 980, "Nombre", 2350));
  Band d;
  d.name = kBankDetail;
  d.at.height = 208;
  std::vector<Control>& c = d.controls;
  c.push_back(shown(50, 21, [l] { return Value(l->csc); }, "@n4", 350, Align::Right));
  c.push_back(shown(460, 21, [] { return Value(dict::emp().tipo_cta.str()); }, "@s1", 280));
  c.push_back(shown(760, 21, [] { return Value(dict::emp().cta_bco.str()); }, "@s15", 900));
  c.push_back(shown(1720, 21, [] { return Value(dict::emp().docto_ident.str()); }, "@s20", 1200));
  c.push_back(shown(2980, 21, [] { return Value(glo().apenmb.str()); }, "@s35", 2050));
  // The code comes from the employee record but the name beside it from the bank record, so both
  // must be positioned on the same bank when the line prints.
  c.push_back(shown(5100, 21, [] { return Value(dict::emp().banco.str()); }, "@s2", 450));
  c.push_back(shown(5600, 21, [] { return Value(dict::bco().descripcion.str()); }, "@s30", 2350));
  c.push_back(bank::hiddenNro(7850, line));
  r.details.push_back(std::move(d));
  return r;
}

}  // namespace qaru::layouts
