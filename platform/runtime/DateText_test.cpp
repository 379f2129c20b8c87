#include "platform/runtime/DateText.h"

#include "testing/core/ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <ostream>

// Failure messages show date-times as text.
static void PrintTo(const QDateTime& value, std::ostream* out)
{
    *out << runtime::isoDateTimeText(value).toStdString();
}

namespace {

QDateTime at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

TEST(DateText, WritesEachForm)
{
    struct Case {
        QDateTime value;
        const char* date;
        const char* dateTime;
        const char* iso;
        const char* general;
    };
    const Case cases[] = {
        {at(2004, 12, 16, 14, 35, 12), "16.12.04", "16.12.04 14:35:12", "2004-12-16 14:35:12", "16.12.2004 14:35:12"},
        {at(2003, 2, 1, 4, 5, 6), "01.02.03", "01.02.03 04:05:06", "2003-02-01 04:05:06", "01.02.2003 04:05:06"},
        {at(1930, 1, 1), "01.01.30", "01.01.30 00:00:00", "1930-01-01 00:00:00", "01.01.1930"},
        {at(1899, 12, 30, 14), "30.12.99", "30.12.99 14:00:00", "1899-12-30 14:00:00", "14:00:00"},
        {runtime::zeroDate(), "30.12.99", "30.12.99 00:00:00", "1899-12-30 00:00:00", "00:00:00"},
        {QDateTime(), "", "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runtime::dateText(c.value.date()), c.date);
        EXPECT_EQ(runtime::dateTimeText(c.value), c.dateTime);
        EXPECT_EQ(runtime::isoDateTimeText(c.value), c.iso);
        EXPECT_EQ(runtime::generalDateText(c.value), c.general);
    }
}

TEST(DateText, ParsesDateTexts)
{
    struct Case {
        const char* text;
        std::optional<QDateTime> expected;
    };
    const Case cases[] = {
        {"16.12.04", at(2004, 12, 16)},
        {"16.12.29", at(2029, 12, 16)},
        {"16.12.30", at(1930, 12, 16)},
        {"01.01.00", at(2000, 1, 1)},
        {"31.12.99", at(1999, 12, 31)},
        {"16/12/2004 14:35", at(2004, 12, 16, 14, 35)},
        {"16-12-2004 14:35:12", at(2004, 12, 16, 14, 35, 12)},
        {"2004-12-16 14:35:12", at(2004, 12, 16, 14, 35, 12)},
        {"2004-12-16", at(2004, 12, 16)},
        {"  1.2.03   4:05  ", at(2003, 2, 1, 4, 5)},
        {"29.02.2004", at(2004, 2, 29)},
        {"14:35:12", at(1899, 12, 30, 14, 35, 12)},
        {"14:35", at(1899, 12, 30, 14, 35)},
        {"29.02.2003", {}},
        {"31.04.04", {}},
        {"16.13.04", {}},
        {"00.12.04", {}},
        {"16.12.2004 24:00", {}},
        {"16.12.2004 12:60", {}},
        {"16.12.2004 14", {}},
        {"16.12.2004 14:35:", {}},
        {"16.12.2004x", {}},
        {"16.12.2004T14:35", {}},
        {"16.12", {}},
        {"16.12.4", {}},
        {"16.12.004", {}},
        {"16.12-04", {}},
        {"123.12.04", {}},
        {"abc", {}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(runtime::parseDateTime(c.text), c.expected) << c.text;
}

TEST(DateText, MonthFirstOrder)
{
    EXPECT_EQ(runtime::parseDateTime("12/16/04 14:35:12", runtime::DayOrder::MonthFirst), at(2004, 12, 16, 14, 35, 12));
    EXPECT_EQ(runtime::parseDateTime("16/12/04", runtime::DayOrder::MonthFirst), std::nullopt);
    // Year first is the same in both orders.
    EXPECT_EQ(runtime::parseDateTime("2004-12-16", runtime::DayOrder::MonthFirst), at(2004, 12, 16));
}

TEST(DateText, LocalTimeTheClockSkipsIsNoDate)
{
    const ScopedTimeZone berlin("Europe/Berlin");
    EXPECT_EQ(runtime::parseDateTime("31.03.24 02:30:00"), std::nullopt);
    EXPECT_EQ(runtime::parseDateTime("2024-03-31 02:00"), std::nullopt);
    // Either side of the skipped hour, and the hour the clocks go back, are dates.
    EXPECT_EQ(runtime::parseDateTime("31.03.24 01:59:59"), at(2024, 3, 31, 1, 59, 59));
    EXPECT_EQ(runtime::parseDateTime("31.03.24 03:00:00"), at(2024, 3, 31, 3));
    EXPECT_EQ(runtime::parseDateTime("27.10.24 02:30:00"), at(2024, 10, 27, 2, 30));
}

TEST(DateText, WrittenFormsReadBack)
{
    const QDateTime values[] = {
        at(1930, 1, 1), at(2029, 12, 31, 23, 59, 59), at(2004, 2, 29, 12, 0, 1),
        at(1899, 12, 30, 8, 15), runtime::zeroDate(), at(1750, 6, 1),
    };
    for (const QDateTime& value : values) {
        EXPECT_EQ(runtime::parseDateTime(runtime::isoDateTimeText(value)), value);
        EXPECT_EQ(runtime::parseDateTime(runtime::generalDateText(value)), value);
        // Two-digit years reach only 1930 to 2029.
        if (value.date().year() >= 1930 && value.date().year() <= 2029) {
            EXPECT_EQ(runtime::parseDateTime(runtime::dateTimeText(value)), value);
        }
    }
}

}  // namespace
