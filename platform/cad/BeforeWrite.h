#pragma once
// What a writer of document files is told right before it replaces a file: the path of
// the file its lock holds (links resolved, so one file has one path however it was
// reached), its bytes as they stand under its exclusive lock and the bytes about to take
// their place, so that a journal can keep what puts the file back. A throw stops the write.

#include <QByteArray>
#include <QString>

#include <functional>

namespace cad {

using BeforeWrite = std::function<void(const QString& path, const QByteArray& before, const QByteArray& after)>;

class LockedFile;
// What takes over a saved file whose new bytes are only staged beside it (LockedFile::stage),
// so that it places them once the journal that knows of them has reached the disk. Holding
// the file keeps it locked; a throw drops the staged bytes and fails the save.
using TakeStaged = std::function<void(LockedFile&& staged)>;

}  // namespace cad
