/*
 * Tells claimed orders by their file names and removes claims that no executor holds. The listings
 * and the removal both read the order directory anew at each call and reduce names to their
 * released form; leases on the files decide whether a claim is in use.
 */
#include "common/orders/OrderClaims.h"

#include "platform/os/FileLease.h"
#include "platform/os/OpenFolder.h"
#include "platform/runtime/Text.h"

#include <vector>

namespace orders {

QString ClaimedName(const QString& name, const QString& executor)
{
    // "PlotKVP1.kvp" claimed by "PC7" becomes "PlotKVP1.kvp.in_Arbeit_PC7".
    return name + kClaimMark + executor;
}

QString releasedNameOf(const QString& name)
{
    // Cuts at the first mark: in "PlotKVP1.kvp.in_Arbeit_PC7" it is at 12, which leaves
    // "PlotKVP1.kvp". A name without a mark comes back unchanged.
    const qsizetype claim = name.indexOf(kClaimMark);
    return claim < 0 ? name : name.left(claim);
}

namespace order_claims {

    QSet<QString> releasedNames(const QString& orderDirectory, bool runningOnly)
    {
        const os::OpenFolder folder = os::OpenFolder::openRoot(orderDirectory);
        QSet<QString> claimed;
        for (const QString& name : folder.list({{}, false}).files)
            if (name.contains(kClaimMark)
                && (!runningOnly || os::FileLease::stateOf(folder, name) != os::FileLease::State::Free))
                claimed.insert(runtime::upper(releasedNameOf(name)));
        return claimed;
    }

}  // namespace order_claims

QSet<QString> claimedReleasedNames(const QString& orderDirectory)
{
    return order_claims::releasedNames(orderDirectory, false);
}

QSet<QString> runningReleasedNames(const QString& orderDirectory)
{
    return order_claims::releasedNames(orderDirectory, true);
}

ClaimRemoval RemoveFreeClaims(const QString& orderDirectory, const QString& releasedName)
{
    const os::OpenFolder folder = os::OpenFolder::openRoot(orderDirectory);
    QStringList claims;
    // Keeps the leases until the function returns, so they still hold while the files are removed
    // below.
    std::vector<os::FileLease> leases;
    for (const QString& name : folder.list({{}, false}).files) {
        if (!name.contains(kClaimMark) || !runtime::equalsNoCase(releasedNameOf(name), releasedName))
            continue;
        os::FileLease lease = os::FileLease::take(folder, name);
        // A claim that vanished after the listing does not count as held. Returning here precedes
        // any removal and drops the leases taken so far.
        if (!lease.held() && folder.kind(name) != os::EntryKind::Missing)
            return {false, name.mid(name.indexOf(kClaimMark) + kClaimMark.size()), folder.filePath(name)};
        claims.append(name);
        leases.push_back(std::move(lease));
    }
    ClaimRemoval removal;
    for (const QString& name : claims)
        removal.done = folder.removeFile(name) && removal.done;
    return removal;
}

}  // namespace orders
