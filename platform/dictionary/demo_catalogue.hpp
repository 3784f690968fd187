#pragma once
// The fixed lists the demo employer is made of: names, cities, job titles and
// the code tables. Kept apart from the generator so that the generator reads
// as the story of one employee.
#include <string>
#include <vector>

namespace qaru::dict::demo {

// Payroll types and classes, two characters each as the suite's codes are
// (the payroll "0102" is type 01, class 02).
inline constexpr const char* kFortnightly = "01";  // Quincenal
inline constexpr const char* kMonthly = "02";      // Mensual
inline constexpr const char* kWeekly = "03";       // Semanal
inline constexpr const char* kFirstClass = "01";
inline constexpr const char* kSecondClass = "02";

struct CodeRow {
  std::string code;
  std::string description;
};

struct City {
  std::string code;  // five-digit national code
  std::string name;
  std::string department;
  std::string phonePrefix;
};

// A job title and what comes with it in this company.
struct JobTitle {
  std::string code;
  std::string description;
  std::string area;
  std::string department;
  std::vector<std::string> costCentres;
  int minMonthly;  // pesos
  int maxMonthly;
  std::string payrollType;
  std::string payrollClass;
  std::string employeeClass;
  std::string level;
  bool plant;  // works shifts in the plant
  int weight;  // share of the staff
};

struct Location {
  std::string code;
  std::string description;
  std::string city;    // CIU code
  std::string branch;  // company branch
  int weight;
};

struct CostCentre {
  std::string code;
  std::string description;
  std::string group;
  std::string subgroup;
};

const std::vector<std::string>& womenNames();
const std::vector<std::string>& menNames();
const std::vector<std::string>& surnames();
const std::vector<std::string>& streets();

const std::vector<City>& cities();
const std::vector<JobTitle>& jobTitles();
const std::vector<Location>& locations();
const std::vector<CostCentre>& costCentres();

const std::vector<CodeRow>& areas();
const std::vector<CodeRow>& departments();
const std::vector<CodeRow>& labourRelations();
const std::vector<CodeRow>& unionRelations();
const std::vector<CodeRow>& shifts();
const std::vector<CodeRow>& schedules();
const std::vector<CodeRow>& documentClasses();
const std::vector<CodeRow>& contractTypes();
const std::vector<CodeRow>& raiseMotives();
const std::vector<CodeRow>& banks();
const std::vector<CodeRow>& groupings();
const std::vector<CodeRow>& stateDepartments();  // DEP: two-digit codes
const std::vector<CodeRow>& retirementReasons();
const std::vector<CodeRow>& associations();

}  // namespace qaru::dict::demo
