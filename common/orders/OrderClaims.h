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

}  // namespace orders
