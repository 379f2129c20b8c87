#pragma once
// Every property of a closed CAD document as text, to compare a file before and after a
// store.

#include <QString>
#include <QStringList>

#include <map>
#include <string>

namespace cadfiles {

// Each item of each property set of the file as "set|item|type|value", in the file's
// order; dates keep their milliseconds, a text of more than 100 characters shows its
// first 100 with its length and digest. Throws runtime::Error when the file cannot be read.
QStringList propertyDump(const QString& path);

// The lines of after that are not in before, and the lines of before that are not in
// after, each prefixed with "+" or "-", one a line; lines of the items named in ignored
// ("set|item") are left out.
std::string propertyChanges(const QStringList& before, const QStringList& after, const QStringList& ignored = {});

// The two lines a store that changed only the title leaves in propertyChanges.
std::string titleChange(const QString& oldTitle, const QString& newTitle);

// A document's properties before a store, to tell what the store changed.
class StoreRecord {
public:
    // Reads the document's items and the bytes of its property-set streams; throws runtime::Error when it cannot.
    explicit StoreRecord(const QString& path);
    // The item changes since (propertyChanges), those of ignored left out.
    std::string itemChanges(const QStringList& ignored) const;
    // The names of the property-set streams whose bytes changed since, or that only one
    // side holds, sorted and joined by blanks.
    std::string streamsChanged() const;

private:
    QString path_;
    QStringList items_;
    std::map<QString, QByteArray> streams_;
};

}  // namespace cadfiles
