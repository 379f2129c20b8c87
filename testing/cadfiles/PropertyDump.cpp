/*
 * Makes two states of a document's properties comparable: propertyDump gives the decoded values as
 * lines of set, item, type and value, propertyStreams the raw bytes. StoreRecord takes both when
 * it is constructed, and its two queries read the file again at each call, so a record must be
 * made before the store it is to judge. Both queries give an empty string when they find no
 * change.
 */
#include "testing/cadfiles/PropertyDump.h"

#include "platform/cad/CompoundFile.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/PropertyItem.h"
#include "platform/cad/PropertySet.h"
#include "platform/runtime/Error.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QVariant>

#include <algorithm>

namespace cadfiles {

namespace {

// Characters of a long value the dump shows before its length and digest.
constexpr qsizetype kShownLength = 100;

// The bytes of each property-set stream of the file, by stream name without its leading
// control character.
std::map<QString, QByteArray> propertyStreams(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw runtime::Error(53, QStringLiteral("Test"), QStringLiteral("Datei nicht lesbar: ") + path);
    const cad::CompoundFile container(file.readAll(), path);
    std::map<QString, QByteArray> streams;
    for (auto& [name, bytes] : container.streamsStartingWith(QString(QChar(5))))
        streams.emplace(name.mid(1), std::move(bytes));
    return streams;
}

// The names of the streams whose bytes differ or that only one side holds, sorted and
// joined by blanks.
std::string streamChanges(const std::map<QString, QByteArray>& before, const std::map<QString, QByteArray>& after)
{
    QStringList names;
    // The first pass finds changed and vanished streams, the second only new ones, so no name
    // comes twice: A and B before, a changed B and a C after give "A B C".
    for (const auto& [name, bytes] : before) {
        const auto other = after.find(name);
        if (other == after.end() || other->second != bytes)
            names << name;
    }
    for (const auto& [name, bytes] : after) {
        if (!before.contains(name))
            names << name;
    }
    names.sort();
    return names.join(u' ').toStdString();
}

}  // namespace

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
            QString text = value.typeId() == QMetaType::QDateTime ? value.toDateTime().toString(Qt::ISODateWithMs)
                                                                   : value.toString();
            // Length and digest are those of the full text, so two values that differ only after
            // character 100 still give different lines.
            if (text.size() > kShownLength)
                text = text.left(kShownLength) + QStringLiteral("… (%1 Zeichen, %2)").arg(text.size()).arg(
                           QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex()));
            lines << set.name() + u'|' + item.name() + u'|' + QString::fromLatin1(value.typeName()) + u'|' + text;
        }
    }
    return lines;
}

// Lines are compared by membership, not position, so a new order is no change and neither is a
// further copy of a line. A changed value gives two lines, the new one with + and the old one with
// -, and the + lines come first.
std::string propertyChanges(const QStringList& before, const QStringList& after, const QStringList& ignored)
{
    const auto counts = [&](const QString& line) {
        // The added | makes an ignored entry match a whole name: "Custom|Hauptwert a" does not
        // hide a line of "Custom|Hauptwert ab".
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

// The text propertyChanges gives when only the title changed, in its order of + before -. It fits
// titles of up to 100 characters, as propertyDump shortens longer ones.
std::string titleChange(const QString& oldTitle, const QString& newTitle)
{
    const QString lines = QStringLiteral("+SummaryInformation|Title|QString|") + newTitle
                          + QStringLiteral("\n-SummaryInformation|Title|QString|") + oldTitle;
    return lines.toStdString();
}

StoreRecord::StoreRecord(const QString& path)
    : path_(path), items_(propertyDump(path)), streams_(propertyStreams(path))
{
}

std::string StoreRecord::itemChanges(const QStringList& ignored) const
{
    return propertyChanges(items_, propertyDump(path_), ignored);
}

// Compares stored bytes, so it also sees a rewrite that leaves the decoded values the same, such
// as one in another code page.
std::string StoreRecord::streamsChanged() const
{
    return streamChanges(streams_, propertyStreams(path_));
}

}  // namespace cadfiles
