/*
 * Keeps a document's variables as a list in insertion order and stores it as a CBOR array of name
 * and value maps. Names are compared exactly, letter case included.
 */
#include "platform/cad/DocumentVariables.h"

#include "platform/cad/CadError.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>

namespace cad {

QString DocumentVariables::streamName()
{
    return QStringLiteral("Variables");
}

const Variable* DocumentVariables::find(const QString& name) const
{
    for (const Variable& variable : items) {
        // The pointer goes into items, so adding or clearing variables can invalidate it.
        if (variable.name == name)
            return &variable;
    }
    return nullptr;
}

// Replacing in place keeps the variable's position and, through set, each name single.
void DocumentVariables::set(const QString& name, const QVariant& value)
{
    for (Variable& variable : items) {
        if (variable.name == name) {
            variable.value = value;
            return;
        }
    }
    items.push_back({name, value});
}

QByteArray DocumentVariables::encode() const
{
    QCborArray list;
    for (const Variable& variable : items)
        list.append(QCborMap{{QStringLiteral("name"), variable.name},
                             {QStringLiteral("value"), QCborValue::fromVariant(variable.value)}});
    return QCborValue(list).toCbor();
}

DocumentVariables DocumentVariables::decode(const QByteArray& bytes)
{
    QCborParserError error;
    const QCborValue root = QCborValue::fromCbor(bytes, &error);
    // An empty array is valid and gives no variables; empty bytes are not valid CBOR and throw.
    if (error.error != QCborError::NoError || !root.isArray())
        throw runtime::Error(errors::FileAccess, FilePropertiesSource,
                             QStringLiteral("Die Variablen der Datei sind beschädigt."));
    DocumentVariables result;
    for (const QCborValue& entry : root.toArray())
        result.items.push_back({entry[QStringLiteral("name")].toString(), entry[QStringLiteral("value")].toVariant()});
    return result;
}

}  // namespace cad
