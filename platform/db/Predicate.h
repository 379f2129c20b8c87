#pragma once
// Internal to platform/db: criteria bound to the fields of a row store, evaluated per
// row. Values are converted once to the forms the cells compare with: ISO bytes for
// dates, numbers for numeric fields, texts in the German order, equal without regard to
// letter case.

#include "platform/db/Criteria.h"
#include "platform/db/FieldType.h"
#include "platform/db/RowStore.h"

#include <QByteArray>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace db {

class Predicate {
public:
    // Finds a field by name: its index (-1 when there is none) and type.
    using FieldLookup = std::function<std::pair<int, FieldType>(const QString& name)>;

    // Binds the criteria to the fields; fails with NoSuchField for an unknown field.
    Predicate(const Criteria& criteria, const FieldLookup& lookup);

    // True when the row passes (always for empty criteria).
    bool matches(const RowStore& store, uint32_t row) const;
    // The rows of candidates that pass, in their order: each test of an AND runs over one
    // field's cells at a time and only over the rows that passed the tests before it.
    std::vector<uint32_t> select(const RowStore& store, std::vector<uint32_t> candidates) const;

private:
    enum class Mode { Text, Number, Date, Like };
    struct Test {
        Criteria::Node::Kind kind = Criteria::Node::Kind::Comparison;
        int left = -1;
        int right = -1;
        int column = -1;
        Criteria::Operator op = Criteria::Operator::Equal;
        Mode mode = Mode::Text;
        QString text;   // the value's text (Like: the pattern)
        QByteArray utf8;  // Text: the value's text in UTF-8, compared with a text cell's stored bytes
        QByteArray prefix;  // Like "abc*": the ASCII beginning in lower case (empty: no such pattern)
        QByteArray whole;   // Like "abc": the whole ASCII pattern in lower case (empty: no such pattern)
        double number = 0;
        QByteArray iso;  // Date: the ISO bytes
        QDateTime date;
    };

    bool evaluate(int index, const RowStore& store, uint32_t row) const;
    // Keeps of rows those that pass the test at index.
    void narrow(int index, const RowStore& store, std::vector<uint32_t>& rows) const;
    bool passes(const Test& test, const RowStore& store, uint32_t row) const;
    bool compare(const Test& test, const RowStore& store, Cell cell) const;
    // The text of a text cell in a buffer reused from row to row (no allocation per row).
    const QString& textOf(const RowStore& store, Cell cell) const;

    std::vector<Test> tests_;
    mutable QString text_;
};

}  // namespace db
