/*
 * Builds the page layout of the columnar report: a page header, one detail band, a group break
 * with a footer of sums, and a page footer. Little data is copied into the layout. The controls
 * mostly hold getters that read the dictionary globals or the column entries when called, so the
 * caller updates those before it prints a band.
 */
#include "bench/columnar_layout.hpp"

#include "frame/globals.hpp"

namespace qaru::bench {

namespace {

using namespace report;

// Left offsets of the eight columns, used by all four bands so that headings, marks, sums, counts
// and averages line up. A column is moved here, not in a single band.
constexpr int kColumnX[kColumns] = {3344, 4313, 5292, 6281, 7260, 8604, 9646, 10646};

Band pageHeader(const ColumnVector& columns) {
  Band b;
  b.name = "pageHeader";
  b.at = At{240, 200, 13313, 1450};
  auto& c = b.controls;
  c.push_back(variableAt(0, 0, [] { return Value(dict::glo().empresa.str()); }, "s40"));
  c.push_back(textAt(10000, 0, "Sistema - Tornavex"));
  c.push_back(textAt(10000, 170, "Fecha :"));
  c.push_back(variableAt(10600, 170, [] { return Value(dict::glo().fecha); }, "d6."));
  c.push_back(textAt(4500, 250, "INFORME COLUMNARIO RESUMIDO"));
  c.push_back(textAt(0, 420, "Ref - Zebx:RptRPAnt"));
  c.push_back(variableAt(10000, 340, [] { return Value(dict::glo().usuario.str()); }, "s12"));
  c.push_back(variableAt(10600, 340, [] { return Value(dict::glo().hora); }, "t4."));
  c.push_back(pageNumberAt(10000, 510));
  c.push_back(textAt(0, 700, "EMPLEADOS"));
  c.push_back(textAt(0, 870, "Desde"));
  c.push_back(variableAt(450, 870, [] { return Value(dict::glo().e_d.str()); }, "s12"));
  c.push_back(textAt(1300, 870, "Hasta"));
  c.push_back(variableAt(1750, 870, [] { return Value(dict::glo().e_h.str()); }, "s12"));
  for (std::size_t i = 0; i < kColumns; ++i) {
    // The getters capture the entry's address by value, so they outlast the loop but not the
    // array: `columns` must stay alive and in place as long as the layout is used.
    const ColumnEntry* e = &columns[i];
    c.push_back(variableAt(kColumnX[i], 1100, [e] { return Value(e->heading1); }, "s15"));
    c.push_back(variableAt(kColumnX[i], 1270, [e] { return Value(e->heading2); }, "s15"));
  }
  return b;
}

Band detail(const ColumnVector& columns) {
  Band b;
  b.name = "detail";
  b.at.height = 115;
  for (std::size_t i = 0; i < kColumns; ++i) {
    const ColumnEntry* e = &columns[i];
    b.controls.push_back(
        variableAt(kColumnX[i], 0, [e] { return Value(e->now); }, i < 2 ? "N-10B" : "n-10b"));
  }
  return b;
}

Break groupBreak(const ColumnVector& columns) {
  Break br;
  br.name = "rpmto";
  br.key = [] { return Value(dict::glo().rpmto.str()); };
  Band f;
  f.name = "footer";
  f.at.height = 170;
  f.controls.push_back(variableAt(0, 20, [] { return Value(dict::glo().rpmto.str()); }, "s20"));
  f.controls.push_back(variableAt(900, 20, [] { return Value(dict::glo().descpmto.str()); }, "s50"));
  for (std::size_t i = 0; i < kColumns; ++i) {
    const ColumnEntry* e = &columns[i];
    // Adds up the marks, so details marked 1, 0 and 1 in a group give 2.
    f.controls.push_back(sumAt(kColumnX[i], 20, [e] { return Value(e->now); }, "n-10b"));
  }
  br.footer = f;
  return br;
}

Band pageFooter(const ColumnVector& columns) {
  Band b;
  b.name = "pageFooter";
  b.at = At{240, 10042, 13313, 458};
  b.controls.push_back(textAt(0, 40, "Gran Total de las Columnas:"));
  b.controls.push_back(variableAt(0, 240, [] { return Value(std::string("Edad promedio por Columna:")); }, "s34"));
  for (std::size_t i = 0; i < kColumns; ++i) {
    const ColumnEntry* e = &columns[i];
    // A running count that is not restarted per page, so an earlier page shows the count so far.
    b.controls.push_back(variableAt(kColumnX[i], 40, [e] { return Value(e->counter); }, "n-10b"));
    b.controls.push_back(variableAt(kColumnX[i], 240, [e] { return Value(e->average); }, "n-12b"));
  }
  return b;
}

}  // namespace

ReportLayout columnarLayout(const ColumnVector& columns) {
  ReportLayout l;
  l.paper = userPaper(14000, 11000);
  // Fits between the page bands: the header ends at 200 + 1450 = 1650, the area runs from 1688 to
  // 1688 + 8344 = 10032, and the footer starts at 10042. Change these figures together.
  l.area = Area{240, 1688, 13313, 8344};
  l.pageHeader = pageHeader(columns);
  l.pageFooter = pageFooter(columns);
  l.breaks.push_back(groupBreak(columns));
  l.details.push_back(detail(columns));
  return l;
}

}  // namespace qaru::bench
