/*
 * Keeps the module's queues and the report text file name once per process, clears the buffers and
 * the name at load, frees the queues at unload, and gives the queue buffers the names under which
 * reports bind them.
 */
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
  // "glo:qcl" is the dictionary's queue: it can be bound like the others, but the clear and free
  // functions above leave it alone.
  static const std::vector<BoundRecord> records = [] {
    ModuleQueues& q = moduleQueues();
    return std::vector<BoundRecord>{
        {"glo:qcl", dict::glo().qcl.bufferRef()}, {"qcll", q.qcll.bufferRef()},
        {"qcli", q.qcli.bufferRef()},       {"qcls", q.qcls.bufferRef()},
        {"qcla", q.qcla.bufferRef()},       {"qsal", q.qsal.bufferRef()},
        {"qag", q.qag.bufferRef()},         {"qcon", q.qcon.bufferRef()},
    };
  }();
  return records;
}

RecordRef findBoundRecord(std::string_view name) {
  for (const BoundRecord& r : boundRecords()) {
    if (equalTextNoCase(r.name, name)) return r.record;
  }
  // An empty reference tells bindModuleName, through valid(), that the name is no record.
  return {};
}

}  // namespace qaru
