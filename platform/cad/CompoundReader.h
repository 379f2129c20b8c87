#pragma once
// The structure of an OLE compound file read from its bytes by the file's own tables: the
// header, the FAT (its sectors listed by the header and the DIFAT), the directory, the
// mini FAT and the mini stream. It gives the directory's entries, the entries right below
// the root in the order of their names, and a stream's bytes by its sector chain, reading
// only what is asked for. Every chain ends at the file's end, at a sector met twice or
// after as many steps as the file has sectors, so a damaged file ends in a refusal.

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace cad {

class CompoundReader {
public:
    // What a directory entry is; Other: unused, or of a kind or with a name no file holds.
    enum class Kind : quint8 { Other, Storage, Stream, Root };
    struct Entry {
        Kind kind = Kind::Other;
        QStringView name;  // lasts as long as the reader
        quint64 size = 0;  // of a stream, and of the mini stream for the root
        quint32 start = 0;
        quint32 left = 0;
        quint32 right = 0;
        quint32 child = 0;
    };

    // Reads the header, the FAT's sector list and the directory of bytes, which must outlive
    // the reader; nothing when they are no compound file, with the reason in whyNot.
    static std::optional<CompoundReader> read(const QByteArray& bytes, QString& whyNot);

    // The size of the file's sectors: 512, or 4096 in a file of version 4.
    qsizetype sectorSize() const { return sectorSize_; }
    // The directory's entries by their number.
    const std::vector<Entry>& entries() const { return entries_; }
    // Whether every entry of the directory is unused, the root, or a storage or a stream
    // with a name of a valid length.
    bool wellFormed() const { return wellFormed_; }
    // The numbers of the storages and streams right below the root, ordered by their names
    // as the format orders them (shorter first, then by their capital letters).
    const std::vector<int>& topLevel() const { return topLevel_; }
    // The bytes of the stream entry, or nothing when its sector chain does not hold them;
    // bytes that stand together in the file are not copied, and last only as long as they.
    std::optional<QByteArray> streamBytes(int entry) const;

private:
    explicit CompoundReader(const QByteArray& bytes) : data_(bytes.constData()), size_(bytes.size()) {}

    quint16 u16(qsizetype at) const;
    quint32 u32(qsizetype at) const;
    // The offset of a sector's first byte; -1 outside the file.
    qsizetype sectorAt(quint32 sector) const;
    // The FAT's entry for a sector; kFreeSector when the FAT does not hold it.
    quint32 nextSector(quint32 sector) const;
    // Whether a chain that ends before the sectors asked for is refused or read as far as it goes.
    enum class Shorter : bool { Refused, Ends };
    // Sets offsets to those of the first count sectors of the chain from start (all of it
    // when count is negative); false when the chain leaves the file, loops or (unless
    // shorter ends it) is shorter.
    template <typename Offsets>
    bool chain(quint32 start, qsizetype count, Offsets& offsets, Shorter shorter = Shorter::Refused) const;
    bool readFatSectors(QString& whyNot);
    bool readDirectory(QString& whyNot);
    void findTopLevel();
    // The mini FAT and the offsets of the mini stream's sectors, read at the first need.
    bool readMiniStream() const;

    // The file's bytes, read by offsets that the tables' checks keep inside them.
    const char* data_;
    qsizetype size_;
    int sectorShift_ = 0;  // the sector size is 1 << sectorShift_, the mini sector size 1 << miniShift_
    int miniShift_ = 0;
    qsizetype sectorSize_ = 0;
    qsizetype sectors_ = 0;  // the whole sectors after the header's
    qsizetype miniSectorSize_ = 0;
    quint32 miniCutoff_ = 0;
    std::vector<quint32> fatSectors_;
    std::vector<Entry> entries_;
    // The names of the entries, one after the other.
    QString names_;
    bool wellFormed_ = true;
    std::vector<int> topLevel_;
    // The mini FAT's entry for a mini sector; kFreeSector when the mini FAT does not hold it.
    quint32 nextMiniSector(quint32 sector) const;

    mutable bool miniRead_ = false;
    mutable bool miniReadable_ = false;
    mutable std::vector<qsizetype> miniFatSectors_;
    mutable std::vector<qsizetype> miniStreamSectors_;
};

}  // namespace cad
