/*
 * Hands out constant lists, built on the first call of their function and returned by reference to
 * the same vector from then on. The lists refer to one another by plain code strings: a job title
 * names an area, a department and cost centres, a location names a city, and a city code begins
 * with the code of its state department. Nothing here checks those links, so a code changed in one
 * list has to be changed in the lists that quote it. The static locals are initialised once even
 * when several threads arrive together, and callers get const access.
 */
#include "platform/dictionary/demo_catalogue.hpp"

namespace qaru::dict::demo {

// An entry is a complete given name, which may be two words: "Luisa Fernanda" is one element, so a
// full name cannot be split back into its parts by spaces. In UTF-8 an accented letter takes two
// bytes, so size() counts more than the letters: "Ángela María" has 12 characters but 14 bytes,
// which matters when a name goes into a field of fixed width.
const std::vector<std::string>& womenNames() {
  static const std::vector<std::string> v = {
      "María Camila",  "Luisa Fernanda", "Ana María",     "Valentina",
      "Daniela",       "Paula Andrea",   "Sara",          "Juliana",
      "Natalia",       "Laura",          "Diana Marcela", "Claudia Patricia",
      "Sandra Milena", "Gloria Inés",    "Luz Marina",    "Martha Lucía",
      "Catalina",      "Manuela",        "Isabella",      "Yuliana",
      "Carolina",      "Alejandra",      "Beatriz Elena", "Adriana",
      "Mónica",        "Liliana",        "Paola",         "Ángela María",
      "Viviana",       "Lina Marcela"};
  return v;
}

// Shares no entry with womenNames(), so the list a given name came from can be told from the name
// alone. Both lists hold 30 names; code that picks by index should still take size() from the list
// it reads, since nothing keeps the two equally long.
const std::vector<std::string>& menNames() {
  static const std::vector<std::string> v = {
      "Juan Carlos", "Andrés Felipe", "Carlos Alberto",  "Jorge Iván", "Luis Fernando",
      "Juan David",  "Santiago",      "Sebastián",       "Alejandro",  "Mateo",
      "Daniel",      "Felipe",        "John Jairo",      "Jhon Fredy", "Óscar Darío",
      "William",     "Hernán",        "Diego Alejandro", "Camilo",     "Esteban",
      "Julián",      "Mauricio",      "Ricardo",         "Fabio",      "Gustavo Adolfo",
      "José Luis",   "Nicolás",       "Cristian",        "Duván",      "Edwin"};
  return v;
}

// Single surnames, 50 of them without repeats. Two independent picks give 50 x 50 = 2500 ordered
// pairs, 50 of which are the same surname twice, so a pair is not a unique key for a person.
const std::vector<std::string>& surnames() {
  static const std::vector<std::string> v = {
      "Restrepo", "Gómez",   "Rodríguez", "Martínez",  "López",     "García",    "Hernández",
      "Zapata",   "Álvarez", "Ramírez",   "Muñoz",     "Jaramillo", "Vélez",     "Cardona",
      "Ospina",   "Giraldo", "Arango",    "Echeverri", "Londoño",   "Mejía",     "Betancur",
      "Quintero", "Castaño", "Ríos",      "Sánchez",   "Torres",    "Díaz",      "Vargas",
      "Moreno",   "Rojas",   "Osorio",    "Salazar",   "Correa",    "Montoya",   "Henao",
      "Agudelo",  "Duque",   "Palacio",   "Uribe",     "Pérez",     "Gutiérrez", "Peña",
      "Suárez",   "Acevedo", "Bedoya",    "Cano",      "Franco",    "Marín",     "Serna",
      "Tobón"};
  return v;
}

// Only the kind of street, without number or trailing space; whoever builds an address adds the
// rest. "Vía" and the others are equal entries here, with no weight to make one more frequent than
// another.
const std::vector<std::string>& streets() {
  static const std::vector<std::string> v = {"Calle",       "Carrera", "Diagonal",
                                             "Transversal", "Avenida", "Vía"};
  return v;
}

// The first two digits of a code are the state department's code in stateDepartments(): "05360"
// gives "05", Antioquia. Go by those digits and not by the department name, because the texts can
// differ: Bogotá has "Bogotá" here and "Bogotá, D.C." there. A city in a further department needs
// a row in that list too.
const std::vector<City>& cities() {
  // Codes are strings because the leading zero counts: "05001" turned into a number and back would
  // be "5001" and match nothing. The phone prefix does not identify a department: "601" serves
  // Bogotá and Cundinamarca, "605" Atlántico and Bolívar, "606" Risaralda and Caldas.
  static const std::vector<City> v = {{"05001", "Medellín", "Antioquia", "604"},
                                      {"05360", "Itagüí", "Antioquia", "604"},
                                      {"05266", "Envigado", "Antioquia", "604"},
                                      {"05088", "Bello", "Antioquia", "604"},
                                      {"05615", "Rionegro", "Antioquia", "604"},
                                      {"11001", "Bogotá, D.C.", "Bogotá", "601"},
                                      {"25754", "Soacha", "Cundinamarca", "601"},
                                      {"76001", "Cali", "Valle del Cauca", "602"},
                                      {"76520", "Palmira", "Valle del Cauca", "602"},
                                      {"08001", "Barranquilla", "Atlántico", "605"},
                                      {"13001", "Cartagena de Indias", "Bolívar", "605"},
                                      {"68001", "Bucaramanga", "Santander", "607"},
                                      {"66001", "Pereira", "Risaralda", "606"},
                                      {"17001", "Manizales", "Caldas", "606"}};
  return v;
}

// City codes of each location are in cities(); the plant is in Itagüí.
const std::vector<Location>& locations() {
  // The weights add up to 30 + 40 + 8 + 10 + 7 + 5 = 100, so they read directly as percentages:
  // the plant has 40 of every 100. Changing one shifts the share of the others unless the total is
  // kept. Three locations share branch "MED", which thus carries 30 + 40 + 8 = 78, so a branch
  // does not determine a location or a city.
  static const std::vector<Location> v = {
      {"SEDE-MED", "Sede principal Medellín", "05001", "MED", 30},
      {"PLANTA-ITA", "Planta de producción Itagüí", "05360", "MED", 40},
      {"CEDI-RIO", "Centro de distribución Rionegro", "05615", "MED", 8},
      {"OF-BOG", "Oficina regional Bogotá", "11001", "BOG", 10},
      {"OF-CAL", "Oficina regional Cali", "76001", "CAL", 7},
      {"OF-BAQ", "Oficina regional Barranquilla", "08001", "BAQ", 5}};
  return v;
}

// The first digit of a code goes with the group: 1 ADMINISTRACION, 2 PRODUCCION, 3 COMERCIAL, 4
// LOGISTICA. The group is still stored in the row, so a new centre has to state it consistently. A
// subgroup has meaning only together with its group, since "01" and "02" occur in all four: "01"
// under PRODUCCION is the two production lines, under COMERCIAL the sales of Antioquia and Bogotá.
const std::vector<CostCentre>& costCentres() {
  static const std::vector<CostCentre> v = {
      {"1010", "Gerencia General", "ADMINISTRACION", "01"},
      {"1020", "Contabilidad y Finanzas", "ADMINISTRACION", "01"},
      {"1030", "Gestión Humana", "ADMINISTRACION", "02"},
      {"1040", "Tecnología", "ADMINISTRACION", "02"},
      {"1050", "Jurídica", "ADMINISTRACION", "01"},
      {"2010", "Producción línea 1", "PRODUCCION", "01"},
      {"2020", "Producción línea 2", "PRODUCCION", "01"},
      {"2030", "Mantenimiento", "PRODUCCION", "02"},
      {"2040", "Control de calidad", "PRODUCCION", "02"},
      {"3010", "Ventas Antioquia", "COMERCIAL", "01"},
      {"3020", "Ventas Bogotá", "COMERCIAL", "01"},
      {"3030", "Ventas Occidente", "COMERCIAL", "02"},
      {"3040", "Ventas Costa", "COMERCIAL", "02"},
      {"4010", "Logística y despachos", "LOGISTICA", "01"},
      {"4020", "Compras", "LOGISTICA", "02"}};
  return v;
}

// The weights add up to 97, not 100, so a share is the weight divided by the sum: OPE01 has 34 /
// 97, about 35 percent. A weighted pick has to add up the list first; drawing from 1 to 100 would
// leave 98 to 100 without a title. Areas, departments and cost centres quoted here exist in
// areas(), departments() and costCentres(), and each row of those three lists is used by at least
// one title.
const std::vector<JobTitle>& jobTitles() {
  // Values are matched to the JobTitle fields by position, and many neighbours are strings, so
  // swapped values still compile: kMonthly and kSecondClass are both "02". Payroll type and class
  // join into the payroll code, which makes GER01 "0201", TEC01 "0102" and OPE01 "0301". The cost
  // centres need their single pair of braces: a second pair around two literals would be taken as
  // one string built from two pointers.
  static const std::vector<JobTitle> v = {{"GER01",
                                           "Gerente General",
                                           "ADM",
                                           "D01",
                                           {"1010"},
                                           22000000,
                                           28000000,
                                           kMonthly,
                                           kFirstClass,
                                           "DIR",
                                           "N1",
                                           false,
                                           1},
                                          {"DIR01",
                                           "Director Financiero",
                                           "FIN",
                                           "D02",
                                           {"1020"},
                                           12000000,
                                           16000000,
                                           kMonthly,
                                           kFirstClass,
                                           "DIR",
                                           "N1",
                                           false,
                                           1},
                                          {"DIR02",
                                           "Director de Gestión Humana",
                                           "GH",
                                           "D04",
                                           {"1030"},
                                           10000000,
                                           14000000,
                                           kMonthly,
                                           kFirstClass,
                                           "DIR",
                                           "N1",
                                           false,
                                           1},
                                          {"DIR03",
                                           "Director Comercial",
                                           "COM",
                                           "D06",
                                           {"3010"},
                                           11000000,
                                           15000000,
                                           kMonthly,
                                           kFirstClass,
                                           "DIR",
                                           "N1",
                                           false,
                                           1},
                                          {"JPL01",
                                           "Jefe de Planta",
                                           "PRD",
                                           "D08",
                                           {"2010", "2020"},
                                           7000000,
                                           9500000,
                                           kMonthly,
                                           kFirstClass,
                                           "DIR",
                                           "N2",
                                           false,
                                           2},
                                          {"CON01",
                                           "Contador",
                                           "FIN",
                                           "D02",
                                           {"1020"},
                                           4500000,
                                           6500000,
                                           kFortnightly,
                                           kFirstClass,
                                           "ADM",
                                           "N2",
                                           false,
                                           2},
                                          {"ANO01",
                                           "Analista de Nómina",
                                           "GH",
                                           "D03",
                                           {"1030"},
                                           2800000,
                                           4200000,
                                           kFortnightly,
                                           kFirstClass,
                                           "ADM",
                                           "N2",
                                           false,
                                           3},
                                          {"ING01",
                                           "Ingeniero de Sistemas",
                                           "TEC",
                                           "D10",
                                           {"1040"},
                                           4200000,
                                           7000000,
                                           kFortnightly,
                                           kFirstClass,
                                           "ADM",
                                           "N2",
                                           false,
                                           4},
                                          {"ABO01",
                                           "Abogado Laboral",
                                           "JUR",
                                           "D01",
                                           {"1050"},
                                           4500000,
                                           7500000,
                                           kFortnightly,
                                           kFirstClass,
                                           "ADM",
                                           "N2",
                                           false,
                                           1},
                                          {"AUX01",
                                           "Auxiliar Contable",
                                           "FIN",
                                           "D02",
                                           {"1020"},
                                           1600000,
                                           2300000,
                                           kFortnightly,
                                           kFirstClass,
                                           "ADM",
                                           "N3",
                                           false,
                                           5},
                                          {"SEC01",
                                           "Secretaria Ejecutiva",
                                           "ADM",
                                           "D01",
                                           {"1010", "1030"},
                                           1700000,
                                           2500000,
                                           kFortnightly,
                                           kFirstClass,
                                           "ADM",
                                           "N3",
                                           false,
                                           3},
                                          {"VEN01",
                                           "Asesor Comercial",
                                           "COM",
                                           "D06",
                                           {"3010", "3020", "3030", "3040"},
                                           1500000,
                                           3200000,
                                           kFortnightly,
                                           kFirstClass,
                                           "VEN",
                                           "N3",
                                           false,
                                           14},
                                          {"TEC01",
                                           "Técnico de Mantenimiento",
                                           "PRD",
                                           "D09",
                                           {"2030"},
                                           2000000,
                                           3100000,
                                           kFortnightly,
                                           kSecondClass,
                                           "OPE",
                                           "N3",
                                           true,
                                           6},
                                          {"CAL01",
                                           "Inspector de Calidad",
                                           "PRD",
                                           "D08",
                                           {"2040"},
                                           1800000,
                                           2600000,
                                           kFortnightly,
                                           kSecondClass,
                                           "OPE",
                                           "N3",
                                           true,
                                           4},
                                          {"OPE01",
                                           "Operario de Producción",
                                           "PRD",
                                           "D08",
                                           {"2010", "2020"},
                                           1300000,
                                           1900000,
                                           kWeekly,
                                           kFirstClass,
                                           "OPE",
                                           "N4",
                                           true,
                                           34},
                                          {"ALM01",
                                           "Almacenista",
                                           "LOG",
                                           "D07",
                                           {"4010"},
                                           1400000,
                                           1900000,
                                           kFortnightly,
                                           kSecondClass,
                                           "OPE",
                                           "N4",
                                           false,
                                           4},
                                          {"CDR01",
                                           "Conductor",
                                           "LOG",
                                           "D07",
                                           {"4010"},
                                           1500000,
                                           2100000,
                                           kFortnightly,
                                           kSecondClass,
                                           "OPE",
                                           "N4",
                                           false,
                                           4},
                                          {"COM01",
                                           "Auxiliar de Compras",
                                           "LOG",
                                           "D05",
                                           {"4020"},
                                           1500000,
                                           2200000,
                                           kFortnightly,
                                           kFirstClass,
                                           "ADM",
                                           "N3",
                                           false,
                                           2},
                                          {"MEN01",
                                           "Mensajero",
                                           "ADM",
                                           "D01",
                                           {"1010"},
                                           1300000,
                                           1500000,
                                           kFortnightly,
                                           kSecondClass,
                                           "OPE",
                                           "N4",
                                           false,
                                           2},
                                          {"APR01",
                                           "Aprendiz SENA",
                                           "PRD",
                                           "D08",
                                           {"2010", "2040"},
                                           975000,
                                           1300000,
                                           kFortnightly,
                                           kSecondClass,
                                           "OPE",
                                           "N4",
                                           true,
                                           3}};
  // The two amounts are monthly for every title, also for OPE01, which is paid weekly, so a wage
  // per period has to be derived from them. They are ints: the highest, 28000000, fits a 32-bit
  // int easily, but times 100 it is 2800000000, above the limit of 2147483647, so widen before
  // scaling. The plant flag does not follow from the cost centre: JPL01 has the centres of OPE01,
  // "2010" and "2020", yet its flag is false.
  return v;
}

// These codes are what the third value of a JobTitle refers to. An area is broader than a
// department and the two do not nest strictly: "GH" titles are in D03 or D04, while D01 holds
// titles of both "ADM" and "JUR". Neither code can therefore be derived from the other.
const std::vector<CodeRow>& areas() {
  static const std::vector<CodeRow> v = {{"ADM", "Administración"}, {"FIN", "Finanzas"},
                                         {"GH", "Gestión Humana"},  {"PRD", "Producción"},
                                         {"COM", "Comercial"},      {"LOG", "Logística"},
                                         {"TEC", "Tecnología"},     {"JUR", "Jurídica"}};
  return v;
}

// Departments of the company, quoted by the fourth value of a JobTitle; the territorial ones are
// in stateDepartments(). The number is padded to two digits so that sorting as text keeps the
// order: "D10" comes after "D09", whereas "D9" would come after "D10".
const std::vector<CodeRow>& departments() {
  static const std::vector<CodeRow> v = {{"D01", "Gerencia"},
                                         {"D02", "Contabilidad"},
                                         {"D03", "Nómina"},
                                         {"D04", "Selección y Desarrollo"},
                                         {"D05", "Compras"},
                                         {"D06", "Ventas Nacionales"},
                                         {"D07", "Almacén y Despachos"},
                                         {"D08", "Planta"},
                                         {"D09", "Mantenimiento"},
                                         {"D10", "Sistemas"}};
  return v;
}

// No JobTitle field holds one of these codes, so the relation of an employee has to be chosen
// separately and kept in step with the title. The case to watch is "APR": it belongs with the job
// title APR01 and with the contract type that is also coded "APR".
const std::vector<CodeRow>& labourRelations() {
  static const std::vector<CodeRow> v = {{"EMP", "Empleado"},
                                         {"APR", "Aprendiz SENA"},
                                         {"PRA", "Practicante universitario"},
                                         {"PEN", "Pensionado"}};
  return v;
}

// One code per person covers both membership and office: "DS" is a union officer and stands beside
// "SI", not under it. A filter on "SI" alone therefore leaves the officers out.
const std::vector<CodeRow>& unionRelations() {
  static const std::vector<CodeRow> v = {
      {"NS", "No sindicalizado"}, {"SI", "Sindicalizado"}, {"DS", "Directivo sindical"}};
  return v;
}

// T1, T2 and T3 are eight hours each and together cover the day without a gap: 6 to 14, 14 to 22,
// 22 to 6. T3 ends on the day after it starts, so its end hour is smaller than its start hour. The
// hours exist only as text in the description; code that calculates with them needs its own
// source.
const std::vector<CodeRow>& shifts() {
  static const std::vector<CodeRow> v = {{"ADM", "Administrativo"},
                                         {"T1", "Turno 6:00 a 14:00"},
                                         {"T2", "Turno 14:00 a 22:00"},
                                         {"T3", "Turno 22:00 a 6:00"}};
  return v;
}

// Which days are worked, as opposed to the hours of shifts(); the lists share no code and nothing
// here pairs them. A combination such as "ROT" with the office shift "ADM" is therefore possible
// unless the caller rules it out.
const std::vector<CodeRow>& schedules() {
  static const std::vector<CodeRow> v = {{"LV", "Lunes a viernes"},
                                         {"LS", "Lunes a sábado"},
                                         {"ROT", "Rotativo"},
                                         {"MT", "Medio tiempo"}};
  return v;
}

// Codes are two or three letters long: "PEP" is the longer one, so a field or a comparison limited
// to two characters would cut it to "PE", which matches no row. "TI" is the document of minors in
// Colombia, so a choice of class should agree with the person's age.
const std::vector<CodeRow>& documentClasses() {
  static const std::vector<CodeRow> v = {{"CC", "Cédula de ciudadanía"},
                                         {"CE", "Cédula de extranjería"},
                                         {"TI", "Tarjeta de identidad"},
                                         {"PA", "Pasaporte"},
                                         {"PEP", "Permiso especial de permanencia"}};
  return v;
}

// "APR" is also a code of labourRelations(), with another description. Codes are unique only
// within their own list, so a lookup has to know which list it is working on.
const std::vector<CodeRow>& contractTypes() {
  static const std::vector<CodeRow> v = {{"IND", "Término indefinido"},
                                         {"FIJ", "Término fijo"},
                                         {"OBR", "Obra o labor"},
                                         {"APR", "Contrato de aprendizaje"}};
  return v;
}

// "01" is the hiring itself, so it suits the first salary of a history, and the motives from "02"
// on suit later changes. The codes are text with a leading zero; "1" would not match "01".
const std::vector<CodeRow>& raiseMotives() {
  static const std::vector<CodeRow> v = {{"01", "Ingreso"},
                                         {"02", "Incremento anual"},
                                         {"03", "Ascenso"},
                                         {"04", "Reclasificación del cargo"},
                                         {"05", "Ajuste por desempeño"}};
  return v;
}

// The rows are not in code order: "07" comes first, then "01" and "51". A lookup must scan or
// build its own index and not use a binary search. Sorting the list would also change which bank a
// pick by position returns, and with it any data generated from a fixed seed that way.
const std::vector<CodeRow>& banks() {
  static const std::vector<CodeRow> v = {{"07", "Bancolombia"},    {"01", "Banco de Bogotá"},
                                         {"51", "Davivienda"},     {"13", "BBVA Colombia"},
                                         {"02", "Banco Popular"},  {"23", "Banco de Occidente"},
                                         {"52", "Banco AV Villas"}};
  return v;
}

// Groups within the staff, such as sports teams or the emergency brigade. "DEP" here means sports
// and has nothing to do with the DEP table, whose rows come from stateDepartments(), nor with the
// company's departments().
const std::vector<CodeRow>& groupings() {
  static const std::vector<CodeRow> v = {{"DEP", "Grupos deportivos"},
                                         {"BRI", "Brigada de emergencia"},
                                         {"COP", "Comité paritario COPASST"},
                                         {"CUL", "Grupos culturales"}};
  return v;
}

// Covers exactly the nine prefixes that occur in cities(): "05" serves five cities, "76" two, and
// the other seven one each. The rows follow the order in which the prefixes first appear there and
// are not sorted by code. "25" is Cundinamarca and "11" Bogotá, so Soacha, "25754", belongs to a
// different row than the capital next to it.
const std::vector<CodeRow>& stateDepartments() {
  static const std::vector<CodeRow> v = {
      {"05", "Antioquia"},       {"11", "Bogotá, D.C."}, {"25", "Cundinamarca"},
      {"76", "Valle del Cauca"}, {"08", "Atlántico"},    {"13", "Bolívar"},
      {"68", "Santander"},       {"66", "Risaralda"},    {"17", "Caldas"}};
  return v;
}

// "03" and "04" differ only in whether the dismissal had just cause, so mixing them up reverses
// the meaning of a record while still giving a valid code. The numbers overlap with
// raiseMotives(): "03" is a promotion there and a dismissal here, so a bare code says nothing
// without its list.
const std::vector<CodeRow>& retirementReasons() {
  static const std::vector<CodeRow> v = {
      {"01", "Renuncia voluntaria"},       {"02", "Terminación del contrato"},
      {"03", "Despido con justa causa"},   {"04", "Despido sin justa causa"},
      {"05", "Reconocimiento de pensión"}, {"06", "Mutuo acuerdo"}};
  return v;
}

// Membership of the union appears twice in the catalogue: as "SIN" here and as a relation in
// unionRelations(). Nothing links the two, so a caller that assigns both has to keep someone with
// relation "NS" from being given "SIN".
const std::vector<CodeRow>& associations() {
  static const std::vector<CodeRow> v = {{"FE", "Fondo de Empleados"},
                                         {"SIN", "Sindicato de Trabajadores"},
                                         {"COO", "Cooperativa Multiactiva"},
                                         {"CLU", "Club Deportivo"}};
  return v;
}

}  // namespace qaru::dict::demo
