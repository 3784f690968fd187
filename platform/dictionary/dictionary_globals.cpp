/*
 * Each accessor here keeps its object in a function-local static, built on the first call and
 * handed out by reference afterwards, so callers share one object and may call from other static
 * initialisers in any order. The two descriptors tie suite names to struct members, while the
 * other two functions give out the values themselves, one set per process and one per thread.
 */
#include "platform/dictionary/dictionary_globals.hpp"

#include "framework/runtime/thread_instance.hpp"

namespace qaru {

const RecordDef& qclDef() {
  static const RecordDef def{
      "QCL",
      {field<&QclRecord::cns>("CNS"), field<&QclRecord::clasifica>("CLASIFICA"),
       field<&QclRecord::desde>("DESDE"), field<&QclRecord::hasta>("HASTA"),
       field<&QclRecord::campo>("CAMPO"),
       field<&QclRecord::criteriaSavedPriority>("CriteriaSavedPriority"),
       field<&QclRecord::criteriaSortLabel>("CriteriaSortLabel"),
       field<&QclRecord::criteriaCompanyLevelFlag>("CriteriaCompanyLevelFlag")}};
  return def;
}

// The static is shared but get() picks the calling thread's copy, so a request set in one thread
// is not seen in another.
RequestVariables& requests() {
  static ThreadInstance<RequestVariables> variables;
  return variables.get();
}

namespace dict {

// Constructing Globals calls qclDef() for its queue member, so that descriptor is complete first
// and, statics being destroyed in reverse order, outlives the queue that points to it.
Globals& glo() {
  static Globals globals;
  return globals;
}

const RecordDef& globalsDef() {
  // FECHA and HORA go through dateField and timeField.
  static const RecordDef def{"GLO",
                             {
                                 field<&Globals::string99>("STRING99"),
                                 field<&Globals::indice>("INDICE"),
                                 field<&Globals::ciausr>("CIAUSR"),
                                 field<&Globals::e_d>("E_D"),
                                 field<&Globals::e_h>("E_H"),
                                 field<&Globals::tipo_nom>("TIPO_NOM"),
                                 field<&Globals::clase_nom>("CLASE_NOM"),
                                 field<&Globals::clase_antg>("CLASE_ANTG"),
                                 field<&Globals::driverpegar>("DRIVERPEGAR"),
                                 dateField<&Globals::fecha>("FECHA"),
                                 timeField<&Globals::hora>("HORA"),
                                 field<&Globals::empresa>("EMPRESA"),
                                 field<&Globals::usuario>("USUARIO"),
                                 field<&Globals::filtrado>("FILTRADO"),
                                 field<&Globals::orden>("ORDEN"),
                                 field<&Globals::camrpmto>("CAMRPMTO"),
                                 field<&Globals::rpmto>("RPMTO"),
                                 field<&Globals::descpmto>("DESCPMTO"),
                             }};
  return def;
}

}  // namespace dict
}  // namespace qaru
