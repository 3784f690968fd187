#pragma once
// A browse: a list that shows the rows of a view or a queue in a sort
// order, an entry locator that highlights the first row at or after what
// the user types, and a select button that puts the highlighted row into
// the record buffer and ends the window with response 1 (completed).
//
//   browse.Init("?Browse:1", source, manager);
//   browse.AddSortOrder({"APELLIDO"});
//   browse.AddLocator("?EMP:APELLIDO", "APELLIDO");
//   browse.AddField("EMPLEADO"); browse.AddField([&] { return Value(apenmb.str()); }); ...
//   browse.SetSelectControl("?Select:2", true);
//   manager.AddItem(browse);
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/runtime/record.hpp"
#include "framework/window/row_source.hpp"
#include "framework/window/window_manager.hpp"

namespace qaru {

// Rows read in order into one record buffer. The data layer's views and the
// queues implement it; errors of the read are the source's to report.
class BrowseSource {
 public:
  virtual ~BrowseSource() = default;
  virtual RecordRef record() = 0;  // the buffer each read fills
  virtual bool start() = 0;        // back to the first row; false when the rows cannot be read
  virtual bool next() = 0;         // the next row into record(); false at the end
};

class Browse : public WindowComponent, public RowSource {
 public:
  void Init(const ControlId& list, BrowseSource& source, WindowManager& manager);
  // The order of the rows: record fields, major first (text fields compared
  // exactly, trailing blanks ignored, unless the locator is told noCase).
  void AddSortOrder(std::vector<std::string> keyFields);
  // The entry whose text positions the list, and the record field it is compared with.
  void AddLocator(const ControlId& entry, std::string freeElement, bool noCase = false);
  // The list's columns, in order: a record field, or any value (a variable
  // that SetQueueRecord fills for each row).
  void AddField(std::string recordField);
  void AddField(std::function<Value()> get);
  void SetSelectControl(const ControlId& button, bool hideWhenNotSelecting);

  // Builds the current row's columns once the source has read it; override
  // to compute a shown value first, then call this one.
  virtual void SetQueueRecord();
  // Reads every row of the source, sorts them and shows them.
  virtual void Fetch();
  // Highlights the first row whose free element is at or after the text
  // (the last row when none is); false when the list is empty.
  bool Locate(std::string_view text);
  // The highlighted row into the record buffer and response completed; false when no row is
  // highlighted.
  bool TakeSelect();

  Level TakeEvent(WindowManager& m, const Event& e) override;
  void Reset(bool force) override;

  std::size_t rowCount() const override { return rows_.size(); }
  Value cell(std::size_t row, std::size_t column) const override;
  int highlighted() const;

 private:
  int fieldIndex(const std::string& name) const;
  struct Row {
    std::vector<Value> record;
    std::vector<Value> columns;
  };
  WindowManager* manager_ = nullptr;
  BrowseSource* source_ = nullptr;
  int list_ = 0;
  int locator_ = 0;
  int freeElement_ = -1;
  bool noCase_ = false;
  int select_ = 0;
  std::vector<int> sortKey_;
  std::vector<std::function<Value()>> fields_;
  std::vector<Row> rows_;
  Row current_;
  bool loaded_ = false;
};

}  // namespace qaru
