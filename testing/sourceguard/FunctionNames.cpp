/*
 * Names the function that a place in the source or a linker symbol belongs to, in one spelling for
 * both. On the source side, functionBodies reads a token list once into named brace ranges, and
 * functionAt looks a token index up in them. On the symbol side, symbolFunction cuts a demangled
 * name down to its scopes and function. Both drop parameters, template arguments and unnamed
 * namespaces, which is what lets sameFunction compare the results as plain strings.
 */
#include "testing/sourceguard/FunctionNames.h"

#include <algorithm>
#include <optional>

namespace sourceguard {

namespace {

// Reads the scopes of a file's tokens: namespaces, classes and the function bodies in them.
class BodyReader {
public:
    // An entry of match_ stays -1 where a token has no partner, so a pair must be tested before it
    // is followed. The token list is held by reference and has to outlive the reader.
    explicit BodyReader(const QList<Token>& tokens) : tokens_(tokens), match_(tokens.size(), -1) { matchBrackets(); }

    QList<FunctionBody> read()
    {
        QList<FunctionBody> bodies;
        struct Scope {
            QString name;
            qsizetype close;
        };
        QList<Scope> scopes;
        for (qsizetype i = 0; i < tokens_.size(); ++i) {
            // A scope ends by position: it is dropped once i reaches its closing brace.
            while (!scopes.isEmpty() && i >= scopes.last().close)
                scopes.removeLast();
            // An unmatched brace holds -1, which is below i, and is passed over.
            if (tokens_[i].directive || !punct(i, "{") || match_[i] < i)
                continue;
            QString scope;
            // These blocks are entered, not jumped over, so that the definitions inside them are
            // met. An extern "C" block leaves scope empty, as an unnamed namespace does, and
            // neither adds a part to the names below it.
            if (namespaceHead(i, scope) || (kind(i - 1) == Token::Kind::String && name(i - 2, "extern"))
                || classHead(i, scope)) {
                scopes.append({scope, match_[i]});
                continue;
            }
            const QString function = functionHead(i);
            if (!function.isEmpty()) {
                QStringList parts;
                // A name written with a leading "::" is already complete and takes no scopes.
                // Otherwise bar inside class Foo inside namespace ns becomes "ns::Foo::bar".
                if (!function.startsWith(QLatin1String("::")))
                    for (const Scope& s : scopes)
                        if (!s.name.isEmpty())
                            parts << s.name;
                parts << (function.startsWith(QLatin1String("::")) ? function.mid(2) : function);
                bodies.append({parts.join(QStringLiteral("::")), i, match_[i]});
            }
            // A body, an initialiser or an enumeration: nothing in it is a definition of its own.
            i = match_[i];
        }
        return bodies;
    }

private:
    bool punct(qsizetype i, const char* text) const
    {
        return kind(i) == Token::Kind::Punct && tokens_[i].text == QLatin1String(text);
    }
    bool name(qsizetype i, const char* text) const { return identifier(i) && tokens_[i].text == QLatin1String(text); }
    bool identifier(qsizetype i) const { return kind(i) == Token::Kind::Identifier; }
    // Gives no kind for an index out of range or a preprocessor token. Heads are read backwards by
    // plain index arithmetic, and this check is what lets punct, name and identifier be asked
    // about an index before the first token.
    std::optional<Token::Kind> kind(qsizetype i) const
    {
        if (i < 0 || i >= tokens_.size() || tokens_[i].directive)
            return std::nullopt;
        return tokens_[i].kind;
    }
    QString text(qsizetype i) const { return i >= 0 && i < tokens_.size() ? tokens_[i].text : QString(); }

    // Pairs each bracket of the code (not of a preprocessor line) with the one that closes it.
    void matchBrackets()
    {
        QList<qsizetype> open;
        for (qsizetype i = 0; i < tokens_.size(); ++i) {
            if (kind(i) != Token::Kind::Punct)
                continue;
            const QString& t = tokens_[i].text;
            if (t == u"(" || t == u"[" || t == u"{") {
                open.append(i);
            } else if (t == u")" || t == u"]" || t == u"}") {
                const QString opener = t == u")" ? QStringLiteral("(") : t == u"]" ? QStringLiteral("[") : QStringLiteral("{");
                // A closing bracket that does not fit the innermost open one stays unpaired, and
                // the open one goes on waiting for its partner.
                if (!open.isEmpty() && tokens_[open.last()].text == opener) {
                    match_[open.last()] = i;
                    match_[i] = open.last();
                    open.removeLast();
                }
            }
        }
    }

    // "namespace a::b {" or "namespace {" at brace: name gets "a::b" or "".
    bool namespaceHead(qsizetype brace, QString& scope) const
    {
        qsizetype k = brace - 1;
        while ((identifier(k) && !name(k, "namespace")) || punct(k, "::"))
            --k;
        if (!name(k, "namespace"))
            return false;
        scope.clear();
        for (qsizetype j = k + 1; j < brace; ++j)
            scope += text(j);
        return true;
    }

    // "class X : public Y {" or "struct X final {" at brace: name gets "X"; an enumeration is none.
    bool classHead(qsizetype brace, QString& scope) const
    {
        qsizetype key = brace - 1;
        // Walks back to the nearest class key. In "struct X f() {" the ")" ends the walk at once,
        // so a function returning a struct is not taken for a class.
        for (; key >= 0; --key) {
            if (punct(key, ";") || punct(key, "{") || punct(key, "}") || punct(key, "(") || punct(key, ")")
                || punct(key, "=") || kind(key) == std::nullopt)
                return false;
            if (name(key, "class") || name(key, "struct") || name(key, "union"))
                break;
        }
        if (key < 0 || name(key - 1, "enum"))
            return false;
        scope.clear();
        int angle = 0;
        // The last identifier outside angle brackets and before the base clause wins: "class API
        // X<int> : public Y" gives "X".
        for (qsizetype j = key + 1; j < brace; ++j) {
            if (punct(j, "<"))
                ++angle;
            else if (punct(j, ">"))
                --angle;
            else if (punct(j, ">>"))
                angle -= 2;
            else if (angle == 0 && punct(j, ":"))
                break;
            else if (angle == 0 && identifier(j) && !name(j, "final"))
                scope = text(j);
        }
        return true;
    }

    // Before the specifiers, a noexcept or throw clause and a trailing return type that end a
    // function's head at k.
    qsizetype beforeSpecifiers(qsizetype k) const
    {
        static const QStringList specifiers{"const", "volatile", "override", "final", "noexcept", "mutable", "try"};
        // Strips one piece a round until nothing more fits. For "f() const noexcept(true) ->
        // Foo<int>" it goes from ">" back to the "->", then over the noexcept clause, then over
        // const, and returns the ")" that closes the parameters.
        for (;;) {
            if ((identifier(k) && specifiers.contains(text(k))) || punct(k, "&") || punct(k, "&&")) {
                --k;
                continue;
            }
            if (punct(k, ")") && match_[k] > 0 && (name(match_[k] - 1, "noexcept") || name(match_[k] - 1, "throw"))) {
                k = match_[k] - 2;
                continue;
            }
            qsizetype j = k;
            while (identifier(j) || punct(j, "::") || punct(j, "<") || punct(j, ">") || punct(j, ">>") || punct(j, "*")
                   || punct(j, "&") || punct(j, ","))
                --j;
            if (j < k && punct(j, "->") && punct(j - 1, ")")) {
                k = j - 1;
                continue;
            }
            return k;
        }
    }

    // Where the template arguments that end at k (">") begin, or k when none end there.
    qsizetype templateStart(qsizetype k) const
    {
        if (!punct(k, ">") && !punct(k, ">>"))
            return k;
        int depth = 0;
        // Counts depth backwards, with ">>" closing two levels: "a<b<c>>" starts at 2, the inner
        // "<" leaves 1 and the outer one 0, which is the start.
        for (qsizetype j = k; j >= 0; --j) {
            if (punct(j, ">"))
                ++depth;
            else if (punct(j, ">>"))
                depth += 2;
            else if (punct(j, "<") && --depth <= 0)
                return j;
            else if (punct(j, ";") || punct(j, "{") || punct(j, "}"))
                break;
        }
        return k;
    }

    // The name a function's head before brace defines ("Foo::bar", "~Foo", "operator()"),
    // past a constructor's member initialisers; empty when brace opens no function body.
    QString functionHead(qsizetype brace) const
    {
        static const QStringList notFunctions{"if", "for", "while", "switch", "catch", "return", "sizeof", "decltype",
                                              "alignof", "static_assert", "requires"};
        qsizetype k = beforeSpecifiers(brace - 1);
        // Each round reads one name and its bracketed list, from right to left. "Foo::Foo(int a) :
        // m_(a), n_{a} {" takes n_, then m_, then the parameter list, and returns "Foo::Foo". The
        // bound ends the search after 256 rounds with no name.
        for (int guard = 0; guard < 256; ++guard) {
            if (!(punct(k, ")") || punct(k, "}")) || match_[k] < 0)
                return {};
            const qsizetype open = match_[k];
            qsizetype start = open - 1;
            QString written;
            // In "operator()(int)" the token before the parameter list is itself a ")", so this
            // case comes before the ordinary names. Both operator cases leave start on the word
            // operator, where the qualifier loop picks up.
            if (punct(k, ")") && punct(start, ")") && punct(start - 1, "(") && name(start - 2, "operator")) {
                written = QStringLiteral("operator()");
                start -= 2;
            } else if (kind(start) == Token::Kind::Punct && name(start - 1, "operator")) {
                written = QStringLiteral("operator") + text(start);
                start -= 1;
            } else {
                // "f<int>(" names f.
                if (const qsizetype t = templateStart(start); t != start)
                    start = t - 1;
                if (!identifier(start))
                    return {};  // a lambda, a cast or no call at all
                written = text(start);
                if (punct(start - 1, "~")) {
                    written.prepend(u'~');
                    --start;
                }
            }
            // The qualifier it is written with: "ns::Foo<T>::bar", "::bar".
            while (punct(start - 1, "::")) {
                // Template arguments of a qualifier are left out, so "ns::Foo<T>::bar" is named
                // "ns::Foo::bar".
                qsizetype q = start - 2;
                if (const qsizetype t = templateStart(q); t != q)
                    q = t - 1;
                if (!identifier(q)) {
                    written.prepend(QStringLiteral("::"));
                    --start;
                    break;
                }
                written.prepend(text(q) + QStringLiteral("::"));
                start = q;
            }
            const qsizetype before = start - 1;
            // A member initialiser "m_(x)" or "m_{x}": the head goes on before it.
            if (punct(before, ",")) {
                k = before - 1;
                continue;
            }
            if (punct(before, ":")) {
                // The colon begins an initialiser list only if a parameter list ends before it.
                // After an access label such as "public:" there is none, and the name just read is
                // the function's.
                const qsizetype parameters = beforeSpecifiers(before - 1);
                if (punct(parameters, ")")) {
                    k = parameters;
                    continue;
                }
            }
            // "if (x) {" has the same shape as a function's head, so keywords are sorted out by
            // name. A braced list that reached this point belongs to no initialiser list.
            if (punct(k, "}") || punct(open - 1, "]") || notFunctions.contains(written))
                return {};
            return written;
        }
        return {};
    }

    const QList<Token>& tokens_;
    QList<qsizetype> match_;
};

}  // namespace

QList<FunctionBody> functionBodies(const QList<Token>& tokens)
{
    return BodyReader(tokens).read();
}

QString functionAt(const QList<FunctionBody>& bodies, qsizetype at)
{
    // Relies on the bodies being in order and not overlapping, as read leaves them. With bodies at
    // 10 to 20 and 30 to 40, token 20 belongs to the first, while 25 finds the first as its
    // candidate, lies past its close and gets the file scope. A function's parameters stand before
    // its opening brace and so count as file scope as well.
    const auto after = std::upper_bound(bodies.begin(), bodies.end(), at,
                                        [](qsizetype token, const FunctionBody& body) { return token < body.open; });
    if (after == bodies.begin() || at > std::prev(after)->close)
        return QString::fromLatin1(kFileScope);
    return std::prev(after)->name;
}

QString symbolFunction(const QString& demangled)
{
    QString s = demangled;
    static const char* const prefixes[] = {"non-virtual thunk to ", "virtual thunk to ", "covariant return thunk to ",
                                           "guard variable for ",   "construction vtable for ", "vtable for ",
                                           "typeinfo name for ",    "typeinfo for ",       "VTT for "};
    // The prefixes are tried in turn on what the earlier ones left, so more than one can come off.
    for (const char* prefix : prefixes)
        if (s.startsWith(QLatin1String(prefix)))
            s = s.mid(qstrlen(prefix));
    s.replace(QLatin1String("(anonymous namespace)::"), QLatin1String(""));
    // A lambda lies in the function whose parameters end before "::{lambda", also where the
    // lambda stands in a template's arguments (a std::function's handler).
    if (const qsizetype lambda = s.indexOf(QLatin1String("::{lambda(")); lambda > 0) {
        // Stepping back to the ")" passes over a const after the parameters. In "handler<void (),
        // ns::run(int)::{lambda()#1}>::call()" the walk then finds the "(" of run and stops at the
        // space before "ns", which leaves "ns::run(int)".
        qsizetype end = lambda;
        while (end > 0 && s[end - 1] != u')')
            --end;
        qsizetype open = end - 1;
        for (int depth = 0; open >= 0; --open) {
            if (s[open] == u')')
                ++depth;
            else if (s[open] == u'(' && --depth == 0)
                break;
        }
        qsizetype begin = open;
        for (int angle = 0; begin > 0; --begin) {
            const QChar c = s[begin - 1];
            if (c == u'>')
                ++angle;
            else if (c == u'<' && angle-- == 0)
                break;
            else if (angle == 0 && (c == u' ' || c == u',' || c == u'('))
                break;
        }
        // The piece ends before the first lambda, so the second call finds none and goes straight
        // to the plain reading below. Without a parameter list to be found, the whole symbol is
        // read that way instead.
        if (open > 0)
            return symbolFunction(s.mid(begin, end - begin));
    }
    QString out;
    int angle = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        // Has to come before the bracket tests: the "<" of "operator<" would otherwise open
        // template arguments and the "(" of "operator()" would end the name.
        if (out.endsWith(QLatin1String("operator")) && angle == 0) {
            if (c == u'(' && i + 1 < s.size() && s[i + 1] == u')') {
                out += QLatin1String("()");
                ++i;
                continue;
            }
            // "operator<<", "operator==", "operator->": the operator's own characters.
            qsizetype j = i;
            while (j < s.size() && QStringView(u"<>=!+-*/%^&|~[],").contains(s[j]))
                ++j;
            if (j > i) {
                out += s.mid(i, j - i);
                i = j - 1;
                continue;
            }
        }
        // Nothing within template arguments is copied; only the depth is followed until the
        // outermost ">".
        if (angle > 0) {
            if (c == u'<')
                ++angle;
            else if (c == u'>')
                --angle;
            continue;
        }
        if (c == u'<') {
            ++angle;
        } else if (c == u'(' || c == u'{' || c == u'[') {
            break;
        } else if (c == u' ') {
            // A template function's return type stands before its name.
            if (!out.endsWith(QLatin1String("operator")))
                out.clear();
            else
                out += c;
        } else {
            out += c;
        }
    }
    // A name cut off at a brace, as in "ns::x::{unnamed type#1}", still ends in "::".
    while (out.endsWith(QLatin1String("::")))
        out.chop(2);
    return out;
}

bool sameFunction(const QString& defined, const QString& symbol)
{
    // The symbol may carry more outer scopes than the definition shows: "Foo::bar" fits
    // "ns::Foo::bar". The "::" in front keeps "bar" from fitting "ns::rebar".
    return defined == symbol || symbol.endsWith(QStringLiteral("::") + defined);
}

}  // namespace sourceguard
