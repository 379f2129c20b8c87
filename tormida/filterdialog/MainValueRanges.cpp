// Material and company choices and the ranges around the main values a to g on the
// structure tab; each choice closes the choices it rests on.

#include "tormida/filterdialog/FormSEFiltern.h"

#include "common/startup/Failure.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetTableModel.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/Ui.h"
#include "tormida/filterengine/FilterRecordsets.h"
#include "tormida/filterengine/FilterSlots.h"
#include "tormida/startup/TormidaState.h"

#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <optional>

namespace filterdialog {

namespace mainvalueranges {

// Copies the rows of source into target row by row; rangeSet becomes true when a copied
// row holds MinWert >= 0 and MaxWert > 0.
void CopyMainValueRows(bool& rangeSet, db::Recordset& source, db::Recordset& target)
{
    // Both sets start at their first row and move together, so rows are paired by position and the
    // copy ends with the shorter set. Both cursors are left moved, and a caller must not count on
    // its old row.
    source.moveFirst();
    target.moveFirst();
    for (; !source.eof() && !target.eof(); source.moveNext(), target.moveNext()) {
        const QVariant low = source["MinWert"].value();
        const QVariant high = source["MaxWert"].value();
        target["HW"].setValue(source["HW"].value());
        target["MinWert"].setValue(low);
        target["MaxWert"].setValue(high);
        // Each row is written back before the cursors move on. One row is enough to set rangeSet,
        // and none clears it, so the caller has to start it at false: 0 to 8 sets it, while 0 to 0
        // and -3 to 1 do not.
        target.update();
        if (!low.isNull() && !high.isNull() && low.toDouble() >= 0 && high.toDouble() > 0)
            rangeSet = true;
    }
}

}  // namespace mainvalueranges

void FormSEFiltern::CbMaterialMW_Click(int area)
{
    chooseMaterialOrFirm(true, area);
}

void FormSEFiltern::CbFirmaMW_Click(int area)
{
    chooseMaterialOrFirm(false, area);
}

// Adds the chosen material or firm as one more filter entry and narrows the main value lists to
// it. Opening the drop-down (ComboButton) is no choice yet, and changes made while events are
// suppressed are ignored. Once a main value range has been confirmed the choice is refused with a
// message. An empty text, or no slot to take, ends it without any change to the clause.
void FormSEFiltern::chooseMaterialOrFirm(bool material, int area)
{
    filterengine::FilterModel& filter = state_.Filter;
    if (filter.FilterEventsSuppressed || area == ui::ComboButton)
        return;
    const QString materialName = displayName(FinderNameMaterial);
    const QString firmName = displayName(FinderNameFirma);
    if (!filter.windows.MaterialFirmUnlocked) {
        state_.ui->focus(this);
        state_.ui->inform(QStringLiteral("SE-Filter: Strukturmerkmale"),
                          QStringLiteral("Nach Auswahl\n- Hauptwerte a bis g\nist die Auswahl ") + materialName
                              + QStringLiteral(" / ") + firmName
                              + QStringLiteral(" gesperrt!\n\nDie Auswahl ist wieder entsperrt, wenn\n"
                                               "alle Filterwerte zurückgesetzt werden."),
                          ui::Icon::Warning);
        return;
    }
    const QString text = (material ? CbMaterialMW : CbFirmaMW)->text();
    if (text.isEmpty())
        return;
    const QString column = material ? QStringLiteral("Material") : QStringLiteral("Firma");
    if (!takeSlot(text, column, 0))
        return;
    const size_t entry = size_t(filter.CurrentTableIndex - 1);
    addInfoRow(QStringLiteral("StrukturMerk") + column, material ? materialName : firmName, text);
    // The count is read after the slot is taken, so the grids grow to fit the new entry.
    growInfoGrids(filter.FilterCount[entry]);
    filter.windows.StructureTreeUnlocked = false;
    // The clause gathers every choice: the first gives " Material = 'Stahl'", a second adds " AND
    // Firma = 'ACME'". Quotes in the text are doubled, so O'Neil becomes 'O''Neil' and does not
    // end the literal early.
    QString& clause = filter.windows.MainValueListClause;
    clause += (clause.isEmpty() ? QStringLiteral(" ") : QStringLiteral(" AND ")) + column + QStringLiteral(" = '")
              + QString(text).replace('\'', "''") + '\'';
    FillValuesAndAliases(clause);
}

// Only a pick from the list confirms the value at once, by pressing the OK button of the same row;
// typed text waits for the user to press it.
void FormSEFiltern::CbHW_Click(int index, int area)
{
    if (area == ui::ComboList)
        CmHwOK[size_t(index)]->click();
}

// Turns the value and band of one main value row (0 to 6 for a to g) into a range and stores it in
// three places: the dialog's grid rows, the current table's own rows and the filter array. Both
// texts are read before anything is written, so a refused entry leaves rows and locks as they
// were.
void FormSEFiltern::CmHwOK_Click(int index)
{
    filterengine::FilterModel& filter = state_.Filter;
    const auto refuse = [this](const QString& text) {
        state_.ui->focus(this);
        state_.ui->inform(QStringLiteral("Zahlenwerte"), QStringLiteral("Kein Zahlenwert: ") + text, ui::Icon::Warning);
    };
    try {
        const QString valueText = CbHW[size_t(index)]->text();
        const std::optional<double> value = runtime::parseNumber(valueText);
        if (!value) {
            refuse(valueText);
            return;
        }
        const QString bandText = TextBB[size_t(index)]->text();
        // A blank band means the exact value: 10 gives 10 to 10. A negative band is refused, as it
        // would put the lower bound above the upper one.
        const std::optional<double> band = bandText.trimmed().isEmpty() ? std::optional<double>(0.0)
                                                                        : runtime::parseNumber(bandText);
        if (!band || *band < 0) {
            refuse(bandText);
            return;
        }
        db::Recordset& dialogRows = *filter.MainValueRecordset;
        // The recordset is reached by its cursor, so it is first wound back and then stepped to
        // the row that belongs to index.
        dialogRows.moveFirst();
        for (int row = 0; row < index; ++row)
            dialogRows.moveNext();
        // The band stops at 0 below a value of 0 or more; around a negative value the range
        // runs its whole width, so that it always holds the value.
        const double lower = *value >= 0 ? std::max(*value - *band, 0.0) : *value - *band;
        dialogRows["MinWert"].setValue(lower);
        dialogRows["MaxWert"].setValue(*value + *band);
        dialogRows.update();
        mainValueModel_->setRecordset(&dialogRows);
        // From here on the characteristic tree and the material and firm choices are closed, since
        // the range rests on them.
        filter.windows.StructureTreeUnlocked = false;
        filter.windows.MaterialFirmUnlocked = false;
        const int table = currentTable();
        const size_t entry = size_t(table - 1);
        // Cleared first because the copy can only set it. All rows are copied again, so the flag
        // speaks for the whole set: a range of 3 to 5 on b keeps it true when a becomes -5 to -5.
        filter.MainValueRangeSet[entry] = false;
        // A reference, so that rows created here land in the table's own entry and are found again
        // next time.
        std::shared_ptr<db::Recordset>& tableRows = filter.TypeMainValueRecordset[entry];
        if (!tableRows)
            filterengine::CreateMainValueRecordsets(filter, tableRows);
        // A failed copy is reported on its own, and the range still reaches the filter array
        // below.
        try {
            mainvalueranges::CopyMainValueRows(filter.MainValueRangeSet[entry], dialogRows, *tableRows);
        } catch (const std::exception& caught) {
            startup::reportFailure(*state_.ui, this, QStringLiteral("Kopieren der Hauptwerte"),
                                   QStringLiteral("Fehler beim Kopieren der Hauptwerte!"), caught);
        }
        filter.FilterValueArray[entry][size_t(index)] = {lower, *value + *band};
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, this, QStringLiteral("Aufbereiten Hauptwerte"),
                               QStringLiteral("Fehler beim Aufbereiten Hauptwerte!"), caught);
    }
}

}  // namespace filterdialog
