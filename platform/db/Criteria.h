#pragma once
// Filter and find criteria in the form the programs build them: comparisons of a field
// with a value, joined by AND and OR, with parentheses:
//
//   Projekt Like 'A*' AND (Status = 1 OR Status >= 3) AND Erstellt >= #05/03/07 00:00:00#
//
// Operators =, <>, <, >, <=, >= and Like (wildcards "*", "?", "%", "_"); values are quoted
// texts (an apostrophe inside doubled), numbers with a decimal point, and dates between
// "#" with a two- or four-digit year; field names may stand in brackets ([E-Mail]).
// A text is read once into a tree that recordsets evaluate per row.

#include "platform/runtime/DateText.h"

#include <QDateTime>
#include <QString>
#include <QVariantList>

#include <vector>

namespace db {

class Connection;

// A condition for a WHERE clause: the text with "?" placeholders and the values.
struct SqlCondition {
    QString sql;
    QVariantList parameters;
};

class Criteria {
public:
    enum class Operator { Equal, NotEqual, Less, Greater, LessEqual, GreaterEqual, Like };

    struct Value {
        enum class Kind { Text, Number, Date } kind = Kind::Text;
        QString text;       // a text as written, doubled apostrophes made single
        double number = 0;  // a number
        QDateTime date;     // a date
    };

    struct Node {
        enum class Kind { And, Or, Comparison } kind = Kind::Comparison;
        int left = -1;  // And, Or: the indexes of both operands in nodes()
        int right = -1;
        QString field;  // Comparison
        Operator op = Operator::Equal;
        Value value;
    };

    // Reads a criteria text; an empty text gives empty criteria (every row passes).
    // Dates are read day first (the recordset form) or month first (the statement
    // form). Fails with BadCriteria on a text that is not complete criteria.
    static Criteria parse(const QString& text, runtime::DayOrder order = runtime::DayOrder::DayFirst);

    // True when there is no condition.
    bool isEmpty() const { return nodes_.empty(); }
    // The tree's nodes; root() is the whole condition.
    const std::vector<Node>& nodes() const { return nodes_; }
    // Index of the root node (-1 when empty).
    int root() const { return nodes_.empty() ? -1 : int(nodes_.size()) - 1; }

    // The same condition for a WHERE clause on a table: each field checked against the
    // catalogue and quoted, each value a parameter. Fails with NoSuchField.
    SqlCondition toSql(const Connection& connection, const QString& table) const;

private:
    friend class CriteriaParser;
    std::vector<Node> nodes_;  // operands come before the node that joins them
};

}  // namespace db
