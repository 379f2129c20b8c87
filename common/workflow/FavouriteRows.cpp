/*
 * Keeps a user's favourites as rows of the table Ini and resolves them to file paths for a list. A
 * path or a type word is first turned into a FavouriteType, whose word selects the Ini rows and
 * whose table holds the paths. An Ini row stores document name and revision but no path, so
 * appendFavourites looks the path up anew on each call. Inserting and deleting address a row by
 * the same five fields, Feld1 to Feld5, each within its own transaction.
 */
#include "common/workflow/FavouriteRows.h"

#include "common/records/DocumentTables.h"
#include "common/records/PathParts.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

#include <array>

namespace workflow {

namespace favouriterows {

const QString kFavoriten = QStringLiteral("Favoriten");

struct TypeEntry {
    const char* extension;
    const char* word;
    const QString* table;
};

const std::array<TypeEntry, 5>& typeEntries()
{
    // The entries hold the addresses of the table names, and the array is built at the first call.
    // A name is read only when typeOf copies it into a FavouriteType.
    static const std::array<TypeEntry, 5> entries{{{".par", "Part", &records::kPartTabelle},
                                                   {".psm", "SheetM", &records::kSheetMTabelle},
                                                   {".asm", "Assemb", &records::kAssembTabelle},
                                                   {".dft", "Draft", &records::kDraftTabelle},
                                                   {".pwd", "Weld", &records::kWeldTabelle}}};
    return entries;
}

FavouriteType typeOf(const TypeEntry& entry)
{
    return FavouriteType{QString::fromLatin1(entry.word), *entry.table};
}

}  // namespace favouriterows

std::optional<FavouriteType> favouriteTypeOfPath(const QString& path)
{
    // A path ending in "Welle.PAR" gives ".par" and so the word "Part". A path shorter than four
    // characters is compared whole and matches no entry.
    const QString ending = path.right(4).toLower();
    for (const auto& entry : favouriterows::typeEntries())
        if (ending == QLatin1String(entry.extension))
            return favouriterows::typeOf(entry);
    return std::nullopt;
}

std::optional<FavouriteType> favouriteTypeOfWord(const QString& word)
{
    for (const auto& entry : favouriterows::typeEntries())
        if (word == QLatin1String(entry.word))
            return favouriterows::typeOf(entry);
    const std::array<const QString*, 3> specialTables{&records::kSTbl1Tabelle, &records::kSTbl2Tabelle,
                                                      &records::kSTbl3Tabelle};
    // Index 0 answers to "STbl1" and index 2 to "STbl3", so the order of specialTables decides
    // which table a word gets.
    for (size_t i = 0; i < specialTables.size(); ++i)
        if (word == QStringLiteral("STbl%1").arg(i + 1))
            return FavouriteType{word, *specialTables[i]};
    return std::nullopt;
}

std::shared_ptr<db::Recordset> newFavouritesList()
{
    auto list = std::make_shared<db::Recordset>();
    for (const char* field : {"DokuBez", "RevBez", "Dateiname", "filename"})
        list->appendField(QString::fromLatin1(field), db::FieldType::Text);
    list->open();
    return list;
}

void appendFavourites(const db::Connection& connection, const QString& user, const FavouriteType& type,
                      db::Recordset& list, bool byName)
{
    // Feld4 is the document name and Feld5 the revision; the loop below reads them by position, as
    // favourite[0] and favourite[1].
    const QList<QVariantList> favourites = connection.allRows(
        QStringLiteral("SELECT Feld4, Feld5 FROM Ini WHERE Feld1 = ? AND Feld2 = ? AND Feld3 = ?")
            + (byName ? QStringLiteral(" ORDER BY Feld4") : QString()),
        {user, favouriterows::kFavoriten, type.word});
    // A table name cannot be a bound parameter, so it becomes part of the text, while name and
    // revision are bound anew for each favourite.
    const QString pathQuery = QStringLiteral("SELECT filename FROM ") + connection.table(type.table)
                              + QStringLiteral(" WHERE DokuBez = ? AND RevBez = ?");
    for (const QVariantList& favourite : favourites) {
        // A favourite whose document has no row in the table still gets its line in the list, with
        // path and file name taken from an empty string.
        const std::optional<QVariantList> row = connection.firstRow(pathQuery, {favourite[0], favourite[1]});
        const QString path = row ? row->at(0).toString() : QString();
        list.addNew();
        list["DokuBez"].setValue(favourite[0].toString());
        list["RevBez"].setValue(favourite[1].toString());
        list["Dateiname"].setValue(records::FileNameOfPath(path));
        list["filename"].setValue(path);
        list.update();
    }
}

bool insertFavourite(const db::Connection& connection, const QString& user, const QString& typeWord,
                     const QString& dokuBez, const QString& revBez)
{
    // The order of the values matches the placeholders of both statements below, Feld1 to Feld5; a
    // change here must be made in both.
    const QVariantList key{user, favouriterows::kFavoriten, typeWord, dokuBez, revBez};
    // The check and the insert share one transaction. When the row exists the method leaves before
    // the commit, having written nothing.
    db::Transaction transaction(connection);
    if (connection.firstRow(QStringLiteral("SELECT 1 FROM Ini WHERE Feld1 = ? AND Feld2 = ? AND Feld3 = ? "
                                           "AND Feld4 = ? AND Feld5 = ?"),
                            key))
        return false;
    connection.execute(QStringLiteral("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4, Feld5) VALUES (?, ?, ?, ?, ?)"),
                       key);
    transaction.commit();
    return true;
}

void deleteFavourites(const db::Connection& connection, const QString& user, const QString& typeWord,
                      const QList<std::pair<QString, QString>>& favourites)
{
    // The commit is reached only after every delete has returned. A pair without a row deletes
    // nothing and does not stop the others.
    db::Transaction transaction(connection);
    for (const auto& [dokuBez, revBez] : favourites)
        connection.execute(QStringLiteral("DELETE FROM Ini WHERE Feld1 = ? AND Feld2 = ? AND Feld3 = ? AND Feld4 = ? "
                                          "AND Feld5 = ?"),
                           {user, favouriterows::kFavoriten, typeWord, dokuBez, revBez});
    transaction.commit();
}

}  // namespace workflow
