#pragma once
// An executor's claim on an offline order: the released file renamed to the executor's
// claimed name (orders::ClaimedName) with a lease held on it while the order's rows run.
// The kernel ends the lease with the executor, killed or crashed, and another executor
// then takes the claim up. The claim keeps the order's protocol as found when it was
// taken, so that each done row is recorded there without finding it again.

#include "common/orders/OrderProgress.h"
#include "platform/os/FileLease.h"

#include <QString>

#include <map>
#include <optional>

namespace db { class Recordset; }

namespace offline {

struct CurrentOrder;

// The leases of the claims an executor holds, by the released file's path, each with its
// order's protocol, and the order directories they lie in, each opened once.
class ClaimLeases {
public:
    // Keeps lease for the order of releasedPath until released, with its protocol as found.
    void hold(const QString& releasedPath, os::FileLease lease, std::optional<orders::ProgressRecord> protocol = std::nullopt);
    // Whether a lease is kept for the order of releasedPath and its claim claimedName still
    // stands in the order directory.
    bool stands(const QString& releasedPath, const QString& claimedName) const;
    // Whether one of the leases is held on the file name of folder names now.
    bool covers(const os::OpenFolder& folder, const QString& name) const;
    // The protocol of the order of releasedPath as found when it was claimed; nothing
    // when no claim of it is kept.
    const orders::ProgressRecord* protocolOf(const QString& releasedPath) const;
    // Lets go of the lease of the order of releasedPath (its order has ended here).
    void release(const QString& releasedPath);
    // Lets go of every lease (the queue is emptied).
    void clear();

private:
    struct Held {
        os::FileLease lease;
        std::optional<orders::ProgressRecord> protocol;
    };
    std::map<QString, Held> leases_;
    std::map<QString, os::OpenFolder> directories_;  // by path
};

// How a claim on an order ended.
enum class Claim { Ours, TakenUp, Unrecorded, Gone, Refused };

// Claims the order before its first row for executor: its released file CurrentOrderFile,
// or a claim of it whose holder has ended (this executor's own of an earlier run among
// them), leased and then renamed, never over another name, to the executor's claimed
// name, which the rows keep standing for; its protocol is found and judged then. Ours
// when the released file was taken or the executor holds the claim already. A claim
// taken that this run did not hold has its protocol read while it is held: the order's
// queued rows that it records done leave queue, all of them when it reads the order
// ended (TakenUp), and none when it cannot be read (Unrecorded: what ran is unknown).
// Gone when the order is another live executor's or no longer there; Refused when the
// file system offers no rename that keeps names. Without leases the claim holds no lease
// and the executor's own claim counts as this run's (for one-off callers).
Claim ClaimOrder(db::Recordset& queue, const CurrentOrder& order, const QString& executor, ClaimLeases* leases);

// Whether the claimed file name of folder may be read and taken up by executor: the lease
// on it is one of executor's own leases (none: executor holds none), no lease is held on
// it, or the file system tells no locks and the claim is executor's own.
bool ClaimIsFree(const os::OpenFolder& folder, const QString& name, const QString& executor,
                 const ClaimLeases* leases = nullptr);

// Whether the order of releasedPath is still there for executor: its released file, or
// its claim standing under executor's claimed name with one of leases on it.
bool OrderStands(const QString& releasedPath, const QString& executor, const ClaimLeases& leases);

}  // namespace offline
