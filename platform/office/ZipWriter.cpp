#include "platform/office/ZipWriter.h"

#include "platform/runtime/Error.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>

#include <algorithm>
#include <exception>
#include <vector>

#include <zip.h>

namespace office {

namespace zip_writer {

const QString kSource = QStringLiteral("Zip-Archiv");

[[noreturn]] void fail(const QString& description)
{
    throw runtime::Error(-1, kSource, description);
}

QString describe(zip_error_t* error)
{
    return QString::fromUtf8(zip_error_strerror(error));
}

struct Entry {
    QString source;
    QString name;
};

}  // namespace zip_writer

struct ZipWriter::Impl {
    QString target;
    QByteArray password;
    int level = 6;
    std::function<void(double)> progress;
    std::function<bool()> cancel;
    std::vector<zip_writer::Entry> entries;
    std::exception_ptr callbackFailure;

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
        zip_source_t* source = zip_source_file(archive, QFile::encodeName(entry.source).constData(), 0, 0);
        if (source == nullptr)
            zip_writer::fail(QStringLiteral("Die Datei '%1' kann nicht gelesen werden: %2")
                     .arg(entry.source, zip_writer::describe(zip_get_error(archive))));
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

void ZipWriter::addFile(const QString& sourcePath, const QString& name)
{
    impl_->entries.push_back({sourcePath, name});
}

int ZipWriter::addFolder(const QString& folder, const QString& prefix)
{
    const QDir base(folder);
    QStringList relative;
    QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (files.hasNext())
        relative.append(base.relativeFilePath(files.next()));
    relative.sort();
    for (const QString& path : relative)
        addFile(base.filePath(path), prefix + path);
    return static_cast<int>(relative.size());
}

int ZipWriter::entryCount() const
{
    return static_cast<int>(impl_->entries.size());
}

ZipWriter::Outcome ZipWriter::write()
{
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
    if (cancelled)
        return Outcome::Cancelled;
    zip_writer::fail(QStringLiteral("Das Zip-Archiv '%1' kann nicht geschrieben werden: %2").arg(impl_->target, text));
}

}  // namespace office
