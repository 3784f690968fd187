/*
 * Builds the layout of the summarised columnar report: a page header with eight column headings, a
 * detail with a mark per column, a group footer that sums the marks and a page footer with totals
 * and averages. ColumnarValues supplies the callbacks that give the figures, and ColumnarVariant
 * the texts, sizes and pictures that differ between reports. columnarReportLayout() joins the
 * bands, and qaru007() calls it with its own variant.
 */
#include <string>
#include <vector>

#include "frame/globals.hpp"
#include "layouts/columnar_report_layout.hpp"
#include "layouts/columnar_report_variant.hpp"
#include "layouts/report_controls.hpp"

namespace qaru::layouts {

namespace {
using namespace report;

constexpr int kColumnWidth = 900;
constexpr int kLine = 167;

// Binds one column number to a per-column callback. The callback is copied into the getter, and
// one that was not set gives a default Value instead of throwing std::bad_function_call.
Getter columnGetter(const std::function<Value(int)>& f, int n) {
  return [f, n] { return f ? f(n) : Value(); };
}

// The getters hold a reference to the globals object and read it when called, so the header shows
// the values of that moment and the object must outlive the layout.
Band pageHeader(const ColumnarValues& v, const ColumnarVariant& variant) {
  const dict::Globals& g = dict::glo();
  Band b;
  b.name = "RPT:HEADER";
  b.at.y = 240;
  b.at.height = 1440;
  std::vector<Control>& c = b.controls;
  c.push_back(variableAt(
                  0, 0, [&g] { return Value(g.empresa.str()); }, variant.companyPicture)
                  .sized(variant.companyWidth, kLine));
  c.push_back(imageAt(0, 200, 1400, 600, "").named("logo"));
  c.push_back(textAt(5000, 0, "Sistema - Tornavex").sized(3300, kLine).aligned(Align::Center));
  c.push_back(textAt(10600, 0, "Fecha :").sized(600, kLine));
  c.push_back(variableAt(
                  11300, 0, [&g] { return Value(g.fecha); }, "d6.")
                  .sized(1000, kLine));
  Font titleFont;
  titleFont.points = 10;
  titleFont.bold = true;
  c.push_back(textAt(3300, 250, "INFORME COLUMNARIO RESUMIDO")
                  .sized(6700, 220)
                  .aligned(Align::Center)
                  .inFont(titleFont));
  // A variant's fixed title replaces the report's own one; the page footer treats its label the
  // same way.
  if (variant.fixedTitle.empty()) {
    c.push_back(variableAt(3300, 500, v.title, "s34").sized(6700, kLine).aligned(Align::Center));
  } else {
    c.push_back(textAt(3300, 500, variant.fixedTitle).sized(6700, kLine).aligned(Align::Center));
  }
  c.push_back(textAt(10600, 170, variant.reference).sized(2000, kLine));
  c.push_back(variableAt(
                  10600, 340, [&g] { return Value(g.usuario.str()); }, "s12")
                  .sized(1000, kLine));
  c.push_back(variableAt(
                  11700, 340, [&g] { return Value(g.hora); }, "t4.")
                  .sized(800, kLine));
  c.push_back(pageNumberAt(10600, 510, "pPagina <<<#p").sized(1300, kLine));
  c.push_back(textAt(0, 760, "EMPLEADOS").sized(1500, kLine));
  c.push_back(textAt(0, 930, "Desde").sized(450, kLine));
  c.push_back(variableAt(
                  450, 930, [&g] { return Value(g.e_d.str()); }, "s12")
                  .sized(900, kLine));
  c.push_back(textAt(1400, 930, "Hasta").sized(450, kLine));
  c.push_back(variableAt(
                  1850, 930, [&g] { return Value(g.e_h.str()); }, "s12")
                  .sized(900, kLine));
  // Callbacks count columns from 1 and kColumnX from 0, hence n - 1 for the position and n for the
  // value.
  for (int n = 1; n <= 8; ++n) {
    c.push_back(variableAt(kColumnX[n - 1], 1100, columnGetter(v.heading1, n), "s15")
                    .sized(kColumnWidth, kLine));
  }
  for (int n = 1; n <= 8; ++n) {
    c.push_back(variableAt(kColumnX[n - 1], 1267, columnGetter(v.heading2, n), "s15")
                    .sized(kColumnWidth, kLine));
  }
  return b;
}

Band detail(const ColumnarValues& v) {
  Band b;
  b.name = kColumnarDetail;
  b.at.height = 115;
  for (int n = 1; n <= 8; ++n) {
    // The first two columns show their marks in the picture the layout has always had for them.
    const char* picture = n <= 2 ? "N-10B" : "n-10b";
    b.controls.push_back(variableAt(kColumnX[n - 1], 0, columnGetter(v.mark, n), picture)
                             .sized(kColumnWidth, 115));
  }
  return b;
}

Band groupFooter(const ColumnarValues& v) {
  const dict::Globals& g = dict::glo();
  Band b;
  b.name = kColumnarFooter;
  b.at.height = 200;
  b.controls.push_back(variableAt(
                           0, 0, [&g] { return Value(g.rpmto.str()); }, "s20")
                           .sized(1300, kLine));
  b.controls.push_back(variableAt(
                           1350, 0, [&g] { return Value(g.descpmto.str()); }, "s50")
                           .sized(1950, kLine));
  for (int n = 1; n <= 8; ++n) {
    // Sums the same marks that the detail prints, tallied on the detail band, so its name must
    // stay the same in both places.
    Control sum = sumAt(kColumnX[n - 1], 0, columnGetter(v.mark, n), "n-10b");
    sum.sized(kColumnWidth, kLine).aligned(Align::Left).tallying({kColumnarDetail});
    b.controls.push_back(std::move(sum));
  }
  return b;
}

Band pageFooter(const ColumnarValues& v, const ColumnarVariant& variant) {
  Band b;
  b.name = "RPT:PAGEFOOTER";
  b.at.y = 10042;
  b.at.height = 458;
  b.controls.push_back(textAt(0, 40, "Gran Total de las Columnas:").sized(3000, kLine));
  for (int n = 1; n <= 8; ++n) {
    // The grand totals are not summed by the layout: they come ready from v.count, as the averages
    // do from v.average.
    b.controls.push_back(variableAt(kColumnX[n - 1], 40, columnGetter(v.count, n), "n-10b")
                             .sized(kColumnWidth, kLine));
  }
  if (variant.fixedLabel.empty()) {
    b.controls.push_back(variableAt(0, 240, v.label, "s34").sized(3000, kLine));
  } else {
    b.controls.push_back(textAt(0, 240, variant.fixedLabel).sized(3000, kLine));
  }
  for (int n = 1; n <= 8; ++n) {
    b.controls.push_back(
        variableAt(kColumnX[n - 1], 240, columnGetter(v.average, n), variant.averagePicture)
            .sized(kColumnWidth, kLine));
  }
  return b;
}
}  // namespace

ReportLayout columnarReportLayout(const ColumnarValues& values, const ColumnarVariant& variant) {
  ReportLayout l;
  l.paper = userPaper(14000, 11000);
  l.area = variant.area;
  l.font = Font{};  // Arial 8
  l.pageHeader = pageHeader(values, variant);
  l.pageFooter = pageFooter(values, variant);
  // The group has no header band, so its value and description appear only in the footer, after
  // its details.
  l.breaks.push_back(classificationBreak(kColumnarBreak, std::nullopt, groupFooter(values)));
  l.details.push_back(detail(values));
  return l;
}

ReportLayout qaru007(const ColumnarValues& values) {
  ColumnarVariant v;
  // The area must fit between the page bands. The header ends at 240 + 1440 = 1680, just above
  // 1688, and the area ends at 1688 + 8344 = 10032, just above the footer at 10042. A taller
  // header or footer needs a smaller area here.
  v.area = {240, 1688, 13313, 8344};
  v.companyPicture = "s40";
  v.companyWidth = 4000;
  v.reference = "Ref - Zebx:RptRPAnt";
  v.averagePicture = "n-12b";
  return columnarReportLayout(values, v);
}

}  // namespace qaru::layouts
