#include "tormida/filterdialog/FilterDialogTest.h"
#include "tormida/filterdialog/FilterDialogTestHooks.h"

#include "platform/db/Recordset.h"
#include "platform/runtime/Clock.h"

#include <QComboBox>

void FilterDialogTest::SetUp()
{
    FinderStateTest::SetUp();
    const std::array<QString, kFinderPropertyNames> names{
        "Autor",     "Bearbeiter", "Erstellt", "Firma",   "Geändert", "Hauptmerkmal A", "Hauptmerkmal B",
        "Kategorie", "Manager",    "Material", "Projekt", "Thema",    "Titel",          "Stichwörter"};
    state.PropertyDisplayNames = names;
    dialog = std::make_unique<filterdialog::FormSEFiltern>(state);
    filterdialog::recordFilterDialogHookCalls(dialog->hooks);
    dialog->hooks.BrowserTab = [this] { return browserTab; };
    dialog->load();
    dialog->FilterTableName = QStringLiteral("PartTabelle");
    state.Filter.CurrentTableIndex = 1;
    dialog->BuildFilterInfoForDialog(nullptr);
}

void FilterDialogTest::TearDown()
{
    dialog.reset();
    runtime::Clock::reset();
    IniTest::TearDown();
}

void FilterDialogTest::addDocument(const QString& table, const QVariantMap& columns)
{
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks.append(QStringLiteral("?"));
    connection.execute(QStringLiteral("INSERT INTO ") + table + " (" + columns.keys().join(", ") + ") VALUES ("
                           + marks.join(", ") + ")",
                       columns.values());
}

void FilterDialogTest::seeStates(std::initializer_list<int> states)
{
    state.StatusVisible.fill(0);
    QStringList pieces;
    for (int status : states) {
        state.StatusVisible[size_t(status)] = 1;
        pieces.append(QStringLiteral("Status = %1").arg(status));
    }
    const bool all = states.size() == 6;
    state.RightsClause = all ? QString() : QStringLiteral(" WHERE ( ") + pieces.join(" OR ") + ")";
    state.RightsAndClause = all ? QString() : QStringLiteral(" AND ( ") + pieces.join(" OR ") + ")";
}

QStringList FilterDialogTest::infoRows() const
{
    QStringList rows;
    db::Recordset& info = *state.Filter.FilterInfoRecordset;
    for (int row = 0; row < info.recordCount(); ++row)
        rows.append(info.textAt(row, 0) + '|' + info.textAt(row, 1) + '|' + info.textAt(row, 2));
    return rows;
}

QStringList FilterDialogTest::entries(const QComboBox& combo)
{
    QStringList texts;
    for (int row = 0; row < combo.count(); ++row)
        texts.append(combo.itemText(row));
    return texts;
}
