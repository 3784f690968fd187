/*
 * Describes the records of the two queues, naming each field, in definitions that are built at the
 * first call and handed out by reference afterwards.
 */
#include "platform/services/rights_queues.hpp"

namespace qaru::services {

const RecordDef& controlNameDef() {
  static const RecordDef def{"KWDQUEUECTL",
                             {field<&ControlNameRecord::nombrecontrol>("NOMBRECONTROL")}};
  return def;
}

const RecordDef& fieldNameDef() {
  static const RecordDef def{"KWDQUEUECMP",
                             {field<&FieldNameRecord::nombrecampo>("NOMBRECAMPO"),
                              field<&FieldNameRecord::archivo>("ARCHIVO")}};
  return def;
}

}  // namespace qaru::services
