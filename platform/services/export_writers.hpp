#pragma once
// The five files of the export dialog, written from the three queues a
// report hands over:
//   HTML   a table, the column names as its head
//   EXCEL  a real .xlsx: numbers as numbers, dates as dates, each column
//          formatted by its picture
//   WORD   an RTF document with the title and the table
//   ASCII  one line per row, the values joined by the separator of option
//          row 2 (Windows-1252, CRLF, as the suite's other text files)
//   XML    one element per row, one per column, named after the columns
//
// Which columns go out, and in which order, is option row 1 ("1,2,3,");
// option row 9 names the data set (the XML root, the sheet). Every value
// is shown through its column's picture as the rest of the system shows it.
//
// A file is written beside its final name and put in place only when it is
// complete: a file that cannot be written leaves nothing behind, and an
// older file of that name stays as it was.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/runtime/error.hpp"
#include "framework/runtime/picture.hpp"
#include "platform/services/export_table.hpp"

namespace qaru::services {

enum class ExportFormat { Html, Excel, Word, Ascii, Xml };

// "HTML", "EXCEL", "WORD", "ASCII", "XML" in any letter case; nullopt else.
std::optional<ExportFormat> exportFormatNamed(std::string_view name);
const char* exportFormatName(ExportFormat f);
// ".html", ".xlsx", ".rtf", ".txt", ".xml".
const char* exportFormatExtension(ExportFormat f);

class ExportError : public RuntimeError {
 public:
  using RuntimeError::RuntimeError;
};

struct ExportColumn {
  std::size_t value = 0;  // position of its value in a QDAT row, from 0
  std::string name;       // QHL:NOMBRE, clipped
  Picture picture;        // QHL:PICT; none when the picture cannot be read
  bool pictureKnown = true;
};

// What the option rows and the column list say, read once per export.
struct ExportLayout {
  std::vector<ExportColumn> columns;
  std::string separator = ";";
  std::string dataSet = "REPORT";
  std::string title;  // clipped
  std::vector<ExportFormat> formats;
};

ExportLayout exportLayout(const ExportColumnQueue& columns, const ExportOptionQueue& options,
                          std::string_view title);

// A value as its column shows it (trailing blanks dropped); a number of a
// number column and a date of a date column read from the stored text.
std::string shownValue(const ExportColumn& c, std::string_view stored);
// The same for the column's value in a row (empty when the row is shorter).
std::string shownValue(const ExportColumn& c, const std::vector<std::string>& row);
// Numbers and patterns stand to the right in the table formats.
bool alignsRight(const ExportColumn& c);

// Writes the file; throws ExportError with a message for the person.
void writeExport(ExportFormat format, const ExportLayout& layout, const ExportTable& rows,
                 const std::filesystem::path& file);

// The writers, each onto a temporary path that writeExport puts in place.
void writeHtml(const ExportLayout& layout, const ExportTable& rows, const std::filesystem::path& to);
void writeXlsx(const ExportLayout& layout, const ExportTable& rows, const std::filesystem::path& to);
void writeRtf(const ExportLayout& layout, const ExportTable& rows, const std::filesystem::path& to);
void writeAscii(const ExportLayout& layout, const ExportTable& rows,
                const std::filesystem::path& to);
void writeXml(const ExportLayout& layout, const ExportTable& rows, const std::filesystem::path& to);

}  // namespace qaru::services
