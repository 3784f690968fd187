// Linked into a test program, this gives every report run of the program
// the Qt backend's outputs (the PDF beside a run, printing to a file), as the
// host gives them to the module.
#include "framework/qt/qt_output_backend.hpp"

namespace {

struct InstallQtOutputs {
  InstallQtOutputs() { qaru::report::setOutputBackend(&backend); }
  ~InstallQtOutputs() { qaru::report::setOutputBackend(nullptr); }
  qaru::qt::QtOutputBackend backend;
};

const InstallQtOutputs installed;

}  // namespace
