#pragma once
// The rows of forwarded documents and the message list's deletions and comment look-up.
// They do not look at the check-in/out switch.

#include "common/workflow/Context.h"

#include <QString>

#include <cstdint>

namespace workflow {

// Forwards the file from this user to the recipient: a new row of the kind, or every
// earlier forwarding of the file to that recipient (90, 91, 92) takes the kind, name,
// revision and comment again, keeping its time. The finder asks before it overwrites a
// delivered row (91); No stops there. A failure is reported.
void RegisterForwarding(const Context& context, int16_t kind, const QString& dokuBez, const QString& revBez,
                        const QString& dateiname, const QString& recipient, const QString& filename);

// Deletes the messages of the kind from the sender about the file that are addressed to
// this user. A failure is reported.
void DeleteMessage(const Context& context, int16_t kind, const QString& sender, const QString& filename);

// The comment of the last row of the file whose kind is above the given one (the finder:
// only rows addressed to this user); empty when none, or after a failure.
QString ReadComments(const Context& context, int16_t kind, const QString& filename);

}  // namespace workflow
