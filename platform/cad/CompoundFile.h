#pragma once
// An OLE compound file held in memory (libgsf underneath): its top-level streams can be
// read, and a copy can be written in which some top-level streams are replaced, added
// or removed while every other stream and storage is copied byte for byte.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUtf8StringView>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace cad {

class CompoundFile {
public:
    // Changes for rewritten(): a stream name with its new bytes, or nothing to remove it.
    using Changes = std::map<QString, std::optional<QByteArray>>;

    // Parses the container; throws runtime::Error (FileAccess, with source) when the
    // bytes are no compound file.
    CompoundFile(QByteArray bytes, const QString& source);
    ~CompoundFile();
    CompoundFile(const CompoundFile&) = delete;
    CompoundFile& operator=(const CompoundFile&) = delete;

    // The names of the top-level streams (storages left out), in directory order.
    QStringList streamNames() const;
    // The bytes of a top-level stream, or nothing when there is no such stream.
    std::optional<QByteArray> stream(const QString& name) const;
    // The top-level streams whose names start with prefix, with their bytes, in
    // directory order.
    std::vector<std::pair<QString, QByteArray>> streamsStartingWith(const QString& prefix) const;
    // Calls visit with the name and bytes of each top-level stream whose name starts with
    // prefix (UTF-8), in directory order, without copying them: name and bytes last only
    // for the call. A stream that cannot be read comes without bytes.
    void visitStreamsStartingWith(QByteArrayView prefix,
                                  const std::function<void(QUtf8StringView, QByteArrayView)>& visit) const;
    // Whether libgsf reads every storage and stream that the file's own directory lists
    // (names, kinds and sizes alike), each stream whole: false for a damaged structure.
    bool isWhole() const;
    // A copy of the whole file with the changes applied to its top-level streams. Throws
    // runtime::Error (FileAccess, a damaged file) when the file is not whole: the copy
    // would lose what libgsf cannot read.
    QByteArray rewritten(const Changes& changes) const;

    // A new compound file holding the given top-level streams in this order.
    static QByteArray create(const std::vector<std::pair<QString, QByteArray>>& streams);

private:
    struct Data;
    std::unique_ptr<Data> data_;
};

}  // namespace cad
