#include "testing/sourceguard/StatementTexts.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <limits>
#include <optional>

namespace sourceguard {

namespace {

using Kind = Token::Kind;

// Names that only wrap a text and leave it as it is; the path conditions of platform/db
// count among them, as they compare the column they are given and name nothing else.
bool isWrapper(const QString& name)
{
    static const QSet<QString> wrappers{"QStringLiteral", "QLatin1String", "QLatin1StringView", "QString", "QStringView",
                                        "QByteArrayLiteral", "QByteArray", "QLatin1Char", "QChar", "fromUtf8",
                                        "fromLatin1", "tr", "QT_TR_NOOP", "QT_TRANSLATE_NOOP", "samePath",
                                        "samePathAs", "samePathIn", "pathBytes"};
    return wrappers.contains(name);
}

// Words after which a name followed by "(" is a call or an expression, not a declaration.
bool startsAnExpression(const QString& word)
{
    static const QSet<QString> words{"return", "throw", "co_return", "co_await", "else", "case", "delete", "new",
                                     "goto", "if", "while", "for", "switch", "using", "do", "typedef", "static_assert"};
    return words.contains(word);
}

// One statement: its tokens [begin, end) and the last statement its names are in scope for.
struct Statement {
    qsizetype begin;
    qsizetype end;
    qsizetype scopeEnd;
};

// Splits at ";" and at the braces of blocks (a function body, a namespace, a class, a
// lambda), not at the braces of an initializer.
QList<Statement> splitStatements(const QList<Token>& tokens)
{
    struct Frame {
        qsizetype block;  // index into blockEnds
        int depth = 0;    // brackets open in this block
    };
    QList<Statement> statements;
    QList<qsizetype> blockEnds{std::numeric_limits<qsizetype>::max()};
    QList<Frame> frames{{0, 0}};
    QList<qsizetype> owner;  // the block of each statement
    qsizetype begin = 0;
    const auto flush = [&](qsizetype end) {
        if (end > begin) {
            statements.append({begin, end, 0});
            owner.append(frames.last().block);
        }
    };
    const auto blockBrace = [&](qsizetype at) {
        qsizetype p = at - 1;
        while (p >= begin && tokens[p].directive)
            --p;
        if (p < begin)
            return true;
        for (qsizetype i = begin; i < at; ++i)
            if (tokens[i].kind == Kind::Identifier
                && QSet<QString>{"namespace", "class", "struct", "union", "enum", "extern"}.contains(tokens[i].text))
                return true;
        const Token& before = tokens[p];
        if (before.kind == Kind::Punct && QSet<QString>{")", "]", ";", "{", "}", ":"}.contains(before.text))
            return true;
        // A trailing return type: "-> Type {".
        for (qsizetype k = p; k >= begin; --k) {
            const Token& t = tokens[k];
            if (t.kind == Kind::Punct && t.text == u"->")
                return k < p;
            if (t.kind != Kind::Identifier && !(t.kind == Kind::Punct && QSet<QString>{"::", "<", ">", "*", "&", ","}.contains(t.text)))
                break;
        }
        if (before.kind == Kind::Punct)
            return false;
        return before.kind == Kind::Identifier
               && QSet<QString>{"else", "do", "try", "const", "override", "noexcept", "final", "mutable"}.contains(before.text);
    };
    const auto scopesToEnd = [&](qsizetype end) {
        for (qsizetype i = begin; i < end; ++i)
            if (tokens[i].kind == Kind::Identifier
                && QSet<QString>{"namespace", "class", "struct", "union", "extern"}.contains(tokens[i].text))
                return true;
        return false;
    };
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (t.directive) {
            flush(i);
            begin = i + 1;
            continue;
        }
        if (t.kind != Kind::Punct)
            continue;
        Frame& frame = frames.last();
        if (t.text == u"(" || t.text == u"[") {
            ++frame.depth;
        } else if (t.text == u")" || t.text == u"]") {
            --frame.depth;
        } else if (t.text == u"{") {
            if (frame.depth == 0 && blockBrace(i)) {
                const bool toEnd = scopesToEnd(i);
                flush(i);
                blockEnds.append(toEnd ? std::numeric_limits<qsizetype>::max() : -1);
                frames.append({blockEnds.size() - 1, 0});
                begin = i + 1;
            } else {
                ++frame.depth;
            }
        } else if (t.text == u"}") {
            if (frame.depth == 0 && frames.size() > 1) {
                flush(i);
                if (blockEnds[frame.block] < 0)
                    blockEnds[frame.block] = statements.size() - 1;
                frames.removeLast();
                begin = i + 1;
            } else {
                --frame.depth;
            }
        } else if (t.text == u";" && frame.depth <= 0) {
            flush(i);
            begin = i + 1;
        }
    }
    flush(tokens.size());
    for (qsizetype s = 0; s < statements.size(); ++s) {
        const qsizetype end = blockEnds[owner[s]];
        statements[s].scopeEnd = end < 0 ? std::numeric_limits<qsizetype>::max() : end;
    }
    return statements;
}

class Builder {
public:
    Builder(const QList<Token>& tokens, const QHash<QString, QString>& known) : tokens_(tokens), known_(known) {}

    QList<StatementText> build()
    {
        QList<StatementText> texts;
        const QList<Statement> statements = splitStatements(tokens_);
        const QList<Macro> macros = objectMacros();
        qsizetype nextMacro = 0;
        for (qsizetype s = 0; s < statements.size(); ++s) {
            current_ = s;
            const Statement& st = statements[s];
            defineMacros(macros, nextMacro, st.begin);
            const Definition definition = defined(st);
            if (definition.name >= 0) {
                const Evaluated value = evaluate(definition.valueBegin, definition.valueEnd, definition.name);
                // "+=" adds to the text before, one the file does not spell when it gave none.
                const std::optional<QString> before = definition.append ? lookup(tokens_[definition.name].text) : std::nullopt;
                std::optional<QString> text;
                if (before)
                    text = *before + u' ' + value.text;
                else if (value.spelled && (definition.append || isText(definition.valueBegin, definition.valueEnd)))
                    text = (definition.append ? QString(kHole) + u' ' : QString()) + value.text;
                definitions_.append({tokens_[definition.name].text, s, st.scopeEnd, text});
            }
            const Evaluated whole = evaluate(st.begin, st.end, definition.name);
            if (!whole.text.trimmed().isEmpty())
                texts.append({tokens_[st.begin].line, whole.text});
        }
        current_ = statements.size();
        defineMacros(macros, nextMacro, tokens_.size());
        return texts;
    }

    // The texts of the names the file defines outside any function, after build().
    QHash<QString, QString> constants() const
    {
        QHash<QString, QString> constants;
        for (const Named& named : definitions_)
            if (named.scopeEnd == std::numeric_limits<qsizetype>::max() && named.text)
                constants.insert(named.name, *named.text);
        return constants;
    }

private:
    struct Definition {
        qsizetype name = -1;  // the token of the name defined, or -1
        qsizetype valueBegin = 0;
        qsizetype valueEnd = 0;
        bool append = false;  // "+="
    };

    struct Evaluated {
        QString text;
        bool spelled = false;  // any text the file spells took part
    };

    // An object-like macro: "#define name value".
    struct Macro {
        qsizetype name;  // the token of its name
        qsizetype valueBegin;
        qsizetype valueEnd;
    };

    // The object-like macros of the file, in order; a function-like one is not a text.
    QList<Macro> objectMacros() const
    {
        QList<Macro> macros;
        for (qsizetype i = 0; i + 2 < tokens_.size(); ++i) {
            if (!(tokens_[i].directive && punct(i, "#") && identifier(i + 1) && tokens_[i + 1].text == u"define"
                  && identifier(i + 2) && tokens_[i + 2].directive))
                continue;
            qsizetype end = i + 3;
            while (end < tokens_.size() && tokens_[end].directive && !punct(end, "#"))
                ++end;
            if (!punct(i + 3, "("))
                macros.append({i + 2, i + 3, end});
            i = end - 1;
        }
        return macros;
    }

    // Defines the macros from next on that are defined before token before: each holds to
    // the end of the file, as the text it spells.
    void defineMacros(const QList<Macro>& macros, qsizetype& next, qsizetype before)
    {
        for (; next < macros.size() && macros[next].name < before; ++next) {
            const Macro& macro = macros[next];
            const Evaluated value = evaluate(macro.valueBegin, macro.valueEnd, -1);
            std::optional<QString> text;
            if (value.spelled && isText(macro.valueBegin, macro.valueEnd))
                text = value.text;
            if (text)
                macroNames_.insert(tokens_[macro.name].text);
            definitions_.append({tokens_[macro.name].text, current_ - 1, std::numeric_limits<qsizetype>::max(), text});
        }
    }

    struct Named {
        QString name;
        qsizetype statement;
        qsizetype scopeEnd;
        std::optional<QString> text;  // none: given something the file does not spell
    };

    bool punct(qsizetype i, const char* text) const
    {
        return i >= 0 && i < tokens_.size() && tokens_[i].kind == Kind::Punct && tokens_[i].text == QLatin1String(text);
    }

    bool identifier(qsizetype i) const { return i >= 0 && i < tokens_.size() && tokens_[i].kind == Kind::Identifier; }

    // "name = …", "name += …", "Type name(…)" or "Type name{…}" at the statement's top level.
    Definition defined(const Statement& st) const
    {
        int depth = 0;
        for (qsizetype i = st.begin; i < st.end; ++i) {
            if (tokens_[i].kind != Kind::Punct)
                continue;
            const QString& t = tokens_[i].text;
            if (t == u"(" || t == u"[" || t == u"{")
                ++depth;
            else if (t == u")" || t == u"]" || t == u"}")
                --depth;
            else if (depth == 0 && (t == u"=" || t == u"+=")) {
                qsizetype name = i - 1;
                if (punct(name, "]")) {
                    while (name > st.begin && !punct(name, "["))
                        --name;
                    --name;
                }
                if (!identifier(name))
                    return {};
                return {name, i + 1, st.end, t == u"+="};
            }
        }
        // Type name(…) or Type name{…}, the bracket closing the statement.
        for (qsizetype i = st.begin + 1; i + 1 < st.end; ++i) {
            if (!identifier(i) || !(punct(i + 1, "(") || punct(i + 1, "{")))
                continue;
            if (closingBracket(tokens_, i + 1) != st.end - 1 || startsAnExpression(tokens_[st.begin].text))
                return {};
            for (qsizetype k = st.begin; k < i; ++k) {
                const Token& t = tokens_[k];
                if (t.kind != Kind::Identifier
                    && !(t.kind == Kind::Punct && QSet<QString>{"::", "<", ">", "*", "&", ","}.contains(t.text)))
                    return {};
            }
            // Only a text type takes the text as its value: another type's arguments are not its text.
            static const QSet<QString> textTypes{"QString", "QLatin1String", "QLatin1StringView", "QStringView",
                                                 "QByteArray", "char", "auto", "string", "string_view"};
            for (qsizetype k = st.begin; k < i; ++k)
                if (textTypes.contains(tokens_[k].text))
                    return {i, i + 2, st.end - 1, false};
            return {i, st.end, st.end, false};
        }
        return {};
    }

    // Whether the tokens are a text expression: a text or a name of one outside any call's
    // brackets (a wrapper's and arg()'s do not count), so the value is that text, not what a
    // call made of it.
    bool isText(qsizetype begin, qsizetype end) const
    {
        QList<bool> calls;  // for each open bracket: whether it is a call's
        int inCalls = 0;
        for (qsizetype i = begin; i < end; ++i) {
            const Token& t = tokens_[i];
            if (t.kind == Kind::Punct && (t.text == u"(" || t.text == u"[" || t.text == u"{")) {
                const bool call = identifier(i - 1) && !isWrapper(tokens_[i - 1].text) && tokens_[i - 1].text != u"arg";
                calls.append(call);
                inCalls += call ? 1 : 0;
            } else if (t.kind == Kind::Punct && (t.text == u")" || t.text == u"]" || t.text == u"}")) {
                if (!calls.isEmpty() && calls.takeLast())
                    --inCalls;
            } else if (inCalls == 0 && t.kind == Kind::String) {
                return true;
            } else if (inCalls == 0 && t.kind == Kind::Identifier && !punct(i - 1, ".") && !punct(i - 1, "->")
                       && !punct(i + 1, "(") && lookup(t.text)) {
                return true;
            }
        }
        return false;
    }

    std::optional<QString> lookup(const QString& name) const
    {
        for (qsizetype d = definitions_.size() - 1; d >= 0; --d) {
            const Named& named = definitions_[d];
            if (named.name == name && named.statement < current_ && current_ <= named.scopeEnd)
                return named.text;
        }
        if (const auto found = known_.constFind(name); found != known_.constEnd())
            return *found;
        return std::nullopt;
    }

    // The end of the operand whose name is at i: its qualifiers, calls, subscripts and members.
    qsizetype operandEnd(qsizetype i) const
    {
        qsizetype end = i + 1;
        for (;;) {
            if (punct(end, "(") || punct(end, "["))
                end = closingBracket(tokens_, end) + 1;
            else if ((punct(end, ".") || punct(end, "->") || punct(end, "::")) && identifier(end + 1)
                     && tokens_[end + 1].text != u"arg")
                end += 2;
            else
                return end;
        }
    }

    // Whether the operand at i (after its qualifiers) is joined to a text: by "+", or as a
    // macro beside a literal, which the compiler joins.
    bool joined(qsizetype i) const
    {
        qsizetype start = i;
        while (punct(start - 1, "::") && identifier(start - 2))
            start -= 2;
        if (punct(start - 1, "::"))
            --start;
        const qsizetype end = operandEnd(i);
        // The argument of a wrapper is joined when the wrapper is.
        if (punct(start - 1, "(") && identifier(start - 2) && isWrapper(tokens_[start - 2].text) && punct(end, ")"))
            return joined(start - 2);
        return punct(start - 1, "+") || punct(start - 1, "+=") || punct(end, "+")
               || (start == i && end == i + 1 && (literalPart(i - 1) || literalPart(i + 1)) && !isKeyword(tokens_[i].text));
    }

    // Whether the token at i is a string literal or a macro the file defines as a text.
    bool literalPart(qsizetype i) const
    {
        return i >= 0 && i < tokens_.size()
               && (tokens_[i].kind == Kind::String || (identifier(i) && macroNames_.contains(tokens_[i].text)));
    }

    // Words that stand before a literal without being joined to it.
    static bool isKeyword(const QString& word)
    {
        static const QSet<QString> words{"return", "throw", "co_return", "co_yield", "case", "else", "extern",
                                         "operator", "asm", "define", "include", "pragma", "error", "warning"};
        return words.contains(word);
    }

    // Whether the innermost bracket around i (from begin) is a braced list, as of the values
    // bound to a statement: a name there is a value, not a part of a text.
    bool inBracedList(qsizetype begin, qsizetype i) const
    {
        int depth = 0;
        for (qsizetype k = i - 1; k >= begin; --k) {
            if (tokens_[k].kind != Kind::Punct)
                continue;
            const QString& t = tokens_[k].text;
            if (t == u")" || t == u"]" || t == u"}")
                ++depth;
            else if ((t == u"(" || t == u"[" || t == u"{") && depth-- == 0)
                return t == u"{";
        }
        return false;
    }

    // The text an argument of arg() gives: what it spells, or a hole for anything else.
    QString argumentText(qsizetype begin, qsizetype end) const
    {
        QString text;
        for (qsizetype i = begin; i < end; ++i) {
            const Token& t = tokens_[i];
            if (t.kind == Kind::String || t.kind == Kind::Number || t.kind == Kind::Char) {
                text += t.text;
            } else if (t.kind == Kind::Identifier) {
                if (punct(i + 1, "::") || isWrapper(t.text))
                    continue;
                const std::optional<QString> value = lookup(t.text);
                if (!value)
                    return QString(kHole);
                text += *value;
            } else if (!QSet<QString>{"(", ")", "::", "+"}.contains(t.text)) {
                return QString(kHole);
            }
        }
        return text;
    }

    // QString::arg: the lowest placeholders of text, in order, take the arguments.
    static QString fillPlaceholders(const QString& text, const QStringList& arguments)
    {
        static const QRegularExpression placeholder(QStringLiteral("%(\\d{1,2})"));
        QList<int> numbers;
        for (auto match = placeholder.globalMatch(text); match.hasNext();) {
            const int n = match.next().captured(1).toInt();
            if (!numbers.contains(n))
                numbers.append(n);
        }
        std::sort(numbers.begin(), numbers.end());
        QString filled;
        qsizetype from = 0;
        for (auto match = placeholder.globalMatch(text); match.hasNext();) {
            const QRegularExpressionMatch m = match.next();
            const qsizetype k = numbers.indexOf(m.captured(1).toInt());
            filled += text.mid(from, m.capturedStart() - from);
            filled += k < arguments.size() ? arguments[k] : m.captured();
            from = m.capturedEnd();
        }
        return filled + text.mid(from);
    }

    Evaluated evaluate(qsizetype begin, qsizetype end, qsizetype skip)
    {
        Evaluated out;
        qsizetype last = -1;  // the token of the last piece
        // A piece joined by the compiler to the one before (a literal beside a macro) follows
        // it without a space.
        const auto piece = [&](const QString& text, qsizetype at) {
            const bool glued = last == at - 1 && (tokens_[last].kind == Kind::String) != (tokens_[at].kind == Kind::String);
            if (!out.text.isEmpty() && !glued)
                out.text += u' ';
            out.text += text;
            last = at;
        };
        for (qsizetype i = begin; i < end; ++i) {
            const Token& t = tokens_[i];
            if (t.kind == Kind::String) {
                piece(t.text, i);
                out.spelled = true;
                continue;
            }
            if (t.kind != Kind::Identifier || i == skip || punct(i + 1, "::") || isWrapper(t.text))
                continue;
            const bool member = punct(i - 1, ".") || punct(i - 1, "->");
            if (member && t.text == u"arg" && punct(i + 1, "(")) {
                QStringList arguments;
                for (const auto& [from, to] : bracketArguments(tokens_, i + 1))
                    arguments << argumentText(from, to);
                out.text = fillPlaceholders(out.text, arguments);
                i = closingBracket(tokens_, i + 1);
                continue;
            }
            if (member)
                continue;
            const bool inList = inBracedList(begin, i);
            if (const std::optional<QString> value = lookup(t.text); value && (!inList || joined(i))) {
                piece(*value, i);
                out.spelled = true;
            } else if (joined(i)) {
                piece(QString(kHole), i);
            }
        }
        return out;
    }

    const QList<Token>& tokens_;
    const QHash<QString, QString>& known_;
    QList<Named> definitions_;
    QSet<QString> macroNames_;  // the macros the file defines as texts
    qsizetype current_ = 0;
};

}  // namespace

QList<StatementText> statementTexts(const QList<Token>& tokens, const QHash<QString, QString>& known)
{
    return Builder(tokens, known).build();
}

QHash<QString, QString> textConstants(const QList<Token>& tokens, const QHash<QString, QString>& known)
{
    Builder builder(tokens, known);
    builder.build();
    return builder.constants();
}

}  // namespace sourceguard
