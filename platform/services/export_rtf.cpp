// The word-processor export: an RTF document, A4 landscape, with the title
// and one table whose first row, repeated on every page, holds the column
// names.
#include <algorithm>
#include <cstdint>

#include <fstream>

#include "platform/services/export_writers.hpp"

namespace qaru::services {
namespace {

// RTF text: "\", "{" and "}" escaped; anything beyond ASCII as \uN with "?"
// for readers that do not know it (N a signed 16-bit number, characters
// beyond the first plane as their two surrogates).
void appendRtf(std::string& out, std::string_view utf8) {
  auto unicode = [&out](std::uint32_t cp) {
    auto one = [&out](std::uint32_t u) {
      out += "\\u" + std::to_string(static_cast<std::int16_t>(static_cast<std::uint16_t>(u))) + "?";
    };
    if (cp >= 0x10000) {
      cp -= 0x10000;
      one(0xD800 + (cp >> 10));
      one(0xDC00 + (cp & 0x3FF));
    } else {
      one(cp);
    }
  };
  for (std::size_t i = 0; i < utf8.size();) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      if (c == '\\' || c == '{' || c == '}') {
        out += '\\';
        out += static_cast<char>(c);
      } else if (c == '\n') {
        out += "\\line ";
      } else if (c == '\t') {
        out += "\\tab ";
      } else if (c >= 0x20) {
        out += static_cast<char>(c);
      }
      ++i;
      continue;
    }
    int len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    std::uint32_t cp = len == 4 ? c & 0x07 : len == 3 ? c & 0x0F : len == 2 ? c & 0x1F : 0xFFFD;
    for (int k = 1; k < len; ++k) {
      if (i + static_cast<std::size_t>(k) >= utf8.size()) {
        cp = 0xFFFD;
        len = k;
        break;
      }
      cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3F);
    }
    unicode(cp);
    i += static_cast<std::size_t>(len);
  }
}

// Twips across the page between the margins, shared by the columns by the
// widths of their pictures (a name wider than its values counts too).
std::vector<int> cellEdges(const ExportLayout& layout) {
  constexpr int kBody = 16838 - 2 * 720;
  std::vector<int> weights;
  int total = 0;
  for (const ExportColumn& c : layout.columns) {
    int w = c.pictureKnown && c.picture.width() > 0 ? c.picture.width() : 10;
    w = std::clamp(std::max<int>(w, static_cast<int>(charCount(c.name))), 4, 60);
    weights.push_back(w);
    total += w;
  }
  std::vector<int> edges;
  int at = 0;
  for (int w : weights) {
    at += total > 0 ? kBody * w / total : 0;
    edges.push_back(at);
  }
  return edges;
}

std::string rowStart(const std::vector<int>& edges, bool head) {
  std::string s = "\\trowd\\trgaph60\\trleft0";
  if (head) s += "\\trhdr";
  for (int e : edges)
    s += "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10"
         "\\clbrdrr\\brdrs\\brdrw10\\cellx" +
         std::to_string(e);
  return s + "\n";
}

}  // namespace

void writeRtf(const ExportLayout& layout, const ExportTable& rows,
              const std::filesystem::path& to) {
  std::ofstream out(to, std::ios::binary | std::ios::trunc);
  if (!out) throw ExportError("no se pudo crear el archivo");
  auto put = [&out](const std::string& s) {
    out.write(s.data(), static_cast<std::streamsize>(s.size()));
    if (!out) throw ExportError("el disco está lleno o el archivo no se puede escribir");
  };
  put("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl{\\f0\\fswiss Arial;}}\n"
      "\\paperw16838\\paperh11906\\landscape\\margl720\\margr720\\margt720\\margb720\n"
      "\\viewkind4\\pard\\plain\\f0\\fs20\n");
  std::string text;
  if (!layout.title.empty()) {
    text = "{\\pard\\b\\fs28 ";
    appendRtf(text, layout.title);
    put(text + "\\par}\n");
  }
  const std::vector<int> edges = cellEdges(layout);
  if (!layout.columns.empty()) {
    text = rowStart(edges, true);
    for (const ExportColumn& c : layout.columns) {
      text += "\\pard\\intbl\\b ";
      appendRtf(text, c.name);
      text += "\\b0\\cell\n";
    }
    put(text + "\\row\n");
  }
  std::string start = rowStart(edges, false);
  for (std::size_t i = 1; i <= rows.records(); ++i) {
    const std::vector<std::string> values = rows.row(i);
    text = start;
    for (std::size_t k = 0; k < layout.columns.size(); ++k) {
      const ExportColumn& c = layout.columns[k];
      text += alignsRight(c) ? "\\pard\\intbl\\qr " : "\\pard\\intbl ";
      appendRtf(text, shownValue(c, values));
      text += "\\cell\n";
    }
    put(text + "\\row\n");
  }
  put("\\pard\\par\n}\n");
  out.close();
  if (out.fail()) throw ExportError("el disco está lleno o el archivo no se puede escribir");
}

}  // namespace qaru::services
