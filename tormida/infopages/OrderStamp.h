#pragma once
// The time of a dispatch, read from the stamp at the end of its order protocol's name.

#include <QDateTime>
#include <QString>

#include <optional>

namespace infopages {

// The time stamp yymmddhhmmss before the four-character extension at the end of path
// ("…060315143022.txt" is 15 March 2006 14:30:22; the year is always 2000 + yy); none
// when the path does not end in a valid stamp and extension.
std::optional<QDateTime> dispatchTimeOf(const QString& path);

}  // namespace infopages
