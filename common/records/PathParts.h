#pragma once
// Taking a path apart as text: folder part, file-name part and the "!" suffix that the
// CAD system appends to some full names. Slash and backslash both separate; the text
// alone counts, the file system is not asked.

#include <QString>

namespace records {

// The text before the last separator; empty when there is none or it is the first character.
QString PathOfFile(const QString& path);
// The text after the last separator; the whole text without one, empty when it ends in one.
QString FileNameOfPath(const QString& path);
// The same as a part of path, without a copy: valid as long as path's text is.
QStringView FileNameOfPath(QStringView path);
// The path with a "!" suffix of its last component cut ("a.asm!Master" -> "a.asm");
// a "!" in a folder name stays.
QString CutMasterSuffix(const QString& name);

}  // namespace records
