/*
 * Checks both halves of an entry against sample files and a database: the property in the CAD file
 * and the row in the table. The fixture writes and registers one part drawing; the tests call the
 * two functions and read the result back through entries() and rows(). Documents reach
 * AddZusDokuToFile through judged(), since it takes a checked order document and not a bare path.
 * The test that exchanges the file depends on its order: the document is judged first and the file
 * is replaced afterwards.
 */
#include "quandor/offline/AdditionalDocuments.h"

#include "platform/cad/AutomationFactory.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/PropertyItem.h"
#include "platform/cad/PropertySet.h"
#include "platform/cad/SampleDocuments.h"
#include "platform/db/Recordset.h"
#include "common/orders/OrderDocumentFixture.h"
#include "testing/database/DatabaseTest.h"
#include "testing/database/RegisteredFile.h"

#include <QDir>
#include <QFile>

namespace {

class AdditionalDocumentsTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        source = cad::writeSampleDocuments(rootPath(QStringLiteral("cad")), 0).partDrawing;
        registerFile(connection, source);
    }
    // The document at path as an order of this account's names it.
    orders::OrderDocument judged(const QString& path)
    {
        // Runs the order's check at the moment of the call, so a test that changes the file
        // afterwards holds a document judged on the earlier state.
        return orders_test::judgedForThisAccount(connection, path);
    }
    // The ZusDoku_ properties of the file at path.
    int entriesOf(const QString& path)
    {
        // entries() reads only the member source, so the path is put there for this one call and
        // the old one is put back; a test can go on using source afterwards.
        const QString kept = std::exchange(source, path);
        const int count = int(entries().size());
        source = kept;
        return count;
    }
    // The Custom properties named "ZusDoku_..." of source, as "name=value".
    QStringList entries()
    {
        auto properties = automation.createFileProperties();
        properties->open(source, true);
        cad::PropertySet& custom = properties->item(QStringLiteral("Custom"));
        QStringList found;
        for (int i = 0; i < custom.count(); ++i)
            if (custom.item(i).name().startsWith(QLatin1String("ZusDoku_")))
                found << custom.item(i).name() + QLatin1Char('=') + custom.item(i).value().toString();
        // Sorted by name, so that an entry filling a gap compares in its place whatever order the
        // file keeps its properties in.
        found.sort();
        return found;
    }
    void addProperty(const QString& name, const QString& value)
    {
        auto properties = automation.createFileProperties();
        properties->open(source, false);
        properties->item(QStringLiteral("Custom")).add(name, value);
        properties->save();
    }
    QStringList rows()
    {
        QStringList found;
        for (const QVariantList& row : connection.allRows(QStringLiteral(
                 "SELECT Dokufilename, ZusDokufilename, ZusDokuDateiname FROM VerbindungPartZusDoku")))
            found << row[0].toString() + QLatin1Char('|') + row[1].toString() + QLatin1Char('|') + row[2].toString();
        return found;
    }

    cad::AutomationFactory automation;
    QString source;
};

TEST_F(AdditionalDocumentsTest, TheFirstGapTakesTheEntryAndARepeatAddsNothing)
{
    // 00 and 02 are taken, which leaves 01 as the first free number: the new entry must land
    // between them and not behind them as 03.
    addProperty(QStringLiteral("ZusDoku_00"), QStringLiteral("/a.pdf"));
    addProperty(QStringLiteral("ZusDoku_02"), QStringLiteral("/b.pdf"));
    const QString pdf = rootPath(QStringLiteral("cad/Welle.pdf"));
    for (int run = 0; run < 2; ++run) {
        EXPECT_TRUE(offline::AddZusDokuToFile(automation, judged(source), pdf).ok);
        EXPECT_TRUE(offline::AddZusDokuToDb(connection, source, pdf).ok);
    }
    // The second run must have changed nothing: still three properties here and one row below.
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("ZusDoku_00=/a.pdf"), QStringLiteral("ZusDoku_01=") + pdf,
                                      QStringLiteral("ZusDoku_02=/b.pdf")}));
    EXPECT_EQ(rows(), QStringList{source + QLatin1Char('|') + pdf + QStringLiteral("|Welle.pdf")});
}

// An entry names its file by the path's bytes: another letter case is another file.
TEST_F(AdditionalDocumentsTest, AnEntryCountsInItsOwnLetterCaseAndTheRowIsStillAdded)
{
    addProperty(QStringLiteral("ZusDoku_03"), QStringLiteral("/TEILE/WELLE.PDF"));
    for (int time = 0; time < 2; ++time) {
        EXPECT_TRUE(offline::AddZusDokuToFile(automation, judged(source), QStringLiteral("/Teile/Welle.pdf")).ok);
        // Two after both passes: the prepared upper-case entry and one new one, which the second
        // pass finds and does not add again.
        EXPECT_EQ(entries().size(), 2);
    }
    // This path has no folder, so the file name column gets the same text as the path column.
    EXPECT_TRUE(offline::AddZusDokuToDb(connection, source, QStringLiteral("Welle.pdf")).ok);
    EXPECT_EQ(rows(), QStringList{source + QStringLiteral("|Welle.pdf|Welle.pdf")});
}

TEST_F(AdditionalDocumentsTest, FullFilesAndDocumentsNotAdmittedFail)
{
    // The numbers are padded to two digits, so 7 gives ZusDoku_07; after 99 no name of the series
    // is left.
    for (int n = 0; n <= 99; ++n)
        addProperty(QStringLiteral("ZusDoku_%1").arg(n, 2, 10, QLatin1Char('0')), QStringLiteral("/x%1").arg(n));
    const offline::EntryResult full = offline::AddZusDokuToFile(automation, judged(source), QStringLiteral("/neu.pdf"));
    EXPECT_FALSE(full.ok);
    EXPECT_EQ(full.reason, QStringLiteral("/ Das Zusatzdokument konnte nicht in die Datei eingetragen werden."));
    // An empty text file, registered like the drawing: being known to the database is not enough
    // for an entry.
    QFile text(rootPath(QStringLiteral("notiz.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.close();
    registerFile(connection, text.fileName());
    EXPECT_FALSE(offline::AddZusDokuToFile(automation, judged(text.fileName()), QStringLiteral("/neu.pdf")).ok);
    EXPECT_FALSE(offline::AddZusDokuToFile(automation, judged(rootPath(QStringLiteral("fehlt.par"))), QStringLiteral("/neu.pdf")).ok);
}

// The entry goes only into the file the row's check judged: a document put under its path
// since, or a link there to another one, takes nothing, and neither does the file judged.
TEST_F(AdditionalDocumentsTest, AnEntryGoesOnlyIntoTheFileJudged)
{
    const QString other = rootPath(QStringLiteral("privat/Plan.dft"));
    QDir().mkpath(rootPath(QStringLiteral("privat")));
    // The first pass puts a copy of the other drawing under the judged path, the second a link to
    // it. Both need the same start, hence the moves back at the end of the loop.
    for (const bool link : {false, true}) {
        SCOPED_TRACE(link ? "link" : "file");
        ASSERT_TRUE(QFile::copy(source, other));
        // Judged while the original is still in place. The exchange has to come after this, or the
        // check would judge the new file and the refusal below would prove nothing.
        const orders::OrderDocument document = judged(source);
        ASSERT_TRUE(document.admitted()) << document.refusalText().toStdString();
        // Moved aside and not deleted, so that its properties can be counted too. The name must
        // also be free, as neither copy nor link replaces an existing file.
        const QString moved = source + QStringLiteral(".alt");
        ASSERT_TRUE(QFile::rename(source, moved));
        ASSERT_TRUE(link ? QFile::link(other, source) : QFile::copy(other, source));
        EXPECT_FALSE(offline::AddZusDokuToFile(automation, document, QStringLiteral("/neu.pdf")).ok);
        EXPECT_EQ(entriesOf(other), 0);
        EXPECT_EQ(entriesOf(moved), 0);
        // Takes away the copy or the link itself, not the file a link points to; other is removed
        // separately so that the next pass can copy to it again.
        ASSERT_TRUE(QFile::remove(source));
        ASSERT_TRUE(QFile::rename(moved, source));
        ASSERT_TRUE(QFile::remove(other));
    }
}

TEST_F(AdditionalDocumentsTest, ApostrophesAreValuesLikeAnyOther)
{
    // No file has to exist at these paths for a row. The second call must find the row by its path
    // with the apostrophe and add no other.
    const QString odd = QStringLiteral("/Teile/O'Neil.par");
    EXPECT_TRUE(offline::AddZusDokuToDb(connection, odd, QStringLiteral("/Teile/O'Neil.pdf")).ok);
    EXPECT_TRUE(offline::AddZusDokuToDb(connection, odd, QStringLiteral("/Teile/O'Neil.pdf")).ok);
    EXPECT_EQ(rows(), QStringList{odd + QStringLiteral("|/Teile/O'Neil.pdf|O'Neil.pdf")});
}

}  // namespace
