#include "common/startup/WelcomeText.h"

namespace startup {

QStringList welcomeGreeting(WelcomeFrame frame)
{
    const bool wide = frame == WelcomeFrame::Wide;
    const QString stars(wide ? 46 : frame == WelcomeFrame::Long ? 44 : 31, u'*');
    const QString indent(wide ? 30 : 17, u' ');
    return {
        stars,
        QString(),
        indent + QStringLiteral("W i l l k o m m e n"),
        QString(),
        indent + QString(9, u' ') + QStringLiteral("bei"),
        QString(),
        indent + QStringLiteral("K e l v a n a"),
        QString(),
        stars,
    };
}

QStringList newUserWelcomeLines(WelcomeFrame frame, const QString& userName)
{
    return welcomeGreeting(frame) + QStringList{
                                        QString(),
                                        QStringLiteral("Sie werden als Anwender:"),
                                        QString(),
                                        userName,
                                        QString(),
                                        QStringLiteral("in Kelvana angemeldet."),
                                        QString(),
                                        QStringLiteral("Ihre Berechtigung ist:"),
                                    };
}

}  // namespace startup
