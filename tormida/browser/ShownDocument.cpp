// The document of a table's current row: what the browser knows of it (the table's
// BrowserDocumentRecord and SelectedDocument, the file status bar and the status header),
// and the grids' row change that follows the current row.

#include "tormida/browser/FormDAZada.h"

#include "common/records/PathParts.h"
#include "platform/db/Recordset.h"
#include "platform/ui/PanelStatusBar.h"
#include "tormida/startup/TormidaState.h"

namespace browser {

namespace showndocument {

// The type code of each table's documents in its record and in SelectedDocument, by
// DocTableIndex − 1 (weldments are selected as parts).
constexpr int16_t kDocTypes[8] = {1, 4, 3, 2, 6, 1, 1, 1};
constexpr int16_t kFileTypes[8] = {1, 4, 3, 2, 1, 1, 1, 1};

}  // namespace showndocument

void FormDAZada::readCurrentDocument(int tableIndex)
{
    db::Recordset* rows = shownRecordsetOf(tableIndex - 1);
    if (!rows || rows->bof() || rows->eof())
        return;
    BrowserDocument& document = BrowserDocumentRecord[size_t(tableIndex - 1)];
    readDocumentRow(*rows, showndocument::kDocTypes[tableIndex - 1], document);
    state_.SelectedDocument = selectedDocumentOf(document, showndocument::kFileTypes[tableIndex - 1]);
    StatusBarDatei->setPanelText(2, document.Dateiname);
    StatusBarDatei->setPanelText(4, records::PathOfFile(document.filename));
    SetStatusColour(document.Status, document.Bearbeiter);
}

void FormDAZada::GridRowChange(int tableIndex)
{
    if (state_.Filter.FilterChanging || TakeOverRunning)
        return;
    db::Recordset* rows = shownRecordsetOf(tableIndex - 1);
    if (!rows || !rows->isOpen() || (rows->bof() && rows->eof()))
        return;
    if (rows->eof()) {
        SearchReachedEnd = true;
        rows->moveFirst();
    }
    hooks.ShowTypeRow(tableIndex);
}

}  // namespace browser
