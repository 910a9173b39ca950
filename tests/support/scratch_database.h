#pragma once
// A database of its own for one test: a file in a temporary folder on SQLite,
// a database created on the server of VORNA_TEST_PG_URL on PostgreSQL (tests
// run in parallel on one server, so they never share one). Dropped afterwards.
#include "platform/db/backend.h"

#include <string>
#include <vector>

namespace vorna::test {

// The test server's URL; empty when PostgreSQL tests are not set up.
std::string pgUrl();

// A libpq URI with another database (and optionally another user).
std::string withDatabase(const std::string& url, const std::string& database, const std::string& user = {});

class ScratchDatabase {
public:
    explicit ScratchDatabase(db::BackendKind kind);
    ~ScratchDatabase();
    ScratchDatabase(const ScratchDatabase&) = delete;
    ScratchDatabase& operator=(const ScratchDatabase&) = delete;

    const std::string& url() const { return url_; }
    // A URL of the same database for another login; on PostgreSQL a role made
    // for the test (rights on objects are the caller's to grant), dropped with it.
    std::string urlAs(const std::string& user);
    // The role urlAs made for that login (PostgreSQL).
    std::string roleFor(const std::string& user) const;

    static bool available(db::BackendKind kind);

private:
    db::BackendKind kind_;
    std::string url_;
    std::string folder_;             // SQLite
    std::string adminUrl_, dbName_;  // PostgreSQL
    std::vector<std::string> roles_;
};

}  // namespace vorna::test
