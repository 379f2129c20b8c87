/*
 * Writes the event protocol, a text file that opens with a head and then takes entries line by
 * line. Opening, headings and failure texts all pass through one line writer, which also keeps the
 * books for a file that is written a second time. That writer compares whole entries, so an entry
 * has to be handed over in a single call to be recognised later. The open file and the lists of
 * entries live in the shared EventLog.
 */
#include "quandor/import/EventProtocol.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/DateText.h"
#include "quandor/import/EventLog.h"

namespace dbimport {

namespace {

    const QString kHeadFrame(42, u'#');

    // The head's first eight lines, which the short head is.
    QStringList shortHead()
    {
        // The time is read at each call, so two heads differ in their fifth line.
        return {
            kHeadFrame,
            QString(),
            QStringLiteral("P R O T O K O L L"),
            QString(),
            QStringLiteral("Datum/Uhrzeit ") + runtime::generalDateText(runtime::Clock::now()),
            QString(),
            kHeadFrame,
            QString(),
        };
    }

    // The fixed legend of the event numbers, its groups two empty lines apart.
    QStringList legend()
    {
        // Plain text that takes nothing from the field check: a limit changed there has to be
        // changed here by hand. The first group lists what keeps a document out, the third what is
        // only cut, so a title of 60 characters goes in with 50.
        return {
            QStringLiteral("ACHTUNG: Dokument kann nicht gespeichert werden!"),
            QString(),
            QStringLiteral("Ereignis     Eigenschaft         max. Anzahl Zeichen"),
            QStringLiteral("1            Dokumentname        100"),
            QStringLiteral("2            Revision            10"),
            QStringLiteral("18           Pfad- u. Dateiname  255"),
            QStringLiteral("19           Dateiname           100"),
            QString(),
            QString(),
            QStringLiteral("ACHTUNG: Dokument- und Revisionsnummer werden geändert!"),
            QString(),
            QStringLiteral("Ereignis     Meldung"),
            QStringLiteral("21           Dokumentname u. Revision sind doppelt vorhanden."),
            QString(),
            QString(),
            QStringLiteral("ACHTUNG: Es wird nur die max. Anzahl Zeichen eingelesen!"),
            QString(),
            QStringLiteral("Ereignis     Eigenschaft         max. Anzahl Zeichen"),
            QStringLiteral("3            Projekt             50"),
            QStringLiteral("4            Material            50"),
            QStringLiteral("6            Titel               50"),
            QStringLiteral("7            Thema               50"),
            QStringLiteral("8            Autor               50"),
            QStringLiteral("10           Manager             50"),
            QStringLiteral("11           Firma               50"),
            QStringLiteral("12           Stichwörter         50"),
            QStringLiteral("13           Kommentar           50"),
            QString(),
            QString(),
            QStringLiteral("ACHTUNG: Daten sind unvollständig!"),
            QString(),
            QStringLiteral("Ereignis     Meldung"),
            QStringLiteral("31           Dokument kann nicht gelösccht werden."),
            QString(),
            QStringLiteral("40           Keine Übereinstimmung Dokumentname u. Pfadname."),
            QStringLiteral("42           Keine Übereinstimmung Revision u. Pfadname."),
            QStringLiteral("43           Dokumentname u. Revison sind bereits vorhanden."),
            QString(),
            QStringLiteral("60           Eigenschaften konnten nicht gelesen werden."),
            QString(),
            QStringLiteral("70           Die Links zur Zeichnung konnten nicht gelesen werden."),
            QStringLiteral("71           Rekursive Baugruppenbeziehung."),
            QString(),
            QStringLiteral("81           Der Zusammenbau konnte nicht gelesen werden."),
        };
    }

}  // namespace

bool OpenEventProtocol(EventLog& log, ProtocolHead head)
{
    // With the file already open the head asked for is ignored, so whoever opens first decides
    // between the full and the short one.
    if (log.EventProtocolFile.isOpen())
        return true;
    // Set before the attempt, so the path is known even when opening fails.
    log.EventProtocolPath = log.PrioDocumentsFolder + u'/' + kEventProtocolFileName;
    if (!log.EventProtocolFile.open(log.EventProtocolPath))
        return false;
    if (head == ProtocolHead::Full)
        WriteEventProtocolHeader(log);
    else
        writeProtocolLines(log, shortHead());
    return true;
}

// Expects an open protocol. The head goes out in one call and therefore counts as one entry; the
// line of 17 signs is as long as the title above it.
void WriteEventProtocolHeader(EventLog& log)
{
    writeProtocolLines(log, shortHead() + QStringList{QString(), QStringLiteral("EREIGNISMELDUNGEN"), QString(17, u'='),
                                                      QString()} +
                                legend() + QStringList{QString(), QString()});
}

// True when the file was open and each line went out, or when the entry was passed over with the
// file open.
bool writeProtocolLines(EventLog& log, const QStringList& lines)
{
    bool written = log.EventProtocolFile.isOpen();
    // Takes out one equal entry per call. If the list holds an entry twice, the first two calls
    // with it are passed over and a third is written. An entry passed over is not noted again
    // below.
    if (log.RepeatingFile && log.EntriesNotMetAgain.removeOne(lines))
        return written;
    for (const QString& line : lines)
        written = log.EventProtocolFile.writeLine(os::readableInWindows1252(line)) && written;
    // Noted in the wording handed in, before the conversion to Windows-1252, because the
    // comparison above uses that wording too.
    if (log.WritingFile)
        log.FileProtocolEntries.append(lines);
    return written;
}

// The frame is as long as the first heading line, so a first line of six characters gets six signs
// above and below. Later lines do not widen it, and an empty heading gives an empty frame.
void writeProtocolHeading(EventLog& log, const QStringList& heading)
{
    const QString frame(heading.value(0).size(), u'#');
    writeProtocolLines(log, QStringList{frame} + heading + QStringList{frame, QString()});
}

// The empty line sets the entry apart from the next one. The text stays one element of the entry
// even when it holds line breaks.
void writeFailureEntry(EventLog& log, const QString& text)
{
    writeProtocolLines(log, {text, QString()});
}

// Opens the protocol on demand with the short head. If that fails the text is dropped here,
// without a word to the caller.
void reportEvent(EventLog& log, const QString& text)
{
    if (OpenEventProtocol(log, ProtocolHead::Short))
        writeFailureEntry(log, text);
}

// The next opening writes a head again. The path stays in the log after closing.
void CloseEventProtocol(EventLog& log)
{
    log.EventProtocolFile.close();
}

}  // namespace dbimport
