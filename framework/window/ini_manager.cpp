/*
 * Keeps settings as plain lines of text, which are cached and scanned again for each lookup.
 * Reading and saving both start from lines(), so a file changed on disk is noticed first. Saving
 * edits a copy of the lines, so comments and unknown entries survive, then replaces the file and
 * renews the cache. The window overloads are built on the key ones. Init must name the file before
 * any of this.
 */
#include "framework/window/ini_manager.hpp"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "framework/runtime/log.hpp"
#include "framework/runtime/text.hpp"
#include "framework/window/window.hpp"

namespace qaru {

namespace {
std::string trim(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
  return std::string(s.substr(b, e - b));
}

std::vector<std::string> readLines(const std::filesystem::path& f) {
  std::vector<std::string> lines;
  std::ifstream in(f, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// "[name]" -> name; nullopt for other lines.
std::optional<std::string> sectionOf(const std::string& line) {
  std::string t = trim(line);
  if (t.size() >= 2 && t.front() == '[' && t.back() == ']')
    return trim(std::string_view(t).substr(1, t.size() - 2));
  return std::nullopt;
}

bool keyLine(const std::string& line, std::string& key, std::string& value) {
  std::string t = trim(line);
  if (t.empty() || t[0] == ';' || t[0] == '#') return false;
  // Split at the first '=', so a value may hold more of them: "a=b=c" gives key a and value b=c.
  auto eq = t.find('=');
  if (eq == std::string::npos) return false;
  key = trim(std::string_view(t).substr(0, eq));
  value = trim(std::string_view(t).substr(eq + 1));
  return true;
}

// Accepts an optional minus and one to seven digits: "-12" gives -12, while "", "-", "+5" and
// "12px" give nullopt. The digit limit keeps std::stoi within int, so it cannot throw.
std::optional<int> asInt(const std::optional<std::string>& s) {
  if (!s || s->empty()) return std::nullopt;
  std::size_t i = (*s)[0] == '-' ? 1 : 0;
  if (i == s->size()) return std::nullopt;
  for (std::size_t j = i; j < s->size(); ++j)
    if ((*s)[j] < '0' || (*s)[j] > '9' || j - i > 6) return std::nullopt;
  return std::stoi(*s);
}
}  // namespace

std::filesystem::path IniManager::configFolder() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && *xdg) return std::filesystem::path(xdg) / "qaru";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / ".config" / "qaru";
}

void IniManager::Init(const std::string& fileName, int, int) {
  std::filesystem::path p(fileName);
  // A name with a folder in it, even a relative one such as "conf/a.ini", is used as given; only a
  // bare name goes to the configuration folder.
  file_ = p.is_absolute() || p.has_parent_path() ? p : configFolder() / p;
  cache_ = {};
}

const std::vector<std::string>& IniManager::lines() const {
  std::error_code timeError, sizeError;
  auto time = std::filesystem::last_write_time(file_, timeError);
  auto size = std::filesystem::file_size(file_, sizeError);
  // A missing file gets a fixed time and size, so it counts as empty and is not reopened on each
  // lookup until it appears.
  if (timeError || sizeError) {
    time = {};
    size = 0;
  }
  if (!cache_.loaded || cache_.time != time || cache_.size != size) {
    cache_.lines = readLines(file_);
    cache_.time = time;
    cache_.size = size;
    cache_.loaded = true;
  }
  return cache_.lines;
}

std::optional<std::string> IniManager::TryFetch(std::string_view section,
                                                std::string_view key) const {
  bool inSection = false;
  for (const std::string& line : lines()) {
    if (auto s = sectionOf(line)) {
      inSection = equalTextNoCase(*s, section);
      continue;
    }
    std::string k, v;
    // The first match wins. A section that appears twice is searched in both places, since each
    // header sets inSection again.
    if (inSection && keyLine(line, k, v) && equalTextNoCase(k, key)) return v;
  }
  return std::nullopt;
}

std::string IniManager::Fetch(std::string_view section, std::string_view key,
                              std::string_view fallback) const {
  auto v = TryFetch(section, key);
  return v ? *v : std::string(fallback);
}

bool IniManager::Update(std::string_view section, std::string_view key, std::string_view value) {
  std::vector<std::string> lines = this->lines();
  std::string entry = std::string(key) + "=" + std::string(value);
  bool inSection = false, done = false;
  std::size_t sectionEnd = std::string::npos;  // where to add the key in the section
  for (std::size_t i = 0; i < lines.size() && !done; ++i) {
    if (auto s = sectionOf(lines[i])) {
      if (inSection) break;
      inSection = equalTextNoCase(*s, section);
      if (inSection) sectionEnd = i + 1;
      continue;
    }
    std::string k, v;
    if (!inSection) continue;
    if (keyLine(lines[i], k, v) && equalTextNoCase(k, key)) {
      lines[i] = entry;
      done = true;
    } else if (!trim(lines[i]).empty()) {
      // Moves past the last line that is not blank, so a new key lands before the blank lines that
      // separate this section from the next.
      sectionEnd = i + 1;
    }
  }
  if (!done) {
    if (sectionEnd == std::string::npos) {
      if (!lines.empty() && !trim(lines.back()).empty()) lines.emplace_back();
      // Appended piece by piece: g++ 12 at -O3 warns wrongly (-Wrestrict) on "text" + std::string.
      lines.push_back(std::string("[").append(section).append("]"));
      lines.push_back(entry);
    } else {
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(sectionEnd), entry);
    }
  }
  // Nothing to save when the file already says so: every window saves its
  // place as it closes, most often where it was, and a run opens many.
  if (cache_.loaded && lines == cache_.lines) return true;
  std::error_code ec;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  // Each writer its own temporary file: two programs (or two threads) saving
  // at once must not rename each other's file away and fail.
  static std::atomic<unsigned> serial{0};
  std::filesystem::path tmp = file_;
  tmp += ".tmp." + std::to_string(::getpid()) + "." + std::to_string(++serial);
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    for (const std::string& l : lines) out << l << "\r\n";
    // Closing flushes what is still buffered, so the check below also catches a write that fails
    // only then, as on a full disk.
    out.close();
    if (!out) ec = std::make_error_code(std::errc::io_error);
  }
  if (!ec) std::filesystem::rename(tmp, file_, ec);
  if (ec) {
    // Taken now because remove() below overwrites ec.
    const std::string why = ec.message();
    std::filesystem::remove(tmp, ec);
    log::warning("no se pudo guardar la configuración en " + file_.string() + " (" + why + ")");
    return false;
  }
  cache_.lines = std::move(lines);
  // Records the state of the file just written, so the next lookup need not read it back. If time
  // or size cannot be had, loaded becomes false and the next call reads the file.
  cache_.time = std::filesystem::last_write_time(file_, ec);
  cache_.size = ec ? 0 : std::filesystem::file_size(file_, ec);
  cache_.loaded = !ec;
  return true;
}

void IniManager::Fetch(std::string_view procedure, Window& w) const {
  auto x = asInt(TryFetch(procedure, "XPos"));
  auto y = asInt(TryFetch(procedure, "YPos"));
  // Without both coordinates the window stays untouched; width and height are optional, each on
  // its own.
  if (!x || !y) return;
  Rect r = w.position();
  r.x = *x;
  r.y = *y;
  auto width = asInt(TryFetch(procedure, "Width"));
  auto height = asInt(TryFetch(procedure, "Height"));
  if (width && *width > 0) r.width = *width;
  if (height && *height > 0) r.height = *height;
  w.setPosition(r);
}

void IniManager::Update(std::string_view procedure, const Window& w) {
  Rect r = w.position();
  // The chain stops at the first save that fails, so later keys are not tried.
  Update(procedure, "XPos", std::to_string(r.x)) &&
      Update(procedure, "YPos", std::to_string(r.y)) &&
      Update(procedure, "Width", std::to_string(r.width)) &&
      Update(procedure, "Height", std::to_string(r.height));
}

}  // namespace qaru
