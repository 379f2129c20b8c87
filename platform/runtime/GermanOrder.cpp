#include "platform/runtime/GermanOrder.h"

#include "platform/runtime/AsciiWords.h"

#include <QChar>
#include <QString>
#include <QVarLengthArray>
#include <QtGlobal>

#include <unicode/ucol.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace runtime {

namespace {

// Raised whenever the way the order is put together below changes.
constexpr uint8_t kOrderRule = 1;

// The German collation, opened once and only read afterwards: ICU compares on one
// collator from several threads at once as long as nobody changes it.
const UCollator* collator()
{
    static const UCollator* const instance = [] {
        UErrorCode status = U_ZERO_ERROR;
        UCollator* opened = ucol_open("de", &status);
        if (U_FAILURE(status))
            qFatal("The German collation cannot be opened: %s", u_errorName(status));
        // Letter case aside, as the case-blind equality; umlauts and accents still count
        // after the letters ("Arm", "Ärmel", "Armut" stay apart, in that order).
        ucol_setStrength(opened, UCOL_SECONDARY);
        return opened;
    }();
    return instance;
}

// text with every character case-folded, one character to one, as QString's case-blind
// comparison folds it: texts it takes as equal have the same folded text, and only those.
QString folded(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        c = QChar::toCaseFolded(c);
        if (QChar::requiresSurrogates(c)) {
            result += QChar(QChar::highSurrogate(c));
            result += QChar(QChar::lowSurrogate(c));
        } else {
            result += QChar(char16_t(c));
        }
    }
    return result;
}

using FoldedBytes = QVarLengthArray<char, 256>;

// The character of well-formed UTF-8 that begins at text[at] (not ASCII) and its length;
// nothing for a malformed one (a lone or stray byte, an overlong form, a surrogate, past
// U+10FFFF).
std::optional<std::pair<char32_t, int>> decodeUtf8(QByteArrayView text, qsizetype at)
{
    const auto lead = uchar(text[at]);
    const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || at + length > text.size())
        return std::nullopt;
    char32_t c = lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        const auto next = uchar(text[at + k]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        c = (c << 6) | (next & 0x3F);
    }
    const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return std::nullopt;
    return std::pair{c, length};
}

void appendUtf8(char32_t c, FoldedBytes& out)
{
    if (c < 0x80) {
        out.append(char(c));
    } else if (c < 0x800) {
        out.append(char(0xC0 | (c >> 6)));
        out.append(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.append(char(0xE0 | (c >> 12)));
        out.append(char(0x80 | ((c >> 6) & 0x3F)));
        out.append(char(0x80 | (c & 0x3F)));
    } else {
        out.append(char(0xF0 | (c >> 18)));
        out.append(char(0x80 | ((c >> 12) & 0x3F)));
        out.append(char(0x80 | ((c >> 6) & 0x3F)));
        out.append(char(0x80 | (c & 0x3F)));
    }
}

// The folded text of UTF-8 bytes, in UTF-8. The ASCII beginning is lowered in place; the
// rest, as QString::fromUtf8 reads it (a byte order mark at its start dropped), is folded
// character by character on its bytes where it is well-formed, else through a QString.
void foldUtf8(QByteArrayView text, FoldedBytes& out)
{
    out.clear();
    out.reserve(text.size());
    const auto lowered = [](uchar c) { return char(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c); };
    qsizetype i = 0;
    for (; i < text.size() && uchar(text[i]) < 0x80; ++i)
        out.append(lowered(uchar(text[i])));
    const qsizetype rest = i;
    if (rest == text.size())
        return;
    if (!text.sliced(rest).startsWith("\xEF\xBB\xBF")) {
        while (i < text.size()) {
            if (const auto c = uchar(text[i]); c < 0x80) {
                out.append(lowered(c));
                ++i;
            } else if (const std::optional<std::pair<char32_t, int>> character = decodeUtf8(text, i)) {
                appendUtf8(QChar::toCaseFolded(character->first), out);
                i += character->second;
            } else {
                break;
            }
        }
        if (i == text.size())
            return;
    }
    out.resize(rest);
    const QByteArray folds = folded(QString::fromUtf8(text.sliced(rest))).toUtf8();
    out.append(folds.constData(), folds.size());
}

// Folded texts: equal bytes are equal; else the collation decides, and where it takes
// them as alike, the bytes do (UTF-8's byte order is the order of the characters).
int compareFolded(QByteArrayView a, QByteArrayView b)
{
    const qsizetype common = std::min(a.size(), b.size());
    const int bytes = common == 0 ? 0 : std::memcmp(a.data(), b.data(), size_t(common));
    const int byteOrder = bytes != 0 ? bytes : int(a.size() > b.size()) - int(a.size() < b.size());
    if (byteOrder == 0)
        return 0;
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult collated =
        ucol_strcollUTF8(collator(), a.data(), int32_t(a.size()), b.data(), int32_t(b.size()), &status);
    if (U_SUCCESS(status) && collated != UCOL_EQUAL)
        return collated == UCOL_LESS ? -1 : 1;
    return byteOrder;
}

// The rank of each printable ASCII character in the collation's order, capitals ranked as
// their small letters, read from the collation itself; 0 for every other byte. Each of them
// carries one primary weight of its own, so between two texts of printable ASCII alone the
// first character whose rank differs decides, and the shorter text comes first.
struct AsciiRanks {
    std::array<uint8_t, 128> rank{};
    bool usable = false;  // false where the collation ties two of them: the ranks then decide nothing
};

const AsciiRanks& asciiRanks()
{
    static const AsciiRanks ranks = [] {
        AsciiRanks made;
        std::vector<char> characters;
        for (char c = ' '; c <= '~'; ++c)
            if (c < 'A' || c > 'Z')
                characters.push_back(c);
        const auto order = [](char x, char y) {
            UErrorCode status = U_ZERO_ERROR;
            const UCollationResult result = ucol_strcollUTF8(collator(), &x, 1, &y, 1, &status);
            return U_SUCCESS(status) ? result : UCOL_EQUAL;
        };
        std::sort(characters.begin(), characters.end(), [&](char x, char y) { return order(x, y) == UCOL_LESS; });
        for (size_t i = 1; i < characters.size(); ++i)
            if (order(characters[i - 1], characters[i]) != UCOL_LESS)
                return made;
        for (size_t i = 0; i < characters.size(); ++i)
            made.rank[size_t(uchar(characters[i]))] = uint8_t(i + 1);
        for (char c = 'A'; c <= 'Z'; ++c)
            made.rank[size_t(uchar(c))] = made.rank[size_t(uchar(c - 'A' + 'a'))];
        made.usable = true;
        return made;
    }();
    return ranks;
}

// The order of two texts whose beginning up to their first differing character is
// printable ASCII, that character included, by the characters' ranks, without folding or
// the collation; nothing for any other pair. What follows that character cannot change the
// order: the collation weighs a letter with marks after it as that letter first, and a
// text that is the beginning of the other comes first. Most names and paths are such
// texts, and most pairs share a long beginning: it is passed eight bytes at a time.
std::optional<int> compareAscii(QByteArrayView a, QByteArrayView b)
{
    const AsciiRanks& ranks = asciiRanks();
    if (!ranks.usable)
        return std::nullopt;
    const qsizetype common = std::min(a.size(), b.size());
    qsizetype i = 0;
    for (; i + 8 <= common; i += 8) {
        uint64_t wordA = 0;
        uint64_t wordB = 0;
        std::memcpy(&wordA, a.data() + i, 8);
        std::memcpy(&wordB, b.data() + i, 8);
        if (!printableAscii(wordA) || !printableAscii(wordB) || lowerAscii(wordA) != lowerAscii(wordB))
            break;
    }
    for (; i < common; ++i) {
        const auto x = uchar(a[i]);
        const auto y = uchar(b[i]);
        if ((x | y) >= 0x80)
            return std::nullopt;
        const uint8_t rankX = ranks.rank[x];
        const uint8_t rankY = ranks.rank[y];
        if (rankX == 0 || rankY == 0)
            return std::nullopt;
        if (rankX != rankY)
            return rankX < rankY ? -1 : 1;
    }
    return int(a.size() > b.size()) - int(a.size() < b.size());
}

}  // namespace

int compareGerman(QStringView a, QStringView b)
{
    return compareFolded(folded(a).toUtf8(), folded(b).toUtf8());
}

int compareGermanUtf8(QByteArrayView a, QByteArrayView b)
{
    if (const std::optional<int> ascii = compareAscii(a, b))
        return *ascii;
    // Equal bytes are equal texts: a list's repeated values need no folding.
    if (a == b)
        return 0;
    FoldedBytes foldedA, foldedB;
    foldUtf8(a, foldedA);
    foldUtf8(b, foldedB);
    return compareFolded(QByteArrayView(foldedA.constData(), foldedA.size()),
                         QByteArrayView(foldedB.constData(), foldedB.size()));
}

QByteArray germanSortKey(QStringView text)
{
    // The collation's key ends in its one zero byte; the folded text behind it decides
    // between texts the collation takes as alike, as compareFolded does.
    const QString foldedText = folded(text);
    const auto* characters = reinterpret_cast<const UChar*>(foldedText.utf16());
    const auto length = int32_t(foldedText.size());
    QByteArray key(64, Qt::Uninitialized);
    int32_t needed = ucol_getSortKey(collator(), characters, length, reinterpret_cast<uint8_t*>(key.data()),
                                     int32_t(key.size()));
    if (needed > key.size()) {
        key.resize(needed);
        needed = ucol_getSortKey(collator(), characters, length, reinterpret_cast<uint8_t*>(key.data()), needed);
    }
    key.truncate(needed);
    key += foldedText.toUtf8();
    return key;
}

int32_t germanOrderMark()
{
    UVersionInfo collation{};
    ucol_getVersion(collator(), collation);
    const QChar::UnicodeVersion folding = QChar::currentUnicodeVersion();
    // FNV-1a over what the order depends on: this rule, the collation data, the case folding.
    uint32_t hash = 2166136261u;
    for (const uint8_t byte : {kOrderRule, collation[0], collation[1], collation[2], collation[3], uint8_t(folding)}) {
        hash ^= byte;
        hash *= 16777619u;
    }
    return int32_t(hash & 0x7fffffffu) | 1;
}

}  // namespace runtime
