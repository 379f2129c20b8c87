/*
 * Fills, clears, saves and restores the filter slots and main-value ranges in FilterModel.
 * AssignFilterSlot appends at the table's FilterCount and raises it; the clearing functions leave
 * that count alone, so it has to be reset separately. Saving and restoring move criterion, count
 * and slots together, since the count says how many slots are in use; the ranges are not included.
 * The work runs inside trapped, which turns exceptions into the module's boxes, so callers get no
 * sign of a failure.
 */
#include "tormida/filterengine/FilterSlots.h"

#include "tormida/filterengine/FilterModel.h"
#include "tormida/filterengine/ModuleErrorBox.h"
#include "tormida/filterengine/TableIndex.h"
#include "platform/ui/Ui.h"

#include <exception>

namespace filterengine {

namespace {

    // The slot that takes property and characteristic values beyond the fifth: only on the
    // dialog's characteristics page.
    constexpr int16_t kCharacteristicsSlot = 5;
    constexpr int kCharacteristicsPage = 1;
    // The last index of a table's seven slots (kFilterSlots − 1).
    constexpr int16_t kLastSlot = 6;

    // The tens digit names the field and op the comparison: Erstellt with op 1 gives 21, which
    // FilterExprCreated reads as "on the day". For other fields op is ignored and the kind is 0.
    int kindOf(const QString& fieldName, int16_t op)
    {
        if (fieldName == QStringLiteral("Status"))
            return 10 + op;
        if (fieldName == QStringLiteral("Erstellt"))
            return 20 + op;
        if (fieldName == QStringLiteral("Geaendert"))
            return 30 + op;
        return 0;
    }

    // Runs work and turns any failure into the operation's warning and the module's box.
    template <typename Work> void trapped(FilterModel& model, const QString& title, const QString& text, Work work)
    {
        // A return inside work leaves only the lambda, and whatever it changed before an exception
        // stays changed.
        try {
            work();
        } catch (const std::exception& caught) {
            reportModuleFailure(*model.ui, model.MainWindow, title, text, caught);
        }
    }

    // The count 8 fits no free slot, so each later assignment ends here again with the same box
    // until the count is reset. A refusal at count 5 thus closes slot 6 as well.
    void refuseSlot(FilterModel& model, std::size_t entry)
    {
        model.ui->focus(model.MainWindow);
        model.ui->inform(QStringLiteral("Anzahl Filter"), QStringLiteral("Alle Filter sind gefüllt!"),
                         ui::Icon::Warning);
        model.FilterCount[entry] = kFilterCountFull;
    }

}  // namespace

// Counts 0 to 4 take any entry, 5 only while the characteristics page is shown, 6 on any page. All
// others are refused, including 7, which the table reaches once its last slot is filled.
void AssignFilterSlot(FilterModel& model, int tableIndex, const QVariant& value, const QString& fieldName, int16_t op)
{
    trapped(model, QStringLiteral("Filterzuweisung"), QStringLiteral("Fehler bei der Filterzuweisung!"), [&] {
        const std::size_t entry = tableEntry(*model.ui, tableIndex);
        const int16_t count = model.FilterCount[entry];
        // Stays 0 for slots 5 and 6, where kindOf isn't asked: Erstellt with op 1 gets 21 in slot
        // 4 but 0 in slot 5.
        int kind = 0;
        if (count >= 0 && count < kCharacteristicsSlot)
            kind = kindOf(fieldName, op);
        else if (!(count == kCharacteristicsSlot && model.windows.SSTabDGFilterTab == kCharacteristicsPage) &&
                 count != kLastSlot)
            return refuseSlot(model, entry);
        // The checks above leave only 0 to 6, so the index is within the array and the cast can't
        // meet a negative count.
        model.FilterArray[entry][std::size_t(count)] = FilterSlot{fieldName, value, kind};
        model.FilterCount[entry] = int16_t(count + 1);
    });
}

void ClearFilterArray(FilterModel& model, int tableIndex)
{
    trapped(model, QStringLiteral("Modul Filtern: Filterarray"), QStringLiteral("Fehler beim Löschen Filterarray"),
            [&] {
                // Each column becomes an empty text, not an invalid QVariant. With FilterCount
                // unchanged at 3, say, the next assignment would still go to slot 3.
                for (FilterSlot& slot : model.FilterArray[tableEntry(*model.ui, tableIndex)])
                    slot.fill(QString());
            });
}

void ClearFilterArrayValues(FilterModel& model, int tableIndex)
{
    trapped(model, QStringLiteral("Modul Filtern: Löschen Filterarray Werte"),
            QStringLiteral("Fehler beim Löschen Filterarray Werte"), [&] {
                MainValueRanges& ranges = model.FilterValueArray[tableEntry(*model.ui, tableIndex)];
                for (int i = 0; i < kMainValues; ++i) {
                    // 0 to 0 means "no range": MainValueRangeFilter leaves such a main value out.
                    ranges[std::size_t(i)] = {0.0, 0.0};
                    // Controls are emptied only while the dialog is loaded. An empty hook must be
                    // skipped, as calling it would throw and end the loop after the first main
                    // value.
                    if (model.windows.FormSEFilternLoaded && model.windows.emptyMainValueControls)
                        model.windows.emptyMainValueControls(i);
                }
            });
}

void ZeroFilterValues(FilterModel& model)
{
    trapped(model, QStringLiteral("Modul Filtern: Filterwerte auf Null setzen"),
            QStringLiteral("Fehler beim Filterwerte auf Null setzen!"), [&] {
                // Covers all eight tables and, unlike ClearFilterArrayValues, leaves the dialog's
                // controls as they are.
                for (MainValueRanges& ranges : model.FilterValueArray)
                    for (auto& bounds : ranges)
                        bounds = {0.0, 0.0};
            });
}

void SaveFilterArray(FilterModel& model, int tableIndex)
{
    trapped(model, QStringLiteral("Modul Filtern: Speichern der Filterwerte"),
            QStringLiteral("Fehler beim Speichern der Filterwerte"), [&] {
                // Worked out before the first copy, so a failure here leaves the saved state
                // whole. There is one saved state per table, and each save overwrites the last.
                const std::size_t entry = tableEntry(*model.ui, tableIndex);
                model.TypeFilterCriterionSaved[entry] = model.TypeFilterCriterion[entry];
                model.FilterCountSaved[entry] = model.FilterCount[entry];
                model.FilterArraySaved[entry] = model.FilterArray[entry];
            });
}

// The saved state is copied, not used up, so it can be restored again. For a table never saved it
// is an empty criterion, count 0 and blank slots, which amounts to no filter.
void RestoreFilterArray(FilterModel& model, int tableIndex)
{
    trapped(model, QStringLiteral("Modul Filtern: Zurückschreiben der Filterwerte"),
            QStringLiteral("Fehler beim Zurückschreiben der Filterwerte"), [&] {
                const std::size_t entry = tableEntry(*model.ui, tableIndex);
                model.TypeFilterCriterion[entry] = model.TypeFilterCriterionSaved[entry];
                model.FilterCount[entry] = model.FilterCountSaved[entry];
                model.FilterArray[entry] = model.FilterArraySaved[entry];
            });
}

}  // namespace filterengine
