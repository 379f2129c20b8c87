/*
 * Reads a locked document whole and serves its property sets from memory until it is closed.
 * Access to the sets goes through storage(), which throws while nothing is open. Saving puts the
 * changed streams into the container as it now stands on disk, then either replaces the file or
 * stages it and hands it over together with its lock.
 */
#include "platform/cad/FileProperties.h"

#include "platform/cad/CadError.h"
#include "platform/cad/CompoundFile.h"

namespace cad {

namespace {

// Up to this size the memory of a file read serves the next one.
constexpr qsizetype kKeptReadBuffer = qsizetype(1) << 20;

runtime::Error notOpen()
{
    return runtime::Error(errors::NotOpen, FilePropertiesSource, QStringLiteral("Es ist keine Datei geöffnet."));
}

}  // namespace

FileProperties::FileProperties() = default;
FileProperties::~FileProperties() = default;

void FileProperties::open(const QString& path, bool readOnly, std::chrono::milliseconds wait)
{
    close();
    // The file stays in a local until its contents are parsed: if a step below throws, the lock
    // goes with the local and the object stays closed.
    LockedFile file = LockedFile::open(path, readOnly ? LockedFile::Access::Read : LockedFile::Access::Write,
                                       FilePropertiesSource, wait);
    file.readAll(readBuffer_);
    const CompoundFile container(readBuffer_, FilePropertiesSource);
    storage_ = std::make_unique<PropertyStorage>(container, 0);
    file_.emplace(std::move(file));
    readOnly_ = readOnly;
}

QString FileProperties::path() const
{
    return file_ ? file_->path() : QString();
}

const QByteArray& FileProperties::bytes() const
{
    static const QByteArray none;
    return file_ ? readBuffer_ : none;
}

PropertyStorage& FileProperties::storage()
{
    if (!storage_)
        throw notOpen();
    return *storage_;
}

int FileProperties::count() const
{
    return storage_ ? storage_->sets().count() : 0;
}

PropertySet& FileProperties::item(int number)
{
    return storage().sets().item(number);
}

PropertySet& FileProperties::item(const QString& name)
{
    return storage().sets().item(name);
}

PropertySets& FileProperties::propertySets()
{
    return storage().sets();
}

void FileProperties::save()
{
    PropertyStorage& sets = storage();
    // file_ is set whenever this branch runs, since only a file opened for writing gets as far as
    // the handover that empties it.
    if (readOnly_)
        throw runtime::Error(errors::InvalidCall, FilePropertiesSource,
                             QStringLiteral("Die Datei ist nur zum Lesen geöffnet: ") + file_->path());
    const CompoundFile::Changes changes = sets.changedStreams();
    if (changes.empty())
        return;
    // A file handed over staged is not open here any more.
    if (!file_)
        throw notOpen();
    // An earlier save may have replaced the file since it was opened, so its bytes are read again
    // instead of taken from readBuffer_.
    const QByteArray before = file_->readAll();
    const QByteArray after = CompoundFile(before, FilePropertiesSource).rewritten(changes);
    if (beforeWrite_)
        beforeWrite_(file_->target(), before, after);
    if (!takeStaged_) {
        file_->replace(after, bulkSaves_ != nullptr ? bulkSaves_->folders() : nullptr);
        sets.markSaved();
        return;
    }
    file_->stage(after);
    // file_ is emptied before the callback runs, while storage_ stays and keeps the sets readable.
    // If the callback throws, markSaved is not reached.
    LockedFile staged = std::move(*file_);
    file_.reset();
    takeStaged_(std::move(staged));
    sets.markSaved();
}

void FileProperties::close()
{
    storage_.reset();
    file_.reset();
    readOnly_ = true;
    if (readBuffer_.capacity() > kKeptReadBuffer)
        readBuffer_ = QByteArray();
}

}  // namespace cad
