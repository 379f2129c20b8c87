#pragma once
// A worker of the several-workstations test: a disabled test that the test of several
// workstations starts as its own process on one shared database file. It learns the file
// and its running time from the environment and names each operation it committed on
// its standard output, one line each, for the starting test to check against the file.

#include "platform/db/Connection.h"

#include <QString>

#include <chrono>
#include <optional>

namespace shared_database {

// The variable that names the shared database file.
inline constexpr char kPathVariable[] = "KELVANA_SHARED_DATABASE";
// The variable that gives the worker's running time in milliseconds.
inline constexpr char kRunTimeVariable[] = "KELVANA_WORKSTATION_MS";

// The shared file opened, or nothing when the worker was not started by the test.
std::optional<db::Connection> openShared();

// Counts the worker's running time from now; running() is true until it has passed.
class Deadline {
public:
    Deadline();
    bool running() const;

private:
    std::chrono::steady_clock::time_point end_;
};

// Writes "<operation> <name>" as one line on the standard output at once.
void reportCommitted(const QString& operation, const QString& name);

}  // namespace shared_database
