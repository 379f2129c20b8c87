/*
 * Checks the three deletes on four planted rows: what matches, what does not, and what is reported
 * on failure. The names contain an apostrophe, so a value that was pasted into the statement
 * instead of bound would break it or match wrongly.
 */
#include "brenvik/records/DocumentDeletes.h"

#include "brenvik/records/RecordsTest.h"

namespace {

class DocumentDeletesTest : public RecordsTest {
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        plantSaved("DraftTabelle", "O'Neil", "A", "/mnt/cad/O'Neil-A.dft");
        plantSaved("DraftTabelle", "O'Neil", "B", "/mnt/cad/O'Neil-B.dft");
        // The two Welle rows share a file name except for letter case, so one delete by file name
        // must take both.
        plant("DraftTabelle", {{"DokuBez", "Welle"}, {"RevBez", "A"}, {"Dateiname", "O'Neil-A.dft"}});
        plant("DraftTabelle", {{"DokuBez", "Welle"}, {"RevBez", "B"}, {"Dateiname", "O'NEIL-A.DFT"}});
    }
};

TEST_F(DocumentDeletesTest, DeletesEveryMatchingRowIgnoringLetterCase)
{
    EXPECT_TRUE(records::DeleteRecordByDokuBez(state, "DraftTabelle", "o'neil", "a"));
    EXPECT_FALSE(stored("DraftTabelle", "O'Neil", "A", "DokuBez").isValid());
    // Four rows less O'Neil/A leave O'Neil/B and the two Welle rows.
    EXPECT_EQ(rowCount("DraftTabelle"), 3);

    EXPECT_TRUE(records::DeleteRecordByDateiname(state, "DraftTabelle", "O'Neil-A.dft"));
    EXPECT_EQ(rowCount("DraftTabelle"), 1);  // both rows of the file name

    // The table name is accepted in lower case as well.
    EXPECT_TRUE(records::DeleteReservation(state, "drafttabelle", "O'NEIL", "B"));
    EXPECT_EQ(rowCount("DraftTabelle"), 0);
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(DocumentDeletesTest, NothingMatchingIsFalseWithoutAMessage)
{
    // Neither a dropped nor a doubled apostrophe may match the stored name.
    EXPECT_FALSE(records::DeleteRecordByDokuBez(state, "DraftTabelle", "ONeil", "A"));
    EXPECT_FALSE(records::DeleteRecordByDateiname(state, "DraftTabelle", "O''Neil-A.dft"));
    EXPECT_FALSE(records::DeleteReservation(state, "DraftTabelle", "O'Neil", "C"));
    // The key exists, but in DraftTabelle; the delete must stay within the table it is given.
    EXPECT_FALSE(records::DeleteReservation(state, "PartTabelle", "O'Neil", "A"));
    EXPECT_EQ(rowCount("DraftTabelle"), 4);
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(DocumentDeletesTest, AFailureIsReportedWithTheDeletesText)
{
    struct Case {
        // A plain function pointer is enough, as the lambdas below capture nothing and get the
        // state as their argument.
        bool (*remove)(BrenvikState&);
        const char* text;
    };
    const Case cases[] = {
        {[](BrenvikState& s) { return records::DeleteRecordByDokuBez(s, "Ini", "a", "b"); },
         "Fehler beim Löschen aus Datenbank!"},
        {[](BrenvikState& s) { return records::DeleteRecordByDateiname(s, "Ini", "a"); },
         "Fehler beim Löschen aus Datenbank!"},
        {[](BrenvikState& s) { return records::DeleteReservation(s, "Ini", "a", "b"); },
         "Fehler beim Löschen der Reservierung aus Datenbank!"},
    };
    for (const Case& c : cases) {
        // One answer for the warning, one for the error box after it.
        ui.queueAnswer(ui::Answer::Ok);
        ui.queueAnswer(ui::Answer::Ok);
        EXPECT_FALSE(c.remove(state));
        EXPECT_TRUE(boxShown("Modul: Fehler", QString::fromUtf8(c.text)));
        EXPECT_TRUE(boxShownContaining("Fehlermeldung", "keine Dokumenttabelle"));
    }
}

}  // namespace
