#include "platform/cad/PropertySetCodec.h"

#include "platform/cad/CadError.h"

#include <QDateTime>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QSysInfo>
#include <QVarLengthArray>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace cad {

namespace {

enum VarType : quint16 {
    VtEmpty = 0,
    VtNull = 1,
    VtI2 = 2,
    VtI4 = 3,
    VtR4 = 4,
    VtR8 = 5,
    VtDate = 7,
    VtBool = 11,
    VtI1 = 16,
    VtUi1 = 17,
    VtUi2 = 18,
    VtUi4 = 19,
    VtI8 = 20,
    VtUi8 = 21,
    VtInt = 22,
    VtUint = 23,
    VtLpstr = 30,
    VtLpwstr = 31,
    VtFiletime = 64,
};

constexpr quint32 DictionaryId = 0;
constexpr quint32 CodePageId = 1;
constexpr int Utf16CodePage = 1200;
constexpr int Utf8CodePage = 65001;
// 100-nanosecond intervals between 1601-01-01 and 1970-01-01.
constexpr qint64 FileTimeEpochOffset = 116444736000000000LL;

[[noreturn]] void malformed(const char* what)
{
    throw runtime::Error(errors::FileAccess, FilePropertiesSource,
                         QStringLiteral("Ungültiger Eigenschaftensatz (%1)").arg(QLatin1String(what)));
}

quint32 padded(quint32 size)
{
    return (size + 3u) & ~3u;
}

void padTo4(QByteArray& out)
{
    if (out.size() % 4 != 0)
        out.resize(out.size() + 4 - out.size() % 4, '\0');
}

// Bounds-checked little-endian reads from one stream.
class Reader {
public:
    explicit Reader(const QByteArray& bytes) : data_(bytes.constData()), size_(quint32(bytes.size())) {}

    quint32 size() const { return size_; }
    void need(quint32 offset, quint32 length) const
    {
        if (offset > size_ || length > size_ - offset)
            malformed("zu kurz");
    }
    const char* at(quint32 offset, quint32 length) const
    {
        need(offset, length);
        return data_ + offset;
    }
    quint16 u16(quint32 offset) const { return qFromLittleEndian<quint16>(at(offset, 2)); }
    quint32 u32(quint32 offset) const { return qFromLittleEndian<quint32>(at(offset, 4)); }
    quint64 u64(quint32 offset) const { return qFromLittleEndian<quint64>(at(offset, 8)); }
    QUuid guid(quint32 offset) const
    {
        const char* p = at(offset, 16);
        return QUuid(qFromLittleEndian<quint32>(p), qFromLittleEndian<quint16>(p + 4),
                     qFromLittleEndian<quint16>(p + 6), uchar(p[8]), uchar(p[9]), uchar(p[10]),
                     uchar(p[11]), uchar(p[12]), uchar(p[13]), uchar(p[14]), uchar(p[15]));
    }

private:
    const char* data_;
    quint32 size_;
};

QString cutAtNul(QString text)
{
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);
    return text;
}

// The texts read last on this thread, by a hash of their stored form. Names and many values
// of properties come again from document to document (the suite's own user-defined names,
// authors, materials, projects, applications), and one read again shares the text kept here
// instead of being made anew.
class RecentTexts {
public:
    // The text of length characters stored as UTF-16LE at data.
    static QString text(const char* data, qsizetype length)
    {
        if (length > kLongest)
            return made(data, length);
        thread_local QString recent[kSlots];
        const qsizetype bytes = 2 * length;
        quint64 head = 0;
        quint64 tail = 0;
        if (bytes >= 8) {
            head = qFromUnaligned<quint64>(data);
            tail = qFromUnaligned<quint64>(data + bytes - 8);
        } else {
            for (qsizetype i = 0; i < bytes; ++i)
                head = head << 8 | uchar(data[i]);
        }
        const quint64 hash = head * 0x9E3779B97F4A7C15ULL ^ tail * 0xC2B2AE3D27D4EB4FULL ^ quint64(length);
        QString& kept = recent[hash >> (64 - kSlotBits)];
        if (QSysInfo::ByteOrder == QSysInfo::LittleEndian && kept.size() == length
            && std::memcmp(kept.constData(), data, size_t(bytes)) == 0)
            return kept;
        kept = made(data, length);
        return kept;
    }

private:
    static constexpr int kSlotBits = 8;
    static constexpr int kSlots = 1 << kSlotBits;
    // Longer texts are seldom the same in two documents.
    static constexpr qsizetype kLongest = 64;

    static QString made(const char* data, qsizetype length)
    {
        QString text(length, Qt::Uninitialized);
        qFromLittleEndian<quint16>(data, length, text.data());
        return text;
    }
};

// The UTF-16LE text of that many characters, up to its first NUL; an empty one needs no
// memory of its own.
QString decodeUtf16(const char* data, quint32 characters)
{
    qsizetype length = 0;
    // Four characters at a time while none of them is a NUL, then one at a time.
    constexpr quint64 ones = 0x0001000100010001ULL;
    constexpr quint64 highs = 0x8000800080008000ULL;
    for (; length + 4 <= qsizetype(characters); length += 4) {
        const quint64 four = qFromUnaligned<quint64>(data + 2 * length);
        if (((four - ones) & ~four & highs) != 0)
            break;
    }
    while (length < qsizetype(characters) && qFromLittleEndian<quint16>(data + 2 * length) != 0)
        ++length;
    if (length == 0)
        return QStringLiteral("");
    return RecentTexts::text(data, length);
}

// The converter of an 8-bit code page; invalid for one Qt does not know.
template <typename Converter>
Converter converterFor(int codePage)
{
    Converter converter(QByteArray("windows-" + QByteArray::number(codePage)).constData());
    if (!converter.isValid())
        converter = Converter(QByteArray("cp" + QByteArray::number(codePage)).constData());
    return converter;
}

// True when the codec reads and writes texts of that code page.
bool understood(int codePage)
{
    return codePage == Utf16CodePage || codePage == Utf8CodePage
           || (codePage > 0 && converterFor<QStringDecoder>(codePage).isValid());
}

// Decodes text of an understood code page.
QString decodeCodePage(const char* data, quint32 bytes, int codePage)
{
    if (codePage == Utf16CodePage)
        return decodeUtf16(data, bytes / 2);
    const QByteArrayView view(data, qsizetype(bytes));
    if (codePage == Utf8CodePage)
        return cutAtNul(QString::fromUtf8(view));
    return cutAtNul(converterFor<QStringDecoder>(codePage).decode(view));
}

// Encodes text in an understood 8-bit code page.
QByteArray encodeCodePage(const QString& text, int codePage)
{
    if (codePage == Utf8CodePage)
        return text.toUtf8();
    return converterFor<QStringEncoder>(codePage).encode(text);
}

QDateTime fromFileTime(quint64 fileTime)
{
    if (fileTime == 0)
        return {};
    // Whole milliseconds first: any 64-bit count from a file stays within range.
    const qint64 ms = qint64(fileTime / 10000) - FileTimeEpochOffset / 10000;
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime);
}

quint64 toFileTime(const QDateTime& time)
{
    if (!time.isValid())
        return 0;
    return quint64(time.toMSecsSinceEpoch() * 10000 + FileTimeEpochOffset);
}

QDateTime fromOleDate(double days)
{
    // Beyond about ten thousand years either way the milliseconds leave a 64-bit count.
    if (!std::isfinite(days) || std::abs(days) > 4.0e6)
        return {};
    const QDateTime base(QDate(1899, 12, 30), QTime(0, 0));
    return base.addMSecs(qint64(days * 86400000.0 + (days < 0 ? -0.5 : 0.5)));
}

// Decodes the value at offset and hands it to make, as a variant is made of it (of nothing,
// an int, qlonglong, double, bool, QString or QDateTime), so that it is made in its place;
// sets length to the bytes it takes without padding (type word included; other writers do
// not always pad), or 0 when the kind is unknown. Sets same to whether encodeValue() gives
// the stored form back byte for byte.
template <typename Make>
void decodeValue(const Reader& in, quint32 offset, int codePage, quint32& length, bool& same, Make make)
{
    const quint16 type = in.u16(offset);
    // The kind's fixed part (type word, its padding word and the data that follows), checked
    // once; the padding is read only for kinds whose data follows it.
    const auto fixed = [&](quint32 bytes) {
        length = bytes;
        return in.at(offset, bytes);
    };
    const auto plainTypeWord = [](const char* at) { return qFromLittleEndian<quint16>(at + 2) == 0; };
    const auto f64 = [](const char* at) {
        const quint64 bits = qFromLittleEndian<quint64>(at);
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    };
    same = false;
    switch (type) {
    case VtEmpty:
    case VtNull: length = 4; return make();
    case VtI2: return make(int(qint16(qFromLittleEndian<quint16>(fixed(6) + 4))));
    case VtI4: {
        const char* at = fixed(8);
        same = plainTypeWord(at);
        return make(int(qint32(qFromLittleEndian<quint32>(at + 4))));
    }
    case VtInt: return make(int(qint32(qFromLittleEndian<quint32>(fixed(8) + 4))));
    case VtR4: {
        const quint32 bits = qFromLittleEndian<quint32>(fixed(8) + 4);
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return make(double(value));
    }
    case VtR8: {
        const char* at = fixed(12);
        same = plainTypeWord(at);
        return make(f64(at + 4));
    }
    case VtDate: return make(fromOleDate(f64(fixed(12) + 4)));
    case VtBool: {
        const char* at = fixed(6);
        const quint16 flag = qFromLittleEndian<quint16>(at + 4);
        same = plainTypeWord(at) && (flag == 0 || flag == 0xFFFF);
        return make(flag != 0);
    }
    case VtI1: return make(int(qint8(fixed(5)[4])));
    case VtUi1: return make(int(quint8(fixed(5)[4])));
    case VtUi2: return make(int(qFromLittleEndian<quint16>(fixed(6) + 4)));
    case VtUi4:
    case VtUint: return make(qlonglong(qFromLittleEndian<quint32>(fixed(8) + 4)));
    case VtI8: {
        const char* at = fixed(12);
        same = plainTypeWord(at);
        return make(qlonglong(qFromLittleEndian<quint64>(at + 4)));
    }
    case VtUi8: return make(qlonglong(qFromLittleEndian<quint64>(fixed(12) + 4)));
    case VtFiletime: return make(fromFileTime(qFromLittleEndian<quint64>(fixed(12) + 4)));
    case VtLpstr: {
        const quint32 bytes = qFromLittleEndian<quint32>(fixed(8) + 4);
        length = 8 + bytes;
        return make(decodeCodePage(in.at(offset + 8, bytes), bytes, codePage));
    }
    case VtLpwstr: {
        const char* at = fixed(8);
        const quint32 characters = qFromLittleEndian<quint32>(at + 4);
        if (characters > in.size() / 2)
            malformed("Textlänge");
        length = 8 + characters * 2;
        const QString text = decodeUtf16(in.at(offset + 8, characters * 2), characters);
        // Written anew, a text ends at its only NUL, the last character.
        same = plainTypeWord(at) && quint32(text.size()) + 1 == characters;
        return make(text);
    }
    default: length = 0; return make();
    }
}

// Ids with their names; room for a section's usual count without allocating.
using Dictionary = QVarLengthArray<std::pair<quint32, QString>, 32>;

Dictionary decodeDictionary(const Reader& in, quint32 offset, int codePage)
{
    Dictionary names;
    const quint32 count = in.u32(offset);
    quint32 at = offset + 4;
    for (quint32 i = 0; i < count; ++i) {
        const quint32 id = in.u32(at);
        const quint32 length = in.u32(at + 4);
        at += 8;
        if (codePage == Utf16CodePage) {
            if (length > in.size() / 2)
                malformed("Wörterbuch");
            names.emplace_back(id, decodeUtf16(in.at(at, length * 2), length));
            at += padded(length * 2);
        } else {
            names.emplace_back(id, decodeCodePage(in.at(at, length), length, codePage));
            at += length;
        }
    }
    return names;
}

// Gives each property its name from the dictionary; of two entries for one id the later
// one counts.
void nameProperties(std::vector<StoredProperty>& properties, const Dictionary& names)
{
    if (names.isEmpty())
        return;
    QVarLengthArray<std::pair<quint32, qsizetype>, 32> byId;  // id, place in names
    byId.reserve(names.size());
    for (qsizetype i = 0; i < names.size(); ++i)
        byId.emplace_back(names[i].first, i);
    std::sort(byId.begin(), byId.end());
    for (StoredProperty& property : properties) {
        const auto behind = std::upper_bound(byId.begin(), byId.end(), std::pair(property.id, names.size()));
        if (behind != byId.begin() && std::prev(behind)->first == property.id)
            property.name = names[std::prev(behind)->second].second;
    }
}

// The stored form of an entry of length bytes, padded. The code-page entries most sections
// carry share one copy that lives as long as the program.
QByteArray storedEntry(const char* bytes, quint32 length)
{
    // VT_I2 and VT_UI2 with a plain type word, of UTF-16, Windows-1252 and UTF-8.
    static const char common[][8] = {
        {VtI2, 0, 0, 0, char(0xB0), 0x04, 0, 0}, {VtUi2, 0, 0, 0, char(0xB0), 0x04, 0, 0},
        {VtI2, 0, 0, 0, char(0xE4), 0x04, 0, 0}, {VtUi2, 0, 0, 0, char(0xE4), 0x04, 0, 0},
        {VtI2, 0, 0, 0, char(0xE9), char(0xFD), 0, 0}, {VtUi2, 0, 0, 0, char(0xE9), char(0xFD), 0, 0},
    };
    if (padded(length) == sizeof common[0]) {
        for (const char* entry : common) {
            if (std::memcmp(entry, bytes, length) == 0)
                return QByteArray::fromRawData(entry, sizeof common[0]);
        }
    }
    QByteArray entry(qsizetype(padded(length)), '\0');
    std::memcpy(entry.data(), bytes, length);
    return entry;
}

struct StoredCodePage {
    int codePage = 0;  // 0: none the entry can hold
    QByteArray entry;  // the stored form, padded
};

// The code page an entry at offset holds in any integer kind (VT_I2 holds those above
// 32767 as negative numbers), with its stored form; code page 0 for an entry of another
// kind or a number beyond 16 bits.
StoredCodePage readCodePage(const Reader& in, quint32 offset)
{
    const quint16 type = in.u16(offset);
    const quint32 data = offset + 4;
    qint64 value = -1;
    quint32 length = 0;
    switch (type) {
    case VtI1: value = qint8(*in.at(data, 1)); length = 5; break;
    case VtUi1: value = quint8(*in.at(data, 1)); length = 5; break;
    case VtI2: value = qint16(in.u16(data)); length = 6; break;
    case VtUi2: value = in.u16(data); length = 6; break;
    case VtI4:
    case VtInt: value = qint32(in.u32(data)); length = 8; break;
    case VtUi4:
    case VtUint: value = in.u32(data); length = 8; break;
    case VtI8: value = qint64(in.u64(data)); length = 12; break;
    case VtUi8: value = in.u64(data) > 0xFFFFu ? -1 : qint64(in.u64(data)); length = 12; break;
    default: return {};
    }
    const bool negative16 = type != VtUi8 && value < 0 && value >= -0x8000;
    if (value > 0xFFFF || (value < 0 && !negative16))
        return {};
    return {int(quint16(value)), storedEntry(in.at(offset, length), length)};
}

PropertySection decodeSection(const Reader& in, const QUuid& formatId, quint32 start)
{
    PropertySection section;
    section.formatId = formatId;
    const quint32 size = in.u32(start);
    in.need(start, size);
    const quint32 end = start + size;
    const quint32 count = in.u32(start + 4);
    if (count > size / 8)
        malformed("Anzahl");

    QVarLengthArray<std::pair<quint32, quint32>, 64> table;  // id, offset from section start
    table.reserve(count);
    const char* entries = in.at(start + 8, 8 * count);
    for (quint32 i = 0; i < count; ++i)
        table.emplace_back(qFromLittleEndian<quint32>(entries + 8 * i), qFromLittleEndian<quint32>(entries + 8 * i + 4));

    // The code page decides how the dictionary and 8-bit texts read; a section whose code
    // page the codec cannot read does not read at all.
    section.codePage = 1252;
    for (const auto& [id, offset] : table) {
        if (id != CodePageId)
            continue;
        StoredCodePage stored = readCodePage(in, start + offset);
        if (!understood(stored.codePage))
            malformed("Zeichensatz");
        section.codePage = stored.codePage;
        section.codePageEntry = std::move(stored.entry);
    }

    // Where each entry ends, for kinds whose length the codec does not know: at the next
    // entry or the end of the section. Sorted when first needed.
    QVarLengthArray<quint32, 64> offsets;
    const auto nextEntry = [&](quint32 offset) {
        if (offsets.isEmpty()) {
            for (const auto& entry : table)
                offsets.push_back(start + entry.second);
            offsets.push_back(end);
            std::sort(offsets.begin(), offsets.end());
        }
        return *std::upper_bound(offsets.begin(), offsets.end(), offset);
    };

    Dictionary names;
    section.properties.reserve(std::size_t(table.size()));
    for (const auto& [id, relative] : table) {
        const quint32 offset = start + relative;
        if (offset >= end)
            malformed("Verweis");
        if (id == DictionaryId) {
            names = decodeDictionary(in, offset, section.codePage);
            continue;
        }
        if (id == CodePageId)
            continue;
        quint32 length = 0;
        bool same = false;
        decodeValue(in, offset, section.codePage, length, same,
                    [&](const auto&... value) { section.properties.emplace_back(id, value...); });
        StoredProperty& property = section.properties.back();
        if (length == 0)
            length = nextEntry(offset) - offset;
        const char* stored = in.at(offset, length);
        if (!same) {
            property.encoded = QByteArray(qsizetype(padded(length)), '\0');
            std::memcpy(property.encoded.data(), stored, length);
        }
    }
    nameProperties(section.properties, names);
    return section;
}

// Little-endian appends.
void putU16(QByteArray& out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void putU32(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void putU64(QByteArray& out, quint64 value)
{
    char bytes[8];
    qToLittleEndian(value, bytes);
    out.append(bytes, 8);
}

void putGuid(QByteArray& out, const QUuid& id)
{
    putU32(out, id.data1);
    putU16(out, id.data2);
    putU16(out, id.data3);
    out.append(reinterpret_cast<const char*>(id.data4), 8);
}

void putUtf16(QByteArray& out, const QString& text)
{
    for (const QChar c : text)
        putU16(out, c.unicode());
    putU16(out, 0);
}

QByteArray encodeValue(const QVariant& value)
{
    QByteArray out;
    const int type = value.metaType().id();
    switch (type) {
    case QMetaType::UnknownType:
        putU32(out, VtEmpty);
        return out;
    case QMetaType::Bool:
        putU32(out, VtBool);
        putU16(out, value.toBool() ? 0xFFFF : 0);
        break;
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        putU32(out, VtI4);
        putU32(out, quint32(value.toInt()));
        break;
    case QMetaType::UInt:
        putU32(out, VtUi4);
        putU32(out, value.toUInt());
        break;
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        putU32(out, VtI8);
        putU64(out, quint64(value.toLongLong()));
        break;
    case QMetaType::Double:
    case QMetaType::Float: {
        putU32(out, VtR8);
        const double number = value.toDouble();
        quint64 bits;
        std::memcpy(&bits, &number, sizeof bits);
        putU64(out, bits);
        break;
    }
    case QMetaType::QDateTime:
    case QMetaType::QDate:
        putU32(out, VtFiletime);
        putU64(out, toFileTime(value.toDateTime()));
        break;
    default: {
        const QString text = value.toString();
        putU32(out, VtLpwstr);
        putU32(out, quint32(text.size() + 1));
        putUtf16(out, text);
        break;
    }
    }
    padTo4(out);
    return out;
}

// Kinds whose stored form does not depend on the section's code page.
bool codePageFree(quint16 type)
{
    switch (type) {
    case VtEmpty: case VtNull: case VtI2: case VtI4: case VtR4: case VtR8: case VtDate: case VtBool:
    case VtI1: case VtUi1: case VtUi2: case VtUi4: case VtI8: case VtUi8: case VtInt: case VtUint:
    case VtLpwstr: case VtFiletime:
        return true;
    default:
        return false;
    }
}

quint16 storedType(const StoredProperty& property)
{
    return property.encoded.size() >= 2 ? qFromLittleEndian<quint16>(property.encoded.constData()) : quint16(VtEmpty);
}

// An 8-bit text of a UTF-16 section: its characters and a NUL, counted in bytes.
QByteArray utf16Text(const QString& text)
{
    QByteArray out;
    putU32(out, VtLpstr);
    putU32(out, quint32(text.size() + 1) * 2);
    putUtf16(out, text);
    padTo4(out);
    return out;
}

// The code page the section is written in: its own, or UTF-16 when its own cannot hold a
// name (throws InvalidCall when the section cannot be converted either).
int writtenCodePage(const PropertySection& section)
{
    for (const StoredProperty& property : section.properties) {
        if (property.name.isEmpty() || codePageHolds(section.codePage, property.name))
            continue;
        if (!storableAsUtf16(section))
            throw nameRefused(property.name, section.codePage);
        return Utf16CodePage;
    }
    return section.codePage;
}

QByteArray encodeDictionary(const std::vector<const StoredProperty*>& named, int codePage)
{
    QByteArray out;
    putU32(out, quint32(named.size()));
    for (const StoredProperty* property : named) {
        putU32(out, property->id);
        if (codePage == Utf16CodePage) {
            putU32(out, quint32(property->name.size() + 1));
            putUtf16(out, property->name);
            padTo4(out);
        } else {
            const QByteArray name = encodeCodePage(property->name, codePage) + '\0';
            putU32(out, quint32(name.size()));
            out.append(name);
        }
    }
    padTo4(out);
    return out;
}

// The code-page entry of a section written in codePage: the entry as read while it holds
// that code page, else one of the same integer kind (VT_I2 for a new section and for a
// kind too narrow).
QByteArray codePageEntry(const PropertySection& section, int codePage)
{
    const QByteArray& stored = section.codePageEntry;
    if (!stored.isEmpty() && readCodePage(Reader(stored), 0).codePage == codePage)
        return stored;
    const quint16 type = stored.size() >= 2 ? qFromLittleEndian<quint16>(stored.constData()) : quint16(VtI2);
    QByteArray out;
    switch (type) {
    case VtUi2:
        putU32(out, type);
        putU16(out, quint16(codePage));
        break;
    case VtI4: case VtInt: case VtUi4: case VtUint:
        putU32(out, type);
        putU32(out, quint32(codePage));
        break;
    case VtI8: case VtUi8:
        putU32(out, type);
        putU64(out, quint64(codePage));
        break;
    default:
        putU32(out, VtI2);
        putU16(out, quint16(codePage));
        break;
    }
    padTo4(out);
    return out;
}

QByteArray encodeSection(const PropertySection& section)
{
    const int codePageWritten = writtenCodePage(section);
    const bool converted = codePageWritten != section.codePage;
    std::vector<const StoredProperty*> named;
    for (const StoredProperty& property : section.properties) {
        if (!property.name.isEmpty())
            named.push_back(&property);
    }

    std::vector<std::pair<quint32, QByteArray>> entries;  // id, stored form
    if (!named.empty())
        entries.emplace_back(DictionaryId, encodeDictionary(named, codePageWritten));
    entries.emplace_back(CodePageId, codePageEntry(section, codePageWritten));
    for (const StoredProperty& property : section.properties) {
        QByteArray stored = property.encoded.isEmpty() ? encodeValue(property.value)
                            : converted && storedType(property) == VtLpstr ? utf16Text(property.value.toString())
                                                                           : property.encoded;
        padTo4(stored);
        entries.emplace_back(property.id, std::move(stored));
    }

    QByteArray values;
    QByteArray table;
    const quint32 headerSize = 8 + 8 * quint32(entries.size());
    for (const auto& [id, stored] : entries) {
        putU32(table, id);
        putU32(table, headerSize + quint32(values.size()));
        values.append(stored);
    }
    QByteArray out;
    putU32(out, headerSize + quint32(values.size()));
    putU32(out, quint32(entries.size()));
    out.append(table);
    out.append(values);
    return out;
}

}  // namespace

runtime::Error nameRefused(const QString& name, int codePage)
{
    return runtime::Error(errors::InvalidCall, FilePropertiesSource,
                          QStringLiteral("Der Name \"%1\" kann im Zeichensatz %2 des Dokuments nicht gespeichert "
                                         "werden.")
                              .arg(name)
                              .arg(codePage));
}

bool codePageHolds(int codePage, const QString& text)
{
    if (codePage == Utf16CodePage || codePage == Utf8CodePage)
        return true;
    if (!understood(codePage))
        return false;
    const QByteArray bytes = encodeCodePage(text, codePage);
    return decodeCodePage(bytes.constData(), quint32(bytes.size()), codePage) == text;
}

bool storableAsUtf16(const PropertySection& section)
{
    return std::all_of(section.properties.begin(), section.properties.end(), [](const StoredProperty& property) {
        const quint16 type = storedType(property);
        return property.encoded.isEmpty() || type == VtLpstr || codePageFree(type);
    });
}

PropertyStream decodePropertyStream(const QByteArray& bytes)
{
    const Reader in(bytes);
    if (in.size() < 28 || in.u16(0) != 0xFFFE)
        malformed("Kopf");
    PropertyStream stream;
    stream.version = in.u16(2);
    stream.systemId = in.u32(4);
    stream.classId = in.guid(8);
    const quint32 count = in.u32(24);
    if (count > (in.size() - 28) / 20)
        malformed("Abschnitte");
    stream.sections.reserve(count);
    for (quint32 i = 0; i < count; ++i) {
        const quint32 entry = 28 + 20 * i;
        stream.sections.push_back(decodeSection(in, in.guid(entry), in.u32(entry + 16)));
    }
    return stream;
}

QByteArray encodePropertyStream(const PropertyStream& stream)
{
    std::vector<QByteArray> sections;
    sections.reserve(stream.sections.size());
    for (const PropertySection& section : stream.sections)
        sections.push_back(encodeSection(section));

    QByteArray out;
    putU16(out, 0xFFFE);
    putU16(out, stream.version);
    putU32(out, stream.systemId);
    putGuid(out, stream.classId);
    putU32(out, quint32(sections.size()));
    quint32 offset = 28 + 20 * quint32(sections.size());
    for (std::size_t i = 0; i < sections.size(); ++i) {
        putGuid(out, stream.sections[i].formatId);
        putU32(out, offset);
        offset += quint32(sections[i].size());
    }
    for (const QByteArray& section : sections)
        out.append(section);
    return out;
}

}  // namespace cad
