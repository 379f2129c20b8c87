/*
 * Turns C++ source text into a flat list of tokens and finds bracket pairs and argument ranges in
 * such a list. The text is first spliced, which records the line every remaining character came
 * from; a single-use reader then walks it once with one cursor, and each helper leaves that cursor
 * just past what it consumed. Tokens go through one append step, which joins neighbouring string
 * literals. The bracket functions work on token indexes alone, so brackets and commas inside
 * literals or comments cannot mislead them.
 */
#include "testing/sourceguard/CppTokens.h"

#include <QSet>

namespace sourceguard {

namespace {

// The source with every backslash-newline removed, and the line of each character left.
struct Spliced {
    QString text;
    // Runs parallel to text, one entry per character, so a cursor position in the spliced text
    // looks up its source line directly.
    QList<int> lines;
};

Spliced splice(const QString& source)
{
    Spliced spliced;
    int line = 1;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source[i];
        if (c == u'\\' && i + 1 < source.size() && source[i + 1] == u'\n') {
            ++i;
            ++line;
            continue;
        }
        if (c == u'\\' && i + 2 < source.size() && source[i + 1] == u'\r' && source[i + 2] == u'\n') {
            i += 2;
            ++line;
            continue;
        }
        spliced.text += c;
        // Recorded before the count goes up, so a newline belongs to the line it ends.
        spliced.lines.append(line);
        if (c == u'\n')
            ++line;
    }
    return spliced;
}

bool isIdentifierStart(QChar c)
{
    return c.isLetter() || c == u'_' || c == u'$';
}

bool isIdentifierPart(QChar c)
{
    return isIdentifierStart(c) || c.isDigit();
}

// Returns -1 for a character that is no hex digit, which readDigits takes as the end of the
// number.
int hexValue(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

// Holds the cursor at_ over the spliced text and the tokens made so far. The cursor is not rewound
// between reads, so one Reader serves one call of read().
class Reader {
public:
    explicit Reader(const QString& source) : s_(splice(source)), text_(s_.text) {}

    // The order of the tests matters: comments go before punctuators, or "//" would come out as
    // two slashes, and a word is read before quotes so that a literal's prefix can be recognised.
    // Every branch must advance at_, or the loop would not end.
    QList<Token> read()
    {
        bool lineStart = true;
        bool directive = false;
        while (at_ < text_.size()) {
            const QChar c = text_[at_];
            if (c == u'\n') {
                lineStart = true;
                directive = false;
                ++at_;
                continue;
            }
            if (c.isSpace()) {
                ++at_;
                continue;
            }
            // Comments are skipped while lineStart is still untouched, so a "#" after a leading
            // block comment still opens a directive. The newline that ends a line comment is left
            // for the next turn, which resets both flags.
            if (c == u'/' && peek(1) == u'/') {
                while (at_ < text_.size() && text_[at_] != u'\n')
                    ++at_;
                continue;
            }
            if (c == u'/' && peek(1) == u'*') {
                const qsizetype end = text_.indexOf(QLatin1String("*/"), at_ + 2);
                at_ = end < 0 ? text_.size() : end + 2;
                continue;
            }
            const int line = s_.lines[at_];
            // Only the first "#" on a line opens a directive; a later one, as in a macro's body,
            // is read as a plain punctuator.
            if (c == u'#' && lineStart) {
                directive = true;
                lineStart = false;
                emit({Token::Kind::Punct, QStringLiteral("#"), line, true});
                ++at_;
                readIncludeName(line);
                continue;
            }
            lineStart = false;
            if (isIdentifierStart(c)) {
                const qsizetype begin = at_;
                while (at_ < text_.size() && isIdentifierPart(text_[at_]))
                    ++at_;
                const QString word = text_.mid(begin, at_ - begin);
                // A prefix counts only when the quote follows it directly. It is then dropped, so
                // L"a" and "a" give equal tokens; any other word before a quote stays an
                // identifier.
                static const QSet<QString> rawPrefixes{"R", "u8R", "uR", "UR", "LR"};
                static const QSet<QString> prefixes{"u8", "u", "U", "L"};
                if (peek(0) == u'"' && rawPrefixes.contains(word))
                    readRawString(line, directive);
                else if ((peek(0) == u'"' || peek(0) == u'\'') && prefixes.contains(word))
                    readQuoted(line, directive);
                else
                    emit({Token::Kind::Identifier, word, line, directive});
                continue;
            }
            if (c.isDigit() || (c == u'.' && peek(1).isDigit())) {
                readNumber(line, directive);
                continue;
            }
            if (c == u'"' || c == u'\'') {
                readQuoted(line, directive);
                continue;
            }
            readPunct(line, directive);
        }
        return tokens_;
    }

private:
    // Past the end this gives a null character, which matches none of the tests made on it, so
    // callers need no bounds check.
    QChar peek(qsizetype ahead) const { return at_ + ahead < text_.size() ? text_[at_ + ahead] : QChar(); }

    void emit(Token token)
    {
        // Adjacent string literals are one, as the compiler joins them; a directive's line
        // ends its literals.
        if (token.kind == Token::Kind::String && !tokens_.isEmpty() && tokens_.last().kind == Token::Kind::String
            && joinable_ && tokens_.last().directive == token.directive) {
            tokens_.last().text += token.text;
        } else {
            tokens_.append(token);
        }
        joinable_ = token.kind == Token::Kind::String;
    }

    void readIncludeName(int line)
    {
        // Looks ahead with its own index and moves at_ only once a name is found. For "#define" or
        // an include of a macro the cursor stays after the "#", and read() takes the rest as
        // ordinary directive tokens.
        qsizetype i = at_;
        while (i < text_.size() && (text_[i] == u' ' || text_[i] == u'\t'))
            ++i;
        if (text_.mid(i, 7) != QLatin1String("include"))
            return;
        i += 7;
        while (i < text_.size() && (text_[i] == u' ' || text_[i] == u'\t'))
            ++i;
        if (i >= text_.size() || (text_[i] != u'<' && text_[i] != u'"'))
            return;
        const QChar close = text_[i] == u'<' ? u'>' : u'"';
        const qsizetype end = text_.indexOf(close, i + 1);
        const qsizetype stop = end < 0 ? text_.size() : end;
        emit({Token::Kind::Identifier, QStringLiteral("include"), line, true});
        emit({Token::Kind::Header, text_.mid(i + 1, stop - i - 1), line, true});
        joinable_ = false;
        at_ = end < 0 ? text_.size() : end + 1;
    }

    void readNumber(int line, bool directive)
    {
        const qsizetype begin = at_;
        while (at_ < text_.size()) {
            const QChar c = text_[at_];
            // A sign belongs to the number only after an exponent letter: "1e-5" is one token,
            // "1-5" is three.
            if ((c == u'+' || c == u'-') && at_ > begin && QStringLiteral("eEpP").contains(text_[at_ - 1]))
                ++at_;
            else if (c == u'\'' && isIdentifierPart(peek(1)))
                at_ += 2;
            else if (isIdentifierPart(c) || c == u'.')
                ++at_;
            else
                break;
        }
        emit({Token::Kind::Number, text_.mid(begin, at_ - begin), line, directive});
    }

    // A user-defined literal's suffix ("_s") right after the closing quote.
    void skipSuffix()
    {
        // Left in place, the suffix would become an identifier token between "a"_s and "b"_s and
        // keep the two from joining.
        while (at_ < text_.size() && isIdentifierPart(text_[at_]))
            ++at_;
    }

    void readRawString(int line, bool directive)
    {
        ++at_;  // the quote
        const qsizetype open = text_.indexOf(u'(', at_);
        if (open < 0) {
            at_ = text_.size();
            return;
        }
        // The delimiter is whatever stands between the quote and the bracket: R"ab(x)ab" ends at
        // )ab" and yields x, while an empty delimiter ends at )". The content is taken as it
        // stands, with no escapes decoded.
        const QString close = u')' + text_.mid(at_, open - at_) + u'"';
        const qsizetype end = text_.indexOf(close, open + 1);
        const qsizetype stop = end < 0 ? text_.size() : end;
        emit({Token::Kind::String, text_.mid(open + 1, stop - open - 1), line, directive});
        at_ = end < 0 ? text_.size() : end + close.size();
        skipSuffix();
    }

    void readQuoted(int line, bool directive)
    {
        const QChar quote = text_[at_++];
        QString value;
        // A newline also ends the literal and is not consumed, so read() still sees it and starts
        // a new line.
        while (at_ < text_.size() && text_[at_] != quote && text_[at_] != u'\n') {
            if (text_[at_] == u'\\')
                value += readEscape();
            else
                value += text_[at_++];
        }
        if (at_ < text_.size() && text_[at_] == quote)
            ++at_;
        skipSuffix();
        emit({quote == u'"' ? Token::Kind::String : Token::Kind::Char, value, line, directive});
    }

    QString readEscape()
    {
        ++at_;  // the backslash
        if (at_ >= text_.size())
            return {};
        const QChar c = text_[at_++];
        switch (c.unicode()) {
        case 'n': return QStringLiteral("\n");
        case 't': return QStringLiteral("\t");
        case 'r': return QStringLiteral("\r");
        case 'v': return QStringLiteral("\v");
        case 'f': return QStringLiteral("\f");
        case 'a': return QStringLiteral("\a");
        case 'b': return QStringLiteral("\b");
        case 'x': return QString(QChar(char16_t(readDigits(16, 8))));
        case 'u': return codePoint(readDigits(16, 4));
        case 'U': return codePoint(readDigits(16, 8));
        default:
            break;
        }
        if (c >= u'0' && c <= u'7') {
            // Steps back so that the first octal digit is counted too: \101 gives 1*64 + 0*8 + 1 =
            // 65, the letter A.
            --at_;
            return QString(QChar(char16_t(readDigits(8, 3))));
        }
        return QString(c);  // \\ \' \" \? and anything unknown
    }

    uint readDigits(int base, int most)
    {
        uint value = 0;
        for (int n = 0; n < most && at_ < text_.size(); ++n) {
            const int digit = hexValue(text_[at_]);
            if (digit < 0 || digit >= base)
                break;
            value = value * uint(base) + uint(digit);
            ++at_;
        }
        return value;
    }

    // A value above U+FFFF becomes two QChars, a surrogate pair, which a single QChar could not
    // hold.
    static QString codePoint(uint value)
    {
        const char32_t point = char32_t(value);
        return QString::fromUcs4(&point, 1);
    }

    // Tries the listed pairs before falling back to one character. Operators not listed come out
    // in pieces: "|=" as "|" and "=", and ">>" as two ">", so nested template brackets close one
    // at a time. Code that matches tokens relies on this split.
    void readPunct(int line, bool directive)
    {
        static const char* const kLong[] = {"::", "->", "+=", "-=", "++", "--", "==", "!=", "<=", ">=", "&&", "||"};
        for (const char* punct : kLong) {
            if (text_.mid(at_, 2) == QLatin1String(punct)) {
                emit({Token::Kind::Punct, QString::fromLatin1(punct), line, directive});
                at_ += 2;
                return;
            }
        }
        emit({Token::Kind::Punct, QString(text_[at_]), line, directive});
        ++at_;
    }

    // Must stay declared before text_, which refers into it: members are initialised in
    // declaration order. A copied Reader would still refer to the first one's text.
    Spliced s_;
    const QString& text_;
    qsizetype at_ = 0;
    QList<Token> tokens_;
    bool joinable_ = false;
};

}  // namespace

QList<Token> cppTokens(const QString& source)
{
    return Reader(source).read();
}

// Counting starts at open itself, so open must be the index of an opening bracket. The three kinds
// share one depth and are not matched against each other.
qsizetype closingBracket(const QList<Token>& tokens, qsizetype open)
{
    int depth = 0;
    for (qsizetype i = open; i < tokens.size(); ++i) {
        if (tokens[i].kind != Token::Kind::Punct)
            continue;
        const QString& t = tokens[i].text;
        if (t == u"(" || t == u"[" || t == u"{")
            ++depth;
        else if ((t == u")" || t == u"]" || t == u"}") && --depth == 0)
            return i;
    }
    return tokens.size();
}

// For the tokens f ( a , g ( b , c ) ) with open at 1, the closing bracket is at 10 and the ranges
// are [2, 3) and [4, 10); the comma at 7 lies at depth 1 and does not split.
QList<std::pair<qsizetype, qsizetype>> bracketArguments(const QList<Token>& tokens, qsizetype open)
{
    QList<std::pair<qsizetype, qsizetype>> arguments;
    const qsizetype close = closingBracket(tokens, open);
    if (close == open + 1)
        return arguments;
    qsizetype begin = open + 1;
    int depth = 0;
    for (qsizetype i = open + 1; i < close; ++i) {
        if (tokens[i].kind != Token::Kind::Punct)
            continue;
        const QString& t = tokens[i].text;
        if (t == u"(" || t == u"[" || t == u"{")
            ++depth;
        else if (t == u")" || t == u"]" || t == u"}")
            --depth;
        else if (t == u"," && depth == 0) {
            arguments.append({begin, i});
            begin = i + 1;
        }
    }
    // The last argument has no comma after it. After a trailing comma this range is empty, and for
    // a bracket that is not closed it runs to the end of the tokens.
    arguments.append({begin, close});
    return arguments;
}

}  // namespace sourceguard
