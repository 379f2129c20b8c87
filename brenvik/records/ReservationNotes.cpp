/*
 * Keeps reserved document rows from outliving the work they were made for. NoteReservation writes
 * a note with all that is needed to find the row again, and KeepReservation holds it in the state.
 * ReleaseOwnReservations releases the held ones, ReleaseLeftReservations those whose notes were
 * left in the folder. Both go through letGo and remove a note once it reports the matter settled.
 * Each note names its database, and a note of another database than the connected one is left
 * alone.
 */
#include "brenvik/records/ReservationNotes.h"

#include "brenvik/startup/BrenvikState.h"
#include "common/records/DocumentTables.h"
#include "common/records/DocumentTypes.h"
#include "common/settings/ChangeTimeSignal.h"
#include "common/startup/Failure.h"
#include "common/startup/LocalFolderTree.h"
#include "common/startup/WarningTitles.h"
#include "platform/db/Connection.h"
#include "platform/db/SamePath.h"
#include "platform/db/Transaction.h"
#include "platform/os/FilePresence.h"
#include "platform/runtime/DateText.h"

#include <optional>
#include <utility>

namespace records {

namespace reservation_notes {

// The note's head: the second form adds the identity of the file's folder.
const QByteArray kNoteHead = "Kelvana: Reservierung ohne Dokument 2";
// Still read, so that notes in the first form can be released; new notes are written with the
// other head.
const QByteArray kNoteHeadWithoutFolder = "Kelvana: Reservierung ohne Dokument 1";

// A folder's identity as a note keeps it ("device:inode"), empty for none.
QString identityText(const std::optional<os::FileIdentity>& folder)
{
    return folder ? QStringLiteral("%1:%2").arg(folder->device).arg(folder->inode) : QString();
}

std::optional<os::FileIdentity> identityOfText(const QString& text)
{
    // "2049:131" gives device 2049 and inode 131. An empty text, a missing half, a third part or a
    // half that is no number gives no identity; value() keeps a missing part from reading past the
    // list.
    const QStringList parts = text.split(u':');
    bool device = false;
    bool inode = false;
    const os::FileIdentity identity{parts.value(0).toULongLong(&device), parts.value(1).toULongLong(&inode)};
    return parts.size() == 2 && device && inode ? std::optional(identity) : std::nullopt;
}

QString notesFolder(const BrenvikState& state)
{
    return startup::workNotesFolder(state.ComputerName, QStringLiteral("Reservierungen"));
}

// A note's reservation and the database it was written in.
std::optional<std::pair<QString, NotedReservation>> readNote(const QByteArray& bytes)
{
    // The head decides how many texts follow: seven with the folder, six without. Their order is
    // the one in which NoteReservation writes them, so both must change together.
    std::optional<QStringList> texts = os::noteTexts(bytes, kNoteHead, 7);
    if (!texts)
        texts = os::noteTexts(bytes, kNoteHeadWithoutFolder, 6);
    if (!texts)
        return std::nullopt;
    const QStringList& t = *texts;
    // The first text is the database. A note in the first form has no seventh text, and value(6)
    // then gives an empty one, which becomes no folder identity.
    return std::pair{t[0], NotedReservation{t[1], t[2], t[3], t[4], t[5], identityOfText(t.value(6))}};
}

// The change-time word of a document table; empty for the special tables.
QString changeTimeWordOfTable(const QString& table)
{
    for (const DocumentKind& kind : kDocumentKinds)
        if (QString::fromUtf16(kind.word) + QStringLiteral("Tabelle") == table)
            return QString::fromUtf16(kind.changeTimeWord);
    return {};
}

// Deletes the reservation's row while it is still the reservation and no file took it
// over: false when that failed (reported) or the file's folder is out of reach.
bool letGo(BrenvikState& state, const NotedReservation& reservation)
{
    // The table name comes from a note, so it is looked up before it enters a statement. For an
    // unknown table there is nothing to delete, and true lets the note go.
    const QString table = knownDocumentTable(reservation.table);
    if (table.isEmpty())
        return true;
    try {
        const db::Connection& connection = state.DbConnection;
        db::Transaction transaction(connection);
        // Judged under the write: a file made since the note took the reservation over.
        const os::Presence presence = reservation.folder ? os::presenceAt(reservation.path, *reservation.folder)
                                                         : os::presenceAt(reservation.path);
        // Leaving here skips the commit, but no row has been changed yet. A present file settles
        // the matter as well: the row stays and the note can go.
        switch (presence) {
        case os::Presence::Unknown:
            return false;  // asked again at a later start
        case os::Presence::Present:
            return true;
        case os::Presence::Gone:
            break;
        }
        // The key alone is not enough, since the row may have been saved in the meantime. Path and
        // author must still be those noted and the change date still the zero date; otherwise no
        // row is deleted, which also counts as settled.
        const qint64 deleted = connection.execute(
            QStringLiteral("DELETE FROM ") + db::Connection::quoteIdentifier(table)
                + QStringLiteral(" WHERE DokuBez = ? AND RevBez = ? AND ") + db::samePath(QStringLiteral("filename"))
                + QStringLiteral(" AND Autor = ? AND Geaendert = ?"),
            {reservation.dokuBez, reservation.revBez, reservation.path, reservation.autor,
             runtime::isoDateTimeText(runtime::zeroDate())});
        const QString word = changeTimeWordOfTable(table);
        // Signalled just when a row went, and inside the transaction, so that the deletion and its
        // change time are committed together.
        if (deleted > 0 && !word.isEmpty())
            settings::writeChangeTime(connection, word);
        transaction.commit();
        return true;
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, state.MainWindow, startup::kModuleErrorTitle,
                               QStringLiteral("Fehler beim Löschen der Reservierung aus Datenbank!"), caught);
        return false;
    }
}

}  // namespace reservation_notes

using namespace reservation_notes;

os::HeldNote NoteReservation(const BrenvikState& state, const NotedReservation& reservation)
{
    return os::HeldNote::write(notesFolder(state),
                               os::noteText(kNoteHead, {state.DbConnection.path(), reservation.table,
                                                        reservation.dokuBez, reservation.revBez, reservation.path,
                                                        reservation.autor, identityText(reservation.folder)}));
}

void KeepReservation(BrenvikState& state, const NotedReservation& reservation, os::HeldNote note)
{
    if (!state.Reservations)
        state.Reservations = std::make_shared<HeldReservations>();
    // The database path is stored with the entry because the state may be connected to another
    // database by the time of the release.
    state.Reservations->entries.push_back({state.DbConnection.path(), reservation, std::move(note)});
}

void ReleaseOwnReservations(BrenvikState& state)
{
    if (!state.Reservations)
        return;
    // The database is compared first, so letGo does not run its DELETE on a table of the same name
    // elsewhere.
    for (HeldReservations::Entry& entry : state.Reservations->entries)
        if (state.DbConnection.isFileAt(entry.database) && letGo(state, entry.reservation))
            entry.note.remove();
    // Entries that could not be released are dropped too, but their notes were not removed.
    state.Reservations->entries.clear();
}

void ReleaseLeftReservations(BrenvikState& state)
{
    for (os::HeldNote& note : os::HeldNote::takeLeft(notesFolder(state))) {
        const auto noted = readNote(note.bytes());
        // An unreadable note is not removed either. The order matters: noted must hold a value
        // before its database is compared.
        if (noted && state.DbConnection.isFileAt(noted->first) && letGo(state, noted->second))
            note.remove();
    }
}

}  // namespace records
