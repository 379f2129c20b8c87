#pragma once
// The TIFF printer driver's values. They live in the user's registry hive, like the PDF
// writer's, so that no output changes settings of other users of the machine.

#include "platform/os/Registry.h"

#include <QString>
#include <QVariant>

#include <cstdint>

namespace output {

// The TIFF driver's settings key below HKEY_CURRENT_USER.
inline const QString kTiffDriverKey = QStringLiteral("Software\\HSM\\Generic\\Settings");
// Value types as the registry names them.
inline constexpr int kRegSz = 1;
inline constexpr int kRegDword = 4;

// Writes value into the existing key as type 1 (text) or 4 (32-bit number); 0 on
// success, kRegAccessDenied when the hive cannot be written, kRegInvalidParameter
// (nothing written) for any other type.
int32_t WriteRegistryValue(os::Registry& registry, const QString& key, const QString& valueName, int type,
                           const QVariant& value);
// Writes one value of the TIFF driver under subKey of the user's hive; true only when
// the key exists and the value was written.
bool SetTiffDriverRegistry(const QString& subKey, const QString& valueName, const QVariant& value, int type);

}  // namespace output
