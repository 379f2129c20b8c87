#include "testing/database/SharedDatabase.h"

#include <cstdio>

namespace shared_database {

std::optional<db::Connection> openShared()
{
    const QString path = qEnvironmentVariable(kPathVariable);
    if (path.isEmpty())
        return std::nullopt;
    return db::Connection::open(path);
}

Deadline::Deadline()
    : end_(std::chrono::steady_clock::now() + std::chrono::milliseconds(qEnvironmentVariableIntValue(kRunTimeVariable)))
{
}

bool Deadline::running() const
{
    return std::chrono::steady_clock::now() < end_;
}

void reportCommitted(const QString& operation, const QString& name)
{
    std::printf("%s %s\n", qPrintable(operation), qPrintable(name));
    std::fflush(stdout);
}

}  // namespace shared_database
