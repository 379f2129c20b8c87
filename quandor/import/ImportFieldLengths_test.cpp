/*
 * Drives CheckImportFieldLengths and derivedChangeText with values at, and just over, their
 * limits. The tests share the log, the record and the scripted boxes of RowEntryTest; check runs
 * the function with a given number of boxes answered and returns their titles, which stand for the
 * events raised. A cut value stays cut in the record and the log, so a second check in the same
 * test starts from what the first one left behind.
 */
#include "quandor/import/ImportFieldLengths.h"

#include "quandor/import/RowEntryFixture.h"

namespace {

class ImportFieldLengthsTest : public RowEntryTest {
protected:
    void SetUp() override
    {
        RowEntryTest::SetUp();
        record.DokuBez = "4711";
    }
    // Runs the check answering count event boxes with OK; gives the boxes' titles.
    QStringList check(int count, bool refusedExpected)
    {
        return events([&] { EXPECT_EQ(dbimport::CheckImportFieldLengths(log, record, entryFileName), refusedExpected); },
                      count);
    }

    QString entryFileName;
};

TEST_F(ImportFieldLengthsTest, ValuesAtTheirLimitsPass)
{
    record.DokuBez = QString(100, 'd');
    record.RevBez = QString(10, 'r');
    record.Titel = QString(50, 't');
    // 1 + 153 + 1 + 100 = 255 characters: the path and its file name both sit exactly at their
    // limits.
    log.CurrentFullName = "/" + QString(153, 'p') + "/" + QString(100, 'f');
    EXPECT_TRUE(check(0, false).isEmpty());
    EXPECT_TRUE(log.FileEntryOk);
    EXPECT_EQ(record.DokuBez.size(), 100);
    EXPECT_EQ(entryFileName, QString(100, 'f'));
}

TEST_F(ImportFieldLengthsTest, AnOverlongNameOrRevisionRefusesWithItsEvent)
{
    record.DokuBez = QString(101, 'd');
    EXPECT_EQ(check(1, true), QStringList({"Ereignis1"}));
    EXPECT_FALSE(log.FileEntryOk);
    EXPECT_EQ(record.DokuBez.size(), 100);
    EXPECT_EQ(entryFileName, "Welle.par");  // the file in work, also after a refusal

    // The refusal above left the flag cleared; it is set again so that the second check starts
    // like a fresh file.
    log.FileEntryOk = true;
    record.RevBez = QString(11, 'r');
    record.DokuBez = "4711";
    EXPECT_EQ(check(1, true), QStringList({"Ereignis2"}));
    EXPECT_EQ(record.RevBez.size(), 10);
}

TEST_F(ImportFieldLengthsTest, LongTextsAreCutAndReportedAnOverlongPathRefuses)
{
    record.Titel = QString(60, 't');
    record.Stichwoerter = QString(300, 's');
    EXPECT_EQ(check(2, false), QStringList({"Ereignis6", "Ereignis12"}));
    EXPECT_EQ(record.Titel, QString(50, 't'));
    EXPECT_EQ(record.Stichwoerter.size(), 255);
    EXPECT_TRUE(ui.boxes().first().text.contains("Titel: " + QString(50, 't') + "\r\n\r\nDie Zeichenkette"));
    EXPECT_TRUE(log.FileEntryOk);

    // Stichwoerter still has the 255 characters the first check left, so event 12 does not come
    // again. The path of 1 + 249 + 10 = 260 characters brings event 18.
    record.Titel = QString(70, 't');
    log.CurrentFullName = "/" + QString(249, 'p') + "/Welle.par";
    EXPECT_EQ(check(2, true), QStringList({"Ereignis6", "Ereignis18"}));
    EXPECT_EQ(record.Titel.size(), 50);
    EXPECT_EQ(log.CurrentFullName.size(), 255);
    EXPECT_FALSE(log.FileEntryOk);
}

TEST_F(ImportFieldLengthsTest, ALongFileNameIsCutWithEvent19)
{
    log.CurrentFullName = "/cad/" + QString(120, 'f');
    EXPECT_EQ(check(1, false), QStringList({"Ereignis19"}));
    EXPECT_EQ(entryFileName, QString(100, 'f'));
}

TEST_F(ImportFieldLengthsTest, ChangeTextFollowsTheRevisionSlots)
{
    // Revision B matches slot 2, but that slot has no text, so the text before it is expected. X
    // matches no slot: two filled slots give "zweite", an empty slot 1 gives nothing, nine filled
    // slots give "i".
    const struct {
        QStringList symbols;
        QStringList texts;
        QString revision;
        QString expected;
    } cases[] = {
        {{"A", "B", "C"}, {"erste", "", "dritte"}, "B", "erste"},
        {{"A", "B", "C"}, {"erste", "zweite", "dritte"}, "C", "dritte"},
        {{"A", "B"}, {"erste", "zweite"}, "X", "zweite"},
        {{"A"}, {""}, "X", ""},
        {{"1", "2", "3", "4", "5", "6", "7", "8", "9"}, {"a", "b", "c", "d", "e", "f", "g", "h", "i"}, "X", "i"},
    };
    for (const auto& c : cases) {
        records::DocumentRecord r;
        r.RevBez = c.revision;
        for (int i = 0; i < c.symbols.size(); ++i)
            r.Revisions[size_t(i)] = {c.symbols[i], {}, {}, c.texts[i]};
        EXPECT_EQ(dbimport::derivedChangeText(r), c.expected) << c.revision.toStdString();
    }
}

}  // namespace
