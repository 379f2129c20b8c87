/*
 * Runs the link and TIFF functions against a test database and compares the rows left behind. The
 * fixture's record stands for the document A100.dft; tests fill places in its ZusDoku list, plant
 * older rows and then save. Rows are read back as "first | second" texts in row-key order, so the
 * expected lists also show whether a row was changed in place or entered anew. Expected boxes are
 * announced before the call that shows them.
 */
#include "brenvik/records/ZusDokuLinks.h"

#include "brenvik/records/RecordsTest.h"
#include "common/records/DocumentRecord.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowKey.h"

#include <QStringList>

namespace {

const QString kDocument = QStringLiteral("/mnt/cad/A100.dft");

class ZusDokuLinksTest : public RecordsTest {
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        record.filename = kDocument;
        // registerTiffs cuts the last four characters, so "A100" is the name a TIFF must have to
        // be registered.
        record.Dateiname = "A100.dft";
    }

    // Writes the row directly, so a test can start from states that a save would not leave, such
    // as the same file twice.
    void plantLink(const QString& entry, const QString& fileName)
    {
        plant("VerbindungPartZusDoku",
              {{"Dokufilename", kDocument}, {"ZusDokufilename", entry}, {"ZusDokuDateiname", fileName}});
    }

    // The stored entries of the document, in row order.
    QStringList links()
    {
        // An updated row keeps its place in this order, while one deleted and inserted again moves
        // to the end.
        db::Recordset rows(
            connection,
            QStringLiteral("SELECT * FROM VerbindungPartZusDoku WHERE Dokufilename = ? ORDER BY ") + db::kRowKey,
            {kDocument}, db::LockType::ReadOnly);
        QStringList result;
        for (; !rows.eof(); rows.moveNext())
            result.append(rows["ZusDokufilename"].text() + " | " + rows["ZusDokuDateiname"].text());
        return result;
    }

    // Reads the whole table, as the TIFF rows are written without a document path to select by.
    QStringList tiffRows()
    {
        db::Recordset rows(connection, QStringLiteral("SELECT * FROM TIFFTabelle ORDER BY ") + db::kRowKey, {},
                           db::LockType::ReadOnly);
        QStringList result;
        for (; !rows.eof(); rows.moveNext())
            result.append(rows["Dateiname"].text() + " | " + rows["filename"].text());
        return result;
    }

    records::DocumentRecord record;
};

TEST_F(ZusDokuLinksTest, EntersEachEntryOnceWithItsSendFlag)
{
    plantLink("/mnt/cad/A100.pdf", "A100.pdf");  // flag added in the list
    plantLink("/mnt/cad/Stk.xls/J", "Stk.xls");  // flag unchanged
    plantLink("/mnt/cad/stk.xls", "stk.xls");    // the same file again, without flag
    plantLink("/mnt/cad/Alt.txt", "Alt.txt");    // no longer listed
    record.ZusDoku[0] = "/mnt/cad/A100.pdf/J";
    record.ZusDoku[3] = "/mnt/cad/Stk.xls/J";
    record.ZusDoku[7] = "/mnt/cad/Neu.bmp";

    EXPECT_TRUE(records::WriteZusDokuLinks(state, record));

    EXPECT_EQ(links(), (QStringList{"/mnt/cad/A100.pdf/J | A100.pdf", "/mnt/cad/Stk.xls/J | Stk.xls",
                                    "/mnt/cad/Neu.bmp | Neu.bmp"}));
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(ZusDokuLinksTest, NetworkPathsAreStoredInLocalForm)
{
    record.ZusDoku[0] = "//srv/cad/Teile/A100.pdf/J";
    EXPECT_TRUE(records::WriteZusDokuLinks(state, record));
    // The stored local path equals no listed text, so the removal takes it; the lookup by network
    // path then finds nothing and inserts it again.
    EXPECT_TRUE(records::WriteZusDokuLinks(state, record));  // deleted and entered again: one row
    EXPECT_EQ(links(), QStringList{rootPath("share") + "/Teile/A100.pdf/J | A100.pdf"});
}

// A100_1.tif is left out because "A100_1" differs from "A100". The entry with "/J" is registered
// without its flag and under the local path. The second save adds nothing, since each path is
// refused as a duplicate.
TEST_F(ZusDokuLinksTest, RegistersTiffFilesNamedLikeTheDocumentOnce)
{
    record.ZusDoku[0] = "/mnt/andere/a100.TIF";
    record.ZusDoku[1] = "/mnt/cad/A100_1.tif";
    record.ZusDoku[2] = "//srv/cad/A100.tif/J";
    record.ZusDoku[3] = "/mnt/andere/A100.tif";  // another file than a100.TIF
    EXPECT_TRUE(records::WriteZusDokuLinks(state, record));
    EXPECT_TRUE(records::WriteZusDokuLinks(state, record));
    EXPECT_EQ(tiffRows(), (QStringList{"a100.TIF | /mnt/andere/a100.TIF", "A100.tif | " + rootPath("share") + "/A100.tif",
                                       "A100.tif | /mnt/andere/A100.tif"}));
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(ZusDokuLinksTest, AnEmptyListKeepsTheStoredLinks)
{
    plantLink("/mnt/cad/A100.pdf", "A100.pdf");
    EXPECT_FALSE(records::ZusDokuLinkExists(record));
    EXPECT_TRUE(records::WriteZusDokuLinks(state, record));
    EXPECT_EQ(links().size(), 1);

    // An empty path returns before any SQL runs, so it can't act as a condition that matches rows.
    records::DeleteZusDokuLinks(state, "");
    EXPECT_EQ(links().size(), 1);
    records::DeleteZusDokuLinks(state, "/MNT/CAD/a100.dft");  // another file
    EXPECT_EQ(links().size(), 1);
    records::DeleteZusDokuLinks(state, kDocument);
    EXPECT_TRUE(links().isEmpty());
}

TEST_F(ZusDokuLinksTest, SingleLinksAreAddedOnceAndDeletedByFullPath)
{
    records::AddZusDokuToDb(state, kDocument, "//srv/cad/A100.pdf");
    records::AddZusDokuToDb(state, kDocument, "//srv/cad/A100.pdf");
    // The doubled quotes are SQL spelling for one apostrophe in a literal; the other calls bind
    // their values and pass the name as it is.
    state.DbConnection.execute("INSERT INTO VerbindungPartZusDoku (Dokufilename, ZusDokufilename, ZusDokuDateiname) "
                               "VALUES (?, '/mnt/cad/O''Neil.txt/J', 'O''Neil.txt')",
                               {kDocument});
    // Same file name, other folder: links are told apart by full path, so a third row appears.
    records::AddZusDokuToDb(state, kDocument, "/mnt/alt/O'Neil.txt");
    EXPECT_EQ(links(), (QStringList{"//srv/cad/A100.pdf | A100.pdf", "/mnt/cad/O'Neil.txt/J | O'Neil.txt",
                                    "/mnt/alt/O'Neil.txt | O'Neil.txt"}));

    records::DeleteZusDokuLink(state, kDocument, "/mnt/cad/o'neil.txt");  // another file
    EXPECT_EQ(links().size(), 3);
    // The bare path also finds the row stored with "/J", because the delete binds both forms.
    records::DeleteZusDokuLink(state, kDocument, "/mnt/cad/O'Neil.txt");  // the send mark's row too
    EXPECT_EQ(links(), (QStringList{"//srv/cad/A100.pdf | A100.pdf", "/mnt/alt/O'Neil.txt | O'Neil.txt"}));
    records::DeleteZusDokuLink(state, kDocument, "//srv/cad/A100.pdf");
    EXPECT_EQ(links().size(), 1);
    records::DeleteZusDokuLink(state, kDocument, "");
    EXPECT_TRUE(links().isEmpty());
}

// A path is registered once; one that differs only in letter case names another file.
TEST_F(ZusDokuLinksTest, TiffRowsAreWrittenOncePerPathAndDeletedByFileName)
{
    EXPECT_TRUE(records::WriteTiffDocument(state, "TIFFTabelle", "A100.tif", "/mnt/cad/A100.tif"));
    EXPECT_TRUE(records::WriteTiffDocument(state, "TIFFTabelle", "A100.tif", "/mnt/cad/A100.tif"));
    EXPECT_TRUE(records::WriteTiffDocument(state, "TIFFTabelle", "A100.TIF", "/MNT/CAD/A100.TIF"));
    EXPECT_EQ(tiffRows(), (QStringList{"A100.tif | /mnt/cad/A100.tif", "A100.TIF | /MNT/CAD/A100.TIF"}));

    // Deleting by file name ignores letter case here, so this one call removes both rows and the
    // next finds none.
    EXPECT_TRUE(records::DeleteTiffDocument(state, "TIFFTabelle", "a100.tif"));
    ui.expectBox("Modul: Kein Eintrag",
                 "Dokument wurde in der Tabelle:\r\n\r\nTIFFTabelle\r\n\r\nnicht gefunden!"
                 "\r\n\r\nMögliche Ursache:\r\nDatei wurde nicht vollständig in die Datenbank "
                 "eingelesen.");
    EXPECT_FALSE(records::DeleteTiffDocument(state, "TIFFTabelle", "a100.tif"));
}

// A database made before, whose TIFF index ignores letter case, keeps the first of two such
// paths: the second is refused as a duplicate, which the registration passes over.
TEST_F(ZusDokuLinksTest, ADatabaseMadeBeforeKeepsOneOfTwoTiffPathsThatDifferInCase)
{
    // The new index has the same name but states no collation, so the column's own comparison
    // decides. The second path then counts as a duplicate, and the call still returns true
    // although only the first row exists.
    connection.execute("DROP INDEX TIFFTabelle_filename");
    connection.execute("CREATE UNIQUE INDEX TIFFTabelle_filename ON TIFFTabelle (filename)");
    EXPECT_TRUE(records::WriteTiffDocument(state, "TIFFTabelle", "A100.tif", "/mnt/cad/A100.tif"));
    EXPECT_TRUE(records::WriteTiffDocument(state, "TIFFTabelle", "A100.TIF", "/MNT/CAD/A100.TIF"));
    EXPECT_EQ(tiffRows(), QStringList{"A100.tif | /mnt/cad/A100.tif"});
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(ZusDokuLinksTest, RefusedWritesOtherThanDuplicatesAreFailures)
{
    ui.expectBox("Modul: Fehler", "Fehler beim Eintragen des TIFF-Dokuments in die Datenbank!");
    ui.queueAnswer(ui::Answer::Ok);
    // The table name is refused before any SQL is run. The queued answer is for the error box that
    // follows the warning.
    EXPECT_FALSE(records::WriteTiffDocument(state, "PartTabelle", "A100.tif", "/mnt/cad/A100.tif"));

    // Only inserts of links are refused, so the TIFF row of A100.tif is already written when
    // enterLinks fails. In SQLite, ABORT undoes just the failing statement; that the TIFF row is
    // gone as well shows the rollback of the whole transaction.
    connection.execute(
        "CREATE TRIGGER refuse BEFORE INSERT ON VerbindungPartZusDoku "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    record.ZusDoku[0] = "/mnt/cad/A100.tif";
    ui.expectBox("Modul: Fehler",
                 "Bereich: zusätzliche Dokumente\r\n\r\nFehler beim Eintrag ZusDoku oder BenutzDef in DB!");
    ui.queueAnswer(ui::Answer::Ok);
    EXPECT_FALSE(records::WriteZusDokuLinks(state, record));
    EXPECT_TRUE(tiffRows().isEmpty());  // the TIFF row went back with the refused link
}

}  // namespace
