/*
 * Carries values between the loaded record, the boxes and grids of the workbench, and the
 * variables of the active CAD document. BuildCharacteristicFilter fills the form from
 * CurrentDocument and derives the structure condition from the same record, while
 * ReadDraftVariables writes main values into EditedDocument. Numbers go through showMainValue,
 * which keeps the exact double as a property of the box, so that mainValueOfBox can return it as
 * long as the text was not edited.
 */
#include "brenvik/fileprops/WorkbenchDisplay.h"

#include "brenvik/fileprops/PropertyLists.h"
#include "brenvik/fileprops/WarningTitles.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/fileprops/ValueErrors.h"
#include "common/startup/Failure.h"
#include "platform/cad/Application.h"
#include "platform/cad/Document.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetTableModel.h"
#include "platform/runtime/Numbers.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>
#include <QTableView>

#include <bit>
#include <exception>

namespace fileprops {

namespace {

// The property of a main-value box that holds the number it was last shown with.
constexpr char kShownMainValue[] = "shownMainValue";

QString quoted(const QString& value)
{
    // replace works in place, so it runs on a copy: O'Neil becomes 'O''Neil'.
    return QLatin1Char('\'') + QString(value).replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
}

void bindGrid(QTableView* grid, db::Recordset* list)
{
    // The cast is unchecked: the grid must already carry a RecordsetTableModel. The list may be
    // null.
    static_cast<db::RecordsetTableModel*>(grid->model())->setRecordset(list);
}

void selectStatus(BrenvikState& state, FormDozezazAZ& form, int status)
{
    if (status < 0 || status > 5)
        failOutOfRange();
    // setChecked emits its signals before it returns, so the flag has to stand before the call and
    // drop after it.
    state.StatusOptionLoading = !state.StatusOptionFireClick;
    form.OpStatusBestand[status]->setChecked(true);
    state.StatusOptionLoading = false;
}

}  // namespace

QList<std::pair<QString, QString>> structurePathPairs(const records::DocumentRecord& record)
{
    QList<std::pair<QString, QString>> pairs;
    // The first empty level ends the path: with C and E filled but D empty, only C is returned.
    // Level 2 gives 'A' + 2, the column Hauptmerkmal_C.
    for (int level = 2; level < records::kMainValues && !record.Hauptmerkmal[level].isEmpty(); ++level)
        pairs.append({QStringLiteral("Hauptmerkmal_") + QChar(char16_t(u'A' + level)), record.Hauptmerkmal[level]});
    return pairs;
}

QString structurePathClause(const records::DocumentRecord& record)
{
    QStringList terms;
    for (const auto& [column, value] : structurePathPairs(record))
        terms << column + QStringLiteral(" = ") + quoted(value);
    return terms.join(QStringLiteral(" AND "));
}

QString shownMainValue(double value)
{
    return runtime::formatNumber(value, 3);
}

void showMainValue(QLineEdit& box, double value)
{
    // The number is stored ahead of the text, so a slot on textChanged already finds the new
    // value.
    box.setProperty(kShownMainValue, value);
    box.setText(shownMainValue(value));
}

double mainValueOfBox(const QLineEdit& box)
{
    const QVariant shown = box.property(kShownMainValue);
    // 12.34567 is shown as "12,346" and comes back as 12.34567 while that text stands; typing
    // "12,35" gives 12.35.
    if (shown.isValid() && box.text() == shownMainValue(shown.toDouble()))
        return shown.toDouble();
    return runtime::parseNumber(box.text()).value_or(0);
}

bool sameMainValue(double a, double b)
{
    // Unlike ==, this tells 0.0 from -0.0.
    return std::bit_cast<quint64>(a) == std::bit_cast<quint64>(b);
}

void BuildCharacteristicFilter(BrenvikState& state)
{
    const records::DocumentRecord& record = state.CurrentDocument;
    try {
        FormDozezazAZ& form = loadedWorkbench(state);
        selectStatus(state, form, record.Status);
        // The order is the index order of TxtEigenSE; the title, for example, belongs in box 2.
        const QString standard[] = {record.Projekt, record.Material, record.Titel,    record.Thema,
                                    record.Manager, record.Firma,    record.Kategorie};
        for (int i = 0; i < 7; ++i)
            form.TxtEigenSE[i]->setText(standard[i]);
        form.TxtStich->setText(record.Stichwoerter);
        form.TxtKomm->setText(record.Kommentar);
        for (int i = 0; i < records::kMainValues; ++i)
            form.TxtMerkA_G5[i]->setText(record.Hauptmerkmal[i]);
        state.StructurePathClause = structurePathClause(record);
        state.StructurePathPairs = structurePathPairs(record);
        for (int i = 0; i < records::kMainValues; ++i) {
            showMainValue(*form.TxtHW[i], record.Hauptwert[i]);
            form.TxtDimName[i]->setText(record.Alias[i]);
        }
        if (state.TargetTable == 0) {
            bindGrid(form.DataGridRevision, state.RevisionRecordset.get());
            if (state.ZusDokuRecordset && state.ZusDokuRecordset->recordCount() > 0)
                state.ZusDokuRecordset->moveFirst();
            bindGrid(form.DataGridZusDoku, state.ZusDokuRecordset.get());
            bindGrid(form.DataGridBenutzDef, state.CustomPropsRecordset.get());
        }
    } catch (const std::exception& caught) {
        // An exception inside selectStatus can skip its own reset, which would leave the flag set.
        state.StatusOptionLoading = false;
        startup::reportFailure(*state.ui, state.MainWindow, kDaZadaErrorTitle,
                               QStringLiteral("Fehler beim Füllen der Eigenschaften aus SE-Datei!"), caught);
    }
}

void ReadDraftVariables(BrenvikState& state)
{
    cad::DocumentVariables variables;
    try {
        if (!state.SEApplication)
            return;
        variables = state.SEApplication->activeDocument()->variables();
    } catch (const std::exception&) {
        // Nothing has been changed yet at this point, so the old main values stay whole.
        return;
    }
    for (int k = 0; k < records::kMainValues; ++k) {
        QLineEdit* box = state.Workbench ? state.Workbench->TxtHW[k] : nullptr;
        const cad::Variable* variable = variables.find(QStringLiteral("hw") + QChar(char16_t(u'a' + k)));
        if (!variable) {
            state.EditedDocument.Hauptwert[k] = 0;
            if (box)
                box->setText(QStringLiteral("0.000"));
            continue;
        }
        bool numeric = variable->value.typeId() != QMetaType::QString;
        const double metres = numeric ? variable->value.toDouble(&numeric) : 0;
        if (!numeric)
            continue;
        // 0.025 metres become 25, shown as "25,000".
        state.EditedDocument.Hauptwert[k] = metres * 1000;
        if (box)
            showMainValue(*box, metres * 1000);
    }
}

}  // namespace fileprops
