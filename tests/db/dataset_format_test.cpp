// Display formats of numbers and dates, and reading typed dates.
#include "platform/db/dataset/field.h"
#include "platform/db/dataset/format.h"

#include <gtest/gtest.h>

using namespace vorna::db;

namespace {

// The module's settings: Brazilian separators, day-first dates.
class FormatTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = formatSettings();
        formatSettings() = FormatSettings{};
    }
    void TearDown() override { formatSettings() = saved; }
    FormatSettings saved;
};

TEST_F(FormatTest, NumbersInDisplayFormats) {
    struct Case {
        double value;
        const char* format;
        const char* expected;
    } cases[] = {
        {1234.5, "#,##0.00", "1.234,50"},
        {-1234.567, "#,##0.00", "-1.234,57"},
        {0, "#,##0.00", "0,00"},
        {1234567.891, ",0.00", "1.234.567,89"},
        {2.675, "0.00", "2,68"},          // half away from zero on the decimal digits
        {-0.004, "0.00", "0,00"},          // no "-0,00"
        {7.1, "0.000", "7,100"},
        {2.5, "0", "3"},
        {1.5, "0.0#", "1,5"},
        {1.234, "0.0#", "1,23"},
        {0.5, "#.##", ",5"},
        {-5, "#,##0.00;(#,##0.00)", "(5,00)"},
        {0, "0.00;-0.00;\"zero\"", "zero"},
        {42, "\"Total: \"0", "Total: 42"},
        {999.999, "0.00", "1000,00"},
        {1e15, "#,##0", "1.000.000.000.000.000"},
        {1234.5, "", "1234,5"},
        {0.1 + 0.2, "", "0,3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " of " + std::to_string(c.value));
        EXPECT_EQ(formatNumber(c.value, c.format), c.expected);
    }
}

TEST_F(FormatTest, SeparatorsComeFromTheSettings) {
    formatSettings().decimalSeparator = '.';
    formatSettings().thousandSeparator = ',';
    EXPECT_EQ(formatNumber(1234.5, "#,##0.00"), "1,234.50");
    EXPECT_EQ(formatNumberGeneral(0.25), "0.25");
}

TEST_F(FormatTest, DatesAndTimes) {
    const DateTime morning = DateTime::fromParts(2024, 3, 7, 8, 5, 9);
    const DateTime midnight = DateTime::fromParts(2024, 12, 31);
    struct Case {
        DateTime value;
        const char* format;
        const char* expected;
    } cases[] = {
        {midnight, "", "31/12/2024"},
        {morning, "", "07/03/2024 08:05:09"},
        {morning, "dd/mm/yyyy hh:nn", "07/03/2024 08:05"},
        {morning, "d/m/yy", "7/3/24"},
        {morning, "hh:mm", "08:05"},  // m after h is minutes
        {morning, "yyyy-mm-dd\"T\"hh:nn:ss", "2024-03-07T08:05:09"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(formatDateTime(c.value, c.format), c.expected);
    }
}

TEST_F(FormatTest, ReadingTypedDates) {
    struct Case {
        const char* text;
        std::optional<DateTime> expected;
    } cases[] = {
        {"31/12/2024", DateTime::fromParts(2024, 12, 31)},
        {" 1/2/2024 ", DateTime::fromParts(2024, 2, 1)},
        {"29/02/2024 23:59:58", DateTime::fromParts(2024, 2, 29, 23, 59, 58)},
        {"01/01/24 10:30", DateTime::fromParts(2024, 1, 1, 10, 30)},
        {"01/01/99", DateTime::fromParts(1999, 1, 1)},
        {"29/02/2023", std::nullopt},
        {"12/31/2024", std::nullopt},
        {"31/12/2024 24:00", std::nullopt},
        {"31-12", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseDateTime(c.text), c.expected);
    }
}

TEST_F(FormatTest, DisplayTextOfValuesOfEachType) {
    EXPECT_EQ(displayTextOf(Value(), FieldType::Float, "0.00"), "");
    EXPECT_EQ(displayTextOf(Value(6.5), FieldType::Float, "0.00"), "6,50");
    EXPECT_EQ(displayTextOf(Value(6.5), FieldType::Unknown, ""), "6,5");
    EXPECT_EQ(displayTextOf(Value("Procedência"), FieldType::Text, "0.00"), "Procedência");
    EXPECT_EQ(displayTextOf(Value(DateTime::fromParts(2024, 1, 2, 3, 4, 5)), FieldType::DateTime, ""),
              "02/01/2024 03:04:05");
    EXPECT_EQ(displayTextOf(Value(Bytes{1}), FieldType::Blob, ""), "(BLOB)");
}

}  // namespace
