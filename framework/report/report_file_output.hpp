#pragma once
// The comma-separated report file (".kwt"): one line per record, every field
// followed by a comma (the last one too), no quoting, Windows-1252, CRLF.
//
//   ReportFileOutput out;
//   out.open(base + ".kwt");                       // made fresh, stays open
//   out.add(FileLine().text(code).text(name).amount(salary).date(hired));
//   out.close();
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "framework/runtime/date.hpp"
#include "framework/runtime/value.hpp"

namespace qaru::report {

class FileLine {
 public:
  // A line has room for a usual record from the start: it grows field by
  // field, once per record of a report.
  FileLine() { line_.reserve(kUsualLength); }

  // A text without its trailing blanks; leading blanks and commas stay.
  FileLine& text(std::string_view value);
  // An integer with the picture "n015": 15 characters, zero-filled.
  FileLine& number(double value);
  // An amount with the picture "n015.2", rounded to two decimals.
  FileLine& amount(double value);
  // A date with a date picture ("d6." day.month.year).
  FileLine& date(Date value, std::string_view picture = "d6.");
  // An integer in its plain digits.
  FileLine& plain(long long value);
  // Any value under any picture, clipped.
  FileLine& formatted(std::string_view picture, const Value& value);

  const std::string& str() const { return line_; }  // UTF-8

 private:
  static constexpr std::size_t kUsualLength = 256;
  std::string line_;
};

class ReportFileOutput {
 public:
  // A line is one record of this many bytes; what is beyond is cut off.
  static constexpr std::size_t kRecordSize = 5000;

  ReportFileOutput() = default;
  ~ReportFileOutput();
  ReportFileOutput(const ReportFileOutput&) = delete;
  ReportFileOutput& operator=(const ReportFileOutput&) = delete;

  // Makes the file fresh (an earlier file of that name goes) and keeps it
  // open. The lines go to FILE.tmp until close() gives the file its name: a
  // run stopped half-way leaves no file that passes for a finished one.
  // Throws ReportError when it cannot be created.
  void open(const std::filesystem::path& file);
  // Throws ReportError when the file is not open or the line is not written.
  void add(const FileLine& line);
  void addText(std::string_view utf8Line);
  // Saves what was written under the file's name. Throws ReportError when it
  // cannot be saved (and then leaves neither file).
  void close();
  // The run failed: what was written goes, and no file is left.
  void discard();
  bool isOpen() const { return file_ != nullptr; }
  const std::filesystem::path& path() const { return path_; }
  long linesWritten() const { return lines_; }

 private:
  std::filesystem::path partPath() const;

  std::FILE* file_ = nullptr;
  std::filesystem::path path_;
  long lines_ = 0;
};

}  // namespace qaru::report
