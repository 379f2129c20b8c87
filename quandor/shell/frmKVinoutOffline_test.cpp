/*
 * Exercises the offline page through its widgets and recordsets, with order and archive files laid
 * out below orderDirectory. Queue files are written before the window is opened on the page, so
 * that its first reading finds them. Opening a protocol is replaced by a recorder, so the tests
 * compare paths and start no program. Message boxes are answered or announced in advance, and
 * noFurtherBoxes at the end of a test shows that no unexpected one came.
 */
#include "quandor/shell/frmKVinout.h"
#include "quandor/shell/frmKVinoutFixture.h"
#include "platform/ui/PanelStatusBar.h"
#include "testing/core/CutTexts.h"
#include "testing/core/FocusRoads.h"
#include "testing/core/RowClicks.h"

#include "platform/cad/Session.h"
#include "platform/db/Recordset.h"
#include "platform/os/AnsiTextFile.h"
#include "platform/ui/ToolBar.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QStyledItemDelegate>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

#include <utility>

namespace {

class OfflineTest : public FrmKVinoutTest {
protected:
    // Writes a file below orderDirectory, creating missing folders and replacing an existing file.
    // Each line, the last included, is stored in Windows-1252 and ends with CR LF. A failed
    // ASSERT_TRUE leaves only this helper; the calling test runs on.
    void file(const QString& relative, const QStringList& lines)
    {
        const QString path = orderDirectory + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(path).path());
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        for (const QString& line : lines)
            out.write(os::toWindows1252(line).value() + "\r\n");
    }
    // Opens the window and turns to the offline page, tab index 3. The opener is exchanged before
    // the page is shown, and reports success for each path it records. Files meant for the first
    // reading of the queue must exist before this call.
    void startOnOffline()
    {
        prepareDatabase();
        start();
        state.openWithDesktop = [this](const QString& path) {
            opened << path;
            return os::OpenResult::Started;
        };
        window->TabMain->setCurrentIndex(3);
    }
    // Paths handed to the opener, in the order of the calls; stays empty as long as nothing was
    // opened.
    QStringList opened;
};

// The lock buttons of the order toolbar show a lock: "Zeile sperren" the lock of "Auftrag
// sperren" over its marked row, never the trash can of "Auftrag entfernen"; so do the
// unlock buttons with their open lock.
TEST_F(OfflineTest, TheLockButtonsShowALockAndNotTheRemovalsTrashCan)
{
    startOnOffline();
    ui::ToolBar& bar = *window->TlbOrders;
    // Looks the button up by its caption and renders its icon, so that pictures are compared pixel
    // by pixel.
    const auto picture = [&bar](const char* caption) {
        return bar.buttonIcon(bar.indexOf(QString::fromUtf8(caption))).pixmap(16, 16).toImage();
    };
    // The lower rows of a picture, where the lock's body stands.
    const auto lowerRows = [](const QImage& image) { return image.copy(0, 10, image.width(), image.height() - 10); };
    for (const auto& [order, row] : {std::pair{"Auftrag sperren", "Zeile sperren"},
                                     std::pair{"Auftrag entsperren", "Zeile entsperren"}}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(lowerRows(picture(row)), lowerRows(picture(order))) << "the same lock";
        // With the lower rows equal, this difference has to lie in the top ten rows, where the
        // row's mark stands.
        EXPECT_NE(picture(row), picture(order)) << "a row, not the whole order";
        EXPECT_NE(picture(row), picture("Auftrag entfernen"));
    }
    // Guards the comparisons above: a lock and an open lock that looked alike in the lower rows
    // would make them prove little.
    EXPECT_NE(lowerRows(picture("Zeile sperren")), lowerRows(picture("Zeile entsperren")));
}

TEST_F(OfflineTest, TheQueueAndTheArchiveShowTheirRows)
{
    // One order with two drawings, each a line of settings followed by a line with its path; it
    // makes two rows in the queue.
    file(QStringLiteral("PDF1KVP060315143022.kvp"),
         {QStringLiteral("PC12/anna/Kunde A/KVP/Inhaus/0"),
          QStringLiteral("||(2) |PDF |DIN A4 |In Farbe |300 |Hochformat |1,0 |3 |1 |"), QStringLiteral("||/T/a.dft"),
          QStringLiteral("||(2) |PDF |DIN A4 |In Farbe |300 |Hochformat |1,0 |1 |1 |"), QStringLiteral("||/T/b.dft")});
    file(QStringLiteral("PC12/anna/PDF1KVP060315143022.txt"), {QStringLiteral("PC12/anna/Kunde A/KVP/Inhaus/0")});
    file(QStringLiteral("Auftragsarchiv/0603/Kunde A/PlotKVP060301101010.txt"), {QStringLiteral("x/y/1")});
    // The second archive file belongs to the same time stamp, but the archive is expected to count
    // one entry, the Plot file.
    file(QStringLiteral("Auftragsarchiv/0603/Kunde A/VersandE060301101010.txt"), {QStringLiteral("x/y/1")});
    startOnOffline();
    ASSERT_TRUE(window->rsPlotAuftrag);
    EXPECT_TRUE(window->NewOrdersRead);
    EXPECT_EQ(window->LabelAnz[4]->text(), QStringLiteral("2"));
    // b.dft is written second in the order file, yet stands in the first row.
    EXPECT_EQ(window->rsPlotAuftrag->textAt(0, window->rsPlotAuftrag->fieldIndex(QStringLiteral("PlotDateiname"))),
              QStringLiteral("b.dft"));
    // The blank at the end belongs to the expected header text.
    EXPECT_EQ(window->DataGridPlot->model()->headerData(14, Qt::Horizontal).toString(), QStringLiteral("Fehlermeldung "));

    // The handler is called directly, without a mouse click that would choose a row, so the cursor
    // is set by hand.
    window->rsPlotAuftrag->moveFirst();
    window->DataGridPlot_DblClick();
    // The protocol's path joins the first two parts of the order's header with the order's file
    // name: PC12/anna and PDF1KVP060315143022 give PC12/anna/PDF1KVP060315143022.txt.
    EXPECT_EQ(opened, QStringList{orderDirectory + QStringLiteral("/PC12/anna/PDF1KVP060315143022.txt")});

    window->ChOrderArchive->setChecked(true);
    EXPECT_EQ(window->LabelAnz[4]->text(), QStringLiteral("1"));
    const QModelIndex day = window->DGOfflineArchive->model()->index(0, 0);
    // The delegate turns the stored date into text. The digits 060301 in the file name appear as 1
    // March 2006, with German day and month names whatever the machine's locale.
    EXPECT_EQ(qobject_cast<QStyledItemDelegate*>(window->DGOfflineArchive->itemDelegateForColumn(0))
                  ->displayText(day.data(), QLocale()),
              QLocale(QLocale::German).toString(QDate(2006, 3, 1), QStringLiteral("ddd, dd MMM yyyy")));
    EXPECT_TRUE(window->DataGridPlot->isHidden());
    EXPECT_FALSE(window->DGOfflineArchive->isHidden());
    // An archive cannot be started, so the button is disabled and its caption put in parentheses;
    // going back to the queue below must undo both.
    EXPECT_EQ(window->CmStartPlot->text(), QStringLiteral("(Start)"));
    EXPECT_FALSE(window->CmStartPlot->isEnabled());
    window->DGOfflineArchive_DblClick();
    EXPECT_EQ(opened.last(), orderDirectory + QStringLiteral("/Auftragsarchiv/0603/Kunde A/PlotKVP060301101010.txt"));

    window->ChOrderArchive->setChecked(false);
    EXPECT_EQ(window->LabelAnz[4]->text(), QStringLiteral("2"));
    EXPECT_EQ(window->CmStartPlot->text(), QStringLiteral("Start"));
    EXPECT_TRUE(window->CmStartPlot->isEnabled());

    // An opener that finds no program for the protocol says so.
    state.openWithDesktop = [](const QString&) { return os::OpenResult::NotStarted; };
    const QString failedOpen = QStringLiteral("Starten der zugehörigen Anwendung");
    ui.expectBoxContaining(failedOpen, QStringLiteral("konnte nicht gestartet werden."));
    window->DataGridPlot_DblClick();
    EXPECT_TRUE(boxShownContaining(failedOpen, QStringLiteral("PDF1KVP060315143022.txt konnte nicht gestartet werden.")));
    EXPECT_TRUE(noFurtherBoxes());
}

// Ctrl+click on the chosen row of the queue or of the archive takes its highlight away: no
// row is chosen, and the toolbar's commands tell so and act on none.
TEST_F(OfflineTest, ACtrlClickOnTheChosenRowLeavesNoRowForTheCommands)
{
    file(QStringLiteral("PDF1KVP060315143022.kvp"),
         {QStringLiteral("PC12/anna/Kunde A/KVP/Inhaus/0"),
          QStringLiteral("||(2) |PDF |DIN A4 |In Farbe |300 |Hochformat |1,0 |1 |1 |"), QStringLiteral("||/T/b.dft")});
    file(QStringLiteral("PC12/anna/PDF1KVP060315143022.txt"), {QStringLiteral("PC12/anna/Kunde A/KVP/Inhaus/0")});
    file(QStringLiteral("Auftragsarchiv/0603/Kunde A/PlotKVP060301101010.txt"), {QStringLiteral("x/y/1")});
    startOnOffline();
    window->show();
    // The clicks below are meant for a shown, active window, so the test stops here if activation
    // fails.
    ASSERT_TRUE(testing_focus::activated(*window));
    for (const bool archive : {false, true}) {
        SCOPED_TRACE(archive ? "archive" : "queue");
        window->ChOrderArchive->setChecked(archive);
        QTableView& grid = archive ? *window->DGOfflineArchive : *window->DataGridPlot;
        db::Recordset& rows = archive ? *window->rsOfflineArchive : *window->rsPlotAuftrag;
        ASSERT_EQ(grid.model()->rowCount(), 1);
        // A plain click chooses the row first: grid row 0 is position 1 of the recordset.
        clickRow(grid, 0);
        ASSERT_EQ(rows.absolutePosition(), 1);

        // The second click, with Ctrl, clears the selection and must move the cursor to bof. That
        // is the state in which orderToolbarRowChosen warns, since the list still has a row.
        clickRow(grid, 0, Qt::ControlModifier);
        EXPECT_TRUE(grid.selectionModel()->selectedRows().isEmpty());
        EXPECT_TRUE(rows.bof());
        const QString noRow = QStringLiteral("Es ist keine Zeile eines Auftrags ausgewählt!");
        // The answer is queued before the command, because the box comes up while the command
        // runs.
        ui.queueAnswer(ui::Answer::Ok);
        window->OfflineOrderToolbar(QStringLiteral("ViewOrder"));
        EXPECT_TRUE(boxShown(QStringLiteral("Auftrag anschauen"), noRow));
        ui.queueAnswer(ui::Answer::Ok);
        window->OfflineOrderToolbar(QStringLiteral("CheckOkOrder"));
        EXPECT_TRUE(boxShown(archive ? QStringLiteral("Auftrag im Archiv löschen") : QStringLiteral("Auftrag auf 'Erledigt' setzen"),
                            noRow));
        // The row count shows that CheckOkOrder removed no entry; the checks after the loop show
        // the same for the files on the disk.
        EXPECT_EQ(grid.model()->rowCount(), 1);
    }
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(QFile::exists(orderDirectory + QStringLiteral("/PDF1KVP060315143022.kvp")));
    EXPECT_TRUE(QFile::exists(orderDirectory + QStringLiteral("/Auftragsarchiv/0603/Kunde A/PlotKVP060301101010.txt")));
    EXPECT_TRUE(noFurtherBoxes());
}

// Without order files or an archive folder the page has to stay quiet: no row, no opened protocol
// and no box.
TEST_F(OfflineTest, AnEmptyQueueOpensNothingAndAMissingArchiveListsNothing)
{
    startOnOffline();
    EXPECT_FALSE(window->NewOrdersRead);
    window->DataGridPlot_DblClick();
    window->ChOrderArchive->setChecked(true);
    EXPECT_EQ(window->LabelAnz[4]->text(), QStringLiteral("0"));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(OfflineTest, AttachingTakesTheRunningApplicationOrWarnsOnce)
{
    startOnOffline();
    auto session = std::make_shared<cad::Session>();
    // The running session starts hidden and not interactive, so the two checks after attaching can
    // pass only if the call switches both on.
    session->setVisible(false);
    session->setInteractive(false);
    solidEdge.setRunning(session);
    EXPECT_TRUE(window->AttachOrStartSolidEdge());
    EXPECT_TRUE(session->visible());
    EXPECT_TRUE(session->interactive());

    // With no session running and none startable, the call must return false, show one box and set
    // the label.
    solidEdge.setRunning(nullptr);
    solidEdge.setStartable(false);
    ui.queueAnswer(ui::Answer::Ok);
    EXPECT_FALSE(window->AttachOrStartSolidEdge());
    EXPECT_TRUE(boxShown(QStringLiteral("Plotten oder Vertiffen"),
                         QStringLiteral("Solid Edge konnte nicht aufgerufen werden!\r\n\r\n"
                                        "Starten Sie Solid Edge über den Progammaufruf.")));
    EXPECT_EQ(window->Label[109]->text(), QStringLiteral("Kein Aufruf Solid Edge"));
    EXPECT_TRUE(noFurtherBoxes());
}

// The queue and the archive list, each with an order of the office's long names (receiver,
// computer, user and drawing path), show the page's texts whole or shortened with the whole
// text as tooltip.
TEST_F(OfflineTest, TheQueueAndTheArchiveShowOrdersOfLongNamesWhole)
{
    const QString header = QStringLiteral(
        "KONSTRUKTION-ARBEITSPLATZ-07/mueller.hauptkonstruktion/Antriebstechnik Kundenwerk Nord/KVP/Inhaus/0");
    const QString drawing = QStringLiteral("||/srv/Konstruktion/Dokumente und Zeichnungen/Baugruppen/"
                                           "Antriebseinheit_Hauptgetriebe_Rev_C/Antriebseinheit_Hauptgetriebe_Zwischenwelle_lang.dft");
    file(QStringLiteral("PDF1KVP060315143022.kvp"),
         {header, QStringLiteral("||(2) |PDF |DIN A4 |In Farbe |300 |Hochformat |1,0 |3 |1 |"), drawing});
    file(QStringLiteral("Auftragsarchiv/0603/Antriebstechnik Kundenwerk Nord/PlotKVP060301101010.txt"), {header});
    file(QStringLiteral("Auftragsarchiv/0603/Antriebstechnik Kundenwerk Nord/VersandE060301101010.txt"), {header});
    startOnOffline();
    window->show();
    for (const bool archive : {false, true}) {
        window->ChOrderArchive->setChecked(archive);
        QCoreApplication::processEvents();  // the page's layout request
        // Demands a row before the texts are examined, as an empty list would have nothing to cut
        // and pass unnoticed.
        ASSERT_EQ(window->LabelAnz[4]->text(), QStringLiteral("1")) << archive;
        // An empty report means that no text is cut off without a tooltip. FrameBasis[3] limits
        // the search to the offline page.
        EXPECT_EQ(testing_layout::cutTextReport(*window, *window->FrameBasis[3]), "") << archive;
    }
    EXPECT_TRUE(noFurtherBoxes());
}

// The page's status bar shows each of its statuses whole, the longest included.
TEST_F(OfflineTest, TheStatusBarShowsEveryStatusWhole)
{
    startOnOffline();
    window->show();
    for (const char* status : {"Programm wartet in einer Schleife auf den Eingang von Aufträgen.",
                               "Auftrag wurde bearbeite! Das Programm kann bei Bedarf angehalten werden.",
                               "Die Offline-Bearbeitung kann nicht durchgeführt werden, wenn 'Brenvik' geöffnet ist!"}) {
        // Each status is written straight into panel 1, so no offline run is needed to bring it
        // up.
        window->StatBarOfflinePlot->setPanelText(1, QString::fromUtf8(status));
        EXPECT_EQ(testing_layout::cutTextReport(*window->StatBarOfflinePlot), "") << status;
    }
}

}  // namespace
