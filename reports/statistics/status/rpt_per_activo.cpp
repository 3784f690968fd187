/*
 * Lists the employees who have reached a minimum age, with city and, if configured, job title.
 * prepareOwn takes the parameters once per run and may refuse to start; takeRecord then computes
 * the age, drops those below the minimum, and looks up the related records. The printed layout,
 * the file line and the preview export all draw on line_ and the global record buffers, so those
 * must hold the current employee when they are read.
 */
#include "reports/statistics/status/rpt_per_activo.hpp"

#include "frame/globals.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "framework/runtime/text.hpp"
#include "platform/dictionary/code_tables.hpp"
#include "platform/dictionary/employee_tables.hpp"
#include "platform/dictionary/table_files.hpp"
#include "platform/dictionary/tables.hpp"
#include "platform/liquidation/system_variables.hpp"
#include "reports/common/selection_rules.hpp"

namespace qaru::statistics {

namespace {
constexpr const char* kProcedure = "Zebo:RptPerActivo";
}  // namespace

reports::ReportDef RptPerActivo::setup() const {
  reports::ReportDef s = statusDef(
      kProcedure, [this] { return layouts::qaru067(line_); }, layouts::kAgeGeometry,
      dict::definedTables({"ARE", "CCO", "CIU", "CTB", "HOR", "REL", "TMT", "TUR", "VSV", "NOM",
                           "DEP", "OFI", "RSI", "DCT", "TNM", "HSL", "EMP"}));
  // The export definition is built only when the factory is called, and it points into this
  // object, so the report must still be alive then.
  s.previewExport = [this] { return std::make_unique<reports::PreviewExport>(exportDef()); };
  return s;
}

void RptPerActivo::bind(expr::Binder& binder) {
  const layouts::AgeLine* l = &line_;
  bindEmployeeListNames(binder,
            [l](const std::string& n) -> report::Getter {
              if (n == "loc:string") return [l] { return Value(l->string); };
              if (n == "loc:string1") return [l] { return Value(l->string1); };
              if (n == "loc:t_anos") return [l] { return Value(l->t_anos); };
              if (n == "loc:t_fecha") return [l] { return Value(l->t_fecha); };
              if (n == "loc:csc") return [l] { return Value(l->csc); };
              if (n == "loc:nro") return [l] { return Value(l->nro); };
              if (n == "loc:dato") return [l] { return Value(l->dato); };
              if (n == "loc:campo") return [l] { return Value(l->campo); };
              return {};
            });
}

// The minimum age, the system variable of the last column and the order the
// report adds to the window's.
Level RptPerActivo::prepareOwn() {
  line_ = {};
  printed_ = false;
  minimum_ = glo().edad_minima;
  // A refusal leaves before the shared order is extended, so a rejected run adds no column to it.
  if (const std::string refused = minimumAgeRefusal(minimum_); !refused.empty())
    return refuse(refused);
  today_ = today();
  campo_ = cutText(liquidation::leerVsv("EMP:CAMPO", 0, "Campo a visualizar", "Numerica", ""), 15);
  // This extends the order kept as text in the globals; orderTail gives the same column to the
  // statement that runs. Change both together.
  extendOrder("EMP.F_NACE");
  return Level::Benign;
}

report::TakeResult RptPerActivo::takeRecord() {
  printed_ = false;
  const dict::Emp& e = dict::emp();
  reports::employeeNameLine();
  line_.string = "ACTIVO MAYOR DE N AÑOS";
  line_.string1 = cutText(e.empleado.str(), 12);
  line_.d_string1 = "Empleado";
  line_.d_anos = "Edad";
  line_.d_fecha = "F. Nacimiento";
  line_.t_anos = ageInYears(today_, e.f_nace);
  line_.t_fecha = e.f_nace;
  line_.campo = campo_;
  // With any other setting dato stays blank, as prepareOwn left it. The buffer is cleared before
  // the fetch so that only the key is set, and again after a failed one, in which case dato shows
  // the code without a description.
  if (campo_ == "Oficio") {
    dict::Ofi& o = dict::ofi();
    o = {};
    o.jobTitleCode = e.oficio.str();
    if (!dict::fileOf(dict::ofiTable()).fetch("OFILLAVE")) o = {};
    line_.dato = cutText(e.oficio.clipped() + " " + o.descripcion.clipped(), 30);
  }
  // The minimum itself is included: with a minimum of 60, an age of 59 is filtered and 60 is
  // printed. The test stands before the counter, so filtered employees leave no gaps in the
  // numbering.
  if (line_.t_anos < minimum_) return report::TakeResult::Filtered;
  line_.nro = 1;
  // Only prepareOwn resets csc, so the numbering runs on across groups.
  ++line_.csc;
  dict::Ciu& c = dict::ciu();
  c = {};
  c.cityCode = e.ciudad.str();
  // fileLine and exportDef read the city name from this buffer. Clearing it after a failed fetch
  // keeps a previous employee's city off this line.
  if (!dict::fileOf(dict::ciuTable()).fetch("CIULLAVE")) c = {};
  groupBreak().apply();
  print(layouts::kStatusDetail);
  printed_ = true;
  return report::TakeResult::Ok;
}

std::optional<report::FileLine> RptPerActivo::fileLine() const {
  // takeRecord lowers printed_ on entry and raises it after printing, so a filtered employee
  // produces no file line. The fields below follow the same order as the columns in exportDef.
  if (!printed_) return std::nullopt;
  const dict::Globals& g = dict::glo();
  report::FileLine l;
  l.text(g.camrpmto.str())
      .text(g.rpmto.str())
      .text(g.descpmto.str())
      .plain(line_.csc)
      .text(line_.string1)
      .text(glo().apenmb.str())
      .plain(line_.t_anos)
      .date(line_.t_fecha)
      .text(dict::ciu().nombre.str())
      .text(line_.dato)
      .plain(line_.nro);
  return l;
}

// The eleven columns of "Exportacion", from the values the line printed.
reports::PreviewExportDef RptPerActivo::exportDef() const {
  // The getters hold pointers, not copies, and so return the values current at the moment of each
  // call.
  const layouts::AgeLine* l = &line_;
  const dict::Globals* g = &dict::glo();
  return {.procedureName = kProcedure,
          .title = "Report the VSV",
          .columns = {{"CAMRPMTO", "@S20", [g] { return Value(g->camrpmto.str()); }},
                      {"RPMTO", "@S20", [g] { return Value(g->rpmto.str()); }},
                      {"DESCPMTO", "@S20", [g] { return Value(g->descpmto.str()); }},
                      {"csc", "@n-5", [l] { return Value(l->csc); }},
                      {"string1", "@s12", [l] { return Value(l->string1); }},
                      {"apenmb", "@S20", [] { return Value(glo().apenmb.str()); }},
                      {"t_anos", "@n-5", [l] { return Value(l->t_anos); }},
                      {"t_fecha", "@d6.", [l] { return Value(static_cast<double>(l->t_fecha)); }},
                      {"NOMBRE", "@s45", [] { return Value(dict::ciu().nombre.str()); }},
                      {"dato", "@s30", [l] { return Value(l->dato); }},
                      {"nro", "@n-3", [l] { return Value(l->nro); }}},
          .bands = {}};
}

void zeboRptPerActivo() {
  RptPerActivo r;
  r.run();
}

QARU_EXPORT_PROCEDURE("ZEBO:RPTPERACTIVO", zeboRptPerActivo);

}  // namespace qaru::statistics
