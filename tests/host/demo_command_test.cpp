// vorna-demo-db speaks the language asked for with --language, else the
// workstation's; and it never touches a database that already holds anything.
#include "host/database/host_database.h"
#include "tests/host/host_test_support.h"

#include "platform/db/backend.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace vorna::hostdb::test {
namespace {

namespace fs = std::filesystem;

// Runs the program with the workstation's locale variables replaced by `locale`
// ("LANG=es_ES.UTF-8 LC_ALL=..."); its output and its exit status.
int runDemo(const std::string& locale, const std::string& arguments, std::string& output) {
    output.clear();
    const std::string command =
        "env -u LC_ALL -u LC_MESSAGES -u LANG -u LANGUAGE " + locale + " " + VORNA_DEMO_DB + " " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return -1;
    char buf[512];
    while (std::fgets(buf, sizeof buf, pipe)) output += buf;
    const int status = ::pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Folder {
    fs::path path;
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "vorna-demo-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        path = pattern;
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    std::string file(const std::string& name) const { return (path / name).string(); }

    // Every file's size, content hash and modification time, by name.
    std::map<std::string, std::string> snapshot() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(path)) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            struct stat st {};
            ::stat(entry.path().c_str(), &st);
            files[entry.path().filename().string()] =
                "size " + std::to_string(bytes.str().size()) + ", hash " +
                std::to_string(std::hash<std::string>{}(bytes.str())) + ", modified " +
                std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec);
        }
        return files;
    }
};

TEST(DemoCommandLanguage, SpeaksTheLanguageAskedForElseTheWorkstations) {
    struct Case {
        const char* locale;
        const char* language;  // --language, or none
        const char* created;
        const char* rows;
    };
    const Case cases[] = {
        {"LANG=es_ES.UTF-8", nullptr, "Base de datos del host creada en", " filas"},
        {"LANG=en_US.UTF-8", nullptr, "Created the host database in", " rows"},
        {"LANG=de_DE.UTF-8", nullptr, "Banco de dados do host criado em", " linhas"},
        {"", nullptr, "Banco de dados do host criado em", " linhas"},
        // LC_ALL beats LC_MESSAGES, which beats LANG
        {"LC_ALL=en_US.UTF-8 LC_MESSAGES=es_ES.UTF-8 LANG=es_ES.UTF-8", nullptr, "Created the host database in",
         " rows"},
        {"LC_MESSAGES=es_ES.UTF-8 LANG=en_US.UTF-8", nullptr, "Base de datos del host creada en", " filas"},
        // the language asked for beats the workstation's
        {"LANG=es_ES.UTF-8", "3", "Created the host database in", " rows"},
        {"LANG=en_US.UTF-8", "1", "Banco de dados do host criado em", " linhas"},
        {"LC_ALL=pt_BR.UTF-8", "2", "Base de datos del host creada en", " filas"},
    };
    Folder folder;
    int n = 0;
    for (const Case& c : cases) {
        const std::string path = folder.file("demo" + std::to_string(++n) + ".db");
        const std::string arguments = (c.language ? std::string("--language ") + c.language + " " : "") + "'sqlite:" + path + "'";
        std::string output;
        ASSERT_EQ(runDemo(c.locale, arguments, output), 0) << c.locale << " " << arguments << "\n" << output;
        EXPECT_EQ(output.rfind(std::string(c.created) + " sqlite:" + path, 0), 0u) << c.locale << "\n" << output;
        EXPECT_NE(output.find("vorna_pec.destino_abate"), std::string::npos) << output;
        EXPECT_NE(output.find(c.rows + std::string("\n")), std::string::npos) << c.locale << "\n" << output;
    }
}

TEST(DemoCommandLanguage, RefusesABadLanguageInTheWorkstationsOwn) {
    struct Case {
        const char* locale;
        const char* says;
    };
    for (const Case& c : {Case{"LANG=es_ES.UTF-8", "el idioma debe ser 1, 2 o 3"},
                          Case{"LANG=en_US.UTF-8", "language must be 1, 2 or 3"},
                          Case{"LANG=C.UTF-8", "o idioma deve ser 1, 2 ou 3"}}) {
        for (const char* bad : {"4", "0", "en", "--language=9"}) {
            Folder folder;
            const std::string arguments =
                (std::string(bad).rfind("--", 0) == 0 ? std::string(bad) : std::string("--language ") + bad) +
                " 'sqlite:" + folder.file("x.db") + "'";
            std::string output;
            EXPECT_EQ(runDemo(c.locale, arguments, output), 2) << arguments << "\n" << output;
            EXPECT_NE(output.find(c.says), std::string::npos) << c.locale << " " << arguments << "\n" << output;
            EXPECT_TRUE(folder.snapshot().empty()) << "made a file for " << arguments;
        }
    }
    // the usage, asked for, in the workstation's language
    std::string output;
    EXPECT_EQ(runDemo("LANG=es_ES.UTF-8", "--help", output), 0);
    EXPECT_NE(output.find("sqlite:RUTA o postgresql://"), std::string::npos) << output;
}

// A non-empty SQLite file is refused as it is: no byte, time or file beside it changes.
TEST(DemoCommandRefusal, LeavesANonEmptySqliteFileAsItIs) {
    Folder folder;
    std::string output;
    // a host database made by the command itself
    const std::string host = folder.file("host.db");
    ASSERT_EQ(runDemo("", "'sqlite:" + host + "'", output), 0) << output;
    // a text file
    { std::ofstream(folder.file("notes.txt")) << "not a database\n"; }
    // someone else's SQLite database, without the host schema
    {
        Folder elsewhere;
        {
            db::Connection other(db::openBackend("sqlite:" + elsewhere.file("other.db")));
            other.backend().run("CREATE TABLE stock (item TEXT, amount INTEGER)", {});
            other.backend().run("INSERT INTO stock VALUES ('hooks', 12)", {});
        }
        fs::copy_file(elsewhere.file("other.db"), folder.file("other.db"));
    }
    const auto before = folder.snapshot();
    ASSERT_EQ(before.size(), 3u) << "host.db, notes.txt, other.db";
    for (const char* name : {"host.db", "notes.txt", "other.db"}) {
        for (const char* locale : {"LANG=en_US.UTF-8", "LANG=es_ES.UTF-8"}) {
            EXPECT_EQ(runDemo(locale, std::string("'sqlite:") + folder.file(name) + "'", output), 1) << output;
            const bool english = std::string(locale).find("en_") != std::string::npos;
            EXPECT_NE(output.find(english ? "is not empty: nothing was changed" : "no está vacía: no se cambió nada"),
                      std::string::npos)
                << name << " " << locale << "\n" << output;
        }
    }
    EXPECT_EQ(folder.snapshot(), before) << "a refused file or its folder changed";
    db::Connection other(db::openBackend("sqlite:" + folder.file("other.db")));
    EXPECT_FALSE(hasSchema(other));
}

TEST(DemoCommandRefusal, FillsAnEmptyFileItIsGiven) {
    Folder folder;
    const std::string path = folder.file("made-by-mktemp.db");
    { std::ofstream create(path); }
    std::string output;
    ASSERT_EQ(runDemo("", "'sqlite:" + path + "'", output), 0) << output;
    registerRoutines();
    db::Connection connection(db::openBackend("sqlite:" + path));
    EXPECT_TRUE(hasSchema(connection));
}

class DemoCommandServer : public ::testing::TestWithParam<db::BackendKind> {};

// What the command takes for empty: nothing of anyone's in it.
TEST_P(DemoCommandServer, EmptyMeansNothingOfAnyones) {
    if (!ScratchDatabase::available(GetParam())) GTEST_SKIP() << "VORNA_TEST_PG_URL is not set";
    const bool sqlite = GetParam() == db::BackendKind::Sqlite;
    {
        ScratchDatabase scratch(GetParam());
        db::Connection connection(db::openBackend(scratch.url()));
        EXPECT_TRUE(isEmpty(connection));
        connection.backend().run("CREATE TABLE stock (item VARCHAR(20))", {});
        EXPECT_FALSE(isEmpty(connection)) << "a table";
    }
    {
        ScratchDatabase scratch(GetParam());
        db::Connection connection(db::openBackend(scratch.url()));
        connection.backend().run(sqlite ? "CREATE VIEW tally AS SELECT 1 AS x" : "CREATE SCHEMA accounts", {});
        EXPECT_FALSE(isEmpty(connection)) << (sqlite ? "a view" : "a schema");
    }
    {
        ScratchDatabase scratch(GetParam());
        std::string output;
        ASSERT_EQ(runDemo("", "'" + scratch.url() + "'", output), 0) << output;
        registerRoutines();
        db::Connection connection(db::openBackend(scratch.url()));
        EXPECT_FALSE(isEmpty(connection));
    }
}

// A server database holding someone else's table is refused and left as it was.
TEST(DemoCommandRefusal, LeavesANonEmptyServerDatabaseAsItIs) {
    if (!ScratchDatabase::available(db::BackendKind::Postgres)) GTEST_SKIP() << "VORNA_TEST_PG_URL is not set";
    ScratchDatabase scratch(db::BackendKind::Postgres);
    {
        db::Connection connection(db::openBackend(scratch.url()));
        connection.backend().run("CREATE TABLE stock (item VARCHAR(20))", {});
        connection.backend().run("INSERT INTO stock VALUES ('hooks')", {});
    }
    std::string output;
    EXPECT_EQ(runDemo("LANG=en_US.UTF-8", "'" + scratch.url() + "'", output), 1) << output;
    EXPECT_NE(output.find("is not empty: nothing was changed"), std::string::npos) << output;
    registerRoutines();
    db::Connection connection(db::openBackend(scratch.url()));
    EXPECT_FALSE(hasSchema(connection));
    auto result = connection.backend().run(
        "SELECT (SELECT COUNT(*) FROM stock), (SELECT COUNT(*) FROM pg_class c JOIN pg_namespace n "
        "ON n.oid = c.relnamespace WHERE n.nspname = 'public')",
        {});
    ASSERT_TRUE(result->next());
    EXPECT_EQ(result->value(0).asInteger(), 1);
    EXPECT_EQ(result->value(1).asInteger(), 1) << "something was made beside the table";
}

INSTANTIATE_TEST_SUITE_P(Backends, DemoCommandServer,
                         ::testing::Values(db::BackendKind::Sqlite, db::BackendKind::Postgres), backendName);

}  // namespace
}  // namespace vorna::hostdb::test
