#pragma once
// The characters a file name may not contain, and the box that refuses them. A name with
// a slash or backslash names a file in another folder, never a file of the chosen one.

#include <QString>

#include <algorithm>

namespace records {

// The title and text of the box that refuses such a name.
inline const QString kForbiddenCharacterTitle = QStringLiteral("Unzulässiges Zeichen");
inline const QString kForbiddenCharacterText = QStringLiteral("Dateiname enthält unzulässiges Zeichen!");

// True when name holds one of \ / ? : * " < > |.
inline bool HasForbiddenFileNameCharacter(const QString& name)
{
    static const QString forbidden = QStringLiteral("\\/?:*\"<>|");
    return std::any_of(name.begin(), name.end(), [](QChar c) { return forbidden.contains(c); });
}

}  // namespace records
