#pragma once
// The favourites: per-user settings rows ('Favoriten', type word, document name, revision)
// and the list of one type's favourites with the paths their document table holds now.
// Failures are db::Errors; the callers report them.

#include "platform/db/Connection.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <utility>

namespace db { class Recordset; }

namespace workflow {

// A document type that may be a favourite: its type word and its document table.
struct FavouriteType {
    QString word;   // "Part", "SheetM", "Assemb", "Draft", "Weld", or "STbl1" to "STbl3"
    QString table;  // the table that holds the type's paths
};

// The type of a path by its last four characters in lower case (".par", ".psm", ".asm",
// ".dft", ".pwd"); none for any other ending.
std::optional<FavouriteType> favouriteTypeOfPath(const QString& path);
// The type of a type word, compared exactly: the five file types and the finder's special
// tables "STbl1" to "STbl3"; none for another word.
std::optional<FavouriteType> favouriteTypeOfWord(const QString& word);

// A new, open, empty list without connection: text fields DokuBez, RevBez, Dateiname, filename.
std::shared_ptr<db::Recordset> newFavouritesList();

// Appends the user's favourites of the type to list, in the order the database returns
// them (byName: ordered by document name), each with the path its document table holds (empty when it has no row there) and
// that path's file name.
void appendFavourites(const db::Connection& connection, const QString& user, const FavouriteType& type,
                      db::Recordset& list, bool byName = false);

// Inserts the user's favourite unless the same row exists; true when a row was inserted.
bool insertFavourite(const db::Connection& connection, const QString& user, const QString& typeWord,
                     const QString& dokuBez, const QString& revBez);

// Deletes the user's rows of these favourites (document name, revision) of the type, all
// in one transaction.
void deleteFavourites(const db::Connection& connection, const QString& user, const QString& typeWord,
                      const QList<std::pair<QString, QString>>& favourites);

}  // namespace workflow
