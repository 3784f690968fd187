/*
 * Checks the Spanish wording for system error numbers, given plain or as a std::error_code, and
 * the fallback for a number outside the table below, which shows the number and writes one line to
 * the log.
 */
#include "framework/runtime/system_reason.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <vector>

#include "framework/runtime/log.hpp"

namespace qaru {
namespace {

TEST(SystemReason, InTheWordsOfAPersonWithTheSystemsOwnInTheLog) {
  struct Case {
    int err;
    const char* text;
  } cases[] = {
      {ENOENT, "la carpeta no existe"}, {EACCES, "no hay permiso para escribir allí"},
      {ENOSPC, "el disco está lleno"},  {EROFS, "el disco es de solo lectura"},
      {EISDIR, "es una carpeta"},       {ENOTDIR, "una parte de la ruta no es una carpeta"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(systemReason(c.err), c.text);
    EXPECT_EQ(systemReason(std::error_code(c.err, std::generic_category())), c.text);
  }
  std::vector<std::string> logged;
  // The sink writes into the local vector, so the one it replaces is put back before the test
  // ends.
  auto before = log::setSink([&](const std::string& line) { logged.push_back(line); });
  EXPECT_EQ(systemReason(EXDEV), "el sistema no lo permitió (error " + std::to_string(EXDEV) + ")");
  log::setSink(before);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("sistema: "), std::string::npos);
}

}  // namespace
}  // namespace qaru
