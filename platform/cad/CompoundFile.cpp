#include "platform/cad/CompoundFile.h"

#include "platform/cad/CadError.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>

#include <QtEndian>

#include <algorithm>
#include <functional>
#include <optional>
#include <tuple>
#include <vector>

namespace cad {

namespace {

struct ObjectUnref {
    void operator()(gpointer object) const
    {
        if (object != nullptr)
            g_object_unref(object);
    }
};

template <typename T>
using GsfPtr = std::unique_ptr<T, ObjectUnref>;

QByteArray readInput(GsfInput* input)
{
    const gsf_off_t size = gsf_input_size(input);
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    if (size > 0 && gsf_input_read(input, size_t(size), reinterpret_cast<guint8*>(bytes.data())) == nullptr)
        return {};
    return bytes;
}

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
// its sector chains (the header's and the DIFAT's list of FAT sectors, the directory's
// chain); nothing when a chain leaves the file, loops, or an entry is malformed.
std::optional<std::vector<DirectoryEntry>> directoryOf(const QByteArray& bytes)
{
    constexpr quint32 kEndOfChain = 0xFFFFFFFE;
    constexpr quint32 kLastSector = 0xFFFFFFFA;
    const auto u16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(bytes.constData() + at); };
    const auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(bytes.constData() + at); };
    if (bytes.size() < 512)
        return std::nullopt;
    const quint16 shift = u16(0x1E);
    if (shift != 9 && shift != 12)
        return std::nullopt;
    const qsizetype sectorSize = qsizetype(1) << shift;
    const qsizetype sectors = bytes.size() / sectorSize;  // the header's sector counts as one
    const auto sectorAt = [&](quint32 sector) -> qsizetype {
        return sector < kLastSector && qsizetype(sector) + 1 < sectors ? (qsizetype(sector) + 1) * sectorSize : -1;
    };
    const qsizetype perSector = sectorSize / 4;
    std::vector<quint32> fatSectors;
    const quint32 fatCount = u32(0x2C);
    if (qsizetype(fatCount) >= sectors)
        return std::nullopt;
    for (qsizetype i = 0; i < 109 && fatSectors.size() < fatCount; ++i)
        fatSectors.push_back(u32(0x4C + 4 * i));
    quint32 difat = u32(0x44);
    for (qsizetype step = 0; fatSectors.size() < fatCount; ++step) {
        const qsizetype at = sectorAt(difat);
        if (at < 0 || step >= sectors)
            return std::nullopt;
        for (qsizetype i = 0; i + 1 < perSector && fatSectors.size() < fatCount; ++i)
            fatSectors.push_back(u32(at + 4 * i));
        difat = u32(at + sectorSize - 4);
    }
    std::vector<DirectoryEntry> entries;
    quint32 sector = u32(0x30);
    for (qsizetype step = 0; sector != kEndOfChain; ++step) {
        const qsizetype at = sectorAt(sector);
        if (at < 0 || step >= sectors)
            return std::nullopt;
        for (qsizetype entry = at; entry < at + sectorSize; entry += 128) {
            const quint8 type = quint8(bytes[entry + 0x42]);
            if (type == 0 || type == 5)  // unused, or the root
                continue;
            const quint16 nameLength = u16(entry + 0x40);
            if ((type != 1 && type != 2) || nameLength < 2 || nameLength > 64 || nameLength % 2 != 0)
                return std::nullopt;
            const QString name = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + entry),
                                                    nameLength / 2 - 1);
            // Version 3 files keep a stream's size in 32 bits, and the 32 after them may hold anything.
            const quint64 size = shift == 9 ? u32(entry + 0x78) : qFromLittleEndian<quint64>(bytes.constData() + entry + 0x78);
            entries.push_back({name, type == 1, type == 1 ? 0 : size});
        }
        const qsizetype fatIndex = qsizetype(sector) / perSector;
        const qsizetype fatAt = fatIndex < qsizetype(fatSectors.size()) ? sectorAt(fatSectors[size_t(fatIndex)]) : -1;
        if (fatAt < 0)
            return std::nullopt;
        sector = u32(fatAt + 4 * (qsizetype(sector) % perSector));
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

// Builds a compound file in memory; fill writes the entries below the root.
template <typename Fill>
QByteArray build(const guint8* rootClassId, Fill fill, void (*failed)() = writeFailed)
{
    GsfPtr<GsfOutput> sink(gsf_output_memory_new());
    GsfPtr<GsfOutfile> root(gsf_outfile_msole_new(sink.get()));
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
    QByteArray bytes;
    GsfPtr<GsfInput> input;
    GsfPtr<GsfInfile> root;
};

CompoundFile::CompoundFile(QByteArray bytes, const QString& source) : data_(std::make_unique<Data>())
{
    data_->bytes = std::move(bytes);
    data_->input.reset(gsf_input_memory_new(reinterpret_cast<const guint8*>(data_->bytes.constData()),
                                            data_->bytes.size(), FALSE));
    GError* error = nullptr;
    data_->root.reset(gsf_infile_msole_new(data_->input.get(), &error));
    if (!data_->root) {
        const QString reason = error != nullptr ? QString::fromUtf8(error->message) : QString();
        if (error != nullptr)
            g_error_free(error);
        throw runtime::Error(errors::FileAccess, source,
                             damagedFileText(QStringLiteral("Sie ist keine gültige Verbunddatei (%1).").arg(reason)));
    }
}

CompoundFile::~CompoundFile() = default;

QStringList CompoundFile::streamNames() const
{
    QStringList names;
    GsfInfile* root = data_->root.get();
    const int count = gsf_infile_num_children(root);
    for (int i = 0; i < count; ++i) {
        GsfPtr<GsfInput> child(gsf_infile_child_by_index(root, i));
        if (child && !isStorage(child.get()))
            names.append(QString::fromUtf8(gsf_infile_name_by_index(root, i)));
    }
    return names;
}

std::optional<QByteArray> CompoundFile::stream(const QString& name) const
{
    GsfPtr<GsfInput> child(gsf_infile_child_by_name(data_->root.get(), name.toUtf8().constData()));
    if (!child || isStorage(child.get()))
        return std::nullopt;
    return readInput(child.get());
}

std::vector<std::pair<QString, QByteArray>> CompoundFile::streamsStartingWith(const QString& prefix) const
{
    std::vector<std::pair<QString, QByteArray>> streams;
    visitStreamsStartingWith(prefix.toUtf8(), [&](QUtf8StringView name, QByteArrayView bytes) {
        streams.emplace_back(name.toString(), bytes.toByteArray());
    });
    return streams;
}

void CompoundFile::visitStreamsStartingWith(QByteArrayView prefix,
                                            const std::function<void(QUtf8StringView, QByteArrayView)>& visit) const
{
    GsfInfile* root = data_->root.get();
    const int count = gsf_infile_num_children(root);
    for (int i = 0; i < count; ++i) {
        const char* name = gsf_infile_name_by_index(root, i);
        if (name == nullptr || !QByteArrayView(name).startsWith(prefix))
            continue;
        GsfPtr<GsfInput> child(gsf_infile_child_by_index(root, i));
        if (!child || isStorage(child.get()))
            continue;
        const gsf_off_t size = gsf_input_size(child.get());
        // Given no buffer, libgsf hands out its own, valid until the child's next read.
        const guint8* bytes = size > 0 ? gsf_input_read(child.get(), size_t(size), nullptr) : nullptr;
        visit(QUtf8StringView(name),
              bytes != nullptr ? QByteArrayView(reinterpret_cast<const char*>(bytes), qsizetype(size)) : QByteArrayView());
    }
}

bool CompoundFile::isWhole() const
{
    const std::optional<std::vector<DirectoryEntry>> listed = directoryOf(data_->bytes);
    std::vector<DirectoryEntry> read;
    if (!listed || !listChildren(data_->root.get(), read))
        return false;
    std::sort(read.begin(), read.end());
    return read == *listed;
}

QByteArray CompoundFile::rewritten(const Changes& changes) const
{
    guint8 classId[16];
    const bool hasClassId = gsf_infile_msole_get_class_id(GSF_INFILE_MSOLE(data_->root.get()), classId);
    // What libgsf could not read of a damaged file would be lost in the copy: every part of
    // the file must be read whole, and as the file's own directory lists it.
    std::vector<DirectoryEntry> read;
    QByteArray bytes = build(
        hasClassId ? classId : nullptr,
        [&](GsfOutfile* out) {
            const bool copied = copyChildren(
                data_->root.get(), out, [&](const char* name) { return changes.count(QString::fromUtf8(name)) != 0; },
                read);
            if (!copied)
                return false;
            for (const auto& [name, bytes] : changes) {
                if (bytes && !writeStream(out, name, *bytes))
                    return false;
            }
            return true;
        },
        damagedStructure);
    std::sort(read.begin(), read.end());
    if (read != directoryOf(data_->bytes))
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
