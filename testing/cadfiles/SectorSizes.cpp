/*
 * Rewrites compound files through libgsf with another sector size and reads them back as a flat
 * map of entries for comparison. Both the rewriting and the listing start at readRoot and descend
 * recursively, one through copyChildren into a libgsf writer, the other through listChildren into
 * the map. The two walks tell storages from streams by the same test, isStorage. Except in
 * sectorSizeOf, which only decodes the header, libgsf failures mostly end in fail, which throws.
 */
#include "testing/cadfiles/SectorSizes.h"

#include "platform/cad/GsfPtr.h"
#include "platform/runtime/Error.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>

#include <QFile>
#include <QtEndian>

namespace cadfiles {

namespace {

[[noreturn]] void fail(const QString& what)
{
    throw runtime::Error(75, QStringLiteral("SectorSizes"), what);
}

cad::GsfPtr<GsfInfile> readRoot(const QByteArray& compound, cad::GsfPtr<GsfInput>& input)
{
    // FALSE leaves the bytes in compound's ownership without copying them, so compound must
    // outlive input and whatever is read through it.
    input.reset(gsf_input_memory_new(reinterpret_cast<const guint8*>(compound.constData()), compound.size(), FALSE));
    cad::GsfPtr<GsfInfile> root(gsf_infile_msole_new(input.get(), nullptr));
    if (!root)
        fail(QStringLiteral("libgsf cannot read the compound file"));
    return root;
}

bool isStorage(GsfInput* child)
{
    // libgsf answers -1 for an entry that cannot have children, so an empty storage, with 0, still
    // counts as a storage.
    return gsf_infile_num_children(GSF_INFILE(child)) >= 0;
}

void copyChildren(GsfInfile* from, GsfOutfile* to)
{
    for (int i = 0; i < gsf_infile_num_children(from); ++i) {
        cad::GsfPtr<GsfInput> child(gsf_infile_child_by_index(from, i));
        const bool storage = isStorage(child.get());
        cad::GsfPtr<GsfOutput> copy(gsf_outfile_new_child(to, gsf_infile_name_by_index(from, i), storage));
        if (!child || !copy)
            fail(QStringLiteral("an entry cannot be copied"));
        if (storage) {
            guint8 classId[16];
            if (gsf_infile_msole_get_class_id(GSF_INFILE_MSOLE(child.get()), classId))
                gsf_outfile_msole_set_class_id(GSF_OUTFILE_MSOLE(copy.get()), classId);
            // The children go in before their storage is closed below; a closed output takes no
            // more entries.
            copyChildren(GSF_INFILE(child.get()), GSF_OUTFILE(copy.get()));
        } else if (!gsf_input_copy(child.get(), copy.get())) {
            fail(QStringLiteral("a stream cannot be copied"));
        }
        if (!gsf_output_close(copy.get()))
            fail(QStringLiteral("an entry cannot be closed"));
    }
}

void listChildren(GsfInfile* storage, const QString& prefix, std::map<QString, QByteArray>& entries)
{
    for (int i = 0; i < gsf_infile_num_children(storage); ++i) {
        cad::GsfPtr<GsfInput> child(gsf_infile_child_by_index(storage, i));
        const QString path = prefix + QString::fromUtf8(gsf_infile_name_by_index(storage, i));
        if (isStorage(child.get())) {
            guint8 classId[16] = {};
            gsf_infile_msole_get_class_id(GSF_INFILE_MSOLE(child.get()), classId);
            // The trailing slash keeps a storage apart from its contents: storage A holding stream
            // B gives the keys "A/" and "A/B". The 16 bytes become 32 hexadecimal digits.
            entries[path + u'/'] = QByteArray(reinterpret_cast<const char*>(classId), 16).toHex();
            listChildren(GSF_INFILE(child.get()), path + u'/', entries);
            continue;
        }
        const gsf_off_t size = gsf_input_size(child.get());
        const guint8* bytes = size > 0 ? gsf_input_read(child.get(), size_t(size), nullptr) : nullptr;
        // Size is tested before the pointer, since an empty stream also has null bytes here and
        // must not be listed as unreadable. The bytes are copied because libgsf's pointer belongs
        // to child.
        entries[path] = size == 0   ? QByteArray()
                        : bytes     ? QByteArray(reinterpret_cast<const char*>(bytes), qsizetype(size))
                                    : QByteArray("<nicht lesbar>");
    }
}

}  // namespace

QByteArray inSectorsOf(const QByteArray& compound, unsigned sectorSize)
{
    cad::GsfPtr<GsfInput> input;
    const cad::GsfPtr<GsfInfile> from = readRoot(compound, input);
    cad::GsfPtr<GsfOutput> sink(gsf_output_memory_new());
    cad::GsfPtr<GsfOutfile> to(gsf_outfile_msole_new_full(sink.get(), sectorSize, 64));
    if (!to)
        fail(QStringLiteral("libgsf refuses the sector size"));
    // copyChildren sets class ids only on storages below the one it is given, so the root's own is
    // carried over here.
    guint8 classId[16];
    if (gsf_infile_msole_get_class_id(GSF_INFILE_MSOLE(from.get()), classId))
        gsf_outfile_msole_set_class_id(GSF_OUTFILE_MSOLE(to.get()), classId);
    copyChildren(from.get(), to.get());
    // Closing the root completes the compound file in sink, so it must come before the bytes are
    // fetched.
    if (!gsf_output_close(GSF_OUTPUT(to.get())))
        fail(QStringLiteral("the copy cannot be closed"));
    const guint8* bytes = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(sink.get()));
    // A deep copy, as sink frees its buffer on return.
    return QByteArray(reinterpret_cast<const char*>(bytes), qsizetype(gsf_output_size(sink.get())));
}

void writeInSectorsOf(const QStringList& paths, unsigned sectorSize)
{
    for (const QString& path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            fail(QStringLiteral("cannot read ") + path);
        // The copy is complete before the file is opened for truncation, so a file libgsf cannot
        // convert stays as it was. Files earlier in paths are already rewritten by then.
        const QByteArray copy = inSectorsOf(file.readAll(), sectorSize);
        file.close();
        // The write is buffered, so an error of the disk may show only in flush.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(copy) != copy.size() || !file.flush())
            fail(QStringLiteral("cannot write ") + path);
    }
}

unsigned sectorSizeOf(const QByteArray& compound)
{
    // The header holds the size as a power of two in the two bytes at 0x1E: 9 gives 512, 12 gives
    // 4096. Data shorter than 32 bytes does not reach past them and yields 0.
    return compound.size() < 0x20 ? 0 : 1u << qFromLittleEndian<quint16>(compound.constData() + 0x1E);
}

std::map<QString, QByteArray> compoundEntries(const QByteArray& compound)
{
    cad::GsfPtr<GsfInput> input;
    const cad::GsfPtr<GsfInfile> root = readRoot(compound, input);
    std::map<QString, QByteArray> entries;
    guint8 classId[16] = {};
    gsf_infile_msole_get_class_id(GSF_INFILE_MSOLE(root.get()), classId);
    entries[QStringLiteral("/")] = QByteArray(reinterpret_cast<const char*>(classId), 16).toHex();
    listChildren(root.get(), QString(), entries);
    return entries;
}

}  // namespace cadfiles
