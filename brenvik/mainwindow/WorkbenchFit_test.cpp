#include "brenvik/mainwindow/MainWindowTest.h"
#include "brenvik/newdocument/FormNeuSE.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "brenvik/workflow/Favourites.h"
#include "common/workflow/RowSupport.h"
#include "platform/ui/DriveListBox.h"
#include "platform/ui/ToolBar.h"
#include "testing/core/CutTexts.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDateTime>
#include <QFrame>
#include <QGroupBox>
#include <QLayout>
#include <QScrollArea>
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
// extracts' warning beside the kinds.
TEST_F(WorkbenchFitTest, EveryTaskFrameShowsItsTextsWholeAsItsTaskSetsItUp)
{
    withDatabase();
    FormDozezazAZ& w = open().formDozezazAZ();
    for (ui::DriveListBox* drives : w.findChildren<ui::DriveListBox*>())
        drives->addItem(kLongDrive, kLongDrive);
    w.show();
    for (const char* task : {"InfoBestand", "NeueRevision", "Ersetzen", "SpeichernIn", "BearbeitenVon", "NeueSE",
                             "Schriftkopf", "Auszüge"}) {
        w.ShowTaskFrame(QString::fromUtf8(task));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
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

}  // namespace
