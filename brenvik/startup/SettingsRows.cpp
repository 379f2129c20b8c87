#include "brenvik/startup/SettingsRows.h"

#include "brenvik/startup/BrenvikState.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Ui.h"

#include <QStringList>

#include <optional>

namespace startup {

namespace {

// The error numbers of a value beyond the range of its integer type and of a text that
// is no number.
constexpr int kOverflowNumber = 6;
constexpr int kTypeMismatchNumber = 13;
const QStringList kColumns{"Feld1", "Feld2", "Feld3", "Feld4", "Feld5"};

}  // namespace

void openIniRows(db::Recordset& rows, const BrenvikState& state, const QString& columns, const QVariantList& values,
                 db::LockType lock)
{
    QStringList conditions;
    for (qsizetype i = 0; i < values.size(); ++i)
        conditions.append(kColumns.at(i) + QStringLiteral(" = ?"));
    rows.open(state.DbConnection,
              QStringLiteral("SELECT DISTINCT ") + columns + QStringLiteral(" FROM Ini WHERE ") +
                  conditions.join(QStringLiteral(" AND ")) + QStringLiteral(" ORDER BY rowid"),
              values, lock);
}

void insertIniRow(const BrenvikState& state, const QVariantList& fields)
{
    QStringList marks;
    for (qsizetype i = 0; i < fields.size(); ++i)
        marks.append(QStringLiteral("?"));
    state.DbConnection.execute(QStringLiteral("INSERT INTO Ini (") + kColumns.mid(0, fields.size()).join(u',') +
                                   QStringLiteral(") VALUES (") + marks.join(u',') + u')',
                               fields);
}

void insertUnlessPresent(const BrenvikState& state, const QVariantList& queryValues, const QVariantList& fields)
{
    db::Transaction transaction(state.DbConnection);
    db::Recordset present;
    openIniRows(present, state, QStringLiteral("Feld1"), queryValues, db::LockType::ReadOnly);
    if (present.recordCount() == 0)
        insertIniRow(state, fields);
    transaction.commit();
}

void warnWrongEntry(const BrenvikState& state, const QString& text)
{
    state.ui->inform(QStringLiteral("Modul: Falscher Eintrag Ini-Tabelle"), text, ui::Icon::Warning);
}

QString defaultsTakenText(const QString& group)
{
    return QStringLiteral("Falscher Eintrag bei '") + group +
           QStringLiteral("'in der Ini-Tabelle!\r\nEs werden die Defaultwerte eingetragen.");
}

runtime::Error overflowError(const BrenvikState& state)
{
    return runtime::Error(kOverflowNumber, state.ui->programName(), QStringLiteral("Überlauf"));
}

runtime::Error typeMismatchError(const BrenvikState& state)
{
    return runtime::Error(kTypeMismatchNumber, state.ui->programName(), QStringLiteral("Typen unverträglich"));
}

int16_t int16OfNumeric(const BrenvikState& state, const QString& text)
{
    const std::optional<int16_t> value = runtime::textToInt16(text);
    if (!value)
        throw overflowError(state);
    return *value;
}

std::optional<print::PrinterSettings> defaultPrinterOf(const BrenvikState& state)
{
    return state.defaultPrinter ? state.defaultPrinter() : print::systemDefaultPrinter();
}

}  // namespace startup
