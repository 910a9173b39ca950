// The host schema's catalogue: the scripts the programs run are the ones
// written from the one source (sql/schema.sql); the source's rules; and the
// databases both backends end with, fresh or upgraded from the first version,
// hold the same tables, columns, keys and indexes.
#include "host/database/host_database.h"
#include "host/database/schema_source.h"
#include "tests/host/host_test_support.h"

#include <gtest/gtest.h>

#include "platform/db/backend.h"

#include <array>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

namespace vorna::hostdb::test {
namespace {

using db::BackendKind;

// Reads the file in binary mode so that line endings arrive unchanged; the result is compared
// character by character with the scripts. A file that cannot be opened gives an empty string and
// no exception, so the caller has to check for that.
std::string sourceText() {
    std::ifstream in(std::string(VORNA_SOURCE_DIR) + "/host/database/sql/schema.sql", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The output without its generated first line.
std::string body(std::string_view source, BackendKind kind) {
    const std::string out = schemaFromSource(source, kind);
    // Without a line break, find returns npos, and adding 1 wraps to 0, so the whole output is
    // returned instead of an error.
    return out.substr(out.find('\n') + 1);
}

TEST(SchemaSource, TheProgramsRunTheScriptsWrittenFromTheOneSource) {
    const std::string source = sourceText();
    // Stops here if the source could not be read; otherwise the comparisons below would fail with
    // a confusing difference.
    ASSERT_FALSE(source.empty()) << "the schema's source is not under " << VORNA_SOURCE_DIR;
    for (BackendKind kind : {BackendKind::Sqlite, BackendKind::Postgres}) {
        SCOPED_TRACE(kind == BackendKind::Sqlite ? "SQLite" : "PostgreSQL");
        // The match must be exact, comments and generated first line included. After any change to
        // the source, both scripts have to be written anew or this fails.
        EXPECT_EQ(std::string(schemaScript(kind)), schemaFromSource(source, kind));
    }
}

TEST(SchemaSource, NamesTypesSequencesAndBlocksInEachBackendsTerms) {
    // Put before each case because the source has to create its schemas. They stand in a
    // PostgreSQL block, so SQLite's output leaves them out and PostgreSQL's starts with the two
    // CREATE SCHEMA lines, which the comparison adds to the expected text.
    const std::string schemas = "-- @postgres\nCREATE SCHEMA vorna;\nCREATE SCHEMA vorna_pec;\n-- @end\n";
    struct Case {
        const char* what;
        const char* source;
        const char* sqlite;
        const char* postgres;
    };
    // SQLite gets a schema and name as one quoted name and keeps Oracle's types; PostgreSQL keeps
    // the dot and gets its own types, so NUMBER(5,2) becomes numeric(5,2) and DATE becomes
    // timestamp(0). In a package routine's name the last dot becomes two underscores for
    // PostgreSQL. One case is a mere fragment of a statement, so the translation must not depend
    // on whole statements. Quoted text and comments stay untouched, even where a literal runs over
    // a line break or holds a doubled quote.
    const Case cases[] = {
        {"a table, its types and a reference",
         "CREATE TABLE vorna_pec.t (a NUMBER(10) NOT NULL, b VARCHAR2(30), c DATE, d BLOB, e NUMBER, f NUMBER(5,2),\n"
         "  CONSTRAINT fk_t FOREIGN KEY (a) REFERENCES vorna.u (a));\n",
         "CREATE TABLE \"vorna_pec.t\" (a NUMBER(10) NOT NULL, b VARCHAR2(30), c DATE, d BLOB, e NUMBER, f NUMBER(5,2),\n"
         "  CONSTRAINT fk_t FOREIGN KEY (a) REFERENCES \"vorna.u\" (a));\n",
         "CREATE TABLE vorna_pec.t (a numeric(10) NOT NULL, b varchar(30), c timestamp(0), d bytea, e numeric, "
         "f numeric(5,2),\n  CONSTRAINT fk_t FOREIGN KEY (a) REFERENCES vorna.u (a));\n"},
        {"an index lives in its table's schema", "CREATE INDEX vorna_pec.ix_t ON vorna_pec.t (a);\n",
         "CREATE INDEX \"vorna_pec.ix_t\" ON \"vorna_pec.t\" (a);\n", "CREATE INDEX ix_t ON vorna_pec.t (a);\n"},
        {"a package routine", "  s VARCHAR2(40) DEFAULT (vorna.pkg_vorna.get_sessao())\n",
         "  s VARCHAR2(40) DEFAULT (\"vorna.pkg_vorna.get_sessao\"())\n",
         "  s varchar(40) DEFAULT (vorna.pkg_vorna__get_sessao())\n"},
        {"a sequence", "CREATE SEQUENCE vorna_pec.sq_t START WITH 1;\n",
         "SELECT ora_create_sequence('vorna_pec.sq_t', 1);\n", "CREATE SEQUENCE vorna_pec.sq_t START WITH 1;\n"},
        {"literals and comments as written, over lines too",
         "SELECT 'vorna.x DATE', b FROM vorna.x -- vorna.x NUMBER\n WHERE c = 'it''s\nvorna.y DATE';\n",
         "SELECT 'vorna.x DATE', b FROM \"vorna.x\" -- vorna.x NUMBER\n WHERE c = 'it''s\nvorna.y DATE';\n",
         "SELECT 'vorna.x DATE', b FROM vorna.x -- vorna.x NUMBER\n WHERE c = 'it''s\nvorna.y DATE';\n"},
        {"a name that only starts like a schema", "SELECT vornax.t, myvorna.t FROM dual;\n",
         "SELECT vornax.t, myvorna.t FROM dual;\n", "SELECT vornax.t, myvorna.t FROM dual;\n"},
        {"each backend's block as written, the other's left out",
         "-- @sqlite\nSELECT \"vorna.x\" DATE;\n-- @end\n-- @postgres\nSELECT vorna.x DATE;\n-- @end\nSELECT 1;\n",
         "SELECT \"vorna.x\" DATE;\nSELECT 1;\n", "SELECT vorna.x DATE;\nSELECT 1;\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(body(schemas + c.source, BackendKind::Sqlite), c.sqlite);
        EXPECT_EQ(body(schemas + c.source, BackendKind::Postgres), std::string("CREATE SCHEMA vorna;\nCREATE SCHEMA vorna_pec;\n") + c.postgres);
    }
    // In order: a block never closed, a block opened inside another, an end without a start, and a
    // block for an unknown backend. Each must throw, since going on would drop or misplace part of
    // the schema.
    for (const char* broken : {"-- @sqlite\nSELECT 1;\n", "-- @sqlite\n-- @postgres\n-- @end\n", "-- @end\n",
                               "-- @oracle\nSELECT 1;\n-- @end\n"}) {
        SCOPED_TRACE(broken);
        EXPECT_THROW(schemaFromSource(schemas + broken, BackendKind::Sqlite), std::runtime_error);
    }
    EXPECT_THROW(schemaFromSource("CREATE TABLE vorna.t (a NUMBER);\n", BackendKind::Sqlite), std::runtime_error)
        << "a source that creates no schema";
}

// ---------------------------------------------------------------- both backends' catalogues
struct Catalogue {
    std::set<std::string> structure;  // tables, views, columns, keys, indexes
    // Kept apart from the structure because trigger names are compared only between databases of
    // the same backend, not between the two backends.
    std::set<std::string> triggers;
};

// Runs the SQL on the backend itself, in that backend's own terms, because the catalogue queries
// differ between the two. Values come back as text and null as an empty string; callers use that
// to recognise a missing precision.
std::vector<std::vector<std::string>> rowsOf(db::Connection& c, const std::string& sql) {
    auto result = c.backend().run(sql, {});
    std::vector<std::vector<std::string>> out;
    while (result->next()) {
        std::vector<std::string> row;
        for (int i = 0; i < result->columnCount(); ++i)
            row.push_back(result->value(i).isNull() ? std::string() : result->value(i).asString());
        out.push_back(std::move(row));
    }
    return out;
}

// Adds the quotes and nothing else, so a name must hold no apostrophe. The names passed here come
// from SQLite's own catalogue.
std::string quoted(const std::string& name) { return "'" + name + "'"; }

Catalogue sqliteCatalogue(db::Connection& c) {
    Catalogue cat;
    // The range from 'vorna' up to but not including 'vornb' takes in each name starting with
    // vorna, such as vorna_pec.t, and leaves out SQLite's own objects.
    for (const auto& object : rowsOf(c, "SELECT type, name FROM sqlite_master WHERE type IN ('table', 'view', 'trigger') "
                                        "AND name >= 'vorna' AND name < 'vornb' ORDER BY name")) {
        const std::string& type = object[0];
        const std::string& name = object[1];
        if (type == "trigger") {
            cat.triggers.insert(name);
            continue;
        }
        cat.structure.insert(type + " " + name);
        std::string primary;
        // Counted from 1 to match PostgreSQL's ordinal_position. As the position is part of the
        // entry, an upgrade that adds the same columns in another order shows up as a difference.
        int position = 0;
        for (const auto& col : rowsOf(c, "SELECT name, type, \"notnull\", pk FROM pragma_table_info(" + quoted(name) +
                                             ") ORDER BY cid")) {
            ++position;
            // A view's columns are recorded by position and name alone, as on PostgreSQL, so their
            // types play no part in the comparison.
            if (type == "view") {
                cat.structure.insert("column " + name + " " + std::to_string(position) + " " + col[0]);
                continue;
            }
            cat.structure.insert("column " + name + " " + std::to_string(position) + " " + col[0] + " " + col[1] +
                                 (col[2] == "1" ? " NOT NULL" : ""));
        }
        // pk is the column's place within the key, not a flag, so sorting by it gives the key's
        // order even where the table lists the columns differently.
        for (const auto& col : rowsOf(c, "SELECT name FROM pragma_table_info(" + quoted(name) + ") WHERE pk > 0 ORDER BY pk"))
            primary += (primary.empty() ? "" : ",") + col[0];
        if (!primary.empty()) cat.structure.insert("primary key " + name + " (" + primary + ")");
        // The key's own index is left out because the primary key has just been recorded. Unique
        // constraints are entered without a name, as SQLite names their indexes itself.
        for (const auto& index : rowsOf(c, "SELECT name, origin FROM pragma_index_list(" + quoted(name) + ") WHERE origin <> 'pk'")) {
            std::string columns;
            for (const auto& col : rowsOf(c, "SELECT name FROM pragma_index_info(" + quoted(index[0]) + ") ORDER BY seqno"))
                columns += (columns.empty() ? "" : ",") + col[0];
            // Cuts the schema off the index name, so vorna_pec.ix_t becomes ix_t, the way
            // PostgreSQL stores it.
            if (index[1] == "u") cat.structure.insert("unique " + name + " (" + columns + ")");
            else cat.structure.insert("index " + index[0].substr(index[0].find('.') + 1) + " on " + name + " (" + columns + ")");
        }
        // A key over several columns comes as several rows with one id, so they are gathered
        // first: a and b pointing to x and y give (a,b) -> (x,y). The id only groups the rows and
        // is not recorded.
        std::map<std::string, std::array<std::string, 3>> keys;
        for (const auto& fk : rowsOf(c, "SELECT id, \"table\", \"from\", \"to\" FROM pragma_foreign_key_list(" + quoted(name) +
                                            ") ORDER BY id, seq")) {
            auto& k = keys[fk[0]];
            k[0] = fk[1];
            k[1] += (k[1].empty() ? "" : ",") + fk[2];
            k[2] += (k[2].empty() ? "" : ",") + fk[3];
        }
        for (const auto& [id, k] : keys)
            cat.structure.insert("foreign key " + name + " (" + k[1] + ") -> " + k[0] + " (" + k[2] + ")");
    }
    return cat;
}

// PostgreSQL is read for these schemas only, while SQLite is read for any name starting with
// vorna. A new host schema has to be added here, or its tables would seem to exist in SQLite
// alone.
constexpr const char* kHostSchemas = "('vorna', 'vorna_fis', 'vorna_pec', 'vorna_pcp', 'vorna_ven')";

// PostgreSQL's types in the source's Oracle terms.
std::string oracleType(const std::vector<std::string>& col) {
    const std::string& type = col[3];
    if (type == "character varying") return "VARCHAR2(" + col[4] + ")";
    if (type == "timestamp without time zone") return "DATE";
    if (type == "bytea") return "BLOB";
    // An empty precision means plain NUMBER. A scale of 0 is left out, so numeric(10) gives
    // NUMBER(10) and numeric(5,2) gives NUMBER(5,2).
    if (type == "numeric") {
        if (col[5].empty()) return "NUMBER";
        return "NUMBER(" + col[5] + (col[6] == "0" ? "" : "," + col[6]) + ")";
    }
    // Other types pass through under PostgreSQL's name, so they differ visibly from SQLite's side
    // unless the test accounts for them.
    return type;
}

Catalogue postgresCatalogue(db::Connection& c) {
    Catalogue cat;
    for (const auto& t : rowsOf(c, std::string("SELECT CASE table_type WHEN 'VIEW' THEN 'view' ELSE 'table' END, "
                                               "table_schema || '.' || table_name FROM information_schema.tables "
                                               "WHERE table_schema IN ") + kHostSchemas))
        cat.structure.insert(t[0] + " " + t[1]);
    for (const auto& col : rowsOf(c, std::string("SELECT c.table_schema || '.' || c.table_name, t.table_type, c.column_name, "
                                                 "c.data_type, c.character_maximum_length, c.numeric_precision, "
                                                 "c.numeric_scale, c.is_nullable, c.ordinal_position "
                                                 "FROM information_schema.columns c JOIN information_schema.tables t "
                                                 "ON t.table_schema = c.table_schema AND t.table_name = c.table_name "
                                                 "WHERE c.table_schema IN ") + kHostSchemas)) {
        const std::string prefix = "column " + col[0] + " " + col[8] + " " + col[2];
        if (col[1] == "VIEW") cat.structure.insert(prefix);
        else cat.structure.insert(prefix + " " + oracleType({col[0], col[1], col[2], col[3], col[4], col[5], col[6]}) +
                                  (col[7] == "NO" ? " NOT NULL" : ""));
    }
    // A subquery listing a key's columns by name. %K stands for the array of column numbers and %R
    // for the table; WITH ORDINALITY keeps the order they have in the key.
    const std::string columns = "array_to_string(ARRAY(SELECT a.attname FROM unnest(%K) WITH ORDINALITY k (n, i) "
                                "JOIN pg_attribute a ON a.attrelid = %R AND a.attnum = k.n ORDER BY k.i), ',')";
    const auto list = [&](const std::string& key, const std::string& rel) {
        std::string s = columns;
        s.replace(s.find("%K"), 2, key);
        s.replace(s.find("%R"), 2, rel);
        return s;
    };
    // regclass::text writes the schema only for tables outside the search path, so the entries
    // match SQLite's as long as the host schemas are not on it. For primary and unique keys the
    // last two columns refer to no table and are not used.
    for (const auto& k : rowsOf(c, "SELECT x.contype, x.conrelid::regclass::text, " + list("x.conkey", "x.conrelid") +
                                       ", x.confrelid::regclass::text, " + list("x.confkey", "x.confrelid") +
                                       " FROM pg_constraint x JOIN pg_namespace n ON n.oid = x.connamespace "
                                       "WHERE x.contype IN ('p', 'u', 'f') AND n.nspname IN " + kHostSchemas)) {
        if (k[0] == "p") cat.structure.insert("primary key " + k[1] + " (" + k[2] + ")");
        else if (k[0] == "u") cat.structure.insert("unique " + k[1] + " (" + k[2] + ")");
        else cat.structure.insert("foreign key " + k[1] + " (" + k[2] + ") -> " + k[3] + " (" + k[4] + ")");
    }
    // Indexes that back a constraint are excluded, because that constraint has already been
    // recorded as a key. indkey is cast to an array so that it can be unnested.
    for (const auto& i : rowsOf(c, "SELECT ic.relname, x.indrelid::regclass::text, " + list("x.indkey::int2[]", "x.indrelid") +
                                       " FROM pg_index x JOIN pg_class ic ON ic.oid = x.indexrelid "
                                       "JOIN pg_namespace n ON n.oid = ic.relnamespace WHERE n.nspname IN " + kHostSchemas +
                                       " AND NOT EXISTS (SELECT 1 FROM pg_constraint k WHERE k.conindid = x.indexrelid)"))
        cat.structure.insert("index " + i[0] + " on " + i[1] + " (" + i[2] + ")");
    // PostgreSQL enforces foreign keys with internal triggers of its own; without this filter they
    // would be listed with the schema's.
    for (const auto& t : rowsOf(c, std::string("SELECT t.tgname FROM pg_trigger t JOIN pg_class r ON r.oid = t.tgrelid "
                                               "JOIN pg_namespace n ON n.oid = r.relnamespace "
                                               "WHERE NOT t.tgisinternal AND n.nspname IN ") + kHostSchemas))
        cat.triggers.insert(t[0]);
    return cat;
}

// Builds a scratch database either directly or by upgrading the first version, and returns its
// catalogue as plain strings. The database goes to the caller through scratch, so it outlives the
// connection, which closes when this function returns.
Catalogue catalogueOf(BackendKind kind, bool upgraded, std::unique_ptr<ScratchDatabase>& scratch) {
    scratch = std::make_unique<ScratchDatabase>(kind);
    db::Connection c(db::openBackend(scratch->url()));
    if (upgraded) {
        createFirstSchemaVersion(c);
        upgradeSchema(c);
    } else {
        createSchema(c);
    }
    return kind == BackendKind::Sqlite ? sqliteCatalogue(c) : postgresCatalogue(c);
}

std::string differences(const std::set<std::string>& a, const std::set<std::string>& b) {
    std::string out;
    for (const std::string& x : a)
        if (!b.count(x)) out += "\n  only in the first: " + x;
    for (const std::string& x : b)
        if (!a.count(x)) out += "\n  only in the second: " + x;
    return out;
}

TEST(SchemaCatalogue, FreshAndUpgradedDatabasesOfBothBackendsHoldTheSameTablesColumnsAndKeys) {
    // Done once, before the first scratch database is opened and its schema created.
    registerRoutines();
    std::map<BackendKind, Catalogue> fresh;
    for (BackendKind kind : {BackendKind::Sqlite, BackendKind::Postgres}) {
        if (!ScratchDatabase::available(kind)) continue;
        SCOPED_TRACE(kind == BackendKind::Sqlite ? "SQLite" : "PostgreSQL");
        std::unique_ptr<ScratchDatabase> a, b;
        fresh[kind] = catalogueOf(kind, false, a);
        const Catalogue upgraded = catalogueOf(kind, true, b);
        // Two empty catalogues would be equal, so a minimum size makes sure that something was
        // read before the comparison counts.
        EXPECT_GT(fresh[kind].structure.size(), 200u) << "the catalogue was read";
        // Compared inside EXPECT_TRUE so that a failure prints just the entries that differ
        // instead of two sets of several hundred.
        EXPECT_TRUE(fresh[kind].structure == upgraded.structure) << differences(fresh[kind].structure, upgraded.structure);
        EXPECT_EQ(fresh[kind].triggers, upgraded.triggers);
        EXPECT_FALSE(fresh[kind].triggers.empty());
    }
    // By now each available backend has been checked fresh against upgraded; only the comparison
    // between backends needs both.
    if (fresh.size() < 2) GTEST_SKIP() << "VORNA_TEST_PG_URL is not set: SQLite alone was read";
    // PostgreSQL's own: the lease of a session's handover rows (step 4)
    std::set<std::string> postgres = fresh[BackendKind::Postgres].structure;
    // Taken out of a copy before comparing, and exactly one entry must go, so moving or retyping
    // the column fails here. It has to stay the table's last column: any after it would be
    // numbered one higher than in SQLite.
    EXPECT_EQ(postgres.erase("column vorna.vorna_session 5 renovada_em timestamp with time zone"), 1u);
    EXPECT_TRUE(fresh[BackendKind::Sqlite].structure == postgres)
        << differences(fresh[BackendKind::Sqlite].structure, postgres);
}

}  // namespace
}  // namespace vorna::hostdb::test
