#pragma once
// The one opening of the three programs' boxes that tell that no application could be
// started for a file: it names the application of the file, for a file is no application.

#include <QString>

namespace startup {

// The words before the file's path: "Die Anwendung zur Datei".
inline const QString kApplicationOfFileText = QStringLiteral("Die Anwendung zur Datei");

}  // namespace startup
