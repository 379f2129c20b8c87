// The browser's quick filters on the shown table: the date filter ("Heute", "Neu") and the
// text filter of the search panel, which takes at most two texts. Both set the table's
// recordset filter from QuickFilterArray and describe it in the filter information.

#include "tormida/browser/FormDAZada.h"

#include "common/startup/Failure.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/DateText.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Ui.h"
#include "tormida/filterengine/FilterRecordsets.h"
#include "tormida/filterengine/QuickFilters.h"
#include "tormida/startup/TormidaState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSlider>
#include <QTabWidget>

#include <exception>

namespace browser {

namespace dateandtextfilters {

// Zero-based, as the tab widget counts.
constexpr int kDraftTab = 3;
// The kind of the first slot also tells how far the text filter has got: 0 before any text, 1 or
// 11 after the first, 99 after the second.
constexpr int16_t kTextAtStart = 1;
constexpr int16_t kTextInside = 11;
constexpr int16_t kTwoTextsGiven = 99;

}  // namespace dateandtextfilters

void FormDAZada::CmHeuteClick()
{
    offerLiftingFilter();
    ApplyDateFilter(runtime::Clock::now().date());
}

void FormDAZada::CmNeuClick()
{
    offerLiftingFilter();
    // With the slider at 7 on 10 March the filter starts on 3 March, at 00:00.
    ApplyDateFilter(runtime::Clock::now().date().addDays(-SliderTage->value()));
}

void FormDAZada::ApplyDateFilter(const QDate& date)
{
    filterengine::FilterModel& filter = state_.Filter;
    try {
        filterengine::CreateFilterInfoRecordsets(filter, filter.FilterInfoRecordset);
        if (!filter.FilterInfoRecordset)
            return;
        // Both slots start empty, so a text filter given before does not mix with the date filter.
        filter.QuickFilterArray = {};
        const bool created = OpErstAend[0]->isChecked();
        const QString column = created ? QStringLiteral("Erstellt") : QStringLiteral("Geaendert");
        const QString userColumn = created ? QStringLiteral("Autor") : QStringLiteral("Bearbeiter");
        const int tab = SSTabDGDoku->currentIndex();
        // Slots are numbered from 1 here, while the text filter below reaches the same slots as
        // filters[0] and filters[1].
        filterengine::AssignQuickFilterSlot(1, filter.QuickFilterArray, date, column);
        // With the user as second condition the count is 2. The user column follows the date
        // column: Autor goes with Erstellt, Bearbeiter with Geaendert.
        if (ChAnwender->isChecked()) {
            filterengine::AssignQuickFilterSlot(2, filter.QuickFilterArray, state_.UserName, userColumn);
            ApplyQuickFilter(2, filter.QuickFilterArray, tab);
            appendFilterInfo(QStringLiteral("FilternDatum"),
                             state_.PropertyDisplayNames[created ? FinderNameAutor : FinderNameBearbeiter],
                             state_.UserName);
        } else {
            ApplyQuickFilter(1, filter.QuickFilterArray, tab);
        }
        appendFilterInfo(QStringLiteral("FilternDatum"), column, QStringLiteral(">= ") + runtime::dateText(date));
        if (filter.windows.bindFilterInfoGrid)
            filter.windows.bindFilterInfoGrid(filter.FilterInfoRecordset.get());
        // currentIndex is -1 when there is no tab, and such a value must not become an array
        // index.
        if (tab >= 0 && tab < filterengine::kDocTables)
            filterengine::BuildFilterInfoText(filter, filter.TypeFilterInfoRecordset[size_t(tab)]);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, nullptr, QStringLiteral("Filtern 'Heute' / 'Neu'"),
                               QStringLiteral("Fehler beim Filtern 'Heute' / 'Neu'!"), caught);
    }
}

// Builds the filter text from the first count slots, sets it on the table of the zero-based tab
// and updates caption and mode. It handles its own exceptions, so none reaches the callers.
void FormDAZada::ApplyQuickFilter(int count, const filterengine::QuickFilters& filters, int tab)
{
    if (tab < 0 || tab >= filterengine::kDocTables)
        return;
    filterengine::FilterModel& filter = state_.Filter;
    const size_t entry = size_t(tab);
    try {
        const filterengine::BuilderContext context{*state_.ui, state_.MainWindow};
        const filterengine::QuickFilterText text = filterengine::BuildQuickFilterText(context, count, filters);
        // Kept until the next date filter on the drawing table; filters on other tables and pure
        // text filters leave it as it is.
        if (tab == dateandtextfilters::kDraftTab && !text.dateQuery.isEmpty())
            DraftDateClause = text.dateQuery;
        db::Recordset* rows = state_.TypeRecordset[entry].get();
        if (!rows || !rows->isOpen())
            throw db::Error(db::Error::Kind::Closed, QStringLiteral("Die Tabelle ist nicht geöffnet."));
        {
            // The flag is up only while the filter is set. The inner block lowers it before the
            // caption and the shown rows are brought up to date.
            filter.FilterChanging = true;
            const auto lower = qScopeGuard([&filter] { filter.FilterChanging = false; });
            rows->setFilter(text.filter);
        }
        LabelDAZada->setText(state_.TypeCountCaption[entry] + QStringLiteral("; Filteranzahl: ")
                             + QString::number(rows->recordCount()));
        // Tables are counted from 1 in this call, tabs from 0.
        showFilteredRows(tab + 1, rows);
        // Set for an empty result too: a filter that finds nothing is still a filter.
        state_.TypeMode[entry] = kModeFiltered;
    } catch (const std::exception& caught) {
        state_.ui->focus(this);
        startup::reportFailure(*state_.ui, nullptr, QStringLiteral("Filterung Datum"),
                               QStringLiteral("Fehler bei der Filterung Datum!"), caught);
    }
}

// Each click adds one text: the first starts a filter, the second narrows it, a third is refused
// until the filter is lifted.
void FormDAZada::CmDokuDateiFilternClick()
{
    using namespace dateandtextfilters;
    const QString text = CombSuchStr->currentText();
    if (text.isEmpty())
        return;
    filterengine::FilterModel& filter = state_.Filter;
    try {
        state_.ui->setBusy(true);
        const auto normalPointer = qScopeGuard([this] { state_.ui->setBusy(false); });
        offerLiftingFilter();
        // Stands before the check of the state, so a refused text is remembered as well.
        RememberSearchWord(text);
        const bool inside = OptSuchPos[1]->isChecked();
        // "abc" becomes "*abc*" when searched inside the field and "abc*" when searched at its
        // start.
        const QString value = inside ? QString(u'*' + text + u'*') : QString(text + u'*');
        const QString field = searchField();
        const int tab = SSTabDGDoku->currentIndex();
        filterengine::QuickFilters& filters = filter.QuickFilterArray;
        // Read after offerLiftingFilter, so that a filter lifted there counts and this text
        // becomes a first one.
        const int16_t state = filters[0].kind;
        if (state == 0) {
            filterengine::CreateFilterInfoRecordsets(filter, filter.FilterInfoRecordset);
            filters[0] = {field, value, inside ? kTextInside : kTextAtStart};
            ApplyQuickFilter(1, filters, tab);
            LblFilterStep1->setText(QStringLiteral("2-te Filterung?"));
            QFont bold = LblFilterStep1->font();
            bold.setBold(true);
            LblFilterStep1->setFont(bold);
            LblFilterStep1->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0)"));
        } else if (state == kTextAtStart || state == kTextInside) {
            filters[1] = {field, value, kTextInside};
            ApplyQuickFilter(2, filters, tab);
            // Only after ApplyQuickFilter: until then the kind describes the first text's
            // condition, which the filter text is built from.
            filters[0].kind = kTwoTextsGiven;
            showFilterStepHint();
            // Follows showFilterStepHint, so this text is the one that stays on the label.
            LblFilterStep1->setText(QStringLiteral("2-ter Schritt der Filterung."));
        } else {
            // The normal pointer must be back before the message box waits for the user; the guard
            // would restore it only after the box.
            state_.ui->setBusy(false);
            state_.ui->inform(QStringLiteral("Filterung Text"),
                              QStringLiteral("Es sind nur maximal 2 Zeichenfolgen möglich!"), ui::Icon::Warning);
            return;
        }
        if (filter.FilterInfoRecordset)
            appendFilterInfo(QStringLiteral("DokubezDateiFile"), searchFieldCaption(), value);
        if (tab >= 0 && tab < filterengine::kDocTables)
            filterengine::BuildFilterInfoText(filter, filter.TypeFilterInfoRecordset[size_t(tab)]);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, nullptr, QStringLiteral("Filterung Text"),
                               QStringLiteral("Fehler beim Filtern mit Suchtext!"), caught);
    }
}

}  // namespace browser
