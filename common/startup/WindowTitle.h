#pragma once
// The title convention of the suite's main windows: the database path, four blanks,
// the program's name, " Version " and the version; the programs find each other by it.

#include <QString>

namespace startup {

// The suite's version as major.minor.revision.
inline QString suiteVersion() { return QStringLiteral(KELVANA_VERSION); }

// "<dbPath>    <program> Version <major.minor.revision>".
inline QString mainWindowTitle(const QString& dbPath, const QString& program)
{
    return dbPath + QStringLiteral("    ") + program + QStringLiteral(" Version ") + suiteVersion();
}

// The text by which a program's main window is found in a title: "<program> Version 2"
// (compared case-sensitively, anywhere in the title; it fixes the major version).
inline QString searchText(const QString& program)
{
    return program + QStringLiteral(" Version 2");
}

}  // namespace startup
