/*
 * Tables of inputs and expected results pin down the number rules at their edges: ties, the
 * integer limits, malformed texts and signs. The last test repeats one reading and one formatting
 * under a different default locale. Failing table rows print their input, so a row can be found
 * without a debugger.
 */
#include "platform/runtime/Numbers.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(Numbers, RoundHalfEven)
{
    struct Case {
        double value;
        double expected;
    };
    // 0.49999999999999994 is the largest double below one half; adding 0.5 and cutting off the
    // fraction would wrongly give 1.
    const Case cases[] = {
        {0.5, 0.0},  {-0.5, -0.0}, {1.5, 2.0},  {2.5, 2.0},  {-1.5, -2.0}, {-2.5, -2.0},
        {3.5, 4.0},  {2.4, 2.0},   {2.6, 3.0},  {-2.6, -3.0}, {0.49999999999999994, 0.0},
        {4503599627370497.0, 4503599627370497.0},  // beyond 2^52 every double is whole
    };
    for (const Case& c : cases) {
        const double rounded = runtime::roundHalfEven(c.value);
        EXPECT_EQ(rounded, c.expected) << c.value;
        // Needed besides the comparison above, because -0.0 == 0.0 holds and a lost sign would go
        // unnoticed.
        EXPECT_EQ(std::signbit(rounded), std::signbit(c.expected)) << c.value;
    }
}

TEST(Numbers, IntegerConversionRoundsAndFailsOnOverflow)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        std::optional<int16_t> expected;
    };
    // The limits differ in how ties fall: 32767.5 goes to the even 32768 and overflows, while
    // -32768.5 goes to the even -32768 and still fits.
    const Case cases16[] = {
        {0.5, 0},          {-0.5, 0},           {1.5, 2},          {2.5, 2},
        {32766.5, 32766},  {32767.4, 32767},    {32767.5, {}},     {40000, {}},
        {-32768.5, -32768}, {-32768.6, {}},     {nan, {}},         {infinity, {}},
    };
    for (const Case& c : cases16)
        EXPECT_EQ(runtime::toInt16(c.value), c.expected) << c.value;

    EXPECT_EQ(runtime::toInt32(2147483646.5), 2147483646);
    EXPECT_EQ(runtime::toInt32(-2147483648.5), std::numeric_limits<int32_t>::min());
    // The tie goes up to 2147483648, one past the largest value.
    EXPECT_EQ(runtime::toInt32(2147483647.5), std::nullopt);
    EXPECT_EQ(runtime::toInt32(-infinity), std::nullopt);
}

TEST(Numbers, ReadsGermanNumberTexts)
{
    struct Case {
        const char* text;
        std::optional<double> expected;
    };
    // Blanks are accepted around the number but not inside it, so " -1,5\t" reads and "- 1" does
    // not. A dot needs a digit on both sides and must stand before the comma, which rules out
    // "1.", ".5", "1..5" and "1,5.3".
    const Case cases[] = {
        {"1,5", 1.5},
        {"1.5", 15},  // "." only groups thousands, of any size
        {"1.500", 1500},
        {"1.234.567,25", 1234567.25},
        {" -1,5\t", -1.5},
        {"+3", 3},
        {"1,5E3", 1500},
        {"1,5e-3", 0.0015},
        {",5", 0.5},
        {"5,", 5},
        {"0,500", 0.5},
        {"abc", {}},
        {"", {}},
        {" ", {}},
        {"1,5,3", {}},
        {"1,5.3", {}},
        {"1.", {}},
        {".5", {}},
        {"1..5", {}},
        {"1E", {}},
        {"1 2", {}},
        {"--1", {}},
        {"- 1", {}},
        {"1e400", {}},
        {"\u0661", {}},  // a digit of another script
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(runtime::parseNumber(text), c.expected) << c.text;
        // Both functions have to agree on every row, the refused texts included.
        EXPECT_EQ(runtime::isNumeric(text), c.expected.has_value()) << c.text;
    }
}

TEST(Numbers, TextToInt16)
{
    EXPECT_EQ(runtime::textToInt16("2,5"), 2);
    EXPECT_EQ(runtime::textToInt16("1.000"), 1000);
    // The text is a valid number; it is the conversion after parsing that fails, unlike "abc"
    // below, though both give the same empty result.
    EXPECT_EQ(runtime::textToInt16("32767,5"), std::nullopt);
    EXPECT_EQ(runtime::textToInt16("abc"), std::nullopt);
}

TEST(Numbers, FormatsWithDecimalComma)
{
    struct Case {
        double value;
        int decimals;
        const char* expected;
    };
    // With negative decimals, 15 significant digits hide the binary error of 0.1 + 0.2. -0.04 at
    // one decimal rounds to zero and loses its minus, while -2.25 keeps it.
    const Case cases[] = {
        {10.0, -1, "10"},       {10.0, 1, "10,0"},     {1.5, -1, "1,5"},
        {0.1 + 0.2, -1, "0,3"}, {0.5, 3, "0,500"},     {1234567.5, -1, "1234567,5"},
        {-2.25, -1, "-2,25"},   {-0.04, 1, "0,0"},     {1e20, -1, "1E+20"},
        {65.535, 1, "65,5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(runtime::formatNumber(c.value, c.decimals), QString::fromUtf8(c.expected)) << c.value;
}

TEST(Numbers, GroupsThousandsWhenAsked)
{
    struct Case {
        double value;
        int decimals;
        const char* expected;
    };
    // 999 and 1000 lie on either side of the first separator. The decimals of 1234.5 stay
    // ungrouped, and 1e20 keeps its exponent form without dots.
    const Case cases[] = {
        {1234567, 0, "1.234.567"}, {0, 0, "0"},           {999, 0, "999"},  {1234.5, 3, "1.234,500"},
        {-2.5, 3, "-2,500"},       {-1234567.25, 2, "-1.234.567,25"}, {1000, -1, "1.000"}, {1e20, -1, "1E+20"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(runtime::formatNumber(c.value, c.decimals, runtime::Grouping::Thousands), QString::fromUtf8(c.expected))
            << c.value;
}

TEST(Numbers, IgnoreTheLocale)
{
    // The default locale belongs to the whole process, so it is put back at the end for the tests
    // that run afterwards. The EXPECT checks do not leave the function on failure, so the
    // restoring line is still reached.
    const QLocale saved;
    // US English swaps the roles of comma and dot, so code that followed the default locale would
    // write "1.5" here.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(runtime::parseNumber("1,5"), 1.5);
    EXPECT_EQ(runtime::formatNumber(1.5), "1,5");
    QLocale::setDefault(saved);
}

}  // namespace
