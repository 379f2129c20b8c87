/*
 * Runs the stamp writers on sample CAD files and checks the result by reading the properties back.
 * The fixture fixes the clock, so that written dates can be compared exactly. Tests on closed
 * files end the writer's file object, by scope or by close(), before they open the same file again
 * to check it, while one test works on an open document and reads its sets directly.
 */
#include "brenvik/fileprops/StampWriters.h"

#include "brenvik/fileprops/FilepropsTest.h"
#include "brenvik/fileprops/ReadFileProperties.h"
#include "platform/cad/Document.h"
#include "platform/cad/FileProperties.h"
#include "platform/runtime/Clock.h"

#include <QDateTime>

namespace {

// Holds the fixed time and the path of the part file that most of the checks below write to.
class StampWritersTest : public FilepropsTest {
protected:
    // The base class is set up first, then the clock is fixed before any writer asks for the time.
    void SetUp() override
    {
        FilepropsTest::SetUp();
        runtime::Clock::set(now);
        welle = sample("Welle.par");
    }
    // The clock is released again so that the fixed time does not carry over into other tests.
    void TearDown() override
    {
        runtime::Clock::reset();
        FilepropsTest::TearDown();
    }

    // Reads through a new file object, so the values come from the file and not from the object
    // that wrote them. The twoDigit choice stays in state after the call.
    records::DocumentRecord reread(const QString& path, bool twoDigit = false)
    {
        state.RevTwoDigit = twoDigit;
        cad::FileProperties file;
        file.open(path, false);
        records::DocumentRecord record;
        EXPECT_TRUE(fileprops::ReadFilePropertiesClean(state, file, record, 1, true));
        return record;
    }

    // The seconds matter: creation and entry dates are compared as full date-time values.
    const QDateTime now{QDate(2026, 12, 17), QTime(10, 15, 30)};
    QString welle;
};

TEST_F(StampWritersTest, NumberRevisionAndStatusOfACopyWithoutItsHistory)
{
    // Both names resemble those of revision items but must survive the removal, which shows that
    // it does not go by a plain prefix.
    setCustom(welle, {{"Revision", "bleibt"}, {"revision_x", "zehn Zeichen"}});
    // The two records get entries in different slots, so the checks at the end prove that both
    // lists are emptied.
    state.CurrentDocument.Revisions[0].Nr = "A";
    state.EditedDocument.Revisions[1].Nr = "B";
    {
        cad::FileProperties file;
        file.open(welle, false);
        // The last argument false marks a copy, which is what triggers the removal of the history.
        ASSERT_TRUE(fileprops::WriteNumberRevisionStatus(state, fileprops::fileTarget(file), "KV-99999", "A", false));
    }
    const records::DocumentRecord record = reread(welle);
    EXPECT_EQ(record.DokuBez, "KV-99999");
    EXPECT_EQ(record.RevBez, "A");
    EXPECT_EQ(record.Status, 0);
    for (const records::RevisionEntry& entry : record.Revisions)
        EXPECT_TRUE(entry.Nr.isEmpty());
    EXPECT_EQ(customValue(welle, "Revision").toString(), "bleibt");
    EXPECT_TRUE(customValue(welle, "revision_x").isValid());
    EXPECT_TRUE(state.CurrentDocument.Revisions[0].Nr.isEmpty());
    EXPECT_TRUE(state.EditedDocument.Revisions[1].Nr.isEmpty());
}

// With newRevision true the existing entry B must stay, and no entry for C may appear, since
// WriteNumberRevisionStatus does not write one.
TEST_F(StampWritersTest, NewRevisionKeepsTheHistoryAndAddsNoEntry)
{
    cad::FileProperties file;
    file.open(welle, false);
    ASSERT_TRUE(fileprops::WriteNumberRevisionStatus(state, fileprops::fileTarget(file), "KV-10001", "C", true));
    file.close();
    EXPECT_TRUE(customValue(welle, "Revision_B_Text").isValid());
    EXPECT_FALSE(customValue(welle, "Revision_C_Text").isValid());
}

TEST_F(StampWritersTest, RevisionEntriesOfOneAndTwoCharacterDesignations)
{
    struct Case {
        QString revision;
        bool twoDigit;
        int slot;
    };
    // Slots count from 1 and the array from 0: C is the third letter, so it is read at index 2,
    // and 04 is read at index 3. Both cases write to the same file, so the second finds the entry
    // of the first. The two-digit setting is switched on only for reading 04 back; the writer
    // takes the item name from the designation itself.
    for (const Case& c : {Case{"C", false, 3}, Case{"04", true, 4}}) {
        {
            cad::FileProperties file;
            file.open(welle, false);
            ASSERT_TRUE(fileprops::AddRevisionEntry(state, fileprops::fileTarget(file), c.revision, "Bohrung"));
        }
        EXPECT_EQ(customValue(welle, "Revision_" + c.revision + "_Datum").toDateTime(), now);
        const records::DocumentRecord record = reread(welle, c.twoDigit);
        const records::RevisionEntry& entry = record.Revisions[c.slot - 1];
        EXPECT_EQ(entry.Nr, c.revision);
        EXPECT_EQ(entry.Name, "maier");
        EXPECT_EQ(entry.Text, "Bohrung");
    }
}

TEST_F(StampWritersTest, ReplacementNoteKeepsTheNumber)
{
    {
        cad::FileProperties file;
        file.open(welle, false);
        // The name passed here is ignored, so the record must still show KV-10001. The note
        // belongs to revision C and therefore lands at index 2.
        ASSERT_TRUE(fileprops::WriteReplacePartNote(state, fileprops::fileTarget(file), "unbenutzt", "C", "Teil getauscht"));
    }
    const records::DocumentRecord record = reread(welle);
    EXPECT_EQ(record.DokuBez, "KV-10001");
    EXPECT_EQ(record.RevBez, "C");
    EXPECT_EQ(record.Status, 0);
    EXPECT_EQ(record.Revisions[2].Text, "Teil getauscht");
}

TEST_F(StampWritersTest, CopyHistoryRemovalStampsAuthorAndCreation)
{
    {
        cad::FileProperties file;
        file.open(welle, false);
        ASSERT_TRUE(fileprops::DeleteRevisionHistoryOnCopy(state, fileprops::fileTarget(file)));
    }
    const records::DocumentRecord record = reread(welle);
    EXPECT_EQ(record.Autor, "maier");
    // Equality with the fixed time shows that the creation date was replaced, not just the author.
    EXPECT_EQ(record.Erstellt, now);
    EXPECT_TRUE(record.Revisions[0].Nr.isEmpty());
}

TEST_F(StampWritersTest, NumberIntoTheOpenDocument)
{
    std::shared_ptr<cad::Document> document = session().open(welle);
    ASSERT_TRUE(fileprops::WriteNumberIntoActiveFile(state, *document, "KV-50000", "A", true, "Kopie als Revision"));
    // The second call overwrites number and revision but leaves the history alone, so the entry
    // written for A by the first call is still found at index 0.
    ASSERT_TRUE(fileprops::WriteNumberIntoTemplate(state, *document, "KV-50001", "B"));
    records::DocumentRecord record;
    ASSERT_TRUE(fileprops::ReadFileProperties(state, document->properties(), record, 1));
    EXPECT_EQ(record.DokuBez, "KV-50001");
    EXPECT_EQ(record.RevBez, "B");
    EXPECT_EQ(record.Autor, "maier");
    EXPECT_EQ(record.Revisions[0].Text, "Kopie als Revision");
}

TEST_F(StampWritersTest, CreatorStampIsSetOrAdded)
{
    for (const QString& path : {sample("Welle.dft"), welle}) {
        cad::FileProperties file;
        file.open(path, false);
        fileprops::WriteCreatedProperties(state, file.propertySets());
        // WriteCreatedProperties does not save, so the test does, and closes the file before
        // reading it back.
        file.save();
        file.close();
        EXPECT_EQ(customValue(path, "Erstellt_Name").toString(), "maier");
        EXPECT_EQ(customValue(path, "Erstellt_Datum").toString(), "17.12.26");
    }
}

TEST_F(StampWritersTest, AdditionalDocumentIsAddedOnceUnderTheFirstFreeNumber)
{
    const QString report = sample("Pruefbericht_Welle.pdf");
    // The report must not end up under number 1, whether it was listed before or takes an earlier
    // number.
    fileprops::AddZusDokuToFile(state, welle, report);
    EXPECT_FALSE(customValue(welle, "ZusDoku_01").isValid());

    // Numbers 1 and 3 are now taken and 2 is free, so the new document must fill the gap.
    // Repeating the call adds nothing. The path in capitals counts as a different document and
    // goes to 4, the next free number.
    setCustom(welle, {{"ZusDoku_01", "/d/eins.pdf"}, {"ZusDoku_03", "/d/drei.pdf"}});
    fileprops::AddZusDokuToFile(state, welle, "/d/neu.pdf");
    EXPECT_EQ(customValue(welle, "ZusDoku_02").toString(), "/d/neu.pdf");
    fileprops::AddZusDokuToFile(state, welle, "/d/neu.pdf");
    EXPECT_FALSE(customValue(welle, "ZusDoku_04").isValid());
    fileprops::AddZusDokuToFile(state, welle, "/D/NEU.pdf");  // another file
    EXPECT_EQ(customValue(welle, "ZusDoku_04").toString(), "/D/NEU.pdf");
}

}  // namespace
