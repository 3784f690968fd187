#pragma once
// The process-wide variables through which windows hand their choices to the
// reports and to each other: the module's own GLO: globals, the GLO: globals
// of the data dictionary and the KWD: globals of the system services.
//
// Naming: a global is its suite name in lower case, as the dictionary's
// record fields are: GLO:TIPO_INF is glo().tipo_inf, GLO:F_D is glo().f_d,
// KWD:A_VERONLY is kwd().a_veronly. Widths and types are the suite's:
// CString<N> for CSTRING(N), String<N> for STRING(N), std::uint8_t for BYTE,
// std::int16_t for SHORT, std::int32_t for LONG, Date / Time (LONG day numbers
// and times) and double for REAL.
//
// Everything here exists once per process, starts zero or empty and has no
// lock: one feature at a time uses it, and values stay from one feature to the
// next. The request variables are the exception: one set per thread.
#include <cstdint>

#include "frame/queue_records.hpp"
#include "framework/runtime/date.hpp"
#include "framework/runtime/queue.hpp"
#include "framework/runtime/text.hpp"

namespace qaru {

// Filter and order texts hold at most 10,039 characters.
using FilterText = CString<10040>;
// The grouping-break texts and their working copies.
using BreakText = CString<256>;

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

  // Globals of the data dictionary.
  CString<21> string99;             // GLO:STRING99: a pick list's answer
  CString<21> indice;               // GLO:INDICE: level label for structure lookups
  CString<21> ciausr;               // GLO:CIAUSR: the user's company
  CString<21> e_d;                  // GLO:E_D: first employee of the range
  CString<21> e_h;                  // GLO:E_H: last employee of the range
  CString<5> tipo_nom;              // GLO:TIPO_NOM: payroll type
  CString<5> clase_nom;             // GLO:CLASE_NOM: payroll class
  CString<3> clase_antg;            // GLO:CLASE_ANTG: seniority class
  CString<11> driverpegar;          // GLO:DRIVERPEGAR: SQL text-concatenation operator
  Date fecha = 0;                   // GLO:FECHA: date of the report run
  Time hora = 0;                    // GLO:HORA: time of the report run
  CString<61> empresa;              // GLO:EMPRESA: company printed in page headers
  CString<31> usuario;              // GLO:USUARIO: user name printed in page headers
  FilterText filtrado;              // GLO:FILTRADO: the report's filter
  FilterText orden;                 // GLO:ORDEN: the report's sort order
  BreakText camrpmto;               // GLO:CAMRPMTO: the group's fields
  BreakText rpmto;                  // GLO:RPMTO: the group's key
  BreakText descpmto;               // GLO:DESCPMTO: the group's description
  Queue<QclRecord> qcl{&qclDef()};  // the criteria queue GLO:QCL, with its buffer
};

// KWD:SELFSV: the keys of the record whose visibility is asked for.
struct SelfsvKeys {
  CString<21> firstKey;
  CString<21> secondKey;
  CString<21> thirdKey;
};

struct ServiceGlobals {
  String<25> proceso;          // KWD:PROCESO: the procedure running
  String<12> aplicacion;       // KWD:APLICACION
  CString<21> usuario;         // KWD:USUARIO
  String<4> grupo;             // KWD:GRUPO
  std::uint8_t a_adi = 0;      // KWD:A_ADI
  std::uint8_t a_mod = 0;      // KWD:A_MOD
  std::uint8_t a_bor = 0;      // KWD:A_BOR
  std::uint8_t a_veronly = 0;  // KWD:A_VERONLY
  String<60> cnfopcion;        // KWD:CNFOPCION: version text
  String<9> destino;           // KWD:DESTINO: output destination
  String<60> tmpfile;          // KWD:TMPFILE: base name of output files
  std::int16_t ncopias = 0;    // KWD:NCOPIAS
  CString<31> genprint;        // KWD:GENPRINT
  String<30> savprinter;       // KWD:SAVPRINTER
  CString<61> compania;        // KWD:COMPANIA
  CString<256> logo;           // KWD:LOGO: logo image file
  std::uint8_t landscape = 0;  // KWD:LANDSCAPE
  std::uint8_t slcfont = 0;    // KWD:SLCFONT
  String<20> typeface;         // KWD:TYPEFACE
  std::int32_t fontsize = 0;   // KWD:FONTSIZE
  std::int32_t fontcolor = 0;  // KWD:FONTCOLOR
  std::int32_t fontstyle = 0;  // KWD:FONTSTYLE
  SelfsvKeys selfsv;           // KWD:SELFSV
};

// GLOBALREQUEST, GLOBALRESPONSE and VCRREQUEST of the calling thread.
struct RequestVariables {
  std::uint8_t globalRequest = 0;   // 0 nothing, 2 change, 4 select a record, 6 view only
  std::uint8_t globalResponse = 0;  // 1 completed, 2 cancelled
  std::int32_t vcrRequest = 0;
};

ModuleGlobals& glo();
ServiceGlobals& kwd();
RequestVariables& requests();

}  // namespace qaru
