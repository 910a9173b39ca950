// Copies of an SQLite host database: taken through a connection while other
// workstations keep saving, checked, and put back in place of a database no
// one has open.
#include "host/database/host_database.h"

#include "platform/db/backend.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace vorna::hostdb {
namespace {

std::unique_ptr<db::Connection> openFile(const std::string& path) {
    return std::make_unique<db::Connection>(db::openBackend("sqlite:" + path + "?mode=rw"));
}

}  // namespace

void copySqliteDatabase(db::Connection& connection, const std::string& path, const std::string& target) {
    auto& backend = connection.backend();
    if (backend.kind() != db::BackendKind::Sqlite) throw std::logic_error("copySqliteDatabase: not an SQLite database");
    std::error_code ec;
    if (std::filesystem::exists(target, ec) || std::filesystem::exists(target + "-seq", ec))
        throw std::runtime_error(target + " already exists: nothing was copied");
    // VACUUM INTO reads one snapshot, the WAL's committed pages included
    backend.run("VACUUM INTO ?1", std::vector<db::Value>{db::Value(target)});
    // A database of an earlier build keeps its sequences beside it: copied
    // after the database, its positions are at least those the rows used.
    const std::string side = path + "-seq";
    if (!std::filesystem::exists(side, ec)) return;
    backend.run("ATTACH DATABASE ?1 AS vorna_sequences", std::vector<db::Value>{db::Value(side)});
    try {
        backend.run("VACUUM vorna_sequences INTO ?1", std::vector<db::Value>{db::Value(target + "-seq")});
    } catch (...) {
        backend.run("DETACH DATABASE vorna_sequences", {});
        throw;
    }
    backend.run("DETACH DATABASE vorna_sequences", {});
}

std::string sqliteIntegrityProblem(const std::string& path) {
    const auto connection = openFile(path);
    auto result = connection->backend().run("PRAGMA integrity_check", {});
    std::string problems;
    while (result->next()) {
        const std::string line = result->value(0).asString();
        if (line != "ok") problems += (problems.empty() ? "" : "; ") + line;
    }
    return problems;
}

bool sqliteDatabaseInUse(const std::string& path) {
    // Every connection to a database in WAL mode, of any program, holds a
    // shared lock on one byte of the -shm file (SQLite's "DMS" byte, 128)
    // for as long as it is open; a write lock there is what it would refuse.
    const int fd = ::open((path + "-shm").c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;  // no one has opened it since its last close
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 128;
    lock.l_len = 1;
    const bool held = ::fcntl(fd, F_OFD_GETLK, &lock) != 0 || lock.l_type != F_UNLCK;
    ::close(fd);
    return held;
}

void restoreSqliteDatabase(db::Connection& source, const std::string& sourcePath, const std::string& target) {
    const std::string incoming = target + ".restoring";
    std::error_code ec;
    std::filesystem::remove(incoming, ec);
    std::filesystem::remove(incoming + "-seq", ec);
    copySqliteDatabase(source, sourcePath, incoming);
    // no one has the file replaced open: what its WAL and index hold is of the
    // database going away, never to be read into the one taking its place
    for (const char* stale : {"-wal", "-shm"}) std::filesystem::remove(target + stale, ec);
    if (std::filesystem::exists(incoming + "-seq", ec))
        std::filesystem::rename(incoming + "-seq", target + "-seq");
    std::filesystem::rename(incoming, target);
}

}  // namespace vorna::hostdb
