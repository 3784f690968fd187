#include "framework/report/output_backend.hpp"

#include <atomic>

namespace qaru::report {

namespace {
// One for the process: a report may run on any thread the host starts.
std::atomic<OutputBackend*> processBackend{nullptr};
}  // namespace

OutputBackend* outputBackend() {
  return processBackend.load();
}

void setOutputBackend(OutputBackend* backend) {
  processBackend.store(backend);
}

}  // namespace qaru::report
