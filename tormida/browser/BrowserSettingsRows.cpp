/*
 * Stores a user's browser choices as rows of the Ini table, where Feld1 is the user and Feld2 the
 * group. Search words are deleted and inserted anew, while the start table and the order choices
 * only change a row that openUserGroup finds. Each writer commits as its last step, so an
 * exception on the way leaves its changes uncommitted.
 */
#include "tormida/browser/BrowserSettingsRows.h"

#include "common/settings/IniRows.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

namespace browser {

namespace {

// The longest search word stored; longer words keep their end.
constexpr int kStoredSearchWordLength = 50;

// Lets an empty choice be stored as a visible word.
QString orLeer(const QString& value)
{
    return value.isEmpty() ? QStringLiteral("Leer") : value;
}

// The first row of the user's group, open for writing; empty when there is none.
bool openUserGroup(db::Recordset& rows, const db::Connection& connection, const QString& userName,
                   const QString& group)
{
    settings::openIniRows(rows, connection, QStringLiteral("*"), {userName, group});
    // Both ends at once mean an empty result.
    return !(rows.bof() && rows.eof());
}

}  // namespace

QString startTableCaptionOfTab(int tab)
{
    static const std::array<QString, 5> captions{QStringLiteral("Bauteile"), QStringLiteral("Blechteile"),
                                                 QStringLiteral("Baugruppen"), QStringLiteral("Zeichnungen"),
                                                 QStringLiteral("Schweißteile")};
    // Tabs outside 0 to 4, such as the special table tab 6 or -1, fall back to the first caption.
    return tab >= 0 && tab < int(captions.size()) ? captions[size_t(tab)] : captions[0];
}

void WriteSearchWordRows(const db::Connection& connection, const QString& userName, std::array<QString, 8>& words)
{
    db::Transaction transaction(connection);
    connection.execute(QStringLiteral("DELETE FROM Ini WHERE Feld1 = ? AND Feld2 = ?"),
                       {userName, QStringLiteral("Suchen/Filtern")});
    // Empty slots are skipped but keep their number: words[2] is stored as "Text2" even when the
    // slots before it are empty.
    for (size_t slot = 0; slot < words.size(); ++slot) {
        QString& word = words[slot];
        if (word.isEmpty())
            continue;
        if (word.size() > kStoredSearchWordLength)
            word = word.right(kStoredSearchWordLength);
        settings::insertIniRow(connection, {userName, QStringLiteral("Suchen/Filtern"),
                                            QString(QStringLiteral("Text") + QString::number(slot)), word});
    }
    transaction.commit();
}

void WriteStartTableRow(const db::Connection& connection, const QString& userName, const QString& caption)
{
    db::Transaction transaction(connection);
    db::Recordset rows;
    // The row test comes first, because Feld3 can only be read when a row is there.
    if (openUserGroup(rows, connection, userName, QStringLiteral("Starttabelle"))
        && rows["Feld3"].textOrEmpty() != caption) {
        rows["Feld3"].setValue(caption);
        rows.update();
    }
    transaction.commit();
}

void WriteOfflineDataRow(const db::Connection& connection, const QString& userName, const QString& orderKind,
                         const QString& outputNameOption, const QString& modelOrderKind)
{
    db::Transaction transaction(connection);
    db::Recordset rows;
    if (openUserGroup(rows, connection, userName, QStringLiteral("OfflineDaten"))) {
        if (rows["Feld3"].textOrEmpty() != orLeer(orderKind))
            rows["Feld3"].setValue(orLeer(orderKind));
        // Written without a comparison, so update() runs whenever the row exists.
        rows["Feld4"].setValue(outputNameOption);
        if (rows["Feld5"].textOrEmpty() != orLeer(modelOrderKind))
            rows["Feld5"].setValue(orLeer(modelOrderKind));
        rows.update();
    }
    transaction.commit();
}

}  // namespace browser
