#pragma once
// Failures of the CAD stand-in's automation objects. Numbers follow the run-time error
// numbers that the programs' error box shows; the source names the failing object.

#include "platform/runtime/Error.h"

#include <QString>

namespace cad {

namespace errors {
inline constexpr int InvalidCall = 5;         // unknown name, refused item, wrong state
inline constexpr int OutOfRange = 9;          // a set or item number outside the collection
inline constexpr int FileNotFound = 53;       // no file at the path
inline constexpr int FileExists = 58;         // the target of a copy exists already
inline constexpr int AccessDenied = 70;       // locked by another program, or read-only
inline constexpr int FileAccess = 75;         // not a document file, or it cannot be read or written
inline constexpr int NotOpen = 91;            // the object holds no open file
inline constexpr int CannotCreateObject = 429;  // the automation object is not available
inline constexpr int ServerUnavailable = 462;   // the running application has gone
inline constexpr int PrinterError = 482;        // the printer refused the job
}  // namespace errors

// The source shown for failures of the file-properties object.
inline const QString FilePropertiesSource = QStringLiteral("SolidEdge.FileProperties");
// The source shown for failures of the running application and its documents.
inline const QString ApplicationSource = QStringLiteral("SolidEdge.Application");
// The source shown for failures of the revision manager.
inline const QString RevisionManagerSource = QStringLiteral("RevisionManager.Application");

namespace damage {
inline const QString kDamagedFilePrefix = QStringLiteral("Die Datei ist beschädigt: ");
}  // namespace damage

// The description of a failure that a damaged document file causes: it says so first, then
// what of the file is damaged.
inline QString damagedFileText(const QString& what)
{
    return damage::kDamagedFilePrefix + what;
}

// The description of caught when the reader judged the file damaged (damagedFileText());
// empty for any other failure.
inline QString damageOf(const std::exception& caught)
{
    const auto* error = dynamic_cast<const runtime::Error*>(&caught);
    return error && error->description().startsWith(damage::kDamagedFilePrefix) ? error->description() : QString();
}

// Throws a failure of the running application or one of its documents.
[[noreturn]] inline void failApplication(int number, const QString& description)
{
    throw runtime::Error(number, ApplicationSource, description);
}

}  // namespace cad
