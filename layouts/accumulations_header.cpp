/*
 * Builds the two pieces that the accumulated-concepts layouts share: a summed control and the page
 * header band. The header is sized from the report area it is given, so a layout must settle its
 * area first. Values are handed over as closures that read the global records and the caller's
 * line when they are called, not while the band is being built.
 */
#include <utility>

#include "frame/globals.hpp"
#include "layouts/accumulations_layouts.hpp"
#include "layouts/report_controls.hpp"

namespace qaru::layouts::accumulations {

using namespace report;

// The sum is tied to the band named kAccumulationDetail, so a layout using it must give its detail
// band that name. The chained calls change c in place.
Control total(int x, int y, Getter g, std::string picture, int width, TotalReset reset) {
  Control c = sumAt(x, y, std::move(g), std::move(picture));
  c.sized(width, kReportLine).aligned(Align::Right).resetOn(reset).tallying({kAccumulationDetail});
  return c;
}

Band pageHeader(const char* kind, const char* reference, const Area& area,
                const std::vector<Heading>& headings, const AccumulationLine& line) {
  // The closure below copies this pointer and reads the line later, so the caller's
  // AccumulationLine must outlive the band.
  const AccumulationLine* l = &line;
  const dict::Globals& g = dict::glo();
  const ModuleGlobals& m = glo();
  Band b;
  b.name = "RPT:HEADER";
  // The band starts at 200 and ends 20 above the report area: with area.y 1760 the height is 1540
  // and the bottom 1740.
  const int height = area.y - 220;
  b.at = {area.x, 200, area.width, height};
  std::vector<Control>& c = b.controls;
  c.push_back(imageAt(21, 21, 667, 719, "KELDOR.JPG").named("logo"));
  c.push_back(shownValue(760, 21, [&g] { return Value(g.empresa.str()); }, "@s40", 3500));
  c.push_back(pageNumberAt(area.width - 1400, 21, "pPagina <<<#p").sized(1400, kReportLine));
  Font bold;
  bold.points = 10;
  bold.bold = true;
  c.push_back(fixedText(2400, 198, "Agrupacion de Conceptos", 3000).inFont(bold));
  c.push_back(fixedText(area.width - 1750, 198, "Fecha :", 650).aligned(Align::Right));
  c.push_back(shownValue(area.width - 1050, 198, [&g] { return Value(g.fecha); }, "@d6.", 900));
  c.push_back(fixedText(760, 198, "Sistema - Tornavex", 1500));
  c.push_back(fixedText(760, 385, reference, 1600));
  c.push_back(shownValue(2400, 385, [&g] { return Value(g.usuario.str()); }, "@s12", 1000));
  c.push_back(fixedText(area.width - 1750, 385, "Hora :", 650).aligned(Align::Right));
  c.push_back(shownValue(area.width - 1050, 385, [&g] { return Value(g.hora); }, "@t4.", 900));
  c.push_back(fixedText(3400, 385, kind, 1000).inFont(bold));
  // The selection: the periods under "Desde" and "Hasta", then the grouping.
  c.push_back(fixedText(760, 620, "Seleccion        Desde            Hasta", 3000));
  c.push_back(fixedText(760, 800, "Periodos :", 800));
  // The parameters must stay references: the inner closures then refer to the global fields
  // themselves, whereas copies would be gone once this lambda returns.
  auto period = [&](int x, const CString<5>& year, const CString<3>& month,
                    const CString<3>& number) {
    c.push_back(shownValue(x, 800, [&year] { return Value(year.str()); }, "@s4", 330));
    c.push_back(shownValue(x + 340, 800, [&month] { return Value(month.str()); }, "@s2", 180));
    c.push_back(shownValue(x + 530, 800, [&number] { return Value(number.str()); }, "@s2", 180));
  };
  period(1640, m.ano_d, m.mes_d, m.prd_d);
  period(2640, m.ano_h, m.mes_h, m.prd_h);
  c.push_back(fixedText(760, 980, "Agrupacion :", 850));
  c.push_back(shownValue(1640, 980, [l] { return Value(l->grouping); }, "@s4", 400));
  const int top = height - 400, bottom = height - 230;
  for (const Heading& h : headings) {
    const Align a = h.right ? Align::Right : Align::Left;
    // The upper row is used just for two-line headings such as "Devengados" over "Valor". An empty
    // string skips it, but a null pointer would be read here.
    if (h.top[0] != '\0') c.push_back(fixedText(h.x, top, h.top, h.width).aligned(a));
    c.push_back(fixedText(h.x, bottom, h.title, h.width).aligned(a));
  }
  c.push_back(lineAt(0, height - 40, area.width, height - 40));
  return b;
}

}  // namespace qaru::layouts::accumulations
