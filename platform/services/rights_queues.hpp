#pragma once
// The two queues a window hands to the rights editor: the names of its
// controls under per-control rights, and the names of fields (with their
// table) under per-field rights.
#include "framework/runtime/queue.hpp"
#include "framework/runtime/record.hpp"
#include "framework/runtime/text.hpp"

namespace qaru::services {

struct ControlNameRecord {
  String<41> nombrecontrol;  // KWDQUEUECTL:NOMBRECONTROL
};
struct FieldNameRecord {
  String<41> nombrecampo;  // KWDQUEUECMP:NOMBRECAMPO
  String<41> archivo;      // KWDQUEUECMP:ARCHIVO
};

const RecordDef& controlNameDef();
const RecordDef& fieldNameDef();

using ControlNameQueue = Queue<ControlNameRecord>;
using FieldNameQueue = Queue<FieldNameRecord>;

}  // namespace qaru::services
