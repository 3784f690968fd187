#pragma once
// Tests that need GLO:QCL in a given state: the queue emptied and filled with
// these rows, in this order, each with its priority also as saved priority.
#include <string>
#include <vector>

#include "frame/globals.hpp"

namespace qaru::criteria::testing {

struct Row {
  int cns;
  std::string label;
  std::string field;
  std::string from = "";
  std::string to = "";
};

inline void fillQueue(const std::vector<Row>& rows) {
  Queue<QclRecord>& q = dict::glo().qcl;
  q.free();
  for (const Row& r : rows) {
    q.clearBuffer();
    q.buffer().cns = r.cns;
    q.buffer().clasifica = r.label;
    q.buffer().campo = r.field;
    q.buffer().desde = r.from;
    q.buffer().hasta = r.to;
    q.buffer().criteriaSavedPriority = r.cns;
    q.add();
  }
}

}  // namespace qaru::criteria::testing
