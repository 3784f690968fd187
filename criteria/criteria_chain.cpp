/*
 * Runs the chooser, the preparation, the builders and the report in that order, stopping at the
 * first refusal. The steps pass their results through the shared queue, filter and order instead
 * of arguments, so moving one changes what the next reads. windowCriteriaChain supplies the real
 * chooser and message box, and the last three functions only select steps.
 */
#include "criteria/criteria_chain.hpp"

#include "frame/globals.hpp"
#include "framework/window/message_box.hpp"
#include "framework/window/window_manager.hpp"
#include "platform/dictionary/system_tables.hpp"
#include "platform/dictionary/table_files.hpp"

namespace qaru::criteria {

Response criteriaChain(const ChainDef& setup, const Chooser& chooser,
                       const MessageSink& showMessage) {
  dict::Globals& g = dict::glo();
  const Response response = chooser ? chooser() : Response::Cancelled;
  // Emptying the queue is what stops an uncompleted choice at the empty test further down. The
  // preparation still runs before that test and can still show a refusal.
  if (response != Response::Completed) g.qcl.free();
  g.orden.clear();
  if (setup.emptiesFilter) g.filtrado.clear();
  // A refusal hands back the chooser's own response, so a caller can receive Completed although no
  // report ran.
  auto refuse = [&](const BuildResult& r) {
    if (showMessage) showMessage(r.message);
    return response;
  };
  if (setup.preparation) {
    if (BuildResult r = setup.preparation(); !r) return refuse(r);
  }
  // This tests for rows, not for chosen rows: a queue holding only unchosen rows goes on to the
  // builder and the report.
  if (g.qcl.empty()) return response;
  if (setup.builder) {
    if (BuildResult r = setup.builder(); !r) return refuse(r);
  } else if (BuildResult r = criteriaFilterBuilder(); !r) {
    return refuse(r);
  }
  if (setup.salaryJoin) {
    if (BuildResult r = currentSalaryJoin(); !r) return refuse(r);
  }
  if (setup.report) setup.report();
  return response;
}

Response windowCriteriaChain(const ChainDef& setup,
                             const std::function<void()>& chooserProcedure) {
  const Chooser chooser = [&chooserProcedure] {
    // Reset first, so that a Completed left by an earlier window is not taken for this chooser's
    // answer.
    requests().globalResponse = Response::Cancelled;
    if (chooserProcedure) chooserProcedure();
    return requests().globalResponse;
  };
  const MessageSink show = [](const std::string& text) {
    message(text, "Atencion", MessageIcon::Exclamation);
  };
  return criteriaChain(setup, chooser, show);
}

BuildResult columnarDefinitionPreparation() {
  ModuleGlobals& g = glo();
  dict::Globals& dg = dict::glo();
  dict::Lgj& l = dict::lgj();
  // The record is cleared before its key is filled, so the filter and order of a previously read
  // definition cannot carry over when the fetch finds nothing.
  l = {};
  l.columnarReportCode = g.informe.str();
  dict::fileOf(dict::lgjTable()).fetch("LGJLLAVE");
  dg.filtrado = l.columnarReportFilter.clipped();
  dg.orden = l.columnarReportOrder.clipped();
  return employeeRangeCondition();
}

ChainDef columnarChain(std::function<void()> report) {
  ChainDef setup;
  setup.emptiesFilter = true;
  setup.preparation = columnarDefinitionPreparation;
  setup.report = std::move(report);
  return setup;
}

ChainDef orderOnlyChain(std::function<void()> report) {
  ChainDef setup;
  setup.report = std::move(report);
  return setup;
}

ChainDef sqlFormChain(std::function<BuildResult()> builder, std::function<void()> report) {
  ChainDef setup;
  setup.salaryJoin = false;
  setup.builder = std::move(builder);
  setup.report = std::move(report);
  return setup;
}

}  // namespace qaru::criteria
