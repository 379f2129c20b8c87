#pragma once
// The texts a C++ file builds, statement by statement, as the program would build them:
// string literals (joined and decoded by the tokenizer), names resolved to the texts they
// were given earlier in the file where they are still in scope (a constant, a variable and
// its "+=" additions, a macro, joined to a literal beside it as the compiler joins it),
// QString::arg's placeholders filled, and a hole wherever a part the file does not spell (a
// parameter, a call, a name from elsewhere) is joined into a text.

#include "testing/sourceguard/CppTokens.h"

#include <QHash>
#include <QList>
#include <QString>

namespace sourceguard {

// Stands in a text for a part the file does not spell.
inline constexpr QChar kHole = QChar(0xFFFC);

struct StatementText {
    int line;      // the statement's first line
    QString text;  // its texts in order, a space between texts not joined
};

// The texts of the statements of tokens that build any; known gives the text of names from
// elsewhere (the last part of a qualified name counts).
QList<StatementText> statementTexts(const QList<Token>& tokens, const QHash<QString, QString>& known);

// The texts of the names tokens define outside any function (namespace and class constants, macros).
QHash<QString, QString> textConstants(const QList<Token>& tokens, const QHash<QString, QString>& known);

}  // namespace sourceguard
