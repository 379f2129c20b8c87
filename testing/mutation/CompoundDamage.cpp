/*
 * Offers a table of named edits, each of which breaks an OLE compound file in one way. A Layout is
 * read from the intact bytes first, then passed with those bytes to an entry's apply, which
 * changes them in place. Header damage writes at fixed offsets, while damage to chains and
 * directory entries finds its place through the Layout.
 */
#include "testing/mutation/CompoundDamage.h"

#include "testing/mutation/ByteMutator.h"

#include <QtEndian>

namespace mutation::compound {

namespace {

constexpr quint32 kFreeSector = 0xFFFFFFFF;
// With 512-byte sectors this sector would start close to 8 GiB, and adding 1 to it in
// sectorOffset() does not wrap in 32 bits.
constexpr quint32 kFarAway = 0x00FFFFF0;

// The non-const data() detaches a shared QByteArray, so other copies of the sample keep their
// bytes.
void put16(QByteArray& bytes, qsizetype at, quint16 value)
{
    qToLittleEndian<quint16>(value, bytes.data() + at);
}

quint32 get32(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

}  // namespace

// The reads reach up to offset 0x50, so bytes must hold at least that much. sectorSize has to stay
// declared first, because sectorOffset() multiplies by it while the later members are initialised.
// A shift of 9 gives 512-byte sectors, with sector 0 at offset 512 and sector 1 at 1024.
Layout::Layout(const QByteArray& bytes)
    : sectorSize(qsizetype(1) << qFromLittleEndian<quint16>(bytes.constData() + kSectorShift)),
      directorySector(get32(bytes, kFirstDirectorySector)), directory(sectorOffset(directorySector)),
      fat(sectorOffset(get32(bytes, kFirstFatSector)))
{
}

qsizetype Layout::entry(const QByteArray& bytes, const QString& name) const
{
    const QByteArray utf16(reinterpret_cast<const char*>(name.utf16()), name.size() * 2);
    // The directory's sectors, by their chain in the first FAT sector.
    quint32 sector = directorySector;
    // The step count ends a chain that loops, and the size check ends one that leaves the file, as
    // the end-of-chain mark 0xFFFFFFFE does.
    for (int step = 0; step < 64 && sectorOffset(sector) + sectorSize <= bytes.size(); ++step) {
        for (qsizetype at = sectorOffset(sector); at < sectorOffset(sector) + sectorSize; at += kEntrySize)
            if (bytes.mid(at, utf16.size()) == utf16)
                return at;
        // A 512-byte FAT sector holds 128 links: the link of sector 127 ends exactly at 512 and is
        // read, sector 128 ends the search.
        if (fat + qsizetype(sector) * 4 + 4 > fat + sectorSize)
            break;
        sector = get32(bytes, fat + qsizetype(sector) * 4);
    }
    return -1;
}

const std::vector<Damage>& damages()
{
    using Bytes = QByteArray;
    static const std::vector<Damage> all = {
        {"the header's signature", [](Bytes& b, const Layout&, const QString&) { b[0] = 'X'; }},
        {"the byte order mark", [](Bytes& b, const Layout&, const QString&) { put16(b, kByteOrder, 0xFFFF); }},
        {"a sector size beyond any", [](Bytes& b, const Layout&, const QString&) { put16(b, kSectorShift, 30); }},
        {"a mini sector size beyond any", [](Bytes& b, const Layout&, const QString&) { put16(b, kMiniSectorShift, 20); }},
        {"a count of FAT sectors beyond the file",
         [](Bytes& b, const Layout&, const QString&) { putLittleEndian32(b, kFatSectorCount, 0x7FFFFFF0); }},
        {"the directory's first sector beyond the file",
         [](Bytes& b, const Layout&, const QString&) { putLittleEndian32(b, kFirstDirectorySector, kFarAway); }},
        {"the mini FAT's first sector beyond the file",
         [](Bytes& b, const Layout&, const QString&) { putLittleEndian32(b, kFirstMiniFatSector, kFarAway); }},
        {"the FAT's first sector beyond the file",
         [](Bytes& b, const Layout&, const QString&) { putLittleEndian32(b, kFirstFatSector, kFarAway); }},
        {"the directory's sector chain loops",
         [](Bytes& b, const Layout& l, const QString&) {
             putLittleEndian32(b, l.fat + l.directorySector * 4, l.directorySector);
         }},
        {"the root's child is the root",
         [](Bytes& b, const Layout& l, const QString&) { putLittleEndian32(b, l.directory + kChild, 0); }},
        {"the mini stream's chain cut",
         [](Bytes& b, const Layout& l, const QString&) {
             // The root entry's start sector is where the mini stream begins, so its chain breaks
             // right after that first sector.
             putLittleEndian32(b, l.fat + get32(b, l.directory + kStartSector) * 4, kFreeSector);
         }},
        {"a stream's first sector beyond the mini stream",
         [](Bytes& b, const Layout& l, const QString& stream) {
             // The stream must exist: entry() returning -1 would move this write to offset 0x73.
             putLittleEndian32(b, l.entry(b, stream) + kStartSector, kFarAway);
         }},
        {"a stream longer than the file",
         [](Bytes& b, const Layout& l, const QString& stream) {
             putLittleEndian32(b, l.entry(b, stream) + kStreamSize, 0x3FFFFFFF);
         }},
        {"a directory entry's name longer than any",
         [](Bytes& b, const Layout& l, const QString& stream) { put16(b, l.entry(b, stream) + kNameLength, 200); }},
        {"the file cut in half", [](Bytes& b, const Layout&, const QString&) { b.truncate(b.size() / 2); }},
    };
    return all;
}

}  // namespace mutation::compound
