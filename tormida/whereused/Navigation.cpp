// Going from the lists to their documents: the double clicks, the drawing table's search,
// the rights check before a picture or the large viewer, and the six lists' toolbars.

#include "tormida/whereused/WhereUsedViews.h"

#include "common/records/PathParts.h"
#include "common/startup/Failure.h"
#include "common/startup/MissingFileText.h"
#include "platform/db/Recordset.h"
#include "platform/db/SamePath.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Ui.h"
#include "tormida/browser/CurrentDocument.h"
#include "tormida/browser/FormDAZada.h"
#include "tormida/infopages/TableNames.h"
#include "tormida/mainwindow/FindDocumentByFileName.h"
#include "tormida/startup/TormidaState.h"

#include <QFileInfo>
#include <QLabel>
#include <QTabWidget>

namespace whereused {

namespace navigation {

// The tab index counts from 0 while the table number counts from 1, so the same drawing table is 3
// for the tab widget and 4 for the browser's calls.
constexpr int kDrawingTab = 3;
constexpr int kDrawingTable = 4;
constexpr int kViewerButton = 4;

// Indexed by the kind given to showRefusal, so the order must follow the values of the Kind
// constants.
const std::array<const char*, 4> kKindWords{"auf dieses Teil der Baugruppe", "auf dieses Modell der Zeichnung",
                                            "auf diese Baugruppe", "auf diese Zeichnung"};

// The toolbars' error texts and titles by PaneIndex.
struct ToolbarTexts {
    const char* title;
    const char* text;
};
// The order must match PaneIndex, because LinkToolbarClick picks the entry by the pane's index.
const std::array<ToolbarTexts, kPanes> kToolbarFailures{{
    {"Toolbar für 'Enthalten in'-Baugruppe", "Fehler bei Auswahl Toolbar für 'Enthalten in'-Baugruppe!"},
    {"Toolbar für 'Enthalten in Zeichnung'", "Fehler bei Auswahl Toolbar für 'Enthalten in Zeichnung'!"},
    {"Auswahl Toolbar für 'Besteht aus'", "Fehler bei Auswahl Toolbar für 'Besteht aus'!"},
    {"Auswahl Toolbar für 'Besteht aus'", "Fehler bei Auswahl Toolbar für 'Besteht aus'!"},
    {"Auswahl Toolbar für 'Besteht aus Baugruppe'", "Fehler bei Auswahl Toolbar für 'Besteht aus Baugruppe'!"},
    {"Toolbar für 'Enthalten in Schweißteil!", "Fehler bei Auswahl Toolbar für 'Enthalten in Schweißteil'!"},
}};

}  // namespace navigation

void WhereUsedViews::showMissingFile(const QString& path)
{
    state_.ui->focus(&browser_);
    state_.ui->inform(QStringLiteral("Im Verzeichnis nicht vorhanden"),
                      startup::missingFileText(path),
                      ui::Icon::Warning);
}

// An empty key, as after a search without a hit, fails the file test as well and ends in the
// missing file message. Drawings go through their own search, which also deals with filters and
// rebuilding; CmMDIStartSE runs only once the document's row has been reached.
void WhereUsedViews::ContainingDoubleClick(PaneIndex pane)
{
    const QString path = keyOf(pane).filename;
    if (!QFileInfo(path).isFile()) {
        showMissingFile(path);
        return;
    }
    const bool found = pane == PaneDrawings ? GoToContainingDrawing(path) : browser_.GoToDocument(path);
    if (found)
        hooks.CmMDIStartSE();
}

// The made-of list keeps its selection in SelectedComponentPath, while the models and the
// weldment's assembly share ContentsPath.
void WhereUsedViews::ComponentDoubleClick(PaneIndex pane)
{
    const QString path = pane == PaneComponents ? SelectedComponentPath : ContentsPath;
    if (!QFileInfo(path).isFile()) {
        showMissingFile(path);
        return;
    }
    // A component from a special table is refused before GoToDocument, so the browser stays where
    // it is. The check is limited to the component list.
    if (pane == PaneComponents && browser_.LinkedDocSpecialTable != 0) {
        state_.ui->inform(QStringLiteral("Bearbeiten der Dokumente in den Sondertabellen"),
                          QStringLiteral("Für die Bearbeitung der Dokumente in den Sondertabellen ist eine besondere "
                                         "Arbeitsweise erfoderlich!\r\nDer Doppelklick zum Öffnen der Solid Edge-Datei "
                                         "wird daher an dieser Stelle nicht unterstützt.\r\n\r\n"
                                         "Wenden Sie sich an ihren Systemadministrator für Kelvana."),
                          ui::Icon::Warning);
        return;
    }
    if (browser_.GoToDocument(path))
        hooks.CmMDIStartSE();
}

// Brings the browser to a drawing's row in the drawing table. It loads the table if needed, offers
// to lift a filter, searches, and on a miss offers a rebuild followed by one more search. True is
// returned only when the row was found; a failure is reported and gives false.
bool WhereUsedViews::GoToContainingDrawing(const QString& path)
{
    using namespace navigation;
    // TypeMode and TypeRecordset count from 0, so table 4 has entry 3.
    const size_t entry = kDrawingTable - 1;
    try {
        if (state_.TypeMode[entry] == kModeNotLoaded)
            browser_.LoadDraftTable();
        // The mode is read after the load, since LoadDraftTable may have changed it.
        const int16_t mode = state_.TypeMode[entry];
        // The question comes before the search, even if the drawing would be among the filtered
        // rows. After a No the search simply runs on the filtered table.
        if (mode == kModeFiltered || mode == kModeUserDefResult) {
            state_.ui->focus(&browser_);
            if (state_.ui->askYesNo(QStringLiteral("Filterung der Tabelle 'Zeichnungen' aufheben?"),
                                    QStringLiteral("ACHTUNG: Tabelle 'Zeichnungen' ist gefiltert!\r\nDie zugehörige "
                                                   "Zeichnung kann eventuell nicht angezeigt werden.\r\n\r\n"
                                                   "Soll der Filter aufgehoben werden?"))) {
                browser_.SSTabDGDoku->setCurrentIndex(kDrawingTab);
                browser_.ResetTypeFilters(kDrawingTable);
            }
        }
        browser_.SearchFromStart = true;
        // QTabWidget sends no change signal when the index stays the same, so on an open drawing
        // tab the row has to be shown by a direct call. Otherwise the tab change is left to bring
        // it up.
        const auto showFound = [this] {
            if (browser_.SSTabDGDoku->currentIndex() == kDrawingTab)
                browser_.hooks.ShowTypeRow(kDrawingTable);
            else
                browser_.SSTabDGDoku->setCurrentIndex(kDrawingTab);
        };
        db::Recordset* drawings = state_.TypeRecordset[entry].get();
        if (drawings && browser::findDocumentByPath(*drawings, path)) {
            showFound();
            return true;
        }
        state_.ui->focus(&browser_);
        const ui::Answer answer = state_.ui->message(
            {QStringLiteral("Neuaufbau der Tabelle durchführen?"),
             path
                 + QStringLiteral("\r\n\r\nDie Zeichnung ist in der Tabelle nicht vorhanden!\r\noder\r\n"
                                  "es ist ein <Neuaufbau> erforderlich.\r\noder\r\nSie haben keine Zugriffsberechtigung."
                                  "\r\n\r\nSoll ein 'Neuaufbau' durchgeführt werden?"),
             ui::Icon::Question, ui::Buttons::YesNoCancel, 0});
        // Cancel leaves the current tab alone, whereas No still changes to the drawing tab and
        // empties panel text 9. Both return false, so a double click starts nothing.
        if (answer == ui::Answer::Cancel)
            return false;
        browser_.SSTabDGDoku->setCurrentIndex(kDrawingTab);
        if (answer == ui::Answer::No) {
            browser_.hooks.SetUpdatePanelText(9, QString());
            return false;
        }
        // The mode has to be set before RegisterSwitch, which is called without arguments and can
        // learn of the wanted rebuild only from shared state.
        state_.TypeMode[entry] = kModeRebuild;
        browser_.RegisterSwitch();
        // The pointer is fetched again because the rebuild may have put a new recordset in the
        // entry, which would leave the old pointer dangling.
        drawings = state_.TypeRecordset[entry].get();
        if (drawings && browser::findDocumentByPath(*drawings, path)) {
            browser_.hooks.ShowTypeRow(kDrawingTable);
            return true;
        }
        state_.ui->focus(&browser_);
        state_.ui->inform(QStringLiteral("Suchergebnis"),
                          path
                              + QStringLiteral("\r\n\r\nDatei ist in der Tabelle nicht vorhanden!\r\noder\r\n"
                                               "Sie haben keine Zugriffsberechtigung."),
                          ui::Icon::Warning);
        browser_.hooks.SetUpdatePanelText(9, QString());
        return false;
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, &browser_, QStringLiteral("Wechsel zur Zeichnung bei 'Enthalten in'"),
                               QStringLiteral("Fehler bei Wechsel zur Zeichnung bei 'Enthalten in'!"), caught);
        return false;
    }
}

// Tells whether the user's rights cover a file by searching its row with the rights clause added.
// Without a clause there is no restriction and no query. With one, a document whose table is
// unknown is refused. Database errors pass to the caller; ViewLinkedDocument catches them, so the
// viewer stays closed.
bool WhereUsedViews::rightsAllow(const QString& table, const QString& path)
{
    if (state_.RightsAndClause.isEmpty())
        return true;
    if (table.isEmpty())
        return false;
    // RightsAndClause is built by the settings loader from fixed pieces only.
    db::Recordset found(state_.DbConnection,
                        QStringLiteral("SELECT DISTINCT filename FROM ") + infopages::checkedDocumentTable(table)
                            + QStringLiteral(" WHERE ") + db::samePath(QStringLiteral("filename"))
                            + state_.RightsAndClause,
                        {path}, db::LockType::ReadOnly);
    return found.recordCount() > 0;
}

// The kind must be an index into kKindWords; at() throws for a value outside it, which
// ViewLinkedDocument reports like its other failures.
void WhereUsedViews::showRefusal(const QString& path, int kind)
{
    state_.ui->inform(QStringLiteral("Keine Zugriffsberechtigung"),
                      records::FileNameOfPath(path) + QStringLiteral("\r\n\r\nACHTUNG!\r\nSie haben ")
                          + QString::fromUtf8(navigation::kKindWords.at(size_t(kind)))
                          + QStringLiteral(" keine Zugriffsberechtigung."),
                      ui::Icon::Warning);
}

// Shows a linked document in the large viewer in place of the document page. The rights are
// checked first, and the page changes only after the viewer hook has returned true, so a refusal
// or a failed display leaves the page as it was.
void WhereUsedViews::ViewLinkedDocument(const QString& table, const QString& path, int kind)
{
    try {
        if (!rightsAllow(table, path)) {
            showRefusal(path, kind);
            return;
        }
        if (!hooks.ShowTemplateInSmartView(QStringLiteral("Verweis"), QStringLiteral("Verweis"),
                                           records::FileNameOfPath(path), path))
            return;
        ui::ToolBar* top = browser_.ToolbarSEDokTop;
        // The button becomes a check button before its value is set, so that it can stay pressed
        // while the viewer is shown.
        top->setStyle(navigation::kViewerButton, ui::ButtonStyle::Check);
        top->setValue(navigation::kViewerButton, true);
        browser_.FrmDokuSmartView_Doku->hide();
        browser_.FrmDokuSmartView_SmartView->show();
        browser_.StatusBarDatei->setPanelText(2, records::FileNameOfPath(path));
        browser_.StatusBarDatei->setPanelText(4, records::PathOfFile(path));
        browser_.LblKopfStatus->clear();
        browser_.LblKopfStatus->setFrameShape(QFrame::NoFrame);
        // Toolbar buttons count from 1. Of eight buttons, 2, 3, 6, 7 and 8 are hidden, leaving 1,
        // 4 and 5.
        for (int button = 1; button <= top->buttonCount(); ++button)
            if (button == 2 || button == 3 || button >= 6)
                top->setButtonVisible(button, false);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, nullptr, QStringLiteral("Bestandteile der Baugruppe/Zeichnung"),
                               QStringLiteral("Fehler bei Anschauen Bestandteile der Baugruppe/Zeichnung!"), caught);
    }
}

// Gives the path selected in a pane's list, which is empty when nothing is selected. Weldments
// share the final return with kPanes, a case named only so that the switch covers the whole
// enumeration.
QString WhereUsedViews::toolbarPath(PaneIndex index) const
{
    switch (index) {
    case PaneComponents:
        return SelectedComponentPath;
    case PaneModels:
    case PaneWeldAssembly:
        return ContentsPath;
    case PaneAssemblies:
        return ContainingAssemblyKey.filename;
    case PaneDrawings:
        return ContainingDrawingKey.filename;
    case PaneWeldments:
    case kPanes:
        break;
    }
    return ContainingWeldKey.filename;
}

// Parts and models can lie in different tables, so theirs is derived from the path; the other
// panes hold one type of document and have a fixed table.
QString WhereUsedViews::toolbarTable(PaneIndex index, const QString& path) const
{
    switch (index) {
    case PaneComponents:
    case PaneModels:
        return tableOfComponent(path);
    case PaneWeldAssembly:
    case PaneAssemblies:
        return QStringLiteral("AssembTabelle");
    case PaneDrawings:
        return QStringLiteral("DraftTabelle");
    case PaneWeldments:
    case kPanes:
        break;
    }
    return QStringLiteral("WeldTabelle");
}

// Runs a toolbar button for the selected row of a list. The index must be a real pane, below
// kPanes, since it addresses the arrays here without a range check.
void WhereUsedViews::LinkToolbarClick(PaneIndex index, int button)
{
    const std::array<int, kPanes> kinds{KindAssembly, KindDrawing, KindAssemblyPart, KindDrawingModel, KindDrawingModel,
                                        KindDrawing};
    const std::array<ui::ToolBar*, kPanes> toolbars{browser_.TlbPartInAssemb, browser_.TlbModellInDraft,
                                                     browser_.TlbAssembMadeOf, browser_.TlbDrawingMadeOf,
                                                     browser_.TlbWeldMadeOf,  browser_.TlbAssembInWeld};
    const QString path = toolbarPath(index);
    const QString table = toolbarTable(index, path);
    // Without a table there is neither a rights check nor a lookup to make, so the click does
    // nothing, not even for the buttons that need just the path.
    if (table.isEmpty())
        return;
    try {
        // The action is chosen by caption, not by button number, so a caption changed on the
        // toolbar must be changed here too, including the three leading blanks of "   Pfad in
        // ZwSp". An unknown caption is ignored.
        const QString caption = toolbars[size_t(index)]->caption(button);
        if (caption == QStringLiteral("Anschauen")) {
            ViewLinkedDocument(table, path, kinds[size_t(index)]);
        } else if (caption == QStringLiteral("   Pfad in ZwSp")) {
            state_.ui->clearClipboard();
            state_.ui->setClipboardText(path);
        } else if (caption == QStringLiteral("Zu Favoriten")) {
            QVariant name;
            QVariant revision;
            // The lookup fills name and revision, which the favourite needs beside the path; when
            // it returns false, nothing is added and the user is told the possible causes.
            if (mainwindow::FindDocumentByFileName(state_.DbConnection, *state_.ui, state_.MainWindow, table, path, name,
                                                   revision)) {
                hooks.AddFavourite(path, name.toString(), revision.toString());
            } else {
                state_.ui->focus(&browser_);
                state_.ui->inform(QStringLiteral("Favoriten"),
                                  path
                                      + QStringLiteral("\r\n\r\nDer Eintrag bei Favoriten konnte\r\nnicht erfolgreich "
                                                       "durchgeführt werden!\r\n\r\nMögliche Ursache:\r\n"
                                                       "- Datei ist in der Tabelle nicht vorhanden.\r\n"
                                                       "- Es ist ein <Neuaufbau> erforderlich.\r\n"
                                                       "- Falscher Pfad-/Dateiname."),
                                  ui::Icon::Warning);
            }
        } else if (caption == QStringLiteral("Wechseln zu")) {
            // This goes to the document's row only. Unlike a double click, it ignores the result
            // and does not call CmMDIStartSE.
            if (!QFileInfo(path).isFile())
                showMissingFile(path);
            else if (index == PaneDrawings)
                GoToContainingDrawing(path);
            else
                browser_.GoToDocument(path);
        }
    } catch (const std::exception& caught) {
        const navigation::ToolbarTexts texts = navigation::kToolbarFailures[size_t(index)];
        startup::reportFailure(*state_.ui, nullptr, QString::fromUtf8(texts.title), QString::fromUtf8(texts.text), caught);
    }
}

}  // namespace whereused
