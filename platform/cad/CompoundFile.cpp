#include "platform/cad/CompoundFile.h"

#include "platform/cad/CadError.h"
#include "platform/cad/CompoundReader.h"
#include "platform/cad/GsfPtr.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <tuple>
#include <vector>

namespace cad {

namespace {

bool writeOutput(GsfOutput* output, const QByteArray& bytes)
{
    return bytes.isEmpty()
        || gsf_output_write(output, size_t(bytes.size()), reinterpret_cast<const guint8*>(bytes.constData()));
}

bool isStorage(GsfInput* child)
{
    return gsf_infile_num_children(GSF_INFILE(child)) >= 0;
}

bool writeStream(GsfOutfile* to, const QString& name, const QByteArray& bytes)
{
    GsfPtr<GsfOutput> stream(gsf_outfile_new_child(to, name.toUtf8().constData(), FALSE));
    if (!stream)
        return false;
    const bool written = writeOutput(stream.get(), bytes);
    return gsf_output_close(stream.get()) && written;
}

[[noreturn]] void writeFailed()
{
    throw runtime::Error(errors::FileAccess, FilePropertiesSource,
                         QStringLiteral("Die Verbunddatei kann nicht geschrieben werden."));
}

[[noreturn]] void damagedStructure()
{
    throw runtime::Error(errors::FileAccess, FilePropertiesSource,
                         damagedFileText(QStringLiteral("Der Aufbau der Verbunddatei ist fehlerhaft; sie wird daher "
                                                        "nicht geschrieben.")));
}

// An entry of a compound file's directory: its name, and for a stream its size.
struct DirectoryEntry {
    QString name;
    bool storage = false;
    quint64 size = 0;
    bool operator<(const DirectoryEntry& other) const
    {
        return std::tie(name, storage, size) < std::tie(other.name, other.storage, other.size);
    }
    bool operator==(const DirectoryEntry&) const = default;
};

// The storages and streams of a compound file as its own directory lists them, read by
// its sector chains; nothing when a chain leaves the file or loops, or an entry is malformed.
std::optional<std::vector<DirectoryEntry>> directoryOf(const std::optional<CompoundReader>& reader)
{
    if (!reader || !reader->wellFormed())
        return std::nullopt;
    std::vector<DirectoryEntry> entries;
    for (const CompoundReader::Entry& entry : reader->entries()) {
        if (entry.kind == CompoundReader::Kind::Storage || entry.kind == CompoundReader::Kind::Stream)
            entries.push_back({entry.name.toString(), entry.kind == CompoundReader::Kind::Storage,
                               entry.kind == CompoundReader::Kind::Stream ? entry.size : 0});
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

// The storages and streams below a storage as libgsf reads them, every stream read whole;
// false when one cannot be.
bool listChildren(GsfInfile* storage, std::vector<DirectoryEntry>& entries)
{
    const int count = gsf_infile_num_children(storage);
    for (int i = 0; i < count; ++i) {
        const char* name = gsf_infile_name_by_index(storage, i);
        GsfPtr<GsfInput> child(gsf_infile_child_by_index(storage, i));
        if (name == nullptr || !child)
            return false;
        const bool isStorageChild = isStorage(child.get());
        const gsf_off_t size = gsf_input_size(child.get());
        entries.push_back({QString::fromUtf8(name), isStorageChild, isStorageChild ? 0 : quint64(size)});
        if (isStorageChild ? !listChildren(GSF_INFILE(child.get()), entries)
                           : size > 0 && gsf_input_read(child.get(), size_t(size), nullptr) == nullptr)
            return false;
    }
    return true;
}

// Copies every child of a storage whose name skip() does not refuse: storages with
// their class ids and contents, streams byte for byte. Every child, skipped or not, is
// listed as libgsf read it (for a comparison with the file's own directory); false when a
// child cannot be read or written whole.
bool copyChildren(GsfInfile* from, GsfOutfile* to, const std::function<bool(const char*)>& skip,
                  std::vector<DirectoryEntry>& listed)
{
    const int count = gsf_infile_num_children(from);
    for (int i = 0; i < count; ++i) {
        const char* name = gsf_infile_name_by_index(from, i);
        GsfPtr<GsfInput> child(gsf_infile_child_by_index(from, i));
        if (name == nullptr || !child)
            return false;
        const bool storage = isStorage(child.get());
        listed.push_back({QString::fromUtf8(name), storage, storage ? 0 : quint64(gsf_input_size(child.get()))});
        if (skip(name))
            continue;
        GsfPtr<GsfOutput> copy(gsf_outfile_new_child(to, name, storage));
        if (!copy)
            return false;
        bool done = true;
        if (storage) {
            guint8 classId[16];
            if (gsf_infile_msole_get_class_id(GSF_INFILE_MSOLE(child.get()), classId))
                gsf_outfile_msole_set_class_id(GSF_OUTFILE_MSOLE(copy.get()), classId);
            done = copyChildren(GSF_INFILE(child.get()), GSF_OUTFILE(copy.get()), [](const char*) { return false; },
                                listed);
        } else {
            done = gsf_input_copy(child.get(), copy.get());
        }
        if (!gsf_output_close(copy.get()) || !done)
            return false;
    }
    return true;
}

// The sizes of the sectors a new file is written in, and of the mini stream's.
constexpr qsizetype kNewSectorSize = 512;
constexpr qsizetype kMiniSectorSize = 64;

// Builds a compound file in memory with sectors of sectorSize; fill writes the entries below
// the root.
template <typename Fill>
QByteArray build(const guint8* rootClassId, Fill fill, void (*failed)() = writeFailed,
                 qsizetype sectorSize = kNewSectorSize)
{
    GsfPtr<GsfOutput> sink(gsf_output_memory_new());
    GsfPtr<GsfOutfile> root(gsf_outfile_msole_new_full(sink.get(), guint(sectorSize), guint(kMiniSectorSize)));
    if (!root)
        writeFailed();
    if (rootClassId != nullptr)
        gsf_outfile_msole_set_class_id(GSF_OUTFILE_MSOLE(root.get()), rootClassId);
    const bool filled = fill(root.get());
    const bool closed = gsf_output_close(GSF_OUTPUT(root.get()));
    if (!filled || !closed)
        failed();
    const guint8* bytes = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(sink.get()));
    // Closing the container closed the memory sink too; its bytes stay readable.
    return QByteArray(reinterpret_cast<const char*>(bytes), qsizetype(gsf_output_size(sink.get())));
}

}  // namespace

struct CompoundFile::Data {
    Data(QByteArray bytes, const QString& source) : bytes(std::move(bytes)), source(source) {}

    QByteArray bytes;
    QString source;
    std::optional<CompoundReader> reader;
    // libgsf's view of the file, made when a check or a copy first needs it.
    GsfPtr<GsfInput> input;
    GsfPtr<GsfInfile> root;
};

CompoundFile::CompoundFile(QByteArray bytes, const QString& source)
    : data_(std::make_unique<Data>(std::move(bytes), source))
{
    QString reason;
    data_->reader = CompoundReader::read(data_->bytes, reason);
    if (!data_->reader)
        throw runtime::Error(errors::FileAccess, source,
                             damagedFileText(QStringLiteral("Sie ist keine gültige Verbunddatei (%1).").arg(reason)));
}

CompoundFile::~CompoundFile() = default;

GsfInfile* CompoundFile::gsfRoot() const
{
    if (data_->root)
        return data_->root.get();
    data_->input.reset(gsf_input_memory_new(reinterpret_cast<const guint8*>(data_->bytes.constData()),
                                            data_->bytes.size(), FALSE));
    GError* error = nullptr;
    data_->root.reset(gsf_infile_msole_new(data_->input.get(), &error));
    if (!data_->root) {
        const QString reason = error != nullptr ? QString::fromUtf8(error->message) : QString();
        if (error != nullptr)
            g_error_free(error);
        throw runtime::Error(errors::FileAccess, data_->source,
                             damagedFileText(QStringLiteral("Sie ist keine gültige Verbunddatei (%1).").arg(reason)));
    }
    return data_->root.get();
}

const QByteArray& CompoundFile::bytes() const
{
    return data_->bytes;
}

QStringList CompoundFile::streamNames() const
{
    QStringList names;
    const CompoundReader& reader = *data_->reader;
    for (const int number : reader.topLevel()) {
        const CompoundReader::Entry& entry = reader.entries()[size_t(number)];
        if (entry.kind == CompoundReader::Kind::Stream)
            names.append(entry.name.toString());
    }
    return names;
}

std::optional<QByteArray> CompoundFile::stream(const QString& name) const
{
    const CompoundReader& reader = *data_->reader;
    for (const int number : reader.topLevel()) {
        const CompoundReader::Entry& entry = reader.entries()[size_t(number)];
        if (entry.name != name)
            continue;
        if (entry.kind != CompoundReader::Kind::Stream)
            return std::nullopt;
        // A copy of its own: the stream outlives the file's bytes.
        const std::optional<QByteArray> bytes = reader.streamBytes(number);
        if (!bytes)
            throw runtime::Error(errors::FileAccess, data_->source,
                                 damagedFileText(QStringLiteral("Der Datenstrom \"%1\" ist nicht lesbar.").arg(name)));
        return QByteArray(bytes->constData(), bytes->size());
    }
    return std::nullopt;
}

std::vector<std::pair<QString, QByteArray>> CompoundFile::streamsStartingWith(const QString& prefix) const
{
    std::vector<std::pair<QString, QByteArray>> streams;
    visitStreamsStartingWith(prefix, [&](QStringView name, QByteArrayView bytes) {
        streams.emplace_back(name.toString(), bytes.toByteArray());
    });
    return streams;
}

void CompoundFile::visitStreamsStartingWith(QStringView prefix,
                                            const std::function<void(QStringView, QByteArrayView)>& visit) const
{
    const CompoundReader& reader = *data_->reader;
    for (const int number : reader.topLevel()) {
        const CompoundReader::Entry& entry = reader.entries()[size_t(number)];
        if (entry.kind != CompoundReader::Kind::Stream || !entry.name.startsWith(prefix))
            continue;
        const std::optional<QByteArray> bytes = reader.streamBytes(number);
        visit(entry.name, bytes ? QByteArrayView(*bytes) : QByteArrayView());
    }
}

bool CompoundFile::isWhole() const
{
    const std::optional<std::vector<DirectoryEntry>> listed = directoryOf(data_->reader);
    if (!listed)
        return false;
    GsfInfile* root = nullptr;
    try {
        root = gsfRoot();
    } catch (const runtime::Error&) {
        return false;  // libgsf cannot read the file at all
    }
    std::vector<DirectoryEntry> read;
    if (!listChildren(root, read))
        return false;
    std::sort(read.begin(), read.end());
    return read == *listed;
}

QByteArray CompoundFile::rewritten(const Changes& changes) const
{
    GsfInfile* root = gsfRoot();
    guint8 classId[16];
    const bool hasClassId = gsf_infile_msole_get_class_id(GSF_INFILE_MSOLE(root), classId);
    // What libgsf could not read of a damaged file would be lost in the copy: every part of
    // the file must be read whole, and as the file's own directory lists it.
    std::vector<DirectoryEntry> read;
    QByteArray bytes = build(
        hasClassId ? classId : nullptr,
        [&](GsfOutfile* out) {
            const bool copied = copyChildren(
                root, out, [&](const char* name) { return changes.count(QString::fromUtf8(name)) != 0; },
                read);
            if (!copied)
                return false;
            for (const auto& [name, bytes] : changes) {
                if (bytes && !writeStream(out, name, *bytes))
                    return false;
            }
            return true;
        },
        damagedStructure, data_->reader->sectorSize());
    std::sort(read.begin(), read.end());
    if (read != directoryOf(data_->reader))
        damagedStructure();
    return bytes;
}

QByteArray CompoundFile::create(const std::vector<std::pair<QString, QByteArray>>& streams)
{
    return build(nullptr, [&](GsfOutfile* out) {
        for (const auto& [name, bytes] : streams) {
            if (!writeStream(out, name, bytes))
                return false;
        }
        return true;
    });
}

}  // namespace cad
