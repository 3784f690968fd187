#include "frame/module_queues.hpp"

#include "frame/globals.hpp"

namespace qaru {

ModuleQueues& moduleQueues() {
  static ModuleQueues queues;
  return queues;
}

String<80>& reportTextFileName() {
  static String<80> name;
  return name;
}

void clearModuleQueueBuffers() {
  ModuleQueues& q = moduleQueues();
  q.qcon.clearBuffer();
  q.qag.clearBuffer();
  q.qsal.clearBuffer();
  q.qcla.clearBuffer();
  q.qcls.clearBuffer();
  reportTextFileName().clear();
  q.qcli.clearBuffer();
  q.qcll.clearBuffer();
}

void freeModuleQueues() {
  ModuleQueues& q = moduleQueues();
  q.qcll.free();
  q.qcli.free();
  q.qcls.free();
  q.qcla.free();
  q.qsal.free();
  q.qag.free();
  q.qcon.free();
}

const std::vector<BoundRecord>& boundRecords() {
  static const std::vector<BoundRecord> records = [] {
    ModuleQueues& q = moduleQueues();
    return std::vector<BoundRecord>{
        {"glo:qcl", RecordRef(&qclDef(), &glo().qcl.buffer())},
        {"qcll", RecordRef(&qcllDef(), &q.qcll.buffer())},
        {"qcli", RecordRef(&qcliDef(), &q.qcli.buffer())},
        {"qcls", RecordRef(&qclsDef(), &q.qcls.buffer())},
        {"qcla", RecordRef(&qclaDef(), &q.qcla.buffer())},
        {"qsal", RecordRef(&qsalDef(), &q.qsal.buffer())},
        {"qag", RecordRef(&qagDef(), &q.qag.buffer())},
        {"qcon", RecordRef(&qconDef(), &q.qcon.buffer())},
    };
  }();
  return records;
}

RecordRef findBoundRecord(std::string_view name) {
  for (const BoundRecord& r : boundRecords()) {
    if (equalTextNoCase(r.name, name)) return r.record;
  }
  return {};
}

}  // namespace qaru
