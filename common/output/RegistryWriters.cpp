/*
 * Creates registry keys and writes single values, turning the store's answers into status codes.
 * RegValueSet picks the kind of write from the type held by the QVariant, and SetPdfWriterValue
 * reduces its status to a bool for one fixed key.
 */
#include "common/output/RegistryWriters.h"

#include <QMetaType>

namespace output {

int32_t RegKeyCreate(os::Hive root, const QString& subKey)
{
    switch (os::Registry(root).createKey(subKey)) {
    case os::KeyDisposition::CreatedNew:
        return 1;
    case os::KeyDisposition::OpenedExisting:
        return 2;
    case os::KeyDisposition::Failed:
        break;
    }
    return 0;
}

int32_t RegValueSet(os::Hive root, const QString& subKey, const QString& valueName, const QVariant& value, int* cause)
{
    os::Registry registry(root);
    if (cause != nullptr)
        *cause = 0;
    // The key is looked for by the write itself, under the store's lock.
    bool written = false;
    switch (value.metaType().id()) {
    case QMetaType::Short:
    case QMetaType::Int:
        // A negative number is stored as its unsigned 32-bit pattern: -1 becomes 4294967295.
        written = registry.setNumber(subKey, valueName, static_cast<quint32>(value.toInt()));
        break;
    case QMetaType::QString:
        written = registry.setString(subKey, valueName, value.toString());
        break;
    default:
        // Nothing is written here, and a missing key is reported ahead of the unsuitable type.
        return registry.keyExists(subKey) ? kRegInvalidParameter : kRegKeyNotFound;
    }
    if (written)
        return kRegSuccess;
    if (cause != nullptr)
        *cause = registry.error();
    // A failed write with error 0 is taken as a missing key; another error number means the hive
    // refused the write.
    return registry.error() == 0 ? kRegKeyNotFound : kRegAccessDenied;
}

bool SetPdfWriterValue(const QString& valueName, const QString& value, int* cause)
{
    return RegValueSet(os::Hive::CurrentUser, kPdfWriterKey, valueName, value, cause) == kRegSuccess;
}

}  // namespace output
