/*
 * Raises two run-time failures, numbers 9 and 13, as runtime::Error with a shared source name and
 * a German message text.
 */
#include "common/fileprops/ValueErrors.h"

#include "platform/runtime/Error.h"

#include <QString>

namespace fileprops {

namespace {

const QString kSource = QStringLiteral("Kelvana");

}  // namespace

void failOutOfRange()
{
    throw runtime::Error(9, kSource, QStringLiteral("Index außerhalb des gültigen Bereichs"));
}

void failTypeMismatch()
{
    throw runtime::Error(13, kSource, QStringLiteral("Typen unverträglich"));
}

}  // namespace fileprops
