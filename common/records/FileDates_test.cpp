#include "common/records/FileDates.h"

#include "platform/os/FileTimes.h"
#include "platform/runtime/Clock.h"
#include "testing/core/KelvanaTest.h"

#include <QFile>

namespace {

class FileDatesTest : public KelvanaTest {
protected:
    QString makeFile(const QString& name)
    {
        const QString path = rootPath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path;
    }
};

TEST_F(FileDatesTest, TimeStampTextTakesOneMoment)
{
    runtime::Clock::set(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 4)));
    records::TimeStampParts parts;
    EXPECT_EQ(records::TimeStampText(true, parts), "240305090704");
    EXPECT_EQ(parts, (records::TimeStampParts{"05", "03", "24", "09", "07", "04"}));
    EXPECT_EQ(records::TimeStampText(false, parts), "2403050907");

    // A stamp at the stroke of midnight belongs wholly to the new day.
    runtime::Clock::set(QDateTime(QDate(2024, 3, 5), QTime(23, 59, 59, 999)));
    runtime::Clock::advance(1);
    EXPECT_EQ(records::TimeStampText(true, parts), "240306000000");
    runtime::Clock::reset();
}

TEST_F(FileDatesTest, FileDateTextShowsTheModificationTimeOrNow)
{
    const QString path = makeFile("a.pdf");
    ASSERT_TRUE(os::setModificationTime(path, QDateTime(QDate(2023, 12, 24), QTime(18, 30, 45))));
    EXPECT_EQ(records::FileDateText(path), "24.12.23 18:30");
    runtime::Clock::set(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 4)));
    EXPECT_EQ(records::FileDateText(rootPath("fehlt.pdf")), "05.03.24 09:07");
    runtime::Clock::reset();
}

TEST_F(FileDatesTest, SetFileCreationDateChecksEveryValue)
{
    runtime::Clock::set(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 4)));
    const QString path = makeFile("Welle.par");
    struct Case {
        int year, month, day, hour, minute;
        bool set;
        QDate date;
    };
    const Case cases[] = {
        {2023, 12, 24, 18, 30, true, QDate(2023, 12, 24)},
        {7, 1, 2, 3, 4, true, QDate(2007, 1, 2)},
        {-1, 6, 1, 0, 0, true, QDate(2024, 6, 1)},
        {2023, 1, 1, 0, 60, false, {}},
        {2023, 1, 1, 24, 0, false, {}},
        {2023, 1, 32, 0, 0, false, {}},
        {2023, 13, 1, 0, 0, false, {}},
        {2023, 4, 31, 0, 0, false, {}},
        {2023, 4, 0, 0, 0, false, {}},
        {1600, 1, 1, 0, 0, false, {}},
        {5001, 1, 1, 0, 0, false, {}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(os::setModificationTime(path, QDateTime(QDate(2000, 1, 1), QTime(0, 0))));
        EXPECT_EQ(records::SetFileCreationDate(path, c.year, c.month, c.day, c.hour, c.minute), c.set) << c.year;
        const QDateTime expected =
            c.set ? QDateTime(c.date, QTime(c.hour, c.minute)) : QDateTime(QDate(2000, 1, 1), QTime(0, 0));
        EXPECT_EQ(os::modificationTime(path), expected) << c.year << "-" << c.month << "-" << c.day;
    }
    EXPECT_FALSE(records::SetFileCreationDate(rootPath("fehlt.par"), 2023, 1, 1, 0, 0));
    EXPECT_FALSE(records::SetFileCreationDate("", 2023, 1, 1, 0, 0));
    runtime::Clock::reset();
}

}  // namespace
