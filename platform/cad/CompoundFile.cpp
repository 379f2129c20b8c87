#include "platform/cad/CompoundFile.h"

#include "platform/cad/CadError.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>

#include <functional>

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

// Copies every child of a storage whose name skip() does not refuse: storages with
// their class ids and contents, streams byte for byte.
bool copyChildren(GsfInfile* from, GsfOutfile* to, const std::function<bool(const char*)>& skip)
{
    const int count = gsf_infile_num_children(from);
    for (int i = 0; i < count; ++i) {
        const char* name = gsf_infile_name_by_index(from, i);
        if (name == nullptr)
            return false;
        if (skip(name))
            continue;
        GsfPtr<GsfInput> child(gsf_infile_child_by_index(from, i));
        if (!child)
            return false;
        const bool storage = isStorage(child.get());
        GsfPtr<GsfOutput> copy(gsf_outfile_new_child(to, name, storage));
        if (!copy)
            return false;
        bool done = true;
        if (storage) {
            guint8 classId[16];
            if (gsf_infile_msole_get_class_id(GSF_INFILE_MSOLE(child.get()), classId))
                gsf_outfile_msole_set_class_id(GSF_OUTFILE_MSOLE(copy.get()), classId);
            done = copyChildren(GSF_INFILE(child.get()), GSF_OUTFILE(copy.get()),
                                [](const char*) { return false; });
        } else {
            done = gsf_input_copy(child.get(), copy.get());
        }
        if (!gsf_output_close(copy.get()) || !done)
            return false;
    }
    return true;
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

// Builds a compound file in memory; fill writes the entries below the root.
template <typename Fill>
QByteArray build(const guint8* rootClassId, Fill fill)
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
        writeFailed();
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
                             QStringLiteral("Keine gültige Verbunddatei. ") + reason);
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

QByteArray CompoundFile::rewritten(const Changes& changes) const
{
    guint8 classId[16];
    const bool hasClassId = gsf_infile_msole_get_class_id(GSF_INFILE_MSOLE(data_->root.get()), classId);
    return build(hasClassId ? classId : nullptr, [&](GsfOutfile* out) {
        const bool copied = copyChildren(data_->root.get(), out, [&](const char* name) {
            return changes.count(QString::fromUtf8(name)) != 0;
        });
        if (!copied)
            return false;
        for (const auto& [name, bytes] : changes) {
            if (bytes && !writeStream(out, name, *bytes))
                return false;
        }
        return true;
    });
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
