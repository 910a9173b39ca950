// A statement with tens of thousands of bind markers: translating and binding
// it must grow with the number of markers, not with its square.
#include "platform/db/backend.h"
#include "platform/db/connection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

using namespace vorna::db;

namespace {

// "... IN (:p1, ..., :pN)" with the value looked for bound last; a comment
// makes each text new, so its translation is not taken from the cache.
double secondsToRun(Connection& c, int markers, int round) {
    std::string sql = "SELECT count(*) FROM DUAL /* " + std::to_string(round) + " */ WHERE 7 IN (";
    Params params;
    params.reserve(static_cast<std::size_t>(markers));
    for (int i = 1; i <= markers; ++i) {
        if (i > 1) sql += ", ";
        sql += ":p" + std::to_string(i);
        params.push_back({"P" + std::to_string(i), i == markers ? 7 : -i});
    }
    sql += ")";
    const auto start = std::chrono::steady_clock::now();
    auto r = c.run(sql, params);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_TRUE(r->next());
    EXPECT_EQ(r->value(0).asFloat(), 1) << markers << " markers";
    return seconds;
}

double fastest(Connection& c, int markers, int& round) {
    double best = 1e9;
    for (int k = 0; k < 3; ++k) best = std::min(best, secondsToRun(c, markers, ++round));
    return best;
}

TEST(ManyParameters, TranslationAndBindingGrowLinearly) {
    Connection c(openBackend("sqlite::memory:"));
    int round = 0;
    fastest(c, 500, round);  // warm up
    const double small = fastest(c, 2500, round);
    const double large = fastest(c, 20000, round);
    // eight times the markers: about eight times the time when linear, 64 when quadratic
    EXPECT_LT(large, std::max(small, 0.002) * 24) << "2500 markers: " << small << " s, 20000 markers: " << large << " s";
}

}  // namespace
