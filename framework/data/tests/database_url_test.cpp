/*
 * Checks that a database address is resolved to a kind and a target or refused with DataError, and
 * that passwords stay out of the messages. The parser and the masking run over tables of cases,
 * while openConnection is tried from an empty scratch directory. Refused addresses that carry a
 * password spell it "clave", so one search of the error text finds a leak.
 */
#include "framework/data/database_url.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "framework/data/connection.hpp"

namespace qaru::data {
namespace {

// For refused addresses, kind and target are fillers that the loop does not read.
struct UrlCase {
  const char* url;
  bool accepted;
  DatabaseKind kind;
  const char* target;
};

// The sqlite: prefix is stripped, so "sqlite::memory:" gives ":memory:", while Postgres texts are
// kept whole, leading blanks included. The ending alone does not decide: "postgresql:/h/x.db" ends
// in .db and is still refused.
TEST(DatabaseUrl, OnlyFormsThatCannotBeMistakenAreTaken) {
  const UrlCase cases[] = {
      {"sqlite:/tmp/n.sqlite", true, DatabaseKind::Sqlite, "/tmp/n.sqlite"},
      {"sqlite:relativo", true, DatabaseKind::Sqlite, "relativo"},
      {"sqlite::memory:", true, DatabaseKind::Sqlite, ":memory:"},
      {"/tmp/nueva.sqlite", true, DatabaseKind::Sqlite, "/tmp/nueva.sqlite"},
      {"nomina.SQLITE3", true, DatabaseKind::Sqlite, "nomina.SQLITE3"},
      {"datos/nomina.db", true, DatabaseKind::Sqlite, "datos/nomina.db"},
      {"postgresql://u:clave@h/db", true, DatabaseKind::Postgres, "postgresql://u:clave@h/db"},
      {"postgres://h/db", true, DatabaseKind::Postgres, "postgres://h/db"},
      {"host=h dbname=d password=clave", true, DatabaseKind::Postgres, "host=h dbname=d password=clave"},
      {"  dbname = d", true, DatabaseKind::Postgres, "  dbname = d"},
      // Typos and other schemes: none of them becomes a file.
      {"postgresq://u:clave@h/db", false, DatabaseKind::Sqlite, ""},
      {"postgresql:/h/db", false, DatabaseKind::Sqlite, ""},
      {" postgresql://u:clave@h/db", false, DatabaseKind::Sqlite, ""},
      {"mysql://u:clave@h/db", false, DatabaseKind::Sqlite, ""},
      {"pg:host=h password=clave", false, DatabaseKind::Sqlite, ""},
      {"postgresql:/h/x.db", false, DatabaseKind::Sqlite, ""},
      {"/tmp/no-existe-ni-es-base", false, DatabaseKind::Sqlite, ""},
      {"", false, DatabaseKind::Sqlite, ""},
      {"sqlite:", false, DatabaseKind::Sqlite, ""},
      {" /tmp/x.db", false, DatabaseKind::Sqlite, ""},
  };
  for (const UrlCase& c : cases) {
    SCOPED_TRACE(c.url);
    if (!c.accepted) {
      // EXPECT_THROW would not let the message be searched, hence the explicit try.
      try {
        parseDatabaseUrl(c.url);
        ADD_FAILURE() << "accepted";
      } catch (const DataError& e) {
        EXPECT_EQ(std::string(e.what()).find("clave"), std::string::npos) << e.what();
      }
      continue;
    }
    DatabaseTarget t = parseDatabaseUrl(c.url);
    EXPECT_EQ(t.kind, c.kind);
    EXPECT_EQ(t.target, c.target);
  }
}

TEST(DatabaseUrl, AnExistingFileIsTakenWhateverItsName) {
  auto file = std::filesystem::temp_directory_path() / ("qaru_url_" + std::to_string(::getpid()));
  // The name has no extension, so acceptance rests on the file being there. The temporary stream
  // closes at the end of this statement, which leaves an empty file before the parse.
  std::ofstream(file) << "";
  DatabaseTarget t = parseDatabaseUrl(file.string());
  EXPECT_EQ(t.kind, DatabaseKind::Sqlite);
  std::filesystem::remove(file);
}

// The password comes from url and is masked in text both as written and decoded: s3cr%40to also
// hides s3cr@to. Quotes around it are not part of it, so 'x y' masks x y.
TEST(DatabaseUrl, PasswordsAreHiddenWhereverTheTextRepeatsThem) {
  struct Case {
    const char* text;
    const char* url;
    const char* shown;
  };
  const Case cases[] = {
      {"fallo en postgresql://ana:s3cr%40to@h/db", "postgresql://ana:s3cr%40to@h/db",
       "fallo en postgresql://ana:****@h/db"},
      {"la clave s3cr@to no sirve", "postgresql://ana:s3cr%40to@h/db", "la clave **** no sirve"},
      {"opcion password=abc mal", "postgres://h/db?sslmode=require&password=abc", "opcion password=**** mal"},
      {"missing \"=\" after \"x y\"", "host=h password='x y' dbname", "missing \"=\" after \"****\""},
      {"host=h password=abc", "host=h password=abc", "host=h password=****"},
      {"nada que ocultar", "postgresql://h/db", "nada que ocultar"},
      {"user ana", "postgresql://ana@h/db", "user ana"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(hidePassword(c.text, c.url), c.shown);
  }
}

TEST(DatabaseUrl, RefusedFormsLeaveNoFile) {
  auto dir = std::filesystem::temp_directory_path() / ("qaru_url_dir_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  auto here = std::filesystem::current_path();
  // A relative name mistaken for a SQLite file would be created here, where the emptiness check
  // sees it.
  std::filesystem::current_path(dir);
  for (const char* url : {"host=127.0.0.1 port=1 password=clave dbname=x", "pg:clave", "postgresq://u:clave@h/d"}) {
    SCOPED_TRACE(url);
    try {
      openConnection(url);
      ADD_FAILURE() << "opened";
    } catch (const DataError& e) {
      EXPECT_EQ(std::string(e.what()).find("clave"), std::string::npos) << e.what();
    }
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir));
  // The working directory belongs to the whole process, so it is put back before the scratch
  // directory goes; later tests would otherwise run in a removed one.
  std::filesystem::current_path(here);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace qaru::data
