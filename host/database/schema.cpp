/*
 * Creates the host schema on SQLite or PostgreSQL and answers simple questions about a database:
 * whether it has the schema, whether it is empty, how many rows each table holds. The three public
 * creation functions share one helper and differ in whether upgrade steps and reference data
 * follow the base script. The helper refuses a database that already has the schema and does the
 * rest in one transaction. The backend's kind decides the script, the catalogue queries and how a
 * table name is written.
 */
#include "host/database/host_database.h"
#include "host/database/schema_steps.h"
#include "host/database/scripts.h"

#include <stdexcept>

namespace vorna::hostdb {
namespace {

// The host tables, as "schema.table"; the order is the one reports use.
constexpr const char* kTables[] = {
    "vorna_fis.empresa",
    "vorna_fis.pais",
    "vorna_pec.parametros",
    "vorna_pec.idade",
    "vorna_pec.qualidade_carcaca",
    "vorna_pec.motivo_desclassificacao",
    "vorna_pcp.setor_industria",
    "vorna_pcp.motivo_bloqueio",
    "vorna_ven.layout_exp",
    "vorna_pec.destino_abate",
    "vorna_pec.destino_abate_procedencia",
    "vorna_pec.destino_abate_pais",
    "vorna_pec.destino_abate_class_carcaca",
    "vorna_pec.sigla_ident_rastreabilidade",
    "vorna.parametro_log",
    "vorna.usuario_restricao",
    "vorna.papel_senha",
    "vorna.vorna_session",
    "vorna_fis.inconsistencia_contabilizacao",
    "vorna_fis.inconsistencia_pendente",
};

}  // namespace

// On SQLite the whole "vorna.papel_senha" is one quoted table name with a dot in it; on PostgreSQL
// the dot separates schema and table.
std::string nativeName(db::BackendKind kind, std::string_view qualified) {
    if (kind == db::BackendKind::Sqlite) return "\"" + std::string(qualified) + "\"";
    return std::string(qualified);
}

std::string_view schemaScript(db::BackendKind kind) {
    return kind == db::BackendKind::Sqlite ? scripts::schemaSqlite : scripts::schemaPostgres;
}

bool hasSchema(db::Connection& connection) {
    auto& backend = connection.backend();
    // The range covers the names that start with "vorna", since 'vornb' is the next prefix. One
    // match is enough on either backend.
    const std::string sql = backend.kind() == db::BackendKind::Sqlite
                                ? "SELECT COUNT(*) FROM sqlite_master WHERE name >= 'vorna' AND name < 'vornb'"
                                : "SELECT COUNT(*) FROM pg_namespace WHERE nspname IN "
                                  "('vorna', 'vorna_fis', 'vorna_pec', 'vorna_pcp', 'vorna_ven')";
    auto result = backend.run(sql, {});
    return result->next() && result->value(0).asInteger() > 0;
}

// Stricter than !hasSchema: foreign tables count too. On PostgreSQL, an extra schema counts even
// without tables, while a bare "public" does not. The escaped underscore makes the pattern match a
// literal "pg_".
bool isEmpty(db::Connection& connection) {
    auto& backend = connection.backend();
    const std::string sql =
        backend.kind() == db::BackendKind::Sqlite
            ? "SELECT COUNT(*) FROM sqlite_master"
            : "SELECT (SELECT COUNT(*) FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
              "        WHERE n.nspname NOT IN ('pg_catalog', 'information_schema') "
              "          AND n.nspname NOT LIKE 'pg\\_%') "
              "     + (SELECT COUNT(*) FROM pg_namespace WHERE nspname NOT IN ('public', 'information_schema') "
              "          AND nspname NOT LIKE 'pg\\_%')";
    auto result = backend.run(sql, {});
    return result->next() && result->value(0).asInteger() == 0;
}

namespace {

void create(db::Connection& connection, bool latest, bool referenceData) {
    if (hasSchema(connection))
        throw std::runtime_error("the database already has the host schema; it is left untouched");
    auto& backend = connection.backend();
    connection.begin();
    try {
        // The order matters: the script makes version 1, the steps start from there, and reference
        // data goes in last. A failure in any of them rolls back the whole.
        backend.runScript(std::string(schemaScript(backend.kind())));
        if (latest) runUpgradeSteps(connection, 1, {});
        if (referenceData) loadReferenceData(connection);
        connection.commit();
    } catch (...) {
        connection.rollback();
        throw;
    }
}

}  // namespace

void createSchema(db::Connection& connection) { create(connection, true, false); }

void createHostDatabase(db::Connection& connection) { create(connection, true, true); }

void createFirstSchemaVersion(db::Connection& connection) { create(connection, false, false); }

// Needs the host tables to exist, as each is queried by name; results keep the order of kTables.
std::vector<TableCount> countRows(db::Connection& connection) {
    auto& backend = connection.backend();
    std::vector<TableCount> counts;
    for (const char* table : kTables) {
        auto result = backend.run("SELECT COUNT(*) FROM " + nativeName(backend.kind(), table), {});
        counts.push_back({table, result->next() ? result->value(0).asInteger() : 0});
    }
    return counts;
}

}  // namespace vorna::hostdb
