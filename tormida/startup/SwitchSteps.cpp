/*
 * Reads switches, flags, the watch interval and the start table from Ini into the fresh settings.
 * The first three steps build on each other: ReadForwardSwitch looks at the CheckInOutOn left by
 * ReadCheckInOutSwitch, and ReadNotifySwitches reads its rows only with ForwardOn 1. Missing rows
 * of the user are added with a default, while missing rows of the suite are not written and give
 * 0. Numbers pass through the readings of StepNumbers, so one that is out of range leaves the step
 * as an exception.
 */
#include "tormida/startup/SwitchSteps.h"

#include "common/settings/IniRows.h"
#include "common/settings/IniTable.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowKey.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Ui.h"
#include "tormida/startup/StepNumbers.h"
#include "tormida/startup/TormidaState.h"

#include <QStringList>

#include <array>
#include <exception>
#include <optional>

namespace startup {

namespace {

    const QString kOnOffGroup = QStringLiteral("OnOff");
    const QString kFinderWord = QStringLiteral("Tormida");
    const QString kActiveFinderGroup = QStringLiteral("ActiveTormida");
    const QString kStartTableGroup = QStringLiteral("Starttabelle");
    const QString kFirstStartTable = QStringLiteral("Bauteile");
    constexpr int32_t kMaxWriteDbInterval = 65535;

    // The wrong-row box of a missing switch row: what is not watched, then the row it must be.
    void warnMissingSwitchRow(const TormidaState& state, const QString& key, const QStringList& notWatched)
    {
        QStringList lines{QStringLiteral("Falscher oder fehlender Eintrag bei 'OnOff' u. '") + key
                              + QStringLiteral("' in der Ini-Tabelle!"),
                          QStringLiteral("Die im Intervall vorgenommene Überprüfung von:")};
        // The unwatched items stand between the heading and 'wird nicht durchgeführt.', so the
        // three parts read as one sentence. Each empty QString becomes a blank line when the list
        // is joined.
        lines << notWatched << QStringLiteral("wird nicht durchgeführt.") << QString()
              << QStringLiteral("Eintrag muss lauten:") << QString() << QStringLiteral("Spalte 'Feld1' = '!KV_Ini'")
              << QStringLiteral("Spalte 'Feld2' = 'OnOff'") << QStringLiteral("Spalte 'Feld3' = '") + key + u'\''
              << QStringLiteral("Spalte 'Feld4' = '1' für Ja oder '0' für Nein");
        state.ui->focus(state.MainWindow);
        state.ui->inform(QStringLiteral("Modul: Falscher oder fehlender Eintrag Ini-Tabelle"),
                         lines.join(QStringLiteral("\r\n")), ui::Icon::Warning);
    }

    // The switch of an 'OnOff' row (its first row); nothing when the row is missing.
    std::optional<int16_t> readOnOffSwitch(const TormidaState& state, const FinderSettings& fresh, const QString& key)
    {
        db::Recordset rows;
        settings::openIniRows(rows, fresh.DbConnection, QStringLiteral("Feld4"), {settings::kSuiteMarker, kOnOffGroup, key},
                              db::LockType::ReadOnly);
        // A missing row and a row holding 0 are kept apart: both mean off, but only the empty
        // result makes the caller show its box.
        if (rows.recordCount() == 0)
            return std::nullopt;
        return switchOfSetting(state, rows["Feld4"].textOrEmpty());
    }

    // The presence test of the table CheckInOut: true when it opened.
    bool openCheckInOutTable(FinderSettings& fresh)
    {
        try {
            auto table = std::make_shared<db::Recordset>();
            table->open(fresh.DbConnection, QStringLiteral("SELECT * FROM CheckInOut"), {}, db::LockType::ReadOnly);
            // Assigned only after the open succeeded, so a failed attempt leaves the member as it
            // was.
            fresh.CheckInOutRecordset = std::move(table);
            return true;
        } catch (const std::exception&) {
            // Every standard exception counts as a table that cannot be opened, a lock as well as
            // a missing table.
            return false;
        }
    }

    // Shared by both looks of ReadActiveFinderFlag, so that the second one inside the transaction
    // asks exactly what the first one asked.
    void openActiveFinderRows(db::Recordset& rows, const TormidaState& state, const FinderSettings& fresh)
    {
        rows.open(fresh.DbConnection,
                  QStringLiteral("SELECT DISTINCT * FROM Ini WHERE Feld1 = ? AND Feld2 = ? AND Feld3 IN (?, ?) ORDER BY ")
                      + db::kRowKey,
                  {state.UserName, kActiveFinderGroup, QStringLiteral("0"), QStringLiteral("1")});
    }

}  // namespace

void ReadCheckInOutSwitch(const TormidaState& state, FinderSettings& fresh)
{
    fresh.CheckInOutUsageText.clear();
    const std::optional<int16_t> on = readOnOffSwitch(state, fresh, QStringLiteral("CheckInOut"));
    if (!on)
        warnMissingSwitchRow(state, QStringLiteral("CheckInOut"),
                             {QStringLiteral("- Beendigung 'In Arbeit'"), QStringLiteral("- Beendigung 'In Durchsicht'")});
    fresh.CheckInOutOn = on.value_or(0);
    // The table is tried only when the switch is on; with the switch off, a database without it
    // loads just the same.
    if (fresh.CheckInOutOn == 1 && !openCheckInOutTable(fresh))
        fresh.CheckInOutOn = 0;
}

void ReadForwardSwitch(const TormidaState& state, FinderSettings& fresh)
{
    const std::optional<int16_t> on = readOnOffSwitch(state, fresh, QStringLiteral("Forward"));
    if (!on)
        warnMissingSwitchRow(state, QStringLiteral("Forward"),
                             {QStringLiteral("- Workflow"), QStringLiteral("- Weiterleiten von Dokumenten")});
    fresh.ForwardOn = on.value_or(0);
    // With CheckInOutOn 1 the previous step has already opened the table, so it is not opened
    // twice. With 0 nothing is open yet, either because that switch is off or because its attempt
    // failed.
    if (fresh.ForwardOn == 1 && fresh.CheckInOutOn == 0 && !openCheckInOutTable(fresh))
        fresh.ForwardOn = 0;
}

void ReadNotifySwitches(const TormidaState& state, FinderSettings& fresh)
{
    // Copied before the early return, because fresh later replaces the state's settings as a whole
    // and the values would otherwise be lost.
    fresh.NotifyImmediately = state.NotifyImmediately;
    if (fresh.ForwardOn != 1)
        return;
    static const std::array<QString, 2> kinds{QStringLiteral("Weiterleiten"), QStringLiteral("Workflow")};
    // The position is the slot: 0 is 'Weiterleiten', 1 is 'Workflow'.
    for (size_t slot = 0; slot < kinds.size(); ++slot) {
        const QVariantList key{state.UserName, QStringLiteral("Nachricht"), kinds[slot]};
        db::Recordset rows;
        settings::openIniRows(rows, fresh.DbConnection, QStringLiteral("*"), key, db::LockType::ReadOnly);
        if (rows.recordCount() == 0) {
            fresh.NotifyImmediately[slot] = true;
            // The key covers Feld1 to Feld3; the two values added behind it go to Feld4, the
            // program, and Feld5, the switch, which the loop below reads back.
            settings::insertUnlessPresent(fresh.DbConnection, key, key + QVariantList{kFinderWord, QStringLiteral("1")});
            continue;
        }
        int16_t finderValue = 0;
        int16_t otherValue = 0;
        // Each row belongs to the finder or, with any other word in Feld4, to the other side. Of
        // several rows for one side the last numeric one counts, and a text that is no number
        // leaves the value found so far.
        for (; !rows.eof(); rows.moveNext()) {
            const QString value = rows["Feld5"].textOrEmpty();
            if (!runtime::isNumeric(value))
                continue;
            if (rows["Feld4"].textOrEmpty().toLower() == u"tormida")
                finderValue = int16OfSetting(state, value);
            else
                otherValue = int16OfSetting(state, value);
        }
        // Example: finder 1 and other 1 give false, finder 1 and other 0 give true. The finder's
        // row itself is not changed.
        if (otherValue == 1)
            finderValue = 0;
        fresh.NotifyImmediately[slot] = finderValue != 0;
    }
}

void ReadActiveFinderFlag(const TormidaState& state, FinderSettings& fresh)
{
    db::Recordset rows;
    openActiveFinderRows(rows, state, fresh);
    if (rows.recordCount() > 0) {
        // The query admits only "0" and "1" in Feld3, so this reading cannot overflow.
        fresh.ActiveFinderFlag = switchOfSetting(state, rows["Feld3"].textOrEmpty());
        return;
    }
    fresh.ActiveFinderFlag = 0;
    db::Transaction transaction(fresh.DbConnection);
    db::Recordset present;
    // Looks again inside the transaction, since another program may have added the row after the
    // first look; without this there could be two.
    openActiveFinderRows(present, state, fresh);
    if (present.recordCount() == 0)
        settings::insertIniRow(fresh.DbConnection, {state.UserName, kActiveFinderGroup, QStringLiteral("0")});
    transaction.commit();
}

void ReadWriteDbInterval(const TormidaState& state, FinderSettings& fresh)
{
    // Both spellings of the key are accepted, and the first record returned decides.
    db::Recordset rows(fresh.DbConnection,
                       QStringLiteral("SELECT DISTINCT Feld4 FROM Ini WHERE Feld1 = ? AND Feld2 = ? AND Feld3 IN (?, ?) "
                                      "ORDER BY ")
                           + db::kRowKey,
                       {settings::kSuiteMarker, QStringLiteral("WriteDB"), QStringLiteral("Zeitinterval"),
                        QStringLiteral("Timeinterval")},
                       db::LockType::ReadOnly);
    // Read as 32 bits because values up to 65535 are allowed: 40000 would already overflow a
    // 16-bit reading.
    fresh.WriteDbInterval = rows.recordCount() > 0 ? int32OfSetting(state, rows["Feld4"].textOrEmpty()) : 0;
    if (fresh.WriteDbInterval > kMaxWriteDbInterval) {
        state.ui->focus(state.MainWindow);
        state.ui->inform(QStringLiteral("Zeitintervall"), QStringLiteral("Der Maximalwert für den Zeitintervall ist 65.535"),
                         ui::Icon::Warning);
        // The limit applies in memory only; the row keeps its larger number, so the box comes
        // again at the next load.
        fresh.WriteDbInterval = kMaxWriteDbInterval;
    }
    // Dividing by 1000.0 keeps the fraction: 2500 becomes 2.5, where an integer division would
    // give 2.
    fresh.WriteDbIntervalCaption = QStringLiteral(" (Zeitintervall = ")
                                   + runtime::formatNumber(fresh.WriteDbInterval / 1000.0, 1) + QStringLiteral(" Sek.)");
}

void ReadStartTable(const TormidaState& state, FinderSettings& fresh)
{
    static const QStringList captions{"Bauteile", "Blechteile", "Baugruppen", "Zeichnungen", "Schweißteile"};
    // Only user and group form the key, because Feld3 holds the value here and any caption must be
    // found.
    const QVariantList key{state.UserName, kStartTableGroup};
    db::Recordset rows;
    settings::openIniRows(rows, fresh.DbConnection, QStringLiteral("*"), key, db::LockType::ReadOnly);
    if (rows.recordCount() == 0) {
        settings::insertUnlessPresent(fresh.DbConnection, key, key + QVariantList{kFirstStartTable});
        fresh.StartTable = kFirstStartTable;
        return;
    }
    const QString caption = rows["Feld3"].textOrEmpty();
    // The comparison is case-sensitive, so 'zeichnungen' is unknown and gives 'Bauteile'.
    fresh.StartTable = captions.contains(caption) ? caption : kFirstStartTable;
}

}  // namespace startup
