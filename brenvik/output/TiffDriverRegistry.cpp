#include "brenvik/output/TiffDriverRegistry.h"

#include "common/output/RegistryWriters.h"

namespace output {

int32_t WriteRegistryValue(os::Registry& registry, const QString& key, const QString& valueName, int type,
                           const QVariant& value)
{
    bool written = false;
    if (type == kRegSz)
        written = registry.setString(key, valueName, value.toString());
    else if (type == kRegDword)
        written = registry.setNumber(key, valueName, static_cast<quint32>(value.toInt()));
    else
        return kRegInvalidParameter;
    return written ? kRegSuccess : kRegAccessDenied;
}

bool SetTiffDriverRegistry(const QString& subKey, const QString& valueName, const QVariant& value, int type)
{
    // A missing key fails the write itself, which reads the store under its lock.
    os::Registry registry(os::Hive::CurrentUser);
    return WriteRegistryValue(registry, subKey, valueName, type, value) == kRegSuccess;
}

}  // namespace output
