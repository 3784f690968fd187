/*
 * Drives oGetDev along its two routes: a "device" line of a script that answers for the dialog,
 * and the dialog itself worked as a window. A ScriptDriver made current by a DriverScope supplies
 * the input, and an empty result means the user gave up. The last test checks the lookup of
 * destination names by itself.
 */
#include "platform/output/output_device.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>

#include "framework/window/script_driver.hpp"
#include "framework/window/window_error.hpp"

namespace qaru::output {
namespace {

// The scope must be in place before oGetDev runs, since the driver is not passed to it. `current`
// stands for the values the dialog starts from.
std::optional<OutputDevice> answer(const std::string& script, const OutputDevice& current = {}) {
  ScriptDriver driver = ScriptDriver::fromText(script);
  DriverScope scope(driver);
  auto d = oGetDev(current);
  driver.finish();
  return d;
}

// The words of the line are taken in the order destination, base file, copies, printer.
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

// The four scripts fail for different reasons: an unknown destination, a missing file, zero
// copies, and a line that is no device answer.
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
  // Without an answer here, oGetDev goes on to open its window, and the script's window lines are
  // used instead.
  std::optional<std::vector<std::string>> scriptedAnswer(std::string_view) override {
    return std::nullopt;
  }
  // The hook runs before the scripted button is returned, so its changes are in place when the
  // dialog carries on.
  int message(const MessageBox& box) override {
    if (onMessage) onMessage();
    return ScriptDriver::message(box);
  }
  std::function<void()> onMessage;
};

TEST(OutputDevice, TheDialogAsAWindow) {
  // The folder of the files must exist before OK: the dialog says so first.
  const std::string folder = ::testing::TempDir() + "salida-" + std::to_string(::getpid());
  std::filesystem::remove_all(folder);
  // The first OK lacks a file name, the second names a folder that is missing, and the third
  // succeeds. The closing window lines serve the second oGetDev call, which is cancelled.
  WindowOnlyScript driver(ScriptDriver::fromText(
      "window O_GETDEV\nset ?KWD:DESTINO Email\npress ?OkButton\n"
      "message \"Indique el nombre del archivo de salida\" OK\n"
      "set ?KWD:TMPFILE " + folder + "/R\nset ?KWD:NCOPIAS 4\npress ?OkButton\n"
      "message \"La carpeta " + folder + " no existe: elija una que exista con el botón ...\" OK\n"
      "press ?OkButton\n"
      "window O_GETDEV\npress ?CancelButton\n"));
  DriverScope scope(driver);
  bool made = false;
  // Made while the message is up, as a person would make it.
  driver.onMessage = [&] {
    // The first message is about the missing name and just sets the flag; the second is about the
    // folder, which is created then.
    if (!made) made = true;
    else std::filesystem::create_directories(folder);
  };
  auto d = oGetDev({});
  ASSERT_TRUE(d);
  EXPECT_EQ(d->destination, "Email");
  EXPECT_EQ(d->baseFile, folder + "/R");
  EXPECT_EQ(d->copies, 4);
  EXPECT_FALSE(oGetDev(*d));
  driver.finish();
}

// The result is the caller's own text without the trailing blank, not a standard spelling; an
// unknown name gives an empty string.
TEST(OutputDevice, KnownDestinationsInAnyCase) {
  EXPECT_EQ(knownDestination("email "), "email");
  EXPECT_EQ(knownDestination("Impresora"), "Impresora");
  EXPECT_EQ(knownDestination("Fax"), "");
  EXPECT_TRUE(destinationNeedsFile("METAFILE"));
  EXPECT_FALSE(destinationNeedsFile("Pantalla"));
}

}  // namespace
}  // namespace qaru::output
