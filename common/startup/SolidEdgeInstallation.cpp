#include "common/startup/SolidEdgeInstallation.h"

#include "platform/os/Registry.h"

#include <optional>
#include <variant>

namespace startup {

namespace {

struct InstalledVersion {
    int16_t version;
    QString key;
};

// The longest value that fits the reader's buffer of 200 characters with its terminator.
constexpr qsizetype kMaxValueLength = 199;

std::optional<InstalledVersion> firstInstalledVersion(const os::Registry& machine, std::span<const int16_t> versions)
{
    for (const int16_t version : versions) {
        const QString key =
            QStringLiteral("SOFTWARE\\Unigraphics Solutions\\Solid Edge\\Version %1\\CurrentVersion").arg(version);
        if (machine.keyExists(key))
            return InstalledVersion{version, key};
    }
    return std::nullopt;
}

// The value as text, whatever its type; nothing when it is missing or too long.
std::optional<QString> valueText(const os::Registry& machine, const QString& key, const QString& name)
{
    const std::optional<os::RegistryValue> value = machine.value(key, name);
    if (!value)
        return std::nullopt;
    const QString text = std::holds_alternative<QString>(*value) ? std::get<QString>(*value)
                                                                   : QString::number(std::get<quint32>(*value));
    if (text.size() > kMaxValueLength)
        return std::nullopt;
    return text;
}

bool readInstallationValue(const QString& name, QString& text, int16_t* solidEdgeVersion,
                           std::span<const int16_t> versions)
{
    const os::Registry machine(os::Hive::LocalMachine);
    const std::optional<InstalledVersion> installed = firstInstalledVersion(machine, versions);
    if (solidEdgeVersion)
        *solidEdgeVersion = installed ? installed->version : 0;
    if (!installed)
        return false;
    const std::optional<QString> value = valueText(machine, installed->key, name);
    if (!value)
        return false;
    text = *value;
    return true;
}

}  // namespace

bool GetSolidEdgeBuild(QString& text, int16_t& solidEdgeVersion, std::span<const int16_t> versions)
{
    return readInstallationValue(QStringLiteral("Build"), text, &solidEdgeVersion, versions);
}

bool GetSolidEdgePathName(QString& text, std::span<const int16_t> versions)
{
    return readInstallationValue(QStringLiteral("PathName"), text, nullptr, versions);
}

}  // namespace startup
