// A role's password written in a block never reaches an error object.
#include "dialect_test_support.h"

#include <gtest/gtest.h>

using namespace vorna::db;
using namespace vorna::db::dialect_test;

namespace {

class Secrets : public ::testing::TestWithParam<BackendUnderTest> {
protected:
    void SetUp() override {
        if (GetParam().kind == BackendKind::Postgres && pgUrl().empty()) GTEST_SKIP() << "VORNA_TEST_PG_URL not set";
        db_ = openTestDatabase(GetParam());
    }
    TestDatabase db_;
};

TEST_P(Secrets, ABlockWithARolePasswordKeepsItOutOfEveryErrorField) {
    const std::vector<std::string> blocks = {
        // a wrong password
        "BEGIN\n  SET ROLE VORNA_USER IDENTIFIED BY Errada123;\nEND;",
        // a block the engine cannot run at all
        "BEGIN\n  SET ROLE VORNA_USER IDENTIFIED BY Errada123;\n  FOO BAR Errada123 (;\nEND;",
        // a failure after the role statement
        "BEGIN\n  SET ROLE VORNA_USER IDENTIFIED BY \"Errada123\";\n"
        "  raise_application_error(-20001, 'falhou');\nEND;",
    };
    for (const std::string& block : blocks) {
        try {
            db_.connection->execute(block);
            ADD_FAILURE() << "ran: " << block;
        } catch (const DbError& e) {
            for (const std::string& text : {std::string(e.what()), e.statement(), e.backendMessage()})
                EXPECT_EQ(text.find("Errada123"), std::string::npos) << text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, Secrets, allBackends(), printBackend);

}  // namespace
