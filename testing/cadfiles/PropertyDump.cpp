#include "testing/cadfiles/PropertyDump.h"

#include "platform/cad/FileProperties.h"
#include "platform/cad/PropertyItem.h"
#include "platform/cad/PropertySet.h"

#include <QDateTime>
#include <QVariant>

namespace cadfiles {

QStringList propertyDump(const QString& path)
{
    cad::FileProperties file;
    file.open(path, true);
    QStringList lines;
    for (int s = 0; s < file.count(); ++s) {
        cad::PropertySet& set = file.item(s);
        for (int i = 0; i < set.count(); ++i) {
            const cad::PropertyItem& item = set.item(i);
            const QVariant& value = item.value();
            const QString text = value.typeId() == QMetaType::QDateTime ? value.toDateTime().toString(Qt::ISODate)
                                                                         : value.toString();
            lines << set.name() + u'|' + item.name() + u'|' + QString::fromLatin1(value.typeName()) + u'|' + text;
        }
    }
    return lines;
}

QStringList propertyChanges(const QStringList& before, const QStringList& after)
{
    QStringList changes;
    for (const QString& line : after) {
        if (!before.contains(line))
            changes << u'+' + line;
    }
    for (const QString& line : before) {
        if (!after.contains(line))
            changes << u'-' + line;
    }
    return changes;
}

}  // namespace cadfiles
