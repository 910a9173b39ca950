// A consistent copy of a live SQLite host database, taken through its own
// connection: other workstations may keep saving meanwhile.
#include "host/database/host_database.h"

#include "platform/db/backend.h"

#include <filesystem>
#include <stdexcept>

namespace vorna::hostdb {

void copySqliteDatabase(db::Connection& connection, const std::string& path, const std::string& target) {
    auto& backend = connection.backend();
    if (backend.kind() != db::BackendKind::Sqlite) throw std::logic_error("copySqliteDatabase: not an SQLite database");
    std::error_code ec;
    if (std::filesystem::exists(target, ec) || std::filesystem::exists(target + "-seq", ec))
        throw std::runtime_error(target + " already exists: nothing was copied");
    // VACUUM INTO reads one snapshot, the WAL's committed pages included
    backend.run("VACUUM INTO ?1", std::vector<db::Value>{db::Value(target)});
    // The sequences' side file after the database: its positions are then at
    // least those the copied rows used.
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

}  // namespace vorna::hostdb
