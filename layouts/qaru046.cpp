#include "layouts/qaru045.hpp"

namespace qaru::layouts {

// The listing without classification: no groups, and no classification word
// under the subtitle, where the classified listing shows the one its
// grouping leaves: this listing sets none, so what stood there would be a
// word another run left behind.
report::ReportLayout qaru046(const ChildrenLine& line) {
  report::ReportLayout l = children_listing::page(
      children_listing::pageHeader(line, "Ref - Zebo:RptNroHijosND", false));
  l.details.push_back(children_listing::detail(line, "@n-5"));
  return l;
}

}  // namespace qaru::layouts
