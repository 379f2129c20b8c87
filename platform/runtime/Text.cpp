#include "platform/runtime/Text.h"

#include <algorithm>

namespace runtime {

namespace {

// One Unicode character of a text: its code point and its UTF-16 length.
struct Character {
    char32_t value;
    qsizetype length;
};

Character characterAt(QStringView s, qsizetype i)
{
    if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate())
        return {QChar::surrogateToUcs4(s[i], s[i + 1]), 2};
    return {s[i].unicode(), 1};
}

// Writes every character of text mapped by its one-character case mapping to out, as
// many UTF-16 units as text has: a character whose mapping would change its length stays
// ("ß" has no one-character capital and stays).
template <typename Map>
void mapCharacters(QStringView text, char16_t* out, Map map)
{
    for (qsizetype i = 0; i < text.size();) {
        const Character c = characterAt(text, i);
        const char32_t mapped = map(c.value);
        if (QChar::requiresSurrogates(mapped) != (c.length == 2)) {
            std::copy_n(text.utf16() + i, c.length, out + i);
        } else if (c.length == 2) {
            out[i] = QChar::highSurrogate(mapped);
            out[i + 1] = QChar::lowSurrogate(mapped);
        } else {
            out[i] = char16_t(mapped);
        }
        i += c.length;
    }
}

// The text with every character mapped by its one-character case mapping.
template <typename Map>
QString mapEachCharacter(const QString& text, Map map)
{
    QString result(text.size(), Qt::Uninitialized);
    mapCharacters(text, reinterpret_cast<char16_t*>(result.data()), map);
    return result;
}

char32_t folded(char32_t c)
{
    if (c < 0x80)
        return c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c;
    return QChar::toCaseFolded(c);
}

bool isAnyRun(QChar c, LikeForm form)
{
    return (c == u'*' && form != LikeForm::Sql) || (c == u'%' && form != LikeForm::Programs);
}

bool isAnyOne(QChar c, LikeForm form)
{
    return (c == u'?' && form != LikeForm::Sql) || (c == u'_' && form != LikeForm::Programs);
}

// Moves past empty classes "[]", which match no character at all.
qsizetype skipEmptyClasses(QStringView pattern, qsizetype pi, LikeForm form)
{
    while (form != LikeForm::Sql && pi + 1 < pattern.size() && pattern[pi] == u'[' && pattern[pi + 1] == u']')
        pi += 2;
    return pi;
}

bool inRange(char32_t c, char32_t low, char32_t high, Qt::CaseSensitivity cs)
{
    const auto within = [&](char32_t x) { return low <= x && x <= high; };
    return within(c) || (cs == Qt::CaseInsensitive && (within(QChar::toLower(c)) || within(QChar::toUpper(c))));
}

// The members of a class between its brackets: characters and ranges "a-z", all of
// them negated by a leading "!"; a "-" first or last stands for itself.
bool matchesClass(QStringView members, char32_t c, Qt::CaseSensitivity cs)
{
    const bool negated = members.startsWith(u'!');
    if (negated)
        members = members.sliced(1);
    bool found = false;
    for (qsizetype i = 0; i < members.size() && !found;) {
        const Character low = characterAt(members, i);
        i += low.length;
        Character high = low;
        if (i + 1 < members.size() && members[i] == u'-') {
            high = characterAt(members, i + 1);
            i += 1 + high.length;
        }
        found = inRange(c, low.value, high.value, cs);
    }
    return found != negated;
}

// Whether the one-character element of the pattern at pi matches c; next is set behind
// the element. An unclosed "[" stands for itself.
bool matchesElement(QStringView pattern, qsizetype pi, char32_t c, LikeForm form, Qt::CaseSensitivity cs,
                    qsizetype& next)
{
    const QChar p = pattern[pi];
    next = pi + 1;
    if (isAnyOne(p, form))
        return true;
    if (form != LikeForm::Sql && p == u'#')
        return c >= u'0' && c <= u'9';
    if (form != LikeForm::Sql && p == u'[') {
        const qsizetype close = pattern.indexOf(u']', pi + 1);
        if (close >= 0) {
            next = close + 1;
            return matchesClass(pattern.sliced(pi + 1, close - pi - 1), c, cs);
        }
    }
    const Character literal = characterAt(pattern, pi);
    next = pi + literal.length;
    return cs == Qt::CaseSensitive ? literal.value == c : folded(literal.value) == folded(c);
}

}  // namespace

QString upper(const QString& text)
{
    return mapEachCharacter(text, [](char32_t c) { return QChar::toUpper(c); });
}

QString lower(const QString& text)
{
    return mapEachCharacter(text, [](char32_t c) { return QChar::toLower(c); });
}

int compareNoCase(const QString& a, const QString& b)
{
    // Qt compares case-folded characters one by one, without copying either text.
    return QString::compare(a, b, Qt::CaseInsensitive);
}

bool equalsNoCase(const QString& a, const QString& b)
{
    return compareNoCase(a, b) == 0;
}

bool likeMatch(const QString& text, const QString& pattern, LikeForm form, Qt::CaseSensitivity cs)
{
    // Greedy matching that returns to the last run wildcard on a mismatch and lets it
    // take one more character: linear steps per wildcard, never exponential.
    const QStringView t(text), p(pattern);
    qsizetype ti = 0, pi = 0;
    qsizetype runPi = -1, runTi = 0;
    while (true) {
        pi = skipEmptyClasses(p, pi, form);
        if (pi < p.size() && isAnyRun(p[pi], form)) {
            runPi = ++pi;
            runTi = ti;
            continue;
        }
        if (ti == t.size())
            break;
        const Character c = characterAt(t, ti);
        qsizetype next = 0;
        if (pi < p.size() && matchesElement(p, pi, c.value, form, cs, next)) {
            pi = next;
            ti += c.length;
        } else if (runPi >= 0) {
            pi = runPi;
            runTi += characterAt(t, runTi).length;
            ti = runTi;
        } else {
            return false;
        }
    }
    return pi == p.size();
}

namespace {

// text with each of the characters bracketed.
QString bracketed(const QString& text, QStringView characters)
{
    QString pattern;
    pattern.reserve(text.size());
    for (const QChar c : text) {
        if (characters.contains(c)) {
            pattern += u'[';
            pattern += c;
            pattern += u']';
        } else {
            pattern += c;
        }
    }
    return pattern;
}

}  // namespace

QString likeLiteral(const QString& text)
{
    return bracketed(text, u"*?#[%_");
}

QString likeStarPattern(const QString& value)
{
    return bracketed(value, u"?#[%_");
}

}  // namespace runtime
