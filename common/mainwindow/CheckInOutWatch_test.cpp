/*
 * Runs passes of the check-in/out watch against a test database and checks the notices shown and
 * the slots left behind. A test adds CheckInOut rows and fills slots, queues an answer for each
 * box it expects, and calls tick() for one pass. The fixture holds both lists, so a slot freed by
 * one tick() is still free at the next.
 */
#include "common/mainwindow/CheckInOutWatch.h"

#include "platform/runtime/Clock.h"
#include "testing/database/DatabaseTest.h"

namespace {

class CheckInOutWatchTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // The notice prints the current time, so a fixed clock lets the test spell out its last
        // line: 07.03.2005 09:05:01.
        runtime::Clock::set(QDateTime(QDate(2005, 3, 7), QTime(9, 5, 1)));
    }

    // The default user and computer equal those that watch() writes, so a review row added without
    // them matches its slot in all three compared fields.
    void addRow(int kind, const QString& path, const QString& user = "meier", const QString& computer = "PC7")
    {
        connection.execute("INSERT INTO CheckInOut (DokuBezNutzer, RevBezNutzer, DateinameNutzer, ADNutzer, "
                           "AnwenderNutzer, RechnerNutzer, filenameNutzer) VALUES ('W1', 'A', 'w1.par', ?, ?, ?, ?)",
                           {kind, user, computer, path});
    }

    static void watch(mainwindow::WatchList& list, int slot, const QString& path)
    {
        // The path is field 5 and the comment field 6, the two that the tests read back by number.
        list[slot] = {"W1", "A", "w1.par", "meier", "PC7", path, "dringend"};
    }

    void tick() { mainwindow::checkWatchLists(ui, nullptr, connection, inWork, inReview, texts); }

    mainwindow::WatchList inWork;
    mainwindow::WatchList inReview;
    const mainwindow::CheckInOutTexts texts = mainwindow::creatorCheckInOutTexts();
};

TEST_F(CheckInOutWatchTest, DeletedInWorkRowGivesOneNoticeAndFreesTheSlot)
{
    addRow(1, "/data/w1.par");
    watch(inWork, 4, "/data/w1.par");
    tick();
    EXPECT_TRUE(noFurtherBoxes());

    // The kind 1 row goes and a kind 2 row with the same path comes, so the notice shows that the
    // kinds are looked up separately.
    connection.execute("DELETE FROM CheckInOut");
    addRow(2, "/data/w1.par");  // a review row does not keep a document in work
    ui.queueAnswer(ui::Answer::Ok);
    tick();
    EXPECT_TRUE(boxShown("Ende Bearbeitung",
                         "Doku-Bez:   W1\r\nRev-Bez:    A\r\nDateiname: w1.par\r\n/data/w1.par\r\n\r\n"
                         "Die Bearbeitung des Dokuments wurde beendet!\r\n\r\n"
                         "Anwender:  meier\r\nRechner:    PC7\r\nEnde    :      07.03.2005 09:05:01"));
    EXPECT_TRUE(inWork[4][5].isEmpty());
    EXPECT_EQ(inWork[4][0], "W1");

    // The path is empty now, so a second pass skips the slot although the row is still missing.
    tick();
    EXPECT_TRUE(noFurtherBoxes());
}

// A row names its file by the path's bytes: another letter case is another file.
TEST_F(CheckInOutWatchTest, InWorkRowsKeepDocumentsWhoeverHoldsThem)
{
    // The slots name meier on PC7, the row schulz on PC9; slot 0 is kept all the same because
    // in-work rows are compared by path alone.
    addRow(1, "/data/w1.par", "schulz", "PC9");
    watch(inWork, 0, "/data/w1.par");
    watch(inWork, 1, "/DATA/W1.PAR");
    ui.queueAnswer(ui::Answer::Ok);
    tick();
    EXPECT_TRUE(boxShownContaining("Ende Bearbeitung", "/DATA/W1.PAR"));
    EXPECT_TRUE(noFurtherBoxes());
    EXPECT_FALSE(inWork[0][5].isEmpty());
    EXPECT_TRUE(inWork[1][5].isEmpty());
}

TEST_F(CheckInOutWatchTest, LastRowGoneReportsEveryWatchedDocumentInSlotOrder)
{
    // Filled in the order 7, 1, 3, but reported as 1, 3, 7, which gives the paths a, b, c.
    watch(inWork, 7, "/data/c.par");
    watch(inWork, 1, "/data/a.par");
    watch(inWork, 3, "/data/b.par");
    for (int i = 0; i < 3; ++i)
        ui.queueAnswer(ui::Answer::Ok);
    tick();
    ASSERT_EQ(ui.boxes().size(), 3);
    EXPECT_TRUE(ui.boxes()[0].text.contains("/data/a.par"));
    EXPECT_TRUE(ui.boxes()[1].text.contains("/data/b.par"));
    EXPECT_TRUE(ui.boxes()[2].text.contains("/data/c.par"));
}

TEST_F(CheckInOutWatchTest, ReviewSlotNeedsTheSameUserAndComputer)
{
    addRow(2, "/data/w1.par", "meier", "PC7");
    watch(inReview, 0, "/data/w1.par");
    tick();
    EXPECT_TRUE(noFurtherBoxes());

    // Path and user still match; the changed computer alone ends the review.
    connection.execute("UPDATE CheckInOut SET RechnerNutzer = 'PC8'");
    ui.queueAnswer(ui::Answer::Ok);
    tick();
    EXPECT_TRUE(boxShownContaining("Ende Durchsicht", "Die Durchsicht des Dokuments wurde beendet!"));
    EXPECT_TRUE(inReview[0][5].isEmpty());
    // A freed review slot loses its comment as well, while a freed in-work slot keeps its other
    // fields.
    EXPECT_TRUE(inReview[0][6].isEmpty());
}

TEST_F(CheckInOutWatchTest, FailedQueryThrowsAndTheQuestionAsksToStop)
{
    // Without the table the first query throws before a slot is looked at, so the path in slot 0
    // must survive.
    connection.execute("DROP TABLE CheckInOut");
    watch(inWork, 0, "/data/w1.par");
    EXPECT_ANY_THROW(tick());
    EXPECT_FALSE(inWork[0][5].isEmpty());

    ui.queueAnswer(ui::Answer::Yes);
    EXPECT_TRUE(mainwindow::askStopCheckInOutWatch(ui, nullptr, texts));
    EXPECT_TRUE(boxShown("Prüfung im Intervall einstellen?",
                         "Die im Intervall vorgenommene Überprüfung von:\r\n- Beendigung 'In Arbeit'\r\n"
                         "- Beendigung 'In Durchsicht'\r\nverursachte einen Fehler!\r\n\r\n"
                         "Soll die Überprüfung eingestellt werden?\r\n\r\n"
                         "(Die Überprüfung wird nach Neustart des Programms wieder aufgenommen\r\n"
                         "sofern der in der Ini-Tabelle eingtragenen Wert für CheckInOut = 1 ist.)"));
}

}  // namespace
