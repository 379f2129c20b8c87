#pragma once
// Which files of the source tree the guards read as production code.

#include <QString>

namespace sourceguard {

// True for a test's file or a test's support (a test, its fixture or helpers): its calls
// serve the tests only.
bool isTestSupport(const QString& name);

}  // namespace sourceguard
