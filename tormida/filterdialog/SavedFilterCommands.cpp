// The saved filters of the current table: saved under a name (and stored at once), used,
// deleted, and a saved filter's text turned back into slots, rows, boxes and tab.

#include "tormida/filterdialog/FormSEFiltern.h"

#include "common/records/DocumentTypes.h"
#include "common/startup/Failure.h"
#include "platform/db/Recordset.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/Ui.h"
#include "tormida/savedfilters/SavedFilterLists.h"
#include "tormida/savedfilters/SavedFilterStorage.h"
#include "tormida/savedfilters/SavedFilterString.h"
#include "tormida/startup/TormidaState.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>

namespace filterdialog {

namespace savedfiltercommands {

// The refusal text in CmFilterSave_Click names the same 50 and has to change with it.
constexpr int kMaxNameLength = 50;

// The comparison prefix of a date row's value by kind ("20" ">=", "21" "=", "22" "<=",
// and 30 to 32 alike); empty for other kinds.
QString datePrefix(const QString& kind)
{
    // The last digit follows the operator numbers of MonthViewEigen_DateClick: 0 is ">=", 1 is "="
    // and 2 is "<=".
    if (kind == QLatin1String("20") || kind == QLatin1String("30"))
        return QStringLiteral(">=");
    if (kind == QLatin1String("21") || kind == QLatin1String("31"))
        return QStringLiteral("=");
    if (kind == QLatin1String("22") || kind == QLatin1String("32"))
        return QStringLiteral("<=");
    return QString();
}

// The value entries of the saved-filter string; a failure is reported here and gives the
// empty text, and the save goes on.
QString savedFilterStringOrEmpty(ui::Ui& ui, QWidget* dialog, db::Recordset& info, const filterengine::TableSlots& slots)
{
    // The exception ends here, so a caller with ticked status boxes still appends its status entry
    // to the empty text.
    try {
        return savedfilters::BuildSavedFilterString(info, slots);
    } catch (const std::exception& caught) {
        startup::reportFailure(ui, dialog, QStringLiteral("Erstellen des Filterstrings für Filterwerte"),
                               QStringLiteral("Fehler beim Erstellen des Filterstrings für Filterwerte!"), caught);
        return QString();
    }
}

}  // namespace savedfiltercommands

// tableIndex counts from 1; its zero-based entry picks both the list and the type word, so the two
// must share one order. A closed database or a list not yet created returns silently, and the
// change then stays in memory only.
void FormSEFiltern::storeSavedFilters(int tableIndex)
{
    const size_t entry = size_t(tableIndex - 1);
    if (!state_.DatabaseOpen || !state_.SavedFilterRecordset[entry])
        return;
    savedfilters::StoreSavedFilters({state_.DbConnection, state_.UserName, *state_.ui, state_.MainWindow},
                                    records::finderTypeWords()[entry], *state_.SavedFilterRecordset[entry]);
}

// All refusals come before the new row is added, so a refused save leaves the list's rows as they
// were. The text is built from the value entries first and the status entry last, an order
// RestoreFilterFromString relies on when it picks the tab from the first entry.
void FormSEFiltern::CmFilterSave_Click()
{
    using namespace savedfiltercommands;
    filterengine::FilterModel& filter = state_.Filter;
    const auto refuse = [this](const QString& text) {
        state_.ui->inform(QStringLiteral("Filtername"), text, ui::Icon::Warning);
    };
    try {
        const int table = filter.CurrentTableIndex;
        const size_t entry = size_t(table - 1);
        std::array<bool, 6> ticked{};
        bool anyTicked = false;
        // The boxes are laid out ten apart per table, with the first six used: status 2 of table 3
        // is box 10 * 2 + 2 = 22.
        for (int status = 0; status < 6; ++status) {
            ticked[size_t(status)] = ChFilterStat.at(size_t(10 * (table - 1) + status))->isChecked();
            anyTicked = anyTicked || ticked[size_t(status)];
        }
        // The value of the first slot alone decides whether there are values; a filter made only
        // of status boxes can still be saved.
        const bool values = !filter.FilterArray.at(entry)[0][1].toString().isEmpty();
        if (!anyTicked && !values) {
            refuse(QStringLiteral("Es sind keine Filterwerte eingetragen!"));
            return;
        }
        const QString name = TxtFilterSave->text();
        if (name.isEmpty()) {
            refuse(QStringLiteral("Es muss ein Name für den Filter angegeben werden!"));
            return;
        }
        if (name.size() > kMaxNameLength) {
            refuse(QStringLiteral("Der Name für den Filter kann max. 50 Zeichen lang sein!"));
            return;
        }
        // This is a reference into the state, so a list created below stays there for the later
        // saves, uses and deletions.
        std::shared_ptr<db::Recordset>& list = state_.SavedFilterRecordset[entry];
        if (!list)
            list = savedfilters::newSavedFilterList();
        // Names are compared without regard to case, just as using and deleting look them up. Two
        // rows differing only in case would be indistinguishable there: use would take the last
        // one and delete the first.
        for (list->moveFirst(); !list->eof(); list->moveNext())
            if ((*list)[QStringLiteral("Filtername")].textOrEmpty().toUpper() == name.toUpper()) {
                refuse(QStringLiteral("Der Filtername '") + name + QStringLiteral("' ist bereits vorhanden!"));
                return;
            }
        QString text;
        if (values) {
            db::Recordset& info = *filter.FilterInfoRecordset;
            // Each field of each row is checked before any text is built, because a separator
            // inside a value would split the entry wrongly when the string is read back.
            for (int row = 0; row < info.recordCount(); ++row)
                for (int field = 0; field < info.fieldCount(); ++field)
                    if (savedfilters::holdsSeparator(info.textAt(row, field))) {
                        refuse(QStringLiteral("Die Filterwerte dürfen die Zeichen '\\' und '|' nicht enthalten!"));
                        return;
                    }
            text = savedFilterStringOrEmpty(*state_.ui, this, info, filter.FilterArray[entry]);
        }
        // Appended even if the value part came back empty after a failure, so the status choice is
        // kept.
        if (anyTicked)
            text += savedfilters::statusEntry(ticked);
        list->addNew();
        (*list)[QStringLiteral("Filtername")].setValue(name);
        (*list)[QStringLiteral("Filterstring")].setValue(text);
        // The row must be complete in the list before storeSavedFilters writes the list out and
        // PutFilterSave shows it in the combo.
        list->update();
        storeSavedFilters(table);
        savedfilters::PutFilterSave({*CbFilterSave, *LblAnzFilterwerte, *state_.ui, state_.MainWindow}, list);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, this, QStringLiteral("Speichern der Filterwerte"),
                               QStringLiteral("Fehler beim Speichern der Filterwerte!"), caught);
    }
}

// An unknown name, a missing list or an empty filter text ends without a message and leaves the
// current filter untouched, since the reset happens only inside RestoreFilterFromString.
void FormSEFiltern::CmFilterUse_Click()
{
    try {
        const QString name = CbFilterSave->text();
        if (name.isEmpty()) {
            state_.ui->inform(QStringLiteral("Filterwerte"), QStringLiteral("Es ist kein Filterwert ausgewählt!"),
                              ui::Icon::Warning);
            return;
        }
        const int table = state_.Filter.CurrentTableIndex;
        if (table < 1 || table > 8 || !state_.SavedFilterRecordset[size_t(table - 1)])
            return;
        db::Recordset& list = *state_.SavedFilterRecordset[size_t(table - 1)];
        QString text;
        // The loop runs on to the end, so the last match counts and the list's cursor is left past
        // the last row.
        for (list.moveFirst(); !list.eof(); list.moveNext())
            if (list[QStringLiteral("Filtername")].textOrEmpty().toUpper() == name.toUpper())
                text = list[QStringLiteral("Filterstring")].textOrEmpty();
        if (!text.isEmpty())
            RestoreFilterFromString(text);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, this, QStringLiteral("Zurückführen der Filterwerte"),
                               QStringLiteral("Fehler beim Zurückführen der Filterwerte!"), caught);
    }
}

void FormSEFiltern::CmFilterDelete_Click()
{
    const int table = state_.Filter.CurrentTableIndex;
    if (table < 1 || table > 8) {
        state_.ui->inform(QStringLiteral("Filtername"), QStringLiteral("Es konnte keine Tabelle zugeordnet werden!"),
                          ui::Icon::Warning);
        return;
    }
    try {
        std::shared_ptr<db::Recordset>& list = state_.SavedFilterRecordset[size_t(table - 1)];
        // Nothing to delete is not an error, so it is passed over without a message.
        if (!list || list->recordCount() == 0)
            return;
        const QString name = CbFilterSave->text().toUpper();
        for (list->moveFirst(); !list->eof(); list->moveNext())
            if ((*list)[QStringLiteral("Filtername")].textOrEmpty().toUpper() == name) {
                list->deleteRow();
                // With rows left, the cursor goes to the first one instead of staying on the
                // deleted position; an emptied list is not moved.
                if (list->recordCount() > 0)
                    list->moveFirst();
                storeSavedFilters(table);
                savedfilters::PutFilterSave({*CbFilterSave, *LblAnzFilterwerte, *state_.ui, state_.MainWindow}, list);
                // Leaving at once matters: the loop's moveNext would otherwise go on from the
                // cursor just reset to the first row.
                return;
            }
    } catch (const std::exception&) {
        // A failed step leaves the combo as it was; the command shows nothing.
    }
}

// The current filter is cleared first and then rebuilt entry by entry, so a string without entries
// leaves an empty filter. Slots are written directly at their stored positions and not through
// takeSlot, which is why the counts are set by hand here.
void FormSEFiltern::RestoreFilterFromString(const QString& filterString)
{
    using namespace savedfiltercommands;
    using Kind = savedfilters::RestoreEntry::Kind;
    filterengine::FilterModel& filter = state_.Filter;
    try {
        const int table = filter.CurrentTableIndex;
        const size_t entry = size_t(table - 1);
        replaceFilterInfo();
        // Slots and slot counts are emptied for all tables, but the count of extra values only for
        // the current one.
        for (filterengine::TableSlots& slots : filter.FilterArray)
            slots = {};
        filter.FilterCount.fill(0);
        filter.UserDefExtraCount[entry] = 0;
        const std::vector<savedfilters::RestoreEntry> entries = savedfilters::restoreEntries(filterString);
        if (entries.empty())
            return;
        // The first entry alone chooses the tab: a user-defined one gives 2, a field such as
        // "Hauptmerkmal_C" gives 1, anything else 0. The kind is tested before fields[0] is read,
        // so a status entry's fields are not touched.
        const savedfilters::RestoreEntry& first = entries.front();
        int tab = 0;
        if (first.kind == Kind::UserDef)
            tab = 2;
        else if (first.kind != Kind::Status && first.fields[0].startsWith(QLatin1String("Hauptmerkmal_")))
            tab = 1;
        SSTabDGFilter->setCurrentIndex(tab);
        // This array, extraNames and extraDisplay are parallel: the index found in the names picks
        // the target text and the display name, so all three must keep the same order.
        const std::array<QString*, 4> extras{&filter.UserDefFilter.ZusBenutzDefAutor,
                                             &filter.UserDefFilter.ZusBenutzDefBearbeiter,
                                             &filter.UserDefFilter.ZusBenutzDefMaterial,
                                             &filter.UserDefFilter.ZusBenutzDefProjekt};
        const QStringList extraNames{QStringLiteral("ZusBenutzDefAutor"), QStringLiteral("ZusBenutzDefBearbeiter"),
                                     QStringLiteral("ZusBenutzDefMaterial"), QStringLiteral("ZusBenutzDefProjekt")};
        const std::array<int, 4> extraDisplay{FinderNameAutor, FinderNameBearbeiter, FinderNameMaterial,
                                              FinderNameProjekt};
        for (const savedfilters::RestoreEntry& item : entries) {
            const QStringList& f = item.fields;
            filterengine::FilterSlot* slot =
                item.position < filterengine::kFilterSlots ? &filter.FilterArray[entry][size_t(item.position)] : nullptr;
            switch (item.kind) {
            case Kind::Status:
                // All six boxes are set, so a box ticked earlier is cleared when the saved filter
                // did not have it.
                for (int status = 0; status < 6; ++status)
                    ChFilterStat[size_t(10 * (table - 1) + status)]->setChecked(item.ticked[size_t(status)]);
                break;
            case Kind::Extra:
                // A name not in extraNames gives -1 and the entry is skipped.
                if (const int which = int(extraNames.indexOf(f[0])); which >= 0) {
                    *extras[size_t(which)] = f[1];
                    addInfoRow(f[0], displayName(extraDisplay[size_t(which)]), f[1]);
                    // Extra values occupy no slot, so they have their own counter and leave
                    // FilterCount alone.
                    ++filter.UserDefExtraCount[entry];
                }
                break;
            case Kind::MainValue: {
                // Any field other than "StrukturMerkFirma" is treated as the material.
                const bool firm = f[0] == QLatin1String("StrukturMerkFirma");
                const QString column = firm ? QStringLiteral("Firma") : QStringLiteral("Material");
                addInfoRow(f[0], displayName(firm ? FinderNameFirma : FinderNameMaterial), f[1]);
                // The clause grows with each main value: from empty, a company X and then a
                // material Y give " Firma = 'X' AND Material = 'Y'". Quotes in a value are doubled
                // so that they don't end the SQL literal.
                QString& clause = filter.windows.MainValueListClause;
                clause += (clause.isEmpty() ? QStringLiteral(" ") : QStringLiteral(" AND ")) + column
                          + QStringLiteral(" = '") + QString(f[1]).replace('\'', "''") + '\'';
                *slot = {column, f[1], f[2]};
                // position counts from 0, so an entry at position 2 makes the count 3. The last
                // such entry sets the final count, which assumes that positions ascend.
                filter.FilterCount[entry] = int16_t(item.position + 1);
                break;
            }
            case Kind::UserDef:
            case Kind::Slot: {
                QString value = f[1];
                // Only date kinds yield a prefix, so a plain text value that happens to begin with
                // "=" keeps it. With kind "20", ">= X" becomes "X", as the slot holds the operator
                // in its third field.
                const QString prefix = datePrefix(f[2]);
                if (!prefix.isEmpty() && value.startsWith(prefix))
                    value = value.mid(prefix.size()).trimmed();
                *slot = {f[0], value, f[2]};
                // A user-defined entry keeps its slot value in the fourth field, which replaces
                // the value just written.
                if (item.kind == Kind::UserDef)
                    *slot = {f[0], f[3], f[2]};
                // The row shows f[1] unstripped, so a date still appears with its comparison sign.
                addInfoRow(f[0], f[3], f[1]);
                filter.FilterCount[entry] = int16_t(item.position + 1);
                break;
            }
            }
        }
        // The grid is bound once the rows are complete; the handler below binds as well, so rows
        // restored before a failure are still shown.
        bindFilterInfo(filter.FilterInfoRecordset.get());
    } catch (const std::exception&) {
        // A saved filter that cannot be read restores what it could; nothing is shown.
        bindFilterInfo(filter.FilterInfoRecordset.get());
    }
}

}  // namespace filterdialog
