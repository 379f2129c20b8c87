#include "tormida/workflow/DocumentDeletion.h"

#include "common/records/DeleteDocumentEntry.h"
#include "common/records/DeleteDocumentFileAndEntry.h"
#include "common/records/DocumentTypes.h"
#include "common/records/SetAsideFiles.h"
#include "common/settings/ChangeTimeSignal.h"
#include "common/startup/Failure.h"
#include "common/workflow/CheckInOutRows.h"
#include "common/workflow/EntryStanding.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Ui.h"
#include "tormida/browser/FormDAZada.h"
#include "tormida/browser/TableDesigns.h"
#include "tormida/mainwindow/FinderWorkflowContext.h"
#include "tormida/mainwindow/UncToDrive.h"
#include "tormida/startup/TormidaState.h"
#include "tormida/workflow/InUseNotices.h"

#include <QTabWidget>

namespace workflow {

namespace documentdeletion {

const QString kAdvice = QStringLiteral("\r\n\r\nWenden Sie sich an ihren Systemadministrator für Kelvana.");
const QString kNoRight = QStringLiteral("Sie haben nicht die Berechtigung zum Löschen von Dateien mit Status ");
void refuse(TormidaState& state, int16_t status, const QString& text)
{
    state.ui->focus(state.MainWindow);
    state.ui->inform(QStringLiteral("Keine Berechtigung zum Löschen bei Status ") + QString::number(status), text,
                     ui::Icon::Warning);
}

bool ask(TormidaState& state, const QString& title, const QString& text, ui::Icon icon, ui::Buttons buttons)
{
    state.ui->focus(state.MainWindow);
    const ui::Answer answer = state.ui->message(ui::Box{title, text, icon, buttons, 0});
    return answer == ui::Answer::Ok || answer == ui::Answer::Yes;
}

QString keyLines(const SelectedDocumentRecord& document, const QString& path)
{
    return QStringLiteral("Dokumentname:  ") + document.DokuBez + QStringLiteral("\r\nRevision:             ")
           + document.RevBez + QStringLiteral("\r\nDateiname:          ") + document.Dateiname + QStringLiteral("\r\n")
           + path;
}

QString ownerOf(const SelectedDocumentRecord& document)
{
    return document.Bearbeiter.isEmpty() ? document.Autor : document.Bearbeiter;
}

// The rights, the owner question (once) and the in-use notices; true when the deletion may
// go on, judged then holding what was judged.
bool mayDelete(TormidaState& state, const SelectedDocumentRecord& document, bool withFile, EntryStanding& judged)
{
    if (!state.RightsClause.isEmpty()) {
        state.ui->inform(QStringLiteral("Berechtigung zum Löschen aus Datenbank"),
                         QStringLiteral("Sie haben nicht die notwendigen Rechte zum Löschen aus Datenbank!") + kAdvice,
                         ui::Icon::Warning);
        return false;
    }
    const QString owner = ownerOf(document);
    const bool own = owner == state.UserName;
    if (!own
        && !ask(state, QStringLiteral("Dokument löschen"),
                QStringLiteral("Als Besitzer der Datei ist eingetragen:\r\n\r\n") + owner
                    + QStringLiteral("\r\n\r\nMöchten Sie fortfahren?\r\n"),
                ui::Icon::Question, ui::Buttons::YesNo))
        return false;
    if (!HasDeleteRight(state, document.Status, own ? 1 : 2, own ? 5 : 6))
        return false;
    if (withFile && !HasDeleteRightForAll(state, document.Status, own ? 5 : 6))
        return false;
    if (MessageUserReview(state, notice::ListOwn, document.filename, false))
        state.ui->message(ui::Box{QString(), state.ReviewNoticeText, ui::Icon::None, ui::Buttons::Ok, 0});
    int16_t mode = notice::Deleting;
    if (MessageUserWork(state, mode, document.filename, false))
        return false;
    judged = {document.Status, owner, InWorkHolders(state.DbConnection, state.CheckInOutOn, document.filename)};
    return true;
}

// The document as a deletion's transaction found it: its row's values and its standing.
struct Found {
    SelectedDocumentRecord document;
    EntryStanding standing;
};

// The deletion's judgement made again in its transaction, on the row it deletes as that row
// is now: true while status, owner and the file's holders are the ones judged, or when there
// is no row (the deletion then finds none). Otherwise now holds the row as it is.
bool stillAsJudged(TormidaState& state, const records::DocumentEntry& entry, const EntryStanding& judged, Found& now)
{
    const std::optional<records::EntryRowState> row =
        records::DocumentEntryState(state.DbConnection, entry, records::EntryLookUp::KeyAndPath);
    if (!row)
        return true;
    SelectedDocumentRecord& document = now.document;
    document.Status = row->status;
    document.Autor = row->author;
    document.Bearbeiter = row->editor;
    now.standing = {document.Status, ownerOf(document),
                    InWorkHolders(state.DbConnection, state.CheckInOutOn, document.filename)};
    return now.standing == judged;
}

// The chosen file has no row of the chosen key any more (deleted, or given to another file
// meanwhile): nothing was deleted.
void tellNotFound(TormidaState& state, browser::FormDAZada& browser)
{
    state.ui->focus(&browser);
    state.ui->inform(QStringLiteral("Fehler Löschen"), QStringLiteral("Dokument wurde in der Datenbank nicht gefunden!"),
                     ui::Icon::Warning);
}

bool confirm(TormidaState& state, const SelectedDocumentRecord& document, const QString& path, bool withFile)
{
    if (!ask(state, QStringLiteral("Datensatz löschen"),
             QStringLiteral("Sind Sie sicher, daß der Datensatz:\r\n\r\n") + keyLines(document, document.filename)
                 + QStringLiteral("\r\n\r\naus der Datenbank gelöscht werden soll?\r\n\r\n"
                                  "OK =                Datensatz löschen\r\nAbbrechen =    Vorgang abbrechen"),
             ui::Icon::Warning, ui::Buttons::OkCancel))
        return false;
    return !withFile
           || ask(state, QStringLiteral("Datensatz löschen"),
                  QStringLiteral("Sind Sie sicher, daß die Datei:\r\n\r\n") + keyLines(document, path)
                      + QStringLiteral("\r\n\r\nim Verzeichnis gelöscht werden soll?\r\n\r\n"
                                       "OK =                Datei löschen\r\nAbbrechen =    Vorgang abbrechen"),
                  ui::Icon::Warning, ui::Buttons::OkCancel);
}

// The change time of the tab's table, inside the deletion's transaction. The tabs follow
// the document tables' order; the special tables keep no change time.
void writeChangeTimeOf(TormidaState& state, int tab)
{
    if (tab >= 0 && tab < int(records::kDocumentKinds.size()) && *records::kDocumentKinds[size_t(tab)].changeTimeWord)
        settings::writeChangeTime(state.DbConnection,
                                  QString::fromUtf16(records::kDocumentKinds[size_t(tab)].changeTimeWord));
}

records::DocumentEntry entryOf(const SelectedDocumentRecord& document, int tab)
{
    return {browser::tableDesigns()[size_t(tab)].table, document.DokuBez, document.RevBez, document.filename};
}

using Outcome = records::FileDeletion::Outcome;

// The entry with its satellite rows and the table's change time in one transaction:
// Deleted when the row was there, the row of the chosen key that still names the chosen
// file; NoEntry otherwise; Changed, with now as the row is, when it no longer stands as judged.
Outcome deleteEntry(TormidaState& state, const SelectedDocumentRecord& document, int tab, const EntryStanding& judged,
                    Found& now)
{
    const db::Connection& connection = state.DbConnection;
    db::Transaction transaction(connection);
    if (!stillAsJudged(state, entryOf(document, tab), judged, now))
        return Outcome::Changed;
    if (!records::DeleteDocumentEntry(connection, entryOf(document, tab), records::EntryLookUp::KeyAndPath,
                                      state.ForwardOn == 1))
        return Outcome::NoEntry;
    writeChangeTimeOf(state, tab);
    transaction.commit();
    return Outcome::Deleted;
}

// The file at path with the entry, as deleteEntry finds and judges it: both or neither. A
// file that stays is told.
Outcome deleteFileAndEntry(TormidaState& state, browser::FormDAZada& browser, const SelectedDocumentRecord& document,
                           int tab, const QString& path, const EntryStanding& judged, Found& now)
{
    const records::DocumentEntry entry = entryOf(document, tab);
    const records::FileDeletion deletion = records::DeleteDocumentFileAndEntry(
        state.DbConnection, {entry, records::EntryLookUp::KeyAndPath, state.ForwardOn == 1, path, false,
                             records::setAsideNotesFolder(state.ComputerName),
                             [&state, tab] { writeChangeTimeOf(state, tab); },
                             [&] { return stillAsJudged(state, entry, judged, now); }});
    for (const QString& kept : deletion.kept)
        records::TellFileStays(*state.ui, &browser, kept);
    return deletion.outcome;
}

}  // namespace documentdeletion

bool HasDeleteRight(TormidaState& state, int16_t status, int16_t code, int16_t fileCode)
{
    using namespace documentdeletion;
    const bool known = status >= 0 && status <= 5;
    const int16_t right = known ? state.StatusDeleteRight[size_t(status)] : int16_t(-1);
    if (known && (right == code || right == fileCode || right == 6))
        return true;
    if (code <= 1)
        refuse(state, status,
               kNoRight + QString::number(status)
                   + QStringLiteral(" aus der Datenbank.\r\nDies gilt auch für Dateien, bei denen Sie als Besitzer "
                                    "eingetragen sind!")
                   + kAdvice);
    else if (code == 2)
        refuse(state, status,
               kNoRight + QString::number(status)
                   + QStringLiteral("\r\n aus der Datenbank, bei denen Sie nicht als Besitzer eingetragen sind!")
                   + kAdvice);
    return false;
}

bool HasDeleteRightForAll(TormidaState& state, int16_t status, int16_t code)
{
    using namespace documentdeletion;
    const bool known = status >= 0 && status <= 5;
    if (known && state.StatusDeleteRight[size_t(status)] >= code)
        return true;
    if (code <= 5)
        refuse(state, status,
               kNoRight + QString::number(status)
                   + QStringLiteral(" aus dem Verzeichnis.\r\nDies gilt auch für Dateien, bei denen Sie als Besitzer "
                                    "eingetragen sind!")
                   + kAdvice);
    else if (code == 6)
        refuse(state, status,
               kNoRight + QString::number(status)
                   + QStringLiteral("\r\n aus dem Verzeichnis, bei denen Sie nicht als Besitzer eingetragen sind!")
                   + kAdvice);
    return false;
}

bool DeleteDocument(TormidaState& state, browser::FormDAZada& browser, bool withFile)
{
    using namespace documentdeletion;
    SelectedDocumentRecord document = state.SelectedDocument;
    const int tab = browser.SSTabDGDoku->currentIndex();
    if (tab < 0 || tab > 7)
        return false;
    try {
        Outcome outcome = Outcome::Changed;
        // The list may show the row as it was: a row that changed since is told and judged again.
        while (outcome == Outcome::Changed) {
            EntryStanding judged;
            if (!mayDelete(state, document, withFile, judged))
                return false;
            const QString path =
                withFile ? mainwindow::UncToDrive(document.filename, *state.ui, state.MainWindow) : QString();
            if (withFile && !records::FileIsThereToDelete(*state.ui, &browser, path))
                return false;
            if (!confirm(state, document, path, withFile))
                return false;
            if (withFile)
                browser.hooks.DetachViewers();
            Found now{document, {}};
            outcome = withFile ? deleteFileAndEntry(state, browser, document, tab, path, judged, now)
                               : deleteEntry(state, document, tab, judged, now);
            if (outcome == Outcome::Changed) {
                TellStandingChanged(*state.ui, state.MainWindow, keyLines(document, document.filename), judged,
                                    now.standing);
                document = now.document;
            }
        }
        const bool deleted = outcome == Outcome::Deleted;
        if (deleted) {
            const Context context = mainwindow::finderContext(state);
            DeleteInReviewEntry(context, document.filename);
            DeleteInWorkEntry(context, document.filename);
        } else if (outcome == Outcome::NoEntry) {
            tellNotFound(state, browser);
        }
        // The list shows the table as it is now.
        state.TypeMode[size_t(tab)] = kModeNotLoaded;
        browser.loadTable(tab + 1);
        return deleted;
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, &browser, QStringLiteral("Fehler Löschen"),
                               withFile ? QStringLiteral("Fehler beim Löschen Datei im Verzeichnis und Datensatz aus DB!")
                                        : QStringLiteral("Fehler beim Löschen Datensatz aus der Datenbank!"),
                               caught);
        return false;
    }
}

}  // namespace workflow
