// The demo employer's payrolls: types, classes, the calendar of 2023 and
// 2024, the concepts and their groupings, and what each payroll period left:
// accumulated concepts per employee, postings per cost centre and cheques.
#include <cmath>
#include <cstdio>
#include <iterator>
#include <map>
#include <tuple>

#include "platform/dictionary/demo_catalogue.hpp"
#include "platform/dictionary/demo_generator.hpp"
#include "platform/dictionary/tables.hpp"

namespace qaru::dict::demo {

namespace {

std::string twoDigits(int n) {
  // Appended piece by piece: g++ 12 at -O3 warns wrongly (-Wrestrict) on "text" + std::string.
  std::string text = std::to_string(n);
  if (n < 10) text.insert(0, 1, '0');
  return text;
}

struct PayrollDef {
  const char* type;
  const char* klass;
  const char* description;
};
const PayrollDef kPayrolls[] = {{kFortnightly, kFirstClass, "Quincenal administrativa"},
                                 {kFortnightly, kSecondClass, "Quincenal operativa"},
                                 {kMonthly, kFirstClass, "Mensual directivos"},
                                 {kWeekly, kFirstClass, "Semanal planta"}};

// Periods of a month: two fortnights, one month, or weeks of seven days with
// the last one running to the month's end.
std::vector<std::pair<int, int>> periodDays(const std::string& type, int year, int month) {
  const int last = daysInMonth(year, month);
  if (type == kFortnightly) return {{1, 15}, {16, last}};
  if (type == kMonthly) return {{1, last}};
  return {{1, 7}, {8, 14}, {15, 21}, {22, last}};
}

struct ConceptDef {
  const char* code;
  const char* description;
  const char* kind;
};
const ConceptDef kConcepts[] = {{"001", "Sueldo básico", "1"},
                                 {"002", "Horas extras diurnas", "1"},
                                 {"003", "Horas extras nocturnas", "1"},
                                 {"004", "Recargo nocturno", "1"},
                                 {"005", "Dominicales y festivos", "1"},
                                 {"010", "Auxilio de transporte", "1"},
                                 {"020", "Comisiones", "1"},
                                 {"030", "Vacaciones disfrutadas", "1"},
                                 {"100", "Aporte salud empleado", "2"},
                                 {"101", "Aporte pensión empleado", "2"},
                                 {"102", "Fondo de solidaridad pensional", "2"},
                                 {"110", "Retención en la fuente", "2"},
                                 {"120", "Fondo de empleados", "2"},
                                 {"130", "Cuota sindical", "2"},
                                 {"140", "Préstamo empresa", "2"}};

// The concepts a period accrues when the rows per month are fixed, in the
// order they are taken: the basic salary and the contributions first.
const char* const kFixedConcepts[] = {"001", "010", "100", "101", "002", "004", "003", "005",
                                      "120", "130", "102", "110", "020", "030", "140"};

}  // namespace

std::vector<Period> writePayrollSetup(Writers& w) {
  // The days of a month over the days of a cycle give the monthly salary;
  // the multiplier over the first divisor is then the days of a month, by
  // which the monthly salary gives a day's.
  Tnm types[] = {
      {kFortnightly, "Quincenal", 30, 1, 15}, {kMonthly, "Mensual", 30, 1, 30}, {kWeekly, "Semanal", 30, 1, 7}};
  for (Tnm& t : types) w.put(tnmTable(), t);
  std::vector<Period> calendar;
  for (const PayrollDef& p : kPayrolls) {
    Nom n{p.type, p.klass, p.description};
    w.put(nomTable(), n);
    for (int year = 2023; year <= 2024; ++year) {
      for (int month = 1; month <= 12; ++month) {
        int number = 0;
        for (auto [from, to] : periodDays(p.type, year, month)) {
          Period period{p.type,
                        p.klass,
                        std::to_string(year),
                        twoDigits(month),
                        twoDigits(++number),
                        dateFromYmd(year, month, from),
                        dateFromYmd(year, month, to)};
          Cpr c{period.type,   period.klass, period.year, period.month,
                period.number, period.first, period.last};
          w.put(cprTable(), c);
          calendar.push_back(period);
        }
      }
    }
  }
  for (const ConceptDef& c : kConcepts) {
    Cpt row{c.code, c.description, c.kind};
    w.put(cptTable(), row);
  }
  Agc groupings[] = {{"DEV", "Devengados salariales"},
                     {"SEG", "Seguridad social empleado"},
                     {"EXT", "Horas extras y recargos"},
                     {"NET", "Neto pagado"},
                     {"PRV", "Provisión sobre el básico"}};
  for (Agc& g : groupings) w.put(agcTable(), g);
  std::vector<Cad> members = {
      {"DEV", "001", "+", 0},   {"DEV", "002", "+", 0},  {"DEV", "003", "+", 0},
      {"DEV", "004", "+", 0},   {"DEV", "020", "+", 0},  {"SEG", "100", "+", 0},
      {"SEG", "101", "+", 0},   {"SEG", "102", "+", 0},  {"EXT", "002", "+", 100},
      {"EXT", "003", "+", 100}, {"EXT", "004", "+", 50}, {"EXT", "005", "+", 100},
      // A share of the earnings less a share of the employee's contributions.
      {"PRV", "001", "+", 40},  {"PRV", "002", "+", 50}, {"PRV", "100", "-", 40},
      {"PRV", "101", "-", 40}};
  for (const ConceptDef& c : kConcepts)
    members.push_back({"NET", c.code, c.kind[0] == '1' ? "+" : "-", 0});
  for (Cad& m : members) w.put(cadTable(), m);
  return calendar;
}

namespace {

double pesos(double v) {
  return std::round(v);
}

struct Posting {
  double hours = 0, value = 0;
};
using PostingKey = std::tuple<std::string, std::string, std::string, std::string, std::string>;

class PeriodPayroll {
 public:
  PeriodPayroll(Writers& w, std::map<PostingKey, Posting>& postings) : w_(w), postings_(postings) {}

  // One employee in one period: the concepts accrued, and a cheque when paid
  // so. `fixedRows` > 0: exactly that many concepts, the first ones of
  // kFixedConcepts, instead of the ones the employee's job accrues.
  void run(DemoRandom& rnd, const EmployeeFacts& e, const Period& p, long long& chequeNumber,
           int fixedRows = 0) {
    const Date from = std::max(p.first, e.hired);
    const Date to = e.retired ? std::min(p.last, e.retired) : p.last;
    if (to < from) return;
    // Fortnights and months count commercial days (15 and 30); weeks count
    // calendar days. A partial period counts the days worked in it.
    const int length = p.last - p.first + 1;
    const int full = p.type == kFortnightly ? 15 : p.type == kMonthly ? 30 : length;
    const double days = (from == p.first && to == p.last) ? full : std::min(full, to - from + 1);
    earnings_ = deductions_ = 0;
    const double basic = pesos(e.monthly / 30.0 * days);
    if (fixedRows > 0) {
      fixed(e, p, fixedRows, days, basic);
      cheque(e, p, chequeNumber);
      return;
    }
    add(e, p, "001", days * 8, basic);
    double base = basic;
    if (e.plant && rnd.percent(35)) {
      const int hours = rnd.between(2, 12);
      const double v = pesos(e.monthly / 240.0 * 1.25 * hours);
      add(e, p, "002", hours, v);
      base += v;
    }
    if (e.plant && rnd.percent(15)) {
      const int hours = rnd.between(4, 16);
      const double v = pesos(e.monthly / 240.0 * 0.35 * hours);
      add(e, p, "004", hours, v);
      base += v;
    }
    // Night overtime at the start of every even month and the Sundays and
    // holidays of December, for the plant, without a draw of their own (the
    // rest of the demo stays as it was): every overtime concept is posted.
    const int month = std::stoi(p.month);
    if (e.plant && month % 2 == 0 && p.number == "01") {
      const double v = pesos(e.monthly / 240.0 * 1.75 * 4);
      add(e, p, "003", 4, v);
      base += v;
    }
    if (e.plant && month == 12) {
      const double v = pesos(e.monthly / 240.0 * 1.75 * 8);
      add(e, p, "005", 8, v);
      base += v;
    }
    if (e.monthly <= 2.0 * kMinimumWage)
      add(e, p, "010", 0, pesos(kTransportAllowance / 30.0 * days));
    add(e, p, "100", 0, pesos(base * 0.04));
    add(e, p, "101", 0, pesos(base * 0.04));
    if (e.monthly >= 4.0 * kMinimumWage) add(e, p, "102", 0, pesos(base * 0.01));
    if (e.monthly >= 6.0 * kMinimumWage) add(e, p, "110", 0, pesos(base * 0.06));
    if (e.fundMember) add(e, p, "120", 0, pesos(base * 0.02));
    if (e.unionMember) add(e, p, "130", 0, pesos(base * 0.01));
    cheque(e, p, chequeNumber);
  }

 private:
  void cheque(const EmployeeFacts& e, const Period& p, long long& chequeNumber) {
    if (e.byCheque) {
      Chq c{p.type,
            p.klass,
            p.year,
            p.month,
            p.number,
            e.code,
            earnings_ - deductions_,
            "07",
            std::to_string(chequeNumber++)};
      w_.put(chqTable(), c);
    }
  }

  // The first `rows` concepts of kFixedConcepts (all of them at most), each
  // with the value its rule gives over the basic salary of the days worked.
  void fixed(const EmployeeFacts& e, const Period& p, int rows, double days, double basic) {
    const double hour = e.monthly / 240.0;
    for (int k = 0; k < rows && k < static_cast<int>(std::size(kFixedConcepts)); ++k) {
      const std::string code = kFixedConcepts[k];
      double hours = 0, value = 0;
      if (code == "001") {
        hours = days * 8;
        value = basic;
      } else if (code == "002" || code == "003") {
        hours = 4;
        value = pesos(hour * (code == "002" ? 1.25 : 1.75) * hours);
      } else if (code == "004" || code == "005") {
        hours = 8;
        value = pesos(hour * (code == "004" ? 0.35 : 1.75) * hours);
      } else if (code == "030") {
        hours = 8;
        value = pesos(e.monthly / 30.0);
      } else if (code == "010") {
        value = pesos(kTransportAllowance / 30.0 * days);
      } else {
        // Commissions, contributions, withholding, the fund, the union and
        // the company loan's instalment: a share of the basic salary.
        const double share = code == "020" ? 0.03 : code == "100" || code == "101" ? 0.04
                             : code == "110" ? 0.06 : code == "120" ? 0.02
                             : code == "140" ? 0.05 : 0.01;
        value = pesos(basic * share);
      }
      add(e, p, code.c_str(), hours, value);
    }
  }

  void add(const EmployeeFacts& e, const Period& p, const char* code, double hours, double value) {
    Acu a{p.type, p.klass, e.code, code, p.year, p.month, p.number, hours, value};
    w_.put(acuTable(), a);
    (code[0] == '0' ? earnings_ : deductions_) += value;
    Posting& post = postings_[{p.year, p.month, p.number, e.costCentre, code}];
    post.hours += hours;
    post.value += value;
  }

  Writers& w_;
  std::map<PostingKey, Posting>& postings_;
  double earnings_ = 0, deductions_ = 0;
};

}  // namespace

void writePayrollResults(Writers& w, DemoRandom& rnd, const std::vector<EmployeeFacts>& staff,
                         const std::vector<Period>& calendar, int months, int rowsPerMonth) {
  if (months <= 0) return;
  const Ymd closing = ymdFromDate(demoClosingDate());
  int startMonth = closing.year * 12 + (closing.month - 1) - (months - 1);
  const Date start = dateFromYmd(startMonth / 12, startMonth % 12 + 1, 1);
  // The calendar per payroll, limited to the months asked for.
  std::map<std::pair<std::string, std::string>, std::vector<const Period*>> byPayroll;
  for (const Period& p : calendar) {
    if (p.first >= start && p.last <= demoClosingDate()) byPayroll[{p.type, p.klass}].push_back(&p);
  }
  std::map<PostingKey, Posting> postings;
  PeriodPayroll payroll(w, postings);
  long long chequeNumber = 10000001;
  // With the rows per month fixed, a month's rows are shared out over its
  // periods, the first periods taking one more when they do not divide.
  std::map<const Period*, int> fixedRows;
  if (rowsPerMonth > 0) {
    for (const auto& [payroll, periods] : byPayroll) {
      for (std::size_t i = 0; i < periods.size();) {
        std::size_t j = i;
        while (j < periods.size() && periods[j]->year == periods[i]->year &&
               periods[j]->month == periods[i]->month)
          ++j;
        const int count = static_cast<int>(j - i);
        for (std::size_t k = i; k < j; ++k)
          fixedRows[periods[k]] = rowsPerMonth / count + (static_cast<int>(k - i) < rowsPerMonth % count);
        i = j;
      }
    }
  }
  for (const EmployeeFacts& e : staff) {
    for (const Period* p : byPayroll[{e.payrollType, e.payrollClass}])
      payroll.run(rnd, e, *p, chequeNumber, rowsPerMonth > 0 ? fixedRows[p] : 0);
  }
  for (const auto& [key, post] : postings) {
    Hcc h{std::get<0>(key), std::get<1>(key), std::get<2>(key), std::get<3>(key),
          std::get<4>(key), post.hours,       post.value};
    w.put(hccTable(), h);
  }
  // Postings to a cost centre that was closed and taken out of CCO: the
  // history still holds them.
  if (!postings.empty()) {
    const PostingKey& last = postings.rbegin()->first;
    for (Hcc h : {Hcc{std::get<0>(last), std::get<1>(last), std::get<2>(last), "1099", "001", 96,
                      4800000},
                  Hcc{std::get<0>(last), std::get<1>(last), std::get<2>(last), "1099", "100", 0,
                      192000}})
      w.put(hccTable(), h);
  }
}

}  // namespace qaru::dict::demo
