/*
 * Turns rows of the Ini table into switches, marks and a timer interval in the shared state, one
 * function for each loader step. A missing row or a text that is no number leads to a fixed
 * fallback value instead of an error. Order matters: the forwarding step looks at CheckInOutOn to
 * decide whether the recordset still has to be opened, and the notification step does nothing
 * unless ForwardOn is already 1. The notification and event steps also write a missing user row
 * back, so a later start finds it.
 */
#include "brenvik/startup/SwitchSettings.h"

#include "brenvik/startup/BrenvikState.h"
#include "brenvik/startup/PropertyNames.h"
#include "brenvik/startup/SettingsRows.h"
#include "common/settings/IniRows.h"
#include "common/settings/IniTable.h"
#include "platform/db/RowKey.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Ui.h"

#include <QStringList>

#include <array>
#include <optional>

namespace startup {

namespace {

const QString kOnOff = QStringLiteral("OnOff");
const QString kProgramWord = QStringLiteral("Brenvik");
const QString kEventsGroup = QStringLiteral("ActiveBrenvik");
constexpr int32_t kMaxInterval = 65535;

// The box for a missing switch row: what is not watched, then the row it must be.
void warnMissingSwitch(const BrenvikState& state, const QString& key, const QStringList& notWatched)
{
    QStringList lines{QStringLiteral("Falscher oder fehlender Eintrag bei 'OnOff' u. '") + key +
                          QStringLiteral("' in der Ini-Tabelle!"),
                      QStringLiteral("Die im Intervall vorgenommene Überprüfung von:")};
    lines << notWatched;
    // The empty entries become blank lines once the list is joined with CRLF.
    lines << QStringLiteral("wird nicht durchgeführt.") << QString() << QStringLiteral("Eintrag muß lauten:") << QString()
          << QStringLiteral("Spalte 'Feld1' = '!KV_Ini'") << QStringLiteral("Spalte 'Feld2' = 'OnOff'")
          << QStringLiteral("Spalte 'Feld3' = '") + key + u'\''
          << QStringLiteral("Spalte 'Feld4' = '1' für Ja oder '0' für Nein");
    state.ui->inform(QStringLiteral("Modul: Falscher oder fehlender Eintrag Ini-Tabelle"), lines.join(QStringLiteral("\r\n")),
                     ui::Icon::Warning);
}

// The switch of an 'OnOff' row: its first value as a 16-bit integer, 0 when it is no
// number; nothing when the row is missing.
std::optional<int16_t> readSwitch(const BrenvikState& state, const QString& key)
{
    db::Recordset rows;
    settings::openIniRows(rows, state.DbConnection, QStringLiteral("Feld4"), {settings::kSuiteMarker, kOnOff, key});
    // Only an absent row gives nullopt and with it the caller's box; a row holding "Ja" ends as 0
    // without one.
    if (rows.recordCount() == 0)
        return std::nullopt;
    const QString value = rows["Feld4"].textOrEmpty();
    return runtime::isNumeric(value) ? int16OfNumeric(state, value) : int16_t(0);
}

// Opens into a local object and hands it to the state afterwards, so an open that throws leaves
// the state's former pointer in place.
void openCheckInOutRecordset(BrenvikState& state)
{
    auto recordset = std::make_shared<db::Recordset>();
    recordset->open(state.DbConnection, QStringLiteral("SELECT * FROM CheckInOut"));
    state.CheckInOutRecordset = std::move(recordset);
}

// The value stands in Feld3, which is also part of the condition, so a row such as "ja" is not
// found. ReadEventsActive runs this query twice, for reading and for the check before its insert;
// both must look for the same rows.
void openEventRows(db::Recordset& rows, const BrenvikState& state)
{
    rows.open(state.DbConnection,
              QStringLiteral("SELECT DISTINCT * FROM Ini WHERE Feld1 = ? AND Feld2 = ? AND Feld3 IN (?, ?) ORDER BY ")
                  + db::kRowKey,
              {state.UserName, kEventsGroup, QStringLiteral("0"), QStringLiteral("1")});
}

}  // namespace

void ReadCheckInOutSwitch(BrenvikState& state)
{
    const std::optional<int16_t> on = readSwitch(state, QStringLiteral("CheckInOut"));
    if (!on)
        warnMissingSwitch(state, QStringLiteral("CheckInOut"),
                          {QStringLiteral("- Beendigung 'In Arbeit'"), QStringLiteral("- Beendigung 'In Durchsicht'")});
    // A missing row also overwrites a 1 left by an earlier run. Other numbers are kept as they
    // are, but only exactly 1 opens the table.
    state.CheckInOutOn = on.value_or(0);
    if (state.CheckInOutOn == 1)
        openCheckInOutRecordset(state);
}

void ReadForwardSwitch(BrenvikState& state)
{
    const std::optional<int16_t> on = readSwitch(state, QStringLiteral("Forward"));
    if (!on)
        warnMissingSwitch(state, QStringLiteral("Forward"),
                          {QStringLiteral("- Workflow"), QStringLiteral("- Weiterleiten von Dokumenten")});
    state.ForwardOn = on.value_or(0);
    // With check-in/out at 1 the step before has opened the recordset already, so a second open is
    // spared. The pair 0 and 1 opens it here; 2 and 1 opens it in neither step.
    if (state.ForwardOn == 1 && state.CheckInOutOn == 0)
        openCheckInOutRecordset(state);
}

void ReadNotifySwitches(BrenvikState& state)
{
    if (state.ForwardOn != 1)
        return;
    // A pair's position is its index in NotifyImmediately, so the order is fixed. The second text
    // is the value written to a new row.
    static const std::array<std::pair<QString, QString>, 2> words{{
        {QStringLiteral("Weiterleiten"), QStringLiteral("0")},
        {QStringLiteral("Workflow"), QStringLiteral("1")},
    }};
    for (size_t index = 0; index < words.size(); ++index) {
        const auto& [word, newValue] = words[index];
        const QVariantList key{state.UserName, QStringLiteral("Nachricht"), word, kProgramWord};
        db::Recordset rows;
        settings::openIniRows(rows, state.DbConnection, QStringLiteral("*"), key);
        if (rows.recordCount() == 0) {
            // The row added for "Weiterleiten" holds "0", so this run announces at once while the
            // next read of that row gives false.
            state.NotifyImmediately[index] = true;
            settings::insertUnlessPresent(state.DbConnection, key,
                                          {state.UserName, QStringLiteral("Nachricht"), word, kProgramWord, newValue});
            continue;
        }
        // With several matching rows the last numeric one decides: "1" followed by "ja" stays 1.
        // If none is numeric the result is false; a number other than 0, such as 2, counts as
        // true.
        int16_t value = 0;
        for (; !rows.eof(); rows.moveNext()) {
            const QString stored = rows["Feld5"].textOrEmpty();
            if (runtime::isNumeric(stored))
                value = int16OfNumeric(state, stored);
        }
        state.NotifyImmediately[index] = value != 0;
    }
}

void ReadPropertyMarks(BrenvikState& state)
{
    db::Recordset rows;
    settings::openIniRows(rows, state.DbConnection, QStringLiteral("*"),
                          {state.UserName, QStringLiteral("Eigenschaften")});
    if (rows.recordCount() == 0) {
        state.PropertyMarks.fill(1);
        return;
    }
    // A mark without a row of its own keeps its former value, because the fill with 1 happens only
    // when the user has no rows at all. Of two rows with the same word the later one wins.
    for (; !rows.eof(); rows.moveNext()) {
        // The list search is case-sensitive, so "projekt" matches no key spelled with a capital
        // and is skipped.
        const qsizetype index = kPropertyMarkKeys.indexOf(rows["Feld3"].textOrEmpty());
        if (index < 0)
            continue;
        const QString mark = rows["Feld4"].textOrEmpty();
        state.PropertyMarks[size_t(index)] = runtime::isNumeric(mark) ? int16OfNumeric(state, mark) : int16_t(1);
    }
}

void ReadEventsActive(BrenvikState& state)
{
    db::Recordset rows;
    openEventRows(rows, state);
    if (rows.recordCount() > 0) {
        const QString value = rows["Feld3"].textOrEmpty();
        state.EventsActive = runtime::isNumeric(value) ? int16OfNumeric(state, value) : int16_t(1);
        return;
    }
    state.EventsActive = 1;
    // The query is repeated inside the transaction, so a row that was added since the first look
    // is not doubled.
    db::Transaction transaction(state.DbConnection);
    db::Recordset present;
    openEventRows(present, state);
    if (present.recordCount() == 0)
        settings::insertIniRow(state.DbConnection, {state.UserName, kEventsGroup, QStringLiteral("1")});
    transaction.commit();
}

void ReadWriteDbInterval(BrenvikState& state)
{
    db::Recordset rows(
        state.DbConnection,
        QStringLiteral("SELECT DISTINCT Feld4 FROM Ini WHERE Feld1 = ? AND Feld2 = ? AND Feld3 IN (?, ?) "
                       "ORDER BY ")
            + db::kRowKey,
        {settings::kSuiteMarker, QStringLiteral("WriteDB"), QStringLiteral("Zeitinterval"),
         QStringLiteral("Timeinterval")});
    // This 0 remains when there is no row or its text is no number.
    state.WriteDbInterval = 0;
    if (rows.recordCount() > 0) {
        const std::optional<double> number = runtime::parseNumber(rows["Feld4"].textOrEmpty());
        if (number) {
            const std::optional<int32_t> interval = runtime::toInt32(*number);
            // A number beyond 32 bits, such as 3000000000, throws before the cap below is reached;
            // 70000 fits and is then cut to 65535 with a box.
            if (!interval)
                throw overflowError(state);
            state.WriteDbInterval = *interval;
        }
        if (state.WriteDbInterval > kMaxInterval) {
            state.ui->inform(QStringLiteral("Zeitintervall"), QStringLiteral("Der Maximalwert für den Zeitintervall ist 65.535"),
                             ui::Icon::Warning);
            state.WriteDbInterval = kMaxInterval;
        }
    }
    // Dividing by 1000.0 keeps the fraction: 1500 becomes 1.5 and is shown as "1,5". This comes
    // after the cap, so the text shows the capped value.
    state.WriteDbIntervalText = QStringLiteral(" (Zeitintervall = ") +
                                runtime::formatNumber(state.WriteDbInterval / 1000.0, 1) + QStringLiteral(" Sek.)");
}

}  // namespace startup
