// The demo employer's code tables, organisation structure, system variables
// and columnar report definitions: fixed rows, the same for every seed.
#include "platform/dictionary/demo_catalogue.hpp"
#include "platform/dictionary/demo_generator.hpp"
#include "platform/dictionary/tables.hpp"

namespace qaru::dict::demo {

namespace {

// Code tables whose record is a code followed by a description.
template <class Row>
void putPairs(Writers& w, const data::TableDef& table, const std::vector<CodeRow>& rows) {
  for (const CodeRow& r : rows) {
    Row row;
    // Both fields are reached by position, not by name: the record behind the table must have its
    // code as field 0 and its description as field 1. A record with another order would still
    // compile and fill the wrong columns.
    RecordRef ref(table.record, &row);
    ref.set(0, Value(r.code));
    ref.set(1, Value(r.description));
    w.put(table, row);
  }
}

void writeSecurityEntities(Writers& w) {
  const std::vector<CodeRow> services = {{"01", "Salud"},
                                         {"02", "Pensión"},
                                         {"03", "Riesgos laborales"},
                                         {"04", "Caja de compensación"}};
  // Runs parallel to the services by index, so a service added to the list needs its kind here
  // too; the loop is bounded by the services alone and would read past the end of this array.
  const char* kinds[] = {"S", "P", "R", "C"};
  for (std::size_t i = 0; i < services.size(); ++i) {
    Ser s;
    s.securityServiceCode = services[i].code;
    s.securityServiceDescription = services[i].description;
    s.securityServiceKind = kinds[i];
    w.put(serTable(), s);
  }
  // These rows do not say which service an entity belongs to; that link is made in the ESE rows of
  // the employees. The affiliations() method in demo_employees.cpp repeats these codes as literals
  // (for example "EPS010" under service "01" and "25-14" under "02"), so a code changed here must
  // change there as well.
  putPairs<Ess>(w, essTable(),
                {{"EPS010", "EPS Sura"},
                 {"EPS037", "Nueva EPS"},
                 {"EPS002", "Salud Total EPS"},
                 {"EPS005", "EPS Sanitas"},
                 {"EPS017", "Famisanar EPS"},
                 {"230201", "Protección S.A."},
                 {"230301", "Porvenir S.A."},
                 {"230901", "Skandia Pensiones"},
                 {"231001", "Colfondos S.A."},
                 {"25-14", "Colpensiones"},
                 {"14-23", "Positiva Compañía de Seguros"},
                 {"14-28", "ARL Sura"},
                 {"CCF04", "Comfama"},
                 {"CCF22", "Compensar"},
                 {"CCF56", "Comfenalco Valle"},
                 {"CCF33", "Comfamiliar Atlántico"}});
}

void writeAssociations(Writers& w) {
  putPairs<Aso>(w, asoTable(), associations());
  // Each entry is association, sub-code and description, read by index below. The association and
  // sub-code pairs are the ones memberships() in demo_employees.cpp gives to staff, such as "FE"
  // with "02" for voluntary savings; "MUT", which it also uses, has no entry here.
  const std::vector<std::vector<std::string>> links = {{"FE", "01", "Aporte ordinario"},
                                                       {"FE", "02", "Ahorro voluntario"},
                                                       {"SIN", "01", "Cuota sindical"},
                                                       {"COO", "01", "Aporte social"},
                                                       {"CLU", "01", "Cuota de sostenimiento"}};
  for (const auto& l : links) {
    Ascp a;
    a.linkAssociationCode = l[0];
    a.linkSubCode = l[1];
    a.linkDescription = l[2];
    w.put(ascpTable(), a);
  }
}

}  // namespace

// The lists from the catalogue also feed the employee maker, which picks jobs, banks and
// retirement reasons from them, so an edit there reaches the code tables and the staff together.
// Codes that the maker writes as literals, such as contract type "IND" or retirement reason "05",
// have to be kept in step by hand.
void writeCodeTables(Writers& w) {
  putPairs<Are>(w, areTable(), areas());
  putPairs<Dpt>(w, dptTable(), departments());
  for (const CostCentre& c : costCentres()) {
    Cco row;
    row.ccosto = c.code;
    row.descripcion = c.description;
    row.grupo = c.group;
    row.subgrupo = c.subgroup;
    w.put(ccoTable(), row);
  }
  // Only code and description are stored. The salary range, weight and plant flag of a title stay
  // in the catalogue, where the employee maker reads them.
  for (const JobTitle& j : jobTitles()) {
    Ofi row;
    row.jobTitleCode = j.code;
    row.descripcion = j.description;
    w.put(ofiTable(), row);
  }
  putPairs<Rel>(w, relTable(), labourRelations());
  putPairs<Rsi>(w, rsiTable(), unionRelations());
  putPairs<Tur>(w, turTable(), shifts());
  putPairs<Hor>(w, horTable(), schedules());
  putPairs<Dct>(w, dctTable(), documentClasses());
  for (const City& c : cities()) {
    Ciu row;
    row.cityCode = c.code;
    row.departamento = c.department;
    row.nombre = c.name;
    w.put(ciuTable(), row);
  }
  putPairs<Ctb>(w, ctbTable(), contractTypes());
  putPairs<Tmt>(w, tmtTable(), raiseMotives());
  putPairs<Bco>(w, bcoTable(), banks());
  putPairs<Dep>(w, depTable(), stateDepartments());
  putPairs<Mtr>(w, mtrTable(), retirementReasons());
  // Indemnity days per extra year of service: 20 below ten minimum wages, 15 from there.
  Tag t1{"01", "Salario inferior a 10 SMMLV", 20.0};
  Tag t2{"02", "Salario de 10 SMMLV o más", 15.0};
  w.put(tagTable(), t1);
  w.put(tagTable(), t2);
  // The demo salaries are already those of each working day, so every type multiplies by one.
  for (const auto& [code, description] : std::vector<std::pair<const char*, const char*>>{
           {"C", "Completa"}, {"D", "Diurna"}, {"N", "Nocturna"}, {"M", "Medio tiempo"}}) {
    // The four codes are those placement() derives for an employee's working day: shift "T3" gives
    // "N", otherwise schedule "MT" gives "M", "LV" gives "C" and the rest "D".
    Jor j{code, description, 1.0};
    w.put(jorTable(), j);
  }
  writeSecurityEntities(w);
  writeAssociations(w);
}

// List g holds the data of groupings()[g], so both must keep the same order, and groupings() may
// not have more entries than the four lists here. It stands outside the unnamed namespaces because
// demo_employees.cpp declares it too and draws employees' groupings from it.
const std::vector<std::vector<CodeRow>>& groupingData() {
  static const std::vector<std::vector<CodeRow>> v = {
      {{"FUT", "Fútbol"}, {"BAL", "Baloncesto"}, {"ATL", "Atletismo"}, {"NAT", "Natación"}},
      {{"PAU", "Primeros auxilios"},
       {"EVA", "Evacuación y rescate"},
       {"INC", "Control de incendios"}},
      {{"PRI", "Miembro principal"}, {"SUP", "Miembro suplente"}},
      {{"DAN", "Danzas folclóricas"}, {"MUS", "Grupo musical"}, {"TEA", "Teatro"}}};
  return v;
}

void writeOrganisation(Writers& w) {
  putPairs<Agr>(w, agrTable(), groupings());
  for (std::size_t g = 0; g < groupings().size(); ++g) {
    for (const CodeRow& d : groupingData()[g]) {
      Agd row;
      row.datumGroupingCode = groupings()[g].code;
      row.datumCode = d.code;
      row.datumDescription = d.description;
      w.put(agdTable(), row);
    }
  }
  // Levels whose values are kept per company go to DTX under company "01".
  std::vector<std::pair<std::string, std::vector<CodeRow>>> levels = {
      {"Area", areas()},
      {"Depto", departments()},
      {"Ubicacion", {}},
      {"Grupo",
       {{"G01", "Grupo administrativo"}, {"G02", "Grupo operativo"}, {"G03", "Grupo comercial"}}},
      {"Subgrupo",
       {{"G01-A", "Administrativo A"},
        {"G01-B", "Administrativo B"},
        {"G02-A", "Operativo A"},
        {"G02-B", "Operativo B"},
        {"G03-A", "Comercial A"},
        {"G03-B", "Comercial B"}}},
      {"Nivel",
       {{"N1", "Directivo"},
        {"N2", "Profesional"},
        {"N3", "Técnico y auxiliar"},
        {"N4", "Operativo"}}},
      {"ClaseEmpleado",
       {{"DIR", "Directivo"}, {"ADM", "Administrativo"}, {"VEN", "Ventas"}, {"OPE", "Operativo"}}},
      {"Division",
       {{"DIV-IND", "División industrial"},
        {"DIV-COM", "División comercial"},
        {"DIV-COR", "Corporativo"}}},
      {"SubDivision",
       {{"IND-PRD", "Producción"},
        {"IND-LOG", "Logística"},
        {"COM-NAL", "Ventas nacionales"},
        {"COR-ADM", "Administración corporativa"}}},
      {"Seccion",
       {{"SEC-L1", "Línea 1"},
        {"SEC-L2", "Línea 2"},
        {"SEC-MTO", "Mantenimiento"},
        {"SEC-ADM", "Oficinas"},
        {"SEC-VEN", "Fuerza de ventas"}}},
      {"Sucursal",
       {{"MED", "Sucursal Medellín"},
        {"BOG", "Sucursal Bogotá"},
        {"CAL", "Sucursal Cali"},
        {"BAQ", "Sucursal Barranquilla"}}},
      {"Proyecto", {{"P-ERP", "Implantación del ERP"}, {"P-EXP", "Expansión de la planta"}}},
      {"CCosto", {}}};
  // Filled by position: index 2 is "Ubicacion", left empty in the list above. A level inserted
  // before it would receive the locations instead.
  for (const Location& l : locations()) levels[2].second.push_back({l.code, l.description});
  // "CCosto" has to stay the last level, since the cost centres go to whichever entry is at the
  // back.
  for (const CostCentre& c : costCentres()) levels.back().second.push_back({c.code, c.description});
  for (const auto& [label, values] : levels) {
    // This one test decides both the flag in DTR and the table that takes the values. "Sucursal"
    // gives a DTR row with flag 1 and four DTX rows; "Nivel" gives flag 0 and four DTS rows.
    const bool perCompany = label == "Sucursal" || label == "Proyecto";
    Dtr d;
    d.levelLabel = label;
    d.levelName = label;
    d.levelCompanyFlag = perCompany ? 1 : 0;
    w.put(dtrTable(), d);
    for (const CodeRow& v : values) {
      if (perCompany) {
        Dtx x;
        x.companyLevelLabel = label;
        x.companyLevelValue = v.code;
        // The same company code as the value of the system variable "CiaUsuario", written by
        // writeSystemAndColumnar().
        x.companyLevelCompany = "01";
        x.companyLevelValueDescription = v.description;
        w.put(dtxTable(), x);
      } else {
        Dts s;
        s.levelLabel = label;
        s.levelValue = v.code;
        s.levelValueDescription = v.description;
        w.put(dtsTable(), s);
      }
    }
  }
}

namespace {
// One column of a columnar report: a heading split over two lines, the second possibly empty, and
// the condition an employee must meet. The condition is stored as text and is not checked here, so
// a mistake in it shows up only when a report uses it.
struct ColumnDef {
  const char* heading1;
  const char* heading2;
  const char* condition;
};
// A report with its columns. An empty filter or order is stored as it is, and the position of a
// column in the vector becomes its number.
struct Definition {
  const char* code;
  const char* description;
  const char* filter;
  const char* order;
  std::vector<ColumnDef> columns;
};

// Columns may overlap: in COL01 a single mother meets "Mujeres", "Solteros" and "Con hijos". The
// ranges of COL02 and COL03 do not, as each limit belongs to one side only: a salary of exactly
// 2600000 falls in "1 a 2", and an age of 25 in "Entre 25 y 39". The limits of COL02 are literal
// multiples (1, 2, 4 and 8) of 1300000 and do not follow kMinimumWage.
const std::vector<Definition>& columnarDefinitions() {
  static const std::vector<Definition> v = {
      {"COL01",
       "Sexo, estado civil e hijos",
       "",
       "emp:apellido",
       {{"Mujeres", "", "emp:sexo = 'F'"},
        {"Hombres", "", "emp:sexo = 'M'"},
        {"Casados", "", "emp:est_civil = 'CA'"},
        {"Solteros", "", "emp:est_civil = 'SO'"},
        {"Union", "Libre", "emp:est_civil = 'UN'"},
        {"Otros", "estados",
         "emp:est_civil <> 'CA' AND emp:est_civil <> 'SO' AND emp:est_civil <> 'UN'"},
        {"Con", "hijos", "emp:nro_hijos > 0"},
        {"Sin", "hijos", "emp:nro_hijos = 0"}}},
      {"COL02",
       "Rangos de salario mensual",
       "emp:estado = ''",
       "emp:apellido,emp:nombre",
       {{"Hasta 1", "SMMLV", "loc:salario <= 1300000"},
        {"1 a 2", "SMMLV", "loc:salario > 1300000 AND loc:salario <= 2600000"},
        {"2 a 4", "SMMLV", "loc:salario > 2600000 AND loc:salario <= 5200000"},
        {"4 a 8", "SMMLV", "loc:salario > 5200000 AND loc:salario <= 10400000"},
        {"Mas de 8", "SMMLV", "loc:salario > 10400000"}}},
      {"COL03",
       "Edad y antigüedad",
       "",
       "emp:empleado",
       {{"Menores", "de 25", "loc:edad < 25"},
        {"Entre 25", "y 39", "loc:edad >= 25 AND loc:edad < 40"},
        {"Entre 40", "y 54", "loc:edad >= 40 AND loc:edad < 55"},
        {"55 o", "mas", "loc:edad >= 55"},
        {"Menos de", "5 años", "loc:t_servicio < 5"},
        {"5 a 9", "años", "loc:t_servicio >= 5 AND loc:t_servicio < 10"},
        {"10 a 19", "años", "loc:t_servicio >= 10 AND loc:t_servicio < 20"},
        {"20 años", "o mas", "loc:t_servicio >= 20"}}},
      {"COL04",
       "Tipos de nómina",
       "",
       "",
       {{"Quincenal", "", "emp:tipo_nom = '01'"},
        {"Mensual", "", "emp:tipo_nom = '02'"},
        {"Semanal", "", "emp:tipo_nom = '03'"}}},
  };
  return v;
}
}  // namespace

void writeSystemAndColumnar(Writers& w) {
  // Each entry holds id, description, type and value, in the order the loop below reads them.
  // Amounts are turned into text because one column holds the values of every type.
  const std::vector<std::vector<std::string>> vars = {
      {"Rpt:Logo", "Logo de los informes", "Alfanumerica", "KELDOR.JPG"},
      {"NomEstruAdm", "Estructura Administrativa", "Alfanumerica", "S"},
      {"NomEmpresa", "Nombre de la empresa", "Alfanumerica", "Manufacturas Andinas S.A.S."},
      {"NitEmpresa", "NIT de la empresa", "Alfanumerica", "890.912.345-6"},
      {"CiaUsuario", "Compañía del usuario", "Alfanumerica", "01"},
      {"SalarioMinimo", "Salario mínimo mensual legal vigente", "Numerica",
       std::to_string(kMinimumWage)},
      {"AuxTransporte", "Auxilio de transporte mensual", "Numerica",
       std::to_string(kTransportAllowance)},
      // The last column of the listing of staff above an age: the job title.
      {"EMP:CAMPO", "Campo a visualizar", "Numerica", "Oficio"}};
  // The consultation user sees neither the first nor the third employee, nor the health
  // contribution (concept 100) of the second.
  for (const Rvs& r : {Rvs{"CONSULTA", "100001", ""}, Rvs{"CONSULTA", "100003", ""},
                       Rvs{"CONSULTA", "100002", "100"}}) {
    // The elements of the braced list are const, so put() is given a modifiable copy. The employee
    // codes match those of the maker, which numbers staff from 100001; the rows are written
    // whatever the number of employees asked for.
    Rvs row = r;
    w.put(rvsTable(), row);
  }
  for (const auto& v : vars) {
    Vsv row;
    row.idvariable = v[0];
    row.descripcion = v[1];
    row.tipo = v[2];
    row.valor = v[3];
    w.put(vsvTable(), row);
  }
  for (const Definition& d : columnarDefinitions()) {
    Lgj l;
    l.columnarReportCode = d.code;
    l.columnarReportDescription = d.description;
    l.columnarReportFilter = d.filter;
    l.columnarReportOrder = d.order;
    w.put(lgjTable(), l);
    // Restarts for each report and is raised before use, so columns count from 1: COL01 gets 1 to
    // 8, COL04 gets 1 to 3.
    std::int16_t n = 0;
    for (const ColumnDef& c : d.columns) {
      Crg row;
      // The report code is what ties a column row to its LGJ row.
      row.informe = d.code;
      row.columnDefNumber = ++n;
      row.columnDefHeading1 = c.heading1;
      row.columnDefHeading2 = c.heading2;
      row.columnDefCondition = c.condition;
      w.put(crgTable(), row);
    }
  }
}

}  // namespace qaru::dict::demo
