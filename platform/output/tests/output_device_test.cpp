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

// A driver that answers windows by script but lets the dialog show itself,
// as a person's driver does.
class WindowOnlyScript : public ScriptDriver {
 public:
  explicit WindowOnlyScript(ScriptDriver d) : ScriptDriver(std::move(d)) {}
  std::optional<std::vector<std::string>> scriptedAnswer(std::string_view) override {
    return std::nullopt;
  }
};

TEST(OutputDevice, TheDialogAsAWindow) {
  WindowOnlyScript driver(
      ScriptDriver::fromText("window O_GETDEV\nset ?KWD:DESTINO Email\npress ?OkButton\n"
                             "message \"Indique el nombre del archivo de salida\" OK\n"
                             "set ?KWD:TMPFILE /tmp/salida/R\nset ?KWD:NCOPIAS 4\npress ?OkButton\n"
                             "window O_GETDEV\npress ?CancelButton\n"));
  DriverScope scope(driver);
  auto d = oGetDev({});
  ASSERT_TRUE(d);
  EXPECT_EQ(d->destination, "Email");
  EXPECT_EQ(d->baseFile, "/tmp/salida/R");
  EXPECT_EQ(d->copies, 4);
  EXPECT_FALSE(oGetDev(*d));
  driver.finish();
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
