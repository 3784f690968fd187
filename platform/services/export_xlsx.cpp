// The spreadsheet export: a real .xlsx through libxlsxwriter, in its
// constant-memory mode (rows go to the file as they are written). Numbers
// are numbers and dates are dates, each column with the number format that
// shows it as its picture does; texts are texts.
#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>

#include "framework/runtime/date.hpp"
#include "platform/services/export_writers.hpp"

namespace qaru::services {
namespace {

struct WorkbookCloser {
  void operator()(lxw_workbook* w) const {
    if (w) workbook_close(w);
  }
};

// The spreadsheet's number format for a picture; empty for a text column.
std::string numberFormat(const ExportColumn& c) {
  if (!c.pictureKnown) return {};
  const Picture& p = c.picture;
  switch (p.kind()) {
    case Picture::Kind::Number: {
      const int dec = p.decimals();
      std::string body;
      if (p.text().find('0') != std::string::npos && p.width() > 0 &&
          p.formatUnpadded(Value(1)).front() == '0') {
        // Zero-filled: as many digits as the picture fills.
        const int digits = std::max(1, p.width() - (dec > 0 ? dec + 1 : 0));
        body = std::string(static_cast<std::size_t>(digits), '0');
      } else {
        body = "#,##0";
      }
      if (dec > 0) body += "." + std::string(static_cast<std::size_t>(dec), '0');
      // A picture that blanks zeros gets an empty third section.
      if (p.formatUnpadded(Value(0)).empty()) return body + ";-" + body + ";";
      return body;
    }
    case Picture::Kind::Date: {
      const std::string shown = p.formatUnpadded(Value(dateFromYmd(2001, 2, 3)));
      if (shown == "20010203") return "yyyymmdd";
      const std::string sep = shown.size() > 2 ? std::string("\\") + shown[2] : "/";
      return "dd" + sep + "mm" + sep + "yyyy";
    }
    case Picture::Kind::Time: {
      const std::string shown = p.formatUnpadded(Value(timeFromHms(1, 2, 3) ));
      const std::string sep = shown.size() > 2 ? std::string("\\") + shown[2] : ":";
      return "hh" + sep + "mm" + sep + "ss";
    }
    default:
      return {};
  }
}

// Whether a stored text is a number as a whole (plain decimal text).
bool numberText(const std::string& s, double& out) {
  const std::string t = clip(s);
  if (t.empty()) return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtod(t.c_str(), &end);
  return end && *end == '\0' && errno != ERANGE;
}

int columnWidth(const ExportColumn& c) {
  int w = c.pictureKnown && c.picture.width() > 0 ? c.picture.width() : 12;
  w = std::max<int>(w, static_cast<int>(charCount(c.name)));
  return std::clamp(w + 2, 6, 60);
}

// A sheet name the spreadsheet accepts, from the data set's name.
std::string sheetName(const std::string& dataSet) {
  if (dataSet.empty() || charCount(dataSet) > 31 ||
      dataSet.find_first_of("[]:*?/\\'") != std::string::npos)
    return "Hoja1";
  return dataSet;
}

void check(lxw_error e) {
  if (e != LXW_NO_ERROR) throw ExportError(lxw_strerror(e));
}

}  // namespace

void writeXlsx(const ExportLayout& layout, const ExportTable& rows,
               const std::filesystem::path& to) {
  lxw_workbook_options options{};
  options.constant_memory = LXW_TRUE;
  const std::string target = to.string();
  std::unique_ptr<lxw_workbook, WorkbookCloser> book(workbook_new_opt(target.c_str(), &options));
  if (!book) throw ExportError("no se pudo crear el libro");
  const std::string title = layout.title;
  lxw_doc_properties props{};
  props.title = const_cast<char*>(title.c_str());
  check(workbook_set_properties(book.get(), &props));
  const std::string sheet = sheetName(layout.dataSet);
  lxw_worksheet* ws = workbook_add_worksheet(book.get(), sheet.c_str());
  if (!ws) throw ExportError("no se pudo crear la hoja");

  lxw_format* head = workbook_add_format(book.get());
  format_set_bold(head);
  std::vector<lxw_format*> formats;
  std::vector<Picture::Kind> kinds;
  for (std::size_t k = 0; k < layout.columns.size(); ++k) {
    const ExportColumn& c = layout.columns[k];
    const std::string nf = numberFormat(c);
    lxw_format* f = nullptr;
    if (!nf.empty()) {
      f = workbook_add_format(book.get());
      format_set_num_format(f, nf.c_str());
    }
    formats.push_back(f);
    kinds.push_back(nf.empty() ? Picture::Kind::Text : c.picture.kind());
    const auto col = static_cast<lxw_col_t>(k);
    check(worksheet_set_column(ws, col, col, columnWidth(c), f));
    check(worksheet_write_string(ws, 0, col, c.name.c_str(), head));
  }

  for (std::size_t i = 1; i <= rows.records(); ++i) {
    const std::vector<std::string> values = rows.row(i);
    const auto r = static_cast<lxw_row_t>(i);
    for (std::size_t k = 0; k < layout.columns.size(); ++k) {
      const ExportColumn& c = layout.columns[k];
      const std::string stored = c.value < values.size() ? values[c.value] : std::string();
      const auto col = static_cast<lxw_col_t>(k);
      double n = 0;
      const bool isNumber = numberText(stored, n);
      switch (kinds[k]) {
        case Picture::Kind::Number:
          if (isNumber) {
            check(worksheet_write_number(ws, r, col, n, formats[k]));
            continue;
          }
          break;
        case Picture::Kind::Date:
          if (!isNumber || n == 0) continue;  // the blank date is an empty cell
          if (n >= dateFromYmd(1900, 3, 1) && n <= dateFromYmd(9999, 12, 31)) {
            const Ymd d = ymdFromDate(static_cast<Date>(n));
            lxw_datetime dt{d.year, d.month, d.day, 0, 0, 0};
            check(worksheet_write_datetime(ws, r, col, &dt, formats[k]));
            continue;
          }
          break;  // before the spreadsheet's first date: shown as text
        case Picture::Kind::Time:
          if (!isNumber || n == 0) continue;
          check(worksheet_write_number(ws, r, col, (n - 1) / 8640000.0, formats[k]));
          continue;
        default:
          break;
      }
      const std::string shown = shownValue(c, stored);
      if (!shown.empty()) check(worksheet_write_string(ws, r, col, shown.c_str(), nullptr));
    }
  }
  const lxw_error closed = workbook_close(book.release());
  if (closed != LXW_NO_ERROR) throw ExportError(lxw_strerror(closed));
}

}  // namespace qaru::services
