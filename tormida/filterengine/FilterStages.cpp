#include "tormida/filterengine/FilterStages.h"

#include "platform/db/Recordset.h"
#include "platform/ui/Ui.h"
#include "tormida/filterengine/CriterionBuilders.h"
#include "tormida/filterengine/FilterModel.h"
#include "tormida/filterengine/ModuleErrorBox.h"

#include <QStringList>

#include <exception>
#include <functional>
#include <vector>

namespace filterengine {

namespace {

constexpr int kPropertyStages = 5;
constexpr int kCharacteristicStages = 7;

struct Criterion {
    QString filter;  // dates day first
    QString statement;  // dates month first
};

bool isEmptyValue(const QVariant& value)
{
    return value.toString().isEmpty();
}

// The criterion of a property slot by its kind; slots after the first take only the
// Like, date and value kinds.
Criterion propertyCriterion(const BuilderContext& context, const FilterSlot& slot, bool firstSlot)
{
    const QString field = slot[0].toString();
    const QVariant& value = slot[1];
    const int kind = slot[2].toInt();
    if (kind == 0) {
        if (isEmptyValue(value))
            return {};
        const QString like = FilterExprLike(context, field, value);
        return {like, like};
    }
    if (kind >= 20 && kind <= 22)
        return {FilterExprCreated(context, value, kind), FilterExprCreatedQuery(context, value, kind)};
    if (kind >= 30 && kind <= 32)
        return {FilterExprChanged(context, value, kind), FilterExprChangedQuery(context, value, kind)};
    if (kind == 40) {
        const QString exact = FilterExprValue(context, field, value);
        return {exact, exact};
    }
    if (firstSlot && kind == 50) {
        const QString name = FilterExprFileName(context, field, value);
        return {name, name};
    }
    if (firstSlot && kind == 60) {
        const QString name = FilterExprFileNameIfSet(context, field, value);
        return {name, name};
    }
    return {};
}

// The first count criteria of a form joined by " AND ", empty ones left out.
QString joined(const std::vector<Criterion>& criteria, int count, QString Criterion::*form)
{
    QStringList parts;
    for (int i = 0; i < count; ++i)
        if (!(criteria[size_t(i)].*form).isEmpty())
            parts.append(criteria[size_t(i)].*form);
    return parts.join(QStringLiteral(" AND "));
}

void setAndMoveFirst(db::Recordset& recordset, const QString& filter)
{
    recordset.setFilter(filter);
    if (!(recordset.bof() && recordset.eof()))
        recordset.moveFirst();
}

void refuseFullCount(FilterModel& model)
{
    model.ui->focus(model.MainWindow);
    model.ui->inform(QStringLiteral("Anzahl Filter"), QStringLiteral("Alle Filter sind gefüllt!"), ui::Icon::Warning);
}

// Tries stage count down to 2, each with its row count, then sets stage 1 without one.
// filterOf gives a stage's filter; the result is the stage in force.
int applyStages(FilterModel& model, db::Recordset& recordset, int16_t& count,
                const std::function<QString(int stage)>& filterOf)
{
    for (int stage = count; stage >= 2; --stage) {
        setAndMoveFirst(recordset, filterOf(stage));
        if (recordset.recordCount() != 0)
            return stage;
        ShowNoRecordsMessage(model, stage);
        count = int16_t(stage - 1);
    }
    setAndMoveFirst(recordset, filterOf(1));
    return 1;
}

}  // namespace

void ShowNoRecordsMessage(FilterModel& model, int stage)
{
    QStringList lines{QStringLiteral("Filter %1:").arg(stage)};
    if (model.StatusFilterClause.isEmpty()) {
        lines.append(QStringLiteral("Es gibt keine Datensätze mit diesen Filtervorgaben!"));
    } else {
        lines.append(QStringLiteral("Es gibt keine Datensätze mit diesen Filtervorgaben"));
        lines.append(QStringLiteral("unter Berücksichtigung der Status-Werte!"));
    }
    lines.append(QStringLiteral("Es wird das Ergebnis bis Filter %1 angezeigt.").arg(stage - 1));
    lines.append(QString());
    lines.append(QStringLiteral("Mögliche Ursache:"));
    lines.append(QStringLiteral("- Sie haben keine Zugriffsberechtigung."));
    lines.append(QStringLiteral("- Es ist ein <Neuaufbau> erforderlich."));
    model.ui->focus(model.MainWindow);
    model.ui->inform(QStringLiteral("Filtervorgaben"), lines.join(QStringLiteral("\r\n")), ui::Icon::Warning);
}

bool ApplyFilterStages(FilterModel& model, db::Recordset& recordset, QString& criterion)
{
    criterion.clear();
    try {
        const size_t entry = size_t(model.CurrentTableIndex - 1);
        const TableSlots& slots = model.FilterArray.at(entry);
        int16_t& count = model.FilterCount.at(entry);
        const QString& status = model.StatusFilterClause;
        if (count > kPropertyStages) {
            refuseFullCount(model);
            return false;
        }
        if (status.isEmpty() && isEmptyValue(slots[0][1]))
            return true;
        const BuilderContext context{*model.ui, model.MainWindow};
        std::vector<Criterion> criteria;
        for (int slot = 0; slot < std::max<int>(count, 1); ++slot)
            criteria.push_back(propertyCriterion(context, slots[size_t(slot)], slot == 0));
        const auto filterOf = [&](int stage) {
            const QString stageFilter = joined(criteria, stage, &Criterion::filter);
            if (status.isEmpty())
                return stageFilter;
            return stageFilter.isEmpty() ? status : status + QStringLiteral(" AND ") + stageFilter;
        };
        if (count <= 1) {
            criterion = joined(criteria, 1, &Criterion::statement);
            setAndMoveFirst(recordset, filterOf(1));
            return true;
        }
        criterion = joined(criteria, count, &Criterion::statement);
        const int inForce = applyStages(model, recordset, count, filterOf);
        criterion = joined(criteria, inForce, &Criterion::statement);
    } catch (const std::exception& caught) {
        reportModuleFailure(*model.ui, model.MainWindow, QStringLiteral("Filterung"),
                            QStringLiteral("Fehler bei der Filterung!"), caught);
    }
    return true;
}

bool ApplyCharacteristicFilterStages(FilterModel& model, db::Recordset& recordset)
{
    try {
        const size_t entry = size_t(model.CurrentTableIndex - 1);
        const TableSlots& slots = model.FilterArray.at(entry);
        int16_t& count = model.FilterCount.at(entry);
        if (count == 0)
            return true;
        if (count > kCharacteristicStages) {
            refuseFullCount(model);
            return false;
        }
        const BuilderContext context{*model.ui, model.MainWindow};
        std::vector<Criterion> criteria;
        for (int slot = 0; slot < count; ++slot) {
            const FilterSlot& filterSlot = slots[size_t(slot)];
            const QString like =
                isEmptyValue(filterSlot[1]) ? QString() : FilterExprLike(context, filterSlot[0].toString(), filterSlot[1]);
            criteria.push_back({like, like});
        }
        const auto filterOf = [&](int stage) { return joined(criteria, stage, &Criterion::filter); };
        const int inForce = count == 1 ? (setAndMoveFirst(recordset, filterOf(1)), 1)
                                       : applyStages(model, recordset, count, filterOf);
        model.TypeFilterCriterion[entry] = filterOf(inForce);
    } catch (const std::exception& caught) {
        reportModuleFailure(*model.ui, model.MainWindow, QStringLiteral("Filterung Hauptmerkmale und -Werte"),
                            QStringLiteral("Fehler bei der Filterung Hauptmerkmale und -Werte!"), caught);
    }
    return true;
}

}  // namespace filterengine
