/*
 * Builds the header and the closing mark of a message's comment by joining text, without changing
 * any stored row.
 */
#include "common/workflow/MessageComment.h"

#include "platform/runtime/Clock.h"

namespace workflow {

QString commentWithHeader(const QString& comment, const QString& user)
{
    const QString header = QStringLiteral("<von: ") + user + QStringLiteral(" am: ")
                           + runtime::Clock::now().toString(QStringLiteral("dd.MM.yy hh:mm")) + QStringLiteral(">\r\n");
    // The header ends in a line break, so text typed after it starts on its own line.
    return comment.isEmpty() ? header : comment + QStringLiteral("\r\n") + header;
}

QString acceptedComment(const QString& text, const QString& user)
{
    return text + QStringLiteral("\r\n<") + user + QStringLiteral("/>");
}

}  // namespace workflow
