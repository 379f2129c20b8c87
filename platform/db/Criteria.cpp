/*
 * Turns a filter text into a flat vector of nodes and turns that vector back into SQL with
 * placeholders. Parsing moves one shared position, at_, forward through the text; each level of
 * the grammar appends its nodes and hands back the index of the last one, so a joining node lands
 * behind both operands and the root ends up last. Any failure throws, so no half-read criteria are
 * returned. For SQL, the tree is walked from the root, and values are collected in the same order
 * as their question marks.
 */
#include "platform/db/Criteria.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"

namespace db {

// Reads a criteria text token by token (recursive descent: OR over AND over terms).
class CriteriaParser {
public:
    CriteriaParser(const QString& text, runtime::DayOrder order) : text_(text), order_(order) {}

    Criteria parse()
    {
        Criteria criteria;
        // Writing the private nodes_ works through the friend declaration in Criteria, which names
        // db::CriteriaParser; moved into the unnamed namespace, this class would lose that access.
        nodes_ = &criteria.nodes_;
        // Blanks go first so that a text of blanks alone also counts as empty criteria.
        skipBlanks();
        if (at_ == text_.size())
            return criteria;
        parseOr();
        // parseOr stops at the first thing it cannot join. In "A = 1 B = 2" it returns before B,
        // and the error names position 7.
        if (at_ != text_.size())
            fail(QStringLiteral("unerwartetes Zeichen"));
        return criteria;
    }

private:
    // Reports at_ counted from 1, so helpers move at_ only after success when the message should
    // point at the start of a bad value.
    [[noreturn]] void fail(const QString& problem) const
    {
        throw Error(Error::Kind::BadCriteria, QStringLiteral("Die Kriterien '%1' sind fehlerhaft: %2 an Stelle %3.")
                                                  .arg(text_, problem)
                                                  .arg(at_ + 1));
    }

    // Runs after each token, so the parse methods can expect at_ on the next non-blank character
    // or at the end of the text.
    void skipBlanks()
    {
        while (at_ < text_.size() && text_[at_].isSpace())
            ++at_;
    }

    static bool isWordCharacter(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

    // The next word without moving past it.
    QStringView peekWord() const
    {
        qsizetype end = at_;
        while (end < text_.size() && isWordCharacter(text_[end]))
            ++end;
        return QStringView(text_).sliced(at_, end - at_);
    }

    // Moves past the keyword when it stands next.
    bool acceptKeyword(QLatin1String keyword)
    {
        const QStringView word = peekWord();
        // Compares the whole word, so a field such as "Order" is not taken for OR; an empty word
        // matches no keyword.
        if (word.compare(keyword, Qt::CaseInsensitive) != 0)
            return false;
        at_ += word.size();
        skipBlanks();
        return true;
    }

    bool acceptCharacter(QChar c)
    {
        if (at_ >= text_.size() || text_[at_] != c)
            return false;
        ++at_;
        skipBlanks();
        return true;
    }

    // Both operands must already be in the vector: the new node has to come after them for root()
    // to find the top of the tree in last place.
    int join(Criteria::Node::Kind kind, int left, int right)
    {
        Criteria::Node node;
        node.kind = kind;
        node.left = left;
        node.right = right;
        nodes_->push_back(std::move(node));
        return int(nodes_->size()) - 1;
    }

    // Calling parseAnd for each operand makes AND bind tighter. "A=1 OR B=2 AND C=3" gives
    // comparisons 0, 1 and 2, then And(1,2) as 3 and Or(0,3) as 4, the root.
    int parseOr()
    {
        int left = parseAnd();
        while (acceptKeyword(QLatin1String("OR")))
            left = join(Criteria::Node::Kind::Or, left, parseAnd());
        return left;
    }

    int parseAnd()
    {
        int left = parseTerm();
        while (acceptKeyword(QLatin1String("AND")))
            left = join(Criteria::Node::Kind::And, left, parseTerm());
        return left;
    }

    int parseTerm()
    {
        if (acceptCharacter(u'(')) {
            const int inner = parseOr();
            if (!acceptCharacter(u')'))
                fail(QStringLiteral("')' fehlt"));
            // Parentheses get no node of their own; the grouping survives in the indexes alone.
            return inner;
        }
        Criteria::Node node;
        node.field = parseField();
        node.op = parseOperator();
        node.value = parseValue(node.op);
        nodes_->push_back(std::move(node));
        return int(nodes_->size()) - 1;
    }

    QString parseField()
    {
        if (acceptCharacter(u'[')) {
            const qsizetype close = text_.indexOf(u']', at_);
            if (close < 0)
                fail(QStringLiteral("']' fehlt"));
            const QString name = text_.mid(at_, close - at_).trimmed();
            at_ = close + 1;
            skipBlanks();
            return name;
        }
        const QStringView word = peekWord();
        // AND and OR are refused as bare names, so a missing operand is reported here; a field
        // really called that needs brackets. So does a name with a hyphen, because a bare word
        // ends there.
        if (word.isEmpty() || word.compare(QLatin1String("AND"), Qt::CaseInsensitive) == 0
            || word.compare(QLatin1String("OR"), Qt::CaseInsensitive) == 0)
            fail(QStringLiteral("Feldname erwartet"));
        at_ += word.size();
        skipBlanks();
        return word.toString();
    }

    Criteria::Operator parseOperator()
    {
        if (acceptKeyword(QLatin1String("LIKE")))
            return Criteria::Operator::Like;
        // Order matters: the two-character operators come before their first characters, or "<="
        // would be read as "<" with "=" left over as the value.
        static const struct {
            const char* text;
            Criteria::Operator op;
        } operators[] = {{"<>", Criteria::Operator::NotEqual}, {"<=", Criteria::Operator::LessEqual},
                         {">=", Criteria::Operator::GreaterEqual}, {"=", Criteria::Operator::Equal},
                         {"<", Criteria::Operator::Less}, {">", Criteria::Operator::Greater}};
        for (const auto& candidate : operators) {
            const QLatin1String symbol(candidate.text);
            if (QStringView(text_).sliced(at_).startsWith(symbol)) {
                at_ += symbol.size();
                skipBlanks();
                return candidate.op;
            }
        }
        fail(QStringLiteral("Vergleichsoperator erwartet"));
    }

    Criteria::Value parseValue(Criteria::Operator op)
    {
        Criteria::Value value;
        if (at_ >= text_.size())
            fail(QStringLiteral("Wert erwartet"));
        const QChar first = text_[at_];
        if (first == u'\'') {
            value.text = parseQuoted();
        } else if (first == u'#') {
            const qsizetype close = text_.indexOf(u'#', at_ + 1);
            if (close < 0)
                fail(QStringLiteral("'#' fehlt"));
            const QString date = text_.mid(at_ + 1, close - at_ - 1);
            // at_ still stands on the opening "#" here, so a bad date is reported at its start.
            const std::optional<QDateTime> moment = runtime::parseDateTime(date, order_);
            if (!moment)
                fail(QStringLiteral("'%1' ist kein Datum").arg(date));
            value.kind = Criteria::Value::Kind::Date;
            value.date = *moment;
            value.text = date;
            at_ = close + 1;
        } else {
            value.kind = Criteria::Value::Kind::Number;
            value.text = parseNumber(value.number);
        }
        skipBlanks();
        // Like compares text, so an unquoted value is kept as written: Nr Like 1.50 binds "1.50",
        // not 1.5. The value has been read by its own form before this, so an invalid date still
        // fails.
        if (op == Criteria::Operator::Like)
            value.kind = Criteria::Value::Kind::Text;
        return value;
    }

    QString parseQuoted()
    {
        QString result;
        for (qsizetype i = at_ + 1; i < text_.size(); ++i) {
            if (text_[i] != u'\'') {
                result += text_[i];
            } else if (i + 1 < text_.size() && text_[i + 1] == u'\'') {
                result += u'\'';
                ++i;
            } else {
                at_ = i + 1;
                return result;
            }
        }
        fail(QStringLiteral("schließendes Hochkomma fehlt"));
    }

    // Accepts "5.", ".5" and "-1e3". At least one digit is needed before the exponent and, if
    // there is an exponent, in it too, so "." and "1e" fail.
    QString parseNumber(double& number)
    {
        qsizetype end = at_;
        const auto digits = [&] {
            const qsizetype start = end;
            while (end < text_.size() && text_[end].isDigit())
                ++end;
            return end > start;
        };
        if (end < text_.size() && (text_[end] == u'-' || text_[end] == u'+'))
            ++end;
        bool any = digits();
        if (end < text_.size() && text_[end] == u'.') {
            ++end;
            any = digits() || any;
        }
        if (any && end < text_.size() && (text_[end] == u'e' || text_[end] == u'E')) {
            ++end;
            if (end < text_.size() && (text_[end] == u'-' || text_[end] == u'+'))
                ++end;
            any = digits();
        }
        bool ok = false;
        const QString written = text_.mid(at_, end - at_);
        number = written.toDouble(&ok);
        if (!any || !ok)
            fail(QStringLiteral("Wert erwartet"));
        at_ = end;
        return written;
    }

    // A reference, not a copy: the caller's text must outlive the parser, as it does in
    // Criteria::parse, where the parser is a temporary.
    const QString& text_;
    runtime::DayOrder order_;
    qsizetype at_ = 0;
    std::vector<Criteria::Node>* nodes_ = nullptr;
};

namespace {

const char* operatorText(Criteria::Operator op)
{
    switch (op) {
    case Criteria::Operator::Equal:
        return "=";
    case Criteria::Operator::NotEqual:
        return "<>";
    case Criteria::Operator::Less:
        return "<";
    case Criteria::Operator::Greater:
        return ">";
    case Criteria::Operator::LessEqual:
        return "<=";
    case Criteria::Operator::GreaterEqual:
        return ">=";
    case Criteria::Operator::Like:
        return "LIKE";
    }
    return "=";
}

QString sqlOf(const std::vector<Criteria::Node>& nodes, int index, const Connection& connection, const QString& table,
              QVariantList& parameters)
{
    const Criteria::Node& node = nodes[size_t(index)];
    if (node.kind != Criteria::Node::Kind::Comparison) {
        // Two separate statements fix left before right. With both calls in one expression, the
        // order of evaluation would be open and values could land at the wrong placeholders.
        const QString left = sqlOf(nodes, node.left, connection, table, parameters);
        const QString right = sqlOf(nodes, node.right, connection, table, parameters);
        const QLatin1String joint(node.kind == Criteria::Node::Kind::And ? " AND " : " OR ");
        // Each joined pair gets parentheses, so the tree's grouping holds without relying on SQL
        // precedence.
        return u'(' + left + joint + right + u')';
    }
    switch (node.value.kind) {
    case Criteria::Value::Kind::Text:
        parameters.append(node.value.text);
        break;
    case Criteria::Value::Kind::Number:
        parameters.append(node.value.number);
        break;
    case Criteria::Value::Kind::Date:
        parameters.append(node.value.date);
        break;
    }
    // Values reach the statement only through parameters; the field name goes through the
    // connection first, and the operator comes from a fixed set.
    return connection.column(table, node.field) + u' ' + QLatin1String(operatorText(node.op)) + QLatin1String(" ?");
}

}  // namespace

Criteria Criteria::parse(const QString& text, runtime::DayOrder order)
{
    return CriteriaParser(text, order).parse();
}

SqlCondition Criteria::toSql(const Connection& connection, const QString& table) const
{
    SqlCondition condition;
    // Empty criteria have root -1, which is no valid index; the result is then an empty sql with
    // no parameters.
    if (!isEmpty())
        condition.sql = sqlOf(nodes_, root(), connection, table, condition.parameters);
    return condition;
}

}  // namespace db
