#include "criteria/criteria_chain.hpp"

#include "frame/globals.hpp"
#include "platform/dictionary/system_tables.hpp"
#include "platform/dictionary/table_files.hpp"

namespace qaru::criteria {

int criteriaChain(const ChainSpec& spec, const Chooser& chooser, const MessageSink& showMessage) {
  ModuleGlobals& g = glo();
  const int response = chooser ? chooser() : 2;
  if (response != 1) g.qcl.free();
  g.orden.clear();
  if (spec.emptiesFilter) g.filtrado.clear();
  auto refuse = [&](const BuildResult& r) {
    if (showMessage) showMessage(r.message);
    return response;
  };
  if (spec.preparation) {
    if (BuildResult r = spec.preparation(); !r) return refuse(r);
  }
  if (g.qcl.empty()) return response;
  if (spec.sqlForm) {
    if (BuildResult r = criteriaSqlFilterBuilder(dict::database().dialect()); !r) return refuse(r);
  } else if (BuildResult r = criteriaFilterBuilder(); !r) {
    return refuse(r);
  }
  if (spec.salaryJoin) {
    if (BuildResult r = currentSalaryJoin(); !r) return refuse(r);
  }
  if (spec.report) spec.report();
  return response;
}

BuildResult columnarDefinitionPreparation() {
  ModuleGlobals& g = glo();
  dict::Lgj& l = dict::lgj();
  l = {};
  l.columnarReportCode = g.informe.str();
  dict::fileOf(dict::lgjTable()).fetch("LGJLLAVE");
  g.filtrado = l.columnarReportFilter.clipped();
  g.orden = l.columnarReportOrder.clipped();
  return employeeRangeCondition();
}

ChainSpec columnarChain(std::function<void()> report) {
  ChainSpec spec;
  spec.emptiesFilter = true;
  spec.preparation = columnarDefinitionPreparation;
  spec.report = std::move(report);
  return spec;
}

ChainSpec orderOnlyChain(std::function<void()> report) {
  ChainSpec spec;
  spec.report = std::move(report);
  return spec;
}

ChainSpec socialSecurityChain(std::function<void()> report) {
  ChainSpec spec;
  spec.salaryJoin = false;
  spec.sqlForm = true;
  spec.report = std::move(report);
  return spec;
}

}  // namespace qaru::criteria
