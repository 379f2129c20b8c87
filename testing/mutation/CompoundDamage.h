#pragma once
// Damage to an OLE compound file's structure, as a disk, a cut copy or a faulty writer
// leaves it: where the header's fields and the directory's entries stand, and fifteen
// kinds of damage to them.

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

namespace mutation::compound {

// The offsets of the header's fields.
inline constexpr qsizetype kByteOrder = 0x1C;
inline constexpr qsizetype kSectorShift = 0x1E;
inline constexpr qsizetype kMiniSectorShift = 0x20;
inline constexpr qsizetype kFatSectorCount = 0x2C;
inline constexpr qsizetype kFirstDirectorySector = 0x30;
inline constexpr qsizetype kFirstMiniFatSector = 0x3C;
inline constexpr qsizetype kFirstFatSector = 0x4C;
// The size of a directory entry and the offsets of its fields.
inline constexpr qsizetype kEntrySize = 128;
inline constexpr qsizetype kNameLength = 0x40;
inline constexpr qsizetype kType = 0x42;
inline constexpr qsizetype kLeftSibling = 0x44;
inline constexpr qsizetype kRightSibling = 0x48;
inline constexpr qsizetype kChild = 0x4C;
inline constexpr qsizetype kStartSector = 0x74;
inline constexpr qsizetype kStreamSize = 0x78;

// Where the parts of a compound file stand in its bytes.
struct Layout {
    explicit Layout(const QByteArray& bytes);
    // The offset of a sector's first byte.
    qsizetype sectorOffset(quint32 sector) const { return qsizetype(sector + 1) * sectorSize; }
    // The offset of the directory entry named name, in the directory's sectors that the
    // first FAT sector chains; -1 for none.
    qsizetype entry(const QByteArray& bytes, const QString& name) const;

    qsizetype sectorSize;
    quint32 directorySector;
    qsizetype directory;  // the directory's first sector; the root entry stands first
    qsizetype fat;        // the first FAT sector
};

struct Damage {
    const char* name;
    // Damages bytes, a compound file that holds the stream streamName.
    std::function<void(QByteArray& bytes, const Layout& layout, const QString& streamName)> apply;
};

// Fifteen kinds of damage to the structure: the header's fields, the sector chains, the
// directory's tree and entries, a stream's place and size, and a cut file.
const std::vector<Damage>& damages();

}  // namespace mutation::compound
