/*
 * Checks a record's texts against the column limits before it is written. CheckFieldLengths first
 * lets RefuseOverlongKey judge the path and the key texts, where one character too many ends the
 * check with a message. It then walks kShortenedFields in order and asks through AskShortenRecord
 * before it cuts a text in the caller's record. Errors thrown on the way are reported and count as
 * a refusal.
 */
#include "brenvik/records/FieldLengths.h"

#include "brenvik/startup/BrenvikState.h"
#include "common/records/DocumentRecord.h"
#include "common/startup/Failure.h"
#include "common/startup/WarningTitles.h"
#include "platform/ui/Ui.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace records {

namespace {

// The descriptive texts of the document row, then the change text, offered for shortening.
const std::array<TextFieldLimit, 13> kShortenedFields = [] {
    // The descriptive limits must supply exactly 12 entries: a 13th would be overwritten by the
    // change text below, and a gap would leave an entry without a field for CheckFieldLengths to
    // dereference.
    std::array<TextFieldLimit, 13> fields{};
    std::copy(kDescriptiveTextLimits.begin(), kDescriptiveTextLimits.end(), fields.begin());
    fields.back() = {&DocumentRecord::Aenderung, u"Änderung", 100};
    return fields;
}();

// Characters of the over-long text that the question shows.
constexpr int kShownCharacters = 255;

}  // namespace

QString OverlongKeyLine(const QString& path, const QString& dokuBez, const QString& revBez, const QString& dateiname)
{
    // The first limit exceeded decides the line. With a path of 256 and a name of 101 characters
    // the user reads about the path alone.
    if (path.size() > kFilenameLimit)
        return QStringLiteral("Der Pfad- und Dateiname ist länger als die maximale Anzahl von 255 Zeichen!");
    if (dokuBez.size() > kDokuBezLimit)
        return QStringLiteral("Der Dokumentname ist länger als die maximale Anzahl von 100 Zeichen!");
    if (revBez.size() > kRevBezLimit)
        return QStringLiteral("Die Revision ist länger als die maximale Anzahl von 10 Zeichen!");
    if (dateiname.size() > kDateinameLimit)
        return QStringLiteral("Der Dateiname ist länger als die maximale Anzahl von 100 Zeichen!");
    return QString();
}

void TellOverlongKey(ui::Ui& ui, const QString& line)
{
    ui.inform(QStringLiteral("Maximale Satzlänge ist überschritten."),
              line + QStringLiteral("\r\n\r\nDas Dokument kann nicht in die Datenbank eingetragen werde."),
              ui::Icon::Warning);
}

bool RefuseOverlongKey(ui::Ui& ui, const QString& path, const QString& dokuBez, const QString& revBez,
                       const QString& dateiname)
{
    const QString line = OverlongKeyLine(path, dokuBez, revBez, dateiname);
    // The empty line is the sign that all four texts fit, so a limit line must not be empty.
    if (line.isEmpty())
        return false;
    TellOverlongKey(ui, line);
    return true;
}

bool AskShortenRecord(BrenvikState& state, const QString& text, const QString& label, int limit)
{
    try {
        state.ui->focus(state.MainWindow);
        const QString rule(80, u'_');
        const QStringList lines{
            QStringLiteral("Mit %1 Zeichen wurde die maximale Satzlänge von '%2' überschritten!").arg(text.size()).arg(label),
            QString(),
            QStringLiteral("Der Satz wird in der Datenbank auf die zulässige Länge von %1 Zeichen gekürzt.").arg(limit),
            rule,
            text.left(kShownCharacters),
            rule,
            QString()};
        const ui::Box box{QStringLiteral("Auf zulässige Länge kürzen?"), lines.join(QStringLiteral("\r\n")),
                          ui::Icon::Question, ui::Buttons::OkCancel, 0};
        return state.ui->message(box) == ui::Answer::Ok;
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, state.MainWindow, QStringLiteral("Modul: Fehler Satzlänge"),
                               QStringLiteral("Fehler beim Aufbereiten der Nachricht zur Satzlänge!"), caught);
        // A question that could not be shown counts as a Cancel, so nothing is cut without
        // consent.
        return false;
    }
}

bool CheckFieldLengths(BrenvikState& state, DocumentRecord& record, const QString& storedPath)
{
    try {
        // Runs before the questions, so the user is not asked to shorten texts of a record that
        // will be refused anyway.
        if (RefuseOverlongKey(*state.ui, storedPath, record.DokuBez, record.RevBez, record.Dateiname))
            return false;
        for (const TextFieldLimit& f : kShortenedFields) {
            // A reference into the record: the truncate below changes the caller's data, not a
            // copy.
            QString& text = record.*f.field;
            // A text of exactly the limit passes without a question.
            if (text.size() <= f.limit)
                continue;
            if (!AskShortenRecord(state, text, QString::fromUtf16(f.column), f.limit))
                return false;
            text.truncate(f.limit);
        }
        return true;
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, state.MainWindow, startup::kModuleErrorTitle,
                               QStringLiteral("Fehler beim Prüfen der Satzlänge!"), caught);
        return false;
    }
}

}  // namespace records
