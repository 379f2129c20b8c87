// Going to a document from other lists of the browser: the table of the file is loaded
// when needed, a filter that may hide the document can be lifted, the row is found by
// its full path in any letter case, and a table that lacks it can be rebuilt.

#include "tormida/browser/FormDAZada.h"

#include "common/startup/Failure.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Ui.h"
#include "tormida/browser/CurrentDocument.h"
#include "tormida/browser/TableDesigns.h"
#include "tormida/mainwindow/DocTypeOfFile.h"
#include "tormida/startup/TormidaState.h"

#include <QTabWidget>
#include <QTableView>

#include <exception>

namespace browser {

namespace gotodocument {

// LinkedDocSpecialTable counts the special tables from 1, so its number 2 is tab 5 - 1 + 2 = 6.
constexpr int kFirstSpecialTab = 5;

}  // namespace gotodocument

// The type numbers run in another order than the tabs: type 4 is tab 1, type 2 is tab 3. -1 stands
// for a type without a tab.
int FormDAZada::tabOfDocType(int docType)
{
    switch (docType) {
    case 1:
        return 0;
    case 4:
        return 1;
    case 3:
        return 2;
    case 2:
        return 3;
    case 6:
        return 4;
    default:
        return -1;
    }
}

// The special names are held from 0, so tab 6 reads entry 1. The tab must be a valid one, 0 to 7.
QString FormDAZada::tableCaptionOfTab(int tab) const
{
    return tab >= gotodocument::kFirstSpecialTab ? state_.SpecialTableNames[size_t(tab - gotodocument::kFirstSpecialTab)]
                                                 : tableDesigns()[size_t(tab)].caption;
}

// Turns a missing or closed table into an exception, which the callers' catch blocks report. The
// reference must not be kept across a reload; ask again afterwards, as GoToDocumentWithRebuild
// does.
db::Recordset& FormDAZada::openTableOfTab(int tab)
{
    db::Recordset* rows = state_.TypeRecordset[size_t(tab)].get();
    if (!rows || !rows->isOpen())
        throw db::Error(db::Error::Kind::Closed, QStringLiteral("Die Tabelle ist nicht geöffnet."));
    return *rows;
}

// True means the row was found and its table shown. Questions may be asked on the way; an
// exception is reported and ends as false.
bool FormDAZada::GoToDocument(const QString& fileName)
{
    try {
        int tab = -1;
        // Takes precedence over the file's type and is used once: the number goes back to 0 so
        // that the next call goes by the type again.
        if (LinkedDocSpecialTable >= 1 && LinkedDocSpecialTable <= 3) {
            tab = gotodocument::kFirstSpecialTab - 1 + LinkedDocSpecialTable;
            LinkedDocSpecialTable = 0;
        } else {
            const int docType = mainwindow::DocTypeOfFile(fileName, *state_.ui, state_.MainWindow);
            // Drawings are turned away here, without a change of tab.
            if (docType == 2)
                return false;
            tab = tabOfDocType(docType);
            if (tab < 0)
                return false;
        }
        const size_t entry = size_t(tab);
        const bool specialTable = tab >= gotodocument::kFirstSpecialTab;
        // A table is read on first use. The mode is taken after that, since loading changes it.
        if (state_.TypeMode[entry] == kModeNotLoaded)
            loadTable(tab + 1);
        const int16_t mode = state_.TypeMode[entry];
        // The answer is not needed here: with the filter kept, the search runs on the filtered
        // rows and may end in the rebuild question. For a user-defined result the special tables
        // are not asked about.
        if (mode == kModeFiltered || (!specialTable && mode == kModeUserDefResult))
            GoToDocumentLiftingFilter(tableCaptionOfTab(tab), tab);
        SearchFromStart = true;
        if (!findDocumentByPath(openTableOfTab(tab), fileName))
            return GoToDocumentWithRebuild(tab + 1, fileName, tab);
        showTabOnCurrentRow(tab);
        // Qt would keep a focus request to a hidden grid until it shows, so a hidden one is left
        // alone.
        if ((tab == 0 || specialTable) && DataGrid[entry]->isVisible())
            DataGrid[entry]->setFocus();
        return true;
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, nullptr, QStringLiteral("Wechseln zu einem anderen Dokument"),
                               QStringLiteral("Fehler beim Wechseln zu einem anderen Dokument!"), caught);
        return false;
    }
}

void FormDAZada::GoToDocumentLiftingFilter(const QString& tableCaption, int tabIndex)
{
    try {
        state_.ui->focus(this);
        const bool lift = state_.ui->askYesNo(
            QStringLiteral("Filterung der Tabelle '") + tableCaption + QStringLiteral("' aufheben?"),
            QStringLiteral("ACHTUNG: Tabelle '") + tableCaption
                + QStringLiteral("' ist gefiltert!\r\nDas zugehörige Dokument kann eventuell nicht angezeigt werden."
                                 "\r\n\r\nSoll der Filter aufgehoben werden?"));
        if (!lift)
            return;
        // The tab goes first, so the filters are reset on the table the user sees. After "No" the
        // tab stays as it was.
        SSTabDGDoku->setCurrentIndex(tabIndex);
        ResetTypeFilters(tabIndex + 1);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, nullptr, QStringLiteral("Wechseln zu einem anderen Dokument mit Filter aufheben"),
                               QStringLiteral("Fehler beim Wechseln zu einem anderen Dokument mit Filter aufheben!"),
                               caught);
    }
}

// tableIndex and tabIndex mean the same table, counted from 1 and from 0. GoToDocument returns
// this result as its own.
bool FormDAZada::GoToDocumentWithRebuild(int tableIndex, const QString& fileName, int tabIndex)
{
    try {
        const TableDesign& design = tableDesigns()[size_t(tableIndex - 1)];
        const bool fileTable = design.nextCheckSlot >= 0;
        state_.ui->focus(this);
        const bool rebuild = state_.ui->askYesNo(
            QStringLiteral("Neuaufbau der Tabelle durchführen?"),
            fileName
                + QStringLiteral("\r\n\r\nDas Modell ist in der Tabelle nicht vorhanden!\r\noder\r\n"
                                 "es ist ein <Neuaufbau> erforderlich.\r\noder\r\nSie haben keine Zugriffsberechtigung."
                                 "\r\n\r\nSoll ein 'Neuaufbau' durchgeführt werden?"));
        // Done after "No" as well, and before RegisterSwitch, which works on the current tab.
        SSTabDGDoku->setCurrentIndex(tabIndex);
        if (rebuild) {
            state_.TypeMode[size_t(tableIndex - 1)] = kModeRebuild;
            // Called directly because setCurrentIndex signals nothing when the tab was already
            // current. kModeRebuild makes switchToTable load the rows again and reset the filters.
            RegisterSwitch();
            if (findDocumentByPath(openTableOfTab(tableIndex - 1), fileName)) {
                hooks.ShowTypeRow(tableIndex);
                return true;
            }
            state_.ui->focus(this);
            state_.ui->inform(QStringLiteral("Suchergebnis"),
                              fileName
                                  + QStringLiteral("\r\n\r\nDatei ist in der Tabelle nicht vorhanden!\r\noder\r\n"
                                                   "Sie haben keine Zugriffsberechtigung."),
                              ui::Icon::Warning);
        }
        // Reached after "No" and after a second search without result; a success has returned
        // before.
        if (fileTable)
            hooks.SetUpdatePanelText(design.updatePanel, QString());
        return false;
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, nullptr, QStringLiteral("Wechseln zu einem anderen Modell mit Neuaufbau"),
                               QStringLiteral("Fehler beim Wechseln zu einem anderen Modell mit Neuaufbau!"), caught);
        return false;
    }
}

}  // namespace browser
