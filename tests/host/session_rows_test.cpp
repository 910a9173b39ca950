// Handover rows belong to the session that wrote them: two workstations that
// start together on one database never read or clear each other's rows.
#include "host/database/host_database.h"
#include "plugin/module_sql.h"
#include "tests/host/host_test_support.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace vorna::hostdb::test {
namespace {

using Lines = std::map<std::string, std::string>;

// What the module's session adoption reads on a connection.
Lines handedOver(db::Connection& c) {
    Lines lines;
    for (const Row& row : query(c, module_sql::kSessionSelect))
        lines[row.at("NAME").asString()] = row.at("C_VALUE").asString();
    return lines;
}

class SessionRows : public HostDatabaseTest {};

TEST_P(SessionRows, EachSessionReadsAndClearsOnlyItsOwnRows) {
    auto other = connect();
    writeSessionParameters(db(), {{"LANGUAGE", "2"}, {"DEFAULT COMPANY", "5"}});
    writeSessionParameters(*other, {{"LANGUAGE", "3"}});
    EXPECT_EQ(handedOver(db()), (Lines{{"*BDE*LANGUAGE", "2"}, {"*BDE*DEFAULT COMPANY", "5"}}));
    EXPECT_EQ(handedOver(*other), (Lines{{"*BDE*LANGUAGE", "3"}}));

    // writing again replaces only the writer's own rows
    writeSessionParameters(db(), {{"LANGUAGE", "1"}});
    EXPECT_EQ(handedOver(db()), (Lines{{"*BDE*LANGUAGE", "1"}}));
    EXPECT_EQ(handedOver(*other), (Lines{{"*BDE*LANGUAGE", "3"}}));

    db().execute(module_sql::kSessionDelete);
    EXPECT_TRUE(handedOver(db()).empty());
    EXPECT_EQ(handedOver(*other), (Lines{{"*BDE*LANGUAGE", "3"}}));
    other->execute(module_sql::kSessionDelete);
    EXPECT_EQ(scalar(db(), "SELECT count(*) FROM vorna.vorna_session").asInteger(), 0);
}

VORNA_FOR_EACH_BACKEND(SessionRows);

}  // namespace
}  // namespace vorna::hostdb::test
