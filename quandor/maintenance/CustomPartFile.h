#pragma once
// Test helper: part files with user-defined (custom) properties, written and read back.

#include "platform/cad/DocumentFile.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/PropertySchema.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// Writes a part file at path with the custom properties (name, value); gives path.
inline QString writeCustomPart(const QString& path, const QList<std::pair<QString, QString>>& custom)
{
    cad::DocumentFile file(cad::DocumentType::Part);
    for (const auto& [property, value] : custom)
        file.properties().item(QString::fromUtf16(cad::sets::Custom)).add(property, value);
    file.save(path);
    return path;
}

// The custom properties of the file at path as "name=value", in the file's order.
inline QStringList customPropertiesOf(const QString& path)
{
    cad::FileProperties file;
    file.open(path, true);
    QStringList found;
    cad::PropertySet& custom = file.item(QString::fromUtf16(cad::sets::Custom));
    for (int i = 0; i < custom.count(); ++i)
        found.append(custom.item(i).name() + '=' + custom.item(i).value().toString());
    return found;
}
