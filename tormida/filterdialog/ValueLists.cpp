// The dialog's value lists: the twelve property combos with their counts, the status
// boxes of the states present, material and company, and the dialog's copy of the
// filter information. Every list is DISTINCT and ordered by its column, so a combo
// shows the greatest value; a condition reaches the statement only as bound criteria.

#include "tormida/filterdialog/FormSEFiltern.h"

#include "common/startup/Failure.h"
#include "platform/db/Criteria.h"
#include "platform/db/Recordset.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/Ui.h"
#include "tormida/filterdialog/ListQueries.h"
#include "tormida/filterengine/ModuleErrorBox.h"
#include "tormida/startup/TormidaState.h"

#include <QCheckBox>
#include <QLabel>
#include <QScopeGuard>

namespace filterdialog {

namespace valuelists {

// The property combos' columns by index 1 to 12, and the order in which they are filled
// (0 stands for the status step).
const std::array<QString, 13> kPropertyColumns{
    QString(),          QStringLiteral("Projekt"),   QStringLiteral("Titel"),          QStringLiteral("Thema"),
    QStringLiteral("Firma"),  QStringLiteral("Kategorie"), QStringLiteral("Material"), QStringLiteral("Autor"),
    QStringLiteral("Manager"), QStringLiteral("Bearbeiter"), QStringLiteral("Hauptmerkmal_A"),
    QStringLiteral("Hauptmerkmal_B"), QStringLiteral("Stichwoerter")};
// Each index from 1 to 12 appears once. Index 0 has an empty column name above and must never
// reach distinctValues; fillPropertyLists branches off before that.
constexpr std::array<int, 13> kFillOrder{1, 6, 0, 2, 3, 7, 8, 4, 5, 9, 10, 11, 12};

// The columns of a property fill, read together: the twelve properties and Status.
QStringList propertyFillColumns()
{
    // Starts behind the empty entry at index 0. Status is added because the status step reads from
    // the same query.
    QStringList columns(kPropertyColumns.begin() + 1, kPropertyColumns.end());
    columns.append(QStringLiteral("Status"));
    return columns;
}

// The columns of a material and company fill.
const QStringList kMaterialFirmColumns{QStringLiteral("Material"), QStringLiteral("Firma")};

// The status a value of the column Status stands for: 0 to 5, anything else 0.
int statusOf(const QVariant& value)
{
    bool number = false;
    // toInt reports failure for NULL and for text that is not a number. So 3 stays 3, while 7 and
    // an unreadable value both give 0.
    const int status = value.toInt(&number);
    return number && status >= 0 && status <= 5 ? status : 0;
}

}  // namespace valuelists

// The window's own fill: no status clause goes into the query, and the event flag stays up from
// the first list to the last, so the changes do not pass for choices of the user.
void FormSEFiltern::FilterEigenNeu(int tab, const QString& table, const QString& rightsAnd)
{
    filterengine::FilterModel& filter = state_.Filter;
    filter.FilterEventsSuppressed = true;
    try {
        fillPropertyLists(tab, ListQuery(state_.DbConnection, table, {}, rightsAnd, {}, valuelists::propertyFillColumns()),
                          false, FillOwner::Window);
    } catch (const std::exception& caught) {
        // The flag is lowered before the box appears, not only after it is closed.
        filter.FilterEventsSuppressed = false;
        startup::reportFailure(*state_.ui, this, QStringLiteral("Erstellen der Filter"),
                               QStringLiteral("Fehler beim Erstellen der Filter für ") + table + "!", caught);
    }
    filter.FilterEventsSuppressed = false;
}

// The same fill for the module: the current status clause limits the lists, failures go to the
// module's box, and the flag is not raised here.
void FormSEFiltern::FillPropertyCombosAll(int tab, const QString& table, const QString& rightsAnd)
{
    try {
        fillPropertyLists(tab,
                          ListQuery(state_.DbConnection, table, {}, rightsAnd, state_.Filter.StatusFilterAndClause,
                                    valuelists::propertyFillColumns()),
                          false, FillOwner::Module);
    } catch (const std::exception& caught) {
        filterengine::reportModuleFailure(*state_.ui, state_.MainWindow, QStringLiteral("MDI-Form: Erstellen der Filter"),
                                          QStringLiteral("Fehler beim Erstellen der Filter für ") + table + "!", caught);
    }
}

void FormSEFiltern::FillPropertyCombosFiltered(int tab, const QString& table, const QString& criterion,
                                               const QString& rightsAnd)
{
    const filterengine::FilterModel& filter = state_.Filter;
    // With neither a status filter nor a criterion there is nothing to narrow, and the lists stay
    // as they are.
    if (filter.StatusFilterClause.isEmpty() && criterion.isEmpty())
        return;
    try {
        // A criterion takes the place of the status clause as the main condition. The AND form of
        // the status filter is passed along in both cases.
        const QString condition = criterion.isEmpty() ? filter.StatusFilterClause : criterion;
        fillPropertyLists(tab,
                          ListQuery(state_.DbConnection, table, condition, rightsAnd, filter.StatusFilterAndClause,
                                    valuelists::propertyFillColumns()),
                          true, FillOwner::Module);
    } catch (const std::exception& caught) {
        filterengine::reportModuleFailure(*state_.ui, state_.MainWindow, QStringLiteral("MDI-Form: Erstellen der Filter"),
                                          QStringLiteral("Fehler beim Erstellen der Filter für ") + table + "!", caught);
    }
}

// Runs the twelve combos and the status step on one query object. An exception from distinctValues
// goes up to the caller and ends the fill, while a failure in showing a single list is reported in
// showPropertyList and the next combo follows.
void FormSEFiltern::fillPropertyLists(int tab, const ListQuery& query, bool restricted,
                                      FillOwner owner)
{
    using namespace valuelists;
    for (const int n : kFillOrder) {
        if (n == 0) {
            fillStatusBoxes(tab, query, restricted, owner);
            continue;
        }
        const QString& column = kPropertyColumns[size_t(n)];
        // Hauptmerkmal_A and Hauptmerkmal_B list values made of blanks as well; the other ten
        // columns leave them out.
        const bool blankKept = n == 10 || n == 11;
        showPropertyList(n, query.distinctValues(column, blankKept ? ColumnTest::NotEmpty : ColumnTest::NotEmptyOrBlank),
                         column, owner);
    }
}

// Enables the boxes of the states found in the rows. An unrestricted fill starts from all six
// disabled, a restricted one only adds to those already enabled.
void FormSEFiltern::fillStatusBoxes(int tab, const ListQuery& query, bool restricted, FillOwner owner)
{
    using namespace valuelists;
    filterengine::FilterModel& filter = state_.Filter;
    const std::shared_ptr<db::Recordset> states =
        query.distinctValues(QStringLiteral("Status"), ColumnTest::None, restricted);
    if (!restricted)
        for (int status = 0; status < 6; ++status)
            ChFilterStat[size_t(10 * tab + status)]->setEnabled(false);
    // statusOf maps anything outside 0 to 5 to 0, so such a row enables box 0 rather than reaching
    // into another tab's places.
    for (states->moveFirst(); !states->eof(); states->moveNext())
        ChFilterStat[size_t(10 * tab + statusOf(states->value(0)))]->setEnabled(true);
    // The ticks are cleared only by an unrestricted fill without a status filter; otherwise they
    // still show the filter in force.
    if (restricted || !filter.StatusFilterClause.isEmpty())
        return;
    // Unticking a box raises the same change as a user's click, so the events are held back first.
    filter.FilterEventsSuppressed = true;
    for (int status = 0; status < 6; ++status)
        ChFilterStat[size_t(10 * tab + status)]->setChecked(false);
    // The window's fill holds the guard for its whole run; the module's lowers it here.
    filter.FilterEventsSuppressed = owner == FillOwner::Window;
}

// Shows one list: count in the label, rows in the combo, last value as its text. A failure is
// reported here and not passed on.
void FormSEFiltern::showPropertyList(int n, std::shared_ptr<db::Recordset> rows, const QString& column,
                                     FillOwner owner)
{
    try {
        QString current;
        if (rows->recordCount() > 0) {
            rows->moveLast();
            current = rows->field(column).textOrEmpty();
        }
        // Taken before the recordset is moved into the combo; rows is empty after that.
        const int count = rows->recordCount();
        // A single row with an empty text counts as no value and shows 0. Two rows whose last text
        // is empty still show 2.
        LblAnzEigen[size_t(n)]->setText(current.isEmpty() && count == 1 ? QStringLiteral("0") : QString::number(count));
        CbEigen[size_t(n)]->bind(std::move(rows), column);
        CbEigen[size_t(n)]->setText(current);
    } catch (const std::exception& caught) {
        // The owner of the fill decides which of the two failure boxes appears.
        if (owner == FillOwner::Window)
            startup::reportFailure(*state_.ui, nullptr, QStringLiteral("ComboBoxen für Eigenschaften"),
                                   QStringLiteral("Fehler beim Füllen der ComboBoxen für Eigenschaften!"), caught);
        else
            filterengine::reportModuleFailure(*state_.ui, state_.MainWindow,
                                              QStringLiteral("MDI-Form: Füllen der ComboBoxen für Eigenschaften"),
                                              QStringLiteral("Fehler beim Füllen der ComboBoxen für Eigenschaften!"),
                                              caught);
    }
}

// Fills material and company for a whole table under the rights clause, with the events held back
// as in FilterEigenNeu.
void FormSEFiltern::FillMaterialFirmCombos(const QString& table, const QString& rightsAnd)
{
    filterengine::FilterModel& filter = state_.Filter;
    filter.FilterEventsSuppressed = true;
    try {
        fillMaterialFirm(ListQuery(state_.DbConnection, table, {}, rightsAnd, {}, valuelists::kMaterialFirmColumns));
    } catch (const std::exception& caught) {
        filter.FilterEventsSuppressed = false;
        filterengine::reportModuleFailure(*state_.ui, state_.MainWindow, QStringLiteral("Erstellen der Filter"),
                                          QStringLiteral("Fehler beim Erstellen der Filter für ") + table + "!", caught);
    }
    filter.FilterEventsSuppressed = false;
}

// Fills the same two lists for a condition. It is the only restriction handed to the query, so
// whatever else should limit the lists must already be part of it. The event flag is left to the
// caller.
void FormSEFiltern::FilterEigenMWMitFi(const QString& table, const QString& condition)
{
    try {
        fillMaterialFirm(ListQuery(state_.DbConnection, table, condition, {}, {}, valuelists::kMaterialFirmColumns));
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, this, QStringLiteral("Erstellen der Filter"),
                               QStringLiteral("Fehler beim Erstellen der Filter für ") + table + "!", caught);
    }
}

// Handles Material first and Firma second; if the query for Material throws, Firma keeps its old
// list and the exception goes to the caller.
void FormSEFiltern::fillMaterialFirm(const ListQuery& query)
{
    const std::array<std::tuple<QString, ui::DataCombo*, QLabel*>, 2> lists{
        {{QStringLiteral("Material"), CbMaterialMW, LblAnzMaterialMW}, {QStringLiteral("Firma"), CbFirmaMW, LblAnzFirmaMW}}};
    for (const auto& [column, combo, count] : lists) {
        std::shared_ptr<db::Recordset> rows = query.distinctValues(column, ColumnTest::NotEmptyOrBlank);
        QString current;
        if (rows->recordCount() > 0) {
            rows->moveLast();
            current = rows->field(column).textOrEmpty();
        }
        const int found = rows->recordCount();
        // The same rule as in showPropertyList: one row with an empty text shows 0.
        count->setText(current.isEmpty() && found == 1 ? QStringLiteral("0") : QString::number(found));
        combo->bind(std::move(rows), column);
        combo->setText(current);
    }
}

// Puts a new, empty recordset with the three text columns in place of the old one. Whoever still
// holds the old one does not see later rows, so it has to be bound again afterwards.
void FormSEFiltern::replaceFilterInfo()
{
    auto info = std::make_shared<db::Recordset>();
    for (const char* field : {"Feldname", "Benennung", "Wert"})
        info->appendField(QString::fromLatin1(field), db::FieldType::Text);
    info->open();
    state_.Filter.FilterInfoRecordset = info;
}

// Copies the rows of source into a fresh recordset and binds that, so the dialog's information can
// change without touching source. A null, closed or empty source leads to an empty list.
void FormSEFiltern::BuildFilterInfoForDialog(db::Recordset* source)
{
    filterengine::FilterModel& filter = state_.Filter;
    try {
        // The filter model lets go of its previous recordset here, so source has to be kept alive
        // by another owner.
        replaceFilterInfo();
        db::Recordset* info = filter.FilterInfoRecordset.get();
        if (source && source->isOpen() && source->recordCount() > 0) {
            for (source->moveFirst(); !source->eof(); source->moveNext()) {
                info->addNew();
                for (const char* field : {"Feldname", "Benennung", "Wert"})
                    (*info)[QString::fromLatin1(field)].setValue(source->field(QString::fromLatin1(field)).value());
                info->update();
            }
            // The copy loop ran source to its end; this sets it to the first row, not to the row
            // it stood on before.
            source->moveFirst();
        }
        // Runs for an empty list too, since the view would otherwise stay bound to the replaced
        // recordset.
        bindFilterInfo(info);
    } catch (const std::exception& caught) {
        filterengine::reportModuleFailure(*state_.ui, state_.MainWindow,
                                          QStringLiteral("MDI-Form: Erstellen der Filterinformationen"),
                                          QStringLiteral("Fehler beim Erstellen der Filterinformationen"), caught);
    }
}

}  // namespace filterdialog
