// The workbench's load and unload: layout, toolbars, status bars, the settings in the
// controls, the lists and the timer; at the end the user's folder and property marks.

#include "brenvik/workbench/FormDozezazAZ.h"
#include "brenvik/workbench/TaskFrameContent.h"

#include "common/orders/SendLists.h"
#include "brenvik/output/PlotChoiceLists.h"
#include "brenvik/output/TiffDriverRegistry.h"
#include "brenvik/startup/AttachSolidEdge.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/startup/PropertyNames.h"
#include "brenvik/workbench/WorkbenchTexts.h"
#include "common/output/RegistryWriters.h"
#include "common/settings/IniRows.h"
#include "common/startup/Failure.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/ChoiceList.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include <exception>

namespace formdozezazaz {

// The inverse of checkStateOf: 0 is unchecked, 1 checked and 2 partially checked. Unloading stores
// these numbers, so the two functions must be changed together.
int markOf(const QCheckBox& box)
{
    switch (box.checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    case Qt::Unchecked:
        break;
    }
    return 0;
}

// A mark other than 1 or 2 counts as unchecked; a stored 5 would therefore be written back as 0 by
// markOf.
Qt::CheckState checkStateOf(int16_t mark)
{
    return mark == 1 ? Qt::Checked : mark == 2 ? Qt::PartiallyChecked : Qt::Unchecked;
}

}  // namespace formdozezazaz

// Builds the controls and their connections but takes no settings and does not enter the window in
// the shared state; that is left to load.
FormDozezazAZ::FormDozezazAZ(BrenvikState& state, QWidget* parent) : QWidget(parent), state_(state)
{
    setObjectName(QStringLiteral("FormDozezazAZ"));
    createImageLists();
    createFrames();
    createPageControls();
    createFrameToolbars();
    createOutputPages();
    createDocumentFrame();
    createTaskControls();
    createStorageControls();
    createDispatchControls();
    createMenuControls();
    connectOutputCommands();
    // Runs after the create steps, when the task frames have received their controls.
    for (QFrame* frame : FrmTask)
        taskframe::tighten(frame);
}

// The state holds plain references to this window and its child controls, which are destroyed
// right after this body. Each is cleared just when it still points here, so the entries of another
// workbench that has loaded in the meantime stay untouched.
FormDozezazAZ::~FormDozezazAZ()
{
    if (state_.DrawingFrameOption == FrmSaveImg[8]) {
        state_.DrawingFrameOption = nullptr;
        state_.DrawingFrameLabels = {};
    }
    if (state_.Workbench == this)
        state_.Workbench = nullptr;
}

// Exceptions from the steps are reported and not passed on, so the caller gets a window in
// whatever state the completed steps left it.
void FormDozezazAZ::load()
{
    // The PDF writer's and the TIFF driver's keys (both in the user's store) exist before
    // their values are written; a refusal is passed over.
    PdfWriterRootKey = os::Hive::CurrentUser;
    output::RegKeyCreate(PdfWriterRootKey, output::kPdfWriterKey);
    output::RegKeyCreate(PdfWriterRootKey, output::kTiffDriverKey);
    try {
        loadSteps();
    } catch (const std::exception& caught) {
        // The steps clear this flag at their very end, so after an exception it would otherwise
        // stay set.
        WorkbenchLoading = false;
        startup::reportFailure(*state_.ui, state_.MainWindow, workbench::kErrorTitle,
                               QStringLiteral("Fehler beim Laden der Form 'Bestand SE'!"), caught);
    }
}

// Enters the window in the shared state first, so that code called by later steps can find it
// there. The steps near the end that depend on an optional table, a special layout or Solid Edge
// catch their own exceptions, so a failure in one does not keep the next from running.
void FormDozezazAZ::loadSteps()
{
    state_.WorkbenchLoaded = true;
    state_.ExistingDocPageLoaded = true;
    state_.DrawingFrameOption = FrmSaveImg[8];
    state_.DrawingFrameLabels = {LabelDoku[24], LabelDoku[35], LabelDoku[45], LabelDoku[46], LabelDoku[89]};
    state_.Workbench = this;
    WorkbenchLoading = true;
    setGeometry(ui::twipsRect(0, 0, 9810, 7110));
    // Raising a widget changes its order among its siblings alone, so the common parent of the
    // task frames is raised as well as the frames inside it.
    QWidget* taskLayer = FrmTask[0]->parentWidget();
    taskLayer->move(ui::twipsToPixels(120), ui::twipsToPixels(3150));
    taskLayer->raise();
    for (QFrame* frame : FrmTask)
        frame->raise();
    for (size_t pane : {11, 12, 14, 16, 19})
        FrmArray[pane]->raise();
    SetupToolbarImages();
    SetupStatusBar();
    SetupBomStatusBar();
    PositionControls();
    for (QLineEdit* box : {TxtPfadCopy, TxtWorkingFolder[0], TxtWorkingFolder[1]})
        box->clear();
    for (QLineEdit* box : {TxtDokuBezCopy, TxtRevBezCopy, TxtDateinameCopy})
        box->raise();
    takeSettings();
    for (QWidget* control : {static_cast<QWidget*>(LabelDoku[65]), static_cast<QWidget*>(LabelDoku[52]),
                             static_cast<QWidget*>(CmRevisionenVomTeil)})
        control->hide();
    FileZurBearbSE->setPattern(QStringLiteral("*.par;*.dft;*.asm;*.psm;*.pwd"));
    for (QCheckBox* filter : CheckFilter)
        filter->setChecked(true);
    CboFilterZusDoku->clear();
    CboFilterZusDoku->addItems({QStringLiteral("*.doc;*.xls;*.ppt;*.mdb;*.txt"), QStringLiteral("*.par;*.psm;*.asm;*.dft;*.pwd"),
                                QStringLiteral("*.bmp;*.jpg;*.tif;*.pdf;*.prt;*.x_t;*.x_b"), QStringLiteral("*.avi;*.wav"),
                                QStringLiteral("*.*")});
    CboFilterZusDoku->setCurrentIndex(0);
    // Taken from the box after the first entry is selected, so the state and the display agree
    // from the start.
    state_.ZusDokuFilter = CboFilterZusDoku->currentText();
    for (QLabel* warning : {LabelDoku[51], LabelDoku[50]}) {
        QPalette palette = warning->palette();
        palette.setColor(QPalette::WindowText, QColor(128, 0, 0));
        warning->setPalette(palette);
    }
    // A list held without a table or query behind it: its four text fields are declared here, and
    // that happens before it is opened.
    rsFavoriten = std::make_shared<db::Recordset>();
    for (const char* field : {"DokuBez", "RevBez", "Dateiname", "filename"})
        rsFavoriten->appendField(QString::fromUtf8(field), db::FieldType::Text);
    rsFavoriten->open();

    // The interval is in milliseconds. Below 1 the timer is not started, since a QTimer with
    // interval 0 fires whenever the event loop is idle. With forwarding on, 1500 starts the timer
    // and is announced as 1.5 seconds; with forwarding off, neither timer nor title changes.
    if (state_.WriteDbInterval < 1) {
        FrmArray[13]->setTitle(QStringLiteral("Zeitintervall = 0. Es erfolgt keine Benachrichtigung."));
    } else if (state_.ForwardOn == 1) {
        TimerWorkflow->setInterval(state_.WriteDbInterval);
        TimerWorkflow->start();
        FrmArray[13]->setTitle(QStringLiteral("Innerhalb ") + runtime::formatNumber(state_.WriteDbInterval / 1000.0, 1) +
                               QStringLiteral(" Sek. benachrichtigen Ja/Nein."));
    }
    ToolbarBestandTop->setButtonToolTip(1, state_.EventsActive == 1
                                               ? QStringLiteral("Bearbeiten mit SE, Ereignisse sind aktiv!")
                                               : QStringLiteral("Bearbeiten mit SE"));
    output::FillPlotChoiceLists(state_, plotChoiceControls());

    // The standard layout for four options: they stand at 300, 690, 1080 and 1470 twips. The fifth
    // and sixth are put at 2010 and 2100, below the frame height of 1995, which keeps them out of
    // sight until layoutTitleBlockOptions moves them up.
    FrmArray[28]->setFixedHeight(ui::twipsToPixels(1995));
    FrmArray[29]->setFixedHeight(ui::twipsToPixels(1995));
    for (int i = 0; i < 4; ++i)
        optSKInhalt[static_cast<size_t>(i)]->move(ui::twipsToPixels(120), ui::twipsToPixels(300 + 390 * i));
    optSKInhalt[4]->move(ui::twipsToPixels(120), ui::twipsToPixels(2010));
    optSKInhalt[5]->move(ui::twipsToPixels(120), ui::twipsToPixels(2100));
    try {
        layoutTitleBlockOptions();
    } catch (const std::exception&) {
        // Without the table only four title-block tables can be chosen.
    }
    try {
        if (state_.TargetTable > 0)
            hooks.LayoutForSpecialTable(true);
    } catch (const std::exception&) {
        // The window stays loaded with the standard layout.
    }
    try {
        startup::AttachSolidEdge(state_);
    } catch (const std::exception&) {
        // No CAD application: the flags stay cleared.
    }
    // Cleared as the last step, so code that tests the flag sees the whole set-up as loading,
    // including the layout hook and the attach.
    WorkbenchLoading = false;
}

// Opening the table serves as the test for its existence. It comes before the first change, so an
// exception leaves the standard layout as it was.
void FormDozezazAZ::layoutTitleBlockOptions()
{
    db::Recordset table;
    table.openTable(state_.DbConnection, QStringLiteral("Schriftkopf05"));
    FrmArray[28]->setFixedHeight(ui::twipsToPixels(2100));
    FrmArray[29]->setFixedHeight(ui::twipsToPixels(2100));
    // Six options at steps of 300 twips run from 300 to 1800 and fit into the new height of 2100.
    for (size_t i = 0; i < optSKInhalt.size(); ++i)
        optSKInhalt[i]->move(ui::twipsToPixels(120), ui::twipsToPixels(300 * static_cast<int>(i + 1)));
}

// Copies values from the shared state into the controls and does not read the database itself, so
// the state has to be filled before the window loads.
void FormDozezazAZ::takeSettings()
{
    using namespace startup;
    const auto name = [this](PropertyName property) { return state_.PropertyDisplayNames[property]; };
    // The order is that of the labels in LblEigenMitte. The loop below runs over the labels, so
    // there must not be more of them than names listed here.
    const PropertyName properties[] = {NameProjekt, NameMaterial, NameTitel, NameThema,
                                       NameManager, NameFirma,    NameKategorie};
    for (size_t i = 0; i < LblEigenMitte.size(); ++i)
        LblEigenMitte[i]->setText(name(properties[i]));
    ChOnlyMaterial->setText(QStringLiteral("Nur ") + name(NameMaterial) + QStringLiteral(" übernehmen"));
    const QString categories = name(NameHauptmerkmalA) + QStringLiteral(" / ") + name(NameHauptmerkmalB);
    FrmHauptMerk[0]->setTitle(categories);
    FrmHauptMerk[1]->setTitle(categories);
    LabelDoku[49]->setText(QString::number(state_.AbStatus));
    TxtRevTrenn[1]->setText(state_.RevSeparator);
    TxtDocTrenn->setText(state_.ZusDokuSeparator);
    TxtStichTrennInfo->setText(state_.KeywordSeparator);
    // The document guard later compares the active document's path with the text of this box, so
    // it must hold the path in the workbench's local form.
    Txtfilename->setText(state_.CurrentDocument.filename);
    state_.NoDocumentBound = false;
    FrmArray[20]->setEnabled(state_.ForwardOn == 1);
    CheckWorkflow->setEnabled(state_.ForwardOn == 1);
    // Boxes and marks are paired by index, and unloading pairs the same index with the settings
    // keys. Reordering one of the three would store marks under the wrong property.
    for (size_t i = 0; i < ChEigen.size(); ++i)
        ChEigen[i]->setCheckState(formdozezazaz::checkStateOf(state_.PropertyMarks[i]));
}

// The two buttons of ToolbarBestandTop are just hidden here and not shown again, while those of
// ToolbarBestandA follow the setting in both directions.
void FormDozezazAZ::showForwarding()
{
    const bool forwarding = state_.ForwardOn == 1;
    if (!forwarding) {
        ToolbarBestandTop->setButtonVisible(13, false);
        ToolbarBestandTop->setButtonVisible(14, false);
    }
    ToolbarBestandA->setButtonVisible(12, forwarding);
    ToolbarBestandA->setButtonVisible(13, forwarding);
    if (!forwarding)
        return;
    for (size_t i = 0; i < TggBtForward.size(); ++i) {
        // The button is set before its lamp, because showLamp reads the state from the button and
        // not from the settings.
        TggBtForward[i]->setChecked(state_.NotifyImmediately[i]);
        showLamp(i);
    }
}

// Picture 2 is the lamp for a checked button and 3 the one for an unchecked button. Reading
// through value gives an empty picture instead of an invalid access if the list is shorter.
void FormDozezazAZ::showLamp(size_t index)
{
    LblMsgForward[index]->setPixmap(ImageList[7].value(TggBtForward[index]->isChecked() ? 2 : 3));
}

// An exception is reported and ends the unloading at that point; the steps after it are not
// carried out.
void FormDozezazAZ::unload()
{
    try {
        unloadSteps();
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, state_.MainWindow, workbench::kErrorTitle,
                               QStringLiteral("Fehler beim Entladen der Form 'Bestand SE'!"), caught);
    }
}

// The timer is stopped first so that it does not fire during the rest. Without a database path
// nothing is stored, but the recordsets are released all the same.
void FormDozezazAZ::unloadSteps()
{
    TimerWorkflow->stop();
    if (!state_.DbPath.isEmpty()) {
        const qint64 stored =
            state_.DbConnection.execute(QStringLiteral("UPDATE Ini SET Feld5 = ? WHERE Feld1 = ? AND Feld2 = 'Sicherung' "
                                                       "AND Feld3 = 'BearbeitenVon'"),
                                        {state_.CurrentSaveFolder, state_.UserName});
        // The count of updated rows tells whether the user has such an entry. A missing one is
        // reported and not created, unlike the property marks below.
        if (stored == 0)
            settings::warnWrongEntry(*state_.ui,
                                     QStringLiteral("Falscher Eintrag bei 'Sicherung' in der Ini-Tabelle!\r\n\r\n"
                                                    "Das Verzeichnis 'Bearbeiten von'\r\n") +
                                         state_.CurrentSaveFolder + QStringLiteral("\r\nkann nicht gesichert werden."));
        for (size_t i = 0; i < ChEigen.size(); ++i)
            SavePropertyMarks(startup::kPropertyMarkKeys[static_cast<qsizetype>(i)], formdozezazaz::markOf(*ChEigen[i]));
        hooks.ReconcileCheckOuts(QStringLiteral("OUT"));
    }
    state_.RevisionRecordset.reset();
    state_.ZusDokuRecordset.reset();
    state_.CustomPropsRecordset.reset();
}

// Updates the user's row and inserts one if none was changed, so the first save for a property
// creates its entry. A partially checked box is stored as the text 2. The exception is caught here
// for each mark, so a failed one does not prevent the remaining marks from being saved.
void FormDozezazAZ::SavePropertyMarks(const QString& name, int mark)
{
    try {
        const QString eigenschaften = QStringLiteral("Eigenschaften");
        const qint64 stored = state_.DbConnection.execute(
            QStringLiteral("UPDATE Ini SET Feld4 = ? WHERE Feld1 = ? AND Feld2 = ? AND Feld3 = ?"),
            {QString::number(mark), state_.UserName, eigenschaften, name});
        if (stored == 0)
            settings::insertUnlessPresent(state_.DbConnection, {state_.UserName, eigenschaften, name},
                                          {state_.UserName, eigenschaften, name, QString::number(mark)});
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, state_.MainWindow, workbench::kErrorTitle,
                               QStringLiteral("Fehler beim Schreiben der Markierungen bei den Eigenschaften!"), caught);
    }
}

// Hands out pointers to controls the form keeps owning, so the result must not be used after the
// form is gone. The picture list must not be empty, because its first entry is taken without a
// test.
startup::ForwardUserControls FormDozezazAZ::forwardUserControls() const
{
    return {FrmArray[14], std::vector<QToolButton*>(LblUser.begin(), LblUser.end()), ImageList[7].constFirst()};
}
