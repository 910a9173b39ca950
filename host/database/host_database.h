#pragma once
// The host ERP's database: schema, stored routines and demo data, on SQLite
// and on PostgreSQL.
#include "platform/db/connection.h"

#include <cstdint>
#include <functional>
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

// Creates every schema object at the latest version (the first version's
// script, then every upgrade step), in one transaction. Refuses
// (std::runtime_error) a database that already has the schema.
void createSchema(db::Connection& connection);

// What the operator's create makes of an empty database: the schema at the
// latest version and the reference data, in one transaction.
void createHostDatabase(db::Connection& connection);

// Creates the first version of the schema only, as the first builds did: for
// tests of the upgrade.
void createFirstSchemaVersion(db::Connection& connection);

// The schema script for a backend, as it is run.
std::string_view schemaScript(db::BackendKind kind);

// Loads the reference data every site starts with (countries, ages, carcass
// qualities, reasons, sectors, layouts), in the caller's transaction or one of its own.
void loadReferenceData(db::Connection& connection);

// Loads the demo data (scripts in the Oracle dialect, run statement by
// statement through the engine) in one transaction, with the reference data
// unless told it is there already (a database the operator's create made).
void loadDemoData(db::Connection& connection, bool withReferenceData = true);

// The version of the schema this program makes and opens: 1 is the schema as
// the first builds made it, each upgrade step adds one.
int latestSchemaVersion();

// The version of the schema a database holds; 0 when it has no host schema.
int schemaVersion(db::Connection& connection);

// Where an upgrade is: before statement `statement` (from 0) of the step that
// makes version `version`, which has `statements` statements; statement ==
// statements is the version bump, just before the step commits.
struct UpgradePoint {
    int version = 0;
    int statement = 0;
    int statements = 0;
};

// Brings the schema to the latest version, running the missing steps in
// order, each in one transaction with its version bump: a failure or a crash
// leaves the last version committed. A step that would leave a table with
// fewer rows is rolled back. `observer` is called before each statement.
// Returns the number of steps run (0 when the schema is current). Raises
// SchemaVersionError for a newer schema, std::runtime_error for none.
int upgradeSchema(db::Connection& connection, const std::function<void(const UpgradePoint&)>& observer = {});

// A host database whose schema is not the version this program knows. what()
// is the Portuguese message; the host shows it in its own language.
struct SchemaVersionError : std::runtime_error {
    SchemaVersionError(int found, int known, std::string url);
    int found;   // the database's version
    int known;   // this program's
    std::string url;  // as it may be shown: no password
};

// The command that upgrades the database of a URL, as an operator types it.
std::string upgradeCommand(const std::string& shownUrl);

// A text as one word of a shell's command line: quoted unless it is plain.
std::string shellQuoted(const std::string& text);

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
// Portuguese reason; the programs word it with what to do in their language
// (host/app/open_refusal.h).
struct HostFileError : std::runtime_error {
    enum class Problem { Missing, Empty, NotHostDatabase };
    HostFileError(Problem problem, std::string path);
    Problem problem;
    std::string path;
};

// Opens the host database of a URL as the host does: an SQLite file must exist
// and hold the host schema (it is never created here); otherwise an error
// (HostFileError or db::DbError) names the file and the reason. A schema
// of another version is refused (SchemaVersionError), nothing written to it.
std::unique_ptr<db::Connection> openHostDatabase(const std::string& url);

// Copies a live SQLite host database at `path` to `target`, which must not
// exist, through its connection; with the side file an earlier build kept its
// sequences in, when there is one.
void copySqliteDatabase(db::Connection& connection, const std::string& path, const std::string& target);

// What PRAGMA integrity_check finds wrong in an SQLite file; empty when nothing.
std::string sqliteIntegrityProblem(const std::string& path);

// Whether any connection, of this program or another, has the SQLite
// database at `path` open; the caller has not.
bool sqliteDatabaseInUse(const std::string& path);

// Puts a copy of the database `source` connects to (at `sourcePath`) in place
// of the SQLite file `target`, made aside and renamed over it. The caller has
// checked that no one has `target` open.
void restoreSqliteDatabase(db::Connection& source, const std::string& sourcePath, const std::string& target);

// Opens an existing host database whatever its version, for the operator's
// upgrade: as openHostDatabase, without the version check.
std::unique_ptr<db::Connection> openHostDatabaseOfAnyVersion(const std::string& url);

// Writes the host's handover parameters as rows "*BDE*KEY" of
// vorna.vorna_session belonging to this connection's session
// (vorna.pkg_vorna.get_sessao): the session's earlier rows are replaced, rows
// of sessions that have ended are removed, rows of live sessions are left
// alone. On PostgreSQL a direct connection's session ends with its server
// backend; one behind a transaction pooler, which has no backend of its own,
// 10 minutes after it wrote its rows (their lease, vorna.vorna_session's
// renovada_em). Runs in the caller's transaction.
void writeSessionParameters(db::Connection& connection,
                            const std::vector<std::pair<std::string, std::string>>& parameters);

// Removes this connection's own handover rows (whatever the module left).
void clearSessionParameters(db::Connection& connection);

// Overwrites in place the password of a database URL inside a command-line
// argument (the process's arguments are readable by every user of the
// machine). True when the argument carried one.
bool hidePasswordInArgument(char* argument);

}  // namespace vorna::hostdb
