// Hosts that start together on one database each adopt their own handover,
// over and over. Through a transaction pooler their transactions take turns on
// the same server sessions (scripts/with-postgres.sh with
// VORNA_TEST_POOLER=transaction and a small VORNA_TEST_POOL_SIZE), so the
// server backend tells no host from another.
#include "host/app/session_handover.h"
#include "host/database/host_database.h"
#include "datamodule/data_module_sql.h"
#include "tests/host/host_test_support.h"
#include "tests/support/processes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace vorna::host {
namespace {

using hostdb::test::query;
using hostdb::test::scalar;
using Lines = std::map<std::string, std::string>;

bool pooled() {
    const char* pooler = std::getenv("VORNA_DB_POOLER");
    return pooler && std::string(pooler) == "transaction";
}

// What the module's adoption of the session reads.
Lines handedOver(db::Connection& c) {
    Lines lines;
    for (const auto& row : query(c, module_sql::kSessionSelect))
        lines[row.at("NAME").asString()] = row.at("C_VALUE").asString();
    return lines;
}

// The company and the language the database holds for the session, in a
// statement of its own and inside a transaction.
bool sessionHolds(db::Connection& c, int company, int language, const char* where) {
    const auto read = [&] {
        return std::make_pair(scalar(c, "select vorna.pkg_vorna.get_empresa from dual").asInteger(),
                              scalar(c, "select vorna.pkg_vorna.get_idioma from dual").asInteger());
    };
    const auto alone = read();
    c.begin();
    const auto inside = read();
    c.commit();
    if (alone == std::make_pair<std::int64_t, std::int64_t>(company, language) && inside == alone) return true;
    std::fprintf(stderr, "%s: company %lld and language %lld alone, %lld and %lld in a transaction; wanted %d and %d\n",
                 where, static_cast<long long>(alone.first), static_cast<long long>(alone.second),
                 static_cast<long long>(inside.first), static_cast<long long>(inside.second), company, language);
    return false;
}

std::set<std::string> linesOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::set<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.insert(line);
    return lines;
}

class HandoverProcesses : public hostdb::test::HostDatabaseTest {};

TEST_P(HandoverProcesses, HostsStartingTogetherEachAdoptOnlyTheirOwn) {
    constexpr int kRounds = 40;
    const bool postgres = GetParam() == db::BackendKind::Postgres;
    const vorna::test::TempFolder folder;
    // the children open the database themselves: the parent holds nothing open meanwhile
    connection_.reset();
    const auto codes = vorna::test::runInChildren(2, [&](int i) {
        HostOptions options;
        options.database = QString::fromStdString(scratch_->url());
        options.user = i == 0 ? "maria" : "jose";
        options.language = i == 0 ? 2 : 3;
        options.company = i == 0 ? 5 : 7;
        const std::string where = "host " + std::to_string(i);
        db::Connection connection(db::openBackend(scratch_->url()));
        std::ofstream backends(folder.path / ("backends-" + std::to_string(i)));
        for (int round = 0; round < kRounds; ++round) {
            writeHandover(connection, options);
            const Lines rows = handedOver(connection);
            const Lines mine = {{"*BDE*LANGUAGE", std::to_string(options.language)},
                                {"*BDE*DEFAULT COMPANY", std::to_string(options.company)},
                                {"*BDE*USER NAME", options.user.toUpper().toStdString()}};
            for (const auto& [name, value] : mine)
                if (rows.size() != 9 || !rows.contains(name) || rows.at(name) != value) {
                    std::fprintf(stderr, "%s, round %d: %zu rows, %s = '%s'\n", where.c_str(), round, rows.size(),
                                 name.c_str(), rows.contains(name) ? rows.at(name).c_str() : "(none)");
                    return 1;
                }
            if (!sessionHolds(connection, options.company, options.language, where.c_str())) return 2;
            if (postgres)
                backends << scalar(connection, "select pg_backend_pid() from dual").asInteger() << '\n' << std::flush;
            clearHandover(connection);
            if (!handedOver(connection).empty()) return 3;
            // the company and the language outlive the handover
            if (!sessionHolds(connection, options.company, options.language, where.c_str())) return 4;
        }
        return 0;
    });
    EXPECT_EQ(codes, (std::vector<int>{0, 0}));
    connection_ = std::make_unique<db::Connection>(db::openBackend(scratch_->url()));
    EXPECT_EQ(scalar(db(), "select count(*) from vorna.vorna_session").asInteger(), 0);
    if (postgres && pooled()) {
        const auto a = linesOf(folder.path / "backends-0"), b = linesOf(folder.path / "backends-1");
        std::set<std::string> shared;
        std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::inserter(shared, shared.end()));
        EXPECT_FALSE(shared.empty()) << "the pooler gave the two hosts no server session in common: nothing was tried";
    }
}

VORNA_FOR_EACH_BACKEND(HandoverProcesses);

}  // namespace
}  // namespace vorna::host
