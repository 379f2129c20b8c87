#pragma once
// Writers of the printer drivers' registry values that every program uses: creating a
// key, setting one value, and the PDF writer's values under the current user.

#include "platform/os/Registry.h"

#include <QString>
#include <QVariant>

#include <cstdint>

namespace output {

// The PDF writer's key below HKEY_CURRENT_USER.
inline const QString kPdfWriterKey = QStringLiteral("Software\\Adobe\\Acrobat PDFWriter");

// Status codes of RegValueSet, as the system's registry calls give them.
inline constexpr int32_t kRegSuccess = 0;
inline constexpr int32_t kRegKeyNotFound = 2;      // the key does not exist
inline constexpr int32_t kRegAccessDenied = 5;     // the hive cannot be written
inline constexpr int32_t kRegInvalidParameter = 87;  // a value of a kind no registry value holds

// Creates or opens the key below root: 0 when that fails, 1 created, 2 it existed.
int32_t RegKeyCreate(os::Hive root, const QString& subKey);
// Writes a value into the existing key: a 16- or 32-bit integer as a number, a text as
// a text. 0 on success; kRegKeyNotFound without the key, kRegInvalidParameter (nothing
// written) for any other kind of value, kRegAccessDenied when the hive cannot be written
// (cause, when given, then tells why: an errno, os::Registry::error()).
int32_t RegValueSet(os::Hive root, const QString& subKey, const QString& valueName, const QVariant& value,
                    int* cause = nullptr);
// Writes a text value of the PDF writer; true when it was written, else cause (when given)
// tells why the hive could not be written (an errno; 0 for another failure).
bool SetPdfWriterValue(const QString& valueName, const QString& value, int* cause = nullptr);

}  // namespace output
