#pragma once
// C++ source read as the compiler's first phases read it, for the source guards: lines
// spliced, comments dropped, literals (with encoding prefixes, escapes and raw strings)
// decoded, adjacent string literals joined into one, and what is left split into
// identifiers, numbers and punctuators.

#include <QList>
#include <QString>

namespace sourceguard {

struct Token {
    enum class Kind {
        Identifier,  // a name or keyword
        Number,      // a preprocessing number, digit separators included
        String,      // a string literal's value: adjacent literals joined, escapes decoded
        Char,        // a character literal's value
        Header,      // the name in #include <name> or #include "name"
        Punct,       // an operator or punctuator: "::", "->", "+=" and the like as one
    };
    Kind kind;
    QString text;
    int line;  // the line the token begins on, from 1
    bool directive = false;  // part of a preprocessor line
};

// The tokens of source, in order. An unterminated literal or comment ends at the end of the text.
QList<Token> cppTokens(const QString& source);

// The index of the token that closes the bracket at open ("(", "[" or "{"), or tokens.size().
qsizetype closingBracket(const QList<Token>& tokens, qsizetype open);

// The arguments of the bracket at open, split at its top-level commas, as [begin, end) ranges;
// empty for "()".
QList<std::pair<qsizetype, qsizetype>> bracketArguments(const QList<Token>& tokens, qsizetype open);

}  // namespace sourceguard
