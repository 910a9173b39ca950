// The host database's version and its upgrade: a database the first builds
// made comes up to the latest version with every row, once; a crash at any
// statement of the upgrade leaves the old version or the new one; another
// version is refused and left as it is.
#include "host/database/host_database.h"
#include "datamodule/data_module_sql.h"
#include "tests/host/host_test_support.h"
#include "tests/support/processes.h"

#include "platform/db/backend.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace vorna::hostdb::test {
namespace {

// Every row of every host table the first version has, as text, in a stable order.
using Contents = std::map<std::string, std::vector<std::string>>;

Contents contents(db::Connection& connection) {
    Contents all;
    for (const auto& [table, rows] : countRows(connection)) {
        std::vector<std::string>& lines = all[table];
        for (const Row& row : query(connection, "SELECT * FROM " + table)) {
            std::string line;
            for (const auto& [column, value] : row)
                line += column + "=" + (value.isBytes() ? std::to_string(value.asBytes().size()) + " bytes"
                                                        : value.isNull() ? "null" : value.asString()) + ";";
            lines.push_back(line);
        }
        std::sort(lines.begin(), lines.end());
        EXPECT_EQ(static_cast<std::int64_t>(lines.size()), rows) << table;
    }
    return all;
}

class SchemaUpgrade : public ::testing::TestWithParam<db::BackendKind> {
protected:
    void SetUp() override {
        if (!ScratchDatabase::available(GetParam())) GTEST_SKIP() << "VORNA_TEST_PG_URL is not set";
        registerRoutines();
        scratch_ = std::make_unique<ScratchDatabase>(GetParam());
    }

    std::unique_ptr<db::Connection> open() { return std::make_unique<db::Connection>(db::openBackend(url())); }
    const std::string& url() const { return scratch_->url(); }

    // A database as the builds before the version was recorded made it, with the demo's rows.
    Contents makeFirstVersion() {
        const auto connection = open();
        createFirstSchemaVersion(*connection);
        loadDemoData(*connection);
        EXPECT_EQ(schemaVersion(*connection), 1);
        return contents(*connection);
    }

    std::unique_ptr<ScratchDatabase> scratch_;
};

TEST_P(SchemaUpgrade, TheFirstVersionComesUpToTheLatestWithEveryRowAndOnlyOnce) {
    ASSERT_GT(latestSchemaVersion(), 1);
    const Contents before = makeFirstVersion();
    auto connection = open();
    EXPECT_EQ(upgradeSchema(*connection), latestSchemaVersion() - 1);
    EXPECT_EQ(schemaVersion(*connection), latestSchemaVersion());
    const Contents after = contents(*connection);
    EXPECT_EQ(after, before);

    // the second run finds nothing to do and changes nothing
    int statements = 0;
    EXPECT_EQ(upgradeSchema(*connection, [&](const UpgradePoint&) { ++statements; }), 0);
    EXPECT_EQ(statements, 0);
    EXPECT_EQ(schemaVersion(*connection), latestSchemaVersion());
    EXPECT_EQ(contents(*connection), after);

    // and the host opens it now
    connection.reset();
    EXPECT_NO_THROW(openHostDatabase(url()));
}

TEST_P(SchemaUpgrade, ACreatedDatabaseIsAtTheLatestVersion) {
    const auto connection = open();
    EXPECT_EQ(schemaVersion(*connection), 0) << "no host schema yet";
    createSchema(*connection);
    EXPECT_EQ(schemaVersion(*connection), latestSchemaVersion());
    EXPECT_EQ(upgradeSchema(*connection), 0);
}

// A real process upgrading a database of the first version is killed at each
// point of the upgrade in turn, from before a step's first statement to just
// before its commit: the database is left at the version before that step,
// with every row, and a new run brings it up.
TEST_P(SchemaUpgrade, AKillAtAnyStatementLeavesTheOldVersionOrTheNewWithEveryRow) {
    // the step each point belongs to, from a run that is not killed
    std::vector<int> stepOf;
    makeFirstVersion();
    upgradeSchema(*open(), [&](const UpgradePoint& at) { stepOf.push_back(at.version); });
    ASSERT_GE(stepOf.size(), 2u) << "at least one statement and the version bump";

    for (std::size_t point = 0; point < stepOf.size(); ++point) {
        SCOPED_TRACE("killed before point " + std::to_string(point) + ", in the step to version " +
                     std::to_string(stepOf[point]));
        scratch_ = std::make_unique<ScratchDatabase>(GetParam());
        const Contents before = makeFirstVersion();
        // the child opens the database itself; the parent holds nothing open meanwhile
        const auto codes = vorna::test::runInChildren(1, [&](int) {
            auto connection = open();
            std::size_t reached = 0;
            upgradeSchema(*connection, [&](const UpgradePoint&) {
                if (reached++ == point) ::raise(SIGKILL);
            });
            return 0;
        });
        ASSERT_EQ(codes[0], -1) << "the child was not killed";
        auto connection = open();
        EXPECT_EQ(schemaVersion(*connection), stepOf[point] - 1);
        EXPECT_EQ(contents(*connection), before);
        upgradeSchema(*connection);
        EXPECT_EQ(schemaVersion(*connection), latestSchemaVersion());
        EXPECT_EQ(contents(*connection), before);
    }
}

// A database of another version is refused, nothing written: older and newer,
// through the host's open and the upgrade.
TEST_P(SchemaUpgrade, AnotherVersionIsRefusedAndLeftAsItIs) {
    makeFirstVersion();
    const bool sqlite = GetParam() == db::BackendKind::Sqlite;
    const std::string file = sqlite ? url().substr(7) : std::string();
    auto bytes = [&] {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    };
    const std::string olderBytes = sqlite ? bytes() : std::string();
    try {
        openHostDatabase(url());
        ADD_FAILURE() << "an older database was opened";
    } catch (const SchemaVersionError& e) {
        EXPECT_EQ(e.found, 1);
        EXPECT_EQ(e.known, latestSchemaVersion());
        EXPECT_NE(std::string(e.what()).find("Atualize-o com: vorna-db-admin upgrade " + shellQuoted(e.url)),
                  std::string::npos)
            << e.what();
    }
    if (sqlite) EXPECT_EQ(bytes(), olderBytes) << "the refused file changed";

    {
        const auto connection = open();
        upgradeSchema(*connection);
        connection->execute("UPDATE VORNA.VERSAO_ESQUEMA SET VERSAO = VERSAO + 1");
    }
    const int newer = latestSchemaVersion() + 1;
    const std::string newerBytes = sqlite ? bytes() : std::string();
    try {
        openHostDatabase(url());
        ADD_FAILURE() << "a newer database was opened";
    } catch (const SchemaVersionError& e) {
        EXPECT_EQ(e.found, newer);
        EXPECT_EQ(e.known, latestSchemaVersion());
        EXPECT_NE(std::string(e.what()).find("versão " + std::to_string(newer)), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("versão " + std::to_string(latestSchemaVersion())), std::string::npos);
    }
    {
        const auto connection = open();
        EXPECT_THROW(upgradeSchema(*connection), SchemaVersionError);
        EXPECT_EQ(schemaVersion(*connection), newer);
    }
    if (sqlite) EXPECT_EQ(bytes(), newerBytes) << "the refused file changed";
}

// Handover rows written before the upgrade still belong to the session that
// wrote them, which reads them as its own after it (on a direct connection
// the session is still its server backend).
TEST_P(SchemaUpgrade, HandoverRowsStayTheirSessionsThroughTheUpgrade) {
    if (GetParam() == db::BackendKind::Postgres && std::getenv("VORNA_DB_POOLER"))
        GTEST_SKIP() << "before the upgrade a host behind a pooler had no session of its own";
    makeFirstVersion();
    const auto host = open();
    writeSessionParameters(*host, {{"LANGUAGE", "3"}, {"DEFAULT COMPANY", "4"}});
    upgradeSchema(*open());
    std::map<std::string, std::string> read;
    for (const Row& row : query(*host, module_sql::kSessionSelect))
        read[row.at("NAME").asString()] = row.at("C_VALUE").asString();
    EXPECT_EQ(read, (std::map<std::string, std::string>{{"*BDE*LANGUAGE", "3"}, {"*BDE*DEFAULT COMPANY", "4"}}));
    // and another start leaves them to it
    writeSessionParameters(*open(), {{"LANGUAGE", "2"}});
    EXPECT_EQ(scalar(*host, "select count(*) from vorna.vorna_session where sessao = vorna.pkg_vorna.get_sessao")
                  .asInteger(),
              2);
}

VORNA_FOR_EACH_BACKEND(SchemaUpgrade);

TEST(SchemaUpgradeCommand, QuotesWhatAShellWouldSplit) {
    EXPECT_EQ(upgradeCommand("sqlite:/srv/vorna/host.sqlite"), "vorna-db-admin upgrade sqlite:/srv/vorna/host.sqlite");
    EXPECT_EQ(upgradeCommand("postgresql://erp@db.local:5432/vorna?sslmode=require"),
              "vorna-db-admin upgrade 'postgresql://erp@db.local:5432/vorna?sslmode=require'");
    EXPECT_EQ(upgradeCommand("sqlite:/home/ana/o banco's.db"), "vorna-db-admin upgrade 'sqlite:/home/ana/o banco'\\''s.db'");
}

}  // namespace
}  // namespace vorna::hostdb::test
