#pragma once
// Setting a copy or dispatch order done or open again in its protocol: the header's digit
// is checked anew, the protocol stamped, and for a done order its order folder deleted
// afterwards; a folder that stays puts the protocol back as it was.

#include "platform/os/SharedFolders.h"

#include <QDateTime>
#include <QString>

#include <functional>

namespace orderoverview {

// The warning that an order folder could not be deleted and the status stayed open.
QString FolderKeptText();

enum class StatusChange {
    Changed,           // stamped (and the folder gone)
    ChangedMeanwhile,  // the digit was no longer the one shown: nothing written
    FolderKept,        // the folder could not be deleted: the protocol is as it was
    Failed,            // the protocol could not be read or rewritten: as it was
};

struct StatusRequest {
    QString protocol;        // full path of the protocol
    int shownDigit = 0;      // the status the overview showed: 0 open, 1 done
    bool done = true;        // set done (1) or open again (0)
    QString orderFolder;     // deleted after a done stamp when it exists; "" for none
    QString orderDirectory;  // the folder may only be deleted below it
    QDateTime now;
    std::function<bool(const QString& folder, const QString& orderDirectory)> deleteFolder = os::removeUnder;
};

// Carries the change out; see StatusChange. A protocol that does not lie below the order
// directory is not touched (Failed). Failed leaves errno telling why (0 where the protocol
// or its place, not the system, is at fault).
StatusChange ChangeProtocolStatus(const StatusRequest& request);

}  // namespace orderoverview
