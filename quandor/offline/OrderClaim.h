#pragma once
// An executor's claim on an offline order: the released file renamed to the executor's
// claimed name (orders::ClaimedName) with a lease held on it while the order's rows run.
// The kernel ends the lease with the executor, killed or crashed, and another executor
// then takes the claim up.

#include "platform/os/FileLease.h"

#include <QString>

#include <map>

namespace os { class OpenFolder; }

namespace offline {

struct CurrentOrder;

// The leases of the claims an executor holds, by the released file's path.
class ClaimLeases {
public:
    // Keeps lease for the order of releasedPath until released.
    void hold(const QString& releasedPath, os::FileLease lease);
    // Whether a lease is kept for the order of releasedPath.
    bool holds(const QString& releasedPath) const;
    // Whether one of the leases is held on the file name of folder names now.
    bool covers(const os::OpenFolder& folder, const QString& name) const;
    // Lets go of the lease of the order of releasedPath (its order has ended here).
    void release(const QString& releasedPath);
    // Lets go of every lease (the queue is emptied).
    void clear();

private:
    std::map<QString, os::FileLease> leases_;
};

// How a claim on an order ended.
enum class Claim { Ours, Gone, Refused };

// Claims the order before its first row for executor: its released file CurrentOrderFile,
// or a claim of it whose holder has ended (this executor's own of an earlier run among
// them), leased and then renamed, never over another name, to the executor's claimed
// name, which the rows keep standing for. Ours also when the executor holds the claim
// already; Gone when the order is another live executor's or no longer there; Refused
// when the file system offers no rename that keeps names. Without leases the claim holds
// no lease (for one-off callers).
Claim ClaimOrder(const CurrentOrder& order, const QString& executor, ClaimLeases* leases);

// Whether the claimed file name of folder may be read and taken up by executor: the lease
// on it is one of executor's own leases (none: executor holds none), no lease is held on
// it, or the file system tells no locks and the claim is executor's own.
bool ClaimIsFree(const os::OpenFolder& folder, const QString& name, const QString& executor,
                 const ClaimLeases* leases = nullptr);

// Whether the order of releasedPath is still there for executor: its released file, or
// its claim standing under executor's claimed name with one of leases on it.
bool OrderStands(const QString& releasedPath, const QString& executor, const ClaimLeases& leases);

}  // namespace offline
