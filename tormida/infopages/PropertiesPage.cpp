// The user-defined properties page: every property of the document that records no
// dispatch to a recipient of the address table.

#include "tormida/infopages/InfoPages.h"

#include "common/startup/Failure.h"
#include "platform/db/Recordset.h"
#include "tormida/infopages/UserPropertyRows.h"
#include "tormida/startup/TormidaState.h"

namespace infopages {

// Copies the wanted rows into a recordset in memory, which the grid then keeps. The return value
// tells the caller whether the page has anything to show; a failure is reported and counts as
// nothing.
bool InfoPages::InfoBenutzDef(const QString& table, const QString& dokuBez, const QString& revBez)
{
    try {
        auto list = std::make_unique<db::Recordset>();
        list->appendField(QStringLiteral("Name"), db::FieldType::Text);
        list->appendField(QStringLiteral("Wert"), db::FieldType::Text);
        list->open();
        db::Recordset source;
        openUserProperties(source, state_.DbConnection, table, dokuBez, revBez);
        for (source.moveFirst(); !source.eof(); source.moveNext()) {
            const db::Field name = source[QStringLiteral("Name")];
            // Rows without a name are dropped, as are those whose Recipient is not 0, which record
            // a dispatch. A missing value does not drop a row.
            if (name.isNull() || source[QStringLiteral("Recipient")].integer() != 0)
                continue;
            list->addNew();
            (*list)[QStringLiteral("Name")].setValue(name.text());
            (*list)[QStringLiteral("Wert")].setValue(source[QStringLiteral("Wert")].value());
            list->update();
        }
        // Taken before the list is moved into the grid, as the pointer is empty afterwards.
        const bool found = list->recordCount() > 0;
        list->moveFirst();
        bindGrid(DataGridBenutzDef, std::move(list));
        // Reached only after the bind, so a failed read leaves the page's slot unfilled. An empty
        // list still counts as filled.
        markFilled(KeptProperties);
        return found;
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, nullptr, QStringLiteral("Ermitteln der benutzerdefinierten Eigenschaften"),
                               QStringLiteral("Fehler beim Ermitteln der benutzerdefinierten Eigenschaften!"), caught);
        return false;
    }
}

}  // namespace infopages
