#pragma once
// The reservations this Brenvik makes, noted while they wait for their document, so that a
// reservation no file took over is let go when Brenvik closes and, after a kill, at its
// next start. Each is a held note of this user on this computer (platform/os/HeldNote.h)
// written before its row. A row is let go only while it still is the reservation: its
// key, its path (compared by its bytes), its author, never stored since (Geaendert the
// zero date), and no file at its path; a folder out of reach keeps it for a later start, as
// does an empty one, unless it is the very folder that was noted (a share's mount point left
// empty is another).

#include "platform/os/HeldNote.h"
#include "platform/os/OpenFolder.h"

#include <QString>

#include <optional>
#include <vector>

struct BrenvikState;

namespace records {

// A reservation's row as it was written, and the folder its file goes to as it stood then.
struct NotedReservation {
    QString table;
    QString dokuBez;
    QString revBez;
    QString path;
    QString autor;
    std::optional<os::FileIdentity> folder{};  // nothing when the folder could not be opened
};

// The reservations of this run, each with its note (not held when it could not be written).
struct HeldReservations {
    struct Entry {
        QString database;  // the file of the database the row was written in
        NotedReservation reservation;
        os::HeldNote note;
    };
    std::vector<Entry> entries;
};

// Notes the reservation about to be written; the note is the run's own until it is
// dropped (the reservation refused) or kept (the row written).
os::HeldNote NoteReservation(const BrenvikState& state, const NotedReservation& reservation);
// Keeps the note of a written reservation with the run's other reservations.
void KeepReservation(BrenvikState& state, const NotedReservation& reservation, os::HeldNote note);

// Brenvik closes: lets go of this run's reservations on the open database that no file
// took over; a failure is reported and keeps the note for the next start, as does a
// reservation on another database.
void ReleaseOwnReservations(BrenvikState& state);
// Brenvik starts: lets go of the reservations that ended runs of this user on this
// computer left without a file; a failure is reported and keeps the note.
void ReleaseLeftReservations(BrenvikState& state);

}  // namespace records
