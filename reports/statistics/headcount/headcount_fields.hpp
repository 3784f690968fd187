#pragma once
// The employee fields the headcount counts by: the chooser's catalogue (QCLA)
// and, for each label the by-field reports know, the code read from the
// employee, its description from the code table and the heading printed
// after the title.
#include <string>
#include <vector>

#include "frame/module_queues.hpp"

namespace qaru::statistics {

struct CatalogField {
  const char* campo;  // QCLA:CAMPO, the label
  const char* desc;   // QCLA:DESC, the employee column
};

// The 16 rows in the order they are added.
const std::vector<CatalogField>& headcountCatalog();

// Adds the 16 rows to the queue and sorts it by label, byte order.
void fieldCatalogFill(Queue<QclaRecord>& q);

// The employee column behind a label ("emp:oficio"); empty for none.
std::string catalogColumn(const std::string& label);

struct HeadcountField {
  const char* label;
  const char* heading;
  // Group key and printed code of the current EMP row: letter case folded,
  // so codes typed in another case count as one.
  std::string (*code)();
  // The description of that code, read from the code table (only this
  // field's table is read).
  std::string (*description)();
};

// The field of a by-field report, nullptr when the label is none of the 14.
const HeadcountField* headcountField(const std::string& label);

}  // namespace qaru::statistics
