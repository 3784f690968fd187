/*
 * Turns the rows of an ExportTable into one file for the person, and works out beforehand which
 * columns and formats apply. exportLayout reads the column list and the option rows once into an
 * ExportLayout, and the writers then take everything but the rows from that. writeExport makes a
 * temporary file beside the target, has the writer of the chosen format fill it, and renames it
 * into place. The text writers here share one path: forEachShownRow fetches the rows in order and
 * passes each value through shownValue, the writer builds a line from the result, and OutFile
 * turns a failed write into an exception that makes writeExport remove the temporary file.
 */
#include "platform/services/export_writers.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <mutex>

#include "framework/runtime/cp1252.hpp"
#include "framework/runtime/system_reason.hpp"
#include "framework/runtime/text.hpp"

namespace qaru::services {
namespace {

struct FormatName {
  ExportFormat format;
  const char* name;
  const char* extension;
};
// The order counts: the first entry is what entryOf falls back on, and exportLayout lists the
// formats in this order when option row 8 names none.
constexpr FormatName kFormats[] = {{ExportFormat::Html, "HTML", ".html"},
                                   {ExportFormat::Excel, "EXCEL", ".xlsx"},
                                   {ExportFormat::Word, "WORD", ".rtf"},
                                   {ExportFormat::Ascii, "ASCII", ".txt"},
                                   {ExportFormat::Xml, "XML", ".xml"}};

const FormatName& entryOf(ExportFormat f) {
  for (const FormatName& e : kFormats)
    if (e.format == f) return e;
  return kFormats[0];
}

// Pieces lose their blanks at both ends and empty ones are dropped, so "1, 2,,3," gives "1", "2"
// and "3".
std::vector<std::string> splitAt(std::string_view text, char sep) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(sep, start);
    if (end == std::string_view::npos) end = text.size();
    std::string part = clip(text.substr(start, end - start));
    part.erase(0, part.find_first_not_of(' '));
    if (!part.empty()) parts.push_back(std::move(part));
    start = end + 1;
  }
  return parts;
}

// Rows count from 1. A row past the end reads as empty text, which exportLayout takes as "not
// given", keeping its default.
std::string option(const ExportOptionQueue& options, std::size_t row) {
  return row <= options.records() ? options.row(row).value.str() : std::string();
}

// mkstemp makes a file only its owner can open, so writeExport gives the temporary file this mode
// before it becomes the final one.
mode_t fileMode() {
  // What a plain new file gets: the umask is read by setting it back.
  static std::once_flag once;
  static mode_t mode = 0644;
  // The umask belongs to the whole process, so it is disturbed a single time, not at every export;
  // a later change of it is not noticed.
  std::call_once(once, [] {
    const mode_t mask = ::umask(022);
    ::umask(mask);
    // A umask of 027 gives 0640.
    mode = 0666 & ~mask;
  });
  return mode;
}

}  // namespace

std::optional<ExportFormat> exportFormatNamed(std::string_view name) {
  for (const FormatName& e : kFormats)
    if (equalTextNoCase(clip(name), e.name)) return e.format;
  return std::nullopt;
}

const char* exportFormatName(ExportFormat f) {
  return entryOf(f).name;
}

const char* exportFormatExtension(ExportFormat f) {
  return entryOf(f).extension;
}

ExportLayout exportLayout(const ExportColumnQueue& columns, const ExportOptionQueue& options,
                          std::string_view title) {
  ExportLayout l;
  l.title = clip(title);
  // Here k is the position in the column list, from 1, not the column's ID. A blank name becomes
  // "C" and that position, such as "C3".
  auto columnFor = [&](std::size_t k) {
    const ExportColumnRecord& r = columns.row(k);
    ExportColumn c;
    c.name = r.nombre.clipped();
    c.name.erase(0, c.name.find_first_not_of(' '));
    // Appended piece by piece: g++ 12 at -O3 warns wrongly (-Wrestrict) on "text" + std::string.
    if (c.name.empty()) c.name = std::string("C").append(std::to_string(k));
    try {
      c.picture = Picture::parse(r.pict.clipped());
    } catch (const RuntimeError&) {
      // An unreadable picture does not stop the export: shownValue then shows the stored text and
      // alignsRight answers false.
      c.pictureKnown = false;
    }
    return c;
  };
  // Row 1 lists the columns to export by their number; each number is a
  // row of the column list, whose value is field QDAT:C(ID).
  std::vector<std::string> wanted = splitAt(option(options, 1), ',');
  // The option row sets the order of the columns: "3,1" puts column 3 first, and a number given
  // twice gives the column twice.
  for (const std::string& w : wanted) {
    char* end = nullptr;
    const long id = std::strtol(w.c_str(), &end, 10);
    // The whole piece must be a number: "2x" stops at the x and is skipped. A number too large for
    // strtol comes back as LONG_MAX and fails the upper limit.
    if (!end || *end != '\0' || id < 1 || id > static_cast<long>(kExportColumns)) continue;
    // The first list row with this ID wins; an ID that is not in the list adds no column.
    for (std::size_t k = 1; k <= columns.records(); ++k) {
      if (columns.row(k).id != id) continue;
      ExportColumn c = columnFor(k);
      c.value = static_cast<std::size_t>(id - 1);
      l.columns.push_back(std::move(c));
      break;
    }
  }
  // This looks at what was asked for, not at what was found: a list holding only unknown numbers
  // leaves the layout without columns instead of taking them all.
  if (wanted.empty()) {
    for (std::size_t k = 1; k <= columns.records() && k <= kExportColumns; ++k) {
      ExportColumn c = columnFor(k);
      const int id = columns.row(k).id;
      // An ID below 1 cannot point at a value, so the position stands in: the fourth list row with
      // ID 0 reads value 3, counted from 0.
      c.value = id >= 1 ? static_cast<std::size_t>(id - 1) : k - 1;
      l.columns.push_back(std::move(c));
    }
  }
  // Not clipped, unlike the data set name below, as clip would turn a separator made of blanks
  // into nothing.
  const std::string sep = option(options, 2);
  if (!sep.empty()) l.separator = sep;
  const std::string set = clip(option(options, 9));
  if (!set.empty()) l.dataSet = set;
  // Unknown names are passed over; if no known one remains, all the formats are offered.
  for (const std::string& f : splitAt(option(options, 8), '|'))
    if (auto format = exportFormatNamed(f)) l.formats.push_back(*format);
  if (l.formats.empty())
    for (const FormatName& e : kFormats) l.formats.push_back(e.format);
  return l;
}

std::string shownValue(const ExportColumn& c, std::string_view stored) {
  if (!c.pictureKnown) return clip(stored);
  try {
    switch (c.picture.kind()) {
      case Picture::Kind::None:
        return clip(stored);
      case Picture::Kind::Text:
        // The picture's padding is clipped off again: the text cut to its
        // width and clipped, without the padded copy (every cell of the table).
        return clip(stored.substr(0, leftCharsLength(stored, static_cast<std::size_t>(c.picture.width()))));
      default:
        // A blank value stays blank instead of being formatted as a number. The length 2 is needed
        // because a plain literal would end at its NUL.
        if (stored.find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos) return {};
        return c.picture.formatUnpadded(Value(numberFromText(stored)));
    }
  } catch (const RuntimeError&) {
    // A date or time out of range: the stored text is all there is to show.
    return clip(stored);
  }
}

// A table row holds only as many values as it was given, so a column past its end shows as empty.
std::string shownValue(const ExportColumn& c, const std::vector<std::string>& row) {
  return shownValue(c, c.value < row.size() ? std::string_view(row[c.value]) : std::string_view());
}

bool alignsRight(const ExportColumn& c) {
  return c.pictureKnown &&
         (c.picture.kind() == Picture::Kind::Number || c.picture.kind() == Picture::Kind::Pattern);
}

void writeExport(ExportFormat format, const ExportLayout& layout, const ExportTable& rows,
                 const std::filesystem::path& file) {
  namespace fs = std::filesystem;
  const std::string shown = file.string();
  auto fail = [&](const std::string& why) -> ExportError {
    return ExportError("No se pudo escribir el archivo " + shown + ": " + why);
  };
  if (file.empty() || file.filename().empty()) throw fail("falta el nombre del archivo");
  std::error_code ec;
  if (fs::is_directory(file, ec)) throw fail(systemReason(EISDIR));
  const fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
  if (!fs::is_directory(dir, ec)) throw fail(systemReason(ENOENT));
  // Appended piece by piece: g++ 12 at -O3 warns wrongly (-Wrestrict) on "text" + std::string.
  std::string temp = (dir / std::string(".").append(file.filename().string()).append(".XXXXXX")).string();
  // mkstemp replaces the X's in temp with the name it chose. The file lies in the target's own
  // directory because rename cannot cross file systems.
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) throw fail(systemReason(errno));
  ::fchmod(fd, fileMode());
  ::close(fd);
  try {
    switch (format) {
      case ExportFormat::Html:
        writeHtml(layout, rows, temp);
        break;
      case ExportFormat::Excel:
        writeXlsx(layout, rows, temp);
        break;
      case ExportFormat::Word:
        writeRtf(layout, rows, temp);
        break;
      case ExportFormat::Ascii:
        writeAscii(layout, rows, temp);
        break;
      case ExportFormat::Xml:
        writeXml(layout, rows, temp);
        break;
    }
  } catch (const std::exception& e) {
    ::unlink(temp.c_str());
    // The writers' exceptions give just the reason; here it gets the final file's name, never the
    // temporary one. Errors from reading the table come this way too.
    throw fail(e.what());
  }
  if (::rename(temp.c_str(), shown.c_str()) != 0) {
    // Kept before unlink, which may overwrite errno.
    const int err = errno;
    ::unlink(temp.c_str());
    throw fail(systemReason(err));
  }
}

// --- the text formats ---------------------------------------------------

namespace {

// A stream onto the temporary file that says why when it fails.
class OutFile {
 public:
  explicit OutFile(const std::filesystem::path& to) : out_(to, std::ios::binary | std::ios::trunc) {
    // A stream need not set errno when it fails, so a likely reason stands in for zero.
    if (!out_) throw ExportError(systemReason(errno ? errno : EACCES));
  }
  OutFile& operator<<(std::string_view s) {
    out_.write(s.data(), static_cast<std::streamsize>(s.size()));
    if (!out_) throw ExportError(systemReason(errno ? errno : ENOSPC));
    return *this;
  }
  // The stream buffers, so a full disk may show only when the last bytes go out here. Writers must
  // call this at the end, as the destructor would drop that error silently.
  void close() {
    out_.close();
    if (out_.fail()) throw ExportError(systemReason(errno ? errno : ENOSPC));
  }

 private:
  std::ofstream out_;
};

// Characters XML 1.0 cannot carry (controls but tab and line ends) are left out.
void appendMarkup(std::string& out, std::string_view text) {
  for (char ch : text) {
    switch (ch) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        // The cast keeps the bytes of UTF-8 letters: where char is signed they would be negative
        // and be dropped as controls.
        if (static_cast<unsigned char>(ch) < 0x20 && ch != '\t' && ch != '\n' && ch != '\r') break;
        out += ch;
    }
  }
}

std::string markup(std::string_view text) {
  std::string out;
  appendMarkup(out, text);
  return out;
}

// Each row of the table as its columns show it.
template <class F>
void forEachShownRow(const ExportLayout& layout, const ExportTable& rows, F&& f) {
  // One vector serves all the rows, so the callback must not keep a reference to it after
  // returning.
  std::vector<std::string> shown(layout.columns.size());
  // Going upwards lets ExportTable::row continue from where the last row ended instead of stepping
  // through its block again.
  for (std::size_t i = 1; i <= rows.records(); ++i) {
    const std::vector<std::string> values = rows.row(i);
    for (std::size_t k = 0; k < layout.columns.size(); ++k)
      shown[k] = shownValue(layout.columns[k], values);
    f(shown);
  }
}

// An element name from a column name: what XML cannot take in a name becomes "_".
std::string elementName(std::string_view name) {
  std::string out;
  for (char ch : name) {
    const auto u = static_cast<unsigned char>(ch);
    const bool ok = u >= 0x80 || (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') ||
                    (ch >= '0' && ch <= '9') || ch == '_' || ch == '-' || ch == '.';
    out += ok ? ch : '_';
  }
  // A name cannot be empty or begin with a digit, "-" or ".": "2024 Total" becomes "_2024_Total".
  if (out.empty() || (out[0] >= '0' && out[0] <= '9') || out[0] == '-' || out[0] == '.')
    out.insert(out.begin(), '_');
  return out;
}

}  // namespace

void writeHtml(const ExportLayout& layout, const ExportTable& rows,
               const std::filesystem::path& to) {
  OutFile out(to);
  out << "<!DOCTYPE html>\n<html lang=\"es\">\n<head>\n<meta charset=\"utf-8\">\n<title>"
      << markup(layout.title) << "</title>\n</head>\n<body>\n<table border=\"1\">\n";
  if (!layout.title.empty()) out << "<caption>" << markup(layout.title) << "</caption>\n";
  std::string line = "<thead>\n<tr>";
  for (const ExportColumn& c : layout.columns) line += "<th>" + markup(c.name) + "</th>";
  out << line << "</tr>\n</thead>\n<tbody>\n";
  forEachShownRow(layout, rows, [&](const std::vector<std::string>& shown) {
    line = "<tr>";
    for (std::size_t k = 0; k < shown.size(); ++k) {
      line += alignsRight(layout.columns[k]) ? "<td style=\"text-align:right\">" : "<td>";
      appendMarkup(line, shown[k]);
      line += "</td>";
    }
    out << line << "</tr>\n";
  });
  out << "</tbody>\n</table>\n</body>\n</html>\n";
  out.close();
}

void writeXml(const ExportLayout& layout, const ExportTable& rows,
              const std::filesystem::path& to) {
  OutFile out(to);
  const std::string root = elementName(layout.dataSet);
  std::vector<std::string> names;
  // Worked out once, in column order, so that names[k] belongs to shown[k] in every row.
  for (const ExportColumn& c : layout.columns) names.push_back(elementName(c.name));
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" << root << " title=\""
      << markup(layout.title) << "\">\n";
  std::string line;
  forEachShownRow(layout, rows, [&](const std::vector<std::string>& shown) {
    line = "  <ROW>";
    for (std::size_t k = 0; k < shown.size(); ++k) {
      line += "<" + names[k] + ">";
      appendMarkup(line, shown[k]);
      line += "</" + names[k] + ">";
    }
    out << line << "</ROW>\n";
  });
  out << "</" << root << ">\n";
  out.close();
}

void writeAscii(const ExportLayout& layout, const ExportTable& rows,
                const std::filesystem::path& to) {
  OutFile out(to);
  std::string line;
  forEachShownRow(layout, rows, [&](const std::vector<std::string>& shown) {
    line.clear();
    for (std::size_t k = 0; k < shown.size(); ++k) {
      if (k > 0) line += layout.separator;
      std::string v = shown[k];
      // A line end inside a value would split the row over two lines.
      for (char& ch : v)
        if (ch == '\r' || ch == '\n') ch = ' ';
      // A value holding the separator is quoted, so the line keeps its columns.
      if (v.find(layout.separator) != std::string::npos) {
        // Quotes inside are doubled: with ";" as separator, a;"b" goes out as "a;""b""".
        std::string q = "\"";
        for (char ch : v) q += ch == '"' ? std::string("\"\"") : std::string(1, ch);
        v = q + "\"";
      }
      line += v;
    }
    // Converted only after joining, so the separator is looked for and added in the same encoding
    // as the values.
    out << toWindows1252(line) << "\r\n";
  });
  out.close();
}

}  // namespace qaru::services
