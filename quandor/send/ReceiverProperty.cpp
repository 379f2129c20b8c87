#include "quandor/send/ReceiverProperty.h"

#include "common/orders/AddressTable.h"
#include "common/orders/OrderDocument.h"
#include "common/records/DocumentTables.h"
#include "common/records/DocumentTypes.h"
#include "common/settings/ChangeTimeSignal.h"
#include "platform/cad/AutomationFactory.h"
#include "platform/cad/FileProperties.h"
#include "platform/db/Connection.h"
#include "platform/db/SamePath.h"
#include "platform/db/Transaction.h"
#include "quandor/journal/JournalNotWritten.h"
#include "quandor/maintenance/JournaledChange.h"

#include <QScopeGuard>

#include <QFileInfo>

namespace send {

namespace receiver_property {

const QString kBothFailed = QStringLiteral(" Fehler bei Eintrag in Datenbank und in Solid Edge-Datei.");
const QString kNoRow = QStringLiteral(" Datei ist nicht in der Datenbank eingetragen.");
const QString kFileFailed = QStringLiteral(" Fehler bei Eintrag in Solid Edge-Datei.");
const QString kNotYours = QStringLiteral(" Der Auftraggeber darf die Datei nicht ändern.");
constexpr int kNameLength = 50;
constexpr int kValueLength = 255;

// The type code of a CAD document by its last four characters; 0 for any other ending.
int documentTypeOf(const QString& path)
{
    static const QStringList endings{QStringLiteral(".par"), QStringLiteral(".psm"), QStringLiteral(".asm"),
                                     QStringLiteral(".pwd"), QStringLiteral(".dft")};
    return endings.contains(path.right(4).toLower()) ? records::FileFormatFromExtension(path) : 0;
}

QString textOf(const QVariant& value)
{
    return value.isNull() ? QString() : value.toString();
}

// Writes the row of the receiver: only Wert of an existing row, a whole new row otherwise.
void writeReceiverRow(const db::Connection& connection, const QString& documentTable, const QVariantList& document,
                      const QString& name, const QString& value)
{
    const QString table = records::userPropertyTableOf(documentTable);
    const QVariant dokuBez = document.at(0);
    const QVariant revBez = document.at(1);
    const qint64 changed = connection.execute(
        QStringLiteral("UPDATE %1 SET Wert = ? WHERE DokuBez IS ? AND RevBez IS ? AND Name = ?").arg(table),
        {value, dokuBez, revBez, name});
    if (changed > 0)
        return;
    const auto cut = [&](int column) { return textOf(document.at(column)).left(kNameLength); };
    connection.execute(QStringLiteral("INSERT INTO %1 (DokuBez, RevBez, Name, Wert, Type, Status, Autor, Bearbeiter, "
                                      "Material, Projekt) VALUES (?, ?, ?, ?, 'Text', ?, ?, ?, ?, ?)")
                           .arg(table),
                       {dokuBez, revBez, name, value, document.at(2).isNull() ? QVariant(0) : document.at(2), cut(4),
                        cut(5), cut(6), cut(3)});
}

// Whether the open properties hold the very file the check opened.
bool holds(const cad::FileProperties& properties, const orders::OrderDocument& judged)
{
    const cad::LockedFile::Identity held = properties.identity();
    return held.device == judged.identity().device && held.inode == judged.identity().inode;
}

}  // namespace receiver_property

bool WriteReceiverProperty(const ReceiverWriteContext& context, const QString& documentPath, const QString& receiver,
                           const QString& orderFilePath, QString& reasonText)
{
    namespace rp = receiver_property;
    reasonText = rp::kBothFailed;
    if (context.judged ? !context.judged->stillStands() : !QFileInfo(documentPath).isFile()) {
        context.SEFileProperties.reset();
        return false;
    }
    const int docType = rp::documentTypeOf(documentPath);
    if (docType == 0)
        return true;
    try {
        if (!orders::KennungInAddressTable(context.connection, receiver))
            return false;
        const QString documentTable = records::documentTableOf(docType);
        const std::optional<QVariantList> document = context.connection.firstRow(
            QStringLiteral("SELECT DokuBez, RevBez, Status, Projekt, Autor, Bearbeiter, Material FROM %1 WHERE %2")
                .arg(documentTable, db::samePath(QStringLiteral("filename"))),
            {documentPath});
        if (!document) {
            reasonText = rp::kNoRow;
            return false;
        }
        // Changed only as the order's author could change it herself.
        if (context.judged && !context.judged->authorMayWrite()) {
            reasonText = rp::kNotYours;
            return false;
        }
        // Declared before the file is opened, so that a failure lets go of the file before
        // the change puts it back.
        maintenance::JournaledChange change(context.log, context.connection);
        const auto letGo = qScopeGuard([&context] { context.SEFileProperties.reset(); });
        // The file first, with its wait for another program's brief hold: the row's
        // transaction begins only once the file is open, so that no other user's write
        // waits for the hold too.
        reasonText = rp::kFileFailed;
        context.SEFileProperties = context.automation.createFileProperties();
        context.SEFileProperties->open(documentPath, false, context.openWait);
        // Written only into the file judged: one swapped in since is left as it is.
        if (context.judged && !rp::holds(*context.SEFileProperties, *context.judged))
            return false;
        reasonText = rp::kBothFailed;
        db::Transaction transaction(context.connection);
        rp::writeReceiverRow(context.connection, documentTable, *document, receiver.left(rp::kNameLength),
                             orderFilePath.left(rp::kValueLength));
        settings::writeChangeTime(context.connection, records::typeWordOf(docType).toUpper());
        reasonText = rp::kFileFailed;
        context.SEFileProperties->item(QStringLiteral("Custom")).add(receiver, orderFilePath);
        context.SEFileProperties->setBeforeWrite(change.beforeWrite());
        context.SEFileProperties->save();
        context.SEFileProperties.reset();
        reasonText = rp::kBothFailed;
        change.commit(&transaction);
        reasonText = rp::kFileFailed;
        return true;
    } catch (const filejournal::JournalNotWritten&) {
        context.SEFileProperties.reset();
        throw;  // no file changes without its journal: the run stops at it
    } catch (const std::exception&) {
        context.SEFileProperties.reset();
        return false;
    }
}

}  // namespace send
