// The host's database files: opened only when they are host databases, never
// created or rewritten by opening them; made private by the demo builder.
#include "host/database/host_database.h"
#include "tests/host/host_test_support.h"

#include "platform/db/backend.h"
#include "platform/db/error.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace vorna::hostdb::test {
namespace {

namespace fs = std::filesystem;

// Gives a test its own directory and deletes it with everything in it when the scope ends, also
// when an ASSERT returns early.
struct Folder {
    fs::path path;
    Folder() {
        // mkdtemp writes the chosen name over the six X's, so this must be a writable array, not a
        // pointer to a literal.
        char pattern[] = "/tmp/vorna-files.XXXXXX";
        path = ::mkdtemp(pattern);
    }
    ~Folder() {
        // With an error_code a failed removal is ignored; an exception leaving a destructor would
        // end the whole test program.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    std::vector<std::string> files() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(path)) out.push_back(e.path().filename().string());
        // A directory iterator promises no order, so the names are sorted before tests compare
        // them with a fixed list.
        std::sort(out.begin(), out.end());
        return out;
    }
};

// Turns the outcome into text: the exception's message, or "opened" when nothing was thrown. An
// open that wrongly succeeds thus fails the caller's searches and shows up in their output.
std::string openFailure(const std::string& url) {
    try {
        openHostDatabase(url);
    } catch (const std::exception& e) {
        return e.what();
    }
    return "opened";
}

TEST(HostFiles, AFileThatIsNoHostDatabaseIsNeitherCreatedNorChanged) {
    Folder folder;
    const std::string missing = (folder.path / "missing.db").string();
    std::string message = openFailure("sqlite:" + missing);
    EXPECT_NE(message.find(missing), std::string::npos) << message;
    EXPECT_NE(message.find("não existe"), std::string::npos) << message;
    EXPECT_TRUE(folder.files().empty());

    const std::string empty = (folder.path / "empty.db").string();
    std::ofstream(empty).close();
    message = openFailure("sqlite:" + empty);
    EXPECT_NE(message.find(empty + " está vazio"), std::string::npos) << message;
    // Name list and size together show that the open neither added a file beside this one nor
    // wrote anything into it.
    EXPECT_EQ(folder.files(), std::vector<std::string>{"empty.db"});
    EXPECT_EQ(fs::file_size(empty), 0u);

    // a database, but not the host's
    const std::string other = (folder.path / "other.db").string();
    db::openBackend("sqlite:" + other)->runScript("CREATE TABLE t (x NUMBER)");
    message = openFailure("sqlite:" + other);
    EXPECT_NE(message.find(other + " não é um banco de dados do host"), std::string::npos) << message;
}

// Root may write any file: the check runs in a child that is not root.
TEST(HostFiles, AReadOnlyDatabaseIsNamedAndLeavesNothingBehind) {
    Folder folder;
    const std::string path = (folder.path / "host.db").string();
    registerRoutines();
    {
        // The inner scope ends the connection before the file changes owner and before the fork,
        // so the child inherits no open database.
        db::Connection c(db::openBackend("sqlite:" + path));
        createSchema(c);
    }
    if (::getuid() != 0) GTEST_SKIP() << "needs root to run the check as another user";
    // mkdtemp makes the folder for its owner alone. Opened to all, it lets the child reach the
    // file and even create others, so the listing at the end would reveal any leftovers.
    fs::permissions(folder.path, fs::perms::all, fs::perm_options::replace);
    {
        // the sequences are in the database file: it is the only one
        const std::string& file = path;
        // Owned by root with mode 0644, the file can be read by the child but not written.
        ASSERT_EQ(::chown(file.c_str(), 0, 0), 0);
        ::chmod(file.c_str(), 0644);
        int pipeFd[2];
        ASSERT_EQ(::pipe(pipeFd), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child leaves through _exit, so Folder's destructor does not delete the directory
        // under the parent and no second copy of the test run goes on.
        if (child == 0) {
            ::close(pipeFd[0]);
            std::string message = "opened";
            // The group goes first: once setuid has given up root, the process may no longer
            // change its group.
            if (::setgid(65534) == 0 && ::setuid(65534) == 0) message = openFailure("sqlite:" + path);
            else message = "setuid failed";
            (void)!::write(pipeFd[1], message.data(), message.size());
            ::_exit(0);
        }
        ::close(pipeFd[1]);
        std::string message;
        char buf[512];
        // read returns 0 only when every write end is closed: the parent's just above, the child's
        // at its exit.
        for (ssize_t n; (n = ::read(pipeFd[0], buf, sizeof buf)) > 0;) message.append(buf, static_cast<std::size_t>(n));
        ::close(pipeFd[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        // The space after the path makes sure the database itself is named, not a longer name that
        // starts with it.
        EXPECT_NE(message.find(file + " "), std::string::npos) << message;
        EXPECT_NE(message.find("somente leitura"), std::string::npos) << message;
        EXPECT_EQ(folder.files(), (std::vector<std::string>{"host.db"}));
    }
}

TEST(HostFiles, TheDemoBuilderMakesPrivateFilesWithASaltedRoleHash) {
    Folder folder;
    std::string hashes[2];
    for (int i = 0; i < 2; ++i) {
        const std::string path = (folder.path / ("demo" + std::to_string(i) + ".db")).string();
        const std::string command = std::string(VORNA_DEMO_DB) + " 'sqlite:" + path + "' >/dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0);
        for (const std::string& file : {path}) {
            struct stat st {};
            ASSERT_EQ(::stat(file.c_str(), &st), 0) << file;
            // The mask keeps the group and other bits: 0600 gives 0 and passes, 0644 gives 044 and
            // fails.
            EXPECT_EQ(st.st_mode & 077, 0u) << file << " is readable by others";
        }
        registerRoutines();
        db::Connection c(db::openBackend("sqlite:" + path));
        hashes[i] = scalar(c, "SELECT senha_hash FROM vorna.papel_senha WHERE papel = 'VORNA_USER'").asString();
        // A plain SHA-256 of the password would appear word for word in the stored value, wherever
        // it stood.
        EXPECT_EQ(hashes[i].find(sha256Hex(demoRolePassword())), std::string::npos) << "unsalted";
        // the password still enables the role, a wrong one does not
        EXPECT_NO_THROW(c.execute("SET ROLE VORNA_USER IDENTIFIED BY \"" + demoRolePassword() + "\""));
        EXPECT_THROW(c.execute("SET ROLE VORNA_USER IDENTIFIED BY Errada123"), db::DbError);
    }
    // Both databases were built with the same password, so only a salt that differs per build
    // keeps the hashes apart.
    EXPECT_NE(hashes[0], hashes[1]) << "the same password gives the same hash";
}

}  // namespace
}  // namespace vorna::hostdb::test
