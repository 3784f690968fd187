#pragma once
// The process-wide variables through which windows hand their choices to the
// reports and to each other: the module's own GLO: globals here, and beside
// them (included for every user of this header) the GLO: globals and request
// variables of the data dictionary and the KWD: globals of the system
// services, which those libraries own.
//
// Naming: a global is its suite name in lower case, as the dictionary's
// record fields are: GLO:TIPO_INF is glo().tipo_inf, GLO:F_D is glo().f_d,
// the dictionary's GLO:QCL is dict::glo().qcl, KWD:A_VERONLY is
// kwd().a_veronly. Widths and types are the suite's: CString<N> for
// CSTRING(N), String<N> for STRING(N), std::uint8_t for BYTE, std::int32_t
// for LONG, Date (LONG day numbers) and double for REAL.
//
// Everything here exists once per process, starts zero or empty and has no
// lock: one feature at a time uses it, and values stay from one feature to the
// next.
#include <cstdint>

#include "framework/runtime/date.hpp"
#include "framework/runtime/text.hpp"
#include "platform/dictionary/dictionary_globals.hpp"
#include "platform/services/service_globals.hpp"

namespace qaru {

struct ModuleGlobals {
  // Options shared by many features.
  std::uint8_t retirados = 0;  // GLO:RETIRADOS: 1 = include retired employees
  std::uint8_t salto = 0;      // GLO:SALTO: 1 = new page after each group
  CString<21> tipo_inf;        // GLO:TIPO_INF: the report kind chosen
  CString<21> tip_pr;          // GLO:TIP_PR: the presentation chosen
  double dias_ano = 0;         // GLO:DIAS_ANO: days per year, 365 or 360
  CString<2> tope;             // GLO:TOPE: "T", "M", "A", "N" (children: "S", "R")
  double tope_minimo = 0;      // GLO:TOPE_MINIMO
  double tope_maximo = 0;      // GLO:TOPE_MAXIMO
  Date f_d = 0;                // GLO:F_D: start of the last date range chosen
  Date f_h = 0;                // GLO:F_H: its end
  Date fec_d = 0;              // GLO:FEC_D
  Date fec_h = 0;              // GLO:FEC_H
  Date fec = 0;                // GLO:FEC: cut-off date
  CString<36> apenmb;          // GLO:APENMB: surname, blank, given names
  CString<22> tipo_infor;      // GLO:TIPO_INFOR
  std::int32_t pos = 0;        // GLO:POS: minimum age / current year range
  CString<21> informe;         // GLO:INFORME: columnar report definition
  CString<21> tip_dat;         // GLO:TIP_DAT: kind of average
  CString<226> regla;          // GLO:REGLA: condition of the column in hand

  // Options of single features.
  // The children listing's own option and bounds, apart from the salary caps:
  // "S" one exact number of children, "R" a range (bounds inclusive).
  CString<2> hijos;
  // The personnel status window's minimum age in whole years, apart from
  // GLO:POS, where the year-range reports keep their range number.
  std::int32_t edad_minima = 0;
  double hijos_minimo = 0;
  double hijos_maximo = 0;
  std::uint8_t todos = 0;        // GLO:TODOS
  CString<26> informacion;       // GLO:INFORMACION
  std::uint8_t parciales = 0;    // GLO:PARCIALES
  CString<13> clasifica;         // GLO:CLASIFICA
  CString<21> clasif_inf;        // GLO:CLASIF_INF
  std::int32_t inicio = 0;       // GLO:INICIO
  std::int32_t incremento = 0;   // GLO:INCREMENTO
  CString<5> asociacion_d;       // GLO:ASOCIACION_D
  CString<5> asociacion_h;       // GLO:ASOCIACION_H
  CString<5> cpt_d;              // GLO:CPT_D
  CString<5> cpt_h;              // GLO:CPT_H
  CString<21> agrup_cpt_d;       // GLO:AGRUP_CPT_D
  CString<5> ano_d;              // GLO:ANO_D
  CString<3> mes_d;              // GLO:MES_D
  CString<3> prd_d;              // GLO:PRD_D
  CString<5> ano_h;              // GLO:ANO_H
  CString<3> mes_h;              // GLO:MES_H
  CString<3> prd_h;              // GLO:PRD_H
  std::int32_t porc_increm = 0;  // GLO:PORC_INCREM
  std::int32_t por_proy = 0;     // GLO:POR_PROY
  CString<21> campo;             // GLO:CAMPO
  CString<61> param;             // GLO:PARAM
  CString<61> acumulado;         // GLO:ACUMULADO

  // Names that reports bind but no procedure sets: they keep their start.
  CString<2> tipo;              // GLO:TIPO
  std::uint8_t todos_anos = 0;  // GLO:TODOS_ANOS
  CString<5> asociacion;        // GLO:ASOCIACION
  Date f_antiguedad = 0;        // GLO:F_ANTIGUEDAD
  CString<21> rel_lab_d;        // GLO:REL_LAB_D
  CString<21> rel_lab_h;        // GLO:REL_LAB_H
  CString<7> ccosto_d;          // GLO:CCOSTO_D
  CString<7> ccosto_h;          // GLO:CCOSTO_H
  CString<5> mot_aum;           // GLO:MOT_AUM
  CString<3> clase_d;           // GLO:CLASE_D
  CString<51> anos_desc;        // GLO:ANOS_DESC
  double anos1 = 0;             // GLO:ANOS1
};

ModuleGlobals& glo();

}  // namespace qaru
