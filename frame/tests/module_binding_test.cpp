/*
 * Checks how a list of names is bound for use in expressions, and that a compiled filter follows
 * the globals afterwards.
 */
#include "frame/module_binding.hpp"

#include <gtest/gtest.h>

#include "frame/globals.hpp"
#include "frame/module_queues.hpp"
#include "framework/expr/expression.hpp"

using namespace qaru;

namespace {

class ModuleBindingTest : public ::testing::Test {
 protected:
  void TearDown() override {
    glo() = ModuleGlobals{};
    dict::glo() = dict::Globals{};
    moduleQueues().qcli.clearBuffer();
  }
};

// Names of module globals and queue records are bound in any letter case; the others come back in
// the order given, for the caller to bind. Binding a record makes its fields known.
TEST_F(ModuleBindingTest, BindListLeavesTheReportLocals) {
  expr::Binder binder;
  auto others = bindModuleNames(
      binder, {"glo:e_d", "glo:e_h", "loc:nro", "GLO:QCL", "qcli", "Glo:filtrado", "loc:filter"});
  EXPECT_EQ(others, (std::vector<std::string>{"loc:nro", "loc:filter"}));
  EXPECT_NE(binder.findVariable("GLO:E_D"), nullptr);
  EXPECT_TRUE(binder.findField("qcl:cns").has_value());
  EXPECT_TRUE(binder.findField("QCLI:EST_CIVIL").has_value());
  EXPECT_FALSE(binder.findField("QCLS:SEXO").has_value());  // not in the list
}

// The filter is compiled before the values are set. "SE" lies between "CA" and "SO" and matches;
// with "SA" as the upper end it no longer does.
TEST_F(ModuleBindingTest, ExpressionsSeeTheGlobalsAsTheyStandWhenEvaluated) {
  expr::Binder binder;
  bindModuleNames(binder, {"glo:e_d", "glo:e_h", "qcli"});
  auto inRange =
      expr::Expression::compile("qcli:est_civil >= glo:e_d AND qcli:est_civil <= glo:e_h", binder);
  dict::glo().e_d = "CA";
  dict::glo().e_h = "SO";
  moduleQueues().qcli.buffer().est_civil = "SE";
  EXPECT_TRUE(inRange.matches());
  dict::glo().e_h = "SA";
  EXPECT_FALSE(inRange.matches());
}

}  // namespace
