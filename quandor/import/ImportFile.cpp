/*
 * Takes one file from its first opening to its committed rows. FileEntry::run reads the
 * properties, opens a transaction, settles the name, chooses the table and collects the links;
 * writeRows then checks, writes the rows, writes the settled name into the file and commits. The
 * steps talk to each other through log_.FileEntryOk and the shared import record, so their order
 * matters. The outcome starts as Refused and changes only at the points that reach another end,
 * and a transaction that was not committed goes away with the FileEntry.
 */
#include "quandor/import/ImportFile.h"

#include "common/records/DocumentRecord.h"
#include "common/startup/Failure.h"
#include "platform/cad/CadError.h"
#include "platform/cad/FileProperties.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Ui.h"
#include "quandor/import/DocumentRowWrite.h"
#include "quandor/import/EventLog.h"
#include "quandor/import/EventProtocol.h"
#include "quandor/import/ImportEvents.h"
#include "quandor/import/ImportRecord.h"
#include "quandor/journal/JournalNotWritten.h"
#include "quandor/import/LinkCollectors.h"
#include "quandor/import/LinkWriters.h"
#include "quandor/import/ReportEvent.h"
#include "quandor/import/RunReports.h"
#include "quandor/import/UniqueDocName.h"
#include "quandor/import/UserPropsSync.h"

#include <QStringList>

#include <optional>

namespace dbimport {

namespace import_file {

const QString kImportCrLf = QStringLiteral("\r\n");

void reportUnreadableProperties(EventLog& log, const QString& damage)
{
    // The empty strings become blank lines once joined, which sets the path, the message and the
    // possible causes apart.
    const QString text =
        (QStringList{log.CurrentFullName, QString(), QStringLiteral("Fehler beim Lesen der Eigenschaften!"), QString()}
         + failureCauseLines(damage, {QStringLiteral("- Datei ist geöffnet (Solid Edge, SmartView, Tormida...)."),
                                      QStringLiteral("- Datei ist schreibgeschützt."),
                                      QStringLiteral("- Kein Zugriffsrecht.")}))
            .join(kImportCrLf);
    ReportStepFailure(log, QStringLiteral("Lesen der Eigenschaften"), text, std::nullopt);
    log.FileEntryOk = false;
    // Marks the file as having its report, as the handler in ImportOneFile does after its own
    // entry.
    log.EventLoggedForFile = true;
}

// The rows of one file, from the check to the links, and the name written into the file.
class FileEntry {
public:
    FileEntry(ImportContext& context, cad::FileProperties& properties)
        : context_(context), log_(context.log), record_(context.record), properties_(properties)
    {
    }

    // How the file ended.
    FileOutcome outcome() const { return outcome_; }

    void run(const QString& dateiname)
    {
        // A reference, not a copy: it follows any change a step makes to CurrentFullName.
        const QString& path = log_.CurrentFullName;
        record_.filename = path;
        record_.Dateiname = dateiname;
        log_.FileEntryOk = true;
        record_.DokuBez.clear();
        record_.RevBez.clear();
        record_.Status = 0;
        ClearImportRecord(record_);
        // The key was just emptied; copying it to the log now keeps a report on this file from
        // showing the previous file's number and revision.
        showKey();
        try {
            openOnce(path);
        } catch (const std::exception& caught) {
            // The open is the look at the file: one that is not there is the run's to report.
            const auto* failure = dynamic_cast<const runtime::Error*>(&caught);
            // The cast gives null for an exception that is no runtime::Error; such a failure is
            // reported as event 60 like any other failed open.
            if (failure && failure->number() == cad::errors::FileNotFound) {
                outcome_ = FileOutcome::Missing;
                return;
            }
            record_.DokuBez = QStringLiteral("unbekannt");
            showKey();
            ReportEvent(log_, fileNotOpenedEvent(cad::damageOf(caught)), QStringLiteral("60"));
            log_.FileEntryOk = false;
            return;
        }
        SetFileTypeFlags(path, context_.flags, record_.DocType);
        QString damage;
        if (!ReadSolidEdgeProperties(log_, properties_, record_, damage))
            reportUnreadableProperties(log_, damage);
        showKey();
        SettledDocName settled;
        QString table;
        bool tableAllowed = false;
        // The look-ups that settle the name and the rows written for it form one transaction.
        writing_.emplace(context_.connection);
        // After unreadable properties the naming is skipped, tableAllowed stays false and run ends
        // below with nothing written.
        if (log_.FileEntryOk) {
            DocNaming naming{log_, context_.connection, context_.settings.naming, record_};
            settled = MakeUniqueDocName(naming, properties_, path);
            pathLookup_ = naming.pathLookup;
            claimed_ = naming.claimed;
            showKey();
            if (log_.FileEntryOk)
                tableAllowed = TableOfExtension(path, context_.settings.naming.saveTable, table, context_.flags,
                                                record_.DocType);
        }
        // No event is raised here: a type the chosen target table does not take leaves without a
        // report.
        if (!tableAllowed)
            log_.FileEntryOk = false;
        // Link rows belong to the standard table; for another target the links are neither
        // collected nor written.
        const bool standard = context_.settings.naming.saveTable == SaveTable::Standard;
        if (standard && log_.FileEntryOk && hasLinks())
            collectLinks();
        if (!log_.FileEntryOk)
            return;
        writeRows(table, standard, settled);
    }

private:
    // Opens the file for writing, so that the settled name can be written through the same
    // open; a file that cannot be written is read all the same, and the naming reports it.
    void openOnce(const QString& path)
    {
        try {
            properties_.open(path, false);
        } catch (const std::exception&) {
            // A failure of this second open is not caught here; it reaches run, which tells a
            // missing file from one that cannot be opened.
            properties_.open(path, true);
        }
    }

    bool hasLinks() const
    {
        const TypeFlags& flags = context_.flags;
        return flags.IsDraft || flags.IsAssembly || flags.IsWeldment;
    }

    // The key the event reports show.
    void showKey()
    {
        log_.DokuBez = record_.DokuBez;
        log_.RevBez = record_.RevBez;
    }

    void collectLinks()
    {
        // Starts from an empty set, so that the pending flags and links hold nothing but this
        // file's.
        links_ = FileLinks{};
        // The links are read from the bytes the properties came from, under the lock still held.
        const bool held = !properties_.bytes().isEmpty() && properties_.path() == log_.CurrentFullName;
        const LinkSources sources{context_.revisions, context_.UncToDrive, context_.settings.ChSolidEdgeDraft,
                                  context_.settings.CheckDuplicateLinks, held ? &properties_.bytes() : nullptr};
        const TypeFlags& flags = context_.flags;
        if (flags.IsDraft) {
            // Set before the collecting, so that writeLinkRows calls the writer even when no link
            // is found; that is how a drawing that lost its links also loses its old link rows.
            links_.DraftLinksPending = true;
            CollectDraftLinks(log_, sources, links_);
        } else if (flags.IsAssembly) {
            CollectAssemblyLinks(log_, sources, links_);
            assemblyCollected_ = true;
        } else if (flags.IsWeldment) {
            links_.WeldLinksPending = true;
            CollectWeldLinks(log_, sources, links_);
        }
    }

    void writeRows(const QString& table, bool standard, const SettledDocName& settled)
    {
        const db::Connection& connection = context_.connection;
        RowTarget target{connection, table, standard, context_.settings.UserName, context_.flags, context_.entered};
        // Both results were obtained in the transaction that is still open, which is why they can
        // be passed on instead of being looked up again.
        target.pathLookup = pathLookup_;
        target.claimed = claimed_;
        // Copied before the check and the writes, because target refers to the live counters;
        // every end other than Entered puts this copy back.
        worklist::TypeCounts enteredBefore = context_.entered;
        CheckFileBeforeEntry(log_, record_, target, context_.settings.check);
        // Taken over from the check: a row already marked as written in target lets the link rows
        // follow even if the branch below is not entered.
        bool rowWritten = target.RowWritten;
        if (log_.FileEntryOk && WriteDocumentRecordNew(log_, record_, target)) {
            rowWritten = SyncUserPropsAndZusDoku(log_, connection, record_, table, standard, log_.CurrentFullName);
            if (!rowWritten)
                log_.FileEntryOk = false;
        }
        if (rowWritten && standard)
            rowWritten = writeLinkRows();
        const auto refuse = [&] {
            context_.entered = enteredBefore;
            log_.FileEntryOk = false;
        };
        // An abort asked for in a report also refuses a file whose rows were written completely.
        if (!rowWritten || log_.RunAbortRequested) {
            refuse();
            return;
        }
        if (!log_.DeferredBoxes.empty()) {
            // Rolled back: the boxes show first, then the file is written again.
            context_.entered = enteredBefore;
            // FileEntryOk stays set here, unlike after refuse: the file is complete and merely has
            // to be written once more.
            outcome_ = FileOutcome::AwaitsBoxes;
            return;
        }
        // The file is written before the commit, so a failure here can still drop the rows along
        // with it.
        if (!WriteSettledDocName(log_, properties_, log_.CurrentFullName, settled)) {
            refuse();
            return;
        }
        writing_->commit();
        outcome_ = FileOutcome::Entered;
    }

    // The link rows of the file's kind; false when their write failed.
    bool writeLinkRows()
    {
        const db::Connection& connection = context_.connection;
        if (links_.DraftLinksPending)
            return AddDraftLinkRows(log_, connection, record_, links_);
        if (links_.WeldLinksPending)
            return AddWeldLinkRows(log_, connection, record_, links_);
        if (assemblyCollected_)
            return AddAssemblyLinkRows(log_, connection, record_, links_);
        // A part has no link rows, and having none to write counts as success.
        return true;
    }

    ImportContext& context_;
    EventLog& log_;
    records::DocumentRecord& record_;
    cad::FileProperties& properties_;
    FileLinks links_;
    // Drawings and weldments are marked by the pending flags in links_; for assemblies this member
    // does the same.
    bool assemblyCollected_ = false;
    std::optional<PathLookup> pathLookup_;  // the naming's look-up of the path, in writing_
    std::optional<ClaimedPair> claimed_;  // the pair the naming claimed, in writing_
    // Empty until the properties have been read, so that opening and reading the file do not take
    // place inside it.
    std::optional<db::Transaction> writing_;
    // The early returns in run rely on this start value.
    FileOutcome outcome_ = FileOutcome::Refused;
};

}  // namespace import_file

FileOutcome ImportOneFile(ImportContext& context, cad::FileProperties& properties, const QString& dateiname)
{
    try {
        // Declared inside the try, so that unwinding destroys the entry and its uncommitted
        // transaction before a handler writes to the protocol.
        import_file::FileEntry entry(context, properties);
        entry.run(dateiname);
        return entry.outcome();
    } catch (const filejournal::JournalNotWritten&) {
        // Handlers are tried in order; this one stands first so that the general one cannot turn
        // the exception into a mere refusal.
        throw;  // the run stops at it
    } catch (const std::exception& caught) {
        const runtime::Error error = startup::errorOf(caught, context.log.ui->programName());
        writeFailureEntry(context.log, context.log.CurrentFullName + import_file::kImportCrLf + error.description());
        context.log.EventLoggedForFile = true;
        context.log.FileEntryOk = false;
    }
    return FileOutcome::Refused;
}

}  // namespace dbimport
