/*
 * Reads and writes users, procedure rights, procedure modes and per-control rights through bound
 * SQL. Names used to find rows pass through key on the way in and on the way out, so a row written
 * as "admin" is found as "ADMIN". The writers replace a row by deleting it and inserting it again,
 * which works whether or not it was there. Readers answer a missing row with nullopt, an empty or
 * blank text, or an empty list, and leave its meaning to the caller. The tables must exist first;
 * createRightsTables makes them.
 */
#include "platform/services/rights_store.hpp"

#include <algorithm>
#include <cctype>

#include "framework/data/sql_ddl.hpp"
#include "framework/runtime/text.hpp"
#include "platform/services/rights_tables.hpp"

namespace qaru::services {
namespace {

// Cuts blanks and zero bytes from the end only, so "ADM  " becomes "ADM" while leading and inner
// blanks stay. A text of blanks alone becomes empty.
std::string clipped(std::string_view s) {
  std::size_t end = s.size();
  while (end > 0 && (s[end - 1] == ' ' || s[end - 1] == '\0')) --end;
  return std::string(s.substr(0, end));
}

// Names are kept upper-cased so that every comparison is an exact one on
// both databases.
std::string key(std::string_view s) {
  std::string k = clipped(s);
  // The lambda takes an unsigned char because toupper is undefined for negative values, which a
  // plain char can hold for accented letters.
  std::transform(k.begin(), k.end(), k.begin(), [](unsigned char c) { return std::toupper(c); });
  return k;
}

// Binds everything as text; grant builds its own list because its rights are integers.
data::Params params(std::initializer_list<std::string> values) {
  data::Params p;
  for (const std::string& v : values) p.emplace_back(v);
  return p;
}

// Expects names already passed through key. The "*" is matched as a literal procedure name, not as
// a pattern, so the caller has to ask for it separately.
std::optional<ProcedureRights> rightsRow(data::Connection& db, const std::string& app,
                                         const std::string& subject, const std::string& proc) {
  auto c = db.query(
      "SELECT A_ADI, A_MOD, A_BOR, A_VERONLY FROM KWDDER "
      "WHERE APLICACION = ? AND SUJETO = ? AND PROCEDIMIENTO = ?",
      params({app, subject, proc}));
  if (!c->next()) return std::nullopt;
  // Keeps the low byte of the stored integer: 1 stays 1, and 257 would also give 1.
  auto byte = [&](int i) { return static_cast<std::uint8_t>(c->integer(i) & 0xFF); };
  return ProcedureRights{byte(0), byte(1), byte(2), byte(3)};
}

}  // namespace

void createRightsTables(data::Connection& db) {
  // Each table is checked on its own, so a database that has some of them gets just the missing
  // ones and existing rows are kept.
  for (const data::TableDef* t : {&kwdUsrTable(), &kwdDerTable(), &kwdSprTable(), &kwdSccTable()}) {
    if (!data::tableExists(db, t->name)) data::createTable(db, *t);
  }
}

bool hasRightsTables(data::Connection& db) {
  return data::tableExists(db, kwdDerTable().name);
}

// Can be run again: both users and their "*" rows are replaced, not doubled. The four numbers are
// add, change, remove and view only, in the order of ProcedureRights.
void seedDemoRights(data::Connection& db, std::string_view application) {
  createRightsTables(db);
  addUser(db, kDemoUser, "Administrador de QARU", kDemoGroup);
  grant(db, application, kDemoUser, "*", {1, 1, 1, 0});
  addUser(db, kDemoViewer, "Consulta de nómina", kDemoViewerGroup);
  grant(db, application, kDemoViewer, "*", {0, 0, 0, 1});
}

void addUser(data::Connection& db, std::string_view user, std::string_view name,
             std::string_view group) {
  db.execute("DELETE FROM KWDUSR WHERE USUARIO = ?", params({key(user)}));
  db.execute("INSERT INTO KWDUSR (USUARIO, NOMBRE, GRUPO) VALUES (?, ?, ?)",
             params({key(user), clipped(name), key(group)}));
}

// The subject may be a user or a group; both share the SUJETO column, so a user and a group with
// the same code share one row.
void grant(data::Connection& db, std::string_view application, std::string_view subject,
           std::string_view procedure, const ProcedureRights& r) {
  const std::string app = key(application), sub = key(subject), proc = key(procedure);
  db.execute("DELETE FROM KWDDER WHERE APLICACION = ? AND SUJETO = ? AND PROCEDIMIENTO = ?",
             params({app, sub, proc}));
  db.execute(
      "INSERT INTO KWDDER (APLICACION, SUJETO, PROCEDIMIENTO, A_ADI, A_MOD, A_BOR, A_VERONLY) "
      "VALUES (?, ?, ?, ?, ?, ?, ?)",
      {app, sub, proc, std::int64_t{r.add}, std::int64_t{r.change}, std::int64_t{r.remove},
       std::int64_t{r.viewOnly}});
}

void setProcedureMode(data::Connection& db, std::string_view application,
                      std::string_view procedure, std::string_view mode) {
  const std::string app = key(application), proc = key(procedure);
  db.execute("DELETE FROM KWDSPR WHERE APLICACION = ? AND PROCEDIMIENTO = ?", params({app, proc}));
  // The mode is cut to its first character, and a blank mode is stored as an empty text, which
  // procedureMode returns just as it does for a missing row.
  db.execute("INSERT INTO KWDSPR (APLICACION, PROCEDIMIENTO, MODO) VALUES (?, ?, ?)",
             params({app, proc, leftChars(clipped(mode), 1)}));
}

void setControlRight(data::Connection& db, std::string_view application, std::string_view procedure,
                     std::string_view group, const ControlRight& r) {
  const std::string app = key(application), proc = key(procedure), ctl = key(r.control),
                    grp = key(group);
  // Deleting comes before the test for blank letters, since that is what removes a right. A right
  // of "1" and blank is inserted with an empty VER; two blanks leave no row.
  db.execute(
      "DELETE FROM KWDSCC WHERE APLICACION = ? AND PROCEDIMIENTO = ? AND CONTROL = ? AND GRUPO = ?",
      params({app, proc, ctl, grp}));
  std::string noEjec = leftChars(clipped(r.noEjec), 1), ver = leftChars(key(r.ver), 1);
  if (noEjec.empty() && ver.empty()) return;
  db.execute(
      "INSERT INTO KWDSCC (APLICACION, PROCEDIMIENTO, CONTROL, GRUPO, NOEJEC, VER) "
      "VALUES (?, ?, ?, ?, ?, ?)",
      params({app, proc, ctl, grp, noEjec, ver}));
}

std::string userGroup(data::Connection& db, std::string_view user) {
  auto c = db.query("SELECT GRUPO FROM KWDUSR WHERE USUARIO = ?", params({key(user)}));
  return c->next() ? c->text(0) : std::string();
}

bool userExists(data::Connection& db, std::string_view user) {
  // A blank user is never a user, whatever the table holds.
  if (key(user).empty()) return false;
  return db.query("SELECT 1 FROM KWDUSR WHERE USUARIO = ?", params({key(user)}))->next();
}

// The first row found decides alone, and rights are not merged. If the user has a "*" row and the
// group has a row for the exact procedure, the user's "*" row wins. A row with four zeros still
// counts as found and ends the search, unlike nullopt.
std::optional<ProcedureRights> findRights(data::Connection& db, std::string_view application,
                                          std::string_view user, std::string_view procedure) {
  const std::string app = key(application), usr = key(user), proc = key(procedure);
  if (usr.empty()) return std::nullopt;
  std::vector<std::string> subjects{usr};
  std::string group = key(userGroup(db, usr));
  // An unknown user, or one without a group, is looked up under the user's own code only.
  if (!group.empty()) subjects.push_back(group);
  for (const std::string& s : subjects) {
    if (auto r = rightsRow(db, app, s, proc)) return r;
    if (auto r = rightsRow(db, app, s, "*")) return r;
  }
  return std::nullopt;
}

std::string procedureMode(data::Connection& db, std::string_view application,
                          std::string_view procedure) {
  auto c = db.query("SELECT MODO FROM KWDSPR WHERE APLICACION = ? AND PROCEDIMIENTO = ?",
                    params({key(application), key(procedure)}));
  return c->next() ? c->text(0) : std::string();
}

std::string controlRight(data::Connection& db, std::string_view application,
                         std::string_view procedure, std::string_view control,
                         std::string_view group) {
  auto c = db.query(
      "SELECT NOEJEC, VER FROM KWDSCC "
      "WHERE APLICACION = ? AND PROCEDIMIENTO = ? AND CONTROL = ? AND GRUPO = ?",
      params({key(application), key(procedure), key(control), key(group)}));
  // The result has two positions, NOEJEC first and VER second, so callers can test each by index:
  // "1" with an empty VER gives "1 ", and an empty NOEJEC with "D" gives " D".
  if (!c->next()) return "  ";
  std::string a = c->text(0), b = c->text(1);
  return (a.empty() ? " " : leftChars(a, 1)) + (b.empty() ? " " : leftChars(b, 1));
}

// Control names come back upper-cased, as setControlRight stored them, so compare them without
// regard to case.
std::vector<ControlRight> controlRights(data::Connection& db, std::string_view application,
                                        std::string_view procedure, std::string_view group) {
  auto c = db.query(
      "SELECT CONTROL, NOEJEC, VER FROM KWDSCC "
      "WHERE APLICACION = ? AND PROCEDIMIENTO = ? AND GRUPO = ? ORDER BY CONTROL",
      params({key(application), key(procedure), key(group)}));
  std::vector<ControlRight> out;
  while (c->next()) out.push_back({c->text(0), c->text(1), c->text(2)});
  return out;
}

}  // namespace qaru::services
