/*
 * Drives the workbench window FormDozezazAZ against a test state and a test database and checks
 * its widgets, the hook calls it makes, the message boxes and the rows it leaves behind. Nearly
 * every test sets up the state, builds the form, replaces its hooks with recorders and only then
 * calls load, because load reads the settings and already calls hooks. Message boxes are answered
 * from a queue that must be filled before the step that shows them. Tests with several cases build
 * a new form for each, but state and connection live on between cases, so a case has to set
 * whatever it depends on.
 */
#include "brenvik/workbench/FormDozezazAZ.h"
#include "brenvik/workbench/WorkbenchHooksRecorder.h"

#include "brenvik/startup/AttachSolidEdge.h"
#include "brenvik/startup/CreatorStateTest.h"
#include "brenvik/startup/PropertyNames.h"
#include "common/output/RegistryWriters.h"
#include "common/startup/ForwardUserList.h"
#include "platform/db/Recordset.h"
#include "platform/ui/ChoiceList.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include <memory>
#include <utility>

namespace {

// Supplies the state, the database connection and the message box queue through its base. The
// display names differ from the stored property keys, so a test can tell whether a caption or a
// key was used.
class FormDozezazAZTest : public CreatorStateTest {
protected:
    void SetUp() override
    {
        // The base is set up first and the names are put in afterwards. Load takes its captions
        // from them, so they have to stand before a test builds its form.
        CreatorStateTest::SetUp();
        state.PropertyDisplayNames[startup::NameProjekt] = QStringLiteral("Vorhaben");
        state.PropertyDisplayNames[startup::NameMaterial] = QStringLiteral("Werkstoff");
        state.PropertyDisplayNames[startup::NameKategorie] = QStringLiteral("Gruppe");
        state.PropertyDisplayNames[startup::NameHauptmerkmalA] = QStringLiteral("Form");
        state.PropertyDisplayNames[startup::NameHauptmerkmalB] = QStringLiteral("Farbe");
    }

    // The rows of Feld2 group for the user: Feld3=Feld4 (Feld5).
    QStringList rows(const QString& group) const
    {
        db::Recordset found(connection, "SELECT Feld3, Feld4, Feld5 FROM Ini WHERE Feld1 = 'mueller' AND Feld2 = ?",
                            {group});
        QStringList lines;
        // A null Feld4 reads as empty text and a null Feld5 drops its brackets. A folder row thus
        // gives BearbeitenVon= (/cad/arbeit) and a property row gives Material=2.
        for (; !found.eof(); found.moveNext())
            lines << found["Feld3"].value().toString() + "=" + found["Feld4"].value().toString() +
                         (found["Feld5"].value().isNull() ? QString() : " (" + found["Feld5"].value().toString() + ")");
        return lines;
    }

};

// The shown entries of a toolbar: captions, "|" for separators, "_" for gaps.
QString shownButtons(const ui::ToolBar& bar)
{
    QStringList shown;
    // Toolbar buttons count from 1. Hidden ones are skipped, so the text tells what the user sees,
    // not at which index a button sits.
    for (int i = 1; i <= bar.buttonCount(); ++i) {
        if (!bar.buttonVisible(i))
            continue;
        switch (bar.style(i)) {
        case ui::ButtonStyle::Separator:
            shown << "|";
            break;
        case ui::ButtonStyle::Placeholder:
            shown << "_";
            break;
        default:
            // A button without a caption adds an empty entry, which appears as two commas in a
            // row, as in |,,|.
            shown << bar.caption(i);
        }
    }
    return shown.join(',');
}

// QIcon has no comparison, so icons are rendered at one fixed size and compared as images. An icon
// without a picture gives a null image.
QImage imageOf(const QIcon& icon)
{
    return icon.pixmap(16, 16).toImage();
}

TEST_F(FormDozezazAZTest, LoadedWorkbenchOffersItsDrawingFrameOptionUntilItGoes)
{
    // Held by pointer so the window can be destroyed in the middle of the test while the state
    // lives on.
    auto workbench = std::make_unique<FormDozezazAZ>(state);
    recordWorkbenchHookCalls(workbench->hooks);
    workbench->load();
    workbench->show();
    EXPECT_TRUE(state.WorkbenchLoaded);
    EXPECT_EQ(workbench->FrmSaveImg[8]->title(), "Zeichnungsrahmen");

    // AttachSolidEdge reaches the box through state.DrawingFrameOption and hides it.
    startup::AttachSolidEdge(state);
    EXPECT_FALSE(workbench->FrmSaveImg[8]->isVisible());

    // Destroying the window has to clear the pointer in the state. A pointer left behind would
    // lead the next AttachSolidEdge to a deleted widget, so the last call proves that it copes
    // with null.
    workbench.reset();
    EXPECT_EQ(state.DrawingFrameOption, nullptr);
    startup::AttachSolidEdge(state);
}

// The buttons that make a revision or a copy show what they make, one picture for the
// revision and one for the copy whatever the type, and neither a folder of the style.
TEST_F(FormDozezazAZTest, TheCreateButtonsShowWhatTheyMake)
{
    FormDozezazAZ workbench(state);
    workbench.load();
    const QImage revision = imageOf(workbench.CmCreateRev[0]->icon());
    const QImage copy = imageOf(workbench.CmCreateCopy[0]->icon());
    // Without this the loop below would also pass if both tasks showed the same picture.
    EXPECT_NE(revision, copy);
    for (size_t type = 0; type < workbench.CmCreateRev.size(); ++type) {
        EXPECT_EQ(imageOf(workbench.CmCreateRev[type]->icon()), revision) << type;
        EXPECT_EQ(imageOf(workbench.CmCreateCopy[type]->icon()), copy) << type;
    }
    // The folder pictures come from the running style, so the check holds under whatever style the
    // test is run with.
    for (const QStyle::StandardPixmap folder : {QStyle::SP_DirIcon, QStyle::SP_DirClosedIcon, QStyle::SP_DirOpenIcon,
                                                QStyle::SP_DirLinkIcon, QStyle::SP_DirHomeIcon}) {
        const QImage shown = imageOf(QApplication::style()->standardIcon(folder));
        EXPECT_NE(revision, shown);
        EXPECT_NE(copy, shown);
    }
}

TEST_F(FormDozezazAZTest, TheTaskFramesHoldTheControlsOfTheirTasks)
{
    FormDozezazAZ w(state);
    recordWorkbenchHookCalls(w.hooks);
    struct Case {
        const char* name;
        QWidget* control;
        // Index into FrmTask.
        size_t frame;  // the one task frame that holds it
    };
    const Case cases[] = {
        {"TxtWorkingFolder(0)", w.TxtWorkingFolder[0], 0}, {"LabelDoku(18)", w.LabelDoku[18], 0},
        {"FrmSaveImg(8)", w.FrmSaveImg[8], 0},             {"LabelDoku(7)", w.LabelDoku[7], 5},
        {"TxtPfadCopy", w.TxtPfadCopy, 5},                 {"TxtWorkingFolder(1)", w.TxtWorkingFolder[1], 3},
        {"LabelDoku(78)", w.LabelDoku[78], 3},             {"FrmSaveImg(4)", w.FrmSaveImg[4], 9},
        {"FrmSaveImg(6)", w.FrmSaveImg[6], 10},            {"FrmSaveImg(7)", w.FrmSaveImg[7], 11},
        {"FrmSaveImg(12)", w.FrmSaveImg[12], 12},
    };
    for (const Case& c : cases) {
        // Goes through all frames, not only the expected one: a control must lie in its own frame
        // and in no other. TxtPfadCopy, for instance, must answer true for frame 5 and false for
        // the rest.
        for (size_t i = 0; i < w.FrmTask.size(); ++i)
            EXPECT_EQ(w.FrmTask[i]->isAncestorOf(c.control), i == c.frame) << c.name << " in frame " << i;
    }
    // Each "Zeichnungsrahmen" box holds its caption label.
    const std::pair<size_t, size_t> boxes[] = {{4, 24}, {6, 45}, {7, 35}, {8, 46}, {12, 89}};
    for (auto [box, label] : boxes) {
        EXPECT_EQ(w.FrmSaveImg[box]->title(), "Zeichnungsrahmen") << box;
        // Compares the direct parent, which is stricter than the ancestor test used for the
        // frames.
        EXPECT_EQ(w.LabelDoku[label]->parentWidget(), w.FrmSaveImg[box]) << box;
    }
}

// Checks that the path fields end before the button beside them. A field reaching under the button
// would hide part of the path or take its clicks.
TEST_F(FormDozezazAZTest, TaskFieldsKeepClearOfTheActionButton)
{
    FormDozezazAZ w(state);
    recordWorkbenchHookCalls(w.hooks);
    w.load();
    w.show();
    struct Case {
        size_t frame;
        QWidget* field;
        QWidget* button;
    };
    const Case cases[] = {{1, w.TxtPfadDateiNewRev, w.CmCreateRev[0]},
                          {3, w.TxtWorkingFolder[1], w.CmSpeichernIn},
                          {5, w.TxtPfadCopy, w.CmCreateCopy[0]}};
    for (const Case& c : cases) {
        w.FrmTask[c.frame]->show();
        // Pending layout and resize events are delivered here, otherwise the positions read below
        // could be those from before the frame was shown.
        QCoreApplication::sendPostedEvents();
        // The right edge is converted to the frame's coordinates so that it can be compared with
        // the button's x.
        const int fieldRight = c.field->mapTo(w.FrmTask[c.frame], QPoint(c.field->width(), 0)).x();
        // With a button at x 400 the field's right edge must lie between 201 and 399. The lower
        // bound catches a field that avoids the button only by having shrunk.
        EXPECT_GT(fieldRight, c.button->x() / 2) << c.frame;  // the field still fills the frame's width
        EXPECT_LT(fieldRight, c.button->x()) << c.frame;
        // Hidden again so the next case finds just its own frame open.
        w.FrmTask[c.frame]->hide();
    }
}

TEST_F(FormDozezazAZTest, LoadLaysOutTheWindowAndTakesTheSettings)
{
    // These settings have to stand before load, which copies them into the controls checked
    // further down.
    state.AbStatus = 2;
    state.RevSeparator = "_";
    state.ZusDokuSeparator = "#";
    state.CurrentDocument.filename = "/cad/Welle.par";
    // One mark for each entry of ChEigen, using the values 0, 1 and 2.
    state.PropertyMarks = {0, 1, 2, 1, 0, 2, 1};
    // Starts out true so that the check for false below proves that load resets it.
    state.NoDocumentBound = true;
    FormDozezazAZ workbench(state);
    recordWorkbenchHookCalls(workbench.hooks);
    workbench.load();

    EXPECT_FALSE(workbench.WorkbenchLoading);
    EXPECT_FALSE(state.NoDocumentBound);
    EXPECT_EQ(workbench.geometry(), ui::twipsRect(0, 0, 9810, 7110));
    // The task frames share one place and replace one another there. The position is taken
    // relative to the window because their direct parent is not the window itself.
    for (const QFrame* frame : workbench.FrmTask)
        EXPECT_EQ(frame->mapTo(&workbench, QPoint()), QPoint(ui::twipsToPixels(120), ui::twipsToPixels(3150)));
    // The task frames belong to the "Dokument" tab: another tab hides them, coming back shows them again.
    workbench.FrmTask[0]->show();
    workbench.SSTabDataGrid->setCurrentIndex(2);
    // The window is never shown in this test, so isVisible would be false for everything.
    // isVisibleTo tells whether the frame would appear if the window did.
    EXPECT_FALSE(workbench.FrmTask[0]->isVisibleTo(&workbench));
    workbench.SSTabDataGrid->setCurrentIndex(0);
    EXPECT_TRUE(workbench.FrmTask[0]->isVisibleTo(&workbench));
    // The property lists and the notification toggles sit on "Eigenschaften", clear of the task frames.
    QWidget* propertyTab = workbench.SSTabDataGrid->widget(1);
    // The casts bring the different control types to one pointer type, which the braced list
    // needs.
    for (const QWidget* control : {static_cast<QWidget*>(workbench.DataComboEigen[0]),
                                   static_cast<QWidget*>(workbench.ChEigen[6]),
                                   static_cast<QWidget*>(workbench.TggBtForward[0])})
        EXPECT_TRUE(propertyTab->isAncestorOf(control));
    EXPECT_EQ(workbench.SSTabDataGrid->geometry(), ui::twipsRect(0, 1020, 9810, 5775));
    EXPECT_TRUE(os::Registry(os::Hive::CurrentUser).keyExists(output::kPdfWriterKey));

    // The status bars.
    const ui::PanelStatusBar& bar = *workbench.StatusBarDozezazAZ;
    // Asserted, not just expected, because the loop below reads these panels by index.
    ASSERT_EQ(bar.panelCount(), 4);
    // Designed widths in twips. The odd panels are captions and may grow, the even ones hold
    // values and must fit exactly.
    const int widths[] = {840, 2100, 840, 5010};
    const char* const texts[] = {"Dateiname", "", "Pfadname", ""};
    for (int i = 1; i <= 4; ++i) {
        // Captions take the room their text needs beyond the designed width.
        if (i % 2)
            EXPECT_GE(bar.panelPixelWidth(i), ui::twipsToPixels(widths[i - 1]));
        else
            EXPECT_EQ(bar.panelPixelWidth(i), ui::twipsToPixels(widths[i - 1]));
        EXPECT_EQ(bar.panelText(i), texts[i - 1]);
        EXPECT_EQ(bar.panelBevel(i), i % 2 ? ui::Bevel::None : ui::Bevel::Inset);
    }
    EXPECT_EQ(bar.geometry().topLeft(), QPoint(0, ui::twipsToPixels(6810)));
    EXPECT_EQ(workbench.StatusBarBOM->panelText(1), "Bearbeitete Bestandteile der Baugruppe");
    EXPECT_EQ(workbench.StatusBarBOM->panelCount(), 2);
    EXPECT_EQ(workbench.StatBarSendto[0]->panelKey(1), "SessID");
    EXPECT_EQ(workbench.StatBarSendto[0]->panelText(1), "Versandangaben");
    EXPECT_EQ(workbench.StatBarSendto[0]->panelKey(2), "Versandangaben");
    EXPECT_EQ(workbench.CbBOMInhalt->currentText(), "Stückliste01");
    EXPECT_EQ(workbench.CbBOMInhalt->count(), 4);

    // The settings in the controls.
    EXPECT_EQ(workbench.LblEigenMitte[0]->text(), "Vorhaben");
    EXPECT_EQ(workbench.LblEigenMitte[1]->text(), "Werkstoff");
    EXPECT_EQ(workbench.LblEigenMitte[6]->text(), "Gruppe");
    // Built from a fixed wording and the display name, so it follows a renamed property.
    EXPECT_EQ(workbench.ChOnlyMaterial->text(), "Nur Werkstoff übernehmen");
    EXPECT_EQ(workbench.FrmHauptMerk[1]->title(), "Form / Farbe");
    EXPECT_EQ(workbench.LabelDoku[49]->text(), "2");
    EXPECT_EQ(workbench.TxtRevTrenn[1]->text(), "_");
    EXPECT_EQ(workbench.TxtDocTrenn->text(), "#");
    EXPECT_EQ(workbench.Txtfilename->text(), "/cad/Welle.par");
    // Mark 1 stands for checked and 2 for partially checked, the reverse of Qt's own enum values.
    // Casting a mark straight to Qt::CheckState would therefore swap the two.
    const Qt::CheckState marks[] = {Qt::Unchecked, Qt::Checked,   Qt::PartiallyChecked, Qt::Checked,
                                    Qt::Unchecked, Qt::PartiallyChecked, Qt::Checked};
    for (size_t i = 0; i < 7; ++i)
        EXPECT_EQ(workbench.ChEigen[i]->checkState(), marks[i]) << i;

    // Lists, filters and the favourites.
    EXPECT_EQ(workbench.FileZurBearbSE->pattern(), "*.dft;*.par;*.asm;*.psm;*.pwd");
    EXPECT_EQ(workbench.CboFilterZusDoku->count(), 5);
    EXPECT_EQ(state.ZusDokuFilter, "*.doc;*.xls;*.ppt;*.mdb;*.txt");
    // Stops the test here if the recordset is missing, since the next lines dereference it.
    ASSERT_TRUE(workbench.rsFavoriten);
    EXPECT_EQ(workbench.rsFavoriten->fieldCount(), 4);
    // With no favourites stored the recordset is open and knows its columns but stands at its end.
    EXPECT_TRUE(workbench.rsFavoriten->eof());
    EXPECT_EQ(workbench.CbPlotDaten[3]->count(), 10);
    EXPECT_EQ(workbench.LabelDoku[51]->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    // Load must not have shown a message box on the way.
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(FormDozezazAZTest, TooltipSpecialTableAndTitleBlockOptions)
{
    struct Case {
        int16_t eventsActive;
        int16_t targetTable;
        bool titleBlock05;
        const char* toolTip;
        // Top of option 5 in twips. Without the table it is 2100, which is beyond the frame's
        // height of 1995.
        int optionFiveTop;
    };
    // The order matters: the second case drops a table that is not created again, so the case that
    // needs it has to come first.
    const Case cases[] = {{0, 2, true, "Bearbeiten mit SE", 1800},
                          {1, 0, false, "Bearbeiten mit SE, Ereignisse sind aktiv!", 2100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toolTip);
        state.EventsActive = c.eventsActive;
        state.TargetTable = c.targetTable;
        if (!c.titleBlock05)
            connection.execute("DROP TABLE Schriftkopf05");
        FormDozezazAZ workbench(state);
        recordWorkbenchHookCalls(workbench.hooks);
        workbench.load();
        EXPECT_EQ(workbench.ToolbarBestandTop->buttonToolTip(1), c.toolTip);
        // Compares presence with the condition, so an unexpected call fails the test as well as a
        // missing one.
        EXPECT_EQ(workbench.hooks.calls.contains("LayoutForSpecialTable(True)"), c.targetTable > 0);
        EXPECT_EQ(workbench.optSKInhalt[5]->y(), ui::twipsToPixels(c.optionFiveTop));
        EXPECT_EQ(workbench.FrmArray[29]->height(), ui::twipsToPixels(c.titleBlock05 ? 2100 : 1995));
        if (c.titleBlock05) {
            EXPECT_EQ(workbench.optSKInhalt[0]->y(), ui::twipsToPixels(300));
        } else {
            // Without Schriftkopf05 option 4 is moved below the lower edge of the frame.
            EXPECT_GT(workbench.optSKInhalt[4]->y(), workbench.FrmArray[29]->height());
        }
    }
}

TEST_F(FormDozezazAZTest, NotificationIntervalAndWorkflowFrame)
{
    struct Case {
        int32_t interval;
        int16_t forwardOn;
        const char* caption;
        bool timer;
    };
    // An interval of 30000 milliseconds appears as 30,0 seconds with a decimal comma. The last
    // case has the same interval with forwarding off: the forwarding setting decides, so no timer
    // runs.
    const Case cases[] = {{0, 1, "Zeitintervall = 0. Es erfolgt keine Benachrichtigung.", false},
                          {30000, 1, "Innerhalb 30,0 Sek. benachrichtigen Ja/Nein.", true},
                          {30000, 0, "Sofort benachrichtigen Ja / Nein", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        state.WriteDbInterval = c.interval;
        state.ForwardOn = c.forwardOn;
        FormDozezazAZ workbench(state);
        recordWorkbenchHookCalls(workbench.hooks);
        workbench.load();
        EXPECT_EQ(workbench.FrmArray[13]->title(), c.caption);
        EXPECT_EQ(workbench.TimerWorkflow->isActive(), c.timer);
        // A timer that was not started must also have kept its interval of 0.
        EXPECT_EQ(workbench.TimerWorkflow->interval(), c.timer ? 30000 : 0);
        EXPECT_EQ(workbench.FrmArray[20]->isEnabled(), c.forwardOn == 1);
        EXPECT_EQ(workbench.CheckWorkflow->isEnabled(), c.forwardOn == 1);
    }
}

TEST_F(FormDozezazAZTest, ToolbarsShowTheirButtonsByTheForwardingSetting)
{
    // Several bars offer nothing but leaving, so they share this expected text.
    const QString leave = "|,_,|,Verlassen,|";
    // Only ToolbarBestandA differs between the two rounds: Nachrichten... and the separator after
    // it appear with forwarding on.
    for (int16_t forwardOn : {0, 1}) {
        SCOPED_TRACE(forwardOn);
        state.ForwardOn = forwardOn;
        FormDozezazAZ workbench(state);
        recordWorkbenchHookCalls(workbench.hooks);
        workbench.load();
        // With no document open ToolbarBestandTop shows just the orders and the end command; its
        // other buttons exist but are hidden.
        const struct {
            const ui::ToolBar* bar;
            QString shown;
        } bars[] = {
            {workbench.ToolbarBestandTop, "|,Aufträge...,|,Beenden,|"},
            {workbench.ToolbarBestandA, forwardOn ? "|,Bearbeiten von,|,Aktive Doku,|,Pfad aus ZwSp,|,Favoriten...,|,"
                                                    "Nachrichten...,|"
                                                  : "|,Bearbeiten von,|,Aktive Doku,|,Pfad aus ZwSp,|,Favoriten...,|"},
            {workbench.ToolbarBestandB, "|,Neuaufbau,|,Lesen SE,|,Pfad in ZSp,|,Zu Favorit. ,|,Eintrag SE,|,Verlassen,|,"
                                        "Schließen,|"},
            {workbench.TbUpZurBearb, ""},
            {workbench.TbUpSpeichernIn, ""},
            {workbench.TbUpSpeichernInPDF_TIFF[0], ""},
            {workbench.TbUpSpeichernInPDF_TIFF[1], ""},
            {workbench.tlbRevision, "|,Speicherort,|,Verlassen,|"},
            {workbench.tlbKopie, "|,Speicherort,|,Verlassen,|"},
            {workbench.ToolbarExchange, "|,Pfad aus ZwSp,|,  Höchste Revision,|,Ersetzen durch,|,Favoriten,|,Verlassen,|"},
            {workbench.tlbSchriftkopf, leave},
            {workbench.tlbBOM, leave},
            {workbench.tlbSaveImage[0], leave},
            {workbench.tlbSaveImage[1], leave},
            {workbench.tlbSaveImage[2], leave},
            {workbench.TlbarSendto[0], leave},
            {workbench.TlbarSendto[1], leave},
            {workbench.TbarForwardVerl, "|,Verwalten.....,|,Pfad in ZSp,|,Verlassen,|,Wechseln zu,|"},
            {workbench.TbarForwardVerw, "|,Alle löschen,|,Zeile löschen,|,_,|,Verlassen,|"},
            {workbench.TBarFavVerlassen, "|,,|,_,|,Verwalten.....,|"},
            {workbench.TBarFavVerwalten, "|,Alle löschen,|,Zeile löschen,|,_,|,Verlassen,|"},
        };
        // The button count is printed on failure to help tell which of the bars did not match.
        for (const auto& b : bars)
            EXPECT_EQ(shownButtons(*b.bar), b.shown) << b.bar->buttonCount();
        // Hidden buttons are counted too, so an index stays the same whatever is shown. Code that
        // addresses buttons by fixed numbers relies on this.
        EXPECT_EQ(workbench.ToolbarBestandTop->buttonCount(), 18);
        EXPECT_EQ(workbench.ToolbarBestandTop->style(11), ui::ButtonStyle::DropDown);
        EXPECT_EQ(workbench.TbUpZurBearb->buttonToolTip(1), "Nach oben");
        EXPECT_FALSE(workbench.TBarFavVerlassen->buttonEnabled(2));
        EXPECT_TRUE(workbench.TBarFavVerwalten->isHidden());
        EXPECT_TRUE(workbench.TbarForwardVerw->isHidden());
        EXPECT_FALSE(workbench.TbarForwardVerl->isHidden());
        EXPECT_EQ(workbench.ToolbarBestandA->indexOf("Zu Favorit."), 0);
        // indexOf compares the exact caption, blanks included, and gives 0 when there is no match.
        // The two leading blanks of the caption below make the difference between 4 and 0.
        EXPECT_EQ(workbench.ToolbarBestandB->indexOf("Zu Favorit. "), 8);
        EXPECT_EQ(workbench.ToolbarExchange->indexOf("  Höchste Revision"), 4);
        EXPECT_EQ(workbench.ToolbarExchange->indexOf("Höchste Revision"), 0);

        // Pictures from the toolbars' image lists; the TIFF page's "Verlassen" has none.
        EXPECT_EQ(imageOf(workbench.ToolbarBestandB->buttonIcon(14)), workbench.ImageList[0][6].toImage());
        EXPECT_EQ(imageOf(workbench.ToolbarBestandTop->buttonIcon(15)), workbench.ImageList[1][16].toImage());
        EXPECT_EQ(imageOf(workbench.TbarForwardVerw->buttonIcon(2)), workbench.ImageList[7][13].toImage());
        EXPECT_EQ(imageOf(workbench.tlbSaveImage[0]->buttonIcon(4)), workbench.ImageList[0][5].toImage());
        EXPECT_TRUE(workbench.tlbSaveImage[2]->buttonIcon(4).isNull());
        EXPECT_TRUE(workbench.ToolbarBestandTop->buttonIcon(1).isNull());
        EXPECT_EQ(workbench.LblHeadForward[0]->text(), " Nachrichten für Anwender: mueller");
    }
}

TEST_F(FormDozezazAZTest, TogglesAndLampsFollowTheNotificationSettings)
{
    struct Case {
        int16_t forwardOn;
        // The wanted state of toggles 0 and 1 before load.
        std::array<bool, 2> notify;
        bool finderNotifies;  // the toggle's change switches toggle 0 off again
        QStringList calls;
        // State of the toggles after load, which need not equal notify.
        std::array<bool, 2> pressed;
    };
    // In the second case load presses toggle 0 and the hook is called. The hook releases the
    // toggle, which is a change and calls the hook once more, and the second release changes
    // nothing, so it ends after two calls. In the third case forwarding is off and no toggle is
    // pressed although both settings are true.
    const Case cases[] = {{1, {true, true}, false, {"TggBtForward(0)", "TggBtForward(1)"}, {true, true}},
                          {1, {true, false}, true, {"TggBtForward(0)", "TggBtForward(0)"}, {false, false}},
                          {0, {true, true}, false, {}, {false, false}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.forwardOn << c.finderNotifies);
        state.ForwardOn = c.forwardOn;
        state.NotifyImmediately = c.notify;
        FormDozezazAZ workbench(state);
        recordWorkbenchHookCalls(workbench.hooks);
        // A copy of the recording function is kept so the replacement below can still record.
        // Calling the hook by its name from inside the replacement would call the replacement
        // itself.
        const auto record = workbench.hooks.TggBtForward;
        workbench.hooks.TggBtForward = [&workbench, &c, record](int index) {
            record(index);
            if (c.finderNotifies && index == 0)
                workbench.TggBtForward[0]->setChecked(false);
        };
        // The hook is replaced before this, since the toggles are set during load.
        workbench.load();
        EXPECT_EQ(workbench.hooks.calls.filter("TggBtForward"), c.calls);
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(workbench.TggBtForward[i]->isChecked(), c.pressed[i]);
            if (c.forwardOn) {
                // Picture 2 belongs to a pressed toggle and picture 3 to a released one.
                EXPECT_EQ(workbench.LblMsgForward[i]->pixmap().toImage(),
                          workbench.ImageList[7][c.pressed[i] ? 2 : 3].toImage());
            }
        }
    }
}

TEST_F(FormDozezazAZTest, UnloadWritesTheFolderAndTheMarksUnderTheGermanKeys)
{
    // The folder row must already exist, as unload changes it but does not create it. The Material
    // row exists too, while the other properties have none, so both updating and inserting are
    // covered.
    connection.execute("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld5) VALUES ('mueller', 'Sicherung', 'BearbeitenVon', "
                       "'/alt')");
    connection.execute("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4) VALUES ('mueller', 'Eigenschaften', 'Material', '0')");
    FormDozezazAZ workbench(state);
    recordWorkbenchHookCalls(workbench.hooks);
    workbench.load();
    // Set after load, so what unload writes is the folder of this moment.
    state.CurrentSaveFolder = "/cad/arbeit";
    const Qt::CheckState marks[] = {Qt::Checked,   Qt::PartiallyChecked, Qt::Unchecked, Qt::Checked,
                                    Qt::Unchecked, Qt::Checked,          Qt::PartiallyChecked};
    for (size_t i = 0; i < 7; ++i)
        workbench.ChEigen[i]->setCheckState(marks[i]);
    // Given an object only so that the check at the end can see unload release it.
    state.RevisionRecordset = std::make_shared<db::Recordset>();

    workbench.unload();

    // The old folder is replaced in its row and no second row appears.
    EXPECT_EQ(rows("Sicherung"), QStringList{"BearbeitenVon= (/cad/arbeit)"});
    // Marks are written as 0, 1 and 2 under fixed keys, not under display names: the first entry
    // is stored as Projekt although its caption reads Vorhaben. Material stands first because its
    // row was there before.
    EXPECT_EQ(rows("Eigenschaften"), (QStringList{"Material=2", "Projekt=1", "Titel=0", "Thema=1", "Manager=0",
                                                   "Firma=1", "Kategorie=2"}));
    EXPECT_EQ(workbench.hooks.calls.filter("Reconcile"), QStringList{"ReconcileCheckOuts(OUT)"});
    EXPECT_FALSE(state.RevisionRecordset);
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(FormDozezazAZTest, UnloadReportsAMissingFolderRowAndAFailedMarkAndGoesOn)
{
    // The trigger makes the insert of one single property fail, which shows that the remaining
    // ones are still written.
    connection.execute("CREATE TRIGGER no_titel BEFORE INSERT ON Ini WHEN NEW.Feld3 = 'Titel' "
                       "BEGIN SELECT RAISE(ABORT, 'locked'); END");
    FormDozezazAZ workbench(state);
    recordWorkbenchHookCalls(workbench.hooks);
    workbench.load();
    state.CurrentSaveFolder = "/cad/arbeit";
    // Three boxes are expected: one for the missing folder row, and for the failed mark its own
    // text and the error message behind it.
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);

    workbench.unload();

    EXPECT_TRUE(boxShown("Modul: Falscher Eintrag Ini-Tabelle",
                         "Falscher Eintrag bei 'Sicherung' in der Ini-Tabelle!\r\n\r\nDas Verzeichnis 'Bearbeiten von'\r\n"
                         "/cad/arbeit\r\nkann nicht gesichert werden."));
    EXPECT_TRUE(boxShown("DA-Zada: Fehler", "Fehler beim Schreiben der Markierungen bei den Eigenschaften!"));
    EXPECT_TRUE(boxShownContaining("Fehlermeldung", "locked"));
    // The missing row is reported and not created.
    EXPECT_TRUE(rows("Sicherung").isEmpty());
    // Six of the seven marks are stored, only Titel is missing.
    EXPECT_EQ(rows("Eigenschaften").size(), 6);
    EXPECT_FALSE(rows("Eigenschaften").contains("Titel=0"));
    // The failures before it must not keep unload from reaching this last step.
    EXPECT_TRUE(workbench.hooks.calls.contains("ReconcileCheckOuts(OUT)"));
}

TEST_F(FormDozezazAZTest, UnloadWithoutADatabaseWritesAndReconcilesNothing)
{
    // Only the path is emptied. The fixture's connection stays open, so the query below can prove
    // that nothing was written.
    state.DbPath.clear();
    FormDozezazAZ workbench(state);
    recordWorkbenchHookCalls(workbench.hooks);
    workbench.load();
    workbench.unload();
    EXPECT_TRUE(rows("Eigenschaften").isEmpty());
    EXPECT_TRUE(workbench.hooks.calls.filter("Reconcile").isEmpty());
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(FormDozezazAZTest, NameControlsRebuildTheProposedNameAndKeepEachOtherInStep)
{
    const QString folder = rootPath("cad");
    // A real folder is needed, because the proposed number depends on the files that exist there.
    QDir().mkpath(folder);
    FormDozezazAZ workbench(state);
    recordWorkbenchHookCalls(workbench.hooks);
    workbench.load();
    workbench.TxtDateiName->setText("Welle.dft");
    workbench.Txtfilename->setText(folder + "/Welle.dft");
    state.OutputFormatType = "pdf";

    // One change has to reach several controls: the format option, both name boxes and the
    // separator box.
    workbench.ChDateinameImage->setChecked(true);
    EXPECT_TRUE(workbench.OpFormatName[1]->isChecked());
    // The drawing's extension gives way to the format's, and the number after # starts at 01.
    EXPECT_EQ(workbench.TxtSaveImg[0]->text(), "Welle@ADOBE_Color#01.pdf");
    EXPECT_EQ(workbench.TxtSaveImg[1]->text(), "Welle@ADOBE_Color#01.pdf");
    EXPECT_FALSE(workbench.TxtImageTrenn[0]->isHidden());

    // Occupies the proposed name on disk.
    QFile taken(folder + "/Welle@ADOBE_Color#01.pdf");
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    // The file is noticed when the name is built again, so 01 is taken and 02 is proposed.
    workbench.CmPictureName_Click(1);
    EXPECT_EQ(workbench.TxtSaveImg[1]->text(), "Welle@ADOBE_Color#02.pdf");
    EXPECT_EQ(workbench.FrmSaveImg[3]->title(), "Anzahl Punkte");

    // With the offline order the name box holds the option's code.
    workbench.ChSavePDF_TIFF[2]->setChecked(true);
    workbench.OpFormatName[0]->setChecked(true);
    EXPECT_EQ(workbench.TxtSaveImg[1]->text(), "(1)");
    // Choosing option (1) under the offline order leaves the numbering ticked, unlike the same
    // choice without that order further down.
    EXPECT_TRUE(workbench.ChDateinameImage->isChecked());
    EXPECT_TRUE(workbench.TxtImageTrenn[1]->isHidden());
    workbench.OpFormatName[1]->setChecked(true);
    workbench.CmPictureName_Click(1);
    EXPECT_EQ(workbench.TxtSaveImg[1]->text(), "(2)");

    // Option (1) of the PDF page without the offline order clears the numbered names.
    workbench.ChSavePDF_TIFF[2]->setChecked(false);
    workbench.OpFormatName[0]->setChecked(true);
    EXPECT_FALSE(workbench.ChDateinameImage->isChecked());
    EXPECT_EQ(workbench.TxtSaveImg[1]->text(), "Welle.pdf");
    EXPECT_EQ(workbench.TxtSaveImg[0]->text(), "Welle.pdf");

    // A screen factor for a model's bitmap.
    workbench.TxtDateiName->setText("Welle.par");
    state.OutputFormatType = "bmp";
    workbench.optSaveImgColor[2]->setChecked(true);
    workbench.ChDateinameImage->setChecked(true);
    // A model's points come from the CAD window: without the CAD system each resolution
    // change is told as a failure of the points (the first entry, then the chosen one).
    for (int i = 0; i < 4; ++i)
        ui.queueAnswer(ui::Answer::Ok);
    // Adding the entries makes the first one current, which is already a change of resolution.
    // Choosing the other entry is the second, so the answers queued above cover both.
    workbench.cbImageRes[0]->addItems({"150", "2xBS-Auflösung"});
    workbench.cbImageRes[0]->setText("2xBS-Auflösung");
    EXPECT_EQ(state.ImageResolutionFactor, 2);
    // The resolution appears in shortened form in the file name and is followed by the colour
    // depth.
    EXPECT_EQ(workbench.TxtSaveImg[0]->text(), "Welle@2xBS-Aufl_24-Bit#01.bmp");
    EXPECT_TRUE(boxShown("DA-Zada: Fehler", "Fehler bei der Vorgabe der Bildpunkte!"));
    // The failed lookup must leave the number of points at 0.
    EXPECT_EQ(state.ImagePointsHeight, 0);
}

TEST_F(FormDozezazAZTest, ForwardingChoiceListsTheUsersWithTheirSymbol)
{
    // Only the first row is an authorisation entry. The second also has a user column but a
    // different Feld2, so it must not turn up in the list.
    connection.execute("INSERT INTO Ini (Feld1, Feld2) VALUES ('mueller', 'Berechtigung'), ('!KV_Ini', 'WriteDB')");
    FormDozezazAZ workbench(state);
    recordWorkbenchHookCalls(workbench.hooks);
    workbench.load();
    // Window and pane are both shown, since isVisible is true only if all parents are visible as
    // well.
    workbench.show();
    workbench.FrmArray[14]->show();

    startup::FillForwardUserList(state.DbConnection, *state.ui, state.MainWindow, workbench.forwardUserControls());

    EXPECT_TRUE(workbench.LblUser[0]->isVisible());
    EXPECT_EQ(workbench.LblUser[0]->text(), "mueller");
    EXPECT_EQ(workbench.LblUser[0]->icon().pixmap(16, 16).toImage(),
              workbench.ImageList[7].constFirst().toImage());
    // Labels beyond the number of users stay hidden.
    EXPECT_FALSE(workbench.LblUser[1]->isVisible());
}

TEST_F(FormDozezazAZTest, ADeletedDocumentStaysAsANewEntryUnderItsKey)
{
    struct Case {
        // A null key means that no row is stored.
        const char* storedKey;  // the row's key; the row lies under the document's path
        bool deleted;
    };
    // The second key differs from the document's own, so deleting succeeds only if the row is
    // found by its path. The last case has no row and must report that.
    const Case cases[] = {{"Welle", true}, {"Welle-alt", true}, {nullptr, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedKey ? c.storedKey : "no row");
        connection.execute("DELETE FROM PartTabelle");
        if (c.storedKey)
            connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez, Dateiname, filename) VALUES (?, 'A', "
                               "'Welle-A.par', '/mnt/cad/Welle-A.par')",
                               {QString::fromUtf8(c.storedKey)});
        FormDozezazAZ workbench(state);
        recordWorkbenchHookCalls(workbench.hooks);
        workbench.load();
        state.CurrentTableName = "PartTabelle";
        state.CurrentDocument.DokuBez = "Welle";
        state.CurrentDocument.RevBez = "A";
        state.CurrentDocument.Dateiname = "Welle-A.par";
        state.CurrentDocument.filename = "/mnt/cad/Welle-A.par";
        state.DocumentInDatabase = true;
        // Put into the opposite of what a deletion leaves, ticked and disabled, so that both
        // changes can be seen.
        workbench.ChDokuEqualDatei->setChecked(true);
        workbench.ChDokuEqualDatei->setEnabled(false);
        // Only the case without a row shows a box and needs an answer.
        if (!c.deleted)
            ui.queueAnswer(ui::Answer::Ok);

        workbench.DeleteDocumentRecord();

        // The new entry takes the names of the current document, not of the stored row: Welle
        // appears even when the row's key was Welle-alt.
        EXPECT_EQ(workbench.TxtDokuBezNeu->text(), c.deleted ? "Welle" : "");
        EXPECT_EQ(workbench.TxtRevBezNeu->text(), c.deleted ? "A" : "");
        EXPECT_EQ(state.DocumentInDatabase, !c.deleted);
        EXPECT_EQ(workbench.ChDokuEqualDatei->isChecked(), !c.deleted);
        EXPECT_EQ(workbench.ChDokuEqualDatei->isEnabled(), c.deleted);
        if (c.deleted)
            EXPECT_TRUE(noFurtherBoxes());
        else
            EXPECT_TRUE(boxShownContaining("DozezazAZ: Fehler", "Dokument wurde in der Datenbank nicht gefunden!"));
        // Zero affected rows proves that the stored row was really removed.
        EXPECT_EQ(connection.execute("DELETE FROM PartTabelle"), 0);
    }
}

}  // namespace

TEST_F(FormDozezazAZTest, RecipientsAndTheirSendTypesFillTheMailLists)
{
    // The entry beginning with Signatur belongs to the user and is not a recipient. It must be
    // missing from the lists and turn up as the sender's signature.
    connection.execute(QStringLiteral("INSERT INTO Adresstabelle (Kennung, Firma, Zeichnung_Art1, Modell_Art1) VALUES "
                                      "('Kunde', 'Muster GmbH', 'DXF/E-Mail', 'PDF/E-Mail'), ('Signatur, mueller', "
                                      "'Eigen', NULL, NULL)"));
    FormDozezazAZ workbench(state);
    recordWorkbenchHookCalls(workbench.hooks);
    // Called on a form that has not been loaded, so the lists are filled by this call alone.
    workbench.FillSendToNames();
    for (size_t i = 0; i < 2; ++i) {
        // Two addresses are stored but one is listed, because the signature entry is left out.
        EXPECT_EQ(workbench.CBPlotSendTo[i]->count(), 1);
        EXPECT_EQ(workbench.LblAnzSendTo[i]->text(), QStringLiteral("1"));
    }
    // The extension is in capitals on purpose: the file still has to count as a drawing, which
    // selects the drawing's send type DXF/E-Mail and not the model's PDF/E-Mail.
    workbench.TxtDateiName->setText(QStringLiteral("Blatt.DFT"));
    workbench.CBPlotSendTo[0]->setCurrentIndex(0);
    workbench.CBPlotSendTo_Click(0);
    EXPECT_EQ(workbench.CBSendType->itemText(0), QStringLiteral("DXF/E-Mail"));
    EXPECT_EQ(workbench.LabelDoku[55]->text(), QStringLiteral("1"));
    EXPECT_EQ(state.CurrentAddress.Firma, QStringLiteral("Muster GmbH"));
    EXPECT_TRUE(state.SenderSignatureFound);
    EXPECT_EQ(state.SenderSignature.Firma, QStringLiteral("Eigen"));
}
