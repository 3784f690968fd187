// The calendar and the help window under the script driver.
#include <gtest/gtest.h>

#include "framework/window/script_driver.hpp"
#include "platform/services/calendar.hpp"
#include "platform/services/help_document.hpp"

namespace qaru::services {
namespace {

// Runs the calendar with the script as its driver. The date is declared outside the block because
// it must outlive the scope, which ends before finish() is called.
Date runScripted(ScriptDriver& script, Date start) {
  Date d;
  {
    DriverScope scope(script);
    d = runCalendar(start);
  }
  script.finish();
  return d;
}

TEST(CalendarTest, ButtonsMoveTheDateAndAceptarAnswersIt) {
  ScriptDriver script;
  // A month after 31 January is cut to the last day of February, the 29th in 2024, and the
  // following day is 1 March.
  script.window(kCalendarProcedure).press("?MesSiguiente").press("?DiaSiguiente").press("?Aceptar");
  EXPECT_EQ(runScripted(script, dateFromYmd(2024, 1, 31)), dateFromYmd(2024, 3, 1));
}

TEST(CalendarTest, TypedDateIsChosenAndCancelKeepsTheGivenOne) {
  ScriptDriver typed;
  typed.window(kCalendarProcedure).set("?Fecha", "15/06/2023").press("?Aceptar");
  EXPECT_EQ(runScripted(typed, dateFromYmd(2024, 1, 31)), dateFromYmd(2023, 6, 15));
  ScriptDriver cancelled;
  // The date is moved before cancelling, so the answer must be the date given at the start and not
  // the one the calendar had reached.
  cancelled.window(kCalendarProcedure).press("?MesAnterior").press("?Cancelar");
  EXPECT_EQ(runScripted(cancelled, dateFromYmd(2024, 1, 31)), dateFromYmd(2024, 1, 31));
}

TEST(HelpDocumentTest, ReadsTheProcedureDocumentOnlyInsideTheFolder) {
  auto text = readHelpDocument("Zebo_WinInfCol");
  ASSERT_TRUE(text);
  EXPECT_NE(text->find("Informes Columnarios"), std::string::npos);
  // A path that climbs out of the help folder and an absolute one get the same answer as a
  // document that does not exist.
  EXPECT_FALSE(readHelpDocument("../../etc/passwd"));
  EXPECT_FALSE(readHelpDocument("/etc/passwd"));
  EXPECT_FALSE(readHelpDocument("No_Existe"));
}

TEST(HelpDocumentTest, ShownInAWindowOrToldMissing) {
  ScriptDriver script;
  // One script covers both calls below: the first opens the window, which ?Close ends, and the
  // second finds no document and gives just the message, which names the procedure and not the
  // document.
  script.window(kHelpProcedure)
      .press("?Close")
      .message("No hay ayuda para el procedimiento Zebo:NoExiste", "OK");
  {
    DriverScope scope(script);
    showHelpDocument("Zebo_WinInfCol", "QARU", "QARU", "Zebo:WinInfCol");
    showHelpDocument("Zebo_NoExiste", "QARU", "QARU", "Zebo:NoExiste");
  }
  script.finish();
}

}  // namespace
}  // namespace qaru::services
