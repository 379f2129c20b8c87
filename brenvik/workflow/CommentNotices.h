#pragma once
// The notices that open the comment dialog before a review request, a reviewer's answer
// or a forwarded document is written: they tell the sender that the message reaches its
// addressee only after he has closed the document.

#include <QString>

struct BrenvikState;

namespace workflow {

// The notice to the reviewer of a request (stamp "Zur Prüfung"); true when confirmed,
// MessageComment then holds the comment.
bool NoticeForReviewer(BrenvikState& state, const QString& reviewer);

// The notice to the editor of a reviewer's answer, stamped after the status option chosen
// on the workbench; true when confirmed.
bool NoticeForEditor(BrenvikState& state, const QString& editor);

// The notice to the recipient of a forwarded document, continuing the comment thread of
// earlier forwardings of the workbench's file; true when confirmed.
bool NoticeForRecipient(BrenvikState& state, const QString& recipient);

}  // namespace workflow
