#include "framework/report/report_mail_bundle.hpp"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "framework/report/error.hpp"
#include "framework/report/page_file.hpp"
#include "framework/report/wmf_writer.hpp"
#include "framework/runtime/cp1252.hpp"

namespace qaru::report {

std::string pageFileName(std::string_view base, int number) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%03d", number);
  return std::string(base) + digits + ".wmf";
}

namespace {

std::string opt(const std::optional<int>& v) {
  return v ? std::to_string(*v) : std::string();
}

std::string paperText(const Paper& p) {
  switch (p.kind) {
    case PaperKind::Letter:
      return "PAPER:LETTER";
    case PaperKind::Legal:
      return "PAPER:LEGAL";
    case PaperKind::A4:
      return "PAPER:A4";
    case PaperKind::User:
      break;
  }
  return "PAPER:USER," + std::to_string(p.width) + "," + std::to_string(p.height);
}

std::string_view clipped(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

void removeQuietly(const std::string& file) {
  std::error_code ec;
  std::filesystem::remove(file, ec);
}

}  // namespace

std::string geometryLine(const ReportLayout& layout, std::string_view detailName) {
  const Area& a = layout.area;
  std::string line = "#REPORT,AT(" + std::to_string(a.x) + "," + std::to_string(a.y) + "," +
                     std::to_string(a.width) + "," + std::to_string(a.height) + "),PAPER(" +
                     paperText(layout.paper) + ")";
  const Band* detail = nullptr;
  for (const Band& d : layout.details) {
    if (detailName.empty() || d.name == detailName) {
      detail = &d;
      break;
    }
  }
  if (detail) {
    line += "#DETAIL,AT(" + opt(detail->at.x) + "," + opt(detail->at.y) + "," +
            opt(detail->at.width) + "," + opt(detail->at.height) + ")";
  }
  return line;
}

bool sameDestination(std::string_view destination, std::string_view name) {
  destination = clipped(destination);
  name = clipped(name);
  if (destination.size() != name.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(destination[i])) !=
        std::tolower(static_cast<unsigned char>(name[i]))) {
      return false;
    }
  }
  return true;
}

// Each file is written under NAME.tmp and takes its name only once every
// page and the bundle are whole: a run stopped half-way (a full disk, the
// program killed) leaves no page file or bundle that passes for complete.
MailBundle writeMailBundle(const PreviewPageList& pages, std::string_view base,
                           std::string_view geometry) {
  MailBundle out;
  // The bundle of an earlier run goes first: should a page file fail below,
  // no bundle is left that lists the old pages as if they were this run's.
  const std::string bundle = std::string(base) + ".wkw";
  removeQuietly(bundle);
  std::vector<std::string> parts;
  auto part = [](const std::string& name) { return name + ".tmp"; };
  try {
    for (const std::string& previewFile : pages) {
      Page page;
      try {
        page = readPageFile(previewFile);
      } catch (const ReportError&) {
        continue;  // a page that cannot be read is neither copied nor numbered
      }
      if (page.items.empty()) continue;
      const std::string name = pageFileName(base, static_cast<int>(out.pageFiles.size()) + 1);
      parts.push_back(part(name));
      writeWmf(page, parts.back());
      out.pageFiles.push_back(name);
    }
    if (!out.pageFiles.empty()) {
      std::string text = toWindows1252(geometry) + "\r\n";
      for (const std::string& f : out.pageFiles) text += toWindows1252(f) + "\r\n";
      parts.push_back(part(bundle));
      std::ofstream file(parts.back(), std::ios::binary | std::ios::trunc);
      if (!file || !file.write(text.data(), static_cast<std::streamsize>(text.size())) || !file.flush()) {
        throw ReportError("No se pudo escribir el archivo " + bundle);
      }
      file.close();
      if (!file) throw ReportError("No se pudo escribir el archivo " + bundle);
    }
    // The pages first, the bundle that lists them last.
    for (const std::string& name : out.pageFiles) {
      std::error_code ec;
      std::filesystem::rename(part(name), name, ec);
      if (ec) throw ReportError("No se pudo escribir el archivo " + name);
    }
    if (!out.pageFiles.empty()) {
      std::error_code ec;
      std::filesystem::rename(part(bundle), bundle, ec);
      if (ec) throw ReportError("No se pudo escribir el archivo " + bundle);
    }
  } catch (...) {
    for (const std::string& p : parts) removeQuietly(p);
    throw;
  }
  // Page files of an earlier run with more pages.
  for (int n = static_cast<int>(out.pageFiles.size()) + 1;; ++n) {
    const std::string stale = pageFileName(base, n);
    if (!std::filesystem::exists(stale)) break;
    removeQuietly(stale);
  }
  if (!out.pageFiles.empty()) out.bundleFile = bundle;
  return out;
}

}  // namespace qaru::report
