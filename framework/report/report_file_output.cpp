/*
 * Builds comma-separated lines and writes them to a report file, one record a line. Each field
 * method turns its value into text and ends in text(), which appends it with its comma; the
 * finished line goes through add() to addText(), which converts, cuts and writes it. The bytes
 * collect in a .tmp file that takes the real name only in close(). open() must come before the
 * first line, and a file neither closed nor discarded is dropped by the next open() or by the
 * destructor.
 */
#include "framework/report/report_file_output.hpp"

#include <algorithm>
#include <cerrno>

#include "framework/report/error.hpp"
#include "framework/report/format.hpp"
#include "framework/runtime/cp1252.hpp"
#include "framework/runtime/picture.hpp"
#include "framework/runtime/system_reason.hpp"

namespace qaru::report {

namespace {
// A value of only blanks comes out empty, so its field is just the comma.
std::string_view clipped(std::string_view s) {
  std::size_t end = s.size();
  while (end > 0 && s[end - 1] == ' ') --end;
  return s.substr(0, end);
}
}  // namespace

FileLine& FileLine::text(std::string_view value) {
  line_ += clipped(value);
  line_ += ',';
  return *this;
}

// Every line of a report file writes these; they are read once.
FileLine& FileLine::number(double value) {
  static const Picture kNumber = Picture::parse("n015");
  return text(kNumber.format(Value(value)));
}

FileLine& FileLine::amount(double value) {
  static const Picture kAmount = Picture::parse("n015.2");
  return text(kAmount.format(Value(value)));
}

FileLine& FileLine::date(Date value, std::string_view picture) {
  return formatted(picture, Value(value));
}

FileLine& FileLine::plain(long long value) {
  return text(std::to_string(value));
}

FileLine& FileLine::formatted(std::string_view picture, const Value& value) {
  return text(formatValue(picture, value));
}

ReportFileOutput::~ReportFileOutput() { discard(); }

std::filesystem::path ReportFileOutput::partPath() const {
  std::filesystem::path p = path_;
  p += ".tmp";
  return p;
}

void ReportFileOutput::open(const std::filesystem::path& file) {
  // One left open was never finished.
  if (file_) discard();
  // Set only after discard(), which derives the old .tmp name from path_.
  path_ = file;
  lines_ = 0;
  std::error_code ec;
  if (std::filesystem::is_regular_file(path_, ec) && !std::filesystem::remove(path_, ec))
    throw ReportError("No se pudo crear el archivo " + file.string() + " (" + systemReason(ec) + ")");
  // A folder of that name would take the finished file's place.
  if (std::filesystem::is_directory(path_, ec))
    throw ReportError("No se pudo crear el archivo " + file.string() + " (es una carpeta)");
  file_ = std::fopen(partPath().c_str(), "wb");
  if (!file_)
    throw ReportError("No se pudo crear el archivo " + file.string() + " (" + systemReason(errno) + ")");
}

void ReportFileOutput::add(const FileLine& line) {
  addText(line.str());
}

void ReportFileOutput::addText(std::string_view utf8Line) {
  if (!file_) throw ReportError("El archivo del reporte no está abierto");
  // A plain ASCII line is its own Windows-1252 text: it is written as it
  // stands, without a converted copy (one line per record of a report).
  std::string converted;
  std::string_view bytes = utf8Line;
  if (!std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    converted = toWindows1252(utf8Line);
    bytes = converted;
  }
  // The limit counts converted bytes, and the CRLF comes on top of it. Blanks go after the cut,
  // because the cut itself may leave some at the end.
  if (bytes.size() > kRecordSize) bytes = bytes.substr(0, kRecordSize);
  while (!bytes.empty() && bytes.back() == ' ') bytes.remove_suffix(1);
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size() ||
      std::fwrite("\r\n", 1, 2, file_) != 2) {
    throw ReportError("No se pudo escribir en el archivo " + path_.string());
  }
  ++lines_;
}

void ReportFileOutput::close() {
  if (!file_) return;
  std::FILE* f = file_;
  // Given up before anything can throw, so the destructor's discard() does not close the same
  // handle again.
  file_ = nullptr;
  // A buffered write may fail only here, for instance on a full disk, so both results count before
  // the file gets its name.
  const bool flushed = std::fflush(f) == 0;
  const bool closed = std::fclose(f) == 0;
  std::error_code ec;
  if (flushed && closed) std::filesystem::rename(partPath(), path_, ec);
  if (!flushed || !closed || ec) {
    std::filesystem::remove(partPath(), ec);
    throw ReportError("No se pudo guardar el archivo " + path_.string());
  }
}

void ReportFileOutput::discard() {
  if (!file_) return;
  std::fclose(file_);
  file_ = nullptr;
  std::error_code ec;
  std::filesystem::remove(partPath(), ec);
}

}  // namespace qaru::report
