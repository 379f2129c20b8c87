#pragma once
// The box of a new file whose name another user took while the file was being made: the
// file found there stays as it is, and nothing was made.

#include <QString>

namespace records {

// What a refused new file was to become.
enum class NotMade { RevisionOrCopy, Document };

// The text naming the file at path that was made meanwhile and is left alone, and what was
// not made.
QString NameTakenMeanwhileText(const QString& path, NotMade what);

}  // namespace records
