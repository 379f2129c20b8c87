#include "brenvik/workbench/frmSmartView.h"
#include "brenvik/workbench/WorkbenchHooksRecorder.h"
#include "brenvik/workbench/frmViewVorlage.h"

#include "brenvik/startup/CreatorStateTest.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "brenvik/workflow/CreatorWorkflow.h"
#include "brenvik/workflow/InUseNotices.h"
#include "common/workflow/CheckInOutRows.h"
#include "platform/cad/SampleDocuments.h"
#include "platform/cad/viewer/DocumentViewer.h"
#include "platform/db/Recordset.h"
#include "platform/ui/ElidedLabel.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/Twips.h"
#include "testing/core/CutTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPushButton>

#include <memory>

namespace {

class ViewerWindowsTest : public CreatorStateTest {
protected:
    void SetUp() override
    {
        CreatorStateTest::SetUp();
        state.ComputerName = "CAD07";
        state.CheckInOutOn = 1;
        samples = cad::writeSampleDocuments(rootPath("samples"), 0);
    }

    void TearDown() override
    {
        viewer.reset();
        preview.reset();
        workbench.reset();
        CreatorStateTest::TearDown();
    }

    frmSmartView& smartView()
    {
        if (!viewer) {
            frmSmartView::Services services;
            services.RegisterInReview = [this](const QString& d, const QString& r, const QString& n, const QString& f) {
                workflow::RegisterInReview(workflow::creatorContext(state), d, r, n, f);
            };
            services.DeleteInReviewEntry = [this](const QString& f) {
                return workflow::DeleteInReviewEntry(workflow::creatorContext(state), f);
            };
            services.MessageUserWork = [this](const QString& f) {
                workflow::WorkNotice mode = workflow::WorkNotice::Show;
                return workflow::MessageUserWork(state, mode, f);
            };
            viewer = std::make_unique<frmSmartView>(state, services);
        }
        return *viewer;
    }

    void showDocument(const QString& path)
    {
        state.CurrentDocument.filename = path;
        state.CurrentDocument.DokuBez = "Welle";
        state.CurrentDocument.RevBez = "B";
        state.CurrentDocument.Dateiname = path.section('/', -1);
    }

    int reviewRows()
    {
        db::Recordset rows(connection, "SELECT * FROM CheckInOut WHERE ADNutzer = 3 AND AnwenderNutzer = 'mueller'");
        return rows.recordCount();
    }

    cad::SampleSet samples;
    std::unique_ptr<FormDozezazAZ> workbench;
    std::unique_ptr<frmSmartView> viewer;
    std::unique_ptr<frmViewVorlage> preview;
};

TEST_F(ViewerWindowsTest, ShownFileHasItsReviewRowAndPanelsUntilEscape)
{
    showDocument(samples.partDrawing);
    state.CurrentDocument.LastSaveDate = QDateTime(QDate(2026, 3, 4), QTime(10, 5));
    frmSmartView& view = smartView();
    view.open();
    EXPECT_TRUE(state.SmartViewOpen);
    EXPECT_FALSE(view.ViewLoading);
    EXPECT_FALSE(view.SEDraftXSmV->isHidden());
    EXPECT_TRUE(view.SEpartXSmV->isHidden());
    EXPECT_EQ(view.SEDraftXSmV->fileName(), samples.partDrawing);
    EXPECT_EQ(reviewRows(), 1);
    ASSERT_EQ(view.StatusBar1->panelCount(), 5);
    EXPECT_EQ(view.StatusBar1->panelText(1), "Welle");
    EXPECT_EQ(view.StatusBar1->panelText(4), "Geändert: 04.03.2026 10:05:00");
    EXPECT_EQ(view.StatusBar1->panelText(5), samples.partDrawing);

    view.open();  // again while open: brought to the front only
    EXPECT_EQ(reviewRows(), 1);

    QKeyEvent escape(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &escape);
    EXPECT_FALSE(state.SmartViewOpen);
    EXPECT_EQ(reviewRows(), 0);
    EXPECT_TRUE(view.SEDraftXSmV->fileName().isEmpty());
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(ViewerWindowsTest, ViewerChoiceByEndingAndCreationDateWithoutSaveDate)
{
    // A drawing named in capitals goes to the drawing viewer too.
    const QString upper = rootPath("samples/WELLE.DFT");
    ASSERT_TRUE(QFile::copy(samples.partDrawing, upper));
    for (const QString& path : {upper, samples.partWithPreview}) {
        viewer.reset();
        showDocument(path);
        state.CurrentDocument.Erstellt = QDateTime(QDate(2025, 1, 2), QTime(8, 0));
        frmSmartView& view = smartView();
        view.open();
        const bool drawing = path == upper;
        EXPECT_EQ(view.SEDraftXSmV->isHidden(), !drawing) << path.toStdString();
        EXPECT_EQ(view.SEpartXSmV->isHidden(), drawing) << path.toStdString();
        EXPECT_EQ(view.StatusBar1->panelText(4), "Erstellt: 02.01.2025 08:00:00");
        view.close();
    }
    EXPECT_EQ(reviewRows(), 0);
}

TEST_F(ViewerWindowsTest, ClosingAfterTheViewerWasEmptiedStillDeletesTheRow)
{
    showDocument(samples.partWithPreview);
    frmSmartView& view = smartView();
    view.open();
    ASSERT_EQ(reviewRows(), 1);
    view.SEpartXSmV->setFileName(QString());  // a document opened in the CAD system empties the viewers
    view.close();
    EXPECT_EQ(reviewRows(), 0);
}

TEST_F(ViewerWindowsTest, AFileThatDoesNotLoadGivesTheInWorkNoticeOrTheWarning)
{
    const QString missing = rootPath("samples/Fehlt.par");
    showDocument(missing);
    connection.execute("INSERT INTO CheckInOut (DokuBezNutzer, RevBezNutzer, DateinameNutzer, ADNutzer, "
                       "AnwenderNutzer, RechnerNutzer, filenameNutzer) VALUES ('Fehlt', 'A', 'Fehlt.par', 1, "
                       "'schmidt', 'CAD01', ?)",
                       {missing});
    ui.expectBoxContaining("Benachrichtigen wenn Dokument verfügbar?", "schmidt", ui::Answer::No);
    smartView().open();
    EXPECT_TRUE(boxShownContaining("Benachrichtigen wenn Dokument verfügbar?", "schmidt"));
    EXPECT_TRUE(viewer->ViewLoading);
    EXPECT_EQ(viewer->StatusBar1->panelCount(), 1);
    EXPECT_TRUE(noFurtherBoxes());
    viewer->close();

    connection.execute("DELETE FROM CheckInOut");
    ui.expectBoxContaining("Brenvik", "konnte nicht geöffnet werden!");
    smartView().open();
    EXPECT_TRUE(boxShownContaining("Brenvik", "konnte nicht geöffnet werden!"));
    EXPECT_EQ(reviewRows(), 0);
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(ViewerWindowsTest, WithCheckInOutOffNoRowIsWritten)
{
    state.CheckInOutOn = 0;
    showDocument(samples.partWithPreview);
    smartView().open();
    EXPECT_EQ(viewer->SEpartXSmV->readyState(), cad::DocumentViewer::Complete);
    EXPECT_EQ(reviewRows(), 0);
    viewer->close();
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(ViewerWindowsTest, TemplatePreviewPlacesItselfAndPutsTheButtonBack)
{
    QMainWindow main;
    main.move(100, 50);
    state.MainWindow = &main;
    workbench = std::make_unique<FormDozezazAZ>(state);
    recordWorkbenchHookCalls(workbench->hooks);
    workbench->load();
    struct Case {
        QString path;
        bool shown;
    };
    const QString upper = rootPath("samples/VORLAGE.DFT");
    ASSERT_TRUE(QFile::copy(samples.partDrawing, upper));
    for (const Case& c : {Case{upper, true}, Case{samples.partWithPreview, false}}) {
        state.TemplatePreviewPath = c.path;
        state.TemplatePreviewOpen = true;
        workbench->CmViewVorlage->setText("Bezeichn.");
        preview = std::make_unique<frmViewVorlage>(state, *workbench);
        if (!c.shown)
            ui.expectBox("Brenvik", "Die Vorlage:\r\n\r\n" + c.path + "\r\n\r\nkonnte nicht geöffnet werden!");
        preview->load();
        if (!c.shown) {
            EXPECT_TRUE(boxShownContaining("Brenvik", "konnte nicht geöffnet werden!"));
        }
        EXPECT_EQ(preview->pos(), main.pos() + QPoint(ui::twipsToPixels(4680), ui::twipsToPixels(1365)));
        EXPECT_EQ(preview->SEDraftVorlage->readyState() == cad::DocumentViewer::Complete, c.shown);
        EXPECT_TRUE(preview->SEDraftVorlage->fileName().isEmpty() != c.shown);
        preview->show();
        preview->close();
        EXPECT_EQ(workbench->CmViewVorlage->text(), "Vorlage");
        EXPECT_FALSE(state.TemplatePreviewOpen);
    }
    EXPECT_TRUE(noFurtherBoxes());
}

// The viewer windows show every text whole with the office's long names and paths: the
// viewer's panels for a drawing and for a part, the template's preview.
TEST_F(ViewerWindowsTest, TheViewersShowTheirTextsWholeWithLongNamesAndPaths)
{
    const QString deep = rootPath("srv/Konstruktion/Dokumente und Zeichnungen/Baugruppen/"
                                  "Antriebseinheit_Hauptgetriebe_Rev_C");
    const QString name = QStringLiteral("Antriebseinheit_Hauptgetriebe_Zwischenwelle_lang");
    QDir().mkpath(deep);
    for (const QString& source : {samples.partDrawing, samples.partWithPreview}) {
        const QString path = deep + '/' + name + '.' + source.section('.', -1);
        ASSERT_TRUE(QFile::copy(source, path));
        viewer.reset();
        showDocument(path);
        state.CurrentDocument.DokuBez = name;
        state.CurrentDocument.LastSaveDate = QDateTime(QDate(2026, 3, 4), QTime(10, 5));
        frmSmartView& view = smartView();
        view.open();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        EXPECT_EQ(testing_layout::cutTextReport(view), "") << path.toStdString();
        for (const ui::ElidedLabel* panel : view.StatusBar1->findChildren<ui::ElidedLabel*>())
            if (panel->text().startsWith(u"Geändert")) {
                EXPECT_FALSE(panel->elided()) << "the date shows whole, not shortened";
            }
        view.close();
    }
    workbench = std::make_unique<FormDozezazAZ>(state);
    recordWorkbenchHookCalls(workbench->hooks);
    workbench->load();
    state.TemplatePreviewPath = deep + '/' + name + ".dft";
    preview = std::make_unique<frmViewVorlage>(state, *workbench);
    preview->load();
    preview->show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_EQ(testing_layout::cutTextReport(*preview), "");
}

}  // namespace
