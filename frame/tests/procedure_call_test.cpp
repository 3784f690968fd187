#include "frame/procedure_call.hpp"

#include <gtest/gtest.h>

#include "frame/globals.hpp"
#include "frame/procedure_help.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "framework/window/script_driver.hpp"

using namespace qaru;

namespace {

int gRequestSeen = -1;
void completesWithTheRequestSeen() {
  gRequestSeen = requests().globalRequest;
  requests().globalResponse = 1;
}
QARU_EXPORT_PROCEDURE("TEST:COMPLETA", completesWithTheRequestSeen);

TEST(ProcedureCall, AnswersWhatTheProcedureLeftInGlobalResponse) {
  requests() = {};
  EXPECT_EQ(callProcedure("test:completa"), 1);
  EXPECT_EQ(gRequestSeen, 0);
  EXPECT_EQ(callLookup("Test:Completa"), 1);
  EXPECT_EQ(gRequestSeen, 4) << "a lookup is asked to select a record";
  requests().globalResponse = 0;
  procedureCall("TEST:COMPLETA")();
  EXPECT_EQ(requests().globalResponse, 1);
}

TEST(ProcedureCall, AnUnknownNameIsToldAndAnswersCancelled) {
  requests() = {};
  ScriptDriver script = ScriptDriver::fromText(
      "message \"El procedimiento RB5:NOEXISTE no está disponible\" OK\n");
  {
    DriverScope scope(script);
    EXPECT_EQ(callLookup("RB5:NOEXISTE"), 2);
  }
  script.finish();
  EXPECT_EQ(requests().globalResponse, 2);
}

TEST(ProcedureHelp, TheDocumentIsTheProcedureNameWithUnderscores) {
  EXPECT_EQ(helpDocumentName("Zebo:WinInfCol"), "Zebo_WinInfCol");
  EXPECT_EQ(helpDocumentName("ZEBO:RPTINFCOLANT"), "ZEBO_RPTINFCOLANT");
  EXPECT_EQ(helpDocumentName(""), "");
}

}  // namespace
