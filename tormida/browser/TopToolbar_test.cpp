/*
 * The tests press the top toolbar's buttons by caption and check where the browser ends up: the
 * tab, the current row, the clipboard, the boxes and the visible buttons. Each test starts with
 * three parts and one drawing that exist both as files and as rows, because the clipboard search
 * needs the two to agree. Rows added later reach the shown table only through a rebuild. The
 * viewer itself is replaced by a hook whose answer the test controls.
 */
#include "tormida/browser/BrowserTest.h"

#include "platform/db/Recordset.h"
#include "platform/ui/ToolBar.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QTabWidget>

namespace {

// Parts and a drawing whose files exist in the test's folder.
class TopToolbarTest : public BrowserTest {
protected:
    void SetUp() override
    {
        BrowserTest::SetUp();
        // The folder and the rows must exist before load(), since the browser opens its tables
        // then.
        QDir().mkpath(rootPath("cad"));
        for (const char* name : {"Welle", "Lager", "Rad"})
            addFile("PartTabelle", name, ".par");
        addFile("DraftTabelle", "Plan", ".dft");
        browser().load();
        bar = browser().ToolbarSEDokTop;
    }
    // Creates an empty file and inserts its row straight into the database, past the recordset
    // already open. The filename column takes the full path and Dateiname the bare name; the path
    // search depends on the former.
    void addFile(const QString& table, const QString& name, const QString& ending)
    {
        const QString path = rootPath("cad/" + name + ending);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        connection.execute("INSERT INTO " + table + " (DokuBez, RevBez, Dateiname, filename, Status) VALUES (?, '01', ?, ?, 0)",
                           {name, QString(name + ending), path});
    }
    // Looks the button up by the text the click handler also dispatches on, so a renamed button
    // makes the tests fail here.
    void press(const QString& caption) { bar->click(bar->indexOf(caption)); }
    QString current(int tab) { return (*state.TypeRecordset[size_t(tab)])["DokuBez"].text(); }

    ui::ToolBar* bar = nullptr;
};

TEST_F(TopToolbarTest, ThePathOnTheClipboardLeadsBackToItsDocument)
{
    state.SelectedDocument.filename = rootPath("cad/Rad.par");
    press("Pfad in ZwSp");
    EXPECT_EQ(ui.clipboardText(), rootPath("cad/Rad.par"));
    // Moving to the drawings first makes the return to tab 0 visible in the check below.
    browser().SSTabDGDoku->setCurrentIndex(3);
    press("Pfad aus ZwSp");
    EXPECT_EQ(browser().SSTabDGDoku->currentIndex(), 0);
    EXPECT_EQ(current(0), "Rad");

    ui.setClipboardText(rootPath("cad/Plan.dft") + "\r\n");
    press("Pfad aus ZwSp");
    EXPECT_EQ(browser().SSTabDGDoku->currentIndex(), 3) << "a trailing CR LF is dropped; a drawing goes to its tab";

    // Of these three trailing characters two are cut off, so one LF remains in the name and the
    // existing file Lager.par is not found.
    ui.setClipboardText(rootPath("cad/Lager.par") + "\n\r\n");
    ui.expectBoxContaining("Im Verzeichnis nicht vorhanden", "ist im Verzeichnis nicht vorhanden!");
    press("Pfad aus ZwSp");
    EXPECT_TRUE(boxShownContaining("Im Verzeichnis nicht vorhanden", "- Datei wurde im Verzeichnis gelöscht."));

    // This file exists but has no row, so the path passes the file check and fails in the table
    // search.
    QFile(rootPath("cad/Neu.par")).open(QIODevice::WriteOnly);
    ui.setClipboardText(rootPath("cad/Neu.par"));
    ui.expectBoxContaining("Suchergebnis", "ist Bestandteil der Sondertabellen!");
    press("Pfad aus ZwSp");
    EXPECT_TRUE(boxShownContaining("Suchergebnis", "Datei ist in der Tabelle nicht vorhanden!"));
    // The tab was 3 before this press; the failed search still moves to the parts.
    EXPECT_EQ(browser().SSTabDGDoku->currentIndex(), 0);

    // An empty selection copies an empty path, which leaves the clipboard empty for the next
    // press.
    state.SelectedDocument = {};
    press("Pfad in ZwSp");
    ui.expectBox("DA-Zada: Zwischenspeicher", "Der Zwischenspeicher ist leer!");
    press("Pfad aus ZwSp");
    EXPECT_TRUE(boxShown("DA-Zada: Zwischenspeicher", "Der Zwischenspeicher ist leer!"));
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(TopToolbarTest, ARebuildStaysOnTheDocumentAfterAnotherProcessInsertedRows)
{
    // The rows come sorted as Lager, Rad, Welle. After the two inserts Welle moves from third to
    // fifth place, so going back by position would land on Lager; only a search by key passes.
    state.TypeRecordset[0]->moveLast();
    EXPECT_EQ(current(0), "Welle");
    addFile("PartTabelle", "Achse", ".par");
    addFile("PartTabelle", "Bolzen", ".par");
    // Earlier calls are dropped so that the panel call checked below can come only from this
    // rebuild.
    browser().hooks.calls.clear();
    press("Neuaufbau");
    EXPECT_EQ(state.TypeRecordset[0]->recordCount(), 5);
    EXPECT_EQ(current(0), "Welle");
    EXPECT_TRUE(browser().hooks.calls.contains("SetUpdatePanelText(3,)"));
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(TopToolbarTest, TheViewerModeHidesTheOtherCommandsAndGivesThemBack)
{
    // With check-in/out off, leaving the viewer mode must bring back button 12 but not 14 and 15.
    state.CheckInOutOn = 0;
    state.SelectedDocument.filename = rootPath("cad/Welle.par");
    state.SelectedDocument.Dateiname = "Welle.par";
    state.SelectedDocument.Status = 2;
    press("Anschauen");
    EXPECT_EQ(bar->style(4), ui::ButtonStyle::Default) << "the viewer could not show it: nothing changes";
    EXPECT_TRUE(bar->buttonVisible(2));

    // The hook now reports success, which is what lets switchViewerMode go on to change the page.
    browser().hooks.ShowTemplateInSmartView = [](const QString&, const QString&, const QString&, const QString&) {
        return true;
    };
    press("Anschauen");
    EXPECT_EQ(bar->style(4), ui::ButtonStyle::Check);
    EXPECT_TRUE(bar->value(4));
    EXPECT_TRUE(browser().FrmDokuSmartView_Doku->isHidden());
    EXPECT_FALSE(browser().FrmDokuSmartView_SmartView->isHidden());
    // The list samples both ranges that are hidden, 2 to 3 and 6 upwards; the line after it checks
    // that 1, 4 and 5 remain.
    for (int button : {2, 3, 6, 8, 10, 12, 15})
        EXPECT_FALSE(bar->buttonVisible(button)) << button;
    EXPECT_TRUE(bar->buttonVisible(4) && bar->buttonVisible(1) && bar->buttonVisible(5));

    press("Anschauen");
    EXPECT_EQ(bar->style(4), ui::ButtonStyle::Default);
    EXPECT_FALSE(browser().FrmDokuSmartView_Doku->isHidden());
    EXPECT_TRUE(browser().FrmDokuSmartView_SmartView->isHidden());
    EXPECT_TRUE(bar->buttonVisible(2) && bar->buttonVisible(12));
    EXPECT_FALSE(bar->buttonVisible(14) || bar->buttonVisible(15)) << "check-in/out off";
    EXPECT_EQ(browser().LblKopfStatus->text(), " Status 2");
    EXPECT_TRUE(browser().hooks.calls.contains("ClearSmartViewers"));
    EXPECT_TRUE(noFurtherBoxes());
}

}  // namespace
