#include "quandor/shell/frmKVinout.h"
#include "quandor/shell/QuandorTestHooks.h"
#include "quandor/shell/frmKVinoutFixture.h"

#include "platform/cad/AutomationFactory.h"
#include "platform/cad/Document.h"
#include "platform/cad/SampleDocuments.h"
#include "platform/cad/Session.h"
#include "platform/cad/SessionConnector.h"
#include "platform/db/Recordset.h"
#include "platform/os/Folders.h"
#include "platform/os/WindowRegistration.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ProgramEnded.h"
#include "platform/ui/ToolBar.h"
#include "common/startup/LocalFolderTree.h"
#include "platform/db/Transaction.h"
#include "quandor/journal/BatchJournal.h"
#include "quandor/shell/CheckAlreadyRunning.h"
#include "quandor/shell/QuandorState.h"
#include "testing/core/CutTexts.h"
#include "testing/core/HookWiring.h"
#include "testing/database/IniTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSet>
#include <QTabWidget>
#include <QTimer>

#include <memory>

namespace {

// The leading blanks set the version apart from the database path in front of it. Without a
// database they stay, and this text is the whole window title.
const QString kVersionCaption = QStringLiteral("    Quandor Version 2.7.0");

// There is no start() here: the hooks must be in place after the constructor alone.
TEST_F(FrmKVinoutTest, TheWindowWiresEveryHookWhenItIsMade)
{
    frmKVinout window(state);
    expectEveryHookWired(window.hooks, {HOOK(CreatePlotOrderRecordset), HOOK(ReadOfflineOrders),
                                        HOOK(ChOrderArchiveClick), HOOK(OfflineOrderCount), HOOK(CollectOrderFiles),
                                        HOOK(BuildOrderOverview), HOOK(OptOrderStatusClick), HOOK(MapiLogoff),
                                        HOOK(MailPageSetup), HOOK(SelectOrderFromFileList)});
    expectNamedHooksWired(window, {HOOK(offlinePrinters)});
}

// Compares the window with the settings that prepareDatabase() lays down, so a change to those
// settings needs a matching change here.
TEST_F(FrmKVinoutTest, OpensOnTheDatabaseWithItsSettings)
{
    prepareDatabase();
    start();
    EXPECT_TRUE(noFurtherBoxes());
    EXPECT_FALSE(state.LoadInProgress);
    EXPECT_TRUE(state.DatabaseOpen);
    EXPECT_TRUE(state.DbConnected);
    EXPECT_TRUE(window->TabMain->isEnabled());
    EXPECT_TRUE(window->OpDateiTyp[0]->isChecked());
    EXPECT_TRUE(window->FrameSE0->isEnabled());
    EXPECT_EQ(window->FileCurrent->pattern(), "*.par;*.dft;*.asm;*.psm;*.pwd");
    EXPECT_TRUE(window->tbrInputZT->isEnabled());
    EXPECT_FALSE(window->CmEintragDB->isEnabled());
    EXPECT_FALSE(window->CmEintragDBZw->isEnabled());
    // The table must exist before its count is read, hence the assertion that ends the test on
    // failure; a fresh start leaves it empty.
    ASSERT_TRUE(state.IntermediateTable);
    EXPECT_EQ(state.IntermediateTable->recordCount(), 0);
    EXPECT_EQ(window->Label[83]->text(), databasePath());
    EXPECT_EQ(window->TxtBearbStatus->text(), "2");
    EXPECT_EQ(window->TxtRevTrenn->text(), "_");
    EXPECT_EQ(window->TxtRevZchn->text(), "a");
    EXPECT_EQ(window->TxtIntUhr->text(), "3");
    // The box holds the bare hour, and the state turns it into a time: "3" becomes 3:00.
    EXPECT_EQ(state.DiffUhrTime.time(), QTime(3, 0));
    EXPECT_EQ(window->windowTitle(), databasePath() + kVersionCaption);
    EXPECT_EQ(window->LblEigenMitte[QuandorNameProjekt]->text(), "Auftrag");
    EXPECT_EQ(window->OpFolder[5]->text(), "Normteile prüfen");
    EXPECT_EQ(window->TxtPlotVersandFolder->text(), orderDirectory);
    EXPECT_EQ(window->CbRang->count(), 9);
    EXPECT_EQ(window->CbRang->currentText(), "9");
    EXPECT_EQ(window->CbTimeInterval->count(), 7);
    EXPECT_EQ(window->CbTimeInterval->currentText(), "10");
    // The list offers seconds while the timer counts milliseconds, so "10" gives 10000. The timer
    // is set but must not run yet.
    EXPECT_EQ(window->TimerOfflinePlot->interval(), 10000);
    EXPECT_FALSE(window->TimerOfflinePlot->isActive());
    EXPECT_EQ(window->Label[106]->text(), "     Zeitintervall = 10 Sek.;    Startzeit 00:00");
    EXPECT_EQ(state.events.EventMode, 1);
    EXPECT_TRUE(state.DateCheckOff);
    EXPECT_EQ(state.SolidEdgePattern, "*.par;*.dft;*.asm;*.psm;*.pwd");
    EXPECT_TRUE(state.SEFileProperties);
    EXPECT_TRUE(state.RevisionManagerApp);
    // The start also creates these working folders below the base folder.
    for (const char* folder : {"SolidEdge_Dokumente", "Dokumente_Prio", "Datenbank_Pfad", "Offline_Versand"})
        EXPECT_TRUE(QFileInfo(base + "/" + folder).isDir()) << folder;
}

// Without prepareDatabase() the start warns once and still opens, but with the main tabs locked
// and the file list filtered to database files, so that the user can pick one.
TEST_F(FrmKVinoutTest, OpensWithoutDatabaseOnDatabaseFiles)
{
    ui.queueAnswer(ui::Answer::Ok);
    start();
    EXPECT_TRUE(boxShownContaining(QStringLiteral("Eintrag in der Kelvana.ini"),
                                   QStringLiteral("Kein oder falscher Eintrag in der Kelvana.ini!\r\n")));
    EXPECT_TRUE(noFurtherBoxes());
    EXPECT_FALSE(state.DatabaseOpen);
    EXPECT_FALSE(window->TabMain->isEnabled());
    EXPECT_TRUE(window->OpDateiTyp[1]->isChecked());
    EXPECT_FALSE(window->FrameSE0->isEnabled());
    EXPECT_EQ(window->FileCurrent->pattern(), "*.kvdb");
    EXPECT_FALSE(window->tbrInputZT->isEnabled());
    EXPECT_FALSE(state.IntermediateTable);
    EXPECT_EQ(window->Label[83]->text(),
              "Es muss eine Datenbank ausgewählt werden (Filter *.kvdb ist eingestellt)!");
    EXPECT_EQ(window->windowTitle(), kVersionCaption);
    // The caption is put together from a name kept in the database and a fixed word. With no
    // database the name is missing, and only " prüfen" with its leading blank is left.
    EXPECT_EQ(window->OpFolder[5]->text(), " prüfen");
    EXPECT_EQ(window->CbRang->count(), 9);
}

// The window has one fixed size, and neither a resize nor maximizing may change it.
TEST_F(FrmKVinoutTest, ResizingSnapsBackAndTheWindowIsDrawn)
{
    prepareDatabase();
    start();
    window->show();
    const QSize fixed = window->size();
    EXPECT_EQ(fixed, QSize(939, 673));
    window->resize(400, 300);
    window->showMaximized();
    EXPECT_EQ(window->size(), fixed);

    // Counts the colours on every third pixel in both directions, about 70000 samples at 939 by
    // 673. A window that stayed blank would yield far fewer than the 20 demanded, so this shows
    // that controls were really drawn.
    const QImage shot = window->grab().toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 3)
        for (int x = 0; x < shot.width(); x += 3)
            colours.insert(shot.pixel(x, y));
    EXPECT_GT(colours.size(), 20);

    // The progress bars count rows down and are full before a run: they show no percentage.
    for (const QProgressBar* bar : window->findChildren<QProgressBar*>())
        EXPECT_FALSE(bar->isTextVisible()) << bar->objectName().toStdString();
}

// The file bar at the window's foot names the document a run works on: a path longer than
// the bar shows shortened within the window, whole as its tooltip.
TEST_F(FrmKVinoutTest, TheFileBarShowsALongPathWithinTheWindow)
{
    prepareDatabase();
    start();
    window->show();
    const QString path =
        QStringLiteral("/srv/Konstruktion/Dokumente und Zeichnungen/Baugruppen/Antriebseinheit_Hauptgetriebe_Rev_C/"
                       "Unterbaugruppen/Lagerung Abtriebsseite/Antriebseinheit_Hauptgetriebe_Zwischenwelle_mit_"
                       "Passfedernut_lang.par");
    window->StatusBarDatei->setPanelText(2, path);  // as the import names each file
    // Delivers the waiting layout requests now, as no event loop runs in the test. Without this
    // the bar would be measured with its former layout.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_EQ(testing_layout::cutTextReport(*window, *window->StatusBarDatei), "");
}

// Each page of every tab control shows its controls whole in the window's fixed size, also
// with the frames its work shows later; the pages that need more height scroll upright
// only. The pages are brought in front without their tab's handlers.
TEST_F(FrmKVinoutTest, EveryTabPageFitsTheFixedWindow)
{
    prepareDatabase();
    start();
    window->show();
    QStringList scrolled;
    // Brings one page to the front and compares the smallest size its content needs with the room
    // it has. Pages in a scroll area are noted by caption for the check at the end.
    const auto pageFits = [&scrolled](QTabWidget* tabs, int index) {
        // With the signals blocked, the page change does not start the work tied to the tab, which
        // could open boxes or call hooks.
        const QSignalBlocker quiet(tabs);
        tabs->setCurrentIndex(index);
        // Frames that the tab's work shows later count too.
        for (QGroupBox* frame : tabs->currentWidget()->findChildren<QGroupBox*>())
            frame->show();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QString caption = tabs->tabText(index);
        const QSize room = tabs->currentWidget()->size();
        QSize need;
        // Height is no limit in a scroll area, so 0 stands in for it and only the width is
        // compared.
        if (const auto* area = qobject_cast<QScrollArea*>(tabs->currentWidget())) {
            scrolled << caption;
            need = QSize(area->widget()->minimumSizeHint().width(), 0);
        } else {
            const QLayout* layout = tabs->currentWidget()->layout();
            need = layout->totalMinimumSize();
            // Where the height depends on the width, as with wrapped text, the plain minimum size
            // does not tell the true height. It is asked for again at the width the page really
            // has.
            if (layout->hasHeightForWidth())
                need.setHeight(layout->totalMinimumHeightForWidth(room.width()));
        }
        // boundedTo takes the smaller value in each direction, so the result equals the need only
        // if both fit. A need of 900x700 in a room of 920x640 is cut to 900x640, differs and
        // fails.
        EXPECT_TRUE(need.boundedTo(room) == need)
            << caption.toStdString() << " needs " << need.width() << "x" << need.height() << " in " << room.width()
            << "x" << room.height();
    };
    // The outer page is brought to the front before its inner tabs are measured, so that these are
    // laid out in the room they will have.
    for (int tab = 0; tab < window->TabMain->count(); ++tab) {
        pageFits(window->TabMain, tab);
        for (QTabWidget* inner : window->TabMain->widget(tab)->findChildren<QTabWidget*>())
            for (int page = 0; page < inner->count(); ++page)
                pageFits(inner, page);
    }
    // Exactly one page may scroll; another one, or the same one twice, changes the joined text.
    EXPECT_EQ(scrolled.join(u','), QStringLiteral("Dokumente erfassen"));
}

// The order directory the settings name is gone.
TEST_F(FrmKVinoutTest, OfflineTabWithoutOrderDirectoryAsksForTheLocalFolder)
{
    prepareDatabase();
    // Removed after the database was prepared, so the settings still name a folder that no longer
    // exists.
    ASSERT_TRUE(QDir(orderDirectory).removeRecursively());
    start();
    // From here on hook calls are recorded. The list is emptied so that the expectations cover the
    // tab change alone.
    recordHookCalls(window->hooks);
    window->hooks.calls.clear();
    ui.queueAnswer(ui::Answer::Cancel);
    window->TabMain->setCurrentIndex(3);
    EXPECT_TRUE(boxShownContaining(QStringLiteral("Plotauftrag oder Versandauftrag"),
                                   QStringLiteral("Es wird der Pfadname zum Standardverzeichnis verwendet:\r\n") +
                                       base + "/Offline_Versand"));
    // Declining the local folder leaves no order directory, and the orders must not be read
    // without one.
    EXPECT_TRUE(state.OrderDirectory.isEmpty());
    EXPECT_TRUE(window->hooks.calls.isEmpty());

    // Choosing the tab that is already current sends no signal, so another tab comes first to make
    // the question appear again.
    window->TabMain->setCurrentIndex(0);
    ui.queueAnswer(ui::Answer::Ok);
    window->TabMain->setCurrentIndex(3);
    EXPECT_TRUE(boxShownContaining(QStringLiteral("Plotauftrag oder Versandauftrag"), QStringLiteral("Feld1 = !KV_Ini")));
    // After the consent the local folder has to arrive in the state, in the text box and in the
    // call that reads the orders.
    EXPECT_EQ(state.OrderDirectory, base + "/Offline_Versand");
    EXPECT_EQ(window->TxtPlotVersandFolder->text(), base + "/Offline_Versand");
    EXPECT_TRUE(window->hooks.calls.contains("ReadOfflineOrders " + base + "/Offline_Versand"));
    EXPECT_EQ(window->Label[109]->text(), "Programm ist angehalten!");
    EXPECT_TRUE(noFurtherBoxes());
}

// The tab is opened twice with another in between. The files are collected and the overview is
// built on the first visit, and the second must reuse them.
TEST_F(FrmKVinoutTest, CopySendTabBuildsTheOrderOverviewOnce)
{
    prepareDatabase();
    start();
    recordHookCalls(window->hooks);
    window->hooks.calls.clear();
    window->TabMain->setCurrentIndex(4);
    window->TabMain->setCurrentIndex(0);
    window->TabMain->setCurrentIndex(4);
    EXPECT_EQ(window->hooks.calls.count("CollectOrderFiles " + orderDirectory), 1);
    EXPECT_EQ(window->hooks.calls.count("BuildOrderOverview 0"), 1);
    EXPECT_EQ(window->hooks.calls.count("OptOrderStatusClick 0"), 0);
    EXPECT_TRUE(noFurtherBoxes());
}

// A saved document open in the running CAD session refuses the start.
TEST_F(FrmKVinoutTest, ASavedActiveDocumentEndsTheStartAndLeavesTheCadSystemVisible)
{
    const cad::SampleSet samples = cad::writeSampleDocuments(rootPath(QStringLiteral("cad")), 0);
    auto session = std::make_shared<cad::Session>();
    session->open(samples.parts.first());
    // The session begins hidden, so finding it visible later proves that the refused start has
    // shown it again. The session and its document must both outlive the refusal.
    session->setVisible(false);
    solidEdge.setRunning(session);
    ui.queueAnswer(ui::Answer::Ok);
    EXPECT_THROW(start(), ui::ProgramEnded);
    EXPECT_TRUE(boxShownContaining(QStringLiteral("Schliessen von Solid Edge-Dokumenten"),
                                   QStringLiteral("Starten Sie die Anwendung <Quandor> erneut.")));
    EXPECT_TRUE(session->visible());
    EXPECT_FALSE(session->hasQuit());
    EXPECT_EQ(session->documentCount(), 1);
}

// Covers two sessions in turn: one without documents, and one whose new part was never saved.
// Neither may hold up the start.
TEST_F(FrmKVinoutTest, AnUnsavedOrNoDocumentLetsTheStartGoOn)
{
    prepareDatabase();
    auto session = std::make_shared<cad::Session>();
    solidEdge.setRunning(session);
    start();
    session->add(cad::DocumentType::Part);
    // The first window is destroyed before the second start, which makes its own.
    window.reset();
    start();
    EXPECT_TRUE(noFurtherBoxes());
    EXPECT_TRUE(state.DatabaseOpen);
}

// The revision manager is missing in both cases; whether file properties are available decides
// which title the box carries.
TEST_F(FrmKVinoutTest, AMissingCadObjectEndsTheStartAfterTheFolders)
{
    struct Case {
        bool fileProperties;
        QString title;
    };
    const Case cases[] = {{false, QStringLiteral("Solid Edge wurde nicht gefunden")},
                          {true, QStringLiteral("Quandor")}};
    for (const Case& c : cases) {
        automation.setFilePropertiesAvailable(c.fileProperties);
        automation.setRevisionManagerAvailable(false);
        ui.queueAnswer(ui::Answer::Ok);
        EXPECT_THROW(start(), ui::ProgramEnded);
        EXPECT_TRUE(boxShownContaining(c.title, QStringLiteral("Mögliche Ursache:")));
        // The folders come before the CAD check, so they exist although the start was ended.
        EXPECT_TRUE(QFileInfo(base + "/Offline_Versand").isDir());
        window.reset();
    }
}

TEST_F(FrmKVinoutTest, AFailureInTheStartIsReportedAndLeavesTheLoadUnfinished)
{
    QDir().mkpath(os::homeFolder());
    // A plain file occupies the path of the base folder, so the folders below it cannot be created
    // and the start fails early.
    QFile blocking(base);
    ASSERT_TRUE(blocking.open(QIODevice::WriteOnly));
    blocking.close();
    // Two answers are needed, one for the general message and one for the box with the error
    // number.
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);
    start();
    EXPECT_TRUE(boxShown(QStringLiteral("Quandor"), QStringLiteral("Fehler beim Lesen der Form KVin-out!")));
    EXPECT_TRUE(boxShownContaining(QStringLiteral("Fehlermeldung"), QStringLiteral("Fehler Nr. ")));
    EXPECT_TRUE(noFurtherBoxes());
    // A load that failed must stay marked as in progress and the tabs locked, so that nothing
    // works on a half-read window.
    EXPECT_TRUE(state.LoadInProgress);
    EXPECT_FALSE(state.SEFileProperties);
    EXPECT_FALSE(window->TabMain->isEnabled());
}

// The refusal has to come before anything is done about unfinished batches, since the journal
// found may belong to the program that is still running.
TEST_F(FrmKVinoutTest, ASecondQuandorIsRefusedAlsoWhileTheFirstShowsItsProgress)
{
    prepareDatabase();
    // A batch journal in the local folder, whose files are the first Quandor's business.
    const QString local = startup::createLocalFolderTree(startup::kDocumentsPrioFolderName).PrioDocumentsFolder;
    const QString document = rootPath("Teil.par");
    {
        // The block ends the journal and the transaction objects before start() is called; what
        // remains is the entry saying that the document goes from "alt" to "neu".
        filejournal::BatchJournal journal(connection, local);
        db::Transaction batch(connection);
        journal.begin();
        journal.record(document, "alt", "neu");
    }
    QFile file(document);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file already holds the new content, as in the middle of a running batch. Had the refused
    // start undone the batch, the last check would not find "neu" any more.
    file.write("neu");
    file.close();
    otherProgramRuns(QStringLiteral("Quandor"));
    ui.queueAnswer(ui::Answer::Ok);
    EXPECT_THROW(start(), ui::ProgramEnded);
    EXPECT_TRUE(boxShownContaining(QStringLiteral("'Quandor' ist bereits gestartet"),
                                   QStringLiteral("Der Programmaufruf wird abgebrochen.")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "neu") << "the refused start put back a file";
}

// The question is whether to leave, so No lets the start finish and Yes ends it. Both answers are
// tried with the same other program running.
TEST_F(FrmKVinoutTest, BesideBrenvikNoGoesOnAndYesEnds)
{
    prepareDatabase();
    otherProgramRuns(QStringLiteral("Brenvik"));
    ui.queueAnswer(ui::Answer::No);
    start();
    EXPECT_TRUE(boxShownContaining(QStringLiteral("Anwendung 'Quandor' zusammen mit 'Brenvik'"),
                                   QStringLiteral("Möchten Sie den Vorgang verlassen?")));
    EXPECT_FALSE(state.LoadInProgress);
    window.reset();
    ui.queueAnswer(ui::Answer::Yes);
    EXPECT_THROW(start(), ui::ProgramEnded);
    EXPECT_TRUE(boxShownContaining(QStringLiteral("Anwendung 'Quandor' zusammen mit 'Brenvik'"), "'Brenvik'"));
}

// With true as second argument the check only returns its finding. It is called once before the
// other program runs and once after, so both results are seen, and no answer is queued because no
// box may open.
TEST_F(FrmKVinoutTest, QueryModeOnlyReportsBrenvikWithoutABox)
{
    EXPECT_FALSE(shell::CheckAlreadyRunning(state, true));
    otherProgramRuns(QStringLiteral("Brenvik"));
    EXPECT_TRUE(shell::CheckAlreadyRunning(state, true));
    EXPECT_TRUE(noFurtherBoxes());
}

// Counterpart to the tests above: this neighbour must raise no question, so the start needs no
// queued answer.
TEST_F(FrmKVinoutTest, TormidaBesideCountsForNothing)
{
    prepareDatabase();
    otherProgramRuns(QStringLiteral("Tormida"));
    start();
    EXPECT_TRUE(noFurtherBoxes());
}

}  // namespace
