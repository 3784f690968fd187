/*
 * Describes the lookup windows of the sibling libraries as data and runs one of them by its
 * exported name. The descriptions are built at the first call of lookupCatalogue() and stay in one
 * static vector; findLookup() searches it by name, and runLookupNamed() passes the match on to
 * runLookup(). Tables are held as function pointers and fixed values as functions, so building the
 * catalogue reads neither a table definition nor a global. A lookup is callable by its exported
 * name only when lookup_libraries.cpp registers a procedure under the same name.
 */
#include "platform/lookups/lookup_catalogue.hpp"

#include "platform/dictionary/dictionary_globals.hpp"
#include "framework/runtime/error.hpp"
#include "framework/runtime/text.hpp"
#include "platform/dictionary/tables.hpp"

namespace qaru::lookups {
namespace {

// The width grows by 5 units a character but not below 40: 4 characters would give 20 and so
// become 40, while 20 characters give 100 and the picture "@s20".
LookupColumn code(std::string field, std::string heading, int characters) {
  return {std::move(field), std::move(heading), "@s" + std::to_string(characters),
          std::max(40, characters * 5)};
}
// The width stays 130 whatever the length; the character count only changes the picture. A 60
// character "Motivo" is shown with "@s60" in the same 130 units.
LookupColumn text(std::string field, std::string heading = "Descripción", int characters = 30) {
  return {std::move(field), std::move(heading), "@s" + std::to_string(characters), 130};
}
LookupColumn date(std::string field, std::string heading) {
  return {std::move(field), std::move(heading), "@d6.", 50};
}

// Assigns each member by name, so the order of the members in LookupDef can change without moving
// a value to the wrong place. With the last two arguments left out the lookup has no fixed fields
// and lists the whole table.
LookupDef lookup(std::string procedure, std::string library, const data::TableDef& (*table)(),
                 std::string key, std::string subject, std::vector<LookupColumn> columns,
                 std::vector<LookupFixedField> fixed = {}, bool fixedOnlyWhenGiven = false) {
  LookupDef l;
  l.procedure = std::move(procedure);
  l.library = std::move(library);
  l.table = table;
  l.key = std::move(key);
  l.subject = std::move(subject);
  l.columns = std::move(columns);
  l.fixed = std::move(fixed);
  l.fixedOnlyWhenGiven = fixedOnlyWhenGiven;
  return l;
}

// The order of the entries is the order lookupCatalogue() gives. The compiler does not check the
// field and key names: a misspelled one shows up when the lookup resolves it, or in the catalogue
// test, which checks the columns and the key of each entry.
std::vector<LookupDef> build() {
  using namespace dict;
  // These functions read their global each time a lookup asks for the value. Storing the value
  // itself would freeze it at the moment the catalogue was built, and a later change of GLO:INDICE
  // from "Area" to "Depto" would go on listing the "Area" rows.
  auto level = [] { return std::string(dict::glo().indice.str()); };
  auto company = [] { return std::string(dict::glo().ciausr.str()); };
  auto payrollType = [] { return std::string(dict::glo().tipo_nom.str()); };
  auto payrollClass = [] { return std::string(dict::glo().clase_nom.str()); };
  std::vector<LookupDef> all = {
      // QARB5, the consultation library.
      lookup("RB5:SLCEMP", "QARB5", empTable, "EMP:EMPLLAVE", "Empleado",
             {code("EMPLEADO", "Empleado", 20), text("APELLIDO", "Apellidos"),
              text("NOMBRE", "Nombres")}),
      lookup("RB5:SLCLGJCOL", "QARB5", lgjTable, "LGJ:LGJLLAVE", "Informe Columnario",
             {code("ColumnarReportCode", "Informe", 20),
              text("ColumnarReportDescription", "Descripción", 40)}),
      lookup("RB5:BRWTMT", "QARB5", tmtTable, "TMT:TMTLLAVE", "Motivo de Aumento",
             {code("RaiseMotiveCode", "Código", 2), text("MOTIVO", "Motivo", 60)}),
      lookup("RB5:BRWASO", "QARB5", asoTable, "ASO:ASOLLAVE", "Asociación",
             {code("AssociationCode", "Asociación", 4), text("DESCRIPCION")}),
      lookup("RB5:BRWAGC", "QARB5", agcTable, "AGC:AGCLLAVE", "Agrupación de Conceptos",
             {code("AgcCode", "Agrupación", 4), text("AgcDescription")}),
      lookup("RB5:BRWAGR", "QARB5", agrTable, "AGR:AGRLLAVE", "Agrupación",
             {code("GroupingCode", "Agrupación", 20), text("GroupingDescription")}),
      lookup("RB5:BRWTAG", "QARB5", tagTable, "TAG:TAGLLAVE", "Clase de Antigüedad",
             {code("SeniorityClassCode", "Clase", 2),
              text("SeniorityClassDescription"),
              {"SeniorityExtraYearDays", "Días por Año", "@n6.2", 45}}),
      lookup("RB5:SLCCPT", "QARB5", cptTable, "CPT:CPTLLAVE", "Concepto",
             {code("ConceptCode", "Concepto", 4), text("DESCRIPCION"),
              code("ConceptKind", "Tipo", 1)}),
      // QAPELIS, the common tables.
      lookup("PELIS:BRWCIU", "QAPELIS", ciuTable, "CIU:CIULLAVE", "Ciudad",
             {code("CityCode", "Ciudad", 5), text("NOMBRE", "Nombre", 40),
              text("DEPARTAMENTO", "Departamento")}),
      lookup("PELIS:BRWDCT", "QAPELIS", dctTable, "DCT:DCTLLAVE", "Clase de Documento",
             {code("DocumentClassCode", "Clase", 6), text("DocumentClassDescription")}),
      lookup("PELIS:BRWOFI", "QAPELIS", ofiTable, "OFI:OFILLAVE", "Oficio",
             {code("JobTitleCode", "Oficio", 20), text("DESCRIPCION", "Descripción", 60)}),
      lookup("PELIS:BRWREL", "QAPELIS", relTable, "REL:RELLLAVE", "Relación Laboral",
             {code("LabourRelationCode", "Relación", 20), text("DESCRIPCION")}),
      lookup("PELIS:BRWRSI", "QAPELIS", rsiTable, "RSI:RSILLAVE", "Relación Sindical",
             {code("UnionRelationCode", "Relación", 20), text("UnionRelationDescription")}),
      // QAVIN, the payroll library. The periods are those of the payroll
      // the caller names in GLO:TIPO_NOM and GLO:CLASE_NOM, all when blank.
      lookup("VIN:SLCNOM", "QAVIN", nomTable, "NOM:NOMLLAVE", "Nómina",
             {code("PayrollTypeKey", "Tipo", 4), code("PayrollClassKey", "Clase", 4),
              text("DESCRIPCION")}),
      lookup("VIN:SLCCPR1", "QAVIN", cprTable, "CPR:CPRLLAVE", "Periodo de Nómina",
             {code("CalendarPayrollType", "Tipo", 4), code("CalendarPayrollClass", "Clase", 4),
              code("CalendarYear", "Año", 4), code("MES", "Mes", 2), code("PERIODO", "Periodo", 2),
              date("F_INI", "Desde"), date("F_FIN", "Hasta")},
             {{"CalendarPayrollType", payrollType}, {"CalendarPayrollClass", payrollClass}}, true),
      // HOSK0: the values of the organisation level named in GLO:INDICE.
      lookup("HOSK0:BRWDTS", "HOSK0", dtsTable, "DTS:DTSLLAVE", "Valor del Nivel",
             {code("LevelValue", "Valor", 20), text("LevelValueDescription", "Descripción", 40)},
             {{"LevelLabel", level}}),
      lookup("HOSK0:BRWDTX", "HOSK0", dtxTable, "DTX:DTXLLAVE", "Valor del Nivel",
             {code("CompanyLevelValue", "Valor", 20),
              text("CompanyLevelValueDescription", "Descripción", 40)},
             {{"CompanyLevelLabel", level}, {"CompanyLevelCompany", company}}),
      // HOSK2: banks.
      lookup("HOSK2:BRWBCO", "HOSK2", bcoTable, "BCO:BCOLLAVE", "Banco",
             {code("BANCO", "Banco", 4), text("DESCRIPCION")}),
      // UNDA: contract types.
      lookup("YUND:BRWCTB", "UNDA", ctbTable, "CTB:CTBLLAVE", "Tipo de Contrato",
             {code("ContractTypeCode", "Tipo", 4), text("DESCRIPCION")}),
  };
  return all;
}

}  // namespace

// The local static is built by the first caller, and the language makes other threads wait until
// it is complete. The vector is constant afterwards, so references and pointers to its entries
// stay valid until the program ends.
const std::vector<LookupDef>& lookupCatalogue() {
  static const std::vector<LookupDef> all = build();
  return all;
}

// The pointer refers to an entry of the static catalogue; the caller does not own it. Should two
// entries share a name, the first one answers.
const LookupDef* findLookup(std::string_view procedure) {
  for (const LookupDef& l : lookupCatalogue()) {
    if (equalTextNoCase(l.procedure, procedure)) return &l;
  }
  return nullptr;
}

Response runLookupNamed(std::string_view procedure) {
  const LookupDef* l = findLookup(procedure);
  // Thrown before runLookup() is reached, so a request waiting in GLOBALREQUEST has not been taken
  // when the name is unknown.
  if (!l) throw RuntimeError("No existe la consulta " + std::string(procedure));
  return runLookup(*l);
}

}  // namespace qaru::lookups
