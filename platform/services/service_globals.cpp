/*
 * Holds the state the services share in a single ServiceGlobals object and describes its fields by
 * name. Code reaches the object through kwd(), so a value set by one caller, such as the user or
 * the rights bytes, is what the next one reads.
 */
#include "platform/services/service_globals.hpp"

namespace qaru {

// The object is created at the first call, which makes it usable even from the initialization of
// other statics; callers get a reference and must not copy it if their changes are to be shared.
ServiceGlobals& kwd() {
  static ServiceGlobals globals;
  return globals;
}

// Describes the type and not the object: the entries are member pointers, so calling this does not
// create the globals. A field left out here has no name in the definition.
const RecordDef& serviceGlobalsDef() {
  static const RecordDef def{"KWD",
                             {
                                 field<&ServiceGlobals::proceso>("PROCESO"),
                                 field<&ServiceGlobals::aplicacion>("APLICACION"),
                                 field<&ServiceGlobals::usuario>("USUARIO"),
                                 field<&ServiceGlobals::grupo>("GRUPO"),
                                 field<&ServiceGlobals::a_adi>("A_ADI"),
                                 field<&ServiceGlobals::a_mod>("A_MOD"),
                                 field<&ServiceGlobals::a_bor>("A_BOR"),
                                 field<&ServiceGlobals::a_veronly>("A_VERONLY"),
                                 field<&ServiceGlobals::cnfopcion>("CNFOPCION"),
                                 field<&ServiceGlobals::destino>("DESTINO"),
                                 field<&ServiceGlobals::tmpfile>("TMPFILE"),
                                 field<&ServiceGlobals::ncopias>("NCOPIAS"),
                                 field<&ServiceGlobals::genprint>("GENPRINT"),
                                 field<&ServiceGlobals::savprinter>("SAVPRINTER"),
                                 field<&ServiceGlobals::compania>("COMPANIA"),
                                 field<&ServiceGlobals::logo>("LOGO"),
                                 field<&ServiceGlobals::landscape>("LANDSCAPE"),
                                 field<&ServiceGlobals::slcfont>("SLCFONT"),
                                 field<&ServiceGlobals::typeface>("TYPEFACE"),
                                 field<&ServiceGlobals::fontsize>("FONTSIZE"),
                                 field<&ServiceGlobals::fontcolor>("FONTCOLOR"),
                                 field<&ServiceGlobals::fontstyle>("FONTSTYLE"),
                             }};
  return def;
}

}  // namespace qaru
