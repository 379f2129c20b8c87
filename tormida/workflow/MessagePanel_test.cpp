/*
 * Drives the message panel through its buttons, toolbars and grid against a real CheckInOut table,
 * then compares three things: the rows listed, the rows stored and the boxes shown. Messages are
 * stored with addUse before the list is built, because the list keeps what it read and does not
 * follow later changes in the table. Building also shows the first message and so marks it, which
 * is why stored kinds can differ from those inserted.
 */
#include "tormida/workflow/PanelTest.h"

#include "platform/db/Recordset.h"
#include "platform/ui/ToolBar.h"
#include "testing/core/FocusRoads.h"
#include "testing/core/RowClicks.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

namespace {

class MessagePanelTest : public PanelTest {
protected:
    // Gives each row as "kind=text", for example "31=Freigegeben". The result is sorted as text,
    // so comparisons do not depend on the order in the grid.
    QStringList listed()
    {
        QStringList rows;
        db::Recordset* list = messages->DGForward.rows();
        for (int row = 0; row < list->recordCount(); ++row)
            rows.append(list->textAt(row, list->fieldIndex("ADForward")) + "="
                        + list->textAt(row, list->fieldIndex("ArtForward")));
        rows.sort();
        return rows;
    }
};

TEST_F(MessagePanelTest, TheListNamesEachKindAndShowsMessagesInPreparationOnlyWhenAsked)
{
    const struct {
        int kind;
        const char* text;
    } kinds[] = {{6, "Zur Prüfung"},       {7, "Zur Prüfung"},      {91, "Zur Info/Berarb."},
                 {11, "Rückmeldung"},      {12, "Rückmeldung"},     {31, "Freigegeben"},
                 {41, "Festgeschrieben"},  {51, "Ungültig"},        {32, "gesehen/bearbtet."},
                 {42, "gesehen/bearbtet."}, {52, "gesehen/bearbtet."}, {92, "gesehen/bearbtet."}};
    QStringList delivered;
    for (const auto& kind : kinds) {
        // Each kind gets its own path, so marking the first message cannot touch another kind. The
        // second copy goes to another recipient and must not appear in the list.
        const QString path = QStringLiteral("/cad/%1.par").arg(kind.kind);
        addUse(kind.kind, "schulz", "mueller", path);
        addUse(kind.kind, "schulz", "maier", path);
        delivered.append(QString::number(kind.kind) + "=" + QString::fromUtf8(kind.text));
    }
    addUse(90, "schulz", "mueller", "/cad/b.par");
    addUse(8, "schulz", "mueller", "/cad/b.par");
    delivered.sort();

    // setChecked alone builds nothing; the hidden button's click clears the box and then builds.
    messages->ChForwardAll->setChecked(true);
    messages->CmForwardMDIClickButton->click();
    EXPECT_FALSE(messages->ChForwardAll->isChecked()) << "every opening starts without messages in preparation";
    EXPECT_EQ(listed(), delivered);

    // click ticks the box and emits clicked, so the list is rebuilt with the two further rows. The
    // first build has already marked a message, which may have changed its stored kind, so only
    // the count and the two new entries are checked.
    messages->ChForwardAll->click();
    const QStringList all = listed();
    EXPECT_EQ(all.size(), delivered.size() + 2);
    EXPECT_TRUE(all.contains("90=In Vorbereitung"));
    EXPECT_TRUE(all.contains("8=")) << "another kind above 2 has no text";
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(MessagePanelTest, ShowingAMessageMarksTheFilesDeliveredMessagesToThisUserSeen)
{
    addUse(31, "schulz", "mueller", "/cad/a.par");
    addUse(91, "maier", "mueller", "/cad/a.par");
    addUse(6, "schulz", "maier", "/cad/a.par");
    addUse(11, "schulz", "mueller", "/cad/b.par");
    messages->CmForwardMDIClick();
    // Showing the first message turns 31 into 32 and 91 into 92, since both concern a.par and this
    // user although their senders differ. The message to maier and the one about b.par keep their
    // kinds.
    EXPECT_EQ(uses(), QStringList({"6:schulz:maier:a.par", "11:schulz:mueller:b.par", "32:schulz:mueller:a.par",
                                   "92:maier:mueller:a.par"}));
    EXPECT_EQ(messages->LblInfoMessage[1]->text(), "schulz");
    EXPECT_EQ(messages->LblInfoMessage[5]->text(), "a.par");
    EXPECT_EQ(messages->TxtMessageKomm->toPlainText(), "Gruß von schulz");
    EXPECT_TRUE(listed().contains("31=Freigegeben")) << "the list keeps what it read";
    // The fixture's interval of 5000 passes the minimum of 1, so the timer stopped during the
    // display runs again.
    EXPECT_TRUE(browser().TimerWorkflow->isActive());
}

TEST_F(MessagePanelTest, TheChangeToPictureFollowsThePathsEndingInAnyCase)
{
    const struct {
        const char* path;
        int picture;
    } cases[] = {{"/a/B.PAR", 9}, {"/a/b.dft", 10}, {"/a/b.Asm", 11}, {"/a/b.psm", 12},
                 {"/a/b.pwd", 13}, {"/a/b.txt", 14}, {"ab", 14}};
    for (const auto& c : cases)
        EXPECT_EQ(workflow::messageTypePicture(c.path), c.picture) << c.path;
}

TEST_F(MessagePanelTest, WithoutACommentColumnEachCommentSaysSo)
{
    addUse(6, "schulz", "mueller", "/cad/a.par");
    // The column goes before the build, so the list has to be filled without it.
    connection.execute("ALTER TABLE CheckInOut DROP COLUMN KommentarNutzer");
    messages->CmForwardMDIClick();
    EXPECT_EQ(messages->TxtMessageKomm->toPlainText(), "Kommentarspalte fehlt in 'CheckInOut'!");
}

TEST_F(MessagePanelTest, DeletingRemovesTheListedRowsAndOnlyThose)
{
    addUse(6, "schulz", "mueller", "/cad/a.par");
    addUse(91, "maier", "mueller", "/cad/b.par");
    addUse(90, "maier", "mueller", "/cad/c.par");
    addUse(91, "maier", "weber", "/cad/b.par");
    messages->CmForwardMDIClick();
    ui::ToolBar* normal = browser().TbarForwardVerl;
    press(normal, "Verwalten.....");
    EXPECT_TRUE(messages->managementView());
    press(browser().TbarForwardVerw, "Alle löschen");
    EXPECT_EQ(messages->DGForward.rows()->recordCount(), 0);
    // Deletion works from the keys of the listed rows. The row to weber shares its path with a
    // deleted one and still remains.
    EXPECT_EQ(uses(), QStringList({"90:maier:mueller:c.par", "91:maier:weber:b.par"}))
        << "the message in preparation was not listed; another user's stays";
    // The list is empty by now, so this press ends before any key is collected.
    press(browser().TbarForwardVerw, "Zeile löschen");
    press(browser().TbarForwardVerw, "Verlassen");
    EXPECT_FALSE(messages->managementView());
}

// Ctrl+click on the chosen message takes its highlight away: no message is chosen, the detail
// shows none, and "Zeile löschen" deletes none.
TEST_F(MessagePanelTest, ACtrlClickOnTheChosenMessageLeavesNoneToDelete)
{
    addUse(6, "schulz", "mueller", "/cad/a.par");
    addUse(91, "maier", "mueller", "/cad/b.par");
    messages->CmForwardMDIClick();
    // The clicks below act on the grid as a user would, so the window has to be shown and active
    // first.
    browser().show();
    browser().FrmForward->show();
    browser().FrmForward->raise();
    ASSERT_TRUE(testing_focus::activated(browser()));
    QTableView& grid = *messages->DGForward.view();
    ASSERT_TRUE(grid.isVisible());
    clickRow(grid, 1);
    ASSERT_FALSE(messages->LblInfoMessage[1]->text().isEmpty());

    // Taking the highlight away puts the recordset before its first row, which is the position at
    // which deleteListed refuses a single-row deletion.
    clickRow(grid, 1, Qt::ControlModifier);
    EXPECT_TRUE(grid.selectionModel()->selectedRows().isEmpty());
    EXPECT_EQ(messages->LblInfoMessage[1]->text(), "");
    // Taken after the clicks, as they have already marked messages read; any later difference
    // could only come from the delete button.
    const QStringList stored = uses();
    press(browser().TbarForwardVerl, "Verwalten.....");
    press(browser().TbarForwardVerw, "Zeile löschen");
    EXPECT_EQ(messages->DGForward.rows()->recordCount(), 2);
    EXPECT_EQ(uses(), stored) << "a message nobody chose was deleted";
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(MessagePanelTest, ADoubleClickOnAMissingFileNamesIt)
{
    addUse(91, "maier", "mueller", rootPath("cad/fehlt.par"));
    messages->CmForwardMDIClick();
    // The answer is queued before the call, because the box is raised and answered inside it.
    ui.queueAnswer(ui::Answer::Ok);
    messages->DGForwardDblClick();
    EXPECT_TRUE(boxShownContaining("Im Verzeichnis nicht vorhanden", rootPath("cad/fehlt.par")));
    EXPECT_EQ(openedInSolidEdge, 0);

    // This part exists both on disk and in its table, and the table is loaded, so the existence
    // check and GoToDocument can both succeed.
    const QString path = addPart("Welle");
    browser().loadTable(1);
    addUse(91, "maier", "mueller", path);
    messages->CmForwardMDIClick();
    // The message about the missing file is still listed first; the one about the new part stands
    // last.
    messages->DGForward.rows()->moveLast();
    messages->DGForwardDblClick();
    EXPECT_EQ(openedInSolidEdge, 1);
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(MessagePanelTest, AFailingMarkOffersToStopTheNoticesAndYesTurnsBothSwitchesOff)
{
    addUse(91, "maier", "mueller", "/cad/b.par");
    for (QToolButton* toggle : browser().TggBtForward)
        toggle->setChecked(true);
    // The build has to succeed first, so that a current row exists. Renaming the table afterwards
    // makes only the marking fail.
    messages->CmForwardMDIClick();
    connection.execute("ALTER TABLE CheckInOut RENAME TO CheckInOutAlt");
    ui.queueAnswer(ui::Answer::Yes);
    messages->ShowSelectedMessage();
    EXPECT_TRUE(boxShownContaining("Meldungen zum Workflow", "Soll die Benachrichtigung eingestellt werden?"));
    for (QToolButton* toggle : browser().TggBtForward)
        EXPECT_FALSE(toggle->isChecked());
    // ShowSelectedMessage stops the timer before marking, and the answer Yes skips the restart.
    EXPECT_FALSE(browser().TimerWorkflow->isActive());
}

}  // namespace
