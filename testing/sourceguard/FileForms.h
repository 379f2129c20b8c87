#pragma once
// The file operations that C++ source calls, found as the compiler sees them (CppTokens.h),
// for the guards over the code: each form is named ("QFile::rename", "QSaveFile",
// "::open for writing", …), with the types of the variables and members that the headers
// the code includes declare, those reached through other headers included.

#include <QDir>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace sourceguard {

// The forms a guard looks for.
enum class FileForms {
    // Operations on a path, which follow links and may replace: the shared folders' guard.
    PathOperations,
    // Writes of a file by another road than platform/os's one writer that the text shows: the
    // modes files are opened with, the writers given a path, system calls made by their number,
    // SQL that copies a database out or attaches one.
    Writes,
};

// "line: form" for each form of the set in text, in the order of the code ("line: form in
// function" when inFunction, FunctionNames.h); headers are the texts of the headers text
// includes (their declarations give variables and members types).
QStringList fileForms(const QString& text, FileForms set, const QStringList& headers = {}, bool inFunction = false);

// The text of a header of the tree by the name an include gives it; nothing for a header
// that is not the tree's (Qt's, the system's).
using HeaderSource = std::function<std::optional<QString>(const QString& name)>;

// The headers of the source tree at source.
HeaderSource treeHeaders(const QDir& source);
// The headers of a small tree given as texts by their include names (a guard's own cases).
HeaderSource headersOf(const QHash<QString, QString>& tree);

// The texts of the headers that text includes, directly or through the headers it
// includes, each once, as headers finds them.
QStringList includedHeaders(const QString& text, const HeaderSource& headers);

}  // namespace sourceguard
