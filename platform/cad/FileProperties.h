#pragma once
// The file-properties object ("SolidEdge.FileProperties"): the property sets of a
// closed document file, numbered from 0 (sets and items). Opening takes the file's lock
// (shared to read, exclusive to write) and holds it until close, another open or the
// end of the object. Changes reach the file only through save; closing without saving
// leaves the file as it was.

#include "platform/cad/BeforeWrite.h"
#include "platform/cad/BulkSaves.h"
#include "platform/cad/LockedFile.h"
#include "platform/cad/PropertySets.h"
#include "platform/cad/PropertyStorage.h"

#include <QString>

#include <memory>
#include <optional>

namespace cad {

class FileProperties {
public:
    FileProperties();
    ~FileProperties();

    // Opens the document at path, read-only or for writing; a file open before is
    // closed first (unsaved changes dropped); another program's lock is waited for as
    // long as wait. Throws runtime::Error: FileNotFound, AccessDenied (locked by another
    // program; for writing also a read-only file), FileAccess (no compound file).
    void open(const QString& path, bool readOnly, std::chrono::milliseconds wait = {});
    // True while a file is open.
    bool isOpen() const { return storage_ != nullptr; }
    // True while a file is open for writing.
    bool isWritable() const { return storage_ != nullptr && !readOnly_; }
    // The path of the open file.
    QString path() const;
    // The file the open holds under its lock; zero while none is open.
    LockedFile::Identity identity() const { return file_ ? file_->identity() : LockedFile::Identity{}; }
    // The whole file as read when it was opened, under the lock still held; empty while none
    // is open.
    const QByteArray& bytes() const;

    // The number of property sets.
    int count() const;
    // The set of that number, from 0; throws runtime::Error (NotOpen, OutOfRange).
    PropertySet& item(int number);
    // The set of that name; throws runtime::Error (NotOpen, InvalidCall).
    PropertySet& item(const QString& name);
    // All sets, for code that serves the file object and the open document alike.
    PropertySets& propertySets();

    // Writes the changed sets into the file; every other stream of the file keeps its
    // bytes. Throws runtime::Error (NotOpen; InvalidCall when opened read-only;
    // FileAccess when the file cannot be written).
    void save();
    // Has every later save() call beforeWrite before it replaces the file, whichever file
    // is open then, until another is set (an empty one ends it).
    // With takeStaged, a save only stages the new bytes and hands the file to takeStaged,
    // which places them; the sets stay readable, the file is no longer open here.
    void setBeforeWrite(BeforeWrite beforeWrite, TakeStaged takeStaged = {})
    {
        beforeWrite_ = std::move(beforeWrite);
        takeStaged_ = std::move(takeStaged);
    }
    // Has every later save leave its folder's flush to run, which flushes the folders of all
    // its saves together (nullptr: each save flushes its folder, as a single save does).
    void setBulkSaves(BulkSaves* run) { bulkSaves_ = run; }
    // Releases the file and its lock, dropping unsaved changes.
    void close();

private:
    PropertyStorage& storage();

    std::optional<LockedFile> file_;
    // The bytes of the file read last: their memory serves the next file read, unless large.
    QByteArray readBuffer_;
    std::unique_ptr<PropertyStorage> storage_;
    bool readOnly_ = true;
    BeforeWrite beforeWrite_;
    TakeStaged takeStaged_;
    BulkSaves* bulkSaves_ = nullptr;
};

}  // namespace cad
