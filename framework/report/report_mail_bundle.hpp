#pragma once
// The numbered page files of a run and the bundle (".wkw") that lists them
// for the mail sender: the report's geometry line, then one page file a line,
// Windows-1252 and CRLF.
#include <string>
#include <string_view>
#include <vector>

#include "framework/report/layout.hpp"
#include "framework/report/page_sink.hpp"

namespace qaru::report {

// base & the page number in three digits & ".wmf" (R001.wmf). Numbers beyond
// 999 keep all their digits (R1000.wmf), so no two pages share a name.
std::string pageFileName(std::string_view base, int number);

// "#REPORT,AT(x,y,w,h),PAPER(PAPER:USER,w,h)#DETAIL,AT(,,,115)" for the
// layout's report area, paper and detail band (the first one unless named);
// a position the band leaves out stays empty.
std::string geometryLine(const ReportLayout& layout, std::string_view detailName = {});

// Destinations compare without regard to case, trailing blanks ignored.
bool sameDestination(std::string_view destination, std::string_view name);

struct MailBundle {
  std::vector<std::string> pageFiles;  // the numbered page files written, in order
  std::string bundleFile;              // base & ".wkw"; empty when no page was written
};

// Draws each non-empty preview page into base & NNN & ".wmf", numbered from 1
// without gaps (a page file that cannot be read, or holds nothing, is
// skipped and takes no number), then writes the bundle. The numbered page
// files an earlier, longer run left beyond the last one, and a bundle left
// by an earlier run when this one has no page, are removed, so nothing old
// goes out as new. Throws ReportError when a file cannot be written.
MailBundle writeMailBundle(const PreviewPageList& pages, std::string_view base,
                           std::string_view geometry);

}  // namespace qaru::report
