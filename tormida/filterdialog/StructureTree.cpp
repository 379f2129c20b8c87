// The structure-characteristic tree C to G: built one level per accepted choice, each
// accepted node a filter slot and an information row, and the main-value, alias,
// material and company lists narrowed to the chosen path.

#include "tormida/filterdialog/FormSEFiltern.h"

#include "common/startup/Failure.h"
#include "platform/db/Recordset.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/Ui.h"
#include "tormida/filterdialog/ListQueries.h"
#include "tormida/filterdialog/TemplateDrawing.h"
#include "tormida/filterengine/FilterSlots.h"
#include "tormida/filterengine/ModuleErrorBox.h"
#include "tormida/startup/TormidaState.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScopeGuard>
#include <QTreeWidget>

#include <optional>

namespace filterdialog {

namespace structuretree {

// The index is the level minus one: C, level 1, is entry 0. Hence kLevelColumns[path.size()] is
// the column of the next level down, and a path may hold at most five values.
const QStringList kLevelColumns{QStringLiteral("Hauptmerkmal_C"), QStringLiteral("Hauptmerkmal_D"),
                                QStringLiteral("Hauptmerkmal_E"), QStringLiteral("Hauptmerkmal_F"),
                                QStringLiteral("Hauptmerkmal_G")};
// The top node's text is also the first part of the path strings that TreeViewStrukMerk_NodeClick
// compares.
const QString kRoot = QStringLiteral("Root");

// "Hauptmerkmal_C = 'c' AND Hauptmerkmal_D = 'd' …" for the values of path.
QString pathCondition(const QStringList& path)
{
    QStringList terms;
    // Quotes inside a value are doubled so that they stay within the SQL literal. An empty path
    // gives an empty condition.
    for (int level = 0; level < path.size(); ++level)
        terms.append(kLevelColumns[level] + QStringLiteral(" = '") + QString(path[level]).replace('\'', "''") + '\'');
    return terms.join(QStringLiteral(" AND "));
}

// The node's values from C down to it (empty for the top node).
QStringList pathOf(const QTreeWidgetItem* node)
{
    QStringList path;
    // The walk stops at the node without a parent, so the top node's text never enters the path;
    // prepending puts C first.
    for (; node && node->parent(); node = node->parent())
        path.prepend(node->text(0));
    return path;
}

// The columns of main value a to g and of alias a to g (index 0 to 6).
QString mainValueColumn(int index)
{
    // Index 2 gives "Hauptwert_c"; the caller must stay within 0 to 6.
    return QStringLiteral("Hauptwert_") + QChar(u'a' + index);
}

QString aliasColumn(int index)
{
    return QStringLiteral("Alias_") + QChar(u'a' + index);
}

// The columns of the main-value and alias lists, read together.
QStringList valueAndAliasColumns()
{
    QStringList columns;
    // The names come in pairs, Hauptwert_a, Alias_a, Hauptwert_b and so on, fourteen in all.
    for (int i = 0; i < 7; ++i)
        columns << mainValueColumn(i) << aliasColumn(i);
    return columns;
}

QTreeWidgetItem* newNode(QTreeWidgetItem* parent, const QString& text)
{
    // The constructor appends the node to its parent, which owns it, so the returned pointer must
    // not be deleted by the caller.
    auto* node = new QTreeWidgetItem(parent, QStringList(text));
    node->setExpanded(true);
    return node;
}

}  // namespace structuretree

// Starts the tree over: nodes, path memory and template path are dropped together, then level C is
// read with no condition but the rights. Deeper levels are added later by BuildTreeLevel.
void FormSEFiltern::BuildCharacteristicTreeRoot(const QString& table, const QString& rightsAnd)
{
    using namespace structuretree;
    try {
        // This deletes the old items, so node pointers kept from before are dangling afterwards.
        TreeViewStrukMerk->clear();
        // A remaining path would make the next click on a different C value count as leaving the
        // path.
        ChosenTreePath.clear();
        // A remaining entry would make a first click look like a repeated one, and no slot would
        // be taken.
        LastLevelChoice.fill(QString());
        TemplateDrawingPath.clear();
        auto* top = new QTreeWidgetItem(TreeViewStrukMerk, QStringList(kRoot));
        top->setExpanded(true);
        const std::shared_ptr<db::Recordset> values =
            ListQuery(state_.DbConnection, table, {}, rightsAnd).distinctValues(kLevelColumns[0], ColumnTest::NotEmpty);
        for (values->moveFirst(); !values->eof(); values->moveNext())
            newNode(top, values->text(0));
        top->setExpanded(true);
        bindFilterInfo(state_.Filter.FilterInfoRecordset.get());
    } catch (const std::exception& caught) {
        filterengine::reportModuleFailure(*state_.ui, state_.MainWindow,
                                          QStringLiteral("DA-Zada: Aufbau der Strukturmerkmale C"),
                                          QStringLiteral("Fehler beim Aufbau der Strukturmerkmale C!"), caught);
    }
}

// path must hold one to five values, and its length names the column: two values mean
// Hauptmerkmal_D and the label "Hauptmerkmal D". Only the last value is added, since the levels
// above took their slots when they were clicked.
void FormSEFiltern::takeTreeChoice(const QStringList& path)
{
    using namespace structuretree;
    const int level = int(path.size());
    if (takeSlot(path.last(), kLevelColumns[level - 1], 0))
        addInfoRow(kLevelColumns[level - 1], QStringLiteral("Hauptmerkmal ") + QChar(u'C' + level - 1), path.last());
}

// Hangs the next level below the clicked node, then records the choice and narrows the lists. The
// query comes first, so if it fails no slot is taken and no row is added.
void FormSEFiltern::BuildTreeLevel(const QStringList& path, QTreeWidgetItem* node, const QString& rightsAnd)
{
    using namespace structuretree;
    const int chosen = int(path.size());  // 1 C … 4 F
    // The letter of the level being built, not of the chosen one: one chosen value gives D. It is
    // used only in the failure report.
    const QString letter = QString(QChar(u'C' + chosen));
    try {
        const QString condition = pathCondition(path);
        const std::shared_ptr<db::Recordset> values = ListQuery(state_.DbConnection, FilterTableName, condition, rightsAnd)
                                                          .distinctValues(kLevelColumns[chosen], ColumnTest::NotEmpty);
        for (values->moveFirst(); !values->eof(); values->moveNext())
            newNode(node, values->text(0));
        node->setExpanded(true);
        takeTreeChoice(path);
        // The rights text is appended as it stands, so it has to bring its own leading AND. The
        // query above gets the two parts separately.
        state_.Filter.windows.MainValueListClause = condition + rightsAnd;
        FilterEigenMWMitFi(FilterTableName, state_.Filter.windows.MainValueListClause);
        FillValuesAndAliases(state_.Filter.windows.MainValueListClause);
        showTemplateOf(chosen, path, path.last());
    } catch (const std::exception& caught) {
        const QString prefix = chosen == 1 ? QStringLiteral("SE-Filtern: ") : QStringLiteral("DA-Zada: ");
        startup::reportFailure(*state_.ui, this, prefix + QStringLiteral("Aufbau der Strukturmerkmale ") + letter,
                               QStringLiteral("Fehler beim Aufbau der Strukturmerkmale ") + letter + "!", caught);
    }
}

// G has no level below, so this only records the choice and narrows the lists; path holds all five
// values.
void FormSEFiltern::WerteAliasStrukturMerkG(const QStringList& path)
{
    using namespace structuretree;
    try {
        takeTreeChoice(path);
        state_.Filter.windows.MainValueListClause = pathCondition(path) + treeRights();
        FilterEigenMWMitFi(FilterTableName, state_.Filter.windows.MainValueListClause);
        FillValuesAndAliases(state_.Filter.windows.MainValueListClause);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, this, QStringLiteral("DA-Zada: Werte u. Alias Strukturmerkmale G"),
                               QStringLiteral("Fehler beim Aufbau der Werte u. Alias Strukturmerkmale G!"), caught);
    }
}

// From table 6 on the tree is read without the rights clause.
QString FormSEFiltern::treeRights() const
{
    return state_.Filter.CurrentTableIndex >= 6 ? QString() : state_.RightsAndClause;
}

// Only the first level values of path are searched. When nothing is found, the earlier template
// path and its text stay as they are.
void FormSEFiltern::showTemplateOf(int level, const QStringList& path, const QString& value)
{
    int count = 0;
    const QString found =
        FindTemplateDrawing(state_.DbConnection, *state_.ui, state_.MainWindow, path.mid(0, level), count);
    if (found.isEmpty())
        return;
    TemplateDrawingPath = found;
    // With value "Blech" and three hits the box reads "Blech; Anz. 3; " followed by the path
    // found.
    TxtPfadDateiVorlage->setText(value + QStringLiteral("; Anz. ") + QString::number(count) + QStringLiteral("; ")
                                 + found);
}

void FormSEFiltern::FillValuesAndAliases(const QString& condition)
{
    // Shared by all fourteen columns and created by the first one that needs it, so with both
    // count boxes off no query is built. If building it throws, it stays empty and the next column
    // tries again.
    std::optional<ListQuery> query;
    for (int i = 0; i < 7; ++i)
        fillMainValueCombo(i, condition, query);
    for (int i = 0; i < 7; ++i)
        fillAliasList(i, condition, query);
}

// Failures are caught per column, so one that cannot be read is reported while the others are
// still filled.
void FormSEFiltern::fillMainValueCombo(int index, const QString& condition, std::optional<ListQuery>& query)
{
    const size_t i = size_t(index);
    try {
        // Cleared first, so neither an unticked box nor a failure leaves an old count standing.
        LblAnzWert[i]->clear();
        const QString column = structuretree::mainValueColumn(index);
        std::shared_ptr<db::Recordset> values;
        if (ChShowAnzWerte->isChecked()) {
            if (!query)
                query.emplace(state_.DbConnection, FilterTableName, condition, QString(), QString(),
                              structuretree::valueAndAliasColumns());
            // Main values are filtered with NotZero, whereas the alias lists use NotEmpty.
            values = query->distinctValues(column, ColumnTest::NotZero);
            // The count has to be read before the recordset is moved into the combo below, which
            // leaves values null.
            LblAnzWert[i]->setText(QString::number(values->recordCount()));
        }
        // With the box unticked, values is still null here, so no recordset from an earlier path
        // stays bound.
        CbHW[i]->bind(std::move(values), column);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, this, QStringLiteral("SE-Filtern: ComboBoxen für Hauptwerte a bis g"),
                               QStringLiteral("Fehler beim Füllen der ComboBoxen für Hauptwerte a bis g!"), caught);
    }
}

void FormSEFiltern::fillAliasList(int index, const QString& condition, std::optional<ListQuery>& query)
{
    const size_t i = size_t(index);
    try {
        LblAnzAlias[i]->clear();
        const QString column = structuretree::aliasColumn(index);
        std::shared_ptr<db::Recordset> values;
        if (ChShowAnzAlias->isChecked()) {
            if (!query)
                query.emplace(state_.DbConnection, FilterTableName, condition, QString(), QString(),
                              structuretree::valueAndAliasColumns());
            // Whichever of the two fill methods runs first has already listed the alias columns in
            // the query, so it can be reused here.
            values = query->distinctValues(column, ColumnTest::NotEmpty);
            LblAnzAlias[i]->setText(QString::number(values->recordCount()));
        }
        bindList(LstHW[i], std::move(values), column);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, this, QStringLiteral("SE-Filtern: Listen für Alias a bis g"),
                               QStringLiteral("Fehler beim Füllen der Listen für Alias a bis g!"), caught);
    }
}

// A click either looks again at a known node, which only narrows the lists, or extends the chosen
// path by one level, which also takes a slot. ChosenTreePath holds the accepted path and
// LastLevelChoice the last node clicked on each level.
void FormSEFiltern::TreeViewStrukMerk_NodeClick(QTreeWidgetItem* node)
{
    using namespace structuretree;
    filterengine::FilterModel& filter = state_.Filter;
    if (!filter.windows.StructureTreeUnlocked) {
        state_.ui->focus(this);
        state_.ui->inform(QStringLiteral("SE-Filter: Strukturmerkmale"),
                          QStringLiteral("Nach Auswahl\n - ") + displayName(FinderNameMaterial) + QStringLiteral(" / ")
                              + displayName(FinderNameFirma)
                              + QStringLiteral("\noder\n- Hauptwerte a bis g\nist die Auswahl weiterer Strukturmerkmale\n"
                                               "C bis G gesperrt!\n\nDie Auswahl ist wieder entsperrt, wenn\n"
                                               "alle Filterwerte zurückgesetzt werden."),
                          ui::Icon::Warning);
        return;
    }
    state_.ui->setBusy(true);
    // The guard ends the busy state on every way out, including the early returns below.
    const auto normal = qScopeGuard([this] { state_.ui->setBusy(false); });
    try {
        const QString value = node->text(0);
        // The top node stands for no value, so it only expands and takes no slot.
        if (!node->parent()) {
            node->setExpanded(true);
            return;
        }
        const QStringList path = pathOf(node);
        const int level = int(path.size());
        // Clicking "Rund" below "Blech" gives "Root\Blech\Rund", with level 2.
        const QString fullPath = kRoot + '\\' + path.join('\\');
        // The added separator makes the match stop at whole values: "Root\A" is on the path
        // "Root\A\B" but not on "Root\AB".
        const bool onChosenPath = fullPath == ChosenTreePath || ChosenTreePath.startsWith(fullPath + '\\');
        if (LastLevelChoice[size_t(level - 1)] == fullPath || onChosenPath) {
            filter.windows.MainValueListClause = pathCondition(path) + treeRights();
            FilterEigenMWMitFi(FilterTableName, filter.windows.MainValueListClause);
            FillValuesAndAliases(filter.windows.MainValueListClause);
            showTemplateOf(level, path, value);
            return;
        }
        // Noted before the check, so a refused node is already known at its next click and takes
        // the branch above, without a slot.
        LastLevelChoice[size_t(level - 1)] = fullPath;
        // A C value is accepted only while no path exists; deeper levels must extend the path by
        // exactly one value. With "Root\Blech" chosen, "Root\Blech\Rund" passes and "Root\Rohr" is
        // refused.
        const bool accepted = level == 1 ? ChosenTreePath.isEmpty() || ChosenTreePath == fullPath
                                         : ChosenTreePath + '\\' + value == fullPath;
        if (!accepted) {
            // Ended here already, since the guard would act only after the message is closed.
            state_.ui->setBusy(false);
            state_.ui->focus(this);
            state_.ui->inform(QStringLiteral("DA-Zada: Auswahl Pfad"),
                              QStringLiteral("Pfad wurde nicht eingehalten!\n\n"
                                             "Gehen Sie über <Zurück> zum Anfang des Strukturbaumes."),
                              ui::Icon::Warning);
            return;
        }
        ChosenTreePath = fullPath;
        if (level < 5) {
            // Children that are already there are not read again, as BuildTreeLevel would append
            // them a second time. This branch takes the slot but leaves the lists alone.
            if (node->childCount() > 0) {
                node->setExpanded(true);
                takeTreeChoice(path);
            } else {
                BuildTreeLevel(path, node, treeRights());
            }
            return;
        }
        // Only level 5, the value of G, gets this far.
        WerteAliasStrukturMerkG(path);
        showTemplateOf(5, path, value);
    } catch (const std::exception& caught) {
        state_.ui->setBusy(false);
        startup::reportFailure(*state_.ui, this, QStringLiteral("SE-Filter: Erstellen der TreeView"),
                               QStringLiteral("Fehler beim Erstellen der TreeView\nfür Hauptmerkmale C bis G!"), caught);
    }
}

}  // namespace filterdialog
