/*
 * Settles which document number and revision a CAD file is entered under and writes the pair back
 * into the file when needed. MakeUniqueDocName reads the carried pair and lets Settling compare it
 * with the stored one, claim it, or derive another from the number or the file name. The result
 * says whether the file must change; WriteSettledDocName does that as a separate step. On success
 * the first step leaves the properties open for the second, on failure it closes them and clears
 * FileEntryOk.
 */
#include "quandor/import/UniqueDocName.h"

#include "common/fileprops/PropertyNames.h"
#include "common/records/DocumentRecord.h"
#include "common/records/PathParts.h"
#include "platform/cad/CadError.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/PropertySchema.h"
#include "platform/ui/Ui.h"
#include "quandor/import/DocNameLookups.h"
#include "quandor/import/EventLog.h"
#include "quandor/import/EventProtocol.h"
#include "quandor/import/ImportEvents.h"
#include "quandor/import/ReportEvent.h"
#include "quandor/import/RunReports.h"
#include "quandor/import/SplitFileNameRevision.h"
#include "quandor/journal/JournalNotWritten.h"

#include <QStringList>

#include <optional>

namespace dbimport {

namespace unique_doc_name {

const QString kNameCrLf = QStringLiteral("\r\n");

// A carried revision counts when its first character is one of # $ % & + - 0-9 : A-Z _ a-z.
bool acceptedRevisionStart(QChar first)
{
    // Only the first character is judged, so "B2" counts while "(A" or ".1" is treated as no
    // revision. The range 48 to 58 takes in the colon as well as the digits.
    const char16_t c = first.unicode();
    return (c >= 35 && c <= 38) || c == 43 || c == 45 || (c >= 48 && c <= 58) || (c >= 65 && c <= 90) ||
           c == 95 || (c >= 97 && c <= 122);
}

QStringList duplicateLines()
{
    // The empty last entry becomes a blank line once the caller appends its own lines and joins
    // them.
    return {QStringLiteral("Eine Solid Edge-Datei mit "), QStringLiteral("- gleicher Dokumentnummer"),
            QStringLiteral("- gleicher Revisionsnummer"), QStringLiteral("ist doppelt vorhanden!"),
            QStringLiteral("Mögliche Ursache:"), QStringLiteral("- Nummern wurden vom Anwender doppelt vergeben."),
            QStringLiteral("- Nummern wurden ohne Änderung kopiert."), QString()};
}

// The failure report of a file that gets no name: the box (unless log-only) and the
// protocol entry.
void reportNamingFailure(EventLog& log, const QString& path, const QString& name, const QString& revision)
{
    const QStringList head{path,
                           QString(),
                           QStringLiteral("Fehler beim Eintrag Dokumentname und/oder Revision in Solid Edge-Datei!"),
                           QStringLiteral("Dokumentname: ") + name,
                           QStringLiteral("Revision:            ") + revision,
                           QStringLiteral("Dateiname:        ") + records::FileNameOfPath(path),
                           QString(),
                           QStringLiteral("Mögliche Ursache:"),
                           QStringLiteral("- Datei ist geöffnet (Solid Edge, SmartView, Tormida...)."),
                           QStringLiteral("- Datei ist 'Alternative Baugruppe'. Eintrag bei 'Eigenschaften' ist gesperrt."),
                           QStringLiteral("- Status > 2(Freigegeben, Festgeschrieben)."),
                           QStringLiteral("- Datei ist schreibgeschützt."),
                           QStringLiteral("- Kein Zugriffsrecht.")};
    // This marks the file as reported but leaves FileEntryOk alone; refusing the file is up to the
    // caller.
    log.EventLoggedForFile = true;
    if (ShowsBoxes(log))
        ShowRunBox(log, ui::Box{QStringLiteral("Kein Eintrag in Solid Edge-Datei"),
                                (head + QStringList{QStringLiteral(
                                            "- Es konnte kein eindeutiger Dokumentname und Revision erstellt werden.")})
                                    .join(kNameCrLf),
                                ui::Icon::Warning, ui::Buttons::Ok, 0});
    writeFailureEntry(
        log, (head + QStringList{QStringLiteral(
                         "- Es konnte keine eindeutige Dokumentname und Revision erstellt werden.")})
                 .join(kNameCrLf));
}

// The steps of one file's naming; each returns the settled pair, or nothing for the
// failure path.
class Settling {
public:
    Settling(DocNaming& naming, const QString& path) : naming_(naming), path_(path) {}

    std::optional<SettledDocName> run(QString number, QString revision)
    {
        // A leading space makes the whole number or revision count as missing; nothing is trimmed.
        if (number.startsWith(u' '))
            number.clear();
        if (revision.startsWith(u' ') || (!revision.isEmpty() && !acceptedRevisionStart(revision.at(0))))
            revision.clear();
        bool revisionDue = false;
        // A number without a revision gets the default, and revisionDue remembers that the file
        // lacks it. With number "4711" and default "0", a successful claim returns "4711"/"0" with
        // writeIntoFile true, whereas a file that already carried "0" is left unchanged.
        if (!number.isEmpty() && revision.isEmpty()) {
            revision = naming_.settings.TxtRevision;
            revisionDue = true;
        }
        // Noted before any lookup, so that a failure or exception further down can still report
        // the pair reached.
        name_ = number;
        revision_ = revision;
        QString stored, storedRevision;
        // Still false when the default revision is empty too. Such a file, like one without a
        // number, gets its stored pair or else a name from its file name.
        if (!number.isEmpty() && !revision.isEmpty()) {
            // The pair stored for this path takes precedence over what the file carries, and no
            // claim is made for it.
            if (GetDocNameRevByPath(naming_, path_, stored, storedRevision)) {
                take(stored, storedRevision);
                // Upper and lower case count as equal: carried "ab1"/"a" against stored "AB1"/"A"
                // keeps the spelling in the file and causes no write on that account, while the
                // record takes the stored spelling. Any other difference overwrites the file's
                // pair with the stored one.
                if (number.compare(stored, Qt::CaseInsensitive) == 0 &&
                    revision.compare(storedRevision, Qt::CaseInsensitive) == 0)
                    return SettledDocName{revisionDue, number, revision};
                return SettledDocName{true, stored, storedRevision};
            }
            QString holder;
            if (ClaimDocNameRev(naming_, number, revision, path_, holder))
                return SettledDocName{revisionDue, number, revision};
            // The claim failed, so the pair is not available to this file. Option2 keeps the
            // carried number and extends it; otherwise event 21 shows the holder and the carried
            // pair is given up for one made from the file name.
            if (naming_.settings.Option2)
                return extendCarriedNumber(number, revision);
            ReportEvent(naming_.log,
                        (duplicateLines() +
                         QStringList{QStringLiteral("Es wird ein eindeutiger Dokumentname aus dem Dateinamen erzeugt."),
                                     QStringLiteral("Revision = 0")})
                            .join(kNameCrLf),
                        QStringLiteral("21"), holder);
        } else if (GetDocNameRevByPath(naming_, path_, stored, storedRevision)) {
            take(stored, storedRevision);
            return SettledDocName{true, stored, storedRevision};
        }
        return fromFileName();
    }

    const QString& name() const { return name_; }
    const QString& revision() const { return revision_; }

private:
    void take(const QString& name, const QString& revision)
    {
        naming_.record.DokuBez = name;
        naming_.record.RevBez = revision;
    }

    std::optional<SettledDocName> extendCarriedNumber(const QString& number, const QString& revision)
    {
        // Reported before the extension is tried, so event 22 stands in the protocol even when no
        // extended number comes out. Failure ends the naming here; the file name is not tried as a
        // further way out.
        ReportEvent(naming_.log,
                    (duplicateLines() +
                     QStringList{QStringLiteral("Es wird durch Erweiterung der vorhandenen Dokumentnummer ein"),
                                 QStringLiteral("eindeutiger Dokumentname erzeugt."),
                                 QStringLiteral("Revision = vorhandene Revision oder 0")})
                        .join(kNameCrLf),
                    QStringLiteral("22"));
        QString extended, holder;
        if (!ExtendDocNumber(naming_, number, revision, path_, extended))
            return std::nullopt;
        // Set before the checks, so the failure report names the extended number and not the
        // carried one.
        name_ = extended;
        // The claim is attempted only when the lookup finds no such pair, and its success is what
        // settles the number; a free lookup alone is not enough.
        if (DocNameRevExists(naming_, path_, extended, revision) ||
            !ClaimDocNameRev(naming_, extended, revision, path_, holder))
            return std::nullopt;
        return SettledDocName{true, extended, revision};
    }

    std::optional<SettledDocName> fromFileName()
    {
        QString fileName = records::FileNameOfPath(path_);
        QString name, revision, holder;
        const bool split = SplitFileNameRevision(naming_.log, naming_.settings, naming_.settings.RevSeparator,
                                                 fileName, name, revision);
        // Copied before the result is tested: a refused revision then shows in the failure report,
        // which follows the one SplitFileNameRevision has made itself. A file name that was too
        // short leaves both empty.
        name_ = name;
        revision_ = revision;
        if (!split)
            return std::nullopt;
        // If "4711-B.par" yields a pair that exists already, revision "B" is dropped as well: the
        // next free name is sought under the default revision. An empty name means none was found.
        if (DocNameRevExists(naming_, path_, name, revision)) {
            const QString fallback = naming_.settings.TxtRevision;
            name_ = NextFreeDocName(naming_, path_, name, fallback);
            revision_ = fallback;
            if (name_.isEmpty() || !ClaimDocNameRev(naming_, name_, fallback, path_, holder))
                return std::nullopt;
            return SettledDocName{true, name_, fallback};
        }
        if (!ClaimDocNameRev(naming_, name, revision, path_, holder))
            return std::nullopt;
        // The pair comes from the file name and not from the properties, so it is marked for
        // writing without comparing the two.
        return SettledDocName{true, name, revision};
    }

    DocNaming& naming_;
    // Held as references: the naming and the path must outlive this object.
    const QString& path_;
    QString name_;  // the name made so far, for the failure report
    QString revision_;  // the revision taken so far, for the failure report
};

// Opens the file for writing unless the caller has it open for writing already.
void openForWriting(cad::FileProperties& properties, const QString& path)
{
    // Properties open on another path or only for reading are opened anew on this file, so a
    // caller may pass one object along from file to file.
    if (!properties.isWritable() || properties.path() != path)
        properties.open(path, false);
}

}  // namespace unique_doc_name

using namespace unique_doc_name;

SettledDocName MakeUniqueDocName(DocNaming& naming, cad::FileProperties& properties, const QString& path)
{
    EventLog& log = naming.log;
    try {
        openForWriting(properties, path);
    } catch (const std::exception& caught) {
        properties.close();
        // A file that cannot be opened is event 60 and not a naming failure. The empty pair
        // returned is no signal by itself; the caller has to look at FileEntryOk.
        ReportEvent(log, fileNotOpenedEvent(cad::damageOf(caught)), QStringLiteral("60"));
        log.FileEntryOk = false;
        return {};
    }
    // Declared outside the try block, because its name and revision are needed for the report
    // after an exception.
    Settling settling(naming, path);
    std::optional<SettledDocName> settled;
    try {
        cad::PropertySet& project = properties.item(QString::fromUtf16(cad::sets::Project));
        // Any standard exception from reading the properties or from the lookups ends in the same
        // naming failure as a pair that could not be settled.
        settled = settling.run(fileprops::valueText(project.item(fileprops::kDocumentNumberItem).value()),
                               fileprops::valueText(project.item(fileprops::kRevisionItem).value()));
    } catch (const std::exception&) {
        settled.reset();
    }
    if (settled)
        return *settled;
    // Closed before the report, so that the file is not held open while its box waits for an
    // answer.
    properties.close();
    log.FileEntryOk = false;
    reportNamingFailure(log, path, settling.name(), settling.revision());
    // Clears what take() may have put into the record, so a refused file leaves no pair behind
    // there.
    naming.record.DokuBez.clear();
    naming.record.RevBez.clear();
    return {};
}

bool WriteSettledDocName(EventLog& log, cad::FileProperties& properties, const QString& path,
                         const SettledDocName& settled)
{
    // Nothing to write counts as success. The properties are not closed on this path, so a file
    // still open from MakeUniqueDocName stays open for the caller.
    if (!settled.writeIntoFile)
        return true;
    try {
        // Reuses the file as MakeUniqueDocName left it, or opens it again if it has been closed in
        // between.
        openForWriting(properties, path);
        cad::PropertySet& project = properties.item(QString::fromUtf16(cad::sets::Project));
        project.item(fileprops::kDocumentNumberItem).setValue(settled.number);
        project.item(fileprops::kRevisionItem).setValue(settled.revision);
        properties.save();
        // Closing belongs to the guarded part: an exception here is reported like a failed save,
        // and true is returned only after both.
        properties.close();
        return true;
    } catch (const filejournal::JournalNotWritten&) {
        // No file of the run changes without its journal: the run stops here.
        properties.close();
        // Passed on and not turned into false, since false refuses just this one file.
        throw;
    } catch (const std::exception&) {
        properties.close();
        // FileEntryOk stays as it is here, unlike in MakeUniqueDocName: the false result is what
        // tells the caller that the file does not carry the settled pair.
        reportNamingFailure(log, path, settled.number, settled.revision);
        return false;
    }
}

}  // namespace dbimport
