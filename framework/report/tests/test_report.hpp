/*
 * Builds a layout whose variables read a caller's Buffer when a band is printed, and reads the
 * texts back from the resulting pages. A test fills buf.current, by hand or through a record
 * source, before it prints the detail band. The layout and its copies refer to that Buffer, so it
 * must outlive them.
 */
#pragma once
// A small report over an in-memory table that the engine tests share:
// employees grouped by department, a group-footer sum of the salaries,
// a page-footer count of the lines printed so far.
#include <string>
#include <vector>

#include "framework/report/layout.hpp"
#include "framework/report/page.hpp"

namespace qaru::report::fixture {

struct Employee {
  std::string dept;
  std::string name;
  double salary = 0;
};

// The "record buffer" the layout's variables read.
struct Buffer {
  Employee current;
};

inline ReportLayout employeesLayout(Buffer& buf) {
  ReportLayout l;
  l.paper = userPaper(8500, 3000);
  l.area = {250, 600, 8000, 1500};  // flow down to 2100
  Band header;
  header.name = "header";
  header.at.y = 100;
  header.controls.push_back(textAt(0, 0, "EMPRESA DEMO"));
  header.controls.push_back(pageNumberAt(6000, 0));
  header.controls.push_back(textAt(0, 200, "Sistema - Tornavex"));
  l.pageHeader = header;

  Break dept;
  dept.name = "dept";
  // The reference is captured, not the value, so the key follows each new row, and a change in it
  // ends the group.
  dept.key = [&buf] { return Value(buf.current.dept); };
  Band gh;
  gh.name = "groupHeader";
  gh.at.height = 125;
  gh.controls.push_back(textAt(0, 0, "Departamento:"));
  gh.controls.push_back(variableAt(
      1500, 0, [&buf] { return Value(buf.current.dept); }, "s20"));
  dept.header = gh;
  Band gf;
  gf.name = "groupFooter";
  gf.at.height = 125;
  gf.controls.push_back(textAt(0, 0, "Total"));
  gf.controls.push_back(variableAt(
      1500, 0, [&buf] { return Value(buf.current.dept); }, "s20"));
  // Adds up the salaries of one group only: for OPS, 100 + 200 + 300 gives 600.00.
  gf.controls.push_back(sumAt(
                            4000, 0, [&buf] { return Value(buf.current.salary); }, "n12.2")
                            .named("groupSum"));
  gf.controls.push_back(countAt(6000, 0, "n-5"));
  dept.footer = gf;
  l.breaks.push_back(dept);

  Band detail;
  detail.name = "detail";
  detail.at.height = 125;
  detail.controls.push_back(variableAt(
      0, 0, [&buf] { return Value(buf.current.name); }, "s30"));
  detail.controls.push_back(variableAt(
      4000, 0, [&buf] { return Value(buf.current.salary); }, "n12.2"));
  l.details.push_back(detail);

  Band footer;
  footer.name = "pageFooter";
  // The flow ends at 2100, so a footer at 2400 stays clear of the details on paper 3000 high.
  footer.at.y = 2400;
  footer.controls.push_back(textAt(0, 0, "Empleados:"));
  // Unlike the group's count, this one runs on across groups and pages.
  footer.controls.push_back(countAt(1500, 0, "n-6").named("runningCount"));
  l.pageFooter = footer;
  return l;
}

// Keeps the order of the page's items and skips lines, boxes and images.
inline std::vector<std::string> texts(const Page& p) {
  std::vector<std::string> out;
  for (const PageItem& item : p.items) {
    if (const auto* t = std::get_if<TextItem>(&item)) out.push_back(t->text);
  }
  return out;
}

}  // namespace qaru::report::fixture
