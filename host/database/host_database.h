#pragma once
// The host ERP's database: schema, stored routines and demo data, on SQLite
// and on PostgreSQL.
#include "platform/db/connection.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorna::hostdb {

// Registers the host's stored routines in the engine's catalogue. Call once,
// before any connection is opened (SQLite connections bind them when opened).
void registerRoutines();

// True when the database already holds the host's schema.
bool hasSchema(db::Connection& connection);

// True when the database holds nothing of anyone's: no table, view, index or
// sequence (SQLite), no relation nor schema of its own beside "public" (PostgreSQL).
bool isEmpty(db::Connection& connection);

// Creates every schema object. Refuses (std::runtime_error) a database that
// already has the schema.
void createSchema(db::Connection& connection);

// The schema script for a backend, as it is run.
std::string_view schemaScript(db::BackendKind kind);

// Loads the demo data (one script in the Oracle dialect, run statement by
// statement through the engine) in one transaction.
void loadDemoData(db::Connection& connection);

// The demo's role password: VORNA_DEMO_ROLE_PASSWORD, or the demo default.
std::string demoRolePassword();

// Stores (or replaces) the password hash of a role.
void setRolePassword(db::Connection& connection, std::string_view role, std::string_view password);

// Prepares inconsistencies that the online posting will report: from now on
// saving a destination fails with "CTB_ONLINE" until they are cleared by
// vorna_fis.pkg_inconsistencia_contabil.zera_inconsistencia. Commits.
void prepareAccountingInconsistencies(db::Connection& connection);

// Rows of each host table, for reports of what was made.
struct TableCount {
    std::string table;
    std::int64_t rows;
};
std::vector<TableCount> countRows(db::Connection& connection);

// One statement of a script in the Oracle dialect: statements end with ";" at
// the end of a line; blocks (BEGIN / DECLARE) end with a line holding "/".
struct ScriptStatement {
    std::string text;
    int line = 0;  // where it starts, from 1
};
std::vector<ScriptStatement> splitScript(std::string_view script);

// The host's message for a raw error message (vorna.pkg_erro.mensagem_erro)
// in a session language (1 Portuguese, 2 Spanish, 3 English, anything else
// Portuguese): an application error's own text, a sentence for the refusals a
// user can meet, the raw message for anything else; empty for an empty one.
std::string errorMessageFor(std::string_view raw, int language = 1);

// A fraction of a day as hours and minutes (vorna.converte_numero_em_horas).
std::string numberToHours(double days);

// A small 24-bit Windows bitmap: the demo company's logo.
std::vector<std::uint8_t> demoLogoBitmap();

// SHA-256 of a text, lower-case hex.
std::string sha256Hex(std::string_view text);

// What vorna.papel_senha stores for a role password: "s1$SALT$HASH", the
// SHA-256 of a random salt followed by the password.
std::string rolePasswordHash(std::string_view password);
// True when the password is the one a stored hash was made from (salted, or
// the plain SHA-256 of older databases).
bool rolePasswordMatches(std::string_view stored, std::string_view password);

// An SQLite file the host will not open as its database. what() is the
// Portuguese message; the host shows it in its own language from problem and path.
struct HostFileError : std::runtime_error {
    enum class Problem { Missing, Empty, NotHostDatabase };
    HostFileError(Problem problem, std::string path);
    Problem problem;
    std::string path;
};

// Opens the host database of a URL as the host does: an SQLite file must exist
// and hold the host schema (it is never created here); otherwise a message
// (HostFileError or db::DbError) names the file and how to make one.
std::unique_ptr<db::Connection> openHostDatabase(const std::string& url);

// Writes the host's handover parameters as rows "*BDE*KEY" of
// vorna.vorna_session belonging to this connection's session
// (vorna.pkg_vorna.get_sessao): the session's earlier rows are replaced, rows
// of sessions that have ended are removed, rows of live sessions are left
// alone. Runs in the caller's transaction.
void writeSessionParameters(db::Connection& connection,
                            const std::vector<std::pair<std::string, std::string>>& parameters);

// Removes this connection's own handover rows (whatever the module left).
void clearSessionParameters(db::Connection& connection);

// Overwrites in place the password of a database URL inside a command-line
// argument (the process's arguments are readable by every user of the
// machine). True when the argument carried one.
bool hidePasswordInArgument(char* argument);

}  // namespace vorna::hostdb
