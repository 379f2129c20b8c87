#include "testing/cadfiles/PropertyDump.h"

#include "platform/cad/FileProperties.h"
#include "platform/cad/PropertyItem.h"
#include "platform/cad/PropertySet.h"

#include <QDateTime>
#include <QVariant>

#include <algorithm>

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

std::string propertyChanges(const QStringList& before, const QStringList& after, const QStringList& ignored)
{
    const auto counts = [&](const QString& line) {
        return std::none_of(ignored.begin(), ignored.end(),
                            [&](const QString& item) { return line.startsWith(item + u'|'); });
    };
    QStringList changes;
    for (const QString& line : after) {
        if (!before.contains(line) && counts(line))
            changes << u'+' + line;
    }
    for (const QString& line : before) {
        if (!after.contains(line) && counts(line))
            changes << u'-' + line;
    }
    return changes.join(u'\n').toStdString();
}

}  // namespace cadfiles
