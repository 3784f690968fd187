/*
 * Exercises calling a registered procedure by name and reading its answer from the shared
 * requests() state. The local procedure notes the request it was given and leaves Completed as its
 * response, so the tests can check what goes in and what comes out. Both ProcedureCall tests reset
 * requests() first, since that state is shared between them.
 */
#include "frame/procedure_call.hpp"

#include <gtest/gtest.h>

#include "frame/globals.hpp"
#include "frame/procedure_help.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "framework/window/script_driver.hpp"

using namespace qaru;

namespace {

Request gRequestSeen = Request::ViewOnly;
void completesWithTheRequestSeen() {
  gRequestSeen = requests().globalRequest;
  requests().globalResponse = Response::Completed;
}
QARU_EXPORT_PROCEDURE("TEST:COMPLETA", completesWithTheRequestSeen);

TEST(ProcedureCall, AnswersWhatTheProcedureLeftInGlobalResponse) {
  requests() = {};
  EXPECT_EQ(callProcedure("test:completa"), Response::Completed);
  EXPECT_EQ(gRequestSeen, Request::None);
  EXPECT_EQ(callLookup("Test:Completa"), Response::Completed);
  EXPECT_EQ(gRequestSeen, Request::Select) << "a lookup is asked to select a record";
  // Cleared so that the check below cannot pass on a Completed left by an earlier call.
  requests().globalResponse = Response::None;
  procedureCall("TEST:COMPLETA")();
  EXPECT_EQ(requests().globalResponse, Response::Completed);
}

TEST(ProcedureCall, AnUnknownNameIsToldAndAnswersCancelled) {
  requests() = {};
  ScriptDriver script = ScriptDriver::fromText(
      "message \"El procedimiento RB5:NOEXISTE no está disponible\" OK\n");
  {
    DriverScope scope(script);
    EXPECT_EQ(callLookup("RB5:NOEXISTE"), Response::Cancelled);
  }
  script.finish();
  EXPECT_EQ(requests().globalResponse, Response::Cancelled);
}

TEST(ProcedureHelp, TheDocumentIsTheProcedureNameWithUnderscores) {
  EXPECT_EQ(helpDocumentName("Zebo:WinInfCol"), "Zebo_WinInfCol");
  EXPECT_EQ(helpDocumentName("ZEBO:RPTINFCOLANT"), "ZEBO_RPTINFCOLANT");
  EXPECT_EQ(helpDocumentName(""), "");
}

}  // namespace
