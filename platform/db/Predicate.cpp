/*
 * Decides which rows of a RowStore meet parsed criteria. The constructor turns the criteria's
 * nodes into a flat list of tests, looks up each field once and fixes how its value is compared:
 * as pattern, date, number or text. matches() evaluates that list for one row, while select()
 * narrows a whole list of candidates; both start at the last entry, the root, and reach a
 * comparison through passes() and compare(). Cells are compared on their stored bytes where
 * possible. The text buffer behind textOf() is shared by all calls, so one Predicate must not be
 * used on two threads at once.
 */
#include "platform/db/Predicate.h"

#include "platform/db/Collation.h"
#include "platform/db/Error.h"
#include "platform/db/Values.h"
#include "platform/runtime/GermanOrder.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace db {

namespace {

// Needs only operator<, so it serves QDateTime and double alike; the result's sign is what holds()
// reads.
template <typename T>
int order(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

bool holds(Criteria::Operator op, int ordering)
{
    switch (op) {
    case Criteria::Operator::Equal:
        return ordering == 0;
    case Criteria::Operator::NotEqual:
        return ordering != 0;
    case Criteria::Operator::Less:
        return ordering < 0;
    case Criteria::Operator::Greater:
        return ordering > 0;
    case Criteria::Operator::LessEqual:
        return ordering <= 0;
    case Criteria::Operator::GreaterEqual:
        return ordering >= 0;
    // compare() answers patterns itself and never comes here with one.
    case Criteria::Operator::Like:
        break;
    }
    return false;
}

bool isNumeric(FieldType type)
{
    return type == FieldType::Integer || type == FieldType::Double || type == FieldType::Boolean;
}

// The lower-case ASCII text of a pattern without any wildcard ("S235JR"); empty for any
// other pattern.
QByteArray wholeOfPattern(const QString& pattern)
{
    // With the star added, a pattern free of wildcards has the form "beginning*" and its prefix is
    // as long as itself: "S235JR" gives "s235jr", six characters each. A shorter or empty prefix
    // means the pattern is not plain ASCII text.
    const QByteArray prefix = prefixOfPattern(pattern + u'*');
    return prefix.size() == pattern.size() ? prefix : QByteArray();
}

// A number written either way: "1.5" as the criteria write it or "1,5" as users do.
std::optional<double> numberOfText(const QString& text)
{
    // The point form is tried first, so "1.234" is 1.234 and not a thousand; "1,5" fails here and
    // goes to parseNumber().
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    return ok ? std::optional(number) : runtime::parseNumber(text);
}

}  // namespace

Predicate::Predicate(const Criteria& criteria, const FieldLookup& lookup)
{
    // Exactly one test is added per node and in the same order, because left and right are indexes
    // into this list.
    for (const Criteria::Node& node : criteria.nodes()) {
        Test test;
        test.kind = node.kind;
        test.left = node.left;
        test.right = node.right;
        if (node.kind == Criteria::Node::Kind::Comparison) {
            const auto [column, type] = lookup(node.field);
            if (column < 0)
                throw Error(Error::Kind::NoSuchField, QStringLiteral("Das Feld '%1' der Kriterien ist nicht vorhanden.")
                                                          .arg(node.field));
            test.column = column;
            test.op = node.op;
            test.text = node.value.text;
            test.utf8 = node.value.text.toUtf8();
            const Criteria::Value& value = node.value;
            // A text compared with a date field is read as a date; if it is none, the test is left
            // without a date and is not compared as one.
            std::optional<QDateTime> date;
            if (value.kind == Criteria::Value::Kind::Date)
                date = value.date;
            else if (value.kind == Criteria::Value::Kind::Text && type == FieldType::DateTime)
                date = runtime::parseDateTime(value.text);
            // A number in the criteria is compared as a number whatever the field's type; a text
            // only when the field is numeric.
            std::optional<double> number;
            if (value.kind == Criteria::Value::Kind::Number)
                number = value.number;
            else if (isNumeric(type))
                number = numberOfText(value.text);
            // Like comes first, so a pattern on a date or number field is matched against the
            // cell's text.
            if (node.op == Criteria::Operator::Like) {
                test.mode = Mode::Like;
                test.prefix = prefixOfPattern(value.text);
                test.whole = wholeOfPattern(value.text);
            } else if (date) {
                test.mode = Mode::Date;
                test.date = *date;
                // compare() reads 19 bytes of this, the length of "YYYY-MM-DD HH:MM:SS".
                test.iso = runtime::isoDateTimeText(*date).toUtf8();
            } else if (number) {
                test.mode = Mode::Number;
                test.number = *number;
            }
        }
        tests_.push_back(std::move(test));
    }
}

bool Predicate::matches(const RowStore& store, uint32_t row) const
{
    return tests_.empty() || evaluate(int(tests_.size()) - 1, store, row);
}

std::vector<uint32_t> Predicate::select(const RowStore& store, std::vector<uint32_t> candidates) const
{
    // Empty criteria keep every candidate; otherwise the survivors stay in their given order.
    if (!tests_.empty())
        narrow(int(tests_.size()) - 1, store, candidates);
    return candidates;
}

void Predicate::narrow(int index, const RowStore& store, std::vector<uint32_t>& rows) const
{
    const Test& test = tests_[size_t(index)];
    // The right side sees only what the left side kept: if 10 of 1000 rows pass the left, the
    // right tests 10.
    if (test.kind == Criteria::Node::Kind::And) {
        narrow(test.left, store, rows);
        narrow(test.right, store, rows);
    } else if (test.kind == Criteria::Node::Kind::Or) {
        // Sides of an Or cannot narrow one after the other, since a row that fails the left may
        // pass the right; each row is therefore evaluated against the whole node.
        std::erase_if(rows, [&](uint32_t row) { return !evaluate(index, store, row); });
    } else if (test.mode == Mode::Like && !test.prefix.isEmpty()) {
        // The usual "beginning*" test decided on the stored ASCII bytes in the pass itself;
        // any other cell takes the whole test.
        const int column = test.column;
        const QByteArray& prefix = test.prefix;
        // Kept rows move to the front of the same vector; kept never overtakes the reading
        // position. Of rows 4, 7, 9 with 7 failing, 4 and 9 remain and the size becomes 2.
        size_t kept = 0;
        for (const uint32_t row : rows) {
            const Cell cell = store.cell(row, column);
            std::optional<bool> matches;
            if (cell.kind == CellKind::Text)
                matches = matchesPrefix(prefix, store.bytes(cell));
            if (matches ? *matches : passes(test, store, row))
                rows[kept++] = row;
        }
        rows.resize(kept);
    } else {
        std::erase_if(rows, [&](uint32_t row) { return !passes(test, store, row); });
    }
}

bool Predicate::evaluate(int index, const RowStore& store, uint32_t row) const
{
    const Test& test = tests_[size_t(index)];
    switch (test.kind) {
    case Criteria::Node::Kind::And:
        return evaluate(test.left, store, row) && evaluate(test.right, store, row);
    case Criteria::Node::Kind::Or:
        return evaluate(test.left, store, row) || evaluate(test.right, store, row);
    case Criteria::Node::Kind::Comparison:
        break;
    }
    return passes(test, store, row);
}

bool Predicate::passes(const Test& test, const RowStore& store, uint32_t row) const
{
    const Cell cell = store.cell(row, test.column);
    // Null and binary cells meet no comparison, not even NotEqual: a test for "not x" leaves out
    // rows where the field is Null.
    return cell.kind != CellKind::Null && cell.kind != CellKind::Blob && compare(test, store, cell);
}

// The result refers to text_ and holds only until the next call, which overwrites it.
const QString& Predicate::textOf(const RowStore& store, Cell cell) const
{
    const QByteArrayView bytes = store.bytes(cell);
    const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
    if (!ascii) {
        text_ = QString::fromUtf8(bytes);
        return text_;
    }
    // ASCII bytes are widened one by one into the buffer, which avoids building a new string for
    // each row.
    text_.resize(bytes.size());
    QChar* out = text_.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = QChar(char16_t(bytes[i]));
    return text_;
}

bool Predicate::compare(const Test& test, const RowStore& store, Cell cell) const
{
    const bool isNumber = cell.kind == CellKind::Integer || cell.kind == CellKind::Real;
    switch (test.mode) {
    case Mode::Like: {
        // The usual "beginning*" pattern is matched on the stored bytes when they are ASCII.
        if (!test.prefix.isEmpty() && cell.kind == CellKind::Text) {
            // No result means that the bytes alone cannot decide, and the full match below does.
            if (const std::optional<bool> matches = matchesPrefix(test.prefix, store.bytes(cell)))
                return *matches;
        }
        // A pattern without wildcards is the whole text: compared on ASCII bytes in place.
        if (!test.whole.isEmpty() && cell.kind == CellKind::Text) {
            const QByteArrayView bytes = store.bytes(cell);
            // An ASCII cell of another length cannot be equal. With other characters the byte
            // count says nothing about the length, so those cells go on to likeMatch(). At equal
            // size a prefix match is a match of the whole.
            if (bytes.size() != test.whole.size()) {
                if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; }))
                    return false;
            } else if (const std::optional<bool> matches = matchesPrefix(test.whole, bytes)) {
                return *matches;
            }
        }
        return runtime::likeMatch(isNumber ? toText(store, cell, FieldType::Variant) : textOf(store, cell), test.text,
                                  runtime::LikeForm::Any);
    }
    case Mode::Date: {
        if (cell.kind == CellKind::Text) {
            const QByteArrayView bytes = store.bytes(cell);
            // Fixed-width ISO texts order as bytes the way they order in time: "2024-02-01" stands
            // before "2024-10-01". Only the sign of memcmp's result matters to holds().
            if (isIsoDateTime(bytes))
                return holds(test.op, std::memcmp(bytes.data(), test.iso.constData(), 19));
        }
        // A cell that is no date fails under every operator, NotEqual included.
        const std::optional<QDateTime> date = toDate(store, cell);
        return date && holds(test.op, order(*date, test.date));
    }
    case Mode::Number: {
        const std::optional<double> number = isNumber ? std::optional(RowStore::number(cell)) : numberOfText(store.text(cell));
        if (number)
            return holds(test.op, order(*number, test.number));
        // Unlike in the date case, a text that is no number is not ruled out but compared as text
        // with the value's text below.
        break;
    }
    case Mode::Text:
        break;
    }
    // A text is compared on its stored bytes, without decoding or folding it for each row.
    if (cell.kind == CellKind::Text)
        return holds(test.op, runtime::compareGermanUtf8(store.bytes(cell), test.utf8));
    // Reached by number cells in a text test; they are compared in their text form.
    return holds(test.op, runtime::compareGerman(toText(store, cell, FieldType::Variant), test.text));
}

}  // namespace db
