// The status condition of the filter dialog's six status boxes of a tab, shown in the
// browser's status header and the dialog's status grid.

#include "tormida/browser/FormDAZada.h"

#include "platform/db/Recordset.h"
#include "tormida/filterengine/ModuleErrorBox.h"
#include "tormida/filterengine/StatusClause.h"
#include "tormida/startup/TormidaState.h"

#include <QFrame>
#include <QLabel>
#include <QScopeGuard>

#include <exception>

namespace browser {

namespace buildstatusclause {

// A list of one row, "Status" and its description, for the status grid. The order matters: the
// fields are declared before open, and the row's values are set between addNew and update.
std::shared_ptr<db::Recordset> statusInfoList(const QString& description)
{
    auto list = std::make_shared<db::Recordset>();
    list->appendField(QStringLiteral("Benennung"), db::FieldType::Text);
    list->appendField(QStringLiteral("Wert"), db::FieldType::Text);
    list->open();
    list->addNew();
    (*list)["Benennung"].setValue(QStringLiteral("Status"));
    (*list)["Wert"].setValue(description);
    list->update();
    return list;
}

}  // namespace buildstatusclause

// Marks the header as showing a restricted selection. Both widgets take the form's tool tip colour
// as background, and only the label gets the text. Each palette is copied and changed in one role,
// so the other colours stay.
void FormDAZada::setRestrictedHeader(const QString& caption)
{
    const QColor restricted = palette().color(QPalette::ToolTipBase);
    for (QWidget* header : std::initializer_list<QWidget*>{FrmChStatus, LblZugriffDAZada}) {
        QPalette colours = header->palette();
        colours.setColor(QPalette::Window, restricted);
        header->setPalette(colours);
    }
    LblZugriffDAZada->setText(caption);
}

// Boxes are numbered 10 * tab + status: status 3 of tab 2 is box 23.
void FormDAZada::BuildStatusClause(int tab)
{
    filterengine::FilterModel& filter = state_.Filter;
    filterengine::FilterWindows& dialog = filter.windows;
    // StatusClauseBusy stops the nested call that comes when setting a box below reports back
    // here. Without a statusBoxTicked function there are no boxes to read.
    if (filter.FilterEventsSuppressed || filter.StatusClauseBusy || !dialog.statusBoxTicked)
        return;
    try {
        std::array<bool, filterengine::kStatusBoxes> ticked{};
        for (int status = 0; status < filterengine::kStatusBoxes; ++status)
            ticked[size_t(status)] = dialog.statusBoxTicked(10 * tab + status);
        const filterengine::StatusClause clause = filterengine::statusClauseOf(ticked);
        // The clause may hold more statuses than the user ticked; the missing boxes are then
        // ticked too.
        if (clause.ticked != ticked && dialog.setStatusBox) {
            filter.StatusClauseBusy = true;
            // Lowered on every way out, an exception included; a flag left up would make each
            // later call return at once.
            const auto lower = qScopeGuard([&filter] { filter.StatusClauseBusy = false; });
            // Runs from the highest status down and only adds ticks. If the clause holds 0 to 2
            // and just 1 was ticked, box 2 is set first, then box 0.
            for (int status = filterengine::kStatusBoxes - 1; status >= 0; --status)
                if (clause.ticked[size_t(status)] && !ticked[size_t(status)])
                    dialog.setStatusBox(10 * tab + status, true);
        }
        filter.StatusFilterClause = clause.filterForm;
        filter.StatusFilterAndClause = clause.andForm;
        if (clause.caption.isEmpty())
            setAccessHeader(state_.AccessCaption);
        else
            setRestrictedHeader(clause.caption);
        if (!clause.description.isEmpty())
            filter.StatusInfoRecordset = buildstatusclause::statusInfoList(clause.description);
        // Without a description the grid gets null, although the previous list may still lie in
        // filter.
        if (dialog.showStatusGrid)
            dialog.showStatusGrid(clause.description.isEmpty() ? nullptr : filter.StatusInfoRecordset.get());
        if (dialog.bindDialogFilterInfoGrid)
            dialog.bindDialogFilterInfoGrid(filter.FilterInfoRecordset.get());
    } catch (const std::exception& caught) {
        filterengine::reportModuleFailure(*state_.ui, state_.MainWindow,
                                          QStringLiteral("DA-Zada: Einstellung Filterstatus"),
                                          QStringLiteral("Fehler bei Einstellung Filterstatus!"), caught);
    }
}

}  // namespace browser
