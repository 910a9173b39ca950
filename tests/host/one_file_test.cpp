// An SQLite host database is one file: copied alone it opens and goes on above
// its keys; a database of an earlier build brings its side file in through the
// upgrade; a backup taken while four workstations save is whole and restores;
// a PostgreSQL database goes through pg_dump and pg_restore with every row and
// sequence.
#include "host/database/host_database.h"
#include "tests/host/host_test_support.h"
#include "tests/support/processes.h"

#include "platform/db/backend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <algorithm>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace vorna::hostdb::test {
namespace {

namespace fs = std::filesystem;
using vorna::test::TempFolder;

// Each sequence and the table and key it numbers.
struct Numbered {
    const char* sequence;
    const char* table;
    const char* key;
};
constexpr Numbered kNumbered[] = {
    {"VORNA_PEC.SQ_DESTINO_ABATE", "VORNA_PEC.DESTINO_ABATE", "ID_DESTINO_ABATE"},
    {"VORNA_PEC.SQ_DESTINO_ABATE_PROCEDENCIA", "VORNA_PEC.DESTINO_ABATE_PROCEDENCIA", "ID_DESTINO_ABATE_PROCEDENCIA"},
    {"VORNA_PEC.SQ_DESTINO_ABATE_PAIS", "VORNA_PEC.DESTINO_ABATE_PAIS", "ID_DESTINO_ABATE_PAIS"},
    {"VORNA_PEC.SQ_DESTINO_ABATE_CLASS_CARCACA", "VORNA_PEC.DESTINO_ABATE_CLASS_CARCACA",
     "ID_DESTINO_ABATE_CLASS_CARCACA"},
    {"VORNA_PEC.SQ_SIGLA_IDENT_RASTREABILIDADE", "VORNA_PEC.SIGLA_IDENT_RASTREABILIDADE",
     "ID_SIGLA_IDENT_RASTREABILIDADE"},
};

std::int64_t nextval(db::Connection& connection, const std::string& sequence) {
    return scalar(connection, "SELECT " + sequence + ".NEXTVAL FROM DUAL").asInteger();
}

std::int64_t largestKey(db::Connection& connection, const Numbered& n) {
    return scalar(connection, std::string("SELECT NVL(MAX(") + n.key + "), 0) FROM " + n.table).asInteger();
}

int admin(const std::string& arguments, std::string& output) {
    return runCommand(std::string(VORNA_DB_ADMIN) + " --language 3 " + arguments, output);
}

void makeDemo(const std::string& url) {
    registerRoutines();
    db::Connection connection(db::openBackend(url));
    createSchema(connection);
    loadDemoData(connection);
}

void insertDestination(db::Connection& connection, std::int64_t id, const std::string& sigla) {
    connection.execute("INSERT INTO VORNA_PEC.DESTINO_ABATE (ID_DESTINO_ABATE, SIGLA, TIPO_DESTINO) VALUES (:ID, "
                       ":SIGLA, 'D')",
                       {{"ID", db::Value(static_cast<double>(id)), db::FieldType::Float},
                        {"SIGLA", db::Value(sigla), db::FieldType::Text}});
}

TEST(OneFile, ADatabaseCopiedAloneOpensAndGoesOnAboveItsKeys) {
    TempFolder here, there;
    makeDemo("sqlite:" + (here.path / "host.sqlite").string());
    fs::copy_file(here.path / "host.sqlite", there.path / "copy.sqlite");
    ASSERT_EQ(std::distance(fs::directory_iterator(there.path), fs::directory_iterator{}), 1);

    const auto copy = openHostDatabase("sqlite:" + (there.path / "copy.sqlite").string());
    for (const Numbered& n : kNumbered) {
        const std::int64_t largest = largestKey(*copy, n);
        EXPECT_GT(nextval(*copy, n.sequence), largest) << n.sequence;
    }
    const std::int64_t id = nextval(*copy, "VORNA_PEC.SQ_DESTINO_ABATE");
    EXPECT_NO_THROW(insertDestination(*copy, id, "NOVO"));
}

// A database as earlier builds left it: the first schema version, its
// sequences in the side file (with numbers drawn past the keys) or, copied
// alone, nowhere. The upgrade and the next open bring them into the file.
TEST(OneFile, ADatabaseOfAnEarlierBuildBringsItsSequencesInThroughTheUpgrade) {
    for (const bool withSideFile : {true, false}) {
        SCOPED_TRACE(withSideFile ? "with its side file" : "copied alone");
        TempFolder folder;
        const std::string path = (folder.path / "host.sqlite").string();
        const std::string url = "sqlite:" + path;
        registerRoutines();
        std::vector<std::int64_t> positions;
        {
            db::Connection connection(db::openBackend(url));
            createFirstSchemaVersion(connection);
            loadDemoData(connection);
            for (const Numbered& n : kNumbered) positions.push_back(largestKey(connection, n) + 10);
            connection.backend().runScript("DROP TABLE ora_sequence");
        }
        if (withSideFile) {
            db::Connection side(db::openBackend("sqlite:" + path + "-seq"));
            for (std::size_t i = 0; i < positions.size(); ++i)
                side.backend().runScript("SELECT ora_create_sequence('" + std::string(kNumbered[i].sequence) + "', " +
                                         std::to_string(positions[i] + 1) + ")");
        }
        std::string output;
        ASSERT_EQ(admin("upgrade '" + url + "'", output), 0) << output;
        EXPECT_EQ(fs::exists(path + "-seq"), false) << output;
        EXPECT_EQ(fs::exists(path + "-seq.merged"), withSideFile);

        const auto connection = openHostDatabase(url);
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const Numbered& n = kNumbered[i];
            const std::int64_t expected = withSideFile ? positions[i] + 1 : largestKey(*connection, n) + 1;
            EXPECT_EQ(nextval(*connection, n.sequence), expected) << n.sequence;
        }
    }
}

// Four workstations save destinations with a country each, in transactions;
// a backup is taken meanwhile. The copy passes its integrity check, holds each
// workstation's saves up to some point and none after it, no save half, and
// restores to a database that opens and goes on above its keys.
TEST(OneFile, ABackupTakenWhileFourWorkstationsSaveIsWholeAndRestores) {
    TempFolder folder;
    const std::string path = (folder.path / "host.sqlite").string();
    const std::string url = "sqlite:" + path;
    const std::string copy = (folder.path / "copy.sqlite").string();
    makeDemo(url);
    std::string backupOutput;
    // The backup starts once every workstation has saved a few times, and the
    // workstations go on saving until it is done: it is taken in the middle.
    const auto done = folder.path / "backup-done";
    const auto savedLines = [&](int child) {
        std::ifstream in(folder.path / ("saved-" + std::to_string(child)));
        return static_cast<int>(std::count(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), '\n'));
    };
    const auto codes = vorna::test::runInChildren(5, [&](int child) {
        if (child == 4) {
            for (int wait = 0; wait < 1000; ++wait) {
                bool all = true;
                for (int w = 0; w < 4; ++w) all = all && savedLines(w) >= 5;
                if (all) break;
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            const int status = admin("backup '" + url + "' '" + copy + "'", backupOutput);
            std::ofstream(done) << "done\n";
            return status;
        }
        db::Connection connection(db::openBackend(url));
        std::ofstream saved(folder.path / ("saved-" + std::to_string(child)));
        // a few saves after the backup ended, so that some are surely not in it
        int after = 0;
        for (int i = 0; i < 3000 && (i < 10 || after < 3); ++i) {
            if (std::filesystem::exists(done)) ++after;
            connection.begin();
            const std::int64_t id = nextval(connection, "VORNA_PEC.SQ_DESTINO_ABATE");
            insertDestination(connection, id, "W" + std::to_string(child) + "-" + std::to_string(i));
            connection.execute("INSERT INTO VORNA_PEC.DESTINO_ABATE_PAIS (ID_DESTINO_ABATE_PAIS, ID_DESTINO_ABATE, "
                               "ID_PAIS) VALUES (VORNA_PEC.SQ_DESTINO_ABATE_PAIS.NEXTVAL, :ID, 1)",
                               {{"ID", db::Value(static_cast<double>(id)), db::FieldType::Float}});
            connection.commit();
            saved << "W" << child << "-" << i << "\n" << std::flush;
        }
        return 0;
    });
    ASSERT_EQ(codes, std::vector<int>(5, 0)) << "the backup's exit status is the last";

    db::Connection backup(db::openBackend("sqlite:" + copy + "?mode=rw"));
    EXPECT_EQ(scalar(backup, "SELECT COUNT(*) FROM VORNA_PEC.DESTINO_ABATE D WHERE D.SIGLA LIKE 'W%' AND NOT EXISTS "
                             "(SELECT 1 FROM VORNA_PEC.DESTINO_ABATE_PAIS P WHERE P.ID_DESTINO_ABATE = D.ID_DESTINO_ABATE)")
                  .asInteger(),
              0)
        << "a save copied half";
    int copied = 0;
    for (int child = 0; child < 4; ++child) {
        std::set<int> present;
        for (const Row& row : query(backup, "SELECT SIGLA FROM VORNA_PEC.DESTINO_ABATE WHERE SIGLA LIKE :P",
                                    {{"P", db::Value("W" + std::to_string(child) + "-%"), db::FieldType::Text}}))
            present.insert(std::stoi(row.at("SIGLA").asString().substr(3)));
        // the saves before the backup's point, all of them
        if (!present.empty()) EXPECT_EQ(*present.rbegin() + 1, static_cast<int>(present.size())) << "worker " << child;
        copied += static_cast<int>(present.size());
    }
    int total = 0;
    for (int child = 0; child < 4; ++child) total += savedLines(child);
    EXPECT_GT(copied, 0) << "the backup ran before any save";
    EXPECT_LT(copied, total) << "the backup ran after every save";

    const std::string restored = (folder.path / "restored.sqlite").string();
    std::string output;
    ASSERT_EQ(admin("restore '" + copy + "' 'sqlite:" + restored + "'", output), 0) << output;
    const auto connection = openHostDatabase("sqlite:" + restored);
    const std::int64_t id = nextval(*connection, "VORNA_PEC.SQ_DESTINO_ABATE");
    EXPECT_GT(id, largestKey(*connection, kNumbered[0]));
    EXPECT_NO_THROW(insertDestination(*connection, id, "DEPOIS"));
}

// A restore never replaces a database someone has open, and one that holds
// data only when told to.
TEST(OneFile, ARestoreReplacesOnlyWhatItIsToldToAndNoOneHasOpen) {
    TempFolder folder;
    const std::string copy = (folder.path / "copy.sqlite").string();
    const std::string target = (folder.path / "target.sqlite").string();
    makeDemo("sqlite:" + copy);
    makeDemo("sqlite:" + target);
    {
        db::Connection connection(db::openBackend("sqlite:" + target));
        insertDestination(connection, 9000, "SO-AQUI");
    }
    std::string output;
    const std::string restore = "restore '" + copy + "' 'sqlite:" + target + "'";
    EXPECT_EQ(admin(restore, output), 1);
    EXPECT_NE(output.find("is not empty: nothing was changed"), std::string::npos) << output;
    {
        db::Connection open(db::openBackend("sqlite:" + target));
        EXPECT_EQ(admin("restore --force '" + copy + "' 'sqlite:" + target + "'", output), 1);
        EXPECT_NE(output.find("is open in another program or workstation"), std::string::npos) << output;
        EXPECT_EQ(scalar(open, "SELECT COUNT(*) FROM VORNA_PEC.DESTINO_ABATE WHERE SIGLA = 'SO-AQUI'").asInteger(), 1);
    }
    ASSERT_EQ(admin("restore --force '" + copy + "' 'sqlite:" + target + "'", output), 0) << output;
    const auto restored = openHostDatabase("sqlite:" + target);
    EXPECT_EQ(scalar(*restored, "SELECT COUNT(*) FROM VORNA_PEC.DESTINO_ABATE WHERE SIGLA = 'SO-AQUI'").asInteger(), 0);
}

// What the README tells a PostgreSQL site to do, exactly.
TEST(OneFile, APostgresDatabaseGoesThroughPgDumpAndPgRestoreWhole) {
    if (!ScratchDatabase::available(db::BackendKind::Postgres)) GTEST_SKIP() << "VORNA_TEST_PG_URL is not set";
    ScratchDatabase original(db::BackendKind::Postgres), restored(db::BackendKind::Postgres);
    makeDemo(original.url());
    TempFolder folder;
    const std::string dump = (folder.path / "host.dump").string();
    std::string output;
    ASSERT_EQ(runCommand("pg_dump --format=custom --file='" + dump + "' '" + original.url() + "'", output), 0) << output;
    ASSERT_EQ(runCommand("pg_restore --no-owner --dbname='" + restored.url() + "' '" + dump + "'", output), 0) << output;

    db::Connection before(db::openBackend(original.url())), after(db::openBackend(restored.url()));
    EXPECT_EQ(schemaVersion(after), latestSchemaVersion());
    for (const auto& [table, rows] : countRows(before)) {
        auto all = [&, table = table](db::Connection& c) {
            std::multiset<std::string> lines;
            for (const Row& row : query(c, "SELECT * FROM " + table)) {
                std::string line;
                for (const auto& [column, value] : row)
                    line += column + "=" + (value.isBytes() ? std::to_string(value.asBytes().size()) : value.asString()) + ";";
                lines.insert(line);
            }
            return lines;
        };
        EXPECT_EQ(all(after), all(before)) << table;
    }
    for (const Numbered& n : kNumbered) EXPECT_EQ(nextval(after, n.sequence), nextval(before, n.sequence)) << n.sequence;
}

}  // namespace
}  // namespace vorna::hostdb::test
