// The three name generators of the tab "LfdNr./Arbeitsverz.": the next running number of a
// range, today's date with the first free number of the day, and the date and time.

#include "brenvik/naming/FormAssistentSE.h"

#include "brenvik/records/RevisionLookups.h"
#include "brenvik/startup/BrenvikState.h"
#include "common/records/FileDates.h"
#include "common/startup/Failure.h"
#include "common/startup/WarningTitles.h"
#include "platform/runtime/Clock.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/Ui.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <exception>

namespace formassistentsegenerators {

// The document tables the generators search, in their order.
const char* const kTables[] = {"PartTabelle", "SheetMTabelle", "AssembTabelle", "DraftTabelle", "WeldTabelle"};

// kDateFailure serves twice in CmDatumLfdNr_Click: as the warning when no number of the day is
// free, and as the text of the report on an exception.
const QString kNumberTitle = QStringLiteral("Assistent: Lfd. Nummer");
const QString kDateTitle = QStringLiteral("Assistent: Dateiname aus Datum/LfdNr");
const QString kDateFailure = QStringLiteral("Fehler bei der Erstellung Dateiname aus Datum/LfdNr!");

// The range check of a running number; the message of the first failure, or empty.
QString rangeRefusal(const QString& minimum, const QString& maximum)
{
    bool minimumNumeric = false;
    bool maximumNumeric = false;
    // Parsed as 64 bits so that an overlong entry still counts as a number: 9999999999 does not
    // fit 32 bits, but here it passes as numeric and is refused for its length instead.
    const qlonglong low = minimum.trimmed().toLongLong(&minimumNumeric);
    const qlonglong high = maximum.trimmed().toLongLong(&maximumNumeric);
    if (!minimumNumeric)
        return QStringLiteral("'Mindestwert' ist kein Zahlenwert!");
    if (!maximumNumeric)
        return QStringLiteral("'Höchstwert' ist kein Zahlenwert!");
    // The length is taken from the untrimmed text, although the number was parsed from the trimmed
    // one. Eight digits with a leading blank count as nine characters and are refused.
    if (minimum.size() != 8)
        return QStringLiteral("'Mindestwert' muß acht Stellen lang sein!");
    if (maximum.size() != 8)
        return QStringLiteral("'Höchstwert' muß acht Stellen lang sein!");
    // Together with the length check this leaves exactly eight digits, from 10000001 to 99999999,
    // which is why CmLfdNr_Click may convert to 32 bits without looking at the result. Whether the
    // minimum lies below the maximum is not compared here.
    if (low <= 10000000 || high <= 10000000)
        return QStringLiteral("Die erste Stelle darf nicht '0' sein!");
    return QString();
}

}  // namespace formassistentsegenerators

// Fills in the name provisionally: generatedNameIsFree reads these three values, so it has to run
// afterwards, and it empties both names again on a refusal. The path is left to the caller, who
// sets it after the check has passed; without a path offeredNamePresent refuses to reserve.
void FormAssistentSE::offer(const QString& name, records::NameProposal proposal)
{
    OfferedProposal = proposal;
    state_.ReservedDokuBez = name;
    state_.ReservedFileName = name + typeExtension();
}

// A generated name is offered only when the database does not hold it (as its kind of
// proposal asks) and the target folder holds no file of its name; a refusal or a failed
// look-up keeps the label and offers nothing.
static bool generatedNameIsFree(BrenvikState& state, FormAssistentSE& page, const QString& folderTitle,
                                const QString& folderText)
{
    const records::NameCheck check =
        records::NameIsFree(state.DbConnection, {state.ReservedTable, state.ReservedDokuBez, state.RevNullBez,
                                                 state.ReservedFileName, page.OfferedProposal, QString()});
    QString refusal;
    QString title = QStringLiteral("SE-Assistent: Dateiname");
    // The failure is told at once and refusal stays empty, so no second message follows further
    // down.
    if (check.answer == records::NameAnswer::Failed) {
        startup::reportFailure(*state.ui, state.MainWindow, startup::kModuleErrorTitle,
                               QStringLiteral("Fehler beim Prüfen des Dateinamens\r\nauf doppelten Eintrag in Datenbank!"),
                               *check.failure);
    } else if (!check.free()) {
        refusal = QStringLiteral("Dateiname\r\n") + state.ReservedFileName + QStringLiteral("\r\nist in der Datenbank bereits vorhanden!");
    } else if (QFileInfo(page.targetFolder() + u'/' + state.ReservedFileName).exists()) {
        title = folderTitle;
        refusal = folderText;
    }
    // Both conditions are needed: a failed look-up leaves refusal empty without the name being
    // free, and a file in the folder sets refusal although the database has no entry.
    if (check.free() && refusal.isEmpty())
        return true;
    if (!refusal.isEmpty()) {
        state.ui->focus(&page);
        state.ui->message({title, refusal, ui::Icon::Warning, ui::Buttons::Ok, 0});
    }
    // offer() has already stored the names, so they are taken back here; otherwise the toolbar
    // could find a refused name still on offer.
    state.ReservedDokuBez.clear();
    state.ReservedFileName.clear();
    return false;
}

void FormAssistentSE::CmLfdNr_Click()
{
    using namespace formassistentsegenerators;
    try {
        clearResults();
        // Emptied before the range check, so that a refused range or a full one does not leave the
        // previous name on offer.
        state_.ReservedDokuBez.clear();
        state_.ReservedFileName.clear();
        const QString refusal = rangeRefusal(TxtLfdNrMin8->text(), TxtLfdNrMax8->text());
        if (!refusal.isEmpty()) {
            warn(kNumberTitle, refusal);
            return;
        }
        const int32_t minimum = TxtLfdNrMin8->text().trimmed().toInt();
        const int32_t maximum = TxtLfdNrMax8->text().trimmed().toInt();
        // One below the range, so that the first number can be the minimum itself: with 30000001
        // as minimum the floor is 30000000, and if no table yields more, the result is 30000001.
        const int32_t floor = minimum - 1;
        int32_t highest = floor;
        // Every way out of the search has to end the busy state: the missing result, the normal
        // end and the exception handler each do so.
        state_.ui->setBusy(true);
        for (const char* table : kTables) {
            const std::optional<int32_t> found =
                records::NextRunningNumber(state_, floor, maximum, RunningNumberPattern, QString::fromLatin1(table));
            if (!found) {
                state_.ui->setBusy(false);
                return;
            }
            // The number has to be new across all five tables, so the largest result counts:
            // 30000004, 30000017 and 30000009 lead to 30000018.
            highest = std::max(highest, *found);
        }
        state_.ui->setBusy(false);
        const int32_t number = highest + 1;
        // Catches a used-up range and also a minimum above the maximum, since number is never
        // below the minimum.
        if (number > maximum) {
            warn(kNumberTitle, QStringLiteral("Die laufende Nummer liegt über dem 'Höchstwert'!"));
            return;
        }
        offer(QString::number(number), records::NameProposal::RunningNumber);
        LblLfdNr->setText(state_.ReservedDokuBez);
        const QString folder = targetFolder();
        // The folder text is put together before the call, while ReservedFileName is still filled;
        // the function empties that field when it refuses.
        if (!generatedNameIsFree(state_, *this, QStringLiteral("Assistent: Dateiname"),
                                 QStringLiteral("Als Dateiname mit der höchsten lfdn. Nr. wurde ermittelt:\r\n\r\n")
                                     + state_.ReservedFileName
                                     + QStringLiteral("\r\n\r\nDie Datei ist im Verzeichnis:\r\n") + folder
                                     + QStringLiteral("\r\njedoch bereits vorhanden!\r\n\r\nMögliche Ursache:\r\n"
                                                      "Die Dateien im Verzeichnis wurden nicht in der Datenbank erfaßt.")))
            return;
        state_.ReservedFullPath = folder + u'/' + state_.ReservedFileName;
        showFileName(state_.ReservedFileName);
    } catch (const std::exception& caught) {
        state_.ui->setBusy(false);
        startup::reportFailure(*state_.ui, this, QStringLiteral("Assistent: Fehler"),
                               QStringLiteral("Fehler bei der Erstellung Dateiname als Lfd. Nummer!"), caught);
    }
}

// The folder message of a date name, as the free input's check words it.
static QString dateNameInFolder()
{
    return QStringLiteral("Die Datei ist in der Datenbank NICHT eingetragen\r\naber im Verzeichnis bereits vorhanden!");
}

void FormAssistentSE::CmDatumLfdNr_Click()
{
    using namespace formassistentsegenerators;
    try {
        clearResults();
        state_.ReservedDokuBez.clear();
        state_.ReservedFileName.clear();
        // Read once, so all candidates of the search carry the same day even if midnight passes
        // meanwhile.
        const QString prefix = runtime::Clock::now().toString(QStringLiteral("yyMMdd"));
        QString candidate;
        // Ends at the first free number, so gaps are filled: with 001 and 003 taken, 002 is
        // chosen. A free name fills candidate, which stops the loop.
        for (int number = 1; number <= 999 && candidate.isEmpty(); ++number) {
            // Padded to three digits, so 7 becomes 007 and every name has nine digits.
            const QString name = prefix + QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'));
            // The search asks with the document name alone. File name and null revision are
            // checked afterwards in generatedNameIsFree.
            const records::NameCheck check = records::NameIsFree(
                state_.DbConnection,
                {state_.ReservedTable, name, QString(), QString(), records::NameProposal::DateNumber, QString()});
            if (check.answer == records::NameAnswer::Failed) {
                startup::reportFailure(*state_.ui, state_.MainWindow, startup::kModuleErrorTitle,
                                       QStringLiteral("Fehler beim Suchen der max. laufenden Nummer!"), *check.failure);
                // A failed look-up ends the search instead of trying the next number, which would
                // treat an unknown answer as a taken name.
                return;
            }
            if (check.free())
                candidate = name;
        }
        if (candidate.isEmpty()) {
            warn(kDateTitle, kDateFailure);
            return;
        }
        LblDatumLfdNr->setText(candidate);
        offer(candidate, records::NameProposal::DateNumber);
        // A file in the folder that the database does not know ends in a refusal; the search is
        // not taken up again with the next number.
        if (!generatedNameIsFree(state_, *this, QStringLiteral("SE-Assistent: Dateiname"), dateNameInFolder()))
            return;
        showFileName(state_.ReservedFileName);
        state_.ReservedFullPath = targetFolder() + u'/' + state_.ReservedFileName;
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, this, kDateTitle, kDateFailure, caught);
    }
}

void FormAssistentSE::CmDatumUhr_Click()
{
    try {
        records::TimeStampParts parts;
        const QString stamp = records::TimeStampText(true, parts);
        // OpLfdSprech_Click copies whichever of these two labels is filled, so an old number left
        // here would be taken over in place of the new stamp.
        LblLfdNr->clear();
        LblDatumLfdNr->clear();
        LblDatumUhr->setText(stamp);
        // Overwrites both reserved names. Unlike the numbered names, a stamp has no next
        // candidate: if it is taken, the click ends with the refusal.
        offer(stamp, records::NameProposal::DateTime);
        if (!generatedNameIsFree(state_, *this, QStringLiteral("SE-Assistent: Dateiname"), dateNameInFolder()))
            return;
        showFileName(state_.ReservedFileName);
        state_.ReservedFullPath = targetFolder() + u'/' + state_.ReservedFileName;
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, this, QStringLiteral("Assistent: Fehler"),
                               QStringLiteral("Fehler bei der Erstellung Dateiname aus Datum/Uhrzeit!"), caught);
    }
}
