#pragma once
// What a range form knows of a row by its label: organisation levels (their
// names compared without regard to letter case), and compared exactly, dates,
// the code rows with their table, key and lookup, the pick-list rows. The
// three forms differ in their level lists and in the rows of their own.
#include <optional>
#include <string>
#include <string_view>

namespace qaru::criteria {

enum class FormKind {
  Employee,     // ZEBO:FRMQCL
  Grouping,     // ZEB:FRMQCL
  CostHistory,  // ZEBO:FRMQCLH
  Bank,         // ZEBO:FRMQCLBCO
};

bool isLevelLabel(FormKind form, std::string_view label);
bool isDateLabel(std::string_view label);

enum class CodeKind {
  Single,   // one key field primed from the limit
  Payroll,  // type from characters 1-2, class from 3-4
  Surname,  // EMP by surname order
};

struct CodeRow {
  const char* label;
  const char* table;   // "OFI"
  const char* key;     // "OFI:OFILLAVE"
  const char* lookup;  // "PELIS:BRWOFI"
  CodeKind kind = CodeKind::Single;
};

// The code rows the employee and grouping forms validate; nullptr for another label.
const CodeRow* codeRow(std::string_view label);

// Is the limit found in its table? The table's buffer holds the row when it is.
bool codeFound(const CodeRow& row, const std::string& limit);
// Puts the limit into the table's buffer so that the lookup starts there.
void primeCode(const CodeRow& row, const std::string& limit);
// The value the lookup chose, as the limit takes it.
std::string chosenCode(const CodeRow& row);

// Organisation-level values: DTX with the user's company when the row's
// company flag is set, DTS otherwise. Each sets GLO:INDICE to the label.
bool levelFound(const std::string& label, const std::string& limit, bool perCompany);
void primeLevel(const std::string& label, const std::string& limit, bool perCompany);
// Runs HOSK0:BRWDTX or HOSK0:BRWDTS; the chosen value, nullopt when none.
std::optional<std::string> runLevelLookup(bool perCompany);

}  // namespace qaru::criteria
