/*
 * Swaps TMPDIR for the whole process; a separate flag records whether it was set, since qgetenv
 * returns an empty value for both unset and empty.
 */
#include "testing/core/ScopedTemporaryFolder.h"

#include <QDir>
#include <QFile>

ScopedTemporaryFolder::ScopedTemporaryFolder(const QString& folder)
    : previous_(qgetenv("TMPDIR")), hadPrevious_(qEnvironmentVariableIsSet("TMPDIR"))
{
    QDir().mkpath(folder);
    qputenv("TMPDIR", QFile::encodeName(folder));
}

ScopedTemporaryFolder::~ScopedTemporaryFolder()
{
    if (hadPrevious_)
        qputenv("TMPDIR", previous_);
    else
        qunsetenv("TMPDIR");
}
