/*
 * Pins the exact text and number conversions of the platform layer by comparing results with
 * literal expectations. Escaping is checked both as fixed strings and as a round trip, while clock
 * values are built from civil fields or parsed text and then printed or compared. The tests share
 * no state, so they can run in any order.
 */
#include "platform/datetime.h"
#include "platform/value.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(PrintedForms, NumbersColoursAndTexts) {
    EXPECT_EQ(formatNumber(3.5), "3.5");
    EXPECT_EQ(formatNumber(100), "100");
    EXPECT_EQ(formatNumber(-1000), "-1000");
    // Negative zero compares equal to zero but carries a sign bit, which must not reach the text.
    EXPECT_EQ(formatNumber(-0.0), "0");
    EXPECT_EQ(formatNumber(100000), "100000");
    EXPECT_EQ(formatNumber(150000), "150000");
    // Round values of this size must stay in plain digits, with no exponent such as -1e+06.
    EXPECT_EQ(formatNumber(-1000000), "-1000000");
    EXPECT_EQ(formatNumber(0.0001), "0.0001");
    EXPECT_EQ(formatSingle(200000.0f), "200000");
    // Widened to double, 0.1f is about 0.10000000149, so the text has to be rounded to single
    // precision.
    EXPECT_EQ(formatSingle(0.1f), "0.1");
    EXPECT_EQ(formatColor(0x0000C000), "&H0000C000");
    EXPECT_EQ(formatColor(0xFF8080), "&H00FF8080");
    EXPECT_EQ(escapeText("a\r\nb\\c"), "a\\r\\nb\\\\c");
    EXPECT_EQ(unescapeText("a\\r\\nb\\\\c"), "a\r\nb\\c");
    // A folder's name as one word of a line, whatever it holds.
    for (const std::string name : {" lead", "trail ", "two  spaces", "line\nbreak\r", "back\\slash\\s", "\\", ""}) {
        const std::string word = escapeWord(name);
        EXPECT_EQ(word.find_first_of(" \r\n"), std::string::npos) << word;
        // Backslashes already in the name must survive too, so the escape character itself needs
        // escaping.
        EXPECT_EQ(unescapeWord(word), name) << word;
    }
}

TEST(NumberTexts, LeadingAndStrictConversions) {
    struct Case {
        const char* text;
        double leading;
        double strict;
    };
    // "12abc" separates the two: the leading form keeps 12, the strict one gives 0. Surrounding
    // blanks are accepted by both, and a result of 0 can also mean unreadable text.
    const Case cases[] = {
        {"1500", 1500, 1500}, {"-20", -20, -20}, {" 7 ", 7, 7}, {"12abc", 12, 0},
        {"", 0, 0},           {"abc", 0, 0},     {"+5", 5, 5},  {"3.25", 3.25, 3.25},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(leadingNumber(c.text), c.leading) << c.text;
        EXPECT_EQ(strictNumber(c.text), c.strict) << c.text;
    }
}

TEST(Clock, TimeStampsAroundNoonAndMidnight) {
    struct Case {
        int h, m, s;
        const char* stamp;
    };
    // Hours 0 and 12 both print as 12, and only the suffix tells them apart.
    const Case cases[] = {
        {12, 0, 0, " At 12:00:00 pm"}, {0, 30, 0, " At 12:30:00 am"}, {0, 0, 0, " At 12:00:00 am"},
        {11, 59, 59, " At 11:59:59 am"}, {13, 5, 7, " At 01:05:07 pm"}, {21, 5, 7, " At 09:05:07 pm"},
        {23, 59, 59, " At 11:59:59 pm"},
    };
    for (const Case& c : cases) EXPECT_EQ(DateTime::fromCivil(2000, 1, 1, c.h, c.m, c.s).atTime(), c.stamp);
}

TEST(Clock, MinuteBoundariesCountClockMinutesNotElapsedTime) {
    auto t = [](int h, int m, int s) { return DateTime::fromCivil(2010, 6, 30, h, m, s); };
    EXPECT_EQ(minuteBoundaries(t(10, 0, 59), t(10, 1, 0)), 1);
    EXPECT_EQ(minuteBoundaries(t(10, 0, 0), t(10, 0, 59)), 0);
    // Ninety seconds pass, but the clock enters 00:00 and 00:01, giving 2 across the month's end.
    EXPECT_EQ(minuteBoundaries(t(23, 59, 30), DateTime::fromCivil(2010, 7, 1, 0, 1, 0)), 2);
}

TEST(Clock, ParsesAndPrintsTheRunnersDates) {
    auto d = DateTime::parse("2024-02-29T23:59:58");
    // Stops the test here on failure, because the following lines dereference d.
    ASSERT_TRUE(d);
    EXPECT_EQ(d->iso(), "2024-02-29T23:59:58");
    EXPECT_EQ(d->plusMs(2000).iso(), "2024-03-01T00:00:00");
    // 2023 is no leap year, so the day is rejected, not rolled over to 1 March.
    EXPECT_FALSE(DateTime::parse("2023-02-29T00:00:00"));
    EXPECT_FALSE(DateTime::parse("2023-13-01T00:00:00"));
    EXPECT_FALSE(DateTime::parse("yesterday"));
}

}  // namespace
}  // namespace velmora
