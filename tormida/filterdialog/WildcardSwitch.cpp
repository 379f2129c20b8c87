// The button "Ersetzen": wildcard values edited in the filter information go back into
// the current table's slots, a leading "*" completed by a trailing one.

#include "tormida/filterdialog/FormSEFiltern.h"

#include "common/startup/Failure.h"
#include "platform/db/Recordset.h"
#include "tormida/filterdialog/Wildcards.h"
#include "tormida/startup/TormidaState.h"

namespace filterdialog {

// A lone "*" both starts and ends with the star and so comes back as it is.
std::optional<QString> wildcardValue(const QString& value)
{
    if (value.startsWith('*')) {
        if (value.endsWith('*'))
            return value;
        // Without dropping the blank, "*Welle " would become "*Welle *" and demand a blank in the
        // text searched. Only one is dropped, so "*x" followed by two blanks keeps one of them.
        QString completed = value;
        if (completed.endsWith(' '))
            completed.chop(1);
        return completed + '*';
    }
    if (value.endsWith('*'))
        return value;
    return std::nullopt;
}

// Pairs row n of the filter information with slot n of the current table and changes slots only,
// not the rows. A second click therefore starts from the same values and gives the same result.
void FormSEFiltern::CmChangeStar_Click()
{
    filterengine::FilterModel& filter = state_.Filter;
    try {
        db::Recordset* info = filter.FilterInfoRecordset.get();
        if (!info || !info->isOpen() || info->recordCount() == 0)
            return;
        // CurrentTableIndex counts from 1, the array from 0.
        filterengine::TableSlots& slots = filter.FilterArray[size_t(filter.CurrentTableIndex - 1)];
        const int fieldColumn = info->fieldIndex(QStringLiteral("Feldname"));
        const int valueColumn = info->fieldIndex(QStringLiteral("Wert"));
        const int nameColumn = info->fieldIndex(QStringLiteral("Benennung"));
        // Rows beyond the last slot have no partner and are not looked at.
        const int rows = std::min(info->recordCount(), filterengine::kFilterSlots);
        for (int row = 0; row < rows; ++row) {
            const std::optional<QString> value = wildcardValue(info->valueAt(row, valueColumn).toString());
            if (!value)
                continue;
            const QString field = info->valueAt(row, fieldColumn).toString();
            filterengine::FilterSlot& slot = slots[size_t(row)];
            // An ordinary slot holds its field name first and its value second. A "BenutzDef" slot
            // has its value in third place and may be recognised by the name in second place
            // instead. A row that doesn't match its slot changes nothing.
            if (field != QLatin1String("BenutzDef")) {
                if (slot[0].toString() == field)
                    slot[1] = *value;
            } else if (slot[0].toString() == field || slot[1].toString() == info->valueAt(row, nameColumn).toString()) {
                slot[2] = *value;
            }
        }
    } catch (const std::exception& caught) {
        // Slots written before the failure keep their new values.
        startup::reportFailure(*state_.ui, this, QStringLiteral("Eintragen '*'"),
                               QStringLiteral("Fehler beim Eintragen '*'!"), caught);
    }
}

}  // namespace filterdialog
