#include "platform/office/ZipWriter.h"

#include "platform/os/OpenFolder.h"
#include "platform/runtime/Error.h"

#include <QFile>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <exception>
#include <optional>
#include <vector>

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

// One planned file: where the door finds it and what it was when it was added.
struct Entry {
    std::shared_ptr<const os::OpenFolder> folder;
    QString relative;
    QString name;
    dev_t device = 0;
    ino_t inode = 0;
    zip_uint64_t size = 0;
    time_t modified = 0;
};

// libzip's source of one entry: the planned file opened through the door when libzip
// reads it, exactly its planned size read. Another file there, or one that grew or shrank,
// fails the write and is named in changed.
class EntrySource {
public:
    EntrySource(const Entry& entry, QString& changed) : entry_(entry), changed_(changed) { zip_error_init(&error_); }
    ~EntrySource() { zip_error_fini(&error_); }
    EntrySource(const EntrySource&) = delete;
    EntrySource& operator=(const EntrySource&) = delete;

    static zip_int64_t call(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command)
    {
        auto* source = static_cast<EntrySource*>(state);
        switch (command) {
        case ZIP_SOURCE_OPEN:
            return source->open();
        case ZIP_SOURCE_READ:
            return source->read(data, length);
        case ZIP_SOURCE_CLOSE:
            source->file_ = {};
            return 0;
        case ZIP_SOURCE_STAT:
            return source->stat(data, length);
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&source->error_, data, length);
        case ZIP_SOURCE_FREE:
            delete source;
            return 0;
        case ZIP_SOURCE_SUPPORTS:
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                                  ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, ZIP_SOURCE_SUPPORTS, -1);
        default:
            zip_error_set(&source->error_, ZIP_ER_OPNOTSUPP, 0);
            return -1;
        }
    }

private:
    zip_int64_t changed()
    {
        if (changed_.isEmpty())
            changed_ = entry_.folder->filePath(entry_.relative);
        zip_error_set(&error_, ZIP_ER_CHANGED, 0);
        return -1;
    }

    zip_int64_t open()
    {
        file_ = entry_.folder->openFile(entry_.relative);
        struct stat status {};
        if (!file_.isOpen() || ::fstat(file_.fd(), &status) != 0 || status.st_dev != entry_.device
            || status.st_ino != entry_.inode || zip_uint64_t(status.st_size) != entry_.size)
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
            zip_error_set(&error_, ZIP_ER_READ, errno);
            return -1;
        }
        if ((left == 0) != (got == 0))
            return changed();
        at_ += zip_uint64_t(got);
        return left == 0 ? 0 : got;
    }

    zip_int64_t stat(void* data, zip_uint64_t length)
    {
        auto* status = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, length, &error_);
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
    zip_error_t error_;
};

}  // namespace zip_writer

struct ZipWriter::Impl {
    QString target;
    QByteArray password;
    int level = 6;
    std::function<void(double)> progress;
    std::function<bool()> cancel;
    std::vector<zip_writer::Entry> entries;
    QSet<QString> taken;  // entry names in lower case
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
        auto* state = new zip_writer::EntrySource(entry, changed);
        zip_source_t* source = zip_source_function(archive, &zip_writer::EntrySource::call, state);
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

ZipWriter::ZipWriter(const QString& archivePath) : impl_(std::make_unique<Impl>())
{
    impl_->target = archivePath;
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
    if (impl_->taken.contains(name.toLower()))
        return refuse(Added::NameTaken, zip_writer::kFileAlreadyExists,
                      QStringLiteral("Der Name der Datei '%1' kommt im Archiv schon vor."));
    const os::OpenFile file = folder->openFile(relative);
    struct stat status {};
    if (!file.isOpen() || ::fstat(file.fd(), &status) != 0)
        return refuse(Added::NoFile, zip_writer::kFileNotFound, QStringLiteral("Die Datei '%1' kann nicht gelesen werden."));
    impl_->taken.insert(name.toLower());
    impl_->entries.push_back({std::move(folder), relative, name, status.st_dev, status.st_ino,
                              zip_uint64_t(status.st_size), status.st_mtime});
    return Added::Added;
}

int ZipWriter::entryCount() const
{
    return static_cast<int>(impl_->entries.size());
}

ZipWriter::Outcome ZipWriter::write()
{
    if (impl_->refusal)
        throw *impl_->refusal;
    if (impl_->entries.empty())
        zip_writer::fail(QStringLiteral("Das Zip-Archiv '%1' hätte keinen Eintrag.").arg(impl_->target));
    if (!impl_->password.isEmpty() && !zip_encryption_method_supported(ZIP_EM_AES_256, 1))
        zip_writer::fail(QStringLiteral("AES-256 wird von der Zip-Bibliothek nicht unterstützt."));
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(impl_->target).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (archive == nullptr) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const QString text = zip_writer::describe(&error);
        zip_error_fini(&error);
        zip_writer::fail(QStringLiteral("Das Zip-Archiv '%1' kann nicht angelegt werden: %2").arg(impl_->target, text));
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
    const QString text = zip_writer::describe(zip_get_error(archive));
    zip_discard(archive);
    if (impl_->callbackFailure)
        std::rethrow_exception(impl_->callbackFailure);
    if (!impl_->changed.isEmpty())
        zip_writer::fail(QStringLiteral("Die Datei '%1' wurde während des Zippens verändert. Es wurde keine Zip-Datei erstellt.")
                             .arg(impl_->changed));
    if (cancelled)
        return Outcome::Cancelled;
    zip_writer::fail(QStringLiteral("Das Zip-Archiv '%1' kann nicht geschrieben werden: %2").arg(impl_->target, text));
}

}  // namespace office
