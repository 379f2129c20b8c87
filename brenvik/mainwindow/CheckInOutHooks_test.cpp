// The main window's check-in/out at its load and the watch of a file the in-use notice put
// on the watch list.

#include "brenvik/mainwindow/MainWindowTest.h"
#include "brenvik/workflow/InUseNotices.h"
#include "common/workflow/RowSupport.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowKey.h"

namespace {

class CheckInOutHooksTest : public MainWindowTest {
protected:
    void addRow(int kind, const QString& user, const QString& computer, const QString& path)
    {
        workflow::insertRow(connection, workflow::Row{"W1", "A", "a.par", static_cast<int16_t>(kind), user, computer,
                                                      QDateTime(QDate(2005, 3, 1), QTime(8, 30)), path, ""});
    }
    QStringList rows() const
    {
        db::Recordset all(connection, QStringLiteral("SELECT * FROM CheckInOut ORDER BY ") + db::kRowKey, {},
                          db::LockType::ReadOnly);
        QStringList result;
        for (; !all.eof(); all.moveNext())
            result.append(all["ADNutzer"].text() + " " + all["AnwenderNutzer"].text() + " "
                          + all["RechnerNutzer"].text() + " " + all["filenameNutzer"].text());
        return result;
    }
};

TEST_F(CheckInOutHooksTest, TheLoadReconcilesAndDeletesTheUsersReviewRows)
{
    withDatabase();
    state.CheckInOutOn = 1;
    addRow(1, "mueller", "PC7", "/cad/zu.par");
    addRow(1, "schulz", "PC7", "/cad/b.par");
    addRow(3, "mueller", "PC7", "/cad/c.par");
    addRow(2, "mueller", "PC7", "/cad/c.par");
    open();
    EXPECT_EQ(rows(), (QStringList{"1 schulz PC7 /cad/b.par", "2 mueller PC7 /cad/c.par"}));
}

TEST_F(CheckInOutHooksTest, AWatchedFileIsToldOnceWhenItsWorkRowIsGone)
{
    withDatabase();
    state.CheckInOutOn = 1;
    state.WriteDbInterval = 2000;
    MDIBrenvik& main = open();
    addRow(1, "schulz", "PC3", "/cad/a.par");
    ui.queueAnswer(ui::Answer::Yes);
    workflow::WorkNotice mode = workflow::WorkNotice::Opening;
    ASSERT_TRUE(workflow::MessageUserWork(state, mode, "/cad/a.par"));
    ASSERT_EQ(mode, workflow::WorkNotice::Watched);
    main.TimerCheckInOut_Timer();
    connection.execute("DELETE FROM CheckInOut");
    ui.queueAnswer(ui::Answer::Ok);
    main.TimerCheckInOut_Timer();
    main.TimerCheckInOut_Timer();
    ASSERT_EQ(ui.boxes().size(), 2);
    EXPECT_EQ(ui.boxes().last().title, "Ende Bearbeitung");
    EXPECT_TRUE(ui.boxes().last().text.startsWith("Doku-Bez:   W1\r\nRev-Bez:    A\r\nDateiname: a.par\r\n/cad/a.par"));
    EXPECT_TRUE(state.WatchListInWork[0][5].isEmpty());
}

}  // namespace
