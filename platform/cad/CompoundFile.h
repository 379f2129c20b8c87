#pragma once
// An OLE compound file held in memory: its top-level streams are read by the file's own
// tables, and a copy can be written (by libgsf) in which some top-level streams are
// replaced, added or removed while every other stream and storage is copied byte for byte.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

struct _GsfInfile;

namespace cad {

class CompoundFile {
public:
    // Changes for rewritten(): a stream name with its new bytes, or nothing to remove it.
    using Changes = std::map<QString, std::optional<QByteArray>>;

    // Reads the container's directory; throws runtime::Error (FileAccess, with source) when
    // the bytes are no compound file.
    CompoundFile(QByteArray bytes, const QString& source);
    ~CompoundFile();
    CompoundFile(const CompoundFile&) = delete;
    CompoundFile& operator=(const CompoundFile&) = delete;

    // The bytes of the file.
    const QByteArray& bytes() const;
    // The names of the top-level streams (storages left out), in directory order.
    QStringList streamNames() const;
    // The bytes of a top-level stream, or nothing when there is no such stream; throws
    // runtime::Error (FileAccess, a damaged file) when the file does not hold them.
    std::optional<QByteArray> stream(const QString& name) const;
    // The top-level streams whose names start with prefix, with their bytes, in
    // directory order.
    std::vector<std::pair<QString, QByteArray>> streamsStartingWith(const QString& prefix) const;
    // Calls visit with the name and bytes of each top-level stream whose name starts with
    // prefix, in directory order, without copying the bytes where they stand together in the
    // file, nor the name: they last only for the call. A stream that cannot be read comes
    // without bytes.
    void visitStreamsStartingWith(QStringView prefix,
                                  const std::function<void(QStringView, QByteArrayView)>& visit) const;
    // Whether libgsf reads every storage and stream that the file's own directory lists
    // (names, kinds and sizes alike), each stream whole: false for a damaged structure.
    bool isWhole() const;
    // A copy of the whole file, in sectors of its size, with the changes applied to its
    // top-level streams. Throws runtime::Error (FileAccess, a damaged file) when the file is
    // not whole: the copy would lose what libgsf cannot read.
    QByteArray rewritten(const Changes& changes) const;

    // A new compound file holding the given top-level streams in this order.
    static QByteArray create(const std::vector<std::pair<QString, QByteArray>>& streams);

private:
    // libgsf's reading of the file, made at the first need; throws as the constructor.
    ::_GsfInfile* gsfRoot() const;

    struct Data;
    std::unique_ptr<Data> data_;
};

}  // namespace cad
