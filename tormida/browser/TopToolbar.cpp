// The browser's top toolbar: rebuilding the shown table on the document it showed, the
// chosen document's path to and from the clipboard, and the viewer mode.

#include "tormida/browser/FormDAZada.h"

#include "common/records/PathParts.h"
#include "common/startup/Failure.h"
#include "common/startup/MissingFileText.h"
#include "platform/db/Recordset.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Ui.h"
#include "tormida/browser/CurrentDocument.h"
#include "tormida/browser/TableDesigns.h"
#include "tormida/mainwindow/DocTypeOfFile.h"
#include "tormida/mainwindow/UncToDrive.h"
#include "tormida/startup/TormidaState.h"

#include <QFileInfo>
#include <QLabel>
#include <QTabWidget>

#include <exception>

namespace browser {

namespace toptoolbar {

constexpr int kViewerButton = 4;
// Buttons from this position on are visible only while CheckInOutOn is not 0; showDocumentView
// applies the limit.
constexpr int kUsersButton = 14;

}  // namespace toptoolbar

// The command is chosen by the button's caption, not by its position, so a caption changed on the
// toolbar must be changed here as well. A caption that matches no branch does nothing.
void FormDAZada::ToolbarSEDokTopButtonClick(int index)
{
    // The block spans every command, because an exception must not travel out of a handler into
    // Qt's event loop; it ends in a failure box instead.
    try {
        const QString caption = ToolbarSEDokTop->caption(index);
        if (caption == QStringLiteral("Neuaufbau"))
            rebuildShownTable();
        else if (caption == QStringLiteral("Pfad in ZwSp"))
            state_.ui->setClipboardText(state_.SelectedDocument.filename);
        else if (caption == QStringLiteral("Pfad aus ZwSp"))
            goToPathOnClipboard();
        else if (caption == QStringLiteral("Anschauen"))
            switchViewerMode();
        else if (caption == QStringLiteral("Zu Favoriten"))
            hooks.AddCurrentToFavourites(SSTabDGDoku->currentIndex());
        else if (caption == QStringLiteral("Favoriten...."))
            toggleFavouritesPanel();
        else if (caption == QStringLiteral("In Benutzung.."))
            toggleUsersPanel();
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, nullptr, QStringLiteral("Oberer Toolbarleiste"),
                               QStringLiteral("Fehler in oberer Toolbarleiste!"), caught);
    }
}

// QTabWidget emits currentChanged only when the index really changes. For the tab already shown,
// setCurrentIndex would therefore do nothing, and the row has to be shown through the hook, which
// takes the one-based table index.
void FormDAZada::showTabOnCurrentRow(int tab)
{
    if (SSTabDGDoku->currentIndex() == tab)
        hooks.ShowTypeRow(tab + 1);
    else
        SSTabDGDoku->setCurrentIndex(tab);
}

void FormDAZada::rebuildShownTable()
{
    // currentIndex is -1 when there is no tab, and the check below keeps that from becoming a huge
    // array index.
    const int tab = SSTabDGDoku->currentIndex();
    if (tab < 0 || tab >= int(tableDesigns().size()))
        return;
    const size_t entry = size_t(tab);
    // This is a reference to the slot in the state, not a copy of the pointer. A load puts a new
    // Recordset into the slot, and rows then names the new one; a copy would keep the old rows.
    const std::shared_ptr<db::Recordset>& rows = state_.TypeRecordset[entry];
    // The key has to be read before the switch below, since the old recordset with its current row
    // may be gone afterwards. No recordset gives no key, and the search is then skipped.
    const std::optional<DocumentKey> former = rows ? currentDocumentOf(*rows) : std::nullopt;
    state_.TypeMode[entry] = kModeRebuild;
    RegisterSwitch();
    const TableDesign& design = tableDesigns()[entry];
    // Special tables have slot -1 and panel 0, so there is no panel of theirs to empty.
    if (design.nextCheckSlot >= 0)
        hooks.SetUpdatePanelText(design.updatePanel, QString());
    // The former document is looked for by its key: other users' writes move the rows.
    try {
        // rows is tested again because a failed reload can leave the slot without an open
        // recordset.
        if (former && rows && rows->isOpen()) {
            returnToDocument(*rows, former);
            hooks.ShowTypeRow(tab + 1);
        }
    } catch (const std::exception&) {
        // The row the reload chose stays current.
    }
}

// Leads from a path on the clipboard to its row: tidy the path, check the file, find the tab for
// its type, make sure the table is loaded and unfiltered, then search it. An empty clipboard and a
// missing file each end with a box, and a type without a tab ends silently.
void FormDAZada::goToPathOnClipboard()
{
    QString path = state_.ui->clipboardText();
    if (path.isEmpty()) {
        state_.ui->focus(this);
        state_.ui->inform(QStringLiteral("DA-Zada: Zwischenspeicher"), QStringLiteral("Der Zwischenspeicher ist leer!"),
                          ui::Icon::Warning);
        return;
    }
    // Two passes remove one line ending: "Plan.dft\r\n" loses the LF first and the CR second. A
    // third trailing character stays and makes the file check below fail.
    for (int i = 0; i < 2; ++i)
        if (path.endsWith(u'\n') || path.endsWith(u'\r'))
            path.chop(1);
    path = mainwindow::UncToDrive(path, *state_.ui, state_.MainWindow);
    SearchFromStart = true;
    if (!QFileInfo::exists(path)) {
        state_.ui->inform(QStringLiteral("Im Verzeichnis nicht vorhanden"),
                          startup::missingFileText(path),
                          ui::Icon::Warning);
        return;
    }
    const int tab = tabOfDocType(mainwindow::DocTypeOfFile(path, *state_.ui, state_.MainWindow));
    if (tab < 0)
        return;
    const size_t entry = size_t(tab);
    // A table not loaded yet has no rows to search, so it is loaded first; loadTable counts from
    // 1, hence tab + 1.
    if (state_.TypeMode[entry] == kModeNotLoaded)
        loadTable(tab + 1);
    // The document may be among the rows a filter hides, so the filter is lifted before the
    // search, else a document that exists could be reported as absent.
    if (state_.TypeMode[entry] == kModeFiltered || state_.TypeMode[entry] == kModeUserDefResult)
        GoToDocumentLiftingFilter(tableCaptionOfTab(tab), tab);
    if (!findDocumentByPath(openTableOfTab(tab), path)) {
        QString text = path
                       + QStringLiteral("\r\n\r\nDatei ist in der Tabelle nicht vorhanden!\r\noder\r\n"
                                        "es ist ein <Neuaufbau> erforderlich.\r\noder\r\n"
                                        "Sie haben keine Zugriffsberechtigung!");
        // Tabs 0, 1 and 4 are parts, sheet metal and weld parts; only for these does the text name
        // the special tables as a further place to look.
        if (tab == 0 || tab == 1 || tab == 4)
            text += QStringLiteral("\r\noder\r\nist Bestandteil der Sondertabellen!\r\n(z.B. Normteile)");
        state_.ui->inform(QStringLiteral("Suchergebnis"), text, ui::Icon::Warning);
    }
    // This runs after a failed search too, so the user still lands on the tab of the file's type.
    showTabOnCurrentRow(tab);
}

// Puts the page back to the document panel and refills the status bar, the header and the button
// captions from SelectedDocument, so that record has to be current before the call.
void FormDAZada::showDocumentView()
{
    using namespace toptoolbar;
    const SelectedDocumentRecord& document = state_.SelectedDocument;
    FrmDokuSmartView_Doku->show();
    FrmDokuSmartView_SmartView->hide();
    ToolbarSEDokTop->setStyle(kViewerButton, ui::ButtonStyle::Default);
    ToolbarSEDokTop->setValue(kViewerButton, false);
    StatusBarDatei->setPanelText(2, document.Dateiname);
    StatusBarDatei->setPanelText(4, records::PathOfFile(document.filename));
    LblKopfStatus->setText(QStringLiteral(" Status ") + QString::number(document.Status));
    LblKopfStatus->setFrameShape(QFrame::Box);
    // The click handler compares with this exact text; another wording here would leave button 2
    // without a command.
    ToolbarSEDokTop->setCaption(2, QStringLiteral("Neuaufbau"));
    ToolbarSEDokTop->setButtonToolTip(2, QStringLiteral("Neuaufbau der Tabelle u. Auswahlfelder"));
    // Positions start at 1. With CheckInOutOn at 0, buttons 1 to 13 are shown and those from 14 on
    // hidden; this also brings back the buttons the viewer mode had hidden.
    for (int button = 1; button <= ToolbarSEDokTop->buttonCount(); ++button)
        ToolbarSEDokTop->setButtonVisible(button, state_.CheckInOutOn != 0 || button < kUsersButton);
}

// The style of the viewer button is itself the record of the mode: Check means the viewer is on.
// There is no separate flag, so other code that changes this style also changes what the next
// click does.
void FormDAZada::switchViewerMode()
{
    using namespace toptoolbar;
    const SelectedDocumentRecord& document = state_.SelectedDocument;
    if (ToolbarSEDokTop->style(kViewerButton) == ui::ButtonStyle::Check) {
        hooks.ClearSmartViewers();
        showDocumentView();
        return;
    }
    // The hook is asked before anything on the page changes, so a document that cannot be shown
    // leaves panel and toolbar as they were.
    if (!hooks.ShowTemplateInSmartView(document.DokuBez, document.RevBez, document.Dateiname, document.filename))
        return;
    ToolbarSEDokTop->setStyle(kViewerButton, ui::ButtonStyle::Check);
    ToolbarSEDokTop->setValue(kViewerButton, true);
    FrmDokuSmartView_Doku->hide();
    FrmDokuSmartView_SmartView->show();
    for (int button = 1; button <= ToolbarSEDokTop->buttonCount(); ++button)
        if (button == 2 || button == 3 || button >= 6)
            ToolbarSEDokTop->setButtonVisible(button, false);
}

}  // namespace browser
