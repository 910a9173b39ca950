#pragma once
// The host ERP's database: schema, stored routines and demo data, on SQLite
// and on PostgreSQL.
#include "platform/db/connection.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vorna::hostdb {

// Registers the host's stored routines in the engine's catalogue. Call once,
// before any connection is opened (SQLite connections bind them when opened).
void registerRoutines();

// True when the database already holds the host's schema.
bool hasSchema(db::Connection& connection);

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

// The host's message for a raw error message (vorna.pkg_erro.mensagem_erro);
// empty for an empty message.
std::string errorMessageFor(std::string_view raw);

// A fraction of a day as hours and minutes (vorna.converte_numero_em_horas).
std::string numberToHours(double days);

// A small 24-bit Windows bitmap: the demo company's logo.
std::vector<std::uint8_t> demoLogoBitmap();

// SHA-256 of a text, lower-case hex.
std::string sha256Hex(std::string_view text);

}  // namespace vorna::hostdb
