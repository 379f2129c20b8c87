/*
 * Answers two questions from the document tables: the highest running number in use and the latest
 * revision of a document. NextRunningNumber lets SQL narrow the names and settles the rest in a
 * loop; LatestRevisionRecord reads a document's revisions in order and takes the last. Both catch
 * a failed query, report it with their own text and then answer nothing or false.
 */
#include "brenvik/records/RevisionLookups.h"

#include "brenvik/records/DocumentRows.h"
#include "brenvik/startup/BrenvikState.h"
#include "common/startup/Failure.h"
#include "common/startup/WarningTitles.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Text.h"
#include "platform/ui/BusyPointer.h"
#include "platform/ui/Ui.h"

#include <algorithm>

namespace records {

namespace {

const QString kRunningNumberFailure = QStringLiteral("Fehler beim Suchen der max. laufenden Nummer!");
const QString kMissing = QStringLiteral("fehlt");
// The SQL in NextRunningNumber writes this length as a plain 8, and its largest bound has eight
// nines; the three must change together.
constexpr int kRunningNumberLength = 8;

void reportFailure(BrenvikState& state, const QString& text, const std::exception& caught)
{
    startup::reportFailure(*state.ui, state.MainWindow, startup::kModuleErrorTitle, text, caught);
}

}  // namespace

// Eight-digit names order as text as they do as numbers, so of those only the highest
// not above highest is read; the other eight-character names (signs, blanks, separators,
// exponents) are rare and read one by one. Both parts skip names of any other length.
std::optional<int32_t> NextRunningNumber(BrenvikState& state, int32_t lowest, int32_t highest, const QString& pattern,
                          const QString& table)
{
    try {
        const QString from = documentTableSql(table);
        const QString eightLong = QStringLiteral(" WHERE length(DokuBez) = 8 AND DokuBez ");
        // Names are compared as text, so the bound needs eight digits too: 42 becomes 00000042,
        // and anything larger is held at 99999999, as 100000000 would sort below 20000000. A
        // negative highest gives a bound that no digit name lies under.
        const QString digitBound = highest < 0 ? QString()
                                                : QStringLiteral("%1").arg(std::min(highest, 99999999), kRunningNumberLength,
                                                                           10, QLatin1Char('0'));
        // The first part sits in a select of its own because SQLite takes ORDER BY and LIMIT only
        // after the last part of a UNION ALL.
        const QList<QVariantList> names = state.DbConnection.allRows(
            QStringLiteral("SELECT DokuBez FROM (SELECT DokuBez FROM ") + from + eightLong
                + QStringLiteral("NOT GLOB '*[^0-9]*' AND DokuBez <= ? AND DokuBez LIKE ? ORDER BY DokuBez DESC LIMIT 1)"
                                 " UNION ALL SELECT DokuBez FROM ")
                + from + eightLong + QStringLiteral("GLOB '*[^0-9]*' AND DokuBez LIKE ?"),
            {digitBound, pattern, pattern});
        if (names.isEmpty())
            return lowest;
        ui::BusyPointer busy(*state.ui);
        int32_t result = lowest;
        for (const QVariantList& row : names) {
            const QString name = row.value(0).toString();
            // The result of parseNumber is used unchecked below, so isNumeric has to pass first; a
            // name like 1000001A ends here.
            if (name.size() != kRunningNumberLength || !runtime::isNumeric(name))
                continue;
            const std::optional<int32_t> value = runtime::toInt32(*runtime::parseNumber(name));
            // Starting from lowest and asking for more than result leaves lowest standing when
            // nothing is higher: with 10000012 found and lowest 10000020 the answer is 10000020.
            if (value && *value <= highest && *value > result)
                result = *value;
        }
        return result;
    } catch (const std::exception& caught) {
        reportFailure(state, kRunningNumberFailure, caught);
        return std::nullopt;
    }
}

bool LatestRevisionRecord(BrenvikState& state, const QString& dokuBez, QString& revBez, QString& dateiname,
                          QString& filename, const QString& table, QDateTime& geaendert)
{
    geaendert = runtime::zeroDate();
    if (revBez.isEmpty() || dokuBez.isEmpty() || table.isEmpty() || revBez == kMissing || dokuBez == kMissing)
        return false;
    try {
        db::Recordset revisions;
        selectRows(revisions, state.DbConnection,
                   QStringLiteral("DISTINCT DokuBez, RevBez, Dateiname, filename, Geaendert"), table,
                   QStringLiteral("DokuBez = ? ORDER BY RevBez"), {dokuBez}, db::LockType::ReadOnly);
        if (revisions.eof())
            return false;
        // The rows ascend by RevBez as text, so the last one is the latest; of 9 and 10 that is 9.
        // Moving there needs a row, hence the test for eof before.
        revisions.moveLast();
        const QString latest = revisions["RevBez"].textOrEmpty();
        if (runtime::equalsNoCase(latest, revBez))
            return false;
        const db::Field changed = revisions["Geaendert"];
        // Worked out before the outputs are written, so that a date whose reading throws leaves
        // revBez and the file names as they were.
        const QDateTime changedAt = changed.isNull() ? runtime::zeroDate() : changed.dateTime();
        revBez = latest;
        dateiname = revisions["Dateiname"].textOrEmpty();
        filename = revisions["filename"].textOrEmpty();
        geaendert = changedAt;
        return true;
    } catch (const std::exception& caught) {
        reportFailure(state, QStringLiteral("Fehler beim Suchen der höchsten Revision!"), caught);
        return false;
    }
}

}  // namespace records
