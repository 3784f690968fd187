#pragma once
// The criteria step of a run: the order and the filter the calling window
// left in GLO:ORDEN and GLO:FILTRADO go to the report's view. The order takes
// the report's own fields after it; the filter is compiled once, handed to
// the database as SQL where it can be written so, and evaluated on each row
// otherwise.
#include <functional>
#include <optional>
#include <string>

#include "framework/data/view_manager.hpp"
#include "framework/expr/binder.hpp"
#include "framework/window/status.hpp"

namespace qaru::reports {

struct CriteriaDef {
  bool useOrder = true;               // GLO:ORDEN is the view's order
  std::string orderSuffix;            // the report's own fields after it (",EMP:APELLIDO")
  std::optional<std::string> filter;  // replaces CLIP(GLO:FILTRADO) when set
  std::optional<std::string> order;   // replaces CLIP(GLO:ORDEN) when set
};

class CriteriaStep {
 public:
  explicit CriteriaStep(CriteriaDef decl) : decl_(std::move(decl)) {}

  // The view's order and filter; the names of the filter resolve through the
  // binder and the view's records. Benign, or Fatal once `tell` has
  // said why the filter cannot be used. Throws data::DataError for an order
  // naming a field the view does not have.
  Level apply(data::ViewManager& view, expr::Binder& binder,
            const std::function<void(const std::string&)>& tell) const;

 private:
  CriteriaDef decl_;
};

}  // namespace qaru::reports
