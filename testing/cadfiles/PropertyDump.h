#pragma once
// Every property of a closed CAD document as text, to compare a file before and after a
// store.

#include <QString>
#include <QStringList>

#include <string>

namespace cadfiles {

// Each item of each property set of the file as "set|item|type|value", in the file's
// order; dates keep their seconds. Throws runtime::Error when the file cannot be read.
QStringList propertyDump(const QString& path);

// The lines of after that are not in before, and the lines of before that are not in
// after, each prefixed with "+" or "-", one a line; lines of the items named in ignored
// ("set|item") are left out.
std::string propertyChanges(const QStringList& before, const QStringList& after, const QStringList& ignored = {});

}  // namespace cadfiles
