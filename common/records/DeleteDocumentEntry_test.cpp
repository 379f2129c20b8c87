/*
 * Tests the deletion of document entries against a test database by counting the rows left in the
 * document tables and in the tables that depend on them. The fixture gives one path two entries,
 * so the tests can tell rows that go with a single entry from rows that stay until the last one is
 * gone. Further tests cover how a row is matched, entries without a path, letter case and unknown
 * tables.
 */
#include "common/records/DeleteDocumentEntry.h"

#include "platform/db/Error.h"
#include "testing/database/DatabaseTest.h"

#include <gtest/gtest.h>

namespace {

using records::EntryLookUp;

const QString kDrawing = QStringLiteral("/cad/Halter.dft");

// A drawing whose path a special-table row names too, with the rows that hang on both.
class DeleteDocumentEntryTest : public DatabaseTest {
protected:
    // The base class is set up first because the inserts use its connection. The starting state is
    // one row in each of the two document tables and satellites() equal to {1, 1, 1, 2}.
    void SetUp() override
    {
        DatabaseTest::SetUp();
        entry("DraftTabelle", "Halter", "A", kDrawing);
        entry("STbl1Tabelle", "Halter-Norm", "A", kDrawing);
        connection.execute("INSERT INTO STbl1TabelleBenutzDef (DokuBez, RevBez, Name, Wert) "
                           "VALUES ('Halter-Norm', 'A', 'Farbe', 'rot')");
        connection.execute("INSERT INTO VerbindungDraftPart (filenameDraft, PfadAssembPart) VALUES (?, '/cad/Welle.par')",
                           {kDrawing});
        connection.execute("INSERT INTO VerbindungPartZusDoku (Dokufilename, ZusDokufilename) VALUES (?, '/cad/H.pdf')",
                           {kDrawing});
        // One row on each side of the limit: 5 is above 4 and goes with the forwarding rows, 1 has
        // to survive each deletion.
        for (int kind : {1, 5})
            connection.execute("INSERT INTO CheckInOut (ADNutzer, filenameNutzer) VALUES (?, ?)", {kind, kDrawing});
    }
    // Adds a row with just key and path to a document table; the other columns are left to their
    // defaults.
    void entry(const QString& table, const QString& number, const QString& revision, const QString& path)
    {
        connection.execute("INSERT INTO " + table + " (DokuBez, RevBez, filename) VALUES (?, ?, ?)",
                           {number, revision, path});
    }
    int rows(const QString& table)
    {
        return connection.firstRow("SELECT COUNT(*) FROM " + table)->at(0).toInt();
    }
    // Rows left of: the user properties, the drawing link, the additional document, the check-in/out rows.
    QList<int> satellites()
    {
        // The order matters to the expected lists in the tests, which name the counts by position.
        return {rows("STbl1TabelleBenutzDef"), rows("VerbindungDraftPart"), rows("VerbindungPartZusDoku"),
                rows("CheckInOut")};
    }
};

TEST_F(DeleteDocumentEntryTest, ThePathsRowsGoOnlyWithTheLastEntryOfThePath)
{
    // The key is given in lower case on purpose: it still matches, and the result carries the
    // stored spelling.
    const auto special = records::DeleteDocumentEntry(connection, {"STbl1Tabelle", "halter-norm", "a", kDrawing},
                                                      EntryLookUp::KeyAndPath, true);
    ASSERT_TRUE(special);
    EXPECT_EQ(special->dokuBez, "Halter-Norm");
    EXPECT_EQ(rows("STbl1Tabelle"), 0);
    // The property row went with its key and the forwarding row of kind 5 with the path. Both link
    // rows stay, since DraftTabelle still holds kDrawing.
    EXPECT_EQ(satellites(), (QList<int>{0, 1, 1, 1})) << "the drawing still names the path";

    EXPECT_TRUE(records::DeleteDocumentEntry(connection, {"DraftTabelle", "Halter", "A", kDrawing},
                                             EntryLookUp::KeyAndPath, false));
    // Now no document table names the path, so both links are gone. The remaining CheckInOut row
    // is the one of kind 1.
    EXPECT_EQ(satellites(), (QList<int>{0, 0, 0, 1})) << "the last entry of the path";
}

// The row goes only when its stored path is the entry's file, byte for byte; the key
// compares without regard to letter case.
TEST_F(DeleteDocumentEntryTest, TheRowIsTheOneWhosePathIsTheFile)
{
    struct Case {
        records::DocumentEntry entry;
        EntryLookUp lookUp;
        bool deleted;
    };
    // KeyAndPath needs both to match, and an empty path matches only a row that stores none.
    // OfFile with revision B finds no such key and falls back to the path, so it deletes the row
    // of revision A. The upper-case path fails under OfFile and Path alike, because paths compare
    // by bytes.
    const Case cases[] = {
        {{"DraftTabelle", "halter", "a", kDrawing}, EntryLookUp::KeyAndPath, true},
        {{"DraftTabelle", "Halter", "A", "/cad/Anderer.dft"}, EntryLookUp::KeyAndPath, false},
        {{"DraftTabelle", "Halter", "A", "/cad/Anderer.dft"}, EntryLookUp::OfFile, false},
        {{"DraftTabelle", "Halter", "A", kDrawing.toUpper()}, EntryLookUp::OfFile, false},
        {{"DraftTabelle", "Halter", "A", QString()}, EntryLookUp::KeyAndPath, false},
        {{"DraftTabelle", "Halter", "B", kDrawing}, EntryLookUp::OfFile, true},
        {{"DraftTabelle", QString(), QString(), kDrawing}, EntryLookUp::Path, true},
        {{"DraftTabelle", QString(), QString(), kDrawing.toUpper()}, EntryLookUp::Path, false},
    };
    for (const Case& c : cases) {
        const auto deleted = records::DeleteDocumentEntry(connection, c.entry, c.lookUp, false);
        EXPECT_EQ(deleted.has_value(), c.deleted) << c.entry.revBez.toStdString() << c.entry.path.toStdString();
        EXPECT_EQ(rows("DraftTabelle"), c.deleted ? 0 : 1);
        if (deleted) {
            EXPECT_EQ(deleted->dokuBez, "Halter");
            // Puts the deleted row back, so that the next case again starts with exactly one row
            // in DraftTabelle.
            entry("DraftTabelle", "Halter", "A", kDrawing);
        }
    }
    // Several cases deleted the drawing's row, yet its links remain because STbl1Tabelle holds the
    // same path throughout. Forwarding was off, so both CheckInOut rows remain too.
    EXPECT_EQ(satellites(), (QList<int>{1, 1, 1, 2})) << "the special table still names the path";
}

TEST_F(DeleteDocumentEntryTest, ARowWithoutAPathIsTheEntryOfAnEmptyPath)
{
    // The filename column is not set, and the empty path of the entry must find this row by its
    // key.
    connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez) VALUES ('Leer', 'A')");
    EXPECT_TRUE(records::DeleteDocumentEntry(connection, {"PartTabelle", "Leer", "A", QString()},
                                             EntryLookUp::KeyAndPath, false));
    EXPECT_EQ(rows("PartTabelle"), 0);
}

// The rows hanging on a path that differs in letter case belong to another file.
TEST_F(DeleteDocumentEntryTest, RowsOfAPathThatDiffersInLetterCaseStay)
{
    // Gives /CAD/HALTER.DFT, the same letters but another path by bytes, with its own entry,
    // drawing link and forwarding row.
    const QString other = kDrawing.toUpper();
    entry("DraftTabelle", "Halter-Gross", "A", other);
    connection.execute("INSERT INTO VerbindungDraftPart (filenameDraft, PfadAssembPart) VALUES (?, '/cad/Welle.par')",
                       {other});
    connection.execute("INSERT INTO CheckInOut (ADNutzer, filenameNutzer) VALUES (5, ?)", {other});
    // Both entries of kDrawing have to go, since its links are removed only with the last one.
    ASSERT_TRUE(records::DeleteDocumentEntry(connection, {"STbl1Tabelle", "Halter-Norm", "A", kDrawing},
                                             EntryLookUp::KeyAndPath, true));
    ASSERT_TRUE(records::DeleteDocumentEntry(connection, {"DraftTabelle", "Halter", "A", kDrawing},
                                             EntryLookUp::KeyAndPath, true));
    // Only the upper-case path's link is left. It also shows that its entry in DraftTabelle did
    // not count as naming kDrawing, or the link of kDrawing would still be here.
    EXPECT_EQ(connection.allRows("SELECT filenameDraft FROM VerbindungDraftPart"), (QList<QVariantList>{{other}}));
    EXPECT_EQ(connection.allRows("SELECT filenameNutzer FROM CheckInOut WHERE ADNutzer = 5"),
              (QList<QVariantList>{{other}}));
}

TEST_F(DeleteDocumentEntryTest, AnUnknownTableDeletesNothing)
{
    // Ini is none of the eight document tables, so the call throws before it changes anything, and
    // the counts below equal those after SetUp.
    EXPECT_THROW(
        records::DeleteDocumentEntry(connection, {"Ini", "Halter", "A", kDrawing}, EntryLookUp::KeyAndPath, true),
        db::Error);
    EXPECT_EQ(rows("DraftTabelle"), 1);
    EXPECT_EQ(satellites(), (QList<int>{1, 1, 1, 2}));
}

}  // namespace
