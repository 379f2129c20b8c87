#pragma once
// The approval workflow's checks on the workbench: who may be asked to review, and
// whether a document under review may leave status 2.

#include <QString>
#include <QStringList>

struct BrenvikState;
namespace db { class Connection; }

namespace workflow {

// The registered users: the distinct Feld1 values of Ini other than '!KV_Ini', in the
// order the query gives them. May throw db::Error.
QStringList RegisteredUsers(const db::Connection& connection);

// Before the workbench's document leaves status 2 for chosen: true to go on, editor then
// naming the user an answer is due to (empty: none). A request never delivered is
// withdrawn with a warning; another user than the reviewer is asked and, going on, ends
// the review; the reviewer may not choose 1. False, with the option back on the loaded
// status, after a refusal or a reported failure.
bool CheckWorkflowStatus(BrenvikState& state, int chosen, QString& editor);

}  // namespace workflow
