#pragma once
// The work and review rows of CheckInOut ("In Arbeit", "In Durchsicht") and the
// deletions of rows, for both programs. Work and review rows are written and deleted
// only while the check-in/out switch is 1. One operation's writes go in one transaction.

#include "common/workflow/Context.h"

#include <QString>

#include <cstdint>

namespace workflow {

// Writes this user's work row (kind 1) on this computer for the file, or renews one whose
// name or revision is "leer". An empty name or revision is looked up in the document
// table of the path's ending, else written as "leer"; dokuBez and revBez come back as
// written. The finder passes an empty path over. A failure is reported.
void RegisterInWork(const Context& context, QString& dokuBez, QString& revBez, const QString& dateiname,
                    const QString& filename);

// Writes this user's review row of the program's viewer for the file unless it exists.
// The creator writes an empty revision as "leer". A failure is reported.
void RegisterInReview(const Context& context, const QString& dokuBez, const QString& revBez,
                      const QString& dateiname, const QString& filename);

// Deletes the first work row of this user on this computer for the file; false after a
// reported failure (another user's lock shows the program's lock box, the row stays).
bool DeleteInWorkEntry(const Context& context, const QString& filename);

// The same for the review row of the program's viewer.
bool DeleteInReviewEntry(const Context& context, const QString& filename);

// The clean-up at start: deletes the review rows of the program's viewer on this computer,
// whatever user they name (a viewer that ended here shows nothing any more). A lock is
// skipped silently; false after another, reported failure.
bool DeleteInReviewEntriesOfMachine(const Context& context);

// Deletes every row of the kind for the file, whoever it names; false after a reported failure.
bool DeleteEntriesOfKind(const Context& context, int16_t kind, const QString& filename);

// Deletes every message row (kind above 4) of the file; false after a reported failure.
bool DeleteWorkflowEntries(const Context& context, const QString& filename);

}  // namespace workflow
