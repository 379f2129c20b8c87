#pragma once
// How an executor claims a released offline order: it renames the released file in the
// order directory to its claimed name (the released name, kClaimMark and the executor's
// computer), holding a lease on it while the order's rows run. The order managers tell a
// claimed order by that name.

#include <QSet>
#include <QString>

namespace orders {

// What an executor appends to a released file's name, with its computer name after it.
inline const QString kClaimMark = QStringLiteral(".in_Arbeit_");

// The name of the released file name as claimed by executor.
QString ClaimedName(const QString& name, const QString& executor);

// The released name of a file name, without the claim of an executor.
QString releasedNameOf(const QString& name);

// The released names, upper-cased, of the files in orderDirectory that an executor claimed.
QSet<QString> claimedReleasedNames(const QString& orderDirectory);
// Of those, the ones whose executor runs them: a lease is held on the claim (or the file
// system tells no locks); a claim whose executor ended waits to be taken up.
QSet<QString> runningReleasedNames(const QString& orderDirectory);

// How a deletion ended the claims of a released order.
struct ClaimRemoval {
    bool done = true;  // every claim is gone (false: one could not be deleted)
    QString heldBy;    // the computer whose executor holds a claim: then none was deleted
    QString heldPath;  // that claim
};

// Deletes every claim of the released file name of orderDirectory (its name compared
// ignoring case) whose lease is free, each leased first so that no executor takes it up
// meanwhile; deletes none when one is held (a file system that tells no locks counts as
// holding it). The leases end before the answer.
ClaimRemoval RemoveFreeClaims(const QString& orderDirectory, const QString& releasedName);

}  // namespace orders
