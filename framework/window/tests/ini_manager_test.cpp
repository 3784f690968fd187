#include "framework/window/ini_manager.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>
#include <fstream>

#include "framework/runtime/log.hpp"
#include "framework/runtime/testing/file_text.hpp"
#include "framework/window/script_driver.hpp"
#include "framework/window/window.hpp"

namespace qaru {
namespace {

class IniTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("qaru-ini-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string read() { return fileText(dir_ / "QARU.INI"); }
  std::filesystem::path dir_;
};

TEST_F(IniTest, UpdatesKeysInPlaceAndFindsThemInAnyCase) {
  {
    std::ofstream out(dir_ / "QARU.INI");
    out << "; settings\n[Zebo:WinCla]\nXPos=3\n\n[Otra]\nClave = valor\n";
  }
  IniManager ini(dir_ / "QARU.INI");
  EXPECT_EQ(ini.Fetch("otra", "CLAVE"), "valor");
  EXPECT_EQ(ini.Fetch("otra", "nada", "def"), "def");
  EXPECT_TRUE(ini.Update("ZEBO:WINCLA", "xpos", "9"));
  EXPECT_TRUE(ini.Update("Zebo:WinCla", "YPos", "4"));
  EXPECT_TRUE(ini.Update("Nueva", "A", "1"));
  EXPECT_EQ(read(),
            "; settings\r\n[Zebo:WinCla]\r\nxpos=9\r\nYPos=4\r\n\r\n[Otra]\r\nClave = "
            "valor\r\n\r\n[Nueva]\r\nA=1\r\n");
  EXPECT_EQ(ini.TryFetch("zebo:wincla", "XPOS"), "9");
}

TEST_F(IniTest, WindowPositionRoundTripsAndBadValuesAreIgnored) {
  IniManager ini(dir_ / "QARU.INI");
  WindowLayout layout{.caption = "W", .at = {1, 2, 100, 50}};
  Window w(layout);
  ini.Fetch("Zebo:X", w);  // nothing saved yet
  EXPECT_EQ(w.position(), (Rect{1, 2, 100, 50}));
  w.setPosition({30, 40, 120, 60});
  ini.Update("Zebo:X", w);
  Window again(layout);
  ini.Fetch("zebo:x", again);
  EXPECT_EQ(again.position(), (Rect{30, 40, 120, 60}));
  ini.Update("Zebo:X", "XPos", "abc");
  Window third(layout);
  ini.Fetch("Zebo:X", third);
  EXPECT_EQ(third.position(), (Rect{1, 2, 100, 50}));
}

TEST_F(IniTest, ARelativeNameLivesInTheUserConfigurationFolder) {
  ::setenv("XDG_CONFIG_HOME", dir_.c_str(), 1);
  IniManager ini;
  ini.Init("QARU.INI", 0, 0);
  EXPECT_EQ(ini.file(), dir_ / "qaru" / "QARU.INI");
  ::unsetenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  ini.Init("QARU.INI");
  if (home) {
    EXPECT_EQ(ini.file(), std::filesystem::path(home) / ".config" / "qaru" / "QARU.INI");
  }
}

TEST_F(IniTest, WritersSavingAtOnceAllSucceed) {
  // Two programs of the suite may save their window positions together.
  std::atomic<int> failures{0};
  std::vector<std::thread> writers;
  for (int t = 0; t < 4; ++t) {
    writers.emplace_back([&, t] {
      IniManager ini(dir_ / "QARU.INI");
      for (int i = 0; i < 200; ++i)
        if (!ini.Update("Ventana" + std::to_string(t), "XPos", std::to_string(i))) ++failures;
    });
  }
  for (std::thread& w : writers) w.join();
  EXPECT_EQ(failures.load(), 0);
  for (const auto& entry : std::filesystem::directory_iterator(dir_))
    EXPECT_EQ(entry.path().filename(), "QARU.INI") << "no temporary file is left behind";
}

// A window closing saves its position: a setting that cannot be saved must
// not stop what the user is doing (a scripted run would end at the first
// window that closes). It is a warning in the log.
TEST_F(IniTest, AFailedWriteIsAWarningInTheLogOnly) {
  std::ofstream(dir_ / "config") << "un archivo donde iría la carpeta";
  for (const std::filesystem::path& file : {dir_ / "QARU.INI", dir_ / "config" / "QARU.INI"}) {
    SCOPED_TRACE(file.string());
    if (file.filename() == "QARU.INI" && file.parent_path() == dir_)
      std::filesystem::create_directories(file);  // a folder where the file should be
    IniManager ini(file);
    std::vector<std::string> logged;
    auto before = log::setSink([&](const std::string& line) { logged.push_back(line); });
    ScriptDriver script;  // any message box would be a step the script does not have
    {
      DriverScope scope(script);
      EXPECT_FALSE(ini.Update("S", "K", "V"));
    }
    log::setSink(before);
    EXPECT_NO_THROW(script.finish());
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("no se pudo guardar la configuración en " + file.string()), std::string::npos)
        << logged[0];
  }
}

// The file is read once and kept while it stays as it was; a file changed
// since (another program saved) is read again.
TEST_F(IniTest, TheFileIsReadOnceWhileItStaysTheSame) {
  const auto file = dir_ / "QARU.INI";
  std::ofstream(file, std::ios::binary) << "[Correo]\r\nServidor=uno\r\n";
  IniManager ini(file);
  EXPECT_EQ(ini.Fetch("Correo", "Servidor"), "uno");
  const auto time = std::filesystem::last_write_time(file);
  // The same size and time, other bytes: only a new reading would see them.
  std::ofstream(file, std::ios::binary) << "[Correo]\r\nServidor=dos\r\n";
  std::filesystem::last_write_time(file, time);
  EXPECT_EQ(ini.Fetch("Correo", "Servidor"), "uno");
  std::filesystem::last_write_time(file, time + std::chrono::seconds(1));
  EXPECT_EQ(ini.Fetch("Correo", "Servidor"), "dos");
  // What it saves itself it knows without reading.
  EXPECT_TRUE(ini.Update("Correo", "Puerto", "25"));
  EXPECT_EQ(ini.Fetch("Correo", "Puerto"), "25");
  EXPECT_EQ(IniManager(file).Fetch("Correo", "Puerto"), "25");
}

// A value the file already holds is not written again: the file stays the
// very one it was (a window saving the place it opened at, run after run).
TEST_F(IniTest, AValueTheFileAlreadyHoldsIsNotWrittenAgain) {
  const auto file = dir_ / "QARU.INI";
  IniManager ini(file);
  EXPECT_TRUE(ini.Update("Zebo:X", "XPos", "30"));
  const auto time = std::filesystem::last_write_time(file) - std::chrono::seconds(10);
  std::filesystem::last_write_time(file, time);
  EXPECT_TRUE(ini.Update("ZEBO:X", "XPos", "30"));
  EXPECT_TRUE(IniManager(file).Update("Zebo:X", "XPos", "30"));
  EXPECT_EQ(std::filesystem::last_write_time(file), time);
  EXPECT_EQ(read(), "[Zebo:X]\r\nXPos=30\r\n");
  // A new value is written as before.
  EXPECT_TRUE(ini.Update("Zebo:X", "XPos", "31"));
  EXPECT_NE(std::filesystem::last_write_time(file), time);
  EXPECT_EQ(IniManager(file).Fetch("Zebo:X", "XPos"), "31");
}

}  // namespace
}  // namespace qaru
