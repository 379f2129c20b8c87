#pragma once
// Which source files of the tree are tests or test support, left out of the guards over
// the production code.

#include <QString>

namespace sourceguard {

// Whether the file named (a path or a name) is a test or test support: a "_test.cpp", a
// "Test"/"Tests", a "Fixture", a hooks' "Recorder" or a "TestTree"/"TestTable" header or source.
bool isTestSupport(const QString& name);

}  // namespace sourceguard
