/*
 * Links an additional document to a source document in two places, as a numbered custom property
 * in the source's CAD file and as a row in a database table. Both entry functions first look for
 * an existing link and treat one as success, so repeating a call adds nothing. Failures do not
 * leave them as standard exceptions but come back as a result with a message for the user.
 */
#include "quandor/offline/AdditionalDocuments.h"

#include "common/records/DocumentTables.h"
#include "common/records/DocumentTypes.h"
#include "common/records/PathParts.h"
#include "platform/cad/AutomationFactory.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/PropertyItem.h"
#include "platform/cad/PropertySet.h"
#include "platform/db/Connection.h"
#include "platform/db/SamePath.h"
#include "common/orders/OrderDocument.h"
#include "platform/cad/LockedFile.h"


namespace offline {

namespace additional_documents {

    const QString kPrefix = QStringLiteral("ZusDoku_");

    EntryResult notInFile()
    {
        return {false, QStringLiteral("/ Das Zusatzdokument konnte nicht in die Datei eingetragen werden.")};
    }

}  // namespace additional_documents

EntryResult AddZusDokuToFile(const cad::AutomationFactory& automation, const orders::OrderDocument& source,
                             const QString& additional)
{
    using namespace additional_documents;
    // Both checks come before the file is opened, so an unsuitable source is turned down without
    // touching it.
    if (records::FileFormatFromExtension(source.path()) == 0 || !source.stillStands())
        return notInFile();
    try {
        std::unique_ptr<cad::FileProperties> properties = automation.createFileProperties();
        // A finder or another Quandor reading the file briefly is waited for.
        properties->open(source.path(), false, cad::kBriefHoldWait);
        // Written only into the file judged: one swapped in since is left as it is.
        const cad::LockedFile::Identity held = properties->identity();
        // Device and inode together name the file itself, not its path, so a different file now
        // standing at the same path is noticed.
        if (held.device != source.identity().device || held.inode != source.identity().inode)
            return notInFile();
        cad::PropertySet& custom = properties->item(QStringLiteral("Custom"));
        // Runs before the check of the author's rights, so a link that is already there succeeds
        // even where the author may not write. Only the prefix counts, whatever number follows it.
        for (int i = 0; i < custom.count(); ++i) {
            cad::PropertyItem& item = custom.item(i);
            if (item.name().startsWith(kPrefix) && item.value().toString() == additional)
                return {};
        }
        // Changed only as the order's author could change it herself.
        if (!source.authorMayWrite())
            return {false, QStringLiteral("/ Das Zusatzdokument wurde nicht in die Datei eingetragen: Der Auftraggeber "
                                          "darf sie nicht ändern.")};
        // Takes the first free name from ZusDoku_00 to ZusDoku_99, padded to two digits. With 00
        // and 02 taken, the new entry becomes ZusDoku_01, filling the gap.
        for (int n = 0; n <= 99; ++n) {
            const QString name = kPrefix + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
            if (custom.find(name))
                continue;
            custom.add(name, additional);
            properties->save();
            return {};
        }
        // Reached only when all 100 names are taken.
        return notInFile();
    } catch (const std::exception&) {
        return notInFile();
    }
}

bool IsAdditionalDocumentOf(const db::Connection& connection, const QString& source, const QString& additional)
{
    // Built once and kept. The two placeholders are filled in this order, source first and
    // additional second.
    static const QString query = QStringLiteral("SELECT Dokufilename FROM ") + records::kVerbindungPartZusDoku
                                 + QStringLiteral(" WHERE ") + db::samePath(QStringLiteral("Dokufilename"))
                                 + QStringLiteral(" AND ") + db::samePath(QStringLiteral("ZusDokufilename"));
    try {
        return connection.firstRow(query, {source, additional}).has_value();
    } catch (const std::exception&) {
        return false;  // not known as one: nothing is replaced on it
    }
}

EntryResult AddZusDokuToDb(const db::Connection& connection, const QString& source, const QString& additional)
{
    try {
        const QString table = records::kVerbindungPartZusDoku;
        // Keeps a pair from being entered twice. A failed lookup also gives false, so the INSERT
        // is then tried and reports its own failure.
        if (IsAdditionalDocumentOf(connection, source, additional))
            return {};
        // The last column takes only the file name, without the folder, next to the full path.
        connection.execute(QStringLiteral("INSERT INTO ") + table
                               + QStringLiteral(" (Dokufilename, ZusDokufilename, ZusDokuDateiname) VALUES (?, ?, ?)"),
                           {source, additional, records::FileNameOfPath(additional)});
        return {};
    } catch (const std::exception&) {
        return {false, QStringLiteral("/ Das Zusatzdokument konnte nicht in die Datenbank eingetragen werden.")};
    }
}

}  // namespace offline
