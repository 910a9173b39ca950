// Values and statements that one backend would quietly take in a changed form
// must be refused, the same way, by both.
#include "dialect_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vorna::db;
using namespace vorna::db::dialect_test;

namespace {

// Feeds both backends input that one of them might accept in altered form, and expects a DbError
// instead. SetUp opens the database and creates ag_valores; a test then passes a bad statement
// through failure(), which hands back the error so that its category, Oracle code or text can be
// checked. count() afterwards shows whether a row slipped in despite the error. No expectation
// branches on the backend, so a difference between the two shows up as a failure of one of them.
class BackendAgreement : public ::testing::TestWithParam<BackendUnderTest> {
protected:
    void SetUp() override {
        // A skip inside SetUp returns at once and keeps the test body from running, so nothing
        // touches db_ when no server is configured.
        if (GetParam().kind == BackendKind::Postgres && pgUrl().empty()) GTEST_SKIP() << "VORNA_TEST_PG_URL not set";
        db_ = openTestDatabase(GetParam());
        c().execute("CREATE TABLE vorna_pec.ag_valores (id NUMERIC, t VARCHAR(10), d TIMESTAMP(0))");
    }

    Connection& c() { return *db_.connection; }

    // The error a statement raises; fails the test when it runs.
    DbError failure(std::string_view sql, const Params& params = {}) {
        try {
            c().execute(sql, params);
        } catch (const DbError& e) {
            return e;
        }
        // ADD_FAILURE does not leave the function, so an error must still be returned. Its Usage
        // category matches none that the tests expect, so the caller's checks fail as well.
        ADD_FAILURE() << "accepted: " << sql;
        return DbError(ErrorCategory::Usage, "accepted");
    }

    double count() { return scalar(c(), "SELECT count(*) FROM vorna_pec.ag_valores").asFloat(); }

    TestDatabase db_;
};

TEST_P(BackendAgreement, TextWithANulByteIsRefusedNotCut) {
    using namespace std::string_literals;
    c().execute("INSERT INTO vorna_pec.ag_valores (id, t) VALUES (1, 'abc')");
    // The s suffix keeps the full length: "sec\0ret"s holds seven characters, while a plain
    // literal turned into a string would stop at "sec" and test nothing.
    const DbError stored = failure("INSERT INTO vorna_pec.ag_valores (id, t) VALUES (2, :t)", {{"t", "sec\0ret"s}});
    EXPECT_EQ(stored.category(), ErrorCategory::Conversion) << stored.what();
    EXPECT_EQ(count(), 1);
    // a lookup must not find "abc" for "abc\0zzz"
    const DbError lookup = failure("SELECT id FROM vorna_pec.ag_valores WHERE t = :t", {{"t", "abc\0zzz"s}});
    EXPECT_EQ(lookup.category(), ErrorCategory::Conversion) << lookup.what();
    EXPECT_NE(std::string(lookup.what()).find("NUL"), std::string::npos) << lookup.what();
}

TEST_P(BackendAgreement, InvalidUtf8AndTooLongTextAreRefused) {
    const DbError invalid =
        failure("INSERT INTO vorna_pec.ag_valores (id, t) VALUES (1, :t)", {{"t", std::string("a\xC3\x28z")}});
    // 0xC3 opens a two-byte UTF-8 sequence, but 0x28 is a plain "(" and cannot continue it.
    EXPECT_EQ(invalid.category(), ErrorCategory::Conversion) << invalid.what();

    // VARCHAR(10) holds ten characters, accented ones too, and no more
    c().execute("INSERT INTO vorna_pec.ag_valores (id, t) VALUES (2, :t)", {{"t", "çãoçãoçãoç"}});
    // Eleven characters are one too many. The accented value before it has ten characters in 17
    // bytes, so a limit counted in bytes would have refused that one.
    const DbError insert = failure("INSERT INTO vorna_pec.ag_valores (id, t) VALUES (3, :t)", {{"t", "12345678901"}});
    EXPECT_EQ(insert.oracleCode(), 12899) << insert.what();
    // The text that is too long arises inside the server here, ten characters plus 'x', so
    // checking only the bound values would miss it.
    const DbError update = failure("UPDATE vorna_pec.ag_valores SET t = t || 'x' WHERE id = 2");
    EXPECT_EQ(update.oracleCode(), 12899) << update.what();
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(scalar(c(), "SELECT t FROM vorna_pec.ag_valores").asString(), "çãoçãoçãoç");
}

TEST_P(BackendAgreement, SeveralStatementsInOneAreRefused) {
    const DbError e = failure("INSERT INTO vorna_pec.ag_valores (id) VALUES (1); DELETE vorna_pec.ag_valores");
    EXPECT_EQ(e.category(), ErrorCategory::Statement) << e.what();
    // Zero rows shows that the INSERT in front of the semicolon did not run before the refusal.
    EXPECT_EQ(count(), 0);
    // one statement with a closing semicolon or comment is still one
    EXPECT_EQ(c().execute("INSERT INTO vorna_pec.ag_valores (id) VALUES (1) /* done */"), 1);
    EXPECT_EQ(scalar(c(), "SELECT count(*) FROM vorna_pec.ag_valores -- all\n").asFloat(), 1);
}

TEST_P(BackendAgreement, UnknownBindNamesAndSurplusValuesAreRefused) {
    struct Case {
        const char* what;
        const char* sql;
        Params params;
    };
    // An empty name marks a value given by position. Each case supplies at least one value that no
    // marker takes, and each statement could run if that value were ignored.
    const std::vector<Case> cases = {
        {"unknown name", "INSERT INTO vorna_pec.ag_valores (id) VALUES (:id)", {{"id", 1}, {"idd", 2}}},
        {"surplus position", "INSERT INTO vorna_pec.ag_valores (id) VALUES (:id)", {{"", 1}, {"", 2}}},
        {"named and surplus position", "INSERT INTO vorna_pec.ag_valores (id) VALUES (:id)", {{"id", 1}, {"", 2}}},
        {"no markers", "INSERT INTO vorna_pec.ag_valores (id) VALUES (1)", {{"id", 1}}},
        {"block", "BEGIN INSERT INTO vorna_pec.ag_valores (id) VALUES (:id); END;", {{"id", 1}, {"other", 2}}},
    };
    for (const Case& k : cases) {
        const DbError e = failure(k.sql, k.params);
        EXPECT_EQ(e.oracleCode(), 1036) << k.what << ": " << e.what();
        EXPECT_NE(std::string(e.what()).find("ORA-01036: illegal variable name/number"), std::string::npos)
            << k.what << ": " << e.what();
    }
    EXPECT_EQ(count(), 0);
    // a name written twice takes one value; names compare without regard to case
    EXPECT_EQ(c().execute("INSERT INTO vorna_pec.ag_valores (id, t) VALUES (:ID, :id || 'x')", {{"Id", 7}}), 1);
    EXPECT_EQ(count(), 1);
}

TEST_P(BackendAgreement, DatesOutOfRangeAreConversionErrors) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN and infinity are no dates at all, and 1e300 fits no integer type. -1e18 still fits 64
    // bits, and 1e9 days even fits 32, yet it lies some 2.7 million years away, so guarding
    // against integer overflow alone would let it through.
    for (double days : {nan, std::numeric_limits<double>::infinity(), 1e300, -1e18, 1e9}) {
        const DbError e =
            failure("INSERT INTO vorna_pec.ag_valores (id, d) VALUES (1, :d)", {{"d", Value(DateTime{days})}});
        EXPECT_EQ(e.category(), ErrorCategory::Conversion) << days << ": " << e.what();
    }
    EXPECT_EQ(count(), 0);
    // the widest years still go through
    c().execute("INSERT INTO vorna_pec.ag_valores (id, d) VALUES (1, :d)",
                {{"d", Value(DateTime::fromParts(9999, 12, 31, 23, 59, 59))}});
    // Column d keeps whole seconds, and this value has no fraction, so it can come back exactly
    // equal.
    EXPECT_EQ(scalar(c(), "SELECT d FROM vorna_pec.ag_valores").asDateTime(), DateTime::fromParts(9999, 12, 31, 23, 59, 59));
}

TEST_P(BackendAgreement, EmptyStatementsSaySo) {
    for (const char* sql : {"", "   ", "/* nothing */", "-- nothing\n", ";"}) {
        const DbError e = failure(sql);
        // The whole message is compared, so both backends must word it alike.
        EXPECT_EQ(std::string(e.what()), "empty statement") << "[" << sql << "]";
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, BackendAgreement, allBackends(), printBackend);

}  // namespace
