/*
 * Maps the labels a user can pick to employee columns, codes and descriptions. The catalogue feeds
 * the chooser queue and gives the column for a label; kFields gives the by-field reports two
 * functions per label, both reading the current EMP row, so that row must be loaded before they
 * are called. Most descriptions come from a code table through fetched, which works in the shared
 * dictionary buffers, while sex and marital status are named in the code itself.
 */
#include "reports/statistics/headcount/headcount_fields.hpp"

#include "framework/runtime/text.hpp"
#include "platform/dictionary/code_tables.hpp"
#include "platform/dictionary/employee_tables.hpp"
#include "platform/dictionary/payroll_tables.hpp"
#include "platform/dictionary/table_files.hpp"

namespace qaru::statistics {

// The labels are lookup keys as well as screen text: catalogColumn and headcountField compare them
// exactly, so a label changed here must change in kFields too. The two date fields at the end have
// no entry in kFields, as they are counted by years and not by code.
const std::vector<CatalogField>& headcountCatalog() {
  static const std::vector<CatalogField> rows{
      {"Oficio", "emp:oficio"},
      {"Nomina", "emp:clase_nom"},
      {"Area", "emp:area"},
      {"Departamento", "emp:dpto"},
      {"Centro Costos", "emp:ccosto"},
      {"Relacion Laboral", "emp:rel_laboral"},
      {"Relacion Sindical", "emp:rel_sindical"},
      {"Turno", "emp:turno"},
      {"Sexo", "emp:sexo"},
      {"Horario", "emp:horario"},
      {"Clase de Documento", "emp:clase_docto"},
      {"Estado Civil", "emp:est_civil"},
      {"Ciudad", "emp:ciudad"},
      {"Tipo de Contrato", "emp:tp_contr"},
      {"Años de Servicio", "emp:f_antiguedad"},
      {"Edad", "emp:f_nace"}};
  return rows;
}

// Only adds: the queue is not emptied first, so a second call on the same queue would list the
// labels twice.
void fieldCatalogFill(Queue<QclaRecord>& q) {
  for (const CatalogField& f : headcountCatalog()) {
    q.buffer().campo = f.campo;
    q.buffer().desc = f.desc;
    q.add();
  }
  // Byte order: "Area" before "Años de Servicio", as the labels are stored.
  q.sort(Queue<QclaRecord>::Order().ascending<&QclaRecord::campo>());
}

// Trailing blanks of the label are dropped, but letter case counts: "Oficio  " gives "emp:oficio",
// while "OFICIO" gives an empty string.
std::string catalogColumn(const std::string& label) {
  const std::string l = clip(label);
  for (const CatalogField& f : headcountCatalog())
    if (l == f.campo) return f.desc;
  return {};
}

namespace {

// Makes codes comparable: "ab  " and "AB" both become "AB" and so count on one line.
std::string folded(const std::string& code) { return upper(clip(code)); }

// Clears the buffer, sets its key, fetches; a code without a row reads blank.
template <class T, class Set>
const T& fetched(T& buffer, const data::TableDef& table, const char* key, Set set) {
  // Empties the shared buffer so that no value of an earlier row stays beside the key parts that
  // set fills in.
  buffer = {};
  set(buffer);
  // After a failed fetch the buffer still holds the key just set; emptying it makes the
  // description blank.
  if (!dict::fileOf(table).fetch(key)) buffer = {};
  // This refers to the table's shared buffer, which the next fetch on that table overwrites, so
  // the callers below take the string out at once.
  return buffer;
}

// Looked up at each call, so the functions below see whichever employee row is current then.
const dict::Emp& e() { return dict::emp(); }

// Label, heading, code, description. The lambdas capture nothing, which is what lets them convert
// to the plain function pointers of HeadcountField.
const HeadcountField kFields[] = {
    {"Oficio", "OFICIO", [] { return folded(e().oficio.str()); },
     [] {
       // The key takes the code as the employee row holds it; the folded form serves only for
       // grouping and printing. The other table lookups below do the same.
       return fetched(dict::ofi(), dict::ofiTable(), "OFILLAVE",
                      [](dict::Ofi& b) { b.jobTitleCode = e().oficio.str(); })
           .descripcion.str();
     }},
    // One line per payroll type and class: the code shows both.
    {"Nomina", "NOMINA",
     [] { return folded(e().clase_nom.str()) + " " + folded(e().tipo_nom.str()); },
     [] {
       // The key has two parts and both must be set, or the row of another payroll type could
       // answer. The printed code joins them class first: class "a" with type "01" reads "A 01".
       return fetched(dict::nom(), dict::nomTable(), "NOMLLAVE",
                      [](dict::Nom& b) {
                        b.payrollTypeKey = e().tipo_nom.str();
                        b.payrollClassKey = e().clase_nom.str();
                      })
           .descripcion.str();
     }},
    {"Area", "AREA", [] { return folded(e().area.str()); },
     [] {
       return fetched(dict::are(), dict::areTable(), "ARELLAVE",
                      [](dict::Are& b) { b.areaCode = e().area.str(); })
           .areaDescription.str();
     }},
    {"Departamento", "DEPARTAMENTO", [] { return folded(e().dpto.str()); },
     [] {
       return fetched(dict::dpt(), dict::dptTable(), "DPTLLAVE",
                      [](dict::Dpt& b) { b.departmentCode = e().dpto.str(); })
           .departmentDescription.str();
     }},
    {"Centro Costos", "CENTRO DE COSTO", [] { return folded(e().ccosto.str()); },
     [] {
       return fetched(dict::cco(), dict::ccoTable(), "CCOLLAVE",
                      [](dict::Cco& b) { b.ccosto = e().ccosto.str(); })
           .descripcion.str();
     }},
    {"Relacion Laboral", "RELACION LABORAL", [] { return folded(e().rel_laboral.str()); },
     [] {
       return fetched(dict::rel(), dict::relTable(), "RELLLAVE",
                      [](dict::Rel& b) { b.labourRelationCode = e().rel_laboral.str(); })
           .descripcion.str();
     }},
    {"Relacion Sindical", "RELACION SINDICAL", [] { return folded(e().rel_sindical.str()); },
     [] {
       return fetched(dict::rsi(), dict::rsiTable(), "RSILLAVE",
                      [](dict::Rsi& b) { b.unionRelationCode = e().rel_sindical.str(); })
           .unionRelationDescription.str();
     }},
    {"Turno", "TURNO", [] { return folded(e().turno.str()); },
     [] {
       return fetched(dict::tur(), dict::turTable(), "TURLLAVE",
                      [](dict::Tur& b) { b.shiftCode = e().turno.str(); })
           .shiftDescription.str();
     }},
    // A blank or unknown sex is its own line, never counted as a man.
    {"Sexo", "SEXO", [] { return folded(e().sexo.str()); },
     [] {
       const std::string s = folded(e().sexo.str());
       // The comparison is on the folded code, so "f" also reads "Femenino".
       return std::string(s == "F" ? "Femenino" : s == "M" ? "Masculino" : "Sin dato");
     }},
    {"Horario", "HORARIO", [] { return folded(e().horario.str()); },
     [] {
       return fetched(dict::hor(), dict::horTable(), "HORLLAVE",
                      [](dict::Hor& b) { b.scheduleCode = e().horario.str(); })
           .scheduleDescription.str();
     }},
    {"Clase de Documento", "CLASE DE DOCUMENTO", [] { return folded(e().clase_docto.str()); },
     [] {
       return fetched(dict::dct(), dict::dctTable(), "DCTLLAVE",
                      [](dict::Dct& b) { b.documentClassCode = e().clase_docto.str(); })
           .documentClassDescription.str();
     }},
    {"Ciudad", "CIUDAD", [] { return folded(e().ciudad.str()); },
     [] {
       return fetched(dict::ciu(), dict::ciuTable(), "CIULLAVE",
                      [](dict::Ciu& b) { b.cityCode = e().ciudad.str(); })
           .nombre.str();
     }},
    {"Tipo de Contrato", "TIPO DE CONTRATO", [] { return folded(e().tp_contr.str()); },
     [] {
       return fetched(dict::ctb(), dict::ctbTable(), "CTBLLAVE",
                      [](dict::Ctb& b) { b.contractTypeCode = e().tp_contr.str(); })
           .descripcion.str();
     }},
    {"Estado Civil", "ESTADO CIVIL", [] { return folded(e().est_civil.str()); },
     [] {
       const std::string s = folded(e().est_civil.str());
       static const char* const kNames[][2] = {{"SO", "Soltero"},
                                               {"CA", "Casado"},
                                               {"VI", "Viudo"},
                                               {"UN", "Union Libre"},
                                               {"SE", "Separado"}};
       // A code outside the table, blank included, falls through to "Otros": "ca" folds to "CA"
       // and reads "Casado", "XX" reads "Otros". The code function still returns "XX", so
       // different unknown codes keep different keys.
       for (const auto& n : kNames)
         if (s == n[0]) return std::string(n[1]);
       return std::string("Otros");
     }},
};

}  // namespace

// Points into the static table, so the caller may keep the pointer and must not free it. "Edad"
// and "Años de Servicio" are in the catalogue but give nullptr here.
const HeadcountField* headcountField(const std::string& label) {
  const std::string l = clip(label);
  for (const HeadcountField& f : kFields)
    if (l == f.label) return &f;
  return nullptr;
}

}  // namespace qaru::statistics
