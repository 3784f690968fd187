#include "platform/output/output_device.hpp"

#include <gtest/gtest.h>

#include "framework/window/script_driver.hpp"
#include "framework/window/window_error.hpp"

namespace qaru::output {
namespace {

std::optional<OutputDevice> answer(const std::string& script, const OutputDevice& current = {}) {
  ScriptDriver driver = ScriptDriver::fromText(script);
  DriverScope scope(driver);
  auto d = oGetDev(current);
  driver.finish();
  return d;
}

TEST(OutputDevice, ScriptedAnswerSetsDestinationBaseAndCopies) {
  auto d = answer("device Archivo /tmp/run/R 3 PDFPRN\n");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->destination, "Archivo");
  EXPECT_EQ(d->baseFile, "/tmp/run/R");
  EXPECT_EQ(d->copies, 3);
  EXPECT_EQ(d->printer, "PDFPRN");
}

TEST(OutputDevice, DestinationKeepsTheLetterCaseAsGiven) {
  // "DISCO" is a destination, but the printer switch compares exactly.
  auto d = answer("device DISCO /tmp/r\n");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->destination, "DISCO");
}

TEST(OutputDevice, ScreenNeedsNoFileAndKeepsTheCurrentCopies) {
  OutputDevice current;
  current.copies = 2;
  auto d = answer("device Pantalla\n", current);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->copies, 2);
  EXPECT_EQ(d->baseFile, "");
}

TEST(OutputDevice, CancelGivesUp) {
  EXPECT_FALSE(answer("device Cancelar\n"));
}

TEST(OutputDevice, BadScriptedAnswersAreScriptErrors) {
  for (const char* s : {"device Fax /tmp/r\n", "device Archivo\n", "device Email /tmp/r 0\n",
                        "press ?OkButton\n"}) {
    ScriptDriver driver = ScriptDriver::fromText(s);
    DriverScope scope(driver);
    EXPECT_THROW(oGetDev({}), ScriptError) << s;
  }
}

TEST(OutputDevice, KnownDestinationsInAnyCase) {
  EXPECT_EQ(knownDestination("email "), "email");
  EXPECT_EQ(knownDestination("Impresora"), "Impresora");
  EXPECT_EQ(knownDestination("Fax"), "");
  EXPECT_TRUE(destinationNeedsFile("METAFILE"));
  EXPECT_FALSE(destinationNeedsFile("Pantalla"));
}

}  // namespace
}  // namespace qaru::output
