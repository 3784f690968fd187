#include "reports/common/default_logo.hpp"

#include <cstdlib>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace qaru::reports {
namespace {

void put16(std::string& out, std::uint32_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}
void put32(std::string& out, std::uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

// Three rising bars over a base line inside a thin frame, in slate blues:
// the shape of a report, the name of no one. 140 x 60 pixels, the 7:3 of the
// layouts' logo box.
std::uint32_t emblem(int x, int y) {
  constexpr std::uint32_t kPaper = 0xFFFFFF, kFrame = 0x5A6B7C, kBar = 0x3E6A8E, kBase = 0x7F8C99;
  constexpr int kWidth = 140, kHeight = 60;
  if (x <= 1 || y <= 1 || x >= kWidth - 2 || y >= kHeight - 2) return kFrame;
  if (y >= 48 && y <= 49 && x >= 12 && x <= 127) return kBase;
  const int bars[][3] = {{22, 48, 32}, {52, 78, 22}, {82, 108, 10}};  // from, to, top
  for (const auto& b : bars)
    if (x >= b[0] && x <= b[1] && y >= b[2] && y < 48) return kBar;
  return kPaper;
}

std::filesystem::path cacheFolder() {
  if (const char* c = std::getenv("XDG_CACHE_HOME"); c && *c) return std::filesystem::path(c) / "qaru";
  if (const char* h = std::getenv("HOME"); h && *h)
    return std::filesystem::path(h) / ".cache" / "qaru";
  std::error_code ec;
  return std::filesystem::temp_directory_path(ec) / "qaru";
}

}  // namespace

std::string bitmapBytes(int width, int height,
                        const std::function<std::uint32_t(int x, int y)>& pixel) {
  const std::uint32_t rowBytes = (static_cast<std::uint32_t>(width) * 3 + 3) & ~3u;
  const std::uint32_t pixelBytes = rowBytes * static_cast<std::uint32_t>(height);
  std::string out;
  out.reserve(54 + pixelBytes);
  out += "BM";
  put32(out, 54 + pixelBytes);
  put32(out, 0);
  put32(out, 54);
  put32(out, 40);  // BITMAPINFOHEADER
  put32(out, static_cast<std::uint32_t>(width));
  put32(out, static_cast<std::uint32_t>(height));
  put16(out, 1);
  put16(out, 24);
  put32(out, 0);  // no compression
  put32(out, pixelBytes);
  put32(out, 2835);  // 72 dots per inch
  put32(out, 2835);
  put32(out, 0);
  put32(out, 0);
  for (int y = height - 1; y >= 0; --y) {  // bottom row first
    std::uint32_t written = 0;
    for (int x = 0; x < width; ++x, written += 3) {
      const std::uint32_t c = pixel(x, y);
      out += static_cast<char>(c & 0xFF);
      out += static_cast<char>((c >> 8) & 0xFF);
      out += static_cast<char>((c >> 16) & 0xFF);
    }
    out.append(rowBytes - written, '\0');
  }
  return out;
}

std::filesystem::path defaultLogoFile() {
  static const std::string bytes = bitmapBytes(140, 60, emblem);
  const std::filesystem::path file = cacheFolder() / "logo-qaru.bmp";
  std::error_code ec;
  if (std::filesystem::file_size(file, ec) == bytes.size()) return file;
  // Written beside its place and renamed, so that two reports starting at
  // once never read half a logo.
  std::filesystem::create_directories(file.parent_path(), ec);
  const std::filesystem::path part = file.string() + "." + std::to_string(::getpid()) + ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    if (!out || !out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush())
      return {};
  }
  std::filesystem::rename(part, file, ec);
  if (ec) {
    std::filesystem::remove(part, ec);
    return {};
  }
  return file;
}

}  // namespace qaru::reports
