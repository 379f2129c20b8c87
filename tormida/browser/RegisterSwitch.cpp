// The browser's tab switch: everything around the grids follows the table of the shown
// tab (loaded on first show, reloaded on request), and the status header of the shown
// document.

#include "tormida/browser/FormDAZada.h"

#include "common/records/PathParts.h"
#include "common/startup/Failure.h"
#include "platform/db/Recordset.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "tormida/browser/TableDesigns.h"
#include "tormida/startup/AccessCaption.h"
#include "tormida/startup/TormidaState.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>

#include <exception>

namespace browser {

namespace registerswitch {

// fileType goes into the selected document's record and follows neither the tab order nor the
// picture numbers: tab 1 is type 4, tab 3 is type 2.
struct TabDesign {
    const char* heading;  // of the properties page; the special tables append their name
    int toolbarPicture;  // of button 2 of the main window's toolbar
    int16_t fileType;
};

// Indexed by the tab, so the order must stay that of the tabs. The last three take their name from
// state: tab 6 with "Normteile" gives "  Eigenschaften Normteile".
constexpr TabDesign kTabs[8] = {
    {"  Eigenschaften Bauteil", 9, 1},     {"  Eigenschaften Blechteil", 10, 4}, {"  Eigenschaften Baugruppe", 11, 3},
    {"  Eigenschaften Zeichnung", 12, 2},  {"  Eigenschaften Schweißteil", 13, 1}, {"  Eigenschaften ", 14, 1},
    {"  Eigenschaften ", 14, 1},           {"  Eigenschaften ", 14, 1},
};

constexpr int kDraftTab = 3;

}  // namespace registerswitch

// Empties what the header and the file's bar say about the document left behind, before
// RegisterSwitch fills them. On a table without rows they stay empty.
void FormDAZada::SSTabDGDokuClick()
{
    ChDynSuchen->setChecked(false);
    state_.Filter.windows.StructureTabPrepared = false;
    LblKopfStatus->clear();
    LblKopfStatus->setFrameShape(QFrame::NoFrame);
    if (StatusBarDatei->panelCount() >= 4) {  // the bar has its panels once the window is loaded
        StatusBarDatei->setPanelText(2, QString());
        StatusBarDatei->setPanelText(4, QString());
    }
    RegisterSwitch();
}

// Also called without a tab change, as by GoToDocumentWithRebuild, so it works from the current
// index and TypeMode and not from a signal's argument.
void FormDAZada::RegisterSwitch()
{
    using namespace registerswitch;
    try {
        ChDynSuchen->setChecked(false);
        for (const int button : {12, 14}) {
            ToolbarSEDokTop->setStyle(button, ui::ButtonStyle::Default);
            ToolbarSEDokTop->setValue(button, false);
        }
        FrmFavoriten->hide();
        FrmNutzer->hide();
        ToolbarSEDok2->setStyle(6, ui::ButtonStyle::DropDown);
        ToolbarSEDok2->setValue(6, false);
        FrmInfoFilter->hide();
        InfoPageMarks.fill(0);
        state_.Filter.QuickFilterArray = {};
        // -1 when the tab widget has no tabs; the arrays below are read for eight tabs. The resets
        // above have happened even then.
        const int tab = SSTabDGDoku->currentIndex();
        if (tab < 0 || tab > 7)
            return;
        const size_t entry = size_t(tab);
        const int tableIndex = tab + 1;
        const bool specialTable = tab >= 5;
        LblInfo[21]->setText(QString::fromUtf8(kTabs[entry].heading)
                             + (specialTable ? state_.SpecialTableNames[entry - 5] : QString()));
        hooks.SetMainToolbarPicture(kTabs[entry].toolbarPicture);
        if (specialTable)
            LblAchtungRev->hide();
        // Must come before the captions: loading sets the row count, showing a document sets or
        // clears the status clause, and showCountCaption reads both.
        switchToTable(tableIndex);
        hooks.ClosePlotList();
        showCountCaption(tableIndex);
        showTabToolbar();
        if (state_.Filter.windows.bindFilterInfoGrid)
            state_.Filter.windows.bindFilterInfoGrid(state_.Filter.TypeFilterInfoRecordset[entry].get());
        if (DataGrid[entry]->isVisible())
            DataGrid[entry]->setFocus();
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, nullptr, QStringLiteral("Wechsel der Register"),
                               QStringLiteral("Fehler beim Wechsel der Register!"), caught);
    }
}

// The two toolbars stand in the same place, so one is shown and raised while the other is hidden.
void FormDAZada::showTabToolbar()
{
    const bool drawings = SSTabDGDoku->currentIndex() == registerswitch::kDraftTab;
    ToolbarSEDok3->setVisible(drawings);
    ToolbarSEDok4->setVisible(!drawings);
    (drawings ? ToolbarSEDok3 : ToolbarSEDok4)->raise();
}

// TypeMode decides what a tab needs: a first load, clearing, a fresh look at rows already read, or
// a full rebuild. Modes not named here change nothing.
void FormDAZada::switchToTable(int tableIndex)
{
    const size_t entry = size_t(tableIndex - 1);
    const int16_t mode = state_.TypeMode[entry];
    switch (mode) {
    case kModeNotLoaded:
        loadTable(tableIndex);
        InfoPageMode[entry] = 1;
        // Read again from state, because loadTable has changed it and mode still holds the old
        // value.
        if (state_.TypeMode[entry] <= kModeEmpty)
            clearShownDocument(tableIndex);
        else
            hooks.BuildDocumentTree(tableIndex);
        break;
    case kModeEmpty:
        clearShownDocument(tableIndex);
        break;
    case kModeRows:
    case kModeFiltered:
    case kModeChanged:
    case kModeUserDefResult:
        hooks.ShowTypeRow(tableIndex);
        showDocumentOfTable(tableIndex);
        break;
    case kModeRebuild:
        loadTable(tableIndex);
        ResetTypeFilters(tableIndex);
        break;
    default:
        break;
    }
}

// For a table without rows. The page and InfoPageMode are set together, so that the mode keeps
// matching what is shown.
void FormDAZada::clearShownDocument(int tableIndex)
{
    const size_t entry = size_t(tableIndex - 1);
    QTreeWidget* tree = TreeView[entry];
    tree->clear();
    tree->raise();
    BrowserDocument& record = BrowserDocumentRecord[entry];
    // Carried across the reset, so Status is the one field that does not fall back to its default.
    const int16_t status = record.Status;
    record = BrowserDocument();
    record.Status = status;
    hooks.ClearGeneralPage();
    InfoPageMode[entry] = 1;
    showInfoPage(FrmInfoDoku[1]);
    state_.SelectedDocument = SelectedDocumentRecord{};
    // The file's panels exist once the browser is loaded.
    if (StatusBarDatei->panelCount() >= 4) {
        StatusBarDatei->setPanelText(2, QString());
        StatusBarDatei->setPanelText(4, QString());
    }
    LblKopfStatus->clear();
    LblKopfStatus->setFrameShape(QFrame::NoFrame);
}

// Works from BrowserDocumentRecord, so the record has to be current before the call; in
// switchToTable ShowTypeRow runs first.
void FormDAZada::showDocumentOfTable(int tableIndex)
{
    const size_t entry = size_t(tableIndex - 1);
    const bool specialTable = tableIndex > 5;
    const int16_t mode = state_.TypeMode[entry];
    const BrowserDocument& document = BrowserDocumentRecord[entry];
    TreeView[entry]->raise();
    state_.SelectedDocument = selectedDocumentOf(document, registerswitch::kTabs[entry].fileType);
    // With the filter window loaded, BuildStatusClause works out the clauses. Otherwise they are
    // emptied, or a clause left from another table would still count in showCountCaption. A
    // special table gets the header for all states, whatever the user's rights.
    if (!specialTable && state_.Filter.windows.FormSEFilternLoaded) {
        BuildStatusClause(tableIndex - 1);
    } else {
        state_.Filter.StatusFilterClause.clear();
        state_.Filter.StatusFilterAndClause.clear();
        setAccessHeader(specialTable ? startup::kAllStatesCaption : state_.AccessCaption);
    }
    // kModeChanged counts as filtered for the file tables but not for a special one, which then
    // gets icon 15.
    const bool liftable = mode == kModeFiltered || (!specialTable && mode == kModeChanged);
    ToolbarSEDok2->setButtonIcon(8, images.ImgListDoku.icon(liftable ? 11 : 15));
    ToolbarSEDok2->setButtonToolTip(8, liftable ? QStringLiteral("Filterung aufheben, alle Dokumente anzeigen")
                                                : QStringLiteral("Zum Anfang der Tabelle"));
    // Mode 1 is the general page, 2 the SmartView. When ShowInSmartView returns false, the general
    // page is filled instead and the mode goes back to 1.
    if (InfoPageMode[entry] == 1) {
        hooks.FillGeneralPage(tableIndex, specialTable ? QString() : tableDesigns()[entry].table);
    } else if (InfoPageMode[entry] == 2 && !hooks.ShowInSmartView(document.filename)) {
        hooks.FillGeneralPage(tableIndex, specialTable ? QString() : tableDesigns()[entry].table);
        InfoPageMode[entry] = 1;
    }
    StatusBarDatei->setPanelText(2, document.Dateiname);
    StatusBarDatei->setPanelText(4, records::PathOfFile(document.filename));
    SetStatusColour(document.Status, document.Bearbeiter);
}

void FormDAZada::showCountCaption(int tableIndex)
{
    const size_t entry = size_t(tableIndex - 1);
    const filterengine::FilterModel& filter = state_.Filter;
    // The stored caption stays without the filter count; the addition below goes into the label's
    // text alone.
    state_.TypeCountCaption[entry] =
        countCaptionOf(tableIndex, state_.SpecialTableNames) + QString::number(state_.TypeRecordCount[entry]);
    QString caption = state_.TypeCountCaption[entry];
    const db::Recordset* rows = state_.TypeRecordset[entry].get();
    const db::Recordset* info = filter.TypeFilterInfoRecordset[entry].get();
    const bool criterionListed = info && info->recordCount() > 0;
    // A user-defined result has its own recordset, so its rows are counted and not those of the
    // table.
    if (state_.TypeMode[entry] == kModeUserDefResult && criterionListed && filter.FilterResultRecordset[entry])
        rows = filter.FilterResultRecordset[entry].get();
    // With 120 rows, a listed criterion and 7 hits the caption ends in "120; Filteranzahl: 7". A
    // criterion shows its count even at 0, a status clause alone from 1 row up.
    if (rows && rows->isOpen() && (criterionListed || (!filter.StatusFilterClause.isEmpty() && rows->recordCount() > 0)))
        caption += QStringLiteral("; Filteranzahl: ") + QString::number(rows->recordCount());
    LabelDAZada->setText(caption);
}

void FormDAZada::SetStatusColour(int16_t status, const QString& holder)
{
    try {
        // Names are compared without regard to case. For the user "mueller" the holder "MUELLER"
        // gives " Status 1", the holder "user07" gives "<user07> 'In Arbeit'".
        const bool heldByOther = status == 1 && holder.toUpper() != state_.UserName.toUpper();
        LblKopfStatus->setText(heldByOther ? QString(u'<' + holder + QStringLiteral("> 'In Arbeit'"))
                                           : QString(QStringLiteral(" Status ") + QString::number(status)));
        LblKopfStatus->setAlignment(heldByOther ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        // Both forms end at the same right edge: 9990 + 2745 = 11820 + 915 = 12735 twips. The
        // file's bar takes left as its width, so it gives way to the wider label.
        const int left = heldByOther ? 9990 : 11820;
        LblKopfStatus->setGeometry(ui::twipsRect(left, ui::pixelsToTwips(LblKopfStatus->y()), heldByOther ? 2745 : 915,
                                                 ui::pixelsToTwips(LblKopfStatus->height())));
        StatusBarDatei->resize(ui::twipsToPixels(left), StatusBarDatei->height());
        LblKopfStatus->setFrameShape(QFrame::Box);
        LblKopfStatus->raise();
        static const QColor kStatusColours[] = {QColor(0, 0, 0), QColor(255, 0, 0), QColor(255, 0, 255),
                                                QColor(0, 0, 255), QColor(0, 255, 255), QColor(0, 128, 128)};
        // The limits match the six colours; for another status the label keeps the colour it had.
        if (status >= 0 && status <= 5) {
            QPalette colours = LblKopfStatus->palette();
            colours.setColor(QPalette::WindowText, kStatusColours[status]);
            LblKopfStatus->setPalette(colours);
        }
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, nullptr, QStringLiteral("Einstellen Farbe Status"),
                               QStringLiteral("Fehler beim Einstellen Farbe Status!"), caught);
    }
}

}  // namespace browser
