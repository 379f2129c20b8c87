// The dispatch history page: the document's dispatches to recipients of the address
// table, read from its user-defined properties, and their order protocols.

#include "tormida/infopages/InfoPages.h"

#include "common/orders/OrderCheck.h"
#include "common/orders/OrderFileLists.h"
#include "common/records/PathParts.h"
#include "common/startup/Failure.h"
#include "common/startup/NoApplicationText.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Ui.h"
#include "tormida/browser/FormDAZada.h"
#include "tormida/infopages/OrderStamp.h"
#include "tormida/infopages/UserPropertyRows.h"
#include "tormida/startup/TormidaState.h"

#include <QDir>
#include <QFileInfo>

namespace infopages {

// Fills the grid with one row for each property whose name belongs to a recipient and whose value
// is a path with a readable time stamp. Returns true if there is at least one such row, and false
// for none or after a reported failure.
bool InfoPages::InfoSendTo(const QString& table, const QString& dokuBez, const QString& revBez)
{
    // While this is set, SelectSendToRow returns at once, so row changes raised by binding the
    // grid cannot replace CurrentSendToOrder.
    SendToDGBinding = true;
    try {
        auto list = std::make_unique<db::Recordset>();
        list->appendField(QStringLiteral("SendToDatum"), db::FieldType::DateTime);
        list->appendField(QStringLiteral("Kennung"), db::FieldType::Text);
        list->appendField(QStringLiteral("OrderDateiname"), db::FieldType::Text);
        list->appendField(QStringLiteral("Orderfilename"), db::FieldType::Text);
        list->open();
        db::Recordset candidates;
        openUserProperties(candidates, state_.DbConnection, table, dokuBez, revBez);
        QString firstOrder;
        for (candidates.moveFirst(); !candidates.eof(); candidates.moveNext()) {
            const db::Field name = candidates[QStringLiteral("Name")];
            const db::Field value = candidates[QStringLiteral("Wert")];
            // Recipient is 0 for a property whose name is not in the address table; those rows
            // belong to the page of user-defined properties.
            if (name.isNull() || value.isNull() || candidates[QStringLiteral("Recipient")].integer() == 0)
                continue;
            // The date comes from the file name alone, so a dispatch is listed even if its
            // protocol file is gone.
            const std::optional<QDateTime> sent = dispatchTimeOf(value.text());
            if (!sent)
                continue;
            list->addNew();
            (*list)[QStringLiteral("SendToDatum")].setValue(*sent);
            (*list)[QStringLiteral("Kennung")].setValue(name.text());
            (*list)[QStringLiteral("OrderDateiname")].setValue(records::FileNameOfPath(value.text()));
            (*list)[QStringLiteral("Orderfilename")].setValue(value.text());
            list->update();
            // Keeps the first order in reading order, which need not be the oldest: the sort comes
            // later and does not change it.
            if (firstOrder.isEmpty())
                firstOrder = value.text();
        }
        // Counted before the move below, after which list no longer owns a recordset.
        const bool found = list->recordCount() > 0;
        CurrentSendToOrder = firstOrder;
        list->setSort(QStringLiteral("SendToDatum ASC"));
        bindGrid(DataGridSendTo, std::move(list));
        markFilled(KeptDispatch);
        SendToDGBinding = false;
        return found;
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, nullptr, QStringLiteral("Ermitteln der Versandinformationen"),
                               QStringLiteral("Fehler beim Ermitteln der Versandinformationen!"), caught);
        return false;
    }
}

// Takes the order of the grid's current row as the one CmSendToClick will open. It does nothing
// during binding, before the first fill or for an empty list, so the order set by InfoSendTo
// stays.
void InfoPages::SelectSendToRow()
{
    db::Recordset* list = DataGridSendTo.rows.get();
    if (SendToDGBinding || !list || list->recordCount() == 0)
        return;
    try {
        // Behind the last row there is no field to read, so the list returns to its first row.
        if (list->eof())
            list->moveFirst();
        // Before its first row the list has none chosen: the page holds no order.
        CurrentSendToOrder = list->bof() ? QString() : (*list)[QStringLiteral("Orderfilename")].textOrEmpty();
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, nullptr, QStringLiteral("Auswahl Versandauftrag / Protokoll"),
                               QStringLiteral("Fehler bei Auswahl Versandauftrag / Protokoll!"), caught);
    }
}

// Accepts a .txt file at any depth below the order directory, or below the offline folder when no
// order directory is set.
bool InfoPages::isDispatchProtocol(const QString& path) const
{
    const QString root = state_.OrderDirectory.isEmpty() ? state_.OfflineDispatchFolder : state_.OrderDirectory;
    // Canonical paths have links and ".." resolved, so the comparison uses the real location. The
    // result is empty for a path that does not exist.
    const QString rootPath = QFileInfo(root).canonicalFilePath();
    const QString filePath = QFileInfo(path).canonicalFilePath();
    // Without the test for an empty root the prefix would be just "/", which fits every absolute
    // Unix path. The added slash keeps a sibling such as "orders2" from passing as "orders".
    return !rootPath.isEmpty() && filePath.startsWith(rootPath + QLatin1Char('/'))
           && filePath.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive);
}

// Both ways to a protocol, the stored path and the archive hit, end here, so the same check
// applies to both. A refused path is shown in a warning and not started.
void InfoPages::openDispatchProtocol(const QString& path)
{
    if (isDispatchProtocol(path)) {
        orders::StartAssociatedApplication(*state_.ui, &browser_, path);
        return;
    }
    state_.ui->focus(state_.MainWindow);
    state_.ui->inform(QStringLiteral("Starten der zugehörigen Anwendung"),
                      startup::kApplicationOfFileText + QStringLiteral(" \r\n\r\n") + QDir::toNativeSeparators(path)
                          + QStringLiteral("\r\n\r\n konnte nicht gestartet werden.\r\n\r\n"
                                           "Es gibt kein zugehöriges Programm zu diesem Datei-Typ."),
                      ui::Icon::Warning);
}

void InfoPages::CmSendToClick()
{
    try {
        // False for an empty path, a missing file and a directory; these go on to the archive
        // search.
        if (QFileInfo(CurrentSendToOrder).isFile()) {
            openDispatchProtocol(CurrentSendToOrder);
            return;
        }
        // The same choice of root as in isDispatchProtocol, so the archive is searched under the
        // directory that a hit is then checked against.
        const QString root = state_.OrderDirectory.isEmpty() ? state_.OfflineDispatchFolder : state_.OrderDirectory;
        const std::optional<QString> archived = orders::SearchOrderArchive(
            *state_.ui, QStringLiteral("Im Verzeichnis nicht vorhanden"), CurrentSendToOrder, root,
            orders::Program::Tormida, nullptr);
        // No value ends the click without opening anything, which is different from an empty path
        // below.
        if (!archived)
            return;
        if (archived->isEmpty())
            orders::StartAssociatedApplication(*state_.ui, &browser_, QString());
        else
            openDispatchProtocol(*archived);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, nullptr, QStringLiteral("Versandauftrag / Protokoll"),
                               QStringLiteral("Fehler beim Anschauen Versandauftrag / Protokoll!"), caught);
    }
}

}  // namespace infopages
