/*
 * Checks how the browser window FormDAZada sets itself up in load(), what it stores in unload(),
 * and how it paints. The tests put rows into the database and values into state first and load
 * afterwards, then compare widgets, state and the calls recorded in hooks.calls. Where one test
 * needs several start states, it builds a new window on the shared state for each and has its
 * hooks recorded before loading. Message boxes run through ui, so an answer is queued before the
 * step that opens the box.
 */
#include "tormida/browser/BrowserTest.h"
#include "tormida/browser/BrowserTestHooks.h"

#include "platform/cad/SampleDocuments.h"
#include "platform/db/Recordset.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QSet>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

namespace {

class FormDAZadaTest : public BrowserTest {
protected:
    // The rows of a group of the user, "Feld3|Feld4|Feld5".
    QStringList userRows(const QString& group)
    {
        // The group may hold rows of other users. "mueller|" has 8 characters, so mid(8) leaves
        // the fields behind the name: "mueller|Bauteile|-|-" becomes "Bauteile|-|-".
        QStringList rows;
        for (const QString& row : groupRows(group))
            if (row.startsWith("mueller|"))
                rows.append(row.mid(8));
        return rows;
    }
};

TEST_F(FormDAZadaTest, StartTableBauteileLoadsThePartTableAndShowsItsCount)
{
    addDocument("PartTabelle", "W-1", "01", 0);
    addDocument("PartTabelle", "W-2", "01", 3);
    browser().load();
    EXPECT_TRUE(state.BrowserLoaded);
    EXPECT_FALSE(browser().Loading);
    EXPECT_TRUE(browser().PlotNoticeShown);
    EXPECT_EQ(browser().StartStateDbPath, state.DbPath);
    EXPECT_EQ(state.TypeMode[0], 2);
    EXPECT_EQ(browser().SSTabDGDoku->currentIndex(), 0);
    EXPECT_EQ(browser().LabelDAZada->text(), "  Solid Edge - Dokumente, Bauteile, Anzahl: 2");
    EXPECT_EQ(state.TypeCountCaption[0], browser().LabelDAZada->text());
    // Table indexes count from 1, tabs and the arrays in state from 0, so tab 0 and TypeMode[0]
    // belong to table index 1.
    EXPECT_EQ(state.Filter.CurrentTableIndex, 1);
    for (const auto& list : state.Filter.TypeFilterInfoRecordset)
        ASSERT_NE(list, nullptr);
    EXPECT_EQ(state.Filter.TypeMainValueRecordset[7]->recordCount(), 7);
    // Comparing the whole list checks the order too, and that no other hook ran. A new hook call
    // during load() has to be added here.
    EXPECT_EQ(browser().hooks.calls,
              QStringList({"SetUpdatePanelText(3,)", "BuildPartTree",
                           "SetMainWindowCaption(" + state.DbPath + "    Tormida Version 2.7.0)",
                           "FillPlotChoiceLists"}));
    EXPECT_EQ(state.AccessCaption, "Zugriffsberechtigung:             Alle Stati von 0 bis 5");
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(FormDAZadaTest, StartTableZeichnungenSelectsTheDrawingTabForTheTabSwitch)
{
    state.StartTable = "Zeichnungen";
    browser().load();
    EXPECT_EQ(browser().SSTabDGDoku->currentIndex(), 3);
    // The entry has the value it has without any load, so the start did not read the part table on
    // its way to the drawings.
    EXPECT_EQ(state.TypeMode[0], 0);
    EXPECT_EQ(state.TypeMode[3], kModeEmpty) << "the tab switch loads the drawings";
    EXPECT_TRUE(browser().hooks.calls.contains("SetMainToolbarPicture(12)"));
    EXPECT_TRUE(browser().ToolbarSEDok3->isVisible()) << "the drawings' tab shows the drawing toolbar";
    EXPECT_FALSE(browser().ToolbarSEDok4->isVisible());
}

TEST_F(FormDAZadaTest, AccessHeaderFollowsTheRights)
{
    // The rights have to stand before load(), which builds the header from them. Single states are
    // listed by name; the full range reads "Alle Stati von 0 bis 5".
    seeStates({3, 5});
    browser().load();
    EXPECT_EQ(browser().LblZugriffDAZada->text(), "Zugriffsberechtigung:             3=Freigegeben 5=Ungültig;");
    EXPECT_EQ(state.AccessCaption, browser().LblZugriffDAZada->text());
}

TEST_F(FormDAZadaTest, ASecondPressForTheSameDatabaseChangesNothing)
{
    addDocument("PartTabelle", "W-1", "01", 0);
    browser().load();
    db::Recordset* shown = state.TypeRecordset[0].get();
    // This row is in the database but not in the recordset loaded before, so a count still at 1
    // shows that the press read nothing.
    addDocument("PartTabelle", "W-2", "01", 0);
    browser().hooks.calls.clear();
    browser().CmStartPartVonDB->click();
    EXPECT_EQ(state.TypeRecordset[0].get(), shown);
    EXPECT_EQ(state.TypeRecordCount[0], 1);
    EXPECT_TRUE(browser().hooks.calls.isEmpty());

    // The path no longer matches StartStateDbPath, so the press loads again and counts both rows.
    state.DbPath = rootPath("andere.kvdb");
    browser().CmStartPartVonDB->click();
    EXPECT_EQ(state.TypeRecordCount[0], 2);
    EXPECT_EQ(browser().StartStateDbPath, state.DbPath);
}

TEST_F(FormDAZadaTest, ALoadWithoutDatabaseMakesNoInitialState)
{
    state.DatabaseOpen = false;
    state.DbPath.clear();
    browser().load();
    EXPECT_EQ(state.TypeMode[0], 0);
    EXPECT_TRUE(browser().StartStateDbPath.isEmpty());
    // The caption is path, four spaces and version, so an empty path leaves it starting with the
    // spaces. No table was read, hence no calls for the update panel or the part tree.
    EXPECT_EQ(browser().hooks.calls,
              QStringList({"SetMainWindowCaption(    Tormida Version 2.7.0)", "FillPlotChoiceLists"}));
}

TEST_F(FormDAZadaTest, WorkflowTimerAndSearchList)
{
    struct Case {
        int interval;
        int16_t forwardOn;
        bool running;
        QString caption;
    };
    // The caption writes 12000 ms as seconds in the default locale: "12,0" in German, "12.0" in C.
    // The default holds for the whole process, which is why it is set back at the end.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The timer needs both an interval above 0 and ForwardOn set. With interval 0 the first
    // caption wins although ForwardOn is 1; with ForwardOn 0 the interval of 12000 has no effect.
    const Case cases[] = {{0, 1, false, "Zeitintervall = 0. Es erfogt keine Benachrichtigung."},
                          {12000, 1, true, "Innerhalb 12,0 Sek. benachrichtigen Ja/Nein."},
                          {12000, 0, false, "Sofort benachrichtigen Ja / Nein"}};
    // Entries 1 and 6 are filled with gaps around them. The list skips the empty ones, so
    // "Flansch" from entry 6 becomes item 1.
    state.SearchTermHistory[1] = "Welle";
    state.SearchTermHistory[6] = "Flansch";
    for (const Case& c : cases) {
        state.WriteDbInterval = c.interval;
        state.ForwardOn = c.forwardOn;
        // A new window per case, because load() takes the interval and ForwardOn from state.
        browser::FormDAZada window(state);
        browser::recordBrowserHookCalls(window.hooks);
        window.load();
        EXPECT_EQ(window.TimerWorkflow->isActive(), c.running) << c.interval;
        EXPECT_EQ(window.FrmForwardMessage->title(), c.caption);
        if (c.running) {
            EXPECT_EQ(window.TimerWorkflow->interval(), 12000);
        }
        ASSERT_EQ(window.CombSuchStr->count(), 2);
        EXPECT_EQ(window.CombSuchStr->itemText(1), "Flansch");
    }
    QLocale::setDefault(QLocale::c());
}

TEST_F(FormDAZadaTest, UnloadStoresSearchWordsStartTableAndOrderChoices)
{
    addRow("mueller", "Suchen/Filtern", "Text0", "alt");
    addRow("mueller", "Starttabelle", "Bauteile");
    addRow("mueller", "OfflineDaten", "Plot", "(1)", "Export");
    browser().load();
    state.SearchTermHistory = {};
    state.SearchTermHistory[2] = "Welle";
    // 60 characters, ten more than are stored. The cut takes them from the front, so the 50 of 'b'
    // remain.
    state.SearchTermHistory[5] = QString(10, u'a') + QString(50, u'b');
    state.CurrentOrderKind.clear();
    state.OutputNameOption = "(2)";
    state.CurrentModelOrderKind.clear();
    browser().SSTabDGDoku->setCurrentIndex(6);
    browser().unload();
    // The old Text0 row is gone because its entry is now empty, and empty entries get no rows. "-"
    // stands for a field without a value.
    EXPECT_EQ(userRows("Suchen/Filtern"), QStringList({"Text2|Welle|-", "Text5|" + QString(50, u'b') + "|-"}));
    EXPECT_EQ(state.SearchTermHistory[5], QString(50, u'b'));
    EXPECT_EQ(userRows("Starttabelle"), QStringList({"Bauteile|-|-"}));
    // The fields are the order kind, the output name option and the model order kind. An empty
    // kind is stored as "Leer", so the old "Plot" and "Export" do not survive.
    EXPECT_EQ(userRows("OfflineDaten"), QStringList({"Leer|(2)|Leer"}));
    EXPECT_EQ(state.TypeRecordset[0], nullptr);
    EXPECT_TRUE(browser().hooks.calls.contains("DetachViewers"));
}

TEST_F(FormDAZadaTest, UnloadOnTheDrawingTabStoresZeichnungenAndWithoutDatabaseNothing)
{
    addRow("mueller", "Starttabelle", "Bauteile");
    browser().load();
    browser().SSTabDGDoku->setCurrentIndex(3);
    // Closed after load(), so unload() alone meets the missing database. It then writes neither
    // search words nor start table.
    state.DatabaseOpen = false;
    state.SearchTermHistory[0] = "Welle";
    browser().unload();
    EXPECT_EQ(userRows("Starttabelle"), QStringList({"Bauteile|-|-"}));
    EXPECT_TRUE(userRows("Suchen/Filtern").isEmpty());

    // The second unload() of the same window finds tab 3 still selected and now writes: "Bauteile"
    // is replaced, not joined by a second row.
    state.DatabaseOpen = true;
    browser().unload();
    EXPECT_EQ(userRows("Starttabelle"), QStringList({"Zeichnungen|-|-"}));
}

TEST_F(FormDAZadaTest, CheckInOutOffHidesInBenutzungAndItsSeparator)
{
    for (int16_t on : {0, 1, 2}) {
        state.CheckInOutOn = on;
        browser::FormDAZada window(state);
        browser::recordBrowserHookCalls(window.hooks);
        window.load();
        // Checked in the hidden case too: hiding leaves the button at index 14, so fixed button
        // numbers keep their meaning.
        EXPECT_EQ(window.ToolbarSEDokTop->caption(14), "In Benutzung..");
        EXPECT_EQ(window.ToolbarSEDokTop->buttonVisible(14), on != 0);
        EXPECT_EQ(window.ToolbarSEDokTop->buttonVisible(15), on != 0);
    }
}

TEST_F(FormDAZadaTest, PdfStoragePlaceIsShownWithoutAnyBox)
{
    struct Case {
        int16_t place;
        bool beside;
        bool folder;
        int16_t after;
    };
    state.PdfDefaults.PdfFolder = "/home/pdf";
    // Place 1 checks the first box, 2 the second and 3 both. 0 and 7 lie outside that range and
    // become 3, in state as well as on the boxes.
    for (const Case& c : {Case{1, true, false, 1}, Case{2, false, true, 2}, Case{0, true, true, 3},
                          Case{3, true, true, 3}, Case{7, true, true, 3}}) {
        state.PdfDefaults.StoragePlace = c.place;
        browser::FormDAZada window(state);
        browser::recordBrowserHookCalls(window.hooks);
        window.load();
        EXPECT_EQ(window.ChSavePDF[0]->isChecked(), c.beside) << c.place;
        EXPECT_EQ(window.ChSavePDF[1]->isChecked(), c.folder) << c.place;
        EXPECT_EQ(state.PdfDefaults.StoragePlace, c.after);
        EXPECT_EQ(window.FrmPlotversand[23]->title(), "Speicherort-Nr. = " + QString::number(c.after));
        EXPECT_EQ(window.TxtFolderPDF->text(), "/home/pdf");
    }
    // Setting the boxes during load() must not ask for a place, although a user who clears both is
    // asked. The windows share ui, so one check covers them.
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(FormDAZadaTest, ClearingBothPdfBoxesAsksForAStoragePlace)
{
    browser().load();
    ui.queueAnswer(ui::Answer::Ok);
    browser().ChSavePDF[0]->setChecked(false);
    EXPECT_TRUE(boxShownContaining("Speicherort der PDF-Datei", "Es muss ein Speicherort definiert sein!"));
    // The place stays 0 after the answer; it is load() that turns a 0 into 3.
    EXPECT_EQ(state.PdfDefaults.StoragePlace, 0);
    EXPECT_EQ(browser().FrmPlotversand[23]->title(), "Speicherort-Nr. = 0");
}

TEST_F(FormDAZadaTest, ToolbarsAndImageListsAfterTheSetUp)
{
    browser().load();
    browser::FormDAZada& w = browser();
    EXPECT_EQ(w.images.ImageListCm.count(), 30);
    EXPECT_EQ(w.images.ImgListDoku.count(), 16);
    EXPECT_EQ(w.images.ImgLstPlot[1].count(), 20);
    // Buttons count from 1, so the last of the 15 is the separator behind "In Benutzung..", which
    // stands at 14.
    EXPECT_EQ(w.ToolbarSEDokTop->buttonCount(), 15);
    EXPECT_EQ(w.ToolbarSEDokTop->indexOf("Neuaufbau"), 2);
    EXPECT_EQ(w.TlbOrders->indexOf("     Neuaufbau"), 2);
    EXPECT_EQ(w.TlbAssembMadeOf->indexOf("   Pfad in ZwSp"), 4);
    EXPECT_EQ(w.ToolbarSEDok2->style(6), ui::ButtonStyle::DropDown);
    EXPECT_EQ(w.TBarFavVerlassen->buttonCount(), 7);
    EXPECT_FALSE(w.TBarFavVerlassen->buttonEnabled(2));
    EXPECT_FALSE(w.TbarForwardVerl->buttonEnabled(4));
    EXPECT_EQ(w.tlbPlotOrder[3]->style(2), ui::ButtonStyle::Placeholder);

    EXPECT_TRUE(w.ToolbarSEDok4->isVisible());
    EXPECT_FALSE(w.ToolbarSEDok3->isVisible());
    // The task toolbars share one left edge, the designed one or right of it where the
    // filter row needs the room.
    EXPECT_EQ(w.ToolbarSEDok3->x(), w.ToolbarSEDok4->x());
    EXPECT_GE(w.ToolbarSEDok4->x(), ui::twipsToPixels(6225));
    EXPECT_FALSE(w.FrmPlotversand[9]->isVisible());
    EXPECT_FALSE(w.FrmPlotversand[18]->isVisible());
    EXPECT_EQ(w.LblPlotTask[7]->text(), "Keine Auftragsdaten");
    // RegisterSwitch hides FrmFavoriten, and inside a hidden frame isVisible() is false for both
    // toolbars. isVisibleTo tells which one would show with the frame.
    EXPECT_FALSE(w.TBarFavVerwalten->isVisibleTo(w.FrmFavoriten));
    EXPECT_TRUE(w.TBarFavVerlassen->isVisibleTo(w.FrmFavoriten));
    EXPECT_FALSE(w.TbarForwardVerw->isVisibleTo(w.FrmForward));

    // QIcon has no comparison; copies of one icon share their cacheKey, so equal keys mean the
    // same picture. 15 is the icon for a table without a filter to lift.
    EXPECT_EQ(w.ToolbarSEDok2->buttonIcon(8).cacheKey(), w.images.ImgListDoku.icon(15).cacheKey());
    EXPECT_EQ(w.ToolbarSEDok2->buttonToolTip(8), "Zum Anfang der Tabelle");
    for (ui::ToolBar* bar : {w.TlbAssembMadeOf, w.TlbDrawingMadeOf, w.TlbWeldMadeOf})
        EXPECT_TRUE(bar->buttonIcon(8).isNull());
    for (ui::ToolBar* bar : {w.TlbModellInDraft, w.TlbPartInAssemb, w.TlbAssembInWeld})
        EXPECT_FALSE(bar->buttonIcon(8).isNull());
    EXPECT_EQ(w.LblHeadForward->text(), "Anwender:");
    EXPECT_TRUE(w.LblMsgForward[0]->icon().isNull());
}

TEST_F(FormDAZadaTest, MessageSwitchesFollowTheImmediateNotices)
{
    state.ForwardOn = 1;
    // One notice on and one off, so that both pictures are checked: icon 7 for on, icon 8 for off.
    state.NotifyImmediately = {true, false};
    browser().load();
    browser::FormDAZada& w = browser();
    EXPECT_EQ(w.LblHeadForward->text(), " Nachrichten für Anwender: mueller");
    EXPECT_TRUE(w.TggBtForward[0]->isChecked());
    EXPECT_FALSE(w.TggBtForward[1]->isChecked());
    EXPECT_EQ(w.LblMsgForward[0]->icon().cacheKey(), w.images.ImgForward.icon(7).cacheKey());
    EXPECT_EQ(w.LblMsgForward[1]->icon().cacheKey(), w.images.ImgForward.icon(8).cacheKey());
    EXPECT_TRUE(w.hooks.calls.contains("TggBtForwardChanged(0)"));
}

TEST_F(FormDAZadaTest, LayoutStatusBarAndTabs)
{
    // Special names count from 0 and their tabs from 5, so entry 1 names tab 5 + 1 = 6.
    state.SpecialTableNames[1] = "Normteile";
    state.PropertyDisplayNames[FinderNameProjekt] = "Auftrag";
    browser().load();
    browser::FormDAZada& w = browser();
    EXPECT_EQ(w.size(), QSize(ui::twipsToPixels(12765), ui::twipsToPixels(9030)));
    EXPECT_EQ(w.StatusBarDatei->panelCount(), 4);
    EXPECT_EQ(w.StatusBarDatei->panelText(1), "Dateiname");
    EXPECT_EQ(w.StatusBarDatei->panelText(3), "Pfadname");
    EXPECT_EQ(w.StatusBarDatei->panelBevel(4), ui::Bevel::Inset);
    EXPECT_EQ(w.SSTabDGDoku->tabText(4), "Schweißteile");
    EXPECT_EQ(w.SSTabDGDoku->tabText(6), "Normteile");
    EXPECT_EQ(w.LblInfo[28]->text(), "Auftrag");
    EXPECT_EQ(w.LblInfo[14]->text(), "Geändert");
    EXPECT_TRUE(w.FrmEinzelDoku->isVisible());
    EXPECT_FALSE(w.FrmPlotauftrag->isVisible());
    EXPECT_FALSE(w.FrmOrders->isVisible());
    EXPECT_TRUE(w.FrmDokuSmartView_Doku->isVisible());
    EXPECT_FALSE(w.FrmDokuSmartView_SmartView->isVisible());
    EXPECT_EQ(w.CmShowFilterwerte->text(), "Anzeigen der Filterwerte >>");
    // The file's bar and its status stand whole in their frame: no line of their text is cut.
    for (const QWidget* bottom : {static_cast<QWidget*>(w.StatusBarDatei), static_cast<QWidget*>(w.LblKopfStatus)})
        EXPECT_TRUE(bottom->parentWidget()->rect().contains(bottom->geometry())) << bottom->metaObject()->className();
}

TEST_F(FormDAZadaTest, ThirtyUsersFillTheFirst25ForwardingLabels)
{
    // Padding to two digits makes name order equal number order, so label 24 holds "user24";
    // unpadded and sorted by name it would be "user4".
    for (int i = 0; i < 30; ++i)
        addRow(QStringLiteral("user%1").arg(i, 2, 10, QChar('0')), "Berechtigung", "0_Status", "1");
    browser().load();
    // A child of a hidden frame does not report itself visible, so the frame is shown before its
    // labels are checked.
    browser().FrmInfoToUser->show();
    QPixmap symbol(16, 16);
    symbol.fill(Qt::blue);
    ui.queueAnswer(ui::Answer::Ok);
    startup::FillForwardUserList(connection, ui, &mainWindow, browser().forwardUserControls(symbol));
    EXPECT_TRUE(boxShown("Weiterleiten im lokalen Netz", "Das Formular ist auf max. 25 Anwender ausgelegt!"));
    EXPECT_EQ(browser().LblUser[24]->text(), "user24");
    EXPECT_TRUE(browser().LblUser[24]->isVisible());
    // Label 24 is the 25th, 24 steps of 300 below the first: 615 + 300 * 24 = 7815 twips. Five of
    // the 30 users get no label.
    EXPECT_EQ(browser().FrmInfoToUser->height(), ui::twipsToPixels(615 + 300 * 24));
}

TEST_F(FormDAZadaTest, ScreenshotOfTheBrowserOnTheDemoDatabase)
{
    const cad::SampleSet samples = cad::writeSampleDocuments(rootPath("Beispiele"), 0);
    const QString demo = rootPath("Demo.kvdb");
    QProcess tool;
    tool.start(KELVANA_DB_TOOL, {"demo", demo, samples.folder});
    ASSERT_TRUE(tool.waitForFinished(120000));
    ASSERT_EQ(tool.exitCode(), 0);
    state.DbConnection = db::Connection::open(demo);
    state.DbPath = demo;
    // Counted from the database instead of written down, so the expected caption follows the demo
    // data.
    const int parts = int(db::Recordset(state.DbConnection, "SELECT DokuBez FROM PartTabelle").recordCount());
    ASSERT_GT(parts, 0);

    browser().load();
    EXPECT_EQ(browser().LabelDAZada->text(), "  Solid Edge - Dokumente, Bauteile, Anzahl: " + QString::number(parts));
    const QImage image = browser().grab().toImage();
    QSet<QRgb> colours;
    // Every second pixel in both directions is a quarter of the image and enough here: a window
    // that failed to paint would have few colours.
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 20);

    const QString buildDir = qEnvironmentVariable("KELVANA_BUILD_DIR", root());
    const QString folder = QDir(buildDir).filePath("screenshots");
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(image.save(QDir(folder).filePath("tormida-browser.png")));
}

}  // namespace
