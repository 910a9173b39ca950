// A statement with tens of thousands of bind markers is translated and bound
// whole: every marker keeps its own value (how the cost grows with the number
// of markers is measured by bench_params).
#include "platform/db/backend.h"
#include "platform/db/connection.h"

#include <gtest/gtest.h>

#include <string>

using namespace vorna::db;

namespace {

// "... IN (:p1, ..., :pN)": only the last marker holds the value looked for.
void expectOnlyLastMatches(Connection& c, int markers) {
    std::string sql = "SELECT count(*) FROM DUAL WHERE 7 IN (";
    Params params;
    params.reserve(static_cast<std::size_t>(markers));
    for (int i = 1; i <= markers; ++i) {
        if (i > 1) sql += ", ";
        sql += ":p" + std::to_string(i);
        params.push_back({"P" + std::to_string(i), i == markers ? 7 : -i});
    }
    sql += ")";
    auto r = c.run(sql, params);
    ASSERT_TRUE(r->next());
    EXPECT_EQ(r->value(0).asFloat(), 1) << markers << " markers";
    // the value moved off the last marker: nothing matches any more
    params.back().value = -markers;
    r = c.run(sql, params);
    ASSERT_TRUE(r->next());
    EXPECT_EQ(r->value(0).asFloat(), 0) << markers << " markers";
}

TEST(ManyParameters, EveryMarkerKeepsItsValue) {
    Connection c(openBackend("sqlite::memory:"));
    for (int markers : {10000, 20000, 70000}) expectOnlyLastMatches(c, markers);
}

}  // namespace
