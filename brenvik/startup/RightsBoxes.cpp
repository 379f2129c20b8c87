#include "brenvik/startup/RightsBoxes.h"

#include "common/settings/WelcomeBoxes.h"
#include "common/startup/WelcomeText.h"

#include <QStringList>

namespace startup {

QString incompleteRightsText()
{
    const QStringList lines = welcomeGreeting(WelcomeFrame::Narrow) + QStringList{
        QString(),
        QStringLiteral("Als Anwender von Brenvik werden"),
        QStringLiteral("Ihnen alle Berechtigungen zugeteilt."),
        QString(),
        QStringLiteral("Ihre Berechtigung ist:"),
    } + settings::allRightsLines();
    return lines.join(QStringLiteral("\r\n"));
}

}  // namespace startup
