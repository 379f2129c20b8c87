#pragma once
// Every property of a closed CAD document as text, to compare a file before and after a
// store.

#include <QString>
#include <QStringList>

#include <map>
#include <string>

namespace cadfiles {

// Each item of each property set of the file as "set|item|type|value", in the file's
// order; dates keep their milliseconds, a text of more than 100 characters shows its
// first 100 with its length and digest. Throws runtime::Error when the file cannot be read.
QStringList propertyDump(const QString& path);

// The lines of after that are not in before, and the lines of before that are not in
// after, each prefixed with "+" or "-", one a line; lines of the items named in ignored
// ("set|item") are left out.
std::string propertyChanges(const QStringList& before, const QStringList& after, const QStringList& ignored = {});

// The bytes of each property-set stream of the file, by stream name without its leading
// control character. Throws runtime::Error when the file cannot be read.
std::map<QString, QByteArray> propertyStreams(const QString& path);

// The names of the streams whose bytes differ or that only one side holds, sorted and
// joined by blanks.
std::string streamChanges(const std::map<QString, QByteArray>& before, const std::map<QString, QByteArray>& after);

}  // namespace cadfiles
