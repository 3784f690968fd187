// The demo employer's staff: each employee with a career (hire, salary
// history, perhaps retirement), affiliations, groupings, association
// memberships, severance liquidations and vacations.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/dictionary/demo_catalogue.hpp"
#include "platform/dictionary/demo_generator.hpp"
#include "platform/dictionary/tables.hpp"

namespace qaru::dict::demo {

// Defined in demo_codes.cpp and declared here by hand, so the two signatures must be kept the
// same.
const std::vector<std::vector<CodeRow>>& groupingData();

namespace {

// The longest service among the staff, in whole years at the closing date:
// the reports by ranges of years find staff from the newest hires up to it.
constexpr int kLongestService = 60;

// The day is cut to the length of the target month, so 29 February 2024 less one year gives 28
// February 2023 and not an invalid date. Years may be negative, as they are for dates of birth.
Date addYears(Date d, int years) {
  Ymd y = ymdFromDate(d);
  int day = std::min(y.day, daysInMonth(y.year + years, y.month));
  return dateFromYmd(y.year + years, y.month, day);
}

// Rounds to the nearest multiple of step, halves away from zero: 1234567 with step 1000 gives
// 1235000. The step must not be zero.
double roundTo(double v, double step) {
  return std::round(v / step) * step;
}

// The dates and job from which the employee's rows are derived. A zero date means that the event
// did not happen, and the code tests retired and pensioned as conditions on that basis; pensioned
// is set only together with retired and to the same day. The job points into the catalogue's list
// and is not owned.
struct Career {
  const JobTitle* job;
  Date born, hired, seniority, retired, pensioned;
  std::string retirementReason;
};

// Every draw comes from one shared generator, so the order of the calls and of the draws inside
// them is part of the data: a draw added, removed or moved changes what follows for the same seed,
// and kDemoRowsGeneration must then be raised. Writer, generator and options are held by reference
// and must outlive the maker.
class EmployeeMaker {
 public:
  EmployeeMaker(Writers& w, DemoRandom& rnd, const DemoOptions& o)
      : w_(w), rnd_(rnd), options_(o) {}

  // Builds one employee in dependent steps: the career comes first because all the others read its
  // dates or job, and placement() must precede affiliations(), which needs the city and labour
  // relation. The facts returned are what the payroll results are later written from.
  EmployeeFacts make(int index) {
    Emp e;
    e.empleado = std::to_string(100001 + index);
    Career c = career(index);
    person(e, index, c);
    placement(e, c);
    payment(e);
    EmployeeFacts facts;
    facts.code = e.empleado.str();
    facts.payrollType = e.tipo_nom.str();
    facts.payrollClass = e.clase_nom.str();
    facts.costCentre = e.ccosto.str();
    facts.bank = e.banco.str();
    facts.hired = c.hired;
    facts.retired = c.retired;
    facts.byCheque = e.formapago == "Cheque";
    facts.plant = c.job->plant;
    facts.unionMember = e.rel_sindical != "NS";
    // Must run before the EMP row is put, because it also sets the date of the last salary change
    // in e.
    facts.monthly = salaryHistory(e, c);
    // Reads the monthly salary and union flag from facts, so both have to be filled by now.
    facts.fundMember = memberships(e, facts);
    w_.put(empTable(), e);
    affiliations(e, c);
    groupings(e);
    severance(e, c, facts.monthly);
    if (c.retired) {
      Lqe l{e.empleado, c.retired, c.retirementReason};
      w_.put(lqeTable(), l);
    }
    vacations(e, c);
    return facts;
  }

 private:
  const JobTitle& chooseJob(int index) {
    const auto& jobs = jobTitles();
    // The four heads are one each; the others by their share of the staff.
    if (index < 4) return jobs[static_cast<std::size_t>(index)];
    // The weights start at the fifth job, so the drawn position is shifted back by 4: a draw of 2
    // means jobs[6].
    std::vector<int> weights;
    for (std::size_t i = 4; i < jobs.size(); ++i) weights.push_back(jobs[i].weight);
    return jobs[static_cast<std::size_t>(4 + rnd_.weighted(weights))];
  }

  // Completed years of service at the closing date, in bands of five years
  // that thin out with the years, up to the longest service of the staff.
  int serviceYears() {
    // The weights add up to 100 and can be read as percentages. Band 2 stands for 10 to 14 years;
    // the last, band 11, runs from 55 to the longest service of 60.
    static const std::vector<int> bands = {13, 12, 11, 10, 10, 9, 8, 7, 6, 5, 5, 4};
    const int band = rnd_.weighted(bands);
    const int last = static_cast<int>(bands.size()) - 1;
    return rnd_.between(5 * band, band == last ? kLongestService : 5 * band + 4);
  }

  Career career(int index) {
    Career c{};
    c.job = &chooseJob(index);
    const Date closing = demoClosingDate();
    const bool apprentice = c.job->code == "APR01";
    // Enough time for the salary rows asked for, about five weeks apart.
    const int rows = std::max(1, options_.salaryRows);
    // Without a number of salary rows one is assumed, so the latest hire is 35 days before
    // closing, on 26 November 2024.
    const Date latest = closing - 35 * rows;
    // No start date lies so far back that the day after the closing date
    // would count more than the longest service in whole years of 365 days.
    const Date oldest = closing + 2 - (kLongestService + 1) * 365;
    if (apprentice) {
      const int age = rnd_.between(18, 22);
      c.born = addYears(closing, -age) - rnd_.between(0, 364);
      Date earliest = std::max(addYears(c.born, 18), closing - 700);
      // An apprentice who turns 18 after the latest hire date leaves no room in the window. It
      // then becomes the 30 days up to that date, so the range of the draw below stays positive.
      if (earliest > latest) earliest = latest - 30;
      c.hired = earliest + rnd_.below(std::max(1, latest - earliest + 1));
      c.seniority = c.hired;
    } else {
      const int years = serviceYears();
      // A draw of 12 years and 100 days puts the hire 4480 days before closing. A draw of 0 years
      // and 10 days is moved back to the latest date, and 60 years with 363 days lands exactly on
      // the oldest one.
      c.hired = std::max(oldest, std::min(latest, closing - 365 * years - rnd_.below(364)));
      // Hired between 18 and 40, the veterans young; the heads are 38 or more.
      const int hiredYears = wholeYearsBetween(c.hired, closing);
      // The upper age falls with service so that veterans are not too old today: 10 years of
      // service allow 18 to 40, 30 years allow 18 to 32, and 60 years 18 to 20. The inner maximum
      // of 20 keeps the range from turning empty.
      int ageAtHire = rnd_.between(18, std::max(20, std::min(40, 62 - hiredYears)));
      if (c.job->level == "N1") ageAtHire = std::max(ageAtHire, 38 - hiredYears);
      c.born = addYears(c.hired, -ageAtHire) - rnd_.between(0, 364);
      c.seniority = c.hired;
      // Now and then seniority counts from an earlier employer of the group.
      if (rnd_.percent(10)) {
        // Seniority may go back one to five years before the hire, but not beyond the 18th
        // birthday or the oldest start date. Both limits lie on or before the hire, so seniority
        // never starts after it.
        const Date earliest = std::max(oldest, addYears(c.born, 18));
        c.seniority = std::max(earliest, c.hired - rnd_.between(365, 5 * 365));
      }
    }
    const int age = wholeYearsBetween(c.born, closing);
    if (rnd_.percent(9)) {
      // Leaves 35 days for each salary row and 30 more before a retirement, 65 days in all with
      // one row. When that does not fall before closing, the employee stays active.
      const Date firstPossible = c.hired + 35 * rows + 30;
      if (firstPossible < closing) {
        c.retired = firstPossible + rnd_.below(closing - firstPossible + 1);
        c.retirementReason = rnd_.pick(retirementReasons()).code;
        // Pensioners replace the reason just drawn with "05". The pension date later gives them
        // the relation "PEN" and leaves them without a pension fund.
        if (age >= 57 && rnd_.percent(60)) {
          c.retirementReason = "05";
          c.pensioned = c.retired;
        }
      }
    }
    return c;
  }

  void person(Emp& e, int index, const Career& c) {
    const bool woman = rnd_.percent(c.job->plant ? 30 : 55);
    e.sexo = woman ? "F" : "M";
    e.nombre = rnd_.pick(woman ? womenNames() : menNames());
    // Draws are sequenced one by one: the operands of + or a call's
    // arguments have no order, and the demo must not depend on the compiler.
    const std::string second = rnd_.pick(surnames());
    // Drawn after the second surname although it is printed first; exchanging the two draws would
    // change the names a seed gives.
    const std::string first = rnd_.pick(surnames());
    e.apellido = first + " " + second;
    e.f_nace = c.born;
    const int klass = rnd_.weighted({95, 3, 1, 1});
    e.clase_docto = klass == 0 ? "CC" : klass == 1 ? "CE" : klass == 2 ? "PA" : "PEP";
    // Unique numbers: each employee owns a stretch of the numbering.
    const long long young = ymdFromDate(c.born).year >= 1993;
    // Index 5 owns 1000045000 to 1000053999 if born from 1993 on, otherwise 10003500 to 10004199.
    // The two numberings would meet only beyond 1.4 million employees.
    const long long number = young ? 1000000000LL + index * 9000LL + rnd_.below(9000)
                                   : 10000000LL + index * 700LL + rnd_.below(700);
    e.docto_ident = std::to_string(number);
    const int age = wholeYearsBetween(c.born, demoClosingDate());
    const std::vector<std::string> marital = {"SO", "CA", "UN", "SE", "VI"};
    // The weights follow the order of the list above; below 25 nobody is drawn as "SE" or "VI".
    e.est_civil = marital[static_cast<std::size_t>(rnd_.weighted(
        age < 25 ? std::vector<int>{85, 5, 10, 0, 0} : std::vector<int>{30, 35, 22, 9, 4}))];
    // The drawn position is itself the number of children: 0 or 1 below 22 years, 0 to 4 from
    // there.
    e.nro_hijos = static_cast<std::int16_t>(age < 22 ? rnd_.weighted({85, 15})
                                                     : rnd_.weighted({30, 30, 25, 10, 5}));
    const std::vector<std::string> blood = {"O+", "A+", "B+", "O-", "AB+", "A-"};
    e.grupo_rh = blood[static_cast<std::size_t>(rnd_.weighted({60, 25, 8, 3, 2, 2}))];
  }

  void placement(Emp& e, const Career& c) {
    const JobTitle& j = *c.job;
    e.f_ingreso = c.hired;
    e.f_antiguedad = c.seniority;
    e.area = j.area;
    e.dpto = j.department;
    e.oficio = j.code;
    e.ccosto = rnd_.pick(j.costCentres);
    e.tipo_nom = j.payrollType;
    e.clase_nom = j.payrollClass;
    e.clase_emp = j.employeeClass;
    e.nivel = j.level;
    e.turno = j.plant ? rnd_.pick(std::vector<std::string>{"T1", "T2", "T3"}) : "ADM";
    e.horario =
        j.plant ? "ROT" : (j.employeeClass == "VEN" ? "LS" : (rnd_.percent(3) ? "MT" : "LV"));
    // Office staff on the full Monday-to-Friday schedule work the full day
    // ("C"); the compensation fund's listing works their salary out by the
    // payroll type, and everybody else's by the hours base.
    e.jornada = e.turno == "T3" ? "N" : (e.horario == "MT" ? "M" : (e.horario == "LV" ? "C" : "D"));
    // Half-time staff have half the base of the others, on the same test of the schedule that
    // gives them working day "M".
    e.employeeHoursBase = e.horario == "MT" ? 120 : 240;
    const bool apprentice = j.code == "APR01";
    // Being a pensioner wins over the other relations. The contract type on the next line depends
    // on this value, so the two must stay in this order.
    e.rel_laboral = c.pensioned ? "PEN" : apprentice ? "APR" : (rnd_.percent(3) ? "PRA" : "EMP");
    e.tp_contr = apprentice ? "APR" : (e.rel_laboral == "PRA" ? "FIJ" : contractType());
    // The second chance applies to what the first leaves: 4% become "DS", 45% of the other 96%
    // (about 43%) "SI". make() counts both as union members, since it tests only for "NS".
    e.rel_sindical = j.plant && !apprentice ? (rnd_.percent(4)    ? "DS"
                                               : rnd_.percent(45) ? "SI"
                                                                  : "NS")
                                            : "NS";
    const std::string group = j.employeeClass == "OPE"   ? "G02"
                              : j.employeeClass == "VEN" ? "G03"
                                                         : "G01";
    e.grupo = group;
    e.subgrupo = group + (rnd_.percent(50) ? "-A" : "-B");
    // Branch, city and address all come from this one location, so they agree with each other.
    const Location& l = location(j);
    e.ubicacion = l.code;
    e.suc_cia = l.branch;
    e.ciudad = l.city;
    e.division = j.area == "PRD" || j.area == "LOG" ? "DIV-IND"
                 : j.area == "COM"                  ? "DIV-COM"
                                                    : "DIV-COR";
    e.subdivision = j.area == "PRD"   ? "IND-PRD"
                    : j.area == "LOG" ? "IND-LOG"
                    : j.area == "COM" ? "COM-NAL"
                                      : "COR-ADM";
    e.seccion = j.plant ? (e.ccosto == "2030"   ? "SEC-MTO"
                           : e.ccosto == "2020" ? "SEC-L2"
                                                : "SEC-L1")
                        : (j.employeeClass == "VEN" ? "SEC-VEN" : "SEC-ADM");
    e.proyecto = rnd_.percent(12) ? (rnd_.percent(50) ? "P-ERP" : "P-EXP") : "";
    // An empty state means active; the filter of columnar report COL02 selects on it.
    e.estado = c.retired ? "R" : "";
    e.f_retiro = c.retired;
    e.f_jubilado = c.pensioned;
    address(e, l);
  }

  std::string contractType() {
    const int k = rnd_.weighted({72, 20, 8});
    return k == 0 ? "IND" : k == 1 ? "FIJ" : "OBR";
  }

  // Chooses by position in the catalogue's locations: plant staff are at index 1, and the others
  // are drawn with one weight for each of six locations, zero excluding a place. Reordering or
  // extending that list means revising these weights.
  const Location& location(const JobTitle& j) {
    const auto& all = locations();
    if (j.plant) return all[1];
    if (j.employeeClass == "VEN")
      return all[static_cast<std::size_t>(rnd_.weighted({30, 0, 0, 30, 22, 18}))];
    if (j.area == "LOG") return all[static_cast<std::size_t>(rnd_.weighted({0, 20, 80, 0, 0, 0}))];
    return all[static_cast<std::size_t>(rnd_.weighted({88, 0, 0, 8, 4, 0}))];
  }

  void address(Emp& e, const Location& l) {
    char buf[80];
    const int apartment = rnd_.between(1, 150);
    const int cross = rnd_.between(1, 99);
    const int number = rnd_.between(1, 120);
    const std::string street = rnd_.pick(streets());
    std::snprintf(buf, sizeof buf, "%s %d # %d-%d", street.c_str(), number, cross, apartment);
    std::string a = buf;
    if (rnd_.percent(30))
    {
      const int floor = rnd_.between(1, 25);
      // Floor and door form one number: floor 12 and door 3 give "Apto 1203".
      a += " Apto " + std::to_string(floor * 100 + rnd_.between(1, 4));
    }
    e.direccion = a;
    // Stays in use when the city of the location is not among the catalogue's cities.
    std::string prefix = "604";
    for (const City& c : cities()) {
      if (c.code == l.city) prefix = c.phonePrefix;
    }
    const int line = rnd_.between(2000000, 9999999);
    std::string mobile;
    if (rnd_.percent(70)) {
      const std::string third = std::to_string(rnd_.between(0, 9));
      const std::string second = std::to_string(rnd_.between(0, 2));
      mobile = "3" + second + third;
    } else {
      mobile = prefix;
    }
    std::snprintf(buf, sizeof buf, "%s %d", mobile.c_str(), line);
    e.telefono = buf;
  }

  // Only bank transfers get a bank and an account; for cheque and cash those fields keep their
  // initial values, which make() copies into the facts.
  void payment(Emp& e) {
    const int k = rnd_.weighted({82, 10, 8});
    if (k == 0) {
      e.formapago = "Consignación";
      e.banco = rnd_.pick(banks()).code;
      const std::string account = std::to_string(rnd_.between(10000000, 99999999));
      // The account number has 11 digits, too many for a 32-bit int, so it is joined from a drawn
      // group of 3 and one of 8.
      e.cta_bco = std::to_string(rnd_.between(100, 999)) + account;
      e.tipo_cta = rnd_.percent(85) ? "A" : "C";
    } else {
      e.formapago = k == 1 ? "Cheque" : "Efectivo";
    }
  }

  // Writes the salary rows and answers the current monthly salary.
  double salaryHistory(Emp& e, const Career& c) {
    const JobTitle& j = *c.job;
    // A retired employee's history ends at retirement, so no raise is dated later.
    const Date end = c.retired ? c.retired : demoClosingDate();
    std::vector<Date> dates{c.hired};
    if (options_.salaryRows > 0) {
      // Spreads the rows evenly: 4 rows over 100 days start on days 0, 25, 50 and 75. The dates
      // differ because career() keeps at least 35 days for each row asked for.
      const int span = end - c.hired;
      for (int k = 1; k < options_.salaryRows; ++k)
        dates.push_back(c.hired + span * k / options_.salaryRows);
    } else {
      // A raise every January, at most six, and now and then a promotion.
      for (int year = ymdFromDate(c.hired).year + 1; year <= ymdFromDate(end).year; ++year) {
        dates.push_back(dateFromYmd(year, 1, 1));
      }
      // Keeps the hire and the last six raises: for someone hired in 2010 and still active, that
      // is the hire and the Januaries of 2019 to 2024.
      if (dates.size() > 7) dates.erase(dates.begin() + 1, dates.end() - 6);
    }
    // This is the current salary. The history is worked out backwards from it, so the latest pay
    // lies within the range of the job whatever the raises were.
    double monthly = roundTo(j.minMonthly + rnd_.below(j.maxMonthly - j.minMonthly + 1), 1000);
    std::vector<std::pair<double, std::string>> rows(dates.size());
    // Each pass stores the salary of row k and then takes the raise off to get the one before:
    // 2000000 reached by a promotion of 15% gives 1739000 for the previous row. Earlier salaries
    // do not fall below 900000.
    for (std::size_t k = dates.size(); k-- > 0;) {
      std::string motive = k == 0 ? "01" : rnd_.percent(12) ? "03" : rnd_.percent(5) ? "05" : "02";
      rows[k] = {monthly, motive};
      const double raise = motive == "03"   ? 0.15
                           : motive == "05" ? 0.05
                                            : 0.03 + rnd_.below(90) / 1000.0;
      monthly = std::max(900000.0, roundTo(monthly / (1 + raise), 1000));
    }
    // Rows are written oldest first, with the pay of one payroll cycle instead of the month:
    // 2000000 a month becomes 1000000 for a fortnight and 466667 for a week.
    for (std::size_t k = 0; k < dates.size(); ++k) {
      Hsl h{e.empleado, dates[k], std::round(rows[k].first * cycleFraction(j.payrollType)),
            rows[k].second};
      w_.put(hslTable(), h);
    }
    e.f_ult_salar = dates.back();
    return rows.back().first;
  }

  void affiliations(const Emp& e, const Career& c) {
    const std::string city = e.ciudad.str();
    // The compensation fund follows the city: codes that begin with "05" share one fund, and any
    // city not named here gets the last one.
    const std::string fund = city.rfind("05", 0) == 0 ? "CCF04"
                             : city == "11001"        ? "CCF22"
                             : city == "76001"        ? "CCF56"
                                                      : "CCF33";
    const std::vector<std::string> health = {"EPS010", "EPS037", "EPS002", "EPS005", "EPS017"};
    const std::vector<std::string> pension = {"230201", "230301", "230901", "231001", "25-14"};
    auto put = [&](const std::string& service, const std::string& entity, Date when,
                   const std::string& centre) {
      Ese a{e.docto_ident, e.empleado, entity, service, when, centre};
      w_.put(eseTable(), a);
    };
    put("01", health[static_cast<std::size_t>(rnd_.weighted({40, 20, 15, 15, 10}))], c.hired, "");
    // Apprentices and pensioners have no pension fund, so they end with three affiliations and the
    // others with four.
    if (e.rel_laboral != "APR" && !c.pensioned) {
      put("02", pension[static_cast<std::size_t>(rnd_.weighted({35, 35, 5, 10, 15}))], c.hired, "");
    }
    put("03", rnd_.percent(70) ? "14-28" : "14-23", c.hired, c.job->plant ? "CT-3" : "CT-1");
    put("04", fund, c.hired, "");
  }

  void groupings(const Emp& e) {
    if (!rnd_.percent(35)) return;
    const int first = rnd_.below(static_cast<int>(groupingData().size()));
    const int count = rnd_.percent(25) ? 2 : 1;
    // A second grouping is the next one in the list, wrapping round at the end (3 is followed by
    // 0), so an employee never gets the same grouping twice.
    for (int k = 0; k < count; ++k) {
      const std::size_t g =
          static_cast<std::size_t>((first + k) % static_cast<int>(groupingData().size()));
      // The qualifier is needed because the member function of the same name hides the catalogue's
      // list.
      Ogr o{e.empleado, demo::groupings()[g].code, rnd_.pick(groupingData()[g]).code};
      w_.put(ogrTable(), o);
    }
  }

  bool memberships(const Emp& e, const EmployeeFacts& f) {
    const bool fund = rnd_.percent(30);
    auto put = [&](const char* aso, const char* sub, double value) {
      Ase a{e.empleado, aso, sub, value};
      w_.put(aseTable(), a);
    };
    if (fund) {
      // Two percent of the monthly salary, to the nearest hundred: 1234000 gives 24700.
      put("FE", "01", roundTo(f.monthly * 0.02, 100));
      if (rnd_.percent(40)) put("FE", "02", 50000.0 * rnd_.between(1, 6));
    }
    if (f.unionMember) put("SIN", "01", roundTo(f.monthly * 0.01, 100));
    if (rnd_.percent(10)) put("COO", "01", 30000);
    if (rnd_.percent(8)) put("CLU", "01", 20000);
    // A few still belong to a mutual society whose association row was
    // removed: the association reports list them without its name.
    if (std::stoi(e.empleado.str()) % 60 == 17) put("MUT", "01", 25000);
    return fund;
  }

  void severance(const Emp& e, const Career& c, double monthly) {
    if (e.rel_laboral == "APR") return;
    for (int year = 2023; year <= 2024; ++year) {
      const Date from = std::max(c.hired, dateFromYmd(year, 1, 1));
      Date to = dateFromYmd(year, 12, 31);
      if (c.retired && c.retired < to) to = c.retired;
      // Skips a year in which the employee did not work: hired after it ended or retired before it
      // began.
      if (to < from) continue;
      // A full year counts as 360 days, so it earns exactly one month's pay. With 3000000 a month,
      // 180 days give 1500000 of severance and 90000 of interest.
      const double days = std::min(360, to - from + 1);
      Ces s;
      s.empleado = e.empleado;
      s.f_liq = to;
      s.ces_con = std::round(monthly * days / 360.0);
      s.int_con = std::round(s.ces_con * 0.12 * days / 360.0);
      s.severanceType = "C";
      s.severancePaymentStatus = year == 2023 ? "3"
                                 : c.retired  ? "1"
                                              : (rnd_.percent(80) ? "2" : "");
      // The actuarial base: the month's pay raised by seniority, over the
      // calendar days the liquidation covers.
      s.severanceFactorA =
          std::round(monthly * (1.0 + wholeYearsBetween(c.seniority, to) * 0.04));
      s.severanceFactorB = std::min(365, to - from + 1);
      s.severanceDeduction = 0;
      // One in ten of the active staff who started before 30 June 2024 took an advance. It is a
      // copy of the year's row with 30% of the amount and no interest; the year's own row keeps
      // its full amount and records the advance as a deduction.
      if (year == 2024 && !c.retired && from < dateFromYmd(2024, 6, 30) && rnd_.percent(10)) {
        Ces partial = s;
        partial.f_liq = dateFromYmd(2024, 6, 30);
        partial.severanceType = "P";
        partial.severancePaymentStatus = "3";
        partial.ces_con = std::round(s.ces_con * 0.3);
        partial.int_con = 0;
        w_.put(cesTable(), partial);
        s.severanceDeduction = partial.ces_con;
      }
      w_.put(cesTable(), s);
    }
  }

  void vacations(const Emp& e, const Career& c) {
    // Vacations start the year after the hire, and not before 2020. Someone who retired in the
    // year of hire therefore gets none.
    const int firstYear = std::max(ymdFromDate(c.hired).year + 1, 2020);
    // Status "3" marks a vacation taken, "1" one still pending.
    const int lastYear = c.retired ? ymdFromDate(c.retired).year : 2024;
    for (int year = firstYear; year <= lastYear; ++year) {
      if (!rnd_.percent(80)) continue;
      // The second draw happens only for 2024; vacations of earlier years are all marked as taken.
      Vac v{e.empleado, year, year == 2024 && rnd_.percent(50) ? "1" : "3"};
      w_.put(vacTable(), v);
    }
  }

  Writers& w_;
  DemoRandom& rnd_;
  const DemoOptions& options_;
};

}  // namespace

std::vector<EmployeeFacts> writeEmployees(Writers& w, DemoRandom& rnd, const DemoOptions& options) {
  std::vector<EmployeeFacts> staff;
  // A negative number of employees would turn into a huge size when converted, so it is taken as
  // zero here; the loop below then does nothing.
  staff.reserve(static_cast<std::size_t>(std::max(0, options.employees)));
  EmployeeMaker maker(w, rnd, options);
  // Employees are made in index order from one generator, so with the same seed and salary rows a
  // larger staff begins with the same people as a smaller one.
  for (int i = 0; i < options.employees; ++i) staff.push_back(maker.make(i));
  return staff;
}

}  // namespace qaru::dict::demo
