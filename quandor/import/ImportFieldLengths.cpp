/*
 * Checks the texts of a file against the sizes of their database fields before it is entered, and
 * derives the change text from the revision slots. Overlong texts are cut in the record or log
 * itself. Some only cause a report, while others also refuse the file.
 */
#include "quandor/import/ImportFieldLengths.h"

#include "common/records/DocumentRecord.h"
#include "common/records/FieldLimits.h"
#include "common/records/PathParts.h"
#include "quandor/import/EventLog.h"
#include "quandor/import/ReportEvent.h"

#include <QStringList>

namespace dbimport {

namespace import_field_lengths {

// The event numbers of the descriptive texts, in the order of their limits.
constexpr int kTextEvents[] = {3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

// Joins without a line end after the last part.
QString lines(const QStringList& parts)
{
    return parts.join(QStringLiteral("\r\n"));
}

QString refusal(const QString& first, const QString& second)
{
    return lines({first, second, QString(), QStringLiteral("Kein Eintrag in Datenbank !")});
}

}  // namespace import_field_lengths

using namespace import_field_lengths;

// Returns true when the file is refused and false when it may be entered, even if texts were cut
// on the way. The first refusal ends the check, so later fields are then neither cut nor reported.
bool CheckImportFieldLengths(EventLog& log, records::DocumentRecord& record, QString& EntryFileName)
{
    // Taken before the path may be cut further down, since that cut removes characters from the
    // end, where the file name stands.
    EntryFileName = records::FileNameOfPath(log.CurrentFullName).left(records::kDateinameLimit);
    const auto refuse = [&log](const QString& message, int event) {
        ReportEvent(log, message, QString::number(event));
        // ReportEvent alone can leave the flag true, as after an Ok, so the refusal clears it
        // itself.
        log.FileEntryOk = false;
        return true;
    };
    if (record.DokuBez.size() > records::kDokuBezLimit) {
        record.DokuBez.truncate(records::kDokuBezLimit);
        return refuse(refusal(QStringLiteral("Die Dokumenten-Bezeichnung ist länger als"),
                              QStringLiteral("die zulässige Feldgröße von 100 Zeichen.")),
                      1);
    }
    if (record.RevBez.size() > records::kRevBezLimit) {
        record.RevBez.truncate(records::kRevBezLimit);
        return refuse(refusal(QStringLiteral("Die Revision ist länger als"),
                              QStringLiteral("die zulässige Feldgröße von 10 Zeichen")),
                      2);
    }
    // The position in the limits also selects the event number in kTextEvents, so both lists must
    // keep the same order and there may be no more limits than numbers. A text exactly at its
    // limit passes unreported.
    for (size_t i = 0; i < records::kDescriptiveTextLimits.size(); ++i) {
        const records::TextFieldLimit& limit = records::kDescriptiveTextLimits[i];
        QString& text = record.*limit.field;
        if (text.size() <= limit.limit)
            continue;
        text.truncate(limit.limit);
        ReportEvent(log,
                    QString::fromUtf16(limit.column) + QStringLiteral(": ") + text + QStringLiteral("\r\n\r\n") +
                        QStringLiteral("Die Zeichenkette ist länger als die zulässige Feldgröße.\r\n") +
                        QStringLiteral("Es wird nur die zulässige Zeichenlänge eingelesen !"),
                    QString::number(kTextEvents[i]));
    }
    if (log.CurrentFullName.size() > records::kFilenameLimit) {
        log.CurrentFullName.truncate(records::kFilenameLimit);
        return refuse(refusal(QStringLiteral("Der Pfad- und Dateiname ist länger als"),
                              QStringLiteral("die zulässige Feldgröße von 255 Zeichen.")),
                      18);
    }
    // The name for the entry was already cut at the start, so this is a notice only: the path
    // stays whole and the file is not refused.
    if (records::FileNameOfPath(log.CurrentFullName).size() > records::kDateinameLimit)
        ReportEvent(log,
                    lines({QStringLiteral("Die Zeichenkette ist länger als die zulässige Feldgröße."),
                           QStringLiteral("Es wird nur die zulässige Zeichenlänge eingelesen !")}),
                    QStringLiteral("19"));
    return false;
}

QString derivedChangeText(const records::DocumentRecord& record)
{
    // The slot of the current revision comes first. If its text is empty the search stops there,
    // and a later slot with the same number is not considered.
    for (const records::RevisionEntry& slot : record.Revisions)
        if (slot.Nr == record.RevBez) {
            if (!slot.Text.isEmpty())
                return slot.Text;
            break;
        }
    // Otherwise the text before the first empty one counts: "a", "b", "" gives "b", and "a", "",
    // "c" gives "a". If the very first is empty, so is the result.
    for (size_t i = 0; i < record.Revisions.size(); ++i)
        if (record.Revisions[i].Text.isEmpty())
            return i == 0 ? QString() : record.Revisions[i - 1].Text;
    // Reached when no slot's text is empty; back() needs at least one slot.
    return record.Revisions.back().Text;
}

}  // namespace dbimport
