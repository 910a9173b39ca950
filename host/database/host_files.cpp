// The host opens its database only when it is one: opening never creates or
// rewrites a file; the programs say what to do when it is none.
#include "host/database/host_database.h"

#include "platform/db/backend.h"
#include "platform/db/error.h"

#include <filesystem>
#include <stdexcept>
#include <utility>

namespace vorna::hostdb {
namespace {

// "sqlite:PATH[?...]" -> PATH
std::string sqlitePath(const std::string& url) {
    std::string path = url.substr(7);
    if (const auto q = path.find('?'); q != std::string::npos) path.resize(q);
    return path;
}

// The reason alone: what to do depends on the program (host/app/open_refusal.h).
std::string portuguese(HostFileError::Problem problem, const std::string& path) {
    switch (problem) {
        case HostFileError::Problem::Missing: return "O arquivo " + path + " não existe.";
        case HostFileError::Problem::Empty:
            return "O arquivo " + path + " está vazio: não é um banco de dados do host.";
        case HostFileError::Problem::NotHostDatabase: return "O arquivo " + path + " não é um banco de dados do host.";
    }
    return path;
}

}  // namespace

HostFileError::HostFileError(Problem problem, std::string path)
    : std::runtime_error(portuguese(problem, path)), problem(problem), path(std::move(path)) {}

namespace {

// Only reads: a refused database is left as it was.
std::unique_ptr<db::Connection> ofKnownVersion(std::unique_ptr<db::Connection> connection, const std::string& url) {
    const int found = schemaVersion(*connection);
    if (found != 0 && found != latestSchemaVersion())
        throw SchemaVersionError(found, latestSchemaVersion(), db::displayUrl(url));
    return connection;
}

}  // namespace

std::unique_ptr<db::Connection> openHostDatabase(const std::string& url) {
    return ofKnownVersion(openHostDatabaseOfAnyVersion(url), url);
}

std::unique_ptr<db::Connection> openHostDatabaseOfAnyVersion(const std::string& url) {
    if (url.rfind("sqlite:", 0) != 0 || sqlitePath(url) == ":memory:")
        return std::make_unique<db::Connection>(db::openBackend(url));
    const std::string path = sqlitePath(url);
    const std::string existing = url + (url.find('?') == std::string::npos ? "?" : "&") + "mode=rw";
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        throw HostFileError(HostFileError::Problem::Missing, path);
    if (std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) == 0)
        throw HostFileError(HostFileError::Problem::Empty, path);
    // the engine opens it without creating anything, should it vanish meanwhile
    auto connection = std::make_unique<db::Connection>(db::openBackend(existing));
    if (!hasSchema(*connection))
        throw HostFileError(HostFileError::Problem::NotHostDatabase, path);
    return connection;
}

}  // namespace vorna::hostdb
