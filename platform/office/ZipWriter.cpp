#include "platform/office/ZipWriter.h"

#include "platform/office/ZipPasswordLimit.h"
#include "platform/os/NewFile.h"
#include "platform/os/OpenFolder.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/SystemErrorText.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <exception>
#include <utility>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

namespace office {

namespace zip_writer {

const QString kSource = QStringLiteral("Zip-Archiv");
constexpr int kFileNotFound = 53;
constexpr int kFileAlreadyExists = 58;

[[noreturn]] void fail(const QString& description)
{
    throw runtime::Error(-1, kSource, description);
}

QString describe(zip_error_t* error)
{
    return QString::fromUtf8(zip_error_strerror(error));
}

// The archive at target that could not be made or written: text with target for %1 and
// libzip's words for error for %2, and the system's word for it as the cause where the
// system refused (a full disk).
[[noreturn]] void fail(const QString& text, const QString& target, zip_error_t* error)
{
    const int system = zip_error_system_type(error) == ZIP_ET_SYS ? zip_error_code_system(error) : 0;
    throw runtime::systemError(-1, kSource, text.arg(target, describe(error)), system);
}

// One planned file: where the door finds it and what it was when it was added.
struct Entry {
    std::shared_ptr<const os::OpenFolder> folder;
    QString relative;
    QString name;
    dev_t device = 0;
    ino_t inode = 0;
    zip_uint64_t size = 0;
    time_t modified = 0;
    struct timespec changed {};
};

// Whether status is still the planned file as it was when added: same file, size and
// change time (a rewrite in place of the same size changes only the latter).
bool isPlanned(const Entry& entry, const struct stat& status)
{
    return status.st_dev == entry.device && status.st_ino == entry.inode && zip_uint64_t(status.st_size) == entry.size
           && status.st_ctim.tv_sec == entry.changed.tv_sec && status.st_ctim.tv_nsec == entry.changed.tv_nsec;
}

// The key of an entry name as Windows compares names: each UTF-16 unit mapped to its simple
// upper case, as the upcase table of NTFS does (so σ and ς, i and ı are one name); units of
// surrogate pairs stay as they are.
QString windowsNameKey(const QString& name)
{
    QString key = name;
    for (QChar& unit : key)
        if (!unit.isSurrogate())
            unit = unit.toUpper();
    return key;
}

// A libzip error, initialised and finished with its holder.
class ZipError {
public:
    ZipError() { zip_error_init(&error_); }
    ~ZipError() { zip_error_fini(&error_); }
    ZipError(const ZipError&) = delete;
    ZipError& operator=(const ZipError&) = delete;
    zip_error_t* get() { return &error_; }

private:
    zip_error_t error_;
};

// What the libzip sources here share: the error libzip asks for, and libzip's entry, which
// answers the error and the end alike and every other command by the source itself.
class OwnSource {
public:
    OwnSource() = default;
    virtual ~OwnSource() = default;
    OwnSource(const OwnSource&) = delete;
    OwnSource& operator=(const OwnSource&) = delete;

    static zip_int64_t call(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command)
    {
        auto* source = static_cast<OwnSource*>(state);
        if (command == ZIP_SOURCE_ERROR)
            return zip_error_to_data(source->error_.get(), data, length);
        if (command == ZIP_SOURCE_FREE) {
            delete source;
            return 0;
        }
        return source->answer(data, length, command);
    }

protected:
    virtual zip_int64_t answer(void* data, zip_uint64_t length, zip_source_cmd_t command) = 0;
    zip_int64_t unsupported()
    {
        zip_error_set(error_.get(), ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }

    ZipError error_;
};

// libzip's source of one entry: the planned file opened through the door when libzip
// reads it, exactly its planned size read. Another file there, or one that grew or shrank,
// fails the write and is named in changed.
class EntrySource : public OwnSource {
public:
    EntrySource(const Entry& entry, QString& changed) : entry_(entry), changed_(changed) {}

private:
    zip_int64_t answer(void* data, zip_uint64_t length, zip_source_cmd_t command) override
    {
        switch (command) {
        case ZIP_SOURCE_OPEN:
            return open();
        case ZIP_SOURCE_READ:
            return read(data, length);
        case ZIP_SOURCE_CLOSE:
            file_ = {};
            return 0;
        case ZIP_SOURCE_STAT:
            return stat(data, length);
        case ZIP_SOURCE_SUPPORTS:
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                                  ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, ZIP_SOURCE_SUPPORTS, -1);
        default:
            return unsupported();
        }
    }

    zip_int64_t changed()
    {
        if (changed_.isEmpty())
            changed_ = entry_.folder->filePath(entry_.relative);
        zip_error_set(error_.get(), ZIP_ER_CHANGED, 0);
        return -1;
    }

    zip_int64_t open()
    {
        file_ = entry_.folder->openFile(entry_.relative);
        struct stat status {};
        if (!file_.isOpen() || ::fstat(file_.fd(), &status) != 0 || !isPlanned(entry_, status))
            return changed();
        at_ = 0;
        return 0;
    }

    zip_int64_t read(void* data, zip_uint64_t length)
    {
        const zip_uint64_t left = entry_.size - at_;
        // At the planned end one byte more is asked for: a file that grew is not the planned one.
        char probe = 0;
        void* into = left == 0 ? &probe : data;
        const size_t wanted = left == 0 ? 1 : size_t(std::min(length, left));
        ssize_t got = -1;
        do
            got = ::pread(file_.fd(), into, wanted, off_t(at_));
        while (got < 0 && errno == EINTR);
        if (got < 0) {
            zip_error_set(error_.get(), ZIP_ER_READ, errno);
            return -1;
        }
        if ((left == 0) != (got == 0))
            return changed();
        // At the end the file must still be as planned: written meanwhile, the entry may
        // hold parts of two versions.
        struct stat status {};
        if (left == 0 && (::fstat(file_.fd(), &status) != 0 || !isPlanned(entry_, status)))
            return changed();
        at_ += zip_uint64_t(got);
        return left == 0 ? 0 : got;
    }

    zip_int64_t stat(void* data, zip_uint64_t length)
    {
        auto* status = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, length, error_.get());
        if (status == nullptr)
            return -1;
        zip_stat_init(status);
        status->valid = ZIP_STAT_SIZE | ZIP_STAT_MTIME;
        status->size = entry_.size;
        status->mtime = entry_.modified;
        return sizeof(zip_stat_t);
    }

    const Entry& entry_;
    QString& changed_;
    os::OpenFile file_;
    zip_uint64_t at_ = 0;
};

// libzip's source of the archive itself, written only: a new temporary file in the
// archive's folder (open through the door), renamed over the archive's name when libzip
// commits and deleted when it rolls back, so a link there is replaced, never followed.
class ArchiveTarget : public OwnSource {
public:
    ArchiveTarget(os::OpenFolder folder, const QString& name) : folder_(std::move(folder)), name_(QFile::encodeName(name)) {}
    ~ArchiveTarget() override { rollback(); }

private:
    zip_int64_t answer(void* data, zip_uint64_t length, zip_source_cmd_t command) override
    {
        switch (command) {
        case ZIP_SOURCE_BEGIN_WRITE:
            return begin();
        case ZIP_SOURCE_WRITE:
            return write(data, length);
        case ZIP_SOURCE_SEEK_WRITE: {
            auto* args = ZIP_SOURCE_GET_ARGS(zip_source_args_seek_t, data, length, error_.get());
            if (args == nullptr)
                return -1;
            return systemResult(::lseek(file_.fd(), off_t(args->offset), args->whence) < 0 ? -1 : 0, ZIP_ER_SEEK);
        }
        case ZIP_SOURCE_TELL_WRITE:
            return systemResult(::lseek(file_.fd(), 0, SEEK_CUR), ZIP_ER_TELL);
        case ZIP_SOURCE_COMMIT_WRITE:
            return commit();
        case ZIP_SOURCE_ROLLBACK_WRITE:
            rollback();
            return 0;
        case ZIP_SOURCE_STAT:
            // Always made anew: to libzip no archive stands there yet, so none is read.
            zip_error_set(error_.get(), ZIP_ER_READ, ENOENT);
            return -1;
        case ZIP_SOURCE_SUPPORTS:
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                                  ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, ZIP_SOURCE_SEEK, ZIP_SOURCE_TELL,
                                                  ZIP_SOURCE_SUPPORTS, ZIP_SOURCE_BEGIN_WRITE, ZIP_SOURCE_COMMIT_WRITE,
                                                  ZIP_SOURCE_ROLLBACK_WRITE, ZIP_SOURCE_WRITE, ZIP_SOURCE_SEEK_WRITE,
                                                  ZIP_SOURCE_TELL_WRITE, ZIP_SOURCE_REMOVE, -1);
        default:
            return unsupported();
        }
    }

    zip_int64_t systemResult(zip_int64_t result, int code)
    {
        if (result < 0)
            zip_error_set(error_.get(), code, errno);
        return result;
    }

    zip_int64_t begin()
    {
        rollback();
        file_ = folder_.newFileFor(QFile::decodeName(name_));
        if (!file_.isOpen())
            errno = file_.error() != 0 ? file_.error() : EBADF;
        return systemResult(file_.isOpen() ? 0 : -1, ZIP_ER_TMPOPEN);
    }

    zip_int64_t write(const void* data, zip_uint64_t length)
    {
        if (!file_.write(QByteArrayView(static_cast<const char*>(data), qsizetype(length)))) {
            errno = file_.error();
            return systemResult(-1, ZIP_ER_WRITE);
        }
        return zip_int64_t(length);
    }

    zip_int64_t commit()
    {
        // Flushed, closed and renamed as the door's every new file (os::NewFile).
        if (!file_.takeNewFilePermissions() || file_.place(name_) != os::WriteOutcome::Done) {
            const int code = file_.error();
            rollback();
            zip_error_set(error_.get(), ZIP_ER_RENAME, code);
            return -1;
        }
        file_ = {};
        return 0;
    }

    void rollback() { file_ = {}; }

    os::OpenFolder folder_;
    QByteArray name_;
    os::NewFile file_;
};

}  // namespace zip_writer

struct ZipWriter::Impl {
    QString target;
    QString root;
    QByteArray password;
    int level = 6;
    std::function<void(double)> progress;
    std::function<bool()> cancel;
    std::vector<zip_writer::Entry> entries;
    QSet<QString> taken;  // entry names by windowsNameKey
    std::exception_ptr callbackFailure;
    QString changed;  // the first file that was no longer the planned one
    std::optional<runtime::Error> refusal;  // why the first refused addFile was refused

    ~Impl() { password.fill('\0'); }

    // libzip calls these from C: nothing may be thrown through it, so a failure of the
    // caller's function is kept, stops the write and is thrown again afterwards.
    static void onProgress(zip_t*, double done, void* self)
    {
        auto* impl = static_cast<Impl*>(self);
        if (impl->callbackFailure)
            return;
        try {
            impl->progress(done);
        } catch (...) {
            impl->callbackFailure = std::current_exception();
        }
    }

    static int onCancel(zip_t*, void* self)
    {
        auto* impl = static_cast<Impl*>(self);
        if (impl->callbackFailure)
            return 1;
        if (!impl->cancel)
            return 0;
        try {
            return impl->cancel() ? 1 : 0;
        } catch (...) {
            impl->callbackFailure = std::current_exception();
            return 1;
        }
    }

    void addEntry(zip_t* archive, const zip_writer::Entry& entry)
    {
        zip_writer::OwnSource* state = new zip_writer::EntrySource(entry, changed);
        zip_source_t* source = zip_source_function(archive, &zip_writer::OwnSource::call, state);
        if (source == nullptr) {
            delete state;
            zip_writer::fail(QStringLiteral("Die Datei '%1' kann nicht gelesen werden: %2")
                     .arg(entry.folder->filePath(entry.relative), zip_writer::describe(zip_get_error(archive))));
        }
        const zip_int64_t index = zip_file_add(archive, entry.name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            zip_writer::fail(QStringLiteral("Der Eintrag '%1' kann nicht angelegt werden: %2")
                     .arg(entry.name, zip_writer::describe(zip_get_error(archive))));
        }
        const auto at = static_cast<zip_uint64_t>(index);
        const zip_int32_t method = level == 0 ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
        if (zip_set_file_compression(archive, at, method, static_cast<zip_uint32_t>(level)) != 0
            || (!password.isEmpty()
                && zip_file_set_encryption(archive, at, ZIP_EM_AES_256, password.constData()) != 0))
            zip_writer::fail(QStringLiteral("Der Eintrag '%1' kann nicht eingerichtet werden: %2")
                     .arg(entry.name, zip_writer::describe(zip_get_error(archive))));
    }
};

ZipWriter::ZipWriter(const QString& archivePath, const QString& root) : impl_(std::make_unique<Impl>())
{
    impl_->target = archivePath;
    impl_->root = root;
}

ZipWriter::~ZipWriter() = default;

void ZipWriter::setPassword(const QString& password)
{
    impl_->password.fill('\0');
    impl_->password = password.toUtf8();
}

void ZipWriter::setLevel(int level)
{
    impl_->level = std::clamp(level, 0, 9);
}

void ZipWriter::setProgress(std::function<void(double)> progress)
{
    impl_->progress = std::move(progress);
}

void ZipWriter::setCancel(std::function<bool()> cancel)
{
    impl_->cancel = std::move(cancel);
}

ZipWriter::Added ZipWriter::addFile(std::shared_ptr<const os::OpenFolder> folder, const QString& relative,
                                    const QString& name)
{
    const auto refuse = [&](Added added, int number, const QString& text) {
        if (!impl_->refusal)
            impl_->refusal.emplace(number, zip_writer::kSource, text.arg(folder->filePath(relative)));
        return added;
    };
    if (impl_->taken.contains(zip_writer::windowsNameKey(name)))
        return refuse(Added::NameTaken, zip_writer::kFileAlreadyExists,
                      QStringLiteral("Der Name der Datei '%1' kommt im Archiv schon vor."));
    const os::OpenFile file = folder->openFile(relative);
    struct stat status {};
    if (!file.isOpen() || ::fstat(file.fd(), &status) != 0)
        return refuse(Added::NoFile, zip_writer::kFileNotFound, QStringLiteral("Die Datei '%1' kann nicht gelesen werden."));
    impl_->taken.insert(zip_writer::windowsNameKey(name));
    impl_->entries.push_back({std::move(folder), relative, name, status.st_dev, status.st_ino,
                              zip_uint64_t(status.st_size), status.st_mtime, status.st_ctim});
    return Added::Added;
}

int ZipWriter::entryCount() const
{
    return static_cast<int>(impl_->entries.size());
}

ZipWriter::Outcome ZipWriter::write()
{
    if (impl_->password.size() > kMaxZipPasswordBytes)
        zip_writer::fail(QStringLiteral("Das Passwort ist länger als %1 Byte: 7-Zip könnte das Zip-Archiv '%2' nicht öffnen.")
                             .arg(QString::number(kMaxZipPasswordBytes), impl_->target));
    if (impl_->refusal)
        throw *impl_->refusal;
    if (impl_->entries.empty())
        zip_writer::fail(QStringLiteral("Das Zip-Archiv '%1' hätte keinen Eintrag.").arg(impl_->target));
    if (!impl_->password.isEmpty() && !zip_encryption_method_supported(ZIP_EM_AES_256, 1))
        zip_writer::fail(QStringLiteral("AES-256 wird von der Zip-Bibliothek nicht unterstützt."));
    const os::PathParts parts = os::splitPath(impl_->target);
    os::OpenFolder folder = os::openFolderFrom(impl_->root, parts.folder);
    if (!folder.isOpen())
        throw runtime::systemError(
            -1, zip_writer::kSource,
            QStringLiteral("Das Zip-Archiv '%1' kann nicht angelegt werden: Der Ordner ist nicht erreichbar.").arg(impl_->target),
            folder.error());
    zip_writer::ZipError error;
    zip_writer::OwnSource* target = new zip_writer::ArchiveTarget(std::move(folder), parts.name);
    zip_source_t* source = zip_source_function_create(&zip_writer::OwnSource::call, target, error.get());
    zip_t* archive = source == nullptr ? nullptr : zip_open_from_source(source, ZIP_CREATE | ZIP_TRUNCATE, error.get());
    if (archive == nullptr) {
        if (source != nullptr)
            zip_source_free(source);
        else
            delete target;
        zip_writer::fail(QStringLiteral("Das Zip-Archiv '%1' kann nicht angelegt werden: %2"), impl_->target,
                         error.get());
    }
    try {
        for (const zip_writer::Entry& entry : impl_->entries)
            impl_->addEntry(archive, entry);
    } catch (...) {
        zip_discard(archive);
        throw;
    }
    impl_->callbackFailure = nullptr;
    impl_->changed.clear();
    if (impl_->progress)
        zip_register_progress_callback_with_state(archive, 0.001, &Impl::onProgress, nullptr, impl_.get());
    zip_register_cancel_callback_with_state(archive, &Impl::onCancel, nullptr, impl_.get());
    if (zip_close(archive) == 0)
        return Outcome::Written;
    // libzip has removed its temporary file; the target was never replaced.
    const bool cancelled = zip_error_code_zip(zip_get_error(archive)) == ZIP_ER_CANCELLED;
    zip_writer::ZipError failure;
    zip_error_set(failure.get(), zip_error_code_zip(zip_get_error(archive)), zip_error_code_system(zip_get_error(archive)));
    zip_discard(archive);
    if (impl_->callbackFailure)
        std::rethrow_exception(impl_->callbackFailure);
    if (!impl_->changed.isEmpty())
        zip_writer::fail(QStringLiteral("Die Datei '%1' wurde während des Zippens verändert. Es wurde keine Zip-Datei erstellt.")
                             .arg(impl_->changed));
    if (cancelled)
        return Outcome::Cancelled;
    zip_writer::fail(QStringLiteral("Das Zip-Archiv '%1' kann nicht geschrieben werden: %2"), impl_->target,
                     failure.get());
}

}  // namespace office
