#pragma once
// ZEBO:WINACU, "Por Agrupacion de Conceptos": the parameter window of the
// accumulated payroll concepts reports. The user picks the report kind ("Por
// Agrupación" or "Por Conceptos"), the concept grouping or the range of
// concepts, and a payroll with a range of its periods (the payroll and
// period block). "Informe" checks them, offers eleven classification fields
// in the chooser, builds the filter and order over the accumulations and runs
// the report of the kind; the window stays open for further reports.
#include <span>

#include "criteria/classification_catalog.hpp"
#include "frame/parameter_window.hpp"
#include "reports/accumulations/payroll_period_block.hpp"

namespace qaru::accumulations {

// The window's base order and filter over the accumulations.
inline constexpr const char* kAccumulationsOrder =
    "acu:tipo,acu:clase,acu:concepto,acu:ano,acu:mes,acu:periodo";
inline constexpr const char* kAccumulationsFilter =
    "acu:tipo & acu:clase = glo:tipo_nom & glo:clase_nom and acu:ano & acu:mes & acu:periodo >= "
    "glo:ano_d & glo:mes_d & glo:prd_d and acu:ano & acu:mes & acu:periodo <= glo:ano_h & "
    "glo:mes_h & glo:Prd_h";
inline constexpr const char* kConceptRangeFilter =
    " and acu:concepto >= glo:cpt_d and acu:concepto <= glo:cpt_h";
inline constexpr const char* kByGrouping = "Por Agrupación";
inline constexpr const char* kByConcepts = "Por Conceptos";

class WinAcu : public ParameterWindow {
 public:
  WinAcu();

 protected:
  void askDefaults() override;
  void setUp() override;
  Level takeAccepted(Level level) override;

 private:
  void visibility();
  Level report();

  PayrollPeriodBlock block_;
};

// The eleven classification fields the window offers in the chooser.
std::span<const criteria::CatalogRow> accumulationsClassification();

// Whether the grouping has a concept: a row of CAD with a concept code.
bool groupingHasConcepts(const std::string& grouping);

void zeboWinAcu();

}  // namespace qaru::accumulations
