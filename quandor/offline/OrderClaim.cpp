#include "quandor/offline/OrderClaim.h"

#include "common/orders/OrderClaims.h"
#include "platform/os/OpenFolder.h"
#include "quandor/offline/OrderStamping.h"

#include <QStringList>

namespace offline {

void ClaimLeases::hold(const QString& releasedPath, os::FileLease lease, std::optional<orders::ProgressRecord> protocol)
{
    const QString directory = os::splitPath(releasedPath).folder;
    if (!directories_.contains(directory))
        directories_.emplace(directory, os::OpenFolder::openRoot(directory));
    leases_.insert_or_assign(releasedPath, Held{std::move(lease), std::move(protocol)});
}

bool ClaimLeases::stands(const QString& releasedPath, const QString& claimedName) const
{
    const auto found = leases_.find(releasedPath);
    if (found == leases_.end() || !found->second.lease.held())
        return false;
    const auto directory = directories_.find(os::splitPath(releasedPath).folder);
    return directory != directories_.end() && directory->second.kind(claimedName) == os::EntryKind::File;
}

bool ClaimLeases::covers(const os::OpenFolder& folder, const QString& name) const
{
    for (const auto& [path, held] : leases_)
        if (held.lease.isOn(folder, name))
            return true;
    return false;
}

const orders::ProgressRecord* ClaimLeases::protocolOf(const QString& releasedPath) const
{
    const auto found = leases_.find(releasedPath);
    return found != leases_.end() && found->second.protocol ? &*found->second.protocol : nullptr;
}

void ClaimLeases::release(const QString& releasedPath)
{
    leases_.erase(releasedPath);
}

void ClaimLeases::clear()
{
    leases_.clear();
    directories_.clear();
}

bool ClaimIsFree(const os::OpenFolder& folder, const QString& name, const QString& executor,
                 const ClaimLeases* leases)
{
    // A new descriptor sees this program's own lease as anyone's.
    if (leases && leases->covers(folder, name))
        return true;
    switch (os::FileLease::stateOf(folder, name)) {
    case os::FileLease::State::Free:
        return true;
    case os::FileLease::State::Unknown:
        return name.endsWith(orders::kClaimMark + executor);
    case os::FileLease::State::Held:
        break;
    }
    return false;
}

bool OrderStands(const QString& releasedPath, const QString& executor, const ClaimLeases& leases)
{
    const os::PathParts parts = os::splitPath(releasedPath);
    const os::OpenFolder folder = os::OpenFolder::openRoot(parts.folder);
    return folder.kind(parts.name) == os::EntryKind::File
           || leases.covers(folder, orders::ClaimedName(parts.name, executor));
}

namespace order_claim {

    // Judges the protocol of an order claimed from its released file.
    orders::ProgressRecord judged(ProtocolPlace place)
    {
        const orders::ProtocolStanding standing = orders::JudgeProtocol(place.folder, place.name);
        return {std::move(place.folder), place.name, standing};
    }

    // Reads the protocol of an order whose claim was taken up and drops from queue the
    // rows it records done (all of them when it reads the order ended); nothing when it
    // cannot be read.
    std::optional<orders::ProgressRecord> takenUp(db::Recordset& queue, const CurrentOrder& order, ProtocolPlace place)
    {
        const orders::OrderProgress progress = orders::ReadOrderProgress(place.folder, place.name);
        if (!progress.readable)
            return std::nullopt;
        if (progress.closed)
            RemoveOrderRows(queue, order.CurrentOrderNo);
        else
            RemoveRecordedRows(queue, order.CurrentOrderNo, progress.doneRows);
        return orders::ProgressRecord(std::move(place.folder), place.name,
                                      progress.closed ? orders::ProtocolStanding::Ended : orders::ProtocolStanding::Open);
    }

}  // namespace order_claim

Claim ClaimOrder(db::Recordset& queue, const CurrentOrder& order, const QString& executor, ClaimLeases* leases)
{
    const os::PathParts parts = os::splitPath(order.CurrentOrderFile);
    const QString ours = orders::ClaimedName(parts.name, executor);
    if (leases && leases->stands(order.CurrentOrderFile, ours))
        return Claim::Ours;
    const os::OpenFolder folder = os::OpenFolder::openRoot(parts.folder);
    // This executor's own claim of an earlier run, the released file, then the claims of
    // other executors; each leased before it is renamed, so that no one sees a claim
    // without its lease while its holder lives.
    QStringList candidates{ours, parts.name};
    for (const QString& name : folder.list({{}, false}).files)
        if (name.startsWith(parts.name + orders::kClaimMark) && name != ours)
            candidates.append(name);
    for (const QString& name : candidates) {
        if (folder.kind(name) != os::EntryKind::File)
            continue;
        const bool released = name == parts.name;
        const os::FileLease::State state = os::FileLease::stateOf(folder, name);
        if (state == os::FileLease::State::Held || (state == os::FileLease::State::Unknown && !released && name != ours))
            continue;
        os::FileLease lease = os::FileLease::take(folder, name);
        // Taken by someone else meanwhile; without locks the rename alone decides.
        if (!lease.held() && state != os::FileLease::State::Unknown)
            continue;
        if (name != ours) {
            const os::WriteOutcome moved = folder.rename(name, folder, ours);
            if (moved == os::WriteOutcome::Missing || moved == os::WriteOutcome::Taken)
                continue;
            if (moved != os::WriteOutcome::Done)
                return Claim::Refused;
        }
        // Without leases the executor's own claim is this run's. Any other claim's protocol
        // is read while the claim is held, so that no one records a row meanwhile.
        const bool fresh = released || (!leases && name == ours);
        ProtocolPlace place = protocolPlaceOf(parts.folder, order);
        std::optional<orders::ProgressRecord> protocol =
            fresh ? order_claim::judged(std::move(place)) : order_claim::takenUp(queue, order, std::move(place));
        const Claim claim = fresh ? Claim::Ours : protocol ? Claim::TakenUp : Claim::Unrecorded;
        if (leases)
            leases->hold(order.CurrentOrderFile, std::move(lease), std::move(protocol));
        return claim;
    }
    return Claim::Gone;
}

}  // namespace offline
