// vorna-db-admin as an operator runs it: create makes a site's database with
// the reference data and no destinations; upgrade copies an older database
// first and brings it up once; version says where a database stands.
#include "host/database/host_database.h"
#include "tests/host/host_test_support.h"
#include "tests/support/processes.h"

#include "platform/db/backend.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace vorna::hostdb::test {
namespace {

namespace fs = std::filesystem;

// The arguments are pasted as they stand into one command line, so callers quote whatever must
// reach the program as a single word. The tests read the result as the exit status: 0 for done, 1
// for a refused create, 2 for a command line that makes no sense. Language "3" is English, which
// is why the other tests can look for English text.
int admin(const std::string& arguments, std::string& output, const char* language = "3") {
    return runCommand(std::string(VORNA_DB_ADMIN) + " --language " + language + " " + arguments, output);
}

std::int64_t rowsOf(db::Connection& connection, const std::string& table) {
    return scalar(connection, "SELECT COUNT(*) FROM " + table).asInteger();
}

// Each test body runs once per backend kind, on a scratch database made anew in SetUp.
class DbAdmin : public ::testing::TestWithParam<db::BackendKind> {
protected:
    void SetUp() override {
        // A skip here returns from SetUp and keeps the test body from running, so scratch_ stays
        // null and is never dereferenced.
        if (!ScratchDatabase::available(GetParam())) GTEST_SKIP() << "VORNA_TEST_PG_URL is not set";
        registerRoutines();
        scratch_ = std::make_unique<ScratchDatabase>(GetParam());
        quoted_ = "'" + scratch_->url() + "'";
    }
    bool sqlite() const { return GetParam() == db::BackendKind::Sqlite; }

    std::unique_ptr<ScratchDatabase> scratch_;
    std::string quoted_;
};

TEST_P(DbAdmin, CreateMakesASitesDatabaseOnceWithTheReferenceDataAndNoDestinations) {
    std::string output;
    ASSERT_EQ(admin("create " + quoted_, output), 0) << output;
    EXPECT_NE(output.find("schema version " + std::to_string(latestSchemaVersion())), std::string::npos) << output;
    {
        // The block ends this connection before the program is run on the same database again.
        db::Connection connection(db::openBackend(scratch_->url()));
        EXPECT_EQ(schemaVersion(connection), latestSchemaVersion());
        for (const char* table : {"VORNA_FIS.PAIS", "VORNA_PEC.IDADE", "VORNA_PEC.QUALIDADE_CARCACA",
                                  "VORNA_PEC.MOTIVO_DESCLASSIFICACAO", "VORNA_PCP.SETOR_INDUSTRIA",
                                  "VORNA_PCP.MOTIVO_BLOQUEIO", "VORNA_VEN.LAYOUT_EXP"})
            EXPECT_GT(rowsOf(connection, table), 0) << table;
        // A count of 0 also needs the table to exist: these are part of the schema but must start
        // without rows.
        for (const char* table : {"VORNA_PEC.DESTINO_ABATE", "VORNA_PEC.SIGLA_IDENT_RASTREABILIDADE",
                                  "VORNA_FIS.EMPRESA", "VORNA.PAPEL_SENHA"})
            EXPECT_EQ(rowsOf(connection, table), 0) << table;
    }
    // A second create must fail with 1. The two backends refuse in different words, hence the
    // choice of text below.
    EXPECT_EQ(admin("create " + quoted_, output), 1) << output;
    EXPECT_NE(output.find(sqlite() ? "is not empty: nothing was changed" : "already has the host schema"),
              std::string::npos)
        << output;

    ASSERT_EQ(admin("version " + quoted_, output), 0) << output;
    const std::string latest = std::to_string(latestSchemaVersion());
    // The whole output is compared, so an upgrade hint on an up-to-date database would fail here.
    EXPECT_EQ(output, "database: schema version " + latest + "\nthis program: schema version " + latest + "\n");
}

TEST_P(DbAdmin, UpgradeTakesACopyFirstAndRunsOnce) {
    std::int64_t destinations = 0;
    {
        db::Connection connection(db::openBackend(scratch_->url()));
        createFirstSchemaVersion(connection);
        loadDemoData(connection);
        // This count is the yardstick for both the backup and the upgraded database further down.
        destinations = rowsOf(connection, "VORNA_PEC.DESTINO_ABATE");
    }
    std::string output;
    ASSERT_EQ(admin("version " + quoted_, output), 0) << output;
    // The newline is part of the match: without it, "version 1" would also be found in "version
    // 12".
    EXPECT_NE(output.find("database: schema version 1\n"), std::string::npos) << output;
    EXPECT_NE(output.find("Upgrade it with: vorna-db-admin upgrade "), std::string::npos) << output;

    ASSERT_EQ(admin("upgrade " + quoted_, output), 0) << output;
    EXPECT_NE(output.find("upgraded from schema version 1 to version " + std::to_string(latestSchemaVersion())),
              std::string::npos)
        << output;
    // Looks at the folder afresh on each call, so it can be asked again after the second upgrade.
    // For a backend without a database file it returns an empty list.
    const auto backups = [&] {
        std::vector<fs::path> found;
        if (!sqlite()) return found;
        // Drops the seven characters of "sqlite:", so "sqlite:/tmp/a.db" gives "/tmp/a.db".
        const fs::path file = scratch_->url().substr(7);
        for (const auto& entry : fs::directory_iterator(file.parent_path())) {
            const std::string name = entry.path().filename().string();
            // For a.db this accepts "a.db.v1-x.bak", whatever stands between "v1-" and ".bak".
            // rfind from position 0 tests the prefix only, and the size check keeps the
            // subtraction from wrapping below zero.
            if (name.rfind(file.filename().string() + ".v1-", 0) == 0 && name.size() > 4 &&
                name.compare(name.size() - 4, 4, ".bak") == 0)
                found.push_back(entry.path());
        }
        return found;
    };
    if (sqlite()) {
        const auto copies = backups();
        // Must be an ASSERT, since copies[0] is read next.
        ASSERT_EQ(copies.size(), 1u) << output;
        EXPECT_NE(output.find("Backup of version 1 in " + copies[0].string()), std::string::npos) << output;
        // the copy is a database of its own, the old version with every row
        db::Connection copy(db::openBackend("sqlite:" + copies[0].string() + "?mode=rw"));
        // Version 1 here shows the copy was taken before the schema was changed.
        EXPECT_EQ(schemaVersion(copy), 1);
        EXPECT_EQ(rowsOf(copy, "VORNA_PEC.DESTINO_ABATE"), destinations);
        // With 12 destinations the next value must be 13 or more. A sequence restarted at 1 would
        // hand out keys already in use.
        EXPECT_GT(scalar(copy, "SELECT VORNA_PEC.SQ_DESTINO_ABATE.NEXTVAL FROM DUAL").asInteger(), destinations)
            << "the copy's sequences go on above its keys";
    } else {
        // No file is copied here; the output has to name the pg_dump command instead.
        EXPECT_NE(output.find("pg_dump --format=custom"), std::string::npos) << output;
    }
    {
        db::Connection connection(db::openBackend(scratch_->url()));
        EXPECT_EQ(schemaVersion(connection), latestSchemaVersion());
        EXPECT_EQ(rowsOf(connection, "VORNA_PEC.DESTINO_ABATE"), destinations);
    }

    // Unlike a second create, a second upgrade succeeds and only reports that there is nothing to
    // do.
    ASSERT_EQ(admin("upgrade " + quoted_, output), 0) << output;
    EXPECT_NE(output.find("is already at schema version"), std::string::npos) << output;
    // On SQLite the one file is still that of the first upgrade.
    EXPECT_EQ(backups().size(), sqlite() ? 1u : 0u) << "nothing to upgrade, nothing copied";
}

VORNA_FOR_EACH_BACKEND(DbAdmin);

// What an operator reads, in the three languages; the usage for a command
// line that makes no sense.
TEST(DbAdminLanguage, SaysWhereADatabaseStandsInTheLanguageAskedFor) {
    registerRoutines();
    vorna::test::TempFolder folder;
    const std::string path = (folder.path / "old.sqlite").string();
    {
        db::Connection connection(db::openBackend("sqlite:" + path));
        createFirstSchemaVersion(connection);
    }
    struct Case {
        const char* language;
        const char* database;
        const char* upgrade;
    };
    for (const Case& c : {Case{"1", "banco de dados: versão 1 do esquema", "Atualize-o com: vorna-db-admin upgrade"},
                          Case{"2", "base de datos: versión 1 del esquema", "Actualícela con: vorna-db-admin upgrade"},
                          Case{"3", "database: schema version 1", "Upgrade it with: vorna-db-admin upgrade"}}) {
        std::string output;
        ASSERT_EQ(admin("version 'sqlite:" + path + "'", output, c.language), 0) << output;
        EXPECT_NE(output.find(c.database), std::string::npos) << c.language << "\n" << output;
        // The hint must repeat the database as it was given, so the operator can reuse the line.
        EXPECT_NE(output.find(std::string(c.upgrade) + " sqlite:" + path), std::string::npos) << output;
    }
    std::string output;
    // An unknown command and a missing database argument both end in 2, apart from the 1 of a
    // refused create.
    EXPECT_EQ(admin("migrate 'sqlite:" + path + "'", output), 2) << output;
    EXPECT_NE(output.find("usage: vorna-db-admin"), std::string::npos) << output;
    EXPECT_EQ(admin("version", output), 2) << output;
}

}  // namespace
}  // namespace vorna::hostdb::test
