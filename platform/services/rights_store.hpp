#pragma once
// Users, groups and rights of the suite, kept in four tables of the suite's
// database (rights_tables.hpp):
//   KWDUSR  the users: code, name, group
//   KWDDER  the right to run a procedure, for a user or a group ("*" as the
//           procedure grants every procedure of the application), with the
//           four rights bytes (add, change, delete, view only)
//   KWDSPR  procedures whose controls are under per-control rights (mode "1")
//   KWDSCC  per-control rights of a group: "not usable" and "view" letters
// Procedure and control names are compared without regard to letter case;
// texts are stored clipped. All reads and writes bind their values.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/connection.hpp"

namespace qaru::services {

struct ProcedureRights {
  std::uint8_t add = 0;       // KWD:A_ADI
  std::uint8_t change = 0;    // KWD:A_MOD
  std::uint8_t remove = 0;    // KWD:A_BOR
  std::uint8_t viewOnly = 0;  // KWD:A_VERONLY
};

struct ControlRight {
  std::string control;  // "?OkButton", as the window names it
  std::string noEjec;   // SCCNOEJEC: "1" not usable, "2" not usable when changing
  std::string ver;      // SCCVER: "D" shown disabled
};

// Creates the four tables when they are missing.
void createRightsTables(data::Connection& db);
bool hasRightsTables(data::Connection& db);

// The demo's default user "ADMIN" (group "ADM") with every right to every
// procedure of the application, and the rights editor; and the consultation
// user "CONSULTA" (group "CON"), who may run every procedure, only to look,
// and from whom the demo's visibility rows hide two employees.
void seedDemoRights(data::Connection& db, std::string_view application);
inline constexpr const char* kDemoUser = "ADMIN";
inline constexpr const char* kDemoGroup = "ADM";
inline constexpr const char* kDemoViewer = "CONSULTA";
inline constexpr const char* kDemoViewerGroup = "CON";

// Writing, for the rights editor and for tests.
void addUser(data::Connection& db, std::string_view user, std::string_view name,
             std::string_view group);
// Grants (or replaces) a user's or group's right to a procedure.
void grant(data::Connection& db, std::string_view application, std::string_view subject,
           std::string_view procedure, const ProcedureRights& rights);
void setProcedureMode(data::Connection& db, std::string_view application,
                      std::string_view procedure, std::string_view mode);
// Stores a group's right on one control; both letters blank removes it.
void setControlRight(data::Connection& db, std::string_view application, std::string_view procedure,
                     std::string_view group, const ControlRight& r);

// Reading.
// The user's group, blank when the user is unknown.
std::string userGroup(data::Connection& db, std::string_view user);
// Whether KWDUSR has the user.
bool userExists(data::Connection& db, std::string_view user);
// The user's right to the procedure: the user's own row first, then the
// group's; for each, the procedure's own row before the "*" row. nullopt: none.
std::optional<ProcedureRights> findRights(data::Connection& db, std::string_view application,
                                          std::string_view user, std::string_view procedure);
// "1" when the procedure's controls are under per-control rights, else blank.
std::string procedureMode(data::Connection& db, std::string_view application,
                          std::string_view procedure);
// The two letters of the group's right on the control, "  " when none.
std::string controlRight(data::Connection& db, std::string_view application,
                         std::string_view procedure, std::string_view control,
                         std::string_view group);
std::vector<ControlRight> controlRights(data::Connection& db, std::string_view application,
                                        std::string_view procedure, std::string_view group);

}  // namespace qaru::services
