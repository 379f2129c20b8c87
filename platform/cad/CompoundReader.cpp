/*
 * Parses an OLE compound file in place. read() checks the header, gathers the numbers of the FAT
 * sectors, loads the directory and then lists the root's children; the FAT has to come first,
 * because chain() follows it through nextSector() to find the directory. Stream contents are
 * fetched on demand by streamBytes(), small ones through the mini stream, whose chains
 * readMiniStream() loads once and keeps. Results may point into the input bytes, which therefore
 * have to outlive them.
 */
#include "platform/cad/CompoundReader.h"

#include <QVarLengthArray>
#include <QtEndian>

#include <algorithm>

namespace cad {

namespace {

// Also what nextSector() and nextMiniSector() return when their table does not cover a sector; it
// names no sector, so the chain is refused at its next step.
constexpr quint32 kFreeSector = 0xFFFFFFFF;
constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr quint32 kLastSector = 0xFFFFFFFA;  // higher numbers name no sector
constexpr quint32 kNoEntry = 0xFFFFFFFF;
constexpr qsizetype kHeaderSize = 512;
constexpr qsizetype kEntrySize = 128;
// The header's list starts at 0x4C and fills it to the end: 76 + 109 * 4 = 512.
constexpr qsizetype kHeaderFatSectors = 109;
const char kSignature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
// The pieces of a stream up to this many are listed without asking for memory.
constexpr qsizetype kFewPieces = 64;
// Up to this many entries below the root are ordered by insertion.
constexpr size_t kFewEntries = 16;

// A character as the format compares names: in capitals.
char16_t capital(char16_t c)
{
    if (c < 0x80)
        return c >= u'a' && c <= u'z' ? char16_t(c - (u'a' - u'A')) : c;
    return QChar(c).toUpper().unicode();
}

// The format's order of names: the shorter first, names of one length by their capitals.
bool namedBefore(QStringView a, QStringView b)
{
    // Length decides before any letter does, so "Z" comes before "AA".
    if (a.size() != b.size())
        return a.size() < b.size();
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = capital(a[i].unicode());
        const char16_t y = capital(b[i].unicode());
        if (x != y)
            return x < y;
    }
    // Equal names are not before each other, as the sorting functions require of a strict order.
    return false;
}

// The sectors a chain has met, to tell a loop: a sector met again.
class Marks {
public:
    // One bit per sector, rounded up to whole words: 100 sectors take two. The words start out
    // uninitialized, hence the fill.
    explicit Marks(qsizetype sectors) : words_((sectors + 63) / 64) { std::fill(words_.begin(), words_.end(), 0); }
    // Marks sector, one of those the marks were made for; false when it was marked before.
    bool mark(quint32 sector)
    {
        // Sector 70, for example, is bit 6 of word 1.
        quint64& word = words_[qsizetype(sector / 64)];
        const quint64 bit = quint64(1) << (sector % 64);
        if ((word & bit) != 0)
            return false;
        word |= bit;
        return true;
    }

private:
    QVarLengthArray<quint64, 16> words_;
};

}  // namespace

std::optional<CompoundReader> CompoundReader::read(const QByteArray& bytes, QString& whyNot)
{
    CompoundReader reader(bytes);
    // The size is checked before any header field is read; the fixed offsets used below all lie
    // within these 512 bytes.
    if (bytes.size() < kHeaderSize || !bytes.startsWith(QByteArrayView(kSignature, 8))) {
        whyNot = QStringLiteral("kein Kopf einer Verbunddatei");
        return std::nullopt;
    }
    const quint16 shift = reader.u16(0x1E);
    const quint16 miniShift = reader.u16(0x20);
    // Only sectors of 512 or 4096 bytes are taken, and a mini sector must be smaller than a
    // sector, since streamBytes() relies on whole mini sectors fitting into one.
    if ((shift != 9 && shift != 12) || miniShift == 0 || miniShift >= shift) {
        whyNot = QStringLiteral("unbekannte Sektorgröße");
        return std::nullopt;
    }
    reader.sectorShift_ = shift;
    reader.sectorSize_ = qsizetype(1) << shift;
    // The header takes the whole first sector: 512 bytes of it, the rest of a larger one unused.
    reader.sectors_ = bytes.size() < reader.sectorSize_ ? 0 : (bytes.size() - reader.sectorSize_) >> shift;
    reader.miniShift_ = miniShift;
    reader.miniSectorSize_ = qsizetype(1) << miniShift;
    reader.miniCutoff_ = reader.u32(0x38);
    if (!reader.readFatSectors(whyNot) || !reader.readDirectory(whyNot))
        return std::nullopt;
    reader.findTopLevel();
    return reader;
}

inline quint16 CompoundReader::u16(qsizetype at) const
{
    return qFromLittleEndian<quint16>(data_ + at);
}

inline quint32 CompoundReader::u32(qsizetype at) const
{
    return qFromLittleEndian<quint32>(data_ + at);
}

inline qsizetype CompoundReader::sectorAt(quint32 sector) const
{
    // Sector 0 follows the header, so with 512-byte sectors sector 3 starts at 2048. As sectors_
    // counts whole sectors only, a full sector can be read at any offset returned here; -1 stands
    // for a number outside the file.
    if (sector >= kLastSector || qsizetype(sector) >= sectors_)
        return -1;
    return (qsizetype(sector) + 1) * sectorSize_;
}

inline quint32 CompoundReader::nextSector(quint32 sector) const
{
    // A FAT sector holds a quarter of its size in entries; sizes are powers of two.
    const int perSector = sectorShift_ - 2;
    // With 512-byte sectors a FAT sector holds 128 entries: sector 300 is entry 44 of the FAT
    // sector at index 2.
    const qsizetype index = qsizetype(sector) >> perSector;
    if (index >= qsizetype(fatSectors_.size()))
        return kFreeSector;
    const qsizetype at = sectorAt(fatSectors_[size_t(index)]);
    return at < 0 ? kFreeSector : u32(at + 4 * (qsizetype(sector) & ((qsizetype(1) << perSector) - 1)));
}

// Collects the file offsets of a chain's sectors. A negative count follows the chain to its end
// mark; otherwise exactly count sectors are taken and what follows them is not looked at. An end
// mark met too early fails the chain unless shorter is Shorter::Ends. After a failure offsets
// holds the part collected so far.
template <typename Offsets>
bool CompoundReader::chain(quint32 start, qsizetype count, Offsets& offsets, Shorter shorter) const
{
    offsets.clear();
    // Capped by the sectors in the file, so that an overstated count does not reserve more than a
    // chain without loops could fill.
    if (count > 0)
        offsets.reserve(std::min(count, sectors_));
    Marks met(sectors_);
    for (quint32 sector = start; count < 0 ? sector != kEndOfChain : qsizetype(offsets.size()) < count;
         sector = nextSector(sector)) {
        if (sector == kEndOfChain && shorter == Shorter::Ends)
            break;
        const qsizetype at = sectorAt(sector);
        // sectorAt() must come first: it keeps the number within the range the marks were made
        // for. Without the marks, a looping chain followed to its end mark would never finish.
        if (at < 0 || !met.mark(sector))
            return false;
        offsets.push_back(at);
    }
    return true;
}

bool CompoundReader::readFatSectors(QString& whyNot)
{
    const quint32 count = u32(0x2C);
    // Checked before the reserve below, so a damaged count cannot ask for more entries than the
    // file has sectors.
    if (qsizetype(count) > sectors_) {
        whyNot = QStringLiteral("mehr FAT-Sektoren als die Datei hat");
        return false;
    }
    fatSectors_.reserve(count);
    // The numbers are stored unchecked; nextSector() passes each through sectorAt() when it uses
    // it.
    for (qsizetype i = 0; i < kHeaderFatSectors && fatSectors_.size() < count; ++i)
        fatSectors_.push_back(u32(0x4C + 4 * i));
    // Further numbers stand in a linked list of sectors, the last number in each naming the next:
    // a 512-byte sector gives 127 FAT sectors and one link.
    const qsizetype perSector = sectorSize_ / 4;
    quint32 difat = u32(0x44);
    for (qsizetype step = 0; fatSectors_.size() < count; ++step) {
        const qsizetype at = sectorAt(difat);
        if (at < 0 || step >= sectors_) {
            whyNot = QStringLiteral("die Liste der FAT-Sektoren ist unvollständig");
            return false;
        }
        for (qsizetype i = 0; i + 1 < perSector && fatSectors_.size() < count; ++i)
            fatSectors_.push_back(u32(at + 4 * i));
        difat = u32(at + sectorSize_ - 4);
    }
    return true;
}

bool CompoundReader::readDirectory(QString& whyNot)
{
    QVarLengthArray<qsizetype, 16> sectors;
    // The directory's length is not taken from the header, so its chain is followed to the end
    // mark. Refusing an empty one guarantees that entries_.front() exists below.
    if (!chain(u32(0x30), -1, sectors) || sectors.empty()) {
        whyNot = QStringLiteral("das Verzeichnis ist nicht lesbar");
        return false;
    }
    const bool version3 = sectorSize_ == 512;
    const qsizetype count = sectors.size() * (sectorSize_ / kEntrySize);
    entries_.reserve(size_t(count));
    // Every name goes into one text: where each entry's begins there, and how long it is.
    QVarLengthArray<std::pair<qsizetype, qsizetype>, 64> names;
    names.reserve(count);
    // A name has at most 31 characters, 64 bytes less the terminator.
    names_.reserve(count * 31);
    for (const qsizetype sector : sectors) {
        for (qsizetype at = sector; at < sector + sectorSize_; at += kEntrySize) {
            // Unused and malformed slots get an entry too, because left, right and child are
            // positions in the directory and would otherwise point to the wrong entries.
            Entry& entry = entries_.emplace_back();
            names.append({0, 0});
            const quint8 type = quint8(data_[at + 0x42]);
            const quint16 nameLength = u16(at + 0x40);
            // The length is in bytes and includes the two-byte terminator: 10 bytes make a name of
            // 4 characters.
            const bool named = nameLength >= 2 && nameLength <= 64 && nameLength % 2 == 0;
            // A malformed entry only clears wellFormed_ and reading goes on, so the other streams
            // stay readable; CompoundFile::isWhole() and rewritten() then refuse the file.
            if (type == 0 || (type == 5 && entries_.size() == 1))
                ;  // unused, or the root
            else if ((type != 1 && type != 2) || !named)
                wellFormed_ = false;
            if ((type != 1 && type != 2 && type != 5) || !named || (type == 5) != (entries_.size() == 1))
                continue;
            entry.kind = type == 1 ? Kind::Storage : type == 2 ? Kind::Stream : Kind::Root;
            const qsizetype length = nameLength / 2 - 1;
            names.back() = {names_.size(), length};
            names_.resize(names_.size() + length);
            qFromLittleEndian<quint16>(data_ + at, length, names_.data() + names.back().first);
            entry.left = u32(at + 0x44);
            entry.right = u32(at + 0x48);
            entry.child = u32(at + 0x4C);
            entry.start = u32(at + 0x74);
            // Version 3 files keep a stream's size in 32 bits, and the 32 after them may hold anything.
            entry.size = version3 ? u32(at + 0x78) : qFromLittleEndian<quint64>(data_ + at + 0x78);
        }
    }
    if (entries_.front().kind != Kind::Root) {
        whyNot = QStringLiteral("das Verzeichnis hat keine Wurzel");
        return false;
    }
    // The views are made only once names_ has its final length, as they point into its buffer.
    for (size_t i = 0; i < entries_.size(); ++i)
        entries_[i].name = QStringView(names_).mid(names[qsizetype(i)].first, names[qsizetype(i)].second);
    return true;
}

// Walks the sibling tree below the root by left and right links, without following a storage's own
// child, so nested entries stay out. A stack of its own replaces recursion, whose depth the file
// would decide.
void CompoundReader::findTopLevel()
{
    QVarLengthArray<bool, 256> seen(qsizetype(entries_.size()));
    std::fill(seen.begin(), seen.end(), false);
    QVarLengthArray<quint32, 64> pending{entries_.front().child};
    topLevel_.reserve(entries_.size());
    while (!pending.empty()) {
        const quint32 number = pending.back();
        pending.pop_back();
        // The range check has to precede seen[number]; seen ends the walk when damaged links form
        // a loop.
        if (number == kNoEntry || number >= entries_.size() || seen[number])
            continue;
        seen[number] = true;
        const Entry& entry = entries_[number];
        if (entry.kind != Kind::Storage && entry.kind != Kind::Stream)
            continue;
        topLevel_.push_back(int(number));
        pending.push_back(entry.right);
        pending.push_back(entry.left);
    }
    // The order is established from the names, so a tree whose links are out of order still gives
    // a sorted list.
    const auto before = [this](int a, int b) {
        return namedBefore(entries_[size_t(a)].name, entries_[size_t(b)].name);
    };
    // The usual few entries are put in order in place, many by a merge.
    if (topLevel_.size() > kFewEntries) {
        std::stable_sort(topLevel_.begin(), topLevel_.end(), before);
        return;
    }
    // Each entry is rotated into its place among those already sorted. upper_bound puts it after
    // equal names, so they keep the order in which they were met, as in the stable sort above.
    for (auto next = topLevel_.begin(); next != topLevel_.end(); ++next)
        std::rotate(std::upper_bound(topLevel_.begin(), next, *next, before), next, next + 1);
}

bool CompoundReader::readMiniStream() const
{
    if (miniRead_)
        return miniReadable_;
    // Set before the work, so a failure is remembered as well and not tried again for each small
    // stream.
    miniRead_ = true;
    const Entry& root = entries_.front();
    // The root's size is capped by what the file can hold, then cut to whole mini sectors. A size
    // of 1000 with 64-byte mini sectors gives 15 of them, 960 bytes, which need two 512-byte
    // sectors.
    const qsizetype miniSectors = qsizetype(std::min<quint64>(root.size, quint64(sectors_) << sectorShift_)) >> miniShift_;
    const qsizetype bigSectors = ((miniSectors << miniShift_) + sectorSize_ - 1) >> sectorShift_;
    const qsizetype fatSectors = u32(0x40);
    // Both hold their stated size as far as their chains reach, as other readers take them: a
    // root whose size runs past its chain leaves only the small streams beyond the end unread.
    miniReadable_ = chain(root.start, bigSectors, miniStreamSectors_, Shorter::Ends) && fatSectors <= sectors_
                    && chain(u32(0x3C), fatSectors, miniFatSectors_, Shorter::Ends);
    if (!miniReadable_) {
        miniStreamSectors_.clear();
        miniFatSectors_.clear();
    }
    return miniReadable_;
}

// Splits the number as nextSector() does, but miniFatSectors_ already holds checked file offsets,
// so no sectorAt() is needed.
inline quint32 CompoundReader::nextMiniSector(quint32 sector) const
{
    const int perSector = sectorShift_ - 2;
    const qsizetype index = qsizetype(sector) >> perSector;
    if (index >= qsizetype(miniFatSectors_.size()))
        return kFreeSector;
    return u32(miniFatSectors_[size_t(index)] + 4 * (qsizetype(sector) & ((qsizetype(1) << perSector) - 1)));
}

std::optional<QByteArray> CompoundReader::streamBytes(int number) const
{
    if (number < 0 || number >= int(entries_.size()) || entries_[size_t(number)].kind != Kind::Stream)
        return std::nullopt;
    const Entry& entry = entries_[size_t(number)];
    // Refused before the size is narrowed or used to allocate: no stream can be longer than the
    // file.
    if (entry.size > quint64(size_))
        return std::nullopt;
    const qsizetype size = qsizetype(entry.size);
    // The offsets of the stream's pieces in the file, each of unit bytes but the last.
    QVarLengthArray<qsizetype, kFewPieces> pieces;
    qsizetype unit = sectorSize_;
    // The size alone decides where a stream lives: from the cutoff up in ordinary sectors, below
    // it in the mini stream. Here the chain must supply every sector; one that ends early makes
    // the stream unreadable.
    if (entry.size >= miniCutoff_) {
        if (!chain(entry.start, (size + sectorSize_ - 1) >> sectorShift_, pieces))
            return std::nullopt;
    } else {
        if (!readMiniStream())
            return std::nullopt;
        unit = miniSectorSize_;
        // Counted from the sectors actually reached, not from the root's stated size: three
        // 512-byte sectors hold 24 mini sectors of 64 bytes.
        const qsizetype miniSectors = qsizetype(miniStreamSectors_.size()) << (sectorShift_ - miniShift_);
        const qsizetype count = (size + miniSectorSize_ - 1) >> miniShift_;
        if (count > miniSectors)
            return std::nullopt;
        pieces.reserve(count);
        Marks met(miniSectors);
        quint32 sector = entry.start;
        for (qsizetype i = 0; i < count; ++i, sector = nextMiniSector(sector)) {
            // Keeps the index into miniStreamSectors_ in range and stops at a loop; end and free
            // marks are refused as too large.
            if (qsizetype(sector) >= miniSectors || !met.mark(sector))
                return std::nullopt;
            // Mini sector 10 lies at byte 640 of the mini stream, so at offset 128 in its second
            // 512-byte sector.
            const qsizetype inStream = qsizetype(sector) << miniShift_;
            pieces.push_back(miniStreamSectors_[size_t(inStream >> sectorShift_)] + (inStream & (sectorSize_ - 1)));
        }
    }
    // An empty stream has no pieces, and pieces.front() below needs one.
    if (pieces.empty())
        return QByteArray();
    bool together = true;
    for (qsizetype i = 1; i < pieces.size() && together; ++i)
        together = pieces[i] == pieces[i - 1] + unit;
    // No copy is made here: the result refers to the file's bytes and is valid only as long as
    // they are. CompoundFile::stream() copies it for that reason.
    if (together)
        return QByteArray::fromRawData(data_ + pieces.front(), size);
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const qsizetype done = i * unit;
        // The last piece may be partly used: 1100 bytes in 512-byte sectors are copied as 512, 512
        // and 76, which fills the uninitialized array completely.
        std::copy_n(data_ + pieces[i], std::min(unit, size - done), bytes.data() + done);
    }
    return bytes;
}

}  // namespace cad
