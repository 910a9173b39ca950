// The schema's version and its upgrade: numbered steps, each run in one
// transaction with its version bump, so that a database holds one version or
// the next, never a mix.
#include "host/database/host_database.h"
#include "host/database/schema_steps.h"
#include "host/database/scripts.h"

#include "platform/db/backend.h"

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

namespace vorna::hostdb {
namespace {

// Goes through nativeName wherever it is put into SQL. hasVersionTable spells the same table out
// in its catalogue queries, so a rename has to touch both.
constexpr std::string_view kVersionTable = "vorna.versao_esquema";

// Strips the carriage return too, so a marker in a file with CRLF line ends still compares equal
// to "-- @sqlite".
std::string trimmedLine(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    return std::string(line);
}

// A step's section for a backend: the lines after "-- @sqlite" or
// "-- @postgres", up to the next section; nullopt when the step has none. An
// empty section is a step with nothing to do on that backend but its bump.
std::optional<std::string> section(std::string_view step, db::BackendKind kind) {
    const std::string mine = kind == db::BackendKind::Sqlite ? "-- @sqlite" : "-- @postgres";
    std::string out;
    bool inside = false, found = false;
    std::size_t pos = 0;
    while (pos < step.size()) {
        const std::size_t end = std::min(step.find('\n', pos), step.size());
        const std::string_view line = step.substr(pos, end - pos);
        pos = end + 1;
        const std::string t = trimmedLine(line);
        if (t.rfind("-- @", 0) == 0) {
            // Any marker other than this backend's own closes the section, "-- @end" and the other
            // backend's marker alike. A second section for the same backend is appended to the
            // first.
            inside = t == mine;
            found |= inside;
            out.append("\n");
            continue;
        }
        if (inside) out.append(line).append("\n");
        else out.append("\n");  // keeps the line numbers of the file
    }
    // Told apart by the marker, not by the text: a marker with nothing under it returns blank
    // lines, not nullopt.
    if (!found) return std::nullopt;
    return out;
}

// The version is the one the step leads to, so it starts at 2: version 2 reads upgradeSteps[0],
// version 5 reads upgradeSteps[3]. A lower version would index before the first step.
std::vector<ScriptStatement> stepStatements(int version, db::BackendKind kind) {
    const auto text = section(scripts::upgradeSteps[static_cast<std::size_t>(version - 2)], kind);
    if (!text) throw std::runtime_error("upgrade step " + std::to_string(version) + " has nothing for this database");
    return splitScript(*text);
}

// Rows of every table in the host's schemas, by name.
std::map<std::string, std::int64_t> tableRows(db::Connection& connection) {
    auto& backend = connection.backend();
    // On SQLite the schema is part of the table's name, so the range from 'vorna' up to 'vornb'
    // takes in vorna.x and vorna_fis.x alike. PostgreSQL names its schemas one by one: a table in
    // a schema not listed here escapes the row check in runStep.
    const std::string list =
        backend.kind() == db::BackendKind::Sqlite
            ? "SELECT name FROM sqlite_master WHERE type = 'table' AND name >= 'vorna' AND name < 'vornb'"
            : "SELECT schemaname || '.' || tablename FROM pg_tables "
              "WHERE schemaname IN ('vorna', 'vorna_fis', 'vorna_pec', 'vorna_pcp', 'vorna_ven')";
    // The names are collected first and the listing's result is released before the counting
    // queries run on the same connection.
    std::map<std::string, std::int64_t> rows;
    {
        auto result = backend.run(list, {});
        while (result->next()) rows[result->value(0).asString()] = 0;
    }
    for (auto& [table, count] : rows) {
        auto result = backend.run("SELECT COUNT(*) FROM " + nativeName(backend.kind(), table), {});
        count = result->next() ? result->value(0).asInteger() : 0;
    }
    return rows;
}

bool hasVersionTable(db::Connection& connection) {
    auto& backend = connection.backend();
    const std::string sql = backend.kind() == db::BackendKind::Sqlite
                                ? "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = 'vorna.versao_esquema'"
                                : "SELECT COUNT(*) FROM pg_tables WHERE schemaname = 'vorna' AND tablename = 'versao_esquema'";
    auto result = backend.run(sql, {});
    return result->next() && result->value(0).asInteger() > 0;
}

// One step, in the caller's transaction: its statements, the version bump, and
// the check that no table lost a row.
void runStep(db::Connection& connection, int version, const std::function<void(const UpgradePoint&)>& observer) {
    // Nothing is rolled back here: an exception, from the observer as well, leaves the undoing to
    // whoever opened the transaction.
    auto& backend = connection.backend();
    const auto statements = stepStatements(version, backend.kind());
    const auto before = tableRows(connection);
    const int count = static_cast<int>(statements.size());
    for (int i = 0; i < count; ++i) {
        // Called before each statement and once more before the bump: with three statements the
        // observer sees 0, 1, 2 and then 3 of 3.
        if (observer) observer({version, i, count});
        try {
            backend.runScript(statements[static_cast<std::size_t>(i)].text);
        } catch (const std::exception& e) {
            throw std::runtime_error("upgrade step " + std::to_string(version) + ", statement at line " +
                                     std::to_string(statements[static_cast<std::size_t>(i)].line) + ": " + e.what());
        }
    }
    if (observer) observer({version, count, count});
    // There is no WHERE, so the affected count is the table's row count, and zero or several rows
    // stop the step. Version 1 has no such table, so the step to version 2 must create it with its
    // one row before this point.
    auto bump = backend.run("UPDATE " + nativeName(backend.kind(), kVersionTable) +
                                " SET versao = " + std::to_string(version),
                            {});
    if (bump->rowsAffected() != 1)
        throw std::runtime_error("upgrade step " + std::to_string(version) + ": " + std::string(kVersionTable) +
                                 " must hold one row");
    const auto after = tableRows(connection);
    for (const auto& [table, rows] : before) {
        const auto now = after.find(table);
        // A table that is gone counts as zero rows: dropping an empty one passes, dropping or
        // renaming one with 5 rows fails. Tables the step adds are not compared.
        const std::int64_t left = now == after.end() ? 0 : now->second;
        if (left < rows)
            throw std::runtime_error("upgrade step " + std::to_string(version) + " would leave " + table + " with " +
                                     std::to_string(left) + " rows of " + std::to_string(rows) +
                                     ": it is undone, nothing changed");
    }
}

}  // namespace

// Version 1 needs no step, so three steps make the latest version 4.
int latestSchemaVersion() { return 1 + static_cast<int>(scripts::upgradeSteps.size()); }

// Gives 0 for a database without the host schema and 1 for a schema without a version table.
int schemaVersion(db::Connection& connection) {
    if (!hasSchema(connection)) return 0;
    if (!hasVersionTable(connection)) return 1;
    auto& backend = connection.backend();
    auto result = backend.run("SELECT MAX(versao) FROM " + nativeName(backend.kind(), kVersionTable), {});
    // MAX over an empty table still returns a row, holding NULL, so both cases are checked.
    if (!result->next() || result->value(0).isNull())
        throw std::runtime_error(std::string(kVersionTable) + " holds no version");
    return static_cast<int>(result->value(0).asInteger());
}

// `from` must be at least 1, since no step leads to version 1.
void runUpgradeSteps(db::Connection& connection, int from,
                     const std::function<void(const UpgradePoint&)>& observer) {
    for (int version = from + 1; version <= latestSchemaVersion(); ++version) runStep(connection, version, observer);
}

int upgradeSchema(db::Connection& connection, const std::function<void(const UpgradePoint&)>& observer) {
    const int found = schemaVersion(connection);
    if (found == 0) throw std::runtime_error("the database has no host schema: nothing to upgrade");
    if (found > latestSchemaVersion())
        throw SchemaVersionError(found, latestSchemaVersion(), db::displayUrl(connection.backend().url()));
    // Each step commits by itself: if the step to 4 fails, a database that started at 2 stays at
    // 3, and a later run resumes there.
    for (int version = found + 1; version <= latestSchemaVersion(); ++version) {
        connection.begin();
        try {
            // read again in the step's transaction: on SQLite it holds the write
            // lock, so an upgrade that ran meanwhile is seen; on PostgreSQL a
            // concurrent one fails on the step's first statement and is undone
            if (schemaVersion(connection) >= version) {
                connection.rollback();
                continue;
            }
            runStep(connection, version, observer);
            connection.commit();
        } catch (...) {
            connection.rollback();
            throw;
        }
    }
    // Counted from the version found at the start, so steps another upgrade ran meanwhile are
    // included.
    return latestSchemaVersion() - found;
}

// Empty text becomes '' so that it remains an argument, and it's becomes 'it'\''s': the quote is
// closed, an escaped one added, and the quoting reopened.
std::string shellQuoted(const std::string& text) {
    const bool plain = !text.empty() && text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                                              "0123456789_-./:@%+=,") == std::string::npos;
    if (plain) return text;
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

namespace {

// Expects two different versions: equal ones would get the "newer" text.
std::string portuguese(int found, int known, const std::string& url) {
    if (found < known)
        return "O banco de dados " + url + " tem o esquema da versão " + std::to_string(found) +
               ", mais antigo que a versão " + std::to_string(known) +
               " deste programa: nada foi alterado. Atualize-o com: " + upgradeCommand(url);
    return "O banco de dados " + url + " tem o esquema da versão " + std::to_string(found) +
           ", mais novo que a versão " + std::to_string(known) +
           " deste programa: nada foi alterado. Use uma versão do programa que conheça o esquema " +
           std::to_string(found) + ".";
}

}  // namespace

std::string upgradeCommand(const std::string& shownUrl) { return "vorna-db-admin upgrade " + shellQuoted(shownUrl); }

// The base class is initialised before the members, so the message is built from url before it is
// moved away.
SchemaVersionError::SchemaVersionError(int found, int known, std::string url)
    : std::runtime_error(portuguese(found, known, url)), found(found), known(known), url(std::move(url)) {}

}  // namespace vorna::hostdb
