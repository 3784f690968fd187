#pragma once
// The module's seven small queues, process-wide like the globals, and the
// records that reports bind by name so that expressions reach their fields:
// "glo:qcl" (the criteria queue's buffer), "qcll", "qcli", "qcls", "qcla",
// "qsal", "qag", "qcon".
#include <string>
#include <string_view>
#include <vector>

#include "frame/queue_records.hpp"
#include "framework/runtime/queue.hpp"
#include "framework/runtime/text.hpp"

namespace qaru {

struct ModuleQueues {
  Queue<QcllRecord> qcll{&qcllDef()};  // year ranges
  Queue<QcliRecord> qcli{&qcliDef()};  // marital statuses
  Queue<QclsRecord> qcls{&qclsDef()};  // sexes
  Queue<QclaRecord> qcla{&qclaDef()};  // single-field chooser
  Queue<QsalRecord> qsal{&qsalDef()};  // salary-sorted cap list
  Queue<QagRecord> qag{&qagDef()};     // grouping data
  Queue<QconRecord> qcon{&qconDef()};  // concept totals
};

ModuleQueues& moduleQueues();

// The name of the report text file, set right before each file operation.
String<80>& reportTextFileName();

// What loading the library does to them: every record buffer cleared and the
// file name blanked. Unloading frees the queues' rows.
void clearModuleQueueBuffers();
void freeModuleQueues();

struct BoundRecord {
  std::string name;  // as reports bind it: "qcli", "glo:qcl"
  RecordRef record;  // the queue's record buffer
};
const std::vector<BoundRecord>& boundRecords();
// The record bound under that name, any letter case; an invalid RecordRef if none.
RecordRef findBoundRecord(std::string_view name);

}  // namespace qaru
