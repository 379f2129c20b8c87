/*
 * Checks the row pass against the link tables of a test database, and the extension and duplicate
 * rules on plain values. plantPart stores rows under an old owner path and parts() lists that path
 * beside each part, so a row that was kept can be told from one newly inserted.
 */
#include "common/fileprops/LinkRows.h"

#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "testing/database/DatabaseTest.h"

namespace {

class LinkRowsTest : public DatabaseTest {
protected:
    void plantPart(const QString& dokuBez, const QString& part, const QString& assembfilename = "/alt/G.asm")
    {
        // The revision is fixed to 'A', which the owner passed to rewriteLinkRows must match for
        // these rows to be found.
        connection.execute("INSERT INTO ZusBauPart (AssembDokuBez, AssembRevBez, Part, AssembDateiname, Assembfilename) "
                           "VALUES (?, 'A', ?, 'G.asm', ?)",
                           {dokuBez, part, assembfilename});
    }

    QStringList parts(const QString& dokuBez)
    {
        db::Recordset rows(connection, "SELECT * FROM ZusBauPart WHERE AssembDokuBez = ? ORDER BY Part", {dokuBez},
                           db::LockType::ReadOnly);
        QStringList result;
        for (; !rows.eof(); rows.moveNext())
            result << rows["Part"].text() + "|" + rows["Assembfilename"].text();
        return result;
    }
};

TEST_F(LinkRowsTest, StoredRowsFollowTheListAndKeepWhatTheyCarried)
{
    plantPart("G", "/d/welle.par");
    plantPart("G", "/d/WELLE.par");  // another file: no entry holds it
    plantPart("G", "/d/alt.par");
    // Two equal rows meet a single entry, so one stays and the other goes.
    plantPart("G", "/d/doppelt.par");
    plantPart("G", "/d/doppelt.par");
    // Belongs to another document and must survive the pass over "G".
    plantPart("H", "/d/fremd.par");
    // Unter.asm is of another kind and the last entry is empty, so neither may become a row.
    fileprops::LinkList entries{{"/d/welle.par", "Part"},
                                {"/d/doppelt.par", "Part"},
                                {"/d/neu.psm", "Part"},
                                {"/d/Unter.asm", "Assemb"},
                                {"", ""}};
    fileprops::rewriteLinkRows(connection, fileprops::kZusBauPart, {"G", "A", "G.asm", "/neu/G.asm"}, entries, "Part");

    // The kept rows still show /alt/G.asm although the owner now has /neu/G.asm; only the inserted
    // neu.psm carries the new path.
    EXPECT_EQ(parts("G"), QStringList({"/d/doppelt.par|/alt/G.asm", "/d/neu.psm|/neu/G.asm", "/d/welle.par|/alt/G.asm"}));
    EXPECT_EQ(parts("H"), QStringList({"/d/fremd.par|/alt/G.asm"}));
    // The kept row used up this entry, while the one of the other kind still has its path.
    EXPECT_TRUE(entries[0].path.isEmpty());
    EXPECT_EQ(entries[3].path, "/d/Unter.asm");
}

TEST_F(LinkRowsTest, DrawingRowsNameTheModelFile)
{
    // This table has a column for the linked file's name, which is cut from the path:
    // "/d/Motor.asm" gives "Motor.asm".
    fileprops::LinkList entries{{"/d/Welle.par", "Modell"}, {"/d/Motor.asm", "Modell"}};
    fileprops::rewriteLinkRows(connection, fileprops::kVerbindungDraftPart, {"Z", "A", "Welle.dft", "/d/Welle.dft"},
                               entries, "Modell");
    // Sorted by path, Motor.asm comes first although it is second in the list.
    db::Recordset rows(connection, "SELECT * FROM VerbindungDraftPart ORDER BY PfadAssembPart", {},
                       db::LockType::ReadOnly);
    ASSERT_EQ(rows.recordCount(), 2);
    EXPECT_EQ(rows["PfadAssembPart"].text(), "/d/Motor.asm");
    EXPECT_EQ(rows["DateinameAssembPart"].text(), "Motor.asm");
    EXPECT_EQ(rows["DokuBezDraft"].text(), "Z");
    EXPECT_EQ(rows["DateinameDraft"].text(), "Welle.dft");
    EXPECT_EQ(rows["filenameDraft"].text(), "/d/Welle.dft");
}

TEST(LinkKinds, ByExtension)
{
    EXPECT_EQ(fileprops::componentKind("/d/a.PAR"), "Part");
    EXPECT_EQ(fileprops::componentKind("/d/a.psm"), "Part");
    EXPECT_EQ(fileprops::componentKind("/d/a.pwd"), "Part");
    EXPECT_EQ(fileprops::componentKind("/d/a.asm"), "Assemb");
    EXPECT_EQ(fileprops::componentKind("/d/a.dft"), "");
    EXPECT_TRUE(fileprops::isModelFile("/d/a.Asm"));
    // The last four characters are "ster" here, so the suffix hides the model file.
    EXPECT_FALSE(fileprops::isModelFile("/d/a.asm!Master"));

    // Only the third entry repeats an earlier path exactly; "/A.par" differs in case and stays.
    fileprops::LinkList entries{{"/a.par", "Part"}, {"/A.par", "Part"}, {"/a.par", "Part"}};
    fileprops::removeDuplicateLinks(entries);
    EXPECT_EQ(entries[1].path, "/A.par");
    EXPECT_TRUE(entries[2].path.isEmpty());
}

}  // namespace
