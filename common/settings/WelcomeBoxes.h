#pragma once
// The texts of the welcome boxes that the settings loaders show when they enter a new
// user's rights rows.

#include <QString>
#include <QStringList>

namespace settings {

// The six lines that grant every status, "     0 (Verfügbar)            Ja" to
// "     5 (Ungültig)               Ja".
QStringList allRightsLines();
// The welcome box's text for a new user of Brenvik and Quandor: the greeting, the user's
// name, every status granted and the finder's delete rights, lines joined by CR LF.
QString newUserWelcomeText(const QString& userName);

}  // namespace settings
