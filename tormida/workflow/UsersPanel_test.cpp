#include "tormida/workflow/PanelTest.h"

#include "platform/db/Recordset.h"
#include "platform/ui/ToolBar.h"
#include "testing/core/CutTexts.h"
#include "testing/database/RowNumberTaken.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

class UsersPanelTest : public PanelTest {
protected:
    // The users list as "Message:user:computer:file", in its order.
    QStringList listed()
    {
        QStringList rows;
        db::Recordset* list = users->DGNutzer.rows();
        for (int row = 0; list && row < list->recordCount(); ++row)
            rows.append(list->textAt(row, list->fieldIndex("Message")) + ":"
                        + list->textAt(row, list->fieldIndex("AnwenderNutzer")) + ":"
                        + list->textAt(row, list->fieldIndex("RechnerNutzer")) + ":"
                        + list->textAt(row, list->fieldIndex("DateinameNutzer")));
        return rows;
    }
    void openPanel() { press(browser().ToolbarSEDokTop, "In Benutzung.."); }
    void markRow(int row)
    {
        users->DGNutzer.rows()->setAbsolutePosition(row + 1);
        users->DGNutzerClick();
    }
    static int usedSlots(const mainwindow::WatchList& list)
    {
        int used = 0;
        for (const auto& entry : list)
            used += entry[5].isEmpty() ? 0 : 1;
        return used;
    }
};

TEST_F(UsersPanelTest, TheListsLeaveOutThisUsersOwnRowsOnThisComputerUnlessAsked)
{
    addUse(1, "schulz", "PC2", "/cad/a.par");
    addUse(1, "mueller", "PC1", "/cad/b.par");
    addUse(1, "mueller", "PC3", "/cad/c.par");
    addUse(2, "maier", "PC1", "/cad/d.par");
    state.WatchListInWork[3][5] = "/cad/a.par";
    state.WatchListInWork[4][5] = "/CAD/C.PAR";
    openPanel();
    EXPECT_EQ(listed(), QStringList({"J:schulz:PC2:a.par", "N:mueller:PC3:c.par"}))
        << "a watched path marks J; one in other case does not";
    users->ChBenutzEigen->click();
    EXPECT_EQ(listed(), QStringList({"J:schulz:PC2:a.par", "N:mueller:PC1:b.par", "N:mueller:PC3:c.par"}));
    press(browser().TbarNutzVerwalten, "In Durchsicht");
    EXPECT_EQ(users->LblKopfNutzer->text(), "Im Viewer geöffnete Dateien.");
    EXPECT_EQ(listed(), QStringList({"N:maier:PC1:d.par"}));

    state.CheckInOutOn = 0;
    users->ChBenutzEigenClick();
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(UsersPanelTest, AMarkTakesTheLowestFreeEntryAndUnmarkingFreesItsEntries)
{
    addUse(1, "schulz", "PC2", "/cad/a.par");
    addUse(2, "maier", "PC2", "/cad/a.par");
    state.WatchListInWork[0][5] = "/cad/x.par";
    openPanel();
    markRow(0);
    EXPECT_EQ(state.WatchListInWork[1][5], "/cad/a.par");
    EXPECT_EQ(state.WatchListInWork[1][3], "schulz");
    EXPECT_EQ(listed(), QStringList({"J:schulz:PC2:a.par"}));
    state.WatchListInWork[5][5] = "/cad/a.par";
    markRow(0);
    EXPECT_EQ(usedSlots(state.WatchListInWork), 1) << "every in-work entry of the path is freed";

    press(browser().TbarNutzVerwalten, "In Durchsicht");
    state.WatchListInReview[0] = {"", "", "", "maier", "PC9", "", ""};
    state.WatchListInReview[0][5] = "/cad/a.par";
    markRow(0);
    EXPECT_EQ(state.WatchListInReview[1][4], "PC2");
    markRow(0);
    EXPECT_EQ(usedSlots(state.WatchListInReview), 1) << "only the review entry of the row's user and computer goes";
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(UsersPanelTest, AMarkIsRefusedWithoutAnIntervalOrAFreeEntry)
{
    addUse(1, "schulz", "PC2", "/cad/a.par");
    openPanel();
    state.WriteDbInterval = 0;
    ui.queueAnswer(ui::Answer::Ok);
    markRow(0);
    EXPECT_TRUE(boxShown("Keine Benachrichtigung möglich", "Zeitintervall = 0. Es erfogt keine Benachrichtigung!"));
    state.WriteDbInterval = 5000;
    for (auto& entry : state.WatchListInWork)
        entry[5] = "/cad/voll.par";
    ui.queueAnswer(ui::Answer::Ok);
    markRow(0);
    EXPECT_TRUE(boxShown("Meldung bei Beendigung", "Es können nur 100 Meldungen gespeichert werden!"));
    EXPECT_EQ(listed(), QStringList({"N:schulz:PC2:a.par"}));
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(UsersPanelTest, TheComputerViewListsAndDeletesOnlyThisUsersRowsOnThisComputer)
{
    addUse(1, "mueller", "PC1", "/cad/a.par");
    addUse(2, "mueller", "PC1", "/cad/b.par");
    addUse(3, "mueller", "PC1", "/cad/c.par");
    addUse(1, "schulz", "PC1", "/cad/d.par");
    addUse(1, "mueller", "PC2", "/cad/e.par");
    openPanel();
    press(browser().TbarNutzVerwalten, "Verwalten.....");
    EXPECT_EQ(users->LblKopfNutzer->text(), "Rechner: PC1");
    EXPECT_EQ(users->DGRechner.rows()->recordCount(), 3);
    users->ChBenutzInArbeit->click();
    EXPECT_EQ(users->DGRechner.rows()->recordCount(), 1);
    users->ChBenutzInDurchsicht->click();
    EXPECT_TRUE(users->ChBenutzInArbeit->isChecked()) << "one box stays ticked";
    EXPECT_EQ(users->DGRechner.rows()->recordCount(), 1);
    press(browser().TbarNutzVerlassen, "Alle löschen");
    EXPECT_EQ(uses(), QStringList({"1:mueller:PC2:e.par", "1:schulz:PC1:d.par", "2:mueller:PC1:b.par",
                                   "3:mueller:PC1:c.par"}));
    press(browser().TbarNutzVerlassen, "Verlassen");
    EXPECT_EQ(users->LblKopfNutzer->text(), "In Solid Edge geöffnete Dateien.");
    EXPECT_TRUE(browser().TbarNutzVerwalten->value(2));
}

TEST_F(UsersPanelTest, TheComputerViewsDeletionsLeaveTheRowThatTookAListedRowsNumber)
{
    using row_number_taken::CheckInOutForm;
    const db::Connection other = db::Connection::open(databasePath());
    const QString othersRow = QStringLiteral("1:schulz:CAD-2:fremd.par");
    const struct {
        const char* caption;
        QStringList rowsAfter;
        int listedAfter;
    } cases[] = {
        {"Zeile löschen", {"1:mueller:PC1:a.par", othersRow}, 1},
        {"Alle löschen", {othersRow}, 0},
    };
    openPanel();
    for (const CheckInOutForm form : {CheckInOutForm::KeptNumbers, CheckInOutForm::ReusedNumbers}) {
        row_number_taken::useForm(connection, form);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(row_number_taken::nameOf(form)) + " " + c.caption);
            connection.execute("DELETE FROM CheckInOut");
            addUse(1, "mueller", "PC1", "/cad/a.par");
            addUse(2, "mueller", "PC1", "/cad/b.par");
            const qint64 shown = connection.firstRow("SELECT max(rowid) FROM CheckInOut")->at(0).toLongLong();
            press(browser().TbarNutzVerwalten, "Verwalten.....");
            users->DGRechner.rows()->moveLast();
            // While the list stands, the listed row b.par goes and another user's row is written.
            const qint64 taken = row_number_taken::replaceLastRow(other);
            EXPECT_EQ(taken == shown, form == CheckInOutForm::ReusedNumbers);
            press(browser().TbarNutzVerlassen, QString::fromUtf8(c.caption));
            EXPECT_EQ(uses(), c.rowsAfter);
            EXPECT_EQ(users->DGRechner.rows()->recordCount(), c.listedAfter);
            press(browser().TbarNutzVerlassen, "Verlassen");
        }
    }
}

TEST_F(UsersPanelTest, TheChosenDocumentInWorkElsewhereEnablesTheUsersButtonOnItsRow)
{
    addUse(1, "schulz", "PC2", "/cad/a.par");
    addUse(1, "maier", "PC3", "/cad/b.par");
    state.SelectedDocument.filename = "/cad/b.par";
    openPanel();
    EXPECT_TRUE(browser().CmListBenutzer->isEnabled());
    EXPECT_TRUE(users->LblMyDocuOpenBy->isEnabled());
    EXPECT_EQ(users->DGNutzer.rows()->currentIndex(), 1);

    state.SelectedDocument.filename = "/cad/frei.par";
    press(browser().TbarNutzVerwalten, "Geöffnet");
    EXPECT_FALSE(browser().CmListBenutzer->isEnabled());
}

TEST_F(UsersPanelTest, TheTopToolbarsPanelsCloseEachOtherAndNeedCheckInOut)
{
    ui::ToolBar* top = browser().ToolbarSEDokTop;
    press(top, "Favoriten....");
    EXPECT_FALSE(browser().FrmFavoriten->isHidden());
    EXPECT_TRUE(top->value(12));
    openPanel();
    EXPECT_TRUE(browser().FrmFavoriten->isHidden());
    EXPECT_FALSE(top->value(12));
    EXPECT_TRUE(top->value(14));
    EXPECT_FALSE(browser().FrmNutzer->isHidden());
    browser().SSTabDGDoku->setCurrentIndex(2);
    EXPECT_TRUE(browser().FrmNutzer->isHidden()) << "a tab change closes the panel";
    EXPECT_FALSE(top->value(14));

    state.CheckInOutOn = 0;
    ui.queueAnswer(ui::Answer::Ok);
    openPanel();
    EXPECT_TRUE(boxShownContaining("CheckInOut der Benutzung", "Spalte 'Feld4' = '1'"));
    EXPECT_TRUE(browser().FrmNutzer->isHidden());
    EXPECT_TRUE(noFurtherBoxes());
}

}  // namespace

namespace {

// Both side panels show every text whole as the user gets them: the title below the
// panel's toolbar, the users button beside its caption, the lists' column captions whole.
TEST_F(UsersPanelTest, BothPanelsShowTheirTextsWhole)
{
    addUse(1, "schulz", "PC2", "/cad/a.par");
    browser().show();
    openPanel();
    EXPECT_EQ(testing_layout::cutTextReport(browser(), *browser().FrmNutzer), "");
    press(browser().ToolbarSEDokTop, "Favoriten....");
    EXPECT_EQ(testing_layout::cutTextReport(browser(), *browser().FrmFavoriten), "");
}

}  // namespace
