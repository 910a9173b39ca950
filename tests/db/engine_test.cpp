/*
 * Checks engine sessions and plain values without a database server. Handles opened in a named
 * session resolve there to one connection, and are refused after closing or in another session.
 * Sessions are fetched by name, so the tests close the handles they open. The rest pins how dates
 * count in days and how text and numbers convert.
 */
#include "platform/db/engine.h"
#include "platform/db/error.h"
#include "platform/db/value.h"

#include <gtest/gtest.h>

using namespace vorna::db;

namespace {

TEST(EngineSession, HandlesAttachToTheSameConnection) {
    auto& session = EngineSession::get("Default");
    const Handle h = session.open("sqlite::memory:");
    EXPECT_TRUE(session.isOpen(h));
    EXPECT_EQ(session.attach(h).get(), session.attach(h).get());
    session.close(h);
    EXPECT_FALSE(session.isOpen(h));
}

TEST(EngineSession, RefusesUnknownHandlesAndThoseOfAnotherSession) {
    auto& session = EngineSession::get("Default");
    auto& other = EngineSession::get("Other");
    // Kept open until the end, so its refusal can only come from belonging to the other session.
    const Handle foreign = other.open("sqlite::memory:");
    const Handle closed = session.open("sqlite::memory:");
    session.close(closed);
    struct Case {
        Handle handle;
        const char* says;
    };
    // Only the fixed part of each message is compared, as the handle's digits vary.
    for (const Case& c : {Case{foreign, "pertence a outra sessão do motor, não a \"Default\""},
                          Case{closed, "handle de banco de dados inválido 0x"}}) {
        try {
            session.attach(c.handle);
            ADD_FAILURE() << "attached " << c.handle;
        } catch (const DbError& e) {
            EXPECT_EQ(e.category(), ErrorCategory::Handle);
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
    // The refused attach must leave the handle usable in its own session.
    EXPECT_NO_THROW(other.attach(foreign));
    other.close(foreign);
}

TEST(DateTimeValue, CountsDaysFromTheEpochOfTheHost) {
    EXPECT_DOUBLE_EQ(DateTime::fromParts(1899, 12, 30).days, 0);
    EXPECT_DOUBLE_EQ(DateTime::fromParts(2024, 12, 31).days, 45657);
    // 18 hours are 18/24 of a day, hence the .75.
    EXPECT_DOUBLE_EQ(DateTime::fromParts(2024, 12, 31, 18).days, 45657.75);
    EXPECT_EQ(DateTime{45657.75}.iso(), "2024-12-31 18:00:00");
    EXPECT_EQ(DateTime::parseIso("2024-02-29 07:30:00")->iso(), "2024-02-29 07:30:00");
    for (const char* bad : {"2024-13-01", "2024-02-30x", "31/12/2024", "2024-01-01 25:00:00", ""})
        EXPECT_FALSE(DateTime::parseIso(bad).has_value()) << bad;
}

TEST(ValueConversions, FollowTheDeclaredType) {
    EXPECT_EQ(Value("12,5").asFloat(), 12.5);
    EXPECT_EQ(Value(3.0).asString(), "3");
    EXPECT_EQ(Value(0.1).asString(), "0.1");
    // The half goes up: rounding to the nearest even number would give 2.
    EXPECT_EQ(Value(2.5).asInteger(), 3);
    // Conversion turns empty text into null, even when the target is Text.
    EXPECT_TRUE(Value("").convertedTo(FieldType::Text).isNull());
    EXPECT_TRUE(Value("").convertedTo(FieldType::Float).isNull());
    EXPECT_EQ(Value("7").convertedTo(FieldType::Float), Value(7.0));
    EXPECT_EQ(Value("2024-12-31 00:00:00").convertedTo(FieldType::DateTime), Value(DateTime::fromParts(2024, 12, 31)));
    EXPECT_THROW(Value("abc").asFloat(), DbError);
    EXPECT_THROW(Value("abc").convertedTo(FieldType::DateTime), DbError);
}

}  // namespace
