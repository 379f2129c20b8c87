#pragma once
// The comment thread of a workflow message as both programs' message dialogs continue it:
// the sender's header line when the dialog opens, and the closing mark when he accepts.

#include <QString>

namespace workflow {

// The comment with the header "<von: user am: dd.mm.yy hh:mm>" and a line break on a line
// of its own after it; an empty comment gives the header alone.
QString commentWithHeader(const QString& comment, const QString& user);

// The accepted text closed by a line "<user/>".
QString acceptedComment(const QString& text, const QString& user);

}  // namespace workflow
