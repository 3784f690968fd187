#include "framework/report/page_file.hpp"

#include <fstream>
#include <sstream>

#include "framework/report/error.hpp"

namespace qaru::report {

namespace {

constexpr const char* kMagic = "QPAGE1";

void putText(std::ostream& out, const std::string& s) {
  out << ' ' << s.size() << ':' << s;
}

std::string getText(std::istream& in) {
  std::size_t n = 0;
  char colon = 0;
  if (!(in >> n) || !in.get(colon) || colon != ':') throw ReportError("bad text");
  const std::streamsize left = in.rdbuf()->in_avail();
  if (left < 0 || n > static_cast<std::size_t>(left)) throw ReportError("bad text");
  std::string s(n, '\0');
  if (n > 0 && !in.read(s.data(), static_cast<std::streamsize>(n))) throw ReportError("bad text");
  return s;
}

void putFont(std::ostream& out, const Font& f) {
  putText(out, f.face);
  out << ' ' << f.points << ' ' << f.bold << ' ' << f.italic << ' ' << f.underline << ' '
      << f.color;
}

Font getFont(std::istream& in) {
  Font f;
  f.face = getText(in);
  in >> f.points >> f.bold >> f.italic >> f.underline >> f.color;
  return f;
}

struct ItemWriter {
  std::ostream& out;
  void operator()(const TextItem& t) const {
    out << "T " << t.x << ' ' << t.y << ' ' << t.width << ' ' << t.height << ' '
        << static_cast<int>(t.align);
    putFont(out, t.font);
    putText(out, t.text);
  }
  void operator()(const LineItem& l) const {
    out << "L " << l.x1 << ' ' << l.y1 << ' ' << l.x2 << ' ' << l.y2 << ' ' << l.penWidth << ' '
        << l.color;
  }
  void operator()(const BoxItem& b) const {
    out << "B " << b.x << ' ' << b.y << ' ' << b.width << ' ' << b.height << ' ' << b.penWidth
        << ' ' << b.color << ' ' << b.filled << ' ' << b.fill;
  }
  void operator()(const ImageItem& i) const {
    out << "I " << i.x << ' ' << i.y << ' ' << i.width << ' ' << i.height;
    putText(out, i.path);
  }
};

PageItem readItem(char tag, std::istream& in) {
  switch (tag) {
    case 'T': {
      TextItem t;
      int align = 0;
      in >> t.x >> t.y >> t.width >> t.height >> align;
      if (align < 0 || align > 2) throw ReportError("bad align");
      t.align = static_cast<Align>(align);
      t.font = getFont(in);
      t.text = getText(in);
      return t;
    }
    case 'L': {
      LineItem l;
      in >> l.x1 >> l.y1 >> l.x2 >> l.y2 >> l.penWidth >> l.color;
      return l;
    }
    case 'B': {
      BoxItem b;
      in >> b.x >> b.y >> b.width >> b.height >> b.penWidth >> b.color >> b.filled >> b.fill;
      return b;
    }
    case 'I': {
      ImageItem i;
      in >> i.x >> i.y >> i.width >> i.height;
      i.path = getText(in);
      return i;
    }
    default:
      throw ReportError("bad item");
  }
}

}  // namespace

void writePageFile(const Page& page, const std::filesystem::path& file) {
  std::ostringstream out;
  out << kMagic << ' ' << page.number << ' ' << page.width << ' ' << page.height << ' '
      << page.landscape << ' ' << page.items.size() << '\n';
  for (const PageItem& item : page.items) {
    std::visit(ItemWriter{out}, item);
    out << '\n';
  }
  std::ofstream f(file, std::ios::binary | std::ios::trunc);
  const std::string bytes = out.str();
  if (!f || !f.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !f.flush()) {
    throw ReportError("No se pudo escribir el archivo de página " + file.string());
  }
}

Page readPageFile(const std::filesystem::path& file) {
  std::ifstream f(file, std::ios::binary);
  if (!f) throw ReportError("No se pudo abrir el archivo de página " + file.string());
  std::stringstream buffer;
  buffer << f.rdbuf();
  std::istringstream in(buffer.str());
  Page page;
  try {
    std::string magic;
    std::size_t count = 0;
    in >> magic >> page.number >> page.width >> page.height >> page.landscape >> count;
    if (!in || magic != kMagic) throw ReportError("bad header");
    for (std::size_t i = 0; i < count; ++i) {
      char tag = 0;
      in >> tag;
      page.items.push_back(readItem(tag, in));
      if (!in) throw ReportError("bad item");
    }
  } catch (const ReportError&) {
    throw ReportError("El archivo de página " + file.string() + " está dañado");
  }
  return page;
}

}  // namespace qaru::report
