/*
 * Checks how AddZusDokuRow numbers, refreshes and refuses rows. The tests fill an empty list
 * through addRow, which writes rows directly and so can set up odd numbers, then make the call and
 * read a row back as one joined string. The tests create no files under /mnt/cad, so those paths
 * count as missing.
 */
#include "brenvik/records/ZusDokuList.h"

#include "brenvik/records/RecordsTest.h"
#include "common/records/FileDates.h"
#include "platform/db/Recordset.h"

#include <QFile>
#include <QStringList>

namespace {

class ZusDokuListTest : public RecordsTest {
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        state.ZusDokuRecordset = std::make_shared<db::Recordset>();
        records::openZusDokuList(*state.ZusDokuRecordset);
    }

    void addRow(const QString& nr, const QString& path, const QString& send = "Nein")
    {
        db::Recordset& list = *state.ZusDokuRecordset;
        list.addNew();
        list["Nr"].setValue(nr);
        list["Datum"].setValue("01.01.20 10:00");
        list["Dateiname"].setValue(path.section('/', -1));
        list["SendWithOrder"].setValue(send);
        list["filename"].setValue(path);
        list.update();
    }

    // The fields of the row holding path, joined by "|".
    QString rowOf(const QString& path)
    {
        // Matches the path exactly and gives an empty string when no row has it. The walk moves
        // the list's current row, so a test that checks the position must do so first.
        db::Recordset& list = *state.ZusDokuRecordset;
        for (list.moveFirst(); !list.eof(); list.moveNext())
            if (list["filename"].text() == path) {
                QStringList fields;
                for (int i = 0; i < list.fieldCount(); ++i)
                    fields.append(list.field(i).text());
                return fields.join('|');
            }
        return QString();
    }
};

TEST_F(ZusDokuListTest, TakesTheSmallestFreeNumber)
{
    // Numbers count by value: "00", "01" and "04" take 0, 1 and 4, and "x" takes none. With 2 and
    // 5 also used, 3 is the smallest gap.
    for (const char* nr : {"00", "01", "2", "04", "5", "x"})
        addRow(nr, QStringLiteral("/mnt/cad/%1.pdf").arg(nr));
    EXPECT_TRUE(records::AddZusDokuRow(state, "/mnt/cad/neu.pdf", false, true));
    EXPECT_EQ(state.ZusDokuRecordset->absolutePosition(), 1);
    EXPECT_EQ(rowOf("/mnt/cad/neu.pdf"), "3|Datei nicht vorh.!|neu.pdf|Ja|/mnt/cad/neu.pdf");
    EXPECT_FALSE(state.ZusDokuListBusy);
}

TEST_F(ZusDokuListTest, AKnownPathOnlyGetsItsDateRefreshed)
{
    // The file must really exist, because the expected date is read from it below.
    const QString path = rootPath("Welle.PDF");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    addRow("0", path, "Ja");
    EXPECT_TRUE(records::AddZusDokuRow(state, path, false, false));
    EXPECT_EQ(state.ZusDokuRecordset->recordCount(), 1);
    // The call passes false for sendWithOrder, yet the row keeps its "Ja": only the date is
    // rewritten.
    EXPECT_EQ(rowOf(path), "0|" + records::FileDateText(path) + "|Welle.PDF|Ja|" + path);
}

TEST_F(ZusDokuListTest, AFullListRefusesNewFilesButRefreshesListedOnes)
{
    for (int nr = 0; nr < 100; ++nr)
        addRow(QString::number(nr), QStringLiteral("/mnt/cad/%1.pdf").arg(nr));
    // This path already stands in the row numbered 42, so no new number is needed and no box is
    // expected although the list is full.
    EXPECT_TRUE(records::AddZusDokuRow(state, "/mnt/cad/42.pdf", false, false));
    for (const char* other : {"/mnt/cad/neu.pdf", "/mnt/cad/42.PDF"}) {  // letter case: another file
        ui.expectBox("Modul: Fehler", "Es sind Maximal 100 Einträge zulässig!");
        EXPECT_FALSE(records::AddZusDokuRow(state, other, false, false));
    }
    EXPECT_EQ(state.ZusDokuRecordset->recordCount(), 100);
    EXPECT_FALSE(state.ZusDokuListBusy);
}

}  // namespace
