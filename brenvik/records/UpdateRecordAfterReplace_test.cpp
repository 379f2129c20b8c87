#include "brenvik/records/UpdateRecordAfterReplace.h"

#include "brenvik/records/RecordsTest.h"
#include "platform/runtime/Clock.h"

namespace {

using UpdateRecordAfterReplaceTest = RecordsTest;

TEST_F(UpdateRecordAfterReplaceTest, MarksTheRowChangedAndNothingElse)
{
    const QDateTime now(QDate(2024, 3, 5), QTime(14, 7, 9));
    runtime::Clock::set(now);
    plant("AssembTabelle", {{"DokuBez", "Getriebe"},
                            {"RevBez", "A"},
                            {"Status", 2},
                            {"Autor", "schulz"},
                            {"Aenderung", "alt"},
                            {"Titel", "Titel"},
                            {"Bearbeiter", "huber"}});

    EXPECT_TRUE(records::UpdateRecordAfterReplace(state, "AssembTabelle", "GETRIEBE", "a"));  // letter case ignored

    EXPECT_EQ(stored("AssembTabelle", "Getriebe", "A", "Geaendert").toDateTime(), now);
    EXPECT_EQ(stored("AssembTabelle", "Getriebe", "A", "Gespeichert").toDateTime(), now);
    EXPECT_EQ(stored("AssembTabelle", "Getriebe", "A", "Bearbeiter").toString(), "maier");
    EXPECT_EQ(stored("AssembTabelle", "Getriebe", "A", "Status").toInt(), 2);
    EXPECT_EQ(stored("AssembTabelle", "Getriebe", "A", "Autor").toString(), "schulz");
    EXPECT_EQ(stored("AssembTabelle", "Getriebe", "A", "Aenderung").toString(), "alt");
    EXPECT_EQ(stored("AssembTabelle", "Getriebe", "A", "Titel").toString(), "Titel");
    EXPECT_FALSE(stored("AssembTabelle", "Getriebe", "A", "F_01_leer").isValid());
}

TEST_F(UpdateRecordAfterReplaceTest, NoRowIsFalseWithoutAMessageAndAFailureIsReported)
{
    EXPECT_FALSE(records::UpdateRecordAfterReplace(state, "DraftTabelle", "Getriebe", "A"));
    EXPECT_TRUE(noFurtherBoxes());

    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);
    EXPECT_FALSE(records::UpdateRecordAfterReplace(state, "Ini", "Getriebe", "A"));
    EXPECT_TRUE(boxShown("Modul: Fehler", "Fehler beim Eintrag Update 'Teil ersetzen' in Datenbank!"));
}

}  // namespace
