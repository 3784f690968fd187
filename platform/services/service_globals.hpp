#pragma once
// The KWD: globals of the system services: who runs what (procedure,
// application, user, group), the user's rights after the rights check, the
// output device chosen and the report-wide appearance. KWD:A_VERONLY is
// kwd().a_veronly; widths and types as the suite declares them (String<N> for
// STRING(N), CString<N> for CSTRING(N), std::int16_t for SHORT,
// std::int32_t for LONG).
//
// They exist once per process, start zero or empty and have no lock.
#include <cstdint>

#include "framework/runtime/record.hpp"
#include "framework/runtime/text.hpp"

namespace qaru {

// KWD:SELFSV is not kept: the keys of the record whose visibility is asked
// for go to O_VERSELFSV as its arguments (liquidation/record_visibility.hpp),
// so that two runs never share them.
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
};

ServiceGlobals& kwd();

// The scalar globals by name, prefix "KWD", in declaration order.
const RecordDef& serviceGlobalsDef();

}  // namespace qaru
