/*
 * Orders and matches UTF-8 text for SQLite. One half registers the German comparison as a
 * collation; the other is a shortcut for Like patterns, where prefixOfPattern() cuts a pattern
 * down to its beginning and matchesPrefix() tests stored bytes against it.
 */
#include "platform/db/Collation.h"

#include "platform/runtime/AsciiWords.h"
#include "platform/runtime/GermanOrder.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include <sqlite3.h>

namespace db {

int compareNoCaseDe(QByteArrayView a, QByteArrayView b)
{
    return runtime::compareGermanUtf8(a, b);
}

int registerTextCollation(sqlite3* handle)
{
    const auto compare = [](void*, int lengthA, const void* a, int lengthB, const void* b) {
        return compareNoCaseDe(QByteArrayView(static_cast<const char*>(a), lengthA),
                               QByteArrayView(static_cast<const char*>(b), lengthB));
    };
    return sqlite3_create_collation_v2(handle, kTextCollation, SQLITE_UTF8, nullptr, compare, nullptr);
}

QByteArray prefixOfPattern(const QString& pattern)
{
    qsizetype end = pattern.size();
    while (end > 0 && (pattern[end - 1] == u'*' || pattern[end - 1] == u'%'))
        --end;
    // "P1*" goes on with "P1"; "P1" has no closing wildcard and "*" has no beginning, so both give
    // the empty result.
    if (end == pattern.size() || end == 0)
        return {};
    QByteArray prefix;
    for (qsizetype i = 0; i < end; ++i) {
        const char16_t c = pattern[i].unicode();
        if (c >= 0x80 || c == u'*' || c == u'%' || c == u'?' || c == u'_' || c == u'#' || c == u'[')
            return {};
        prefix.append(char(c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c));
    }
    return prefix;
}

// The prefix must already be in lower case, since only the text is folded. An empty prefix matches
// every text, so a caller has to sort out that result of prefixOfPattern() first.
std::optional<bool> matchesPrefix(const QByteArray& prefix, QByteArrayView text)
{
    if (text.size() < prefix.size())
        return std::all_of(text.begin(), text.end(), [](char c) { return uchar(c) < 0x80; })
            ? std::optional(false)
            : std::nullopt;
    // Eight ASCII bytes at a time; from a word with another byte on, byte by byte.
    qsizetype i = 0;
    for (; i + 8 <= prefix.size(); i += 8) {
        uint64_t word = 0;
        uint64_t wanted = 0;
        std::memcpy(&word, text.data() + i, 8);
        std::memcpy(&wanted, prefix.constData() + i, 8);
        // i stays at this word, so the loop below still finds a mismatch ahead of the non-ASCII
        // byte and answers false rather than nullopt.
        if ((word & runtime::kHighBits) != 0)
            break;
        if (runtime::lowerAscii(word) != wanted)
            return false;
    }
    for (; i < prefix.size(); ++i) {
        const uchar c = uchar(text[i]);
        if (c >= 0x80)
            return std::nullopt;
        if ((c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c) != uchar(prefix[i]))
            return false;
    }
    return true;
}

}  // namespace db
