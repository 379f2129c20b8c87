#include "tormida/mainwindow/frmSmartView.h"
#include "tormida/mainwindow/MainWindowTestHooks.h"

#include "platform/cad/SampleDocuments.h"
#include "platform/cad/viewer/DocumentViewer.h"
#include "platform/db/Recordset.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "testing/core/CutTexts.h"
#include "tormida/mainwindow/MDIForm1.h"
#include "tormida/mainwindow/MainWindowTest.h"
#include "tormida/startup/TormidaState.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QCoreApplication>

#include <memory>

namespace {

class FinderViewerTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        openDatabase();
        state.CheckInOutOn = 1;
        samples = cad::writeSampleDocuments(rootPath("Muster"), 0);
        window = std::make_unique<MDIForm1>(state);
        recordHookCalls(window->hooks);
        window->hooks.FormDAZadaShown = [] { return true; };
    }
    void TearDown() override
    {
        window.reset();
        MainWindowTest::TearDown();
    }
    void select(const QString& name, const QDateTime& changed = QDateTime())
    {
        state.SelectedDocument.filename = samples.folder + u'/' + name;
        state.SelectedDocument.Dateiname = name;
        state.SelectedDocument.DokuBez = "KV-1";
        state.SelectedDocument.RevBez = "A";
        state.SelectedDocument.Erstellt = QDateTime(QDate(2004, 2, 1), QTime(8, 0));
        state.SelectedDocument.Geaendert = changed;
    }

    cad::SampleSet samples;
    std::unique_ptr<MDIForm1> window;
};

TEST_F(FinderViewerTest, EachKindInItsViewerWithItsReviewRow)
{
    struct Case {
        const char* file;
        QDateTime changed;
        bool drawing;
        const char* datePanel;
    };
    const Case cases[] = {
        {"Welle.dft", QDateTime(), true, "Erstellt: 01.02.04"},
        {"Passfeder.par", QDateTime(QDate(2005, 3, 7), QTime(9, 0)), false, "Geändert: 07.03.05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        select(c.file, c.changed);
        finder::frmSmartView& viewer = window->smartView();
        viewer.open();
        EXPECT_EQ(!viewer.SEDraftXSmV->isHidden(), c.drawing);
        EXPECT_EQ(!viewer.SEpartXSmV->isHidden(), !c.drawing);
        EXPECT_EQ(viewer.StatusBarSmartView->panelText(4), c.datePanel);
        EXPECT_EQ(viewer.StatusBarSmartView->panelText(5), state.SelectedDocument.filename);
        EXPECT_EQ(checkInOutRows(), QStringList{"2|mueller|KONSTRUKTION-07"});
        QKeyEvent escape(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&viewer, &escape);
        EXPECT_FALSE(state.SmartViewOpen);
        EXPECT_TRUE(checkInOutRows().isEmpty());
    }
}

TEST_F(FinderViewerTest, TheViewOnlyStartShowsTheFileAndAnotherReplacesIt)
{
    window->ToolbarMidiFrm->setButtonVisible(2, false);
    select("Passfeder.par");
    window->CmMDIStartSE->click();
    window->CmMDIStartSE->click();  // the same file: only brought up
    EXPECT_TRUE(state.SmartViewOpen);
    EXPECT_EQ(window->smartView().SEpartXSmV->fileName(), state.SelectedDocument.filename);
    EXPECT_EQ(checkInOutRows(), QStringList{"2|mueller|KONSTRUKTION-07"});

    select("Welle.dft");
    window->CmMDIStartSE->click();
    EXPECT_EQ(window->smartView().SEDraftXSmV->fileName(), state.SelectedDocument.filename);
    EXPECT_TRUE(window->smartView().SEpartXSmV->fileName().isEmpty());
    db::Recordset rows(connection, "SELECT filenameNutzer FROM CheckInOut", {}, db::LockType::ReadOnly);
    ASSERT_EQ(rows.recordCount(), 1);
    EXPECT_EQ(rows["filenameNutzer"].text(), state.SelectedDocument.filename);

    select("Fehlt.par");
    ui.expectBoxContaining("Kein Eintrag im Verzeichnis", "ist im Verzeichnis nicht vorhanden!");
    window->CmMDIStartSE->click();
}

TEST_F(FinderViewerTest, AnUnreadableFileIsToldAndWithoutCheckInOutNoRowIsWritten)
{
    const QString broken = samples.folder + "/Kaputt.par";
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("kein Dokument");
    file.close();
    select("Kaputt.par");
    ui.expectBoxContaining("Anzeigen im Viewer", "konnte nicht geöffnet werden!");
    window->smartView().open();
    EXPECT_TRUE(window->smartView().ViewLoading);
    EXPECT_TRUE(checkInOutRows().isEmpty());
    window->smartView().close();

    state.CheckInOutOn = 0;
    select("Passfeder.par");
    window->smartView().open();
    EXPECT_FALSE(window->smartView().ViewLoading);
    EXPECT_TRUE(checkInOutRows().isEmpty());
}

// The viewer window shows every text whole, its status bar naming a document with the
// office's long name in a long folder.
TEST_F(FinderViewerTest, EveryTextShowsWholeWithALongDocumentName)
{
    const QString folder = rootPath("Konstruktion/Dokumente und Zeichnungen/Baugruppen/Antriebseinheit_Hauptgetriebe_Rev_C");
    QDir().mkpath(folder);
    const QString name = QStringLiteral("Antriebseinheit_Hauptgetriebe_Zwischenwelle_lang.par");
    ASSERT_TRUE(QFile::copy(samples.folder + "/Passfeder.par", folder + u'/' + name));
    select("Passfeder.par", QDateTime(QDate(2005, 3, 7), QTime(9, 0)));
    state.SelectedDocument.filename = folder + u'/' + name;
    state.SelectedDocument.Dateiname = name;
    state.SelectedDocument.DokuBez = "Antriebseinheit_Hauptgetriebe_Zwischenwelle_lang";
    finder::frmSmartView& viewer = window->smartView();
    viewer.open();
    ASSERT_EQ(viewer.StatusBarSmartView->panelText(5), state.SelectedDocument.filename);
    EXPECT_EQ(testing_layout::cutTextReport(viewer), "");
}

}  // namespace
