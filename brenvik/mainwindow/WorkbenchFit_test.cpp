#include "brenvik/mainwindow/MainWindowTest.h"
#include "brenvik/loadsave/ReadActiveDocument.h"
#include "brenvik/newdocument/FormNeuSE.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "brenvik/workflow/Favourites.h"
#include "common/workflow/RowSupport.h"
#include "platform/cad/SampleDocuments.h"
#include "platform/cad/Session.h"
#include "platform/cad/SessionConnector.h"
#include "platform/os/Folders.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/DriveListBox.h"
#include "platform/ui/ToolBar.h"
#include "testing/core/ComboRoads.h"
#include "testing/core/CutTexts.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QSignalBlocker>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

#include <algorithm>

namespace {

using WorkbenchFitTest = MainWindowTest;

// The smallest size the page's content takes: its layout's minimum at the page's width, or
// the place of its positioned children.
QSize neededSize(const QWidget& page)
{
    const QLayout* layout = page.layout();
    if (!layout)
        return QSize(page.childrenRect().right() + 1, page.childrenRect().bottom() + 1);
    QSize need = layout->totalMinimumSize();
    if (layout->hasHeightForWidth())
        need.setHeight(layout->totalMinimumHeightForWidth(page.width()));
    return need;
}

// Sends the posted layout requests as the event loop does, until none is left: a layout
// that runs posts the request of the layout it sits in, which only the next round sends.
void settleLayouts()
{
    struct Counter : QObject {
        int sent = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            sent += event->type() == QEvent::LayoutRequest;
            return false;
        }
    } counter;
    QCoreApplication::instance()->installEventFilter(&counter);
    for (int round = 0; round < 50; ++round) {  // a bound against layouts that never settle
        counter.sent = 0;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (counter.sent == 0)
            break;
    }
    QCoreApplication::instance()->removeEventFilter(&counter);
}

// A network drive mounted deep, as some machines have: the drive lists hold it beside
// the machine's own drives.
const QString kLongDrive = QStringLiteral("/media/mueller/Projektablage [//fs01/konstruktion]");

// Every task frame and every data tab shows its content whole in the workbench's fixed
// size, also with the groups its work shows later and whatever drives the machine has;
// only the pages named at the end scroll, and those upright only.
TEST_F(WorkbenchFitTest, EveryTaskFrameAndTabPageFitsTheWorkbench)
{
    withDatabase();
    FormDozezazAZ& w = open().formDozezazAZ();
    for (ui::DriveListBox* drives : w.findChildren<ui::DriveListBox*>())
        drives->addItem(kLongDrive, kLongDrive);
    w.show();
    QStringList scrolled;
    const auto fits = [&scrolled](QWidget* page, const QString& caption) {
        for (QGroupBox* group : page->findChildren<QGroupBox*>())
            group->show();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        auto* area = qobject_cast<QScrollArea*>(page);
        for (QScrollArea* inner : page->findChildren<QScrollArea*>())
            if (!area && inner->isVisibleTo(page))
                area = inner;
        QSize need = neededSize(*page);
        QSize room = page->size();
        if (area) {  // a scrolled page fits its width
            scrolled << caption;
            need = QSize(area->widget()->minimumSizeHint().width(), 0);
            room = area->viewport()->size();
        }
        EXPECT_TRUE(need.boundedTo(room) == need)
            << caption.toStdString() << " needs " << need.width() << "x" << need.height() << " in " << room.width()
            << "x" << room.height();
    };
    QTabWidget* tabs = w.SSTabDataGrid;
    EXPECT_LE(tabs->tabBar()->sizeHint().width(), tabs->width()) << "the tab strip shows every caption";
    for (int tab = 0; tab < tabs->count(); ++tab) {
        const QSignalBlocker quiet(tabs);
        tabs->setCurrentIndex(tab);
        fits(tabs->widget(tab), tabs->tabText(tab));
    }
    tabs->setCurrentIndex(0);
    for (size_t task = 0; task < w.FrmTask.size(); ++task) {
        for (QFrame* frame : w.FrmTask)
            frame->setVisible(frame == w.FrmTask[task]);
        fits(w.FrmTask[task], QStringLiteral("FrmTask(%1)").arg(task));
    }
    EXPECT_EQ(scrolled.join(u','),
              QStringLiteral("Eigenschaften,FrmTask(8),FrmTask(9),FrmTask(10),FrmTask(11),FrmTask(12)"));
}

// The new-document page shows whole in the client area while its pickers are closed; it
// scrolls only when an open picker makes it taller.
TEST_F(WorkbenchFitTest, NewDocumentPageFitsTheClientAreaWithItsPickersClosed)
{
    withDatabase();
    FormNeuSE& page = open().formNeuSE();
    page.show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QSize room = page.parentWidget()->size();  // the scroll area's viewport
    EXPECT_TRUE(page.minimumSizeHint().boundedTo(room) == page.minimumSizeHint())
        << page.minimumSizeHint().width() << "x" << page.minimumSizeHint().height() << " in " << room.width() << "x"
        << room.height();
    EXPECT_EQ(page.height(), room.height());
}

// The workbench as the user gets it shows every text whole, also with the "Extras" pane open
// over its toolbars: the pane's entries stand on a background of their own, not run into the
// toolbar's captions and the tabs beneath.
TEST_F(WorkbenchFitTest, EveryTextShowsWholeAlsoWithTheExtrasPaneOpen)
{
    withDatabase();
    FormDozezazAZ& w = open().formDozezazAZ();
    w.show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_EQ(testing_layout::cutTextReport(w), "");
    w.ToolbarBestandTop_ButtonClick(w.ToolbarBestandTop->indexOf("Extras"));
    ASSERT_FALSE(w.FrmArray[7]->isHidden());
    EXPECT_EQ(testing_layout::cutTextReport(w, *w.FrmArray[7]), "");
}

// Each task frame the workbench shows without a CAD document open shows every text whole
// as its task sets it up: the action buttons' captions, the title block's time stamp, the
// extracts' warning beside the kinds, the mail's options and status, a deep drive chosen.
TEST_F(WorkbenchFitTest, EveryTaskFrameShowsItsTextsWholeAsItsTaskSetsItUp)
{
    withDatabase();
    FormDozezazAZ& w = open().formDozezazAZ();
    // The deep drive chosen: a list without room for it shows it shortened, whole as its tooltip.
    for (ui::DriveListBox* drives : w.findChildren<ui::DriveListBox*>()) {
        const QSignalBlocker quiet(drives);  // the lists beside the drives stay as they are
        drives->addItem(kLongDrive, kLongDrive);
        drives->setCurrentIndex(drives->count() - 1);
    }
    w.show();
    for (const char* task : {"InfoBestand", "NeueRevision", "Ersetzen", "SpeichernIn", "BearbeitenVon", "NeueSE",
                             "Schriftkopf", "Auszüge", "Versenden"}) {
        w.ShowTaskFrame(QString::fromUtf8(task));
        settleLayouts();
        const auto shown = std::find_if(w.FrmTask.begin(), w.FrmTask.end(),
                                        [&w](const QFrame* frame) { return frame->isVisibleTo(&w); });
        ASSERT_NE(shown, w.FrmTask.end()) << task;
        EXPECT_EQ(testing_layout::cutTextReport(w, **shown), "") << task;
    }
}

// The favourites and the messages opened from the source toolbar, and each pane's management,
// show every text whole with the office's long names and paths: the type options, the list's
// captions and cells, the detail of the chosen message.
TEST_F(WorkbenchFitTest, FavouritesAndMessagesShowTheirLongNamesWholeAlsoWhileManaged)
{
    withDatabase();
    state.ForwardOn = 1;
    const QString name = QStringLiteral("Antriebseinheit_Hauptgetriebe_Zwischenwelle_lang");
    const QString path = QStringLiteral("/srv/Konstruktion/Dokumente und Zeichnungen/Baugruppen/"
                                        "Antriebseinheit_Hauptgetriebe_Rev_C/") + name + QStringLiteral(".par");
    connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez, Dateiname, filename) VALUES (?, ?, ?, ?)",
                       {name, "C", path.section('/', -1), path});
    workflow::insertRow(connection, workflow::Row{name, QStringLiteral("C"), path.section('/', -1), 6,
                                                  QStringLiteral("schulz"), QStringLiteral("mueller"),
                                                  QDateTime(QDate(2005, 3, 1), QTime(8, 30)), path,
                                                  QStringLiteral("Bitte die Passungen der Zwischenwelle prüfen")});
    FormDozezazAZ& w = open().formDozezazAZ();
    workflow::WriteFavourite(state, "Part", name, "C");
    w.show();
    struct Case {
        const char* source;
        QGroupBox* pane;
        ui::ToolBar* bar;
    };
    for (const Case& pane : {Case{"Favoriten...", w.FrmArray[11], w.TBarFavVerlassen},
                             Case{"Nachrichten...", w.FrmArray[12], w.TbarForwardVerl}}) {
        w.ToolbarBestandA->click(w.ToolbarBestandA->indexOf(QString::fromUtf8(pane.source)));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        ASSERT_FALSE(pane.pane->isHidden()) << pane.source;
        EXPECT_EQ(testing_layout::cutTextReport(w, *pane.pane), "") << pane.source;
        EXPECT_EQ(pane.pane->findChild<QTableView*>()->model()->rowCount(), 1) << pane.source;
        pane.bar->click(pane.bar->indexOf("Verwalten....."));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        EXPECT_EQ(testing_layout::cutTextReport(w, *pane.pane), "") << pane.source << " managed";
    }
}

// Each task frame of a document open in the CAD system shows every text whole as the task
// menu sets it up, with the office's long names: the image of a drawing and of a part, the
// plot and its dispatch, PDF and TIFF, and the mail with a recipient chosen, each tab of
// the frame in turn, within the frame's width (a long printer name, recipient or option
// makes no sideways scroll bar).
TEST_F(WorkbenchFitTest, EveryTaskFrameOfAnOpenDocumentShowsItsTextsWholeAsItsTaskSetsItUp)
{
    withDatabase();
    const QString folder = rootPath(QStringLiteral("srv/Konstruktion/Dokumente und Zeichnungen/Baugruppen/"
                                                   "Antriebseinheit_Hauptgetriebe_Rev_C"));
    const QString name = QStringLiteral("Antriebseinheit_Hauptgetriebe_Zwischenwelle_lang");
    cad::writeSampleDocuments(folder, 0);
    for (const char* extension : {".dft", ".par"})
        ASSERT_TRUE(QFile::copy(folder + QStringLiteral("/Welle") + extension, folder + u'/' + name + extension));
    const QString kennung = QStringLiteral("Zulieferer_Getriebebau_Nord");
    connection.execute("INSERT INTO Adresstabelle (Kennung, \"E-Mail\", \"Anrede E-Mail\", Nachname, Firma, "
                       "Zeichnung_Art1, Modell_Art1) VALUES (?, ?, ?, ?, ?, ?, ?)",
                       {kennung, "konstruktion.antriebstechnik@getriebebau-nord.example.com", "Sehr geehrter Herr",
                        "Schwarzenberger-Hollmann", "Getriebebau Nord Antriebstechnik GmbH & Co. KG", "DWG/E-Mail",
                        "STEP/E-Mail"});
    const QString printer = QStringLiteral("Konstruktion_Plotter_HP_DesignJet_T1700_A0_Halle_3");
    state.printerNames = [printer] { return QStringList{printer}; };
    for (settings::OutputDefaults* defaults : {&state.PlotDefaults, &state.PdfDefaults, &state.TiffDefaults})
        *defaults = {printer, "Wie in Solid Edge", "Schwarz", 1, "Querformat", 1.0};
    state.PdfDefaults.NumCopies = 300;  // the files' resolution
    state.TiffDefaults.NumCopies = 300;
    const auto session = std::make_shared<cad::Session>();
    cad::SessionConnector connector;
    connector.setRunning(session);
    state.solidEdge = &connector;
    FormDozezazAZ& w = open().formDozezazAZ();
    struct Case {
        const char* extension;
        const char* entry;
        bool recipient;  // a recipient is chosen from the task's list
    };
    for (const Case& task : {Case{".dft", "Als Bild speichern...", false}, Case{".dft", "Plotten...", false},
                             Case{".dft", "Plot-Versandauftrag...", true}, Case{".dft", "Als PDF speichern...", false},
                             Case{".dft", "Als TIFF speichern...", false}, Case{".dft", "Senden...", true},
                             Case{".dft", "Versandauftrag...", true}, Case{".par", "Als Bild speichern...", false},
                             Case{".par", "Senden...", true}}) {
        const QString what = QString::fromUtf8(task.entry) + QString::fromUtf8(task.extension);
        session->open(folder + u'/' + name + task.extension);
        loadsave::ReadActiveDocument(state, w);
        ASSERT_EQ(w.TxtDateiName->text(), name + task.extension) << what.toStdString();
        state.DocumentInDatabase = true;  // as the office's documents are
        const auto entry = std::find_if(w.LblSelectTask.begin(), w.LblSelectTask.end(), [&task](const QLabel* label) {
            return label->text() == QString::fromUtf8(task.entry);
        });
        ASSERT_NE(entry, w.LblSelectTask.end()) << what.toStdString();
        w.SelectionButton_Click();
        w.LblSelectTask_Click(static_cast<int>(entry - w.LblSelectTask.begin()));
        if (task.recipient) {
            QComboBox* recipients = w.CBPlotSendTo[w.FrmTask[8]->isHidden() ? 1 : 0];
            ASSERT_TRUE(testing_combo::shown(*recipients)) << what.toStdString();
            ASSERT_TRUE(testing_combo::pickByClick(*recipients, kennung)) << what.toStdString();
        }
        settleLayouts();
        const auto shown = std::find_if(w.FrmTask.begin(), w.FrmTask.end(),
                                        [&w](const QFrame* frame) { return frame->isVisibleTo(&w); });
        ASSERT_NE(shown, w.FrmTask.end()) << what.toStdString();
        EXPECT_NE(shown, w.FrmTask.begin()) << what.toStdString();
        EXPECT_EQ(testing_layout::cutTextReport(w, **shown), "") << what.toStdString();
        // The frame scrolls upright only: its content fits the frame's width.
        const auto fitsWidth = [&w, shown] {
            for (const QScrollArea* area : (*shown)->findChildren<QScrollArea*>())
                if (area->isVisibleTo(&w) && area->horizontalScrollBar()->maximum() > 0)
                    return false;
            return true;
        };
        EXPECT_TRUE(fitsWidth()) << what.toStdString();
        // The frame's further tabs (settings, zip) as the user opens them.
        for (QTabWidget* tabs : (*shown)->findChildren<QTabWidget*>()) {
            for (int tab = 1; tabs->isVisibleTo(&w) && tab < tabs->count(); ++tab) {
                if (!tabs->isTabVisible(tab))
                    continue;
                tabs->setCurrentIndex(tab);
                settleLayouts();
                EXPECT_EQ(testing_layout::cutTextReport(w, **shown), "")
                    << what.toStdString() << " " << tabs->tabText(tab).toStdString();
                EXPECT_TRUE(fitsWidth()) << what.toStdString() << " " << tabs->tabText(tab).toStdString();
            }
            tabs->setCurrentIndex(0);
        }
    }
    session->quit();
}

// A document of the demo's folder, followed from the CAD window: the bottom bar names its
// file and folder, the folder shortened within the bar (whole as its tooltip), and the
// status box beside the bar covers none of it.
TEST_F(WorkbenchFitTest, TheBottomBarShowsTheFolderWithinItsRoomBesideTheStatusBox)
{
    withDatabase();
    const QString folder =
        os::homeFolder() + QStringLiteral("/Dokumente und Einstellungen Kelvana/SolidEdge_Dokumente/Beispiele");
    const cad::SampleSet samples = cad::writeSampleDocuments(folder, 0);
    const auto session = std::make_shared<cad::Session>();
    cad::SessionConnector connector;
    connector.setRunning(session);
    state.solidEdge = &connector;
    FormDozezazAZ& w = open().formDozezazAZ();
    session->open(samples.partDrawing);
    loadsave::ReadActiveDocument(state, w);
    settleLayouts();
    ASSERT_EQ(w.StatusBarDozezazAZ->panelText(4), folder);
    ASSERT_TRUE(w.LblKopfStatus[0]->isVisible());
    EXPECT_EQ(testing_layout::cutTextReport(w, *w.StatusBarDozezazAZ), "");
    int pathPanels = 0;
    for (const QLabel* panel : w.StatusBarDozezazAZ->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (panel->text() != folder)
            continue;
        ++pathPanels;
        EXPECT_LE(panel->mapTo(&w, QPoint(panel->width(), 0)).x(), w.LblKopfStatus[0]->mapTo(&w, QPoint(0, 0)).x());
    }
    EXPECT_EQ(pathPanels, 1);
    session->quit();
}

// The recipient lists of the mail and of a plot-dispatch order are read anew each time
// their task opens and take the width of what they list: a recipient entered by another
// user while the workbench is open shows whole once chosen.
TEST_F(WorkbenchFitTest, TheRecipientListsWidenToARecipientEnteredWhileTheWorkbenchIsOpen)
{
    withDatabase();
    const QString folder = rootPath(QStringLiteral("srv/Konstruktion"));
    cad::writeSampleDocuments(folder, 0);
    const auto enter = [this](const QString& kennung) {
        connection.execute("INSERT INTO Adresstabelle (Kennung, \"E-Mail\", Zeichnung_Art1) VALUES (?, ?, 'DWG/E-Mail')",
                           {kennung, "konstruktion@example.com"});
    };
    enter(QStringLiteral("Kunde"));
    state.printerNames = [] { return QStringList{QStringLiteral("Plotter")}; };
    state.PlotDefaults = {"Plotter", "Wie in Solid Edge", "Schwarz", 1, "Querformat", 1.0};
    const auto session = std::make_shared<cad::Session>();
    cad::SessionConnector connector;
    connector.setRunning(session);
    state.solidEdge = &connector;
    FormDozezazAZ& w = open().formDozezazAZ();
    session->open(folder + QStringLiteral("/Welle.dft"));
    loadsave::ReadActiveDocument(state, w);
    state.DocumentInDatabase = true;
    struct Case {
        const char* entry;
        size_t list;
        const char* kennung;  // entered after the task's first opening
    };
    for (const Case& task : {Case{"Senden...", 0, "Zulieferer_Getriebebau_Nord"},
                             Case{"Plot-Versandauftrag...", 1, "Zulieferer_Getriebebau_Nord_Antriebstechnik"}}) {
        const auto entry = std::find_if(w.LblSelectTask.begin(), w.LblSelectTask.end(), [&task](const QLabel* label) {
            return label->text() == QString::fromUtf8(task.entry);
        });
        ASSERT_NE(entry, w.LblSelectTask.end()) << task.entry;
        const auto openTask = [&] {
            w.SelectionButton_Click();
            w.LblSelectTask_Click(static_cast<int>(entry - w.LblSelectTask.begin()));
            settleLayouts();
        };
        openTask();
        enter(QString::fromUtf8(task.kennung));
        openTask();
        QComboBox* recipients = w.CBPlotSendTo[task.list];
        ASSERT_TRUE(testing_combo::shown(*recipients)) << task.entry;
        ASSERT_TRUE(testing_combo::pickByClick(*recipients, QString::fromUtf8(task.kennung))) << task.entry;
        settleLayouts();
        const auto shown = std::find_if(w.FrmTask.begin(), w.FrmTask.end(),
                                        [&w](const QFrame* frame) { return frame->isVisibleTo(&w); });
        ASSERT_NE(shown, w.FrmTask.end()) << task.entry;
        EXPECT_EQ(testing_layout::cutTextReport(w, **shown), "") << task.entry;
    }
    session->quit();
}

}  // namespace
