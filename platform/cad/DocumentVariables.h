#pragma once
// A document's variable table: named values (numbers in metres, or texts), stored in
// the document's stream "Variables".

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <vector>

namespace cad {

struct Variable {
    QString name;
    QVariant value;
};

struct DocumentVariables {
    // The name of the stream that holds the variables.
    static QString streamName();

    std::vector<Variable> items;

    // The variable of that name (letter case counts), or null.
    const Variable* find(const QString& name) const;
    // Sets the variable of that name, adding it when missing.
    void set(const QString& name, const QVariant& value);

    // The stream's bytes.
    QByteArray encode() const;
    // The variables read from the stream's bytes; throws runtime::Error (FileAccess)
    // when they are damaged.
    static DocumentVariables decode(const QByteArray& bytes);
};

}  // namespace cad
