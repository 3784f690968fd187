#pragma once
// The error manager windows, reports and table managers report through. It
// knows the procedure that is running, so the user reads which procedure met
// the error. Messages go through the window driver.
#include <string>
#include <string_view>

#include "framework/window/status.hpp"

namespace qaru {

// The last error of a table operation on one thread.
struct ErrorStatus {
  int code = 0;
  std::string message;
  std::string table;
};

enum class TableError { Open, Create, Read, Write, Delete, Close, Statement };

class ErrorManager {
 public:
  virtual ~ErrorManager() = default;
  void Init(ErrorStatus* status = nullptr) { status_ = status; }
  void Kill() { status_ = nullptr; }
  void SetProcedureName(std::string name = {}) { procedureName_ = std::move(name); }
  const std::string& procedureName() const { return procedureName_; }
  ErrorStatus* status() const { return status_; }

  // Tells the user that a table operation failed, with the procedure's name,
  // and records it in the error status. Returns 3 (fatal) when the table
  // could not be opened or created, else 5 (notify): the caller stops its
  // handling either way.
  virtual Level ThrowFile(TableError kind, std::string_view table, std::string_view detail);
  // A view (a table read in a key order under a filter) failed.
  virtual Level ThrowView(std::string_view view, std::string_view detail);
  // The text of the last message shown.
  const std::string& lastMessage() const { return lastMessage_; }

 protected:
  Level show(const std::string& text);

 private:
  std::string procedureName_;
  ErrorStatus* status_ = nullptr;
  std::string lastMessage_;
};

}  // namespace qaru
