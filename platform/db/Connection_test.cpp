/*
 * Checks the connection layer on real database files: opening and locking, text order and LIKE,
 * storage of dates, names, transactions, snapshots and kept statements. The tests write through
 * the fixture's connection and read back with firstColumn(), which goes through a Recordset; the
 * expected counts rest on tables that start empty. Where a second user matters, a test opens
 * another connection on the same path with a short lock timeout. EarlierVersion goes past the
 * layer and uses SQLite directly, so it knows the older collation name and not today's, which is
 * what the tests of converted files depend on.
 */
#include "platform/db/Connection.h"

#include "platform/db/Collation.h"
#include "platform/db/Error.h"
#include "platform/db/ReadSnapshot.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/GermanOrder.h"
#include "platform/runtime/Text.h"
#include "testing/database/DatabaseTest.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <sqlite3.h>

#include <initializer_list>

using ConnectionTest = DatabaseTest;

namespace {

// Runs a query and gives its first column of every row as text.
QStringList firstColumn(const db::Connection& connection, const QString& sql, const QVariantList& parameters = {})
{
    QStringList values;
    db::Recordset rows(connection, sql, parameters, db::LockType::ReadOnly);
    for (; !rows.eof(); rows.moveNext())
        values.append(rows.field(0).textOrEmpty());
    return values;
}

// A workstation of an earlier version on a database file: SQLite opened directly with the
// text collation under the name that version gave it, NOCASE_DE, in the order it had.
class EarlierVersion {
public:
    // How NOCASE_DE sorts on this handle. CharacterCodes puts "ärmel" behind "Zylinder", since the
    // code of ä lies above that of z; German puts the umlaut with its base letter.
    enum class Order { CharacterCodes, German };

    EarlierVersion(const QString& path, Order order)
    {
        // Opened without SQLITE_OPEN_CREATE, so the path must name a file that exists.
        sqlite3_open_v2(path.toUtf8().constData(), &handle_, SQLITE_OPEN_READWRITE, nullptr);
        // Registers the older name alone. A schema that names today's collation then fails on this
        // handle with "no such collation sequence".
        sqlite3_create_collation(handle_, "NOCASE_DE", SQLITE_UTF8, nullptr,
                                 order == Order::German ? compareGerman : compareCharacterCodes);
    }
    // SQLite refuses to close a handle that still has unfinalized statements, so the methods of
    // this class finalize theirs before they return.
    ~EarlierVersion() { sqlite3_close(handle_); }
    EarlierVersion(const EarlierVersion&) = delete;
    EarlierVersion& operator=(const EarlierVersion&) = delete;

    // Runs one statement with text parameters; SQLite's result code.
    int run(const QString& sql, std::initializer_list<QString> texts = {})
    {
        sqlite3_stmt* statement = nullptr;
        int rc = sqlite3_prepare_v2(handle_, sql.toUtf8().constData(), -1, &statement, nullptr);
        int index = 0;
        for (const QString& text : texts) {
            const QByteArray bytes = text.toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because the byte array
            // ends with this pass of the loop while the statement runs after it. Parameters count
            // from 1, hence the increment before use.
            sqlite3_bind_text(statement, ++index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        }
        // rc still holds the result of the prepare here. A text that could not be prepared skips
        // the loop and keeps its error code, and finalizing the null statement does nothing;
        // otherwise the statement is stepped past its rows to SQLITE_DONE or an error.
        while (rc == SQLITE_OK || rc == SQLITE_ROW)
            rc = sqlite3_step(statement);
        sqlite3_finalize(statement);
        // A finished statement reports SQLITE_OK, so that callers compare with one code for
        // success.
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }
    // SQLite's message of the last failure.
    QString message() const { return QString::fromUtf8(sqlite3_errmsg(handle_)); }

    // Makes a file of today the version's own: its text columns under NOCASE_DE, their
    // indexes built in its order, its mark of the order (0 before the German order).
    void makeFileItsOwn(int mark)
    {
        sqlite3_stmt* read = nullptr;
        sqlite3_prepare_v2(handle_, "PRAGMA schema_version", -1, &read, nullptr);
        sqlite3_step(read);
        const int version = sqlite3_column_int(read, 0);
        sqlite3_finalize(read);
        // The order of the steps matters. The stored CREATE texts can be changed only while
        // writable_schema is on; the raised schema_version tells other open connections that their
        // schema is out of date; RESET switches the permission off and makes this handle read the
        // schema again. REINDEX can find the indexes under NOCASE_DE only after that, and without
        // it their entries would still lie in the order of the file that was copied. The mark goes
        // into user_version last.
        const QString rename = QStringLiteral(
            "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = replace(sql, '%1', 'NOCASE_DE'); "
            "PRAGMA schema_version = %2; PRAGMA writable_schema = RESET; REINDEX NOCASE_DE; PRAGMA user_version = %3");
        // A failing ASSERT_EQ returns from the function it stands in, which is why this method
        // gives back nothing.
        ASSERT_EQ(sqlite3_exec(handle_, rename.arg(QLatin1String(db::kTextCollation)).arg(version + 1).arg(mark).toUtf8(),
                               nullptr, nullptr, nullptr),
                  SQLITE_OK)
            << message().toStdString();
    }

private:
    // SQLite passes the texts with their lengths and without a promise of a closing zero, so both
    // lengths must go into the decoding.
    static int compareCharacterCodes(void*, int lengthA, const void* a, int lengthB, const void* b)
    {
        return QString::fromUtf8(static_cast<const char*>(a), lengthA)
            .compare(QString::fromUtf8(static_cast<const char*>(b), lengthB), Qt::CaseInsensitive);
    }
    static int compareGerman(void*, int lengthA, const void* a, int lengthB, const void* b)
    {
        return runtime::compareGermanUtf8(QByteArrayView(static_cast<const char*>(a), lengthA),
                                          QByteArrayView(static_cast<const char*>(b), lengthB));
    }

    sqlite3* handle_ = nullptr;
};

}  // namespace

TEST_F(ConnectionTest, OpeningFailsClearlyAndCreatesNothing)
{
    const QString missing = rootPath("fehlt.kvdb");
    const QString notADatabase = rootPath("Text.kvdb");
    QFile text(notADatabase);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    // The file needs content: SQLite takes an empty file for an empty database, while 4096 times
    // 'x' lacks the header of one.
    text.write(QByteArray(4096, 'x'));
    text.close();
    // A directory exists under its path, so it must be told apart from a missing file.
    QDir(root()).mkdir("Ordner.kvdb");

    const struct {
        QString path;
        db::Error::Kind kind;
    } cases[] = {
        {missing, db::Error::Kind::FileMissing},
        {notADatabase, db::Error::Kind::NotADatabase},
        {rootPath("Ordner.kvdb"), db::Error::Kind::NotADatabase},
    };
    for (const auto& c : cases) {
        try {
            db::Connection::open(c.path);
            // Records the failure and goes on, so that the remaining cases still run.
            ADD_FAILURE() << "opened " << c.path.toStdString();
        } catch (const db::Error& error) {
            EXPECT_EQ(error.kind(), c.kind) << c.path.toStdString();
            EXPECT_EQ(error.source(), db::Error::driverSource());
            EXPECT_FALSE(error.description().isEmpty());
        }
    }
    EXPECT_FALSE(QFile::exists(missing));
}

TEST_F(ConnectionTest, KnowsItsFileUnderEveryName)
{
    // The link leads to the same inode and so counts as the file; the copy below has equal content
    // under an inode of its own and does not.
    ASSERT_TRUE(QFile::link(databasePath(), rootPath("Verweis.kvdb")));
    ASSERT_TRUE(QFile::copy(databasePath(), rootPath("Kopie.kvdb")));
    EXPECT_TRUE(connection.isFileAt(databasePath()));
    EXPECT_TRUE(connection.isFileAt(rootPath("Verweis.kvdb")));
    EXPECT_FALSE(connection.isFileAt(rootPath("Kopie.kvdb")));
    EXPECT_FALSE(connection.isFileAt(rootPath("fehlt.kvdb")));
    // A handle without a database answers false here and does not fail with Closed.
    EXPECT_FALSE(db::Connection().isFileAt(databasePath()));
}

TEST_F(ConnectionTest, LockedFileFailsAsLocked)
{
    const db::Connection holder = db::Connection::open(databasePath());
    // With a rollback journal, an exclusive lock shuts out readers as well, so the other opening
    // fails at its first read of the file. A plain BEGIN would take no lock yet.
    holder.execute("BEGIN EXCLUSIVE");
    try {
        // The default timeout would keep the test waiting ten seconds before the failure it
        // expects.
        db::Connection::open(databasePath(), {.busyTimeoutMs = 50});
        FAIL() << "opened a locked file";
    } catch (const db::Error& error) {
        EXPECT_EQ(error.kind(), db::Error::Kind::Locked);
        EXPECT_EQ(error.number(), 3260);
    }
}

TEST_F(ConnectionTest, UsesTheRollbackJournalEvenForAFileInWalModeAndLeavesNoneBehind)
{
    // WAL mode is recorded in the file itself and outlives the connection, so the next opening
    // finds it set.
    connection.execute("PRAGMA journal_mode = WAL");
    EXPECT_EQ(firstColumn(connection, "PRAGMA journal_mode"), QStringList{"wal"});
    // Leaving WAL mode needs the file without other connections, so this one closes before the
    // file is opened again.
    connection.close();
    db::Connection reopened = db::Connection::open(databasePath());
    EXPECT_EQ(firstColumn(reopened, "PRAGMA journal_mode"), QStringList{"truncate"});
    reopened.execute("INSERT INTO Ini (Feld1) VALUES (?)", {"x"});
    // In truncate mode a commit empties the journal and leaves the file in place, so it is still
    // there after the insert; the close below must take it away.
    EXPECT_TRUE(QFile::exists(databasePath() + "-journal"));
    reopened.close();
    EXPECT_FALSE(QFile::exists(databasePath() + "-journal"));
}

TEST_F(ConnectionTest, TextComparesWithoutRegardToCaseUmlautsIncluded)
{
    // Eleven rows: three spellings of "ärger", two of "öl" and six texts that occur once. The
    // counts below are taken from these.
    for (const char* value : {"ÄRGER", "ärger", "Ärger", "Zebra", "apfel", "Öl", "ÖL", "Straße", "abÄ", "ABz", "abäx"})
        connection.execute("INSERT INTO Ini (Feld1) VALUES (?)", {QString::fromUtf8(value)});

    // Some counts traced: "<> ÄRGER" leaves 11 - 3 = 8. Above "abz" lie apfel, three ärger, two
    // öl, straße and zebra, which makes 8, while "abä" and "abäx" sort before it. Five texts hold
    // an r (three ärger, Zebra, Straße), so NOT LIKE "*r*" gives 6. LIKE takes both * and % for
    // any run and both ? and _ for one character, and a pattern without them must match the whole
    // text: "Zebr" finds nothing. "straSSe" finds nothing either, because ß is not equal to ss.
    const struct {
        const char* condition;
        const char* value;
        int count;
    } cases[] = {
        {"Feld1 = ?", "ärger", 3},     {"Feld1 = ?", "öl", 2},       {"Feld1 <> ?", "ÄRGER", 8},
        {"Feld1 = ?", "ABä", 1},       {"Feld1 = ?", "abz", 1},      {"Feld1 > ?", "abz", 8},
        {"Feld1 LIKE ?", "zebra", 1},  {"Feld1 LIKE ?", "Zebr", 0},  {"Feld1 NOT LIKE ?", "", 11},
        {"Feld1 LIKE ?", "straSSe", 0}, {"Feld1 LIKE ?", "ÖL", 2},
        {"Feld1 LIKE ?", "ÄR*", 3},    {"Feld1 LIKE ?", "är%", 3},   {"Feld1 LIKE ?", "?RGER", 3},
        {"Feld1 LIKE ?", "_l", 2},     {"Feld1 LIKE ?", "*ß*", 1},   {"Feld1 NOT LIKE ?", "*r*", 6},
        {"Feld1 LIKE ?", "STRASSE", 0}, {"Feld1 IN (SELECT ?)", "zebra", 1},
    };
    for (const auto& c : cases) {
        const QString sql = QStringLiteral("SELECT count(*) FROM Ini WHERE ") + QLatin1String(c.condition);
        EXPECT_EQ(firstColumn(connection, sql, {QString::fromUtf8(c.value)}), QStringList{QString::number(c.count)})
            << c.condition << " " << c.value;
    }

    // The three ärger fall together and so do the two öl: 11 - 2 - 1 = 8.
    EXPECT_EQ(firstColumn(connection, "SELECT count(*) FROM (SELECT DISTINCT Feld1 FROM Ini)"), QStringList{"8"});
    // In the German order, the umlauts with their letters; the equal ones side by side.
    const QStringList ordered = firstColumn(connection, "SELECT Feld1 FROM Ini ORDER BY Feld1").join(u'|').toLower().split(u'|');
    // The texts were put in lower case because ORDER BY leaves the sequence of equal ones open;
    // which spelling of "ärger" comes first must not decide the test.
    EXPECT_EQ(ordered, QString::fromUtf8("abä|abäx|abz|apfel|ärger|ärger|ärger|öl|öl|straße|zebra").split(u'|'));
}

// Mixed names list in the German order through the key's index, on a new database and on
// those that earlier versions made: before the German order (its indexes in the order of
// character codes with letter case aside, no mark), and in it under the collation's earlier
// name. Opened once, each names only today's collation; the key still takes names that
// differ only in letter case as one.
TEST_F(ConnectionTest, NamesSortInTheGermanOrderAlsoInADatabaseMadeBefore)
{
    const QStringList names = {"Zylinder", "über", "Öse", "ärmel", "ßchraube", "Arm", "WELLE", "armut",
                               "Ubung", "Sack", "Strasse", "Straße", "ose", "Welle 2", "Ärmel 2"};
    // The order goes by base letters, with ß as ss: "ßchraube" stands like "sschraube" between
    // "Sack" and "Strasse", and "über" comes before "Ubung" because e precedes u. Where the base
    // letters agree, the plain letter comes first, as in "ose" and "Öse".
    const QStringList expected = {"Arm", "ärmel", "Ärmel 2", "armut", "ose", "Öse", "Sack", "ßchraube",
                                  "Strasse", "Straße", "über", "Ubung", "WELLE", "Welle 2", "Zylinder"};
    const QString insert = "INSERT INTO PartTabelle (DokuBez, RevBez) VALUES (?, ?)";
    connection.close();

    // The mark is the value written into user_version: 0 for the file from before the German
    // order, the runtime's current mark for the one that has the order but the older collation
    // name.
    const struct {
        QString path;
        EarlierVersion::Order order;
        int mark;
    } earlier[] = {
        {rootPath("Vorher.kvdb"), EarlierVersion::Order::CharacterCodes, 0},
        {rootPath("Deutsch.kvdb"), EarlierVersion::Order::German, runtime::germanOrderMark()},
    };
    // The copies are taken while the database is still empty, and the names are written into them
    // by the earlier version, so the entries of the key's index are placed by that version's
    // comparison.
    for (const auto& file : earlier) {
        ASSERT_TRUE(QFile::copy(databasePath(), file.path));
        EarlierVersion version(file.path, file.order);
        version.makeFileItsOwn(file.mark);
        for (const QString& name : names)
            ASSERT_EQ(version.run(insert, {name, "A"}), SQLITE_OK) << version.message().toStdString();
    }

    db::Connection fresh = db::Connection::open(databasePath());
    for (const QString& name : names)
        fresh.execute(insert, {name, "A"});
    fresh.close();

    for (const QString& path : {databasePath(), earlier[0].path, earlier[1].path}) {
        SCOPED_TRACE(path.toStdString());
        db::Connection opened = db::Connection::open(path);
        // Finds any table or index whose stored text still names the older collation; an empty
        // list joins to an empty text.
        EXPECT_EQ(firstColumn(opened, "SELECT name FROM sqlite_master WHERE instr(upper(sql), 'NOCASE_DE') > 0")
                      .join(", ")
                      .toStdString(),
                  "");
        // INDEXED BY makes the query fail if SQLite cannot use this index, and the condition
        // DokuBez >= '' gives it a range to search. The rows therefore come through the index that
        // the earlier version filled, and not from a scan of the table.
        EXPECT_EQ(firstColumn(opened, "SELECT DokuBez FROM PartTabelle INDEXED BY PartTabelle_Schluessel "
                                      "WHERE DokuBez >= '' ORDER BY DokuBez, RevBez DESC")
                      .join(", ")
                      .toStdString(),
                  expected.join(", ").toStdString());
        // The check also reports index entries that are missing or out of order, which the sorted
        // list alone might not show.
        EXPECT_EQ(firstColumn(opened, "PRAGMA integrity_check"), QStringList{"ok"});
        // Each name is found once although "Strasse" and "Straße" are both stored: names that sort
        // side by side are not equal for that. If they were, the count would be 2.
        for (const QString& name : names)
            EXPECT_EQ(firstColumn(opened, "SELECT count(*) FROM PartTabelle WHERE DokuBez = ?", {runtime::upper(name)}),
                      QStringList{"1"}) << name.toStdString();
        // "WELLE" with "A" is already there, so this pair differs from it in letter case alone, in
        // both columns of the key.
        try {
            opened.execute(insert, {"welle", "a"});
            ADD_FAILURE() << "a name that differs only in letter case was taken as another";
        } catch (const db::Error& error) {
            EXPECT_EQ(error.kind(), db::Error::Kind::DuplicateKey) << error.description().toStdString();
        }
    }
}

// In an office that updates one workstation at a time: once today's version has made or
// opened a database, a program of the earlier version, running since before or started
// after, writes nothing into its text columns (each such statement fails) and the key's
// index stays whole; it took "ÄRMEL" beside "ärmel" before.
TEST_F(ConnectionTest, AnEarlierVersionWritesNothingIntoADatabaseOfTodaysOrder)
{
    const QString insert = "INSERT INTO PartTabelle (DokuBez, RevBez) VALUES (?, ?)";
    // These become rowid 1 and 2 in a table that was empty; the update by rowid below relies on
    // the first.
    for (const char* name : {"ärmel", "Öse"})
        connection.execute(insert, {QString::fromUtf8(name), "A"});
    connection.close();
    const QString before = rootPath("Vorher.kvdb");
    ASSERT_TRUE(QFile::copy(databasePath(), before));
    EarlierVersion running(before, EarlierVersion::Order::CharacterCodes);
    running.makeFileItsOwn(0);
    // Shows that the earlier version could write before today's version opened the file, so the
    // failures below come from that opening.
    ASSERT_EQ(running.run(insert, {"Zylinder", "A"}), SQLITE_OK) << running.message().toStdString();
    // Opening is enough to bring the file to today's order; the connection is closed at once,
    // while the earlier program keeps its handle.
    db::Connection::open(before).close();

    // The cases reach the collation by different ways: an insert places a new entry in the key's
    // index, two statements compare the text in their condition, and the update by rowid compares
    // nothing there but still has to move an index entry.
    const struct {
        QString sql;
        std::initializer_list<QString> texts;
    } writes[] = {
        {insert, {"ÄRMEL", "A"}},
        {insert, {"Welle", "A"}},
        {"UPDATE PartTabelle SET DokuBez = ? WHERE DokuBez = ?", {"ÖSE", "Öse"}},
        {"UPDATE PartTabelle SET DokuBez = ? WHERE rowid = 1", {"ÖSE"}},
        {"DELETE FROM PartTabelle WHERE DokuBez = ?", {"ärmel"}},
    };
    for (const QString& path : {databasePath(), before}) {
        SCOPED_TRACE(path.toStdString());
        // Read before the attempts, to be compared with the rows after them. The temporary
        // connection closes at the end of this statement.
        const QStringList rows = firstColumn(db::Connection::open(path), "SELECT DokuBez FROM PartTabelle ORDER BY rowid");
        EarlierVersion started(path, EarlierVersion::Order::CharacterCodes);
        // The copy is tried by the program that was running before the conversion and by one
        // started after it. The other file has no running one, so the list names the started one
        // twice, which changes nothing as no write goes through.
        for (EarlierVersion* version : {&started, path == before ? &running : &started})
            for (const auto& write : writes) {
                EXPECT_EQ(version->run(write.sql, write.texts), SQLITE_ERROR) << write.sql.toStdString();
                EXPECT_TRUE(version->message().startsWith("no such collation sequence")) << version->message().toStdString();
            }
        db::Connection opened = db::Connection::open(path);
        EXPECT_EQ(firstColumn(opened, "SELECT DokuBez FROM PartTabelle ORDER BY rowid"), rows);
        EXPECT_EQ(firstColumn(opened, "PRAGMA integrity_check"), QStringList{"ok"});
    }
}

// A pattern "beginning*" is decided on the bytes of an ASCII beginning and by the whole
// Like test otherwise (a Kelvin sign folds to k), with the same answers.
TEST_F(ConnectionTest, LikeOfABeginningAnswersForEveryText)
{
    for (const char* value : {"Kelvin", "\u212Aelvin", "kELVINs", "Kel", "Ke", "K\u00E4lte", "Kel\u00E4"})
        connection.execute("INSERT INTO Ini (Feld1) VALUES (?)", {QString::fromUtf8(value)});
    // Bound as a number, yet the pattern "4*" below must find it as the text "42".
    connection.execute("INSERT INTO Ini (Feld1) VALUES (?)", {42});
    // "kel*" finds Kelvin in its three forms, "Kel" and "Kelä", which makes 5; "k*" finds all but
    // 42. A second star changes nothing, and "ke*lv" finds nothing because no text ends in "lv".
    const struct {
        const char* pattern;
        int count;
    } cases[] = {{"kel*", 5}, {"KELV%", 3}, {"kelvins**", 1}, {"k*", 7}, {"4*", 1}, {"ke*lv", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(firstColumn(connection, "SELECT count(*) FROM Ini WHERE Feld1 LIKE ?", {QString::fromUtf8(c.pattern)}),
                  QStringList{QString::number(c.count)})
            << c.pattern;
}

TEST_F(ConnectionTest, ExecuteBindsValuesAndCountsRows)
{
    // A quote, a semicolon and a comment sign in the value would change the statement if it were
    // pasted into the text; as a bound value it is stored as it stands.
    const QString value = "O'Neil; DROP TABLE Ini --";
    EXPECT_EQ(connection.execute("INSERT INTO Ini (Feld1, Feld2) VALUES (?, ?)", {value, 1}), 1);
    EXPECT_EQ(connection.execute("INSERT INTO Ini (Feld1, Feld2) VALUES (?, ?)", {value, 2}), 1);
    EXPECT_EQ(connection.execute("UPDATE Ini SET Feld3 = ? WHERE Feld1 = ?", {"x", value}), 2);
    EXPECT_EQ(connection.execute("DELETE FROM Ini WHERE Feld1 = ?", {"niemand"}), 0);
    // SQLite itself would take a parameter without a value for NULL and run the statement; the
    // layer must refuse the wrong number of values.
    EXPECT_THROW(connection.execute("DELETE FROM Ini WHERE Feld1 = ?", {}), db::Error);
    EXPECT_TRUE(connection.tableExists("Ini"));
}

TEST_F(ConnectionTest, DatesWrittenByStatementsAreStoredAsIsoTextOrRefused)
{
    // Texts are read day first, and a date without a time gets midnight. Numbers count days from
    // 30 December 1899: 2 is 1 January 1900, and 1.5 is noon on 31 December 1899.
    const struct {
        QVariant written;
        const char* stored;
    } cases[] = {
        {QString("05.03.07 14:22:10"), "2007-03-05 14:22:10"},
        {QString("31.12.1999"), "1999-12-31 00:00:00"},
        {QString("2004-12-16 14:35:12"), "2004-12-16 14:35:12"},
        {1.5, "1899-12-31 12:00:00"},
        {2, "1900-01-01 00:00:00"},
        {QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58)), "2024-02-29 23:59:58"},
    };
    int key = 0;
    for (const auto& c : cases) {
        const QString name = QString::number(++key);
        // The value goes in by an insert, by an update and into a second table, because the rule
        // has to hold on each of these ways.
        connection.execute("INSERT INTO PartTabelle (DokuBez, Erstellt) VALUES (?, ?)", {name, c.written});
        connection.execute("UPDATE PartTabelle SET Geaendert = ? WHERE DokuBez = ?", {c.written, name});
        connection.execute("INSERT INTO CheckInOut (filenameNutzer, DateTimeNutzer) VALUES (?, ?)", {name, c.written});
        const QString expected = QString(c.stored);
        // Joining the columns with a text gives an expression without a declared date type, so the
        // comparison sees the stored text and not a date converted by the recordset.
        EXPECT_EQ(firstColumn(connection, "SELECT Erstellt || '|' || Geaendert FROM PartTabelle WHERE DokuBez = ?", {name}),
                  QStringList{expected + '|' + expected})
            << c.written.toString().toStdString();
        EXPECT_EQ(firstColumn(connection, "SELECT DateTimeNutzer || '' FROM CheckInOut WHERE filenameNutzer = ?", {name}),
                  QStringList{expected});
    }

    // An empty text is refused like any other text that is no date; it is not taken for NULL.
    for (const QVariant& refused : {QVariant("kein Datum"), QVariant(""), QVariant(QByteArray("\x01"))}) {
        try {
            connection.execute("INSERT INTO PartTabelle (DokuBez, Gespeichert) VALUES (?, ?)", {"neu", refused});
            ADD_FAILURE() << "stored " << refused.toString().toStdString();
        } catch (const db::Error& error) {
            EXPECT_EQ(error.kind(), db::Error::Kind::TypeMismatch);
        }
        // The update has no condition and meets the six rows stored above; on an empty table there
        // would be no value to refuse.
        EXPECT_THROW(connection.execute("UPDATE PartTabelle SET Gespeichert = ?", {refused}), db::Error);
    }
    EXPECT_EQ(firstColumn(connection, "SELECT count(*) FROM PartTabelle WHERE DokuBez = 'neu' OR Gespeichert IS NOT NULL"),
              QStringList{"0"});
}

TEST_F(ConnectionTest, FixtureFindsDatesNotStoredAsIsoText)
{
    connection.runScript("CREATE TABLE Protokoll (Nr INTEGER, Wann DATETIME, Notiz VARCHAR(20))");
    // Written past the layer, as another program could.
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open_v2(databasePath().toUtf8().constData(), &handle, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    // Rows 1, 2 and 5 must be reported: a German date text, a number, and a text in ISO form that
    // names 30 February. Row 3 is in order, its "05.03.07" standing in a column that is no date
    // column, and the NULL in row 4 is no finding.
    EXPECT_EQ(sqlite3_exec(handle,
                           "INSERT INTO Protokoll VALUES (1, '05.03.07 14:22:10', 'x'), (2, 39146, 'x'),"
                           " (3, '2007-03-05 14:22:10', '05.03.07'), (4, NULL, NULL), (5, '2007-02-30 10:00:00', NULL)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(handle);
    EXPECT_EQ(datesNotStoredAsIso(connection), QStringList({"Protokoll.Wann: 05.03.07 14:22:10", "Protokoll.Wann: 39146",
                                                           "Protokoll.Wann: 2007-02-30 10:00:00"}));
    connection.execute("DELETE FROM Protokoll WHERE Nr IN (1, 2, 5)");
    EXPECT_EQ(datesNotStoredAsIso(connection), QStringList());
}

TEST_F(ConnectionTest, TablesAreTheDatabasesOwnInTheOrderMade)
{
    // AUTOINCREMENT makes SQLite create sqlite_sequence, and ANALYZE creates its statistics table.
    // With the view, these are what tables() has to leave out.
    connection.runScript("CREATE TABLE Zusatz (Nr INTEGER PRIMARY KEY AUTOINCREMENT, Wann DATETIME);"
                         "CREATE VIEW Sicht AS SELECT Feld1 FROM Ini; ANALYZE;");
    const QStringList tables = connection.tables();
    EXPECT_TRUE(tables.contains("Ini") && tables.contains("CheckInOut") && tables.contains("PartTabelle"));
    EXPECT_EQ(tables.last(), "Zusatz");
    EXPECT_FALSE(tables.contains("Sicht"));
    EXPECT_TRUE(tables.filter("sqlite", Qt::CaseInsensitive).isEmpty()) << tables.join(", ").toStdString();
    for (const QString& table : tables)
        EXPECT_TRUE(connection.tableExists(table)) << table.toStdString();

    // A table made after opening gets the date rule too.
    connection.execute("INSERT INTO Zusatz (Wann) VALUES (?)", {"01.02.03 04:05:06"});
    // Day first again: 01.02.03 is 1 February 2003.
    EXPECT_EQ(firstColumn(connection, "SELECT Wann || '' FROM Zusatz"), QStringList{"2003-02-01 04:05:06"});
}

TEST_F(ConnectionTest, NamesAreCheckedAgainstTheCatalogue)
{
    // The answer carries the catalogue's spelling, whatever letter case was asked for. The hyphen
    // in "E-Mail" shows why names are quoted: without quotes SQL would read a subtraction.
    EXPECT_EQ(connection.table("parttabelle"), "\"PartTabelle\"");
    EXPECT_EQ(connection.table("PartStichwörter"), "\"PartStichwörter\"");
    EXPECT_EQ(connection.column("Adresstabelle", "e-mail"), "\"E-Mail\"");
    EXPECT_EQ(db::Connection::quoteIdentifier("a\"b"), "\"a\"\"b\"");

    // A name is compared as a whole with the catalogue, so SQL text inside it makes it an unknown
    // name. An empty column marks a case for table().
    const struct {
        QString table, column;
        db::Error::Kind kind;
    } refused[] = {
        {"Ini; DROP TABLE Ini", "", db::Error::Kind::NoSuchTable},
        {"KeineTabelle", "", db::Error::Kind::NoSuchTable},
        {"Ini", "Feld1 = Feld1", db::Error::Kind::NoSuchField},
    };
    for (const auto& r : refused) {
        try {
            if (r.column.isEmpty())
                connection.table(r.table);
            else
                connection.column(r.table, r.column);
            ADD_FAILURE() << "accepted " << r.table.toStdString() << " " << r.column.toStdString();
        } catch (const db::Error& error) {
            EXPECT_EQ(error.kind(), r.kind);
        }
    }
}

TEST_F(ConnectionTest, FailedMultiRowWriteLeavesNoPartialRows)
{
    connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez) VALUES (?, ?)", {"A-3", "01"});
    try {
        db::Transaction transaction(connection);
        // The first two inserts succeed inside the transaction; the third collides with the "A-3"
        // stored before it, since letter case does not count. The exception then leaves the block
        // and the guard's destructor rolls back all three.
        for (const char* name : {"A-1", "A-2", "a-3"})
            connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez) VALUES (?, ?)", {name, "01"});
        transaction.commit();
        FAIL() << "the duplicate key was accepted";
    } catch (const db::Error& error) {
        EXPECT_EQ(error.kind(), db::Error::Kind::DuplicateKey);
    }
    EXPECT_FALSE(connection.inTransaction());
    EXPECT_EQ(firstColumn(connection, "SELECT DokuBez FROM PartTabelle"), QStringList{"A-3"});
}

TEST_F(ConnectionTest, InnerTransactionRollsBackAloneInsideTheOuter)
{
    {
        db::Transaction outer(connection);
        connection.execute("INSERT INTO Ini (Feld1) VALUES (?)", {"außen"});
        {
            // Ends without a commit, so its destructor undoes "innen" alone; the outer transaction
            // stays open and can still commit "außen".
            db::Transaction inner(connection);
            connection.execute("INSERT INTO Ini (Feld1) VALUES (?)", {"innen"});
        }
        outer.commit();
    }
    EXPECT_EQ(firstColumn(connection, "SELECT Feld1 FROM Ini"), QStringList{"außen"});
}

TEST_F(ConnectionTest, RollingBackTheOpenTransactionUndoesEveryLevelAndLeavesTheGuardsNothing)
{
    {
        db::Transaction outer(connection);
        connection.execute("INSERT INTO Ini (Feld1) VALUES (?)", {"außen"});
        db::Transaction inner(connection);
        connection.execute("INSERT INTO Ini (Feld1) VALUES (?)", {"innen"});
        // Both guards are still alive here. When they leave the block they find no transaction of
        // theirs and must neither fail nor undo later work.
        connection.rollbackOpenTransaction();
        EXPECT_FALSE(connection.inTransaction());
        EXPECT_TRUE(firstColumn(connection, "SELECT Feld1 FROM Ini").isEmpty());
    }
    // Without an open transaction, and on a handle without a database, the call must simply do
    // nothing.
    connection.rollbackOpenTransaction();
    db::Connection().rollbackOpenTransaction();
    // Read back below to show that a write after the rollback is stored by itself and not caught
    // in a leftover transaction.
    connection.execute("INSERT INTO Ini (Feld1) VALUES (?)", {"danach"});
    EXPECT_EQ(firstColumn(connection, "SELECT Feld1 FROM Ini"), QStringList{"danach"});
}

TEST_F(ConnectionTest, SwitchKeepsTheCurrentDatabaseUntilTheNewOneIsOpen)
{
    connection.execute("INSERT INTO Ini (Feld1) VALUES (?)", {"alt"});
    db::Recordset rows(connection, "SELECT * FROM Ini");
    db::Connection current = connection;
    // The open throws before the assignment takes place, so the handle keeps the database it had.
    EXPECT_THROW(current = db::Connection::open(rootPath("fehlt.kvdb")), db::Error);
    EXPECT_EQ(current.path(), databasePath());

    // A recordset keeps its database open after the program dropped the connection.
    connection.close();
    current.close();
    // Both handles are released by now; the recordset's own share is what keeps the file open for
    // this write.
    rows["Feld2"].setValue("geändert");
    rows.update();
    const db::Connection reopened = db::Connection::open(databasePath());
    EXPECT_EQ(firstColumn(reopened, "SELECT Feld2 FROM Ini"), QStringList{"geändert"});
}

TEST_F(ConnectionTest, FirstRowKeepsItsStatementAndSeesLaterWrites)
{
    const db::Connection& c = connection;
    c.execute("INSERT INTO PartTabelle (DokuBez, RevBez, filename, Status) VALUES (?, ?, ?, ?)",
              {"4711", "A", "/daten/Welle.par", 2});
    const QString sql = QStringLiteral("SELECT RevBez, Status, Titel FROM PartTabelle WHERE filename = ?");

    // The filename is found in another letter case, as its column compares text without regard to
    // case.
    const std::optional<QVariantList> row = c.firstRow(sql, {"/DATEN/welle.PAR"});
    ASSERT_TRUE(row);
    EXPECT_EQ(row->at(0).toString(), "A");
    EXPECT_EQ(row->at(1).toInt(), 2);
    // Titel was not set by the insert, and NULL arrives as an invalid QVariant.
    EXPECT_FALSE(row->at(2).isValid());
    EXPECT_FALSE(c.firstRow(sql, {"/daten/Nabe.par"}));
    c.execute("INSERT INTO PartTabelle (DokuBez, RevBez, filename) VALUES ('4712', 'A', '/daten/welle.par')");
    const QList<QVariantList> rows = c.allRows("SELECT DokuBez FROM PartTabelle WHERE filename = ? ORDER BY DokuBez",
                                               {"/daten/WELLE.par"});
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].at(0).toString(), "4712");
    EXPECT_TRUE(c.allRows(sql, {"/daten/Nabe.par"}).isEmpty());

    // The kept statement holds no lock: a write in between succeeds and is seen.
    c.execute("UPDATE PartTabelle SET RevBez = 'B'");
    c.execute("DELETE FROM PartTabelle WHERE DokuBez = '4712'");
    EXPECT_EQ(c.firstRow(sql, {"/daten/Welle.par"})->at(0).toString(), "B");
    // After a call that fails for want of a value, the same kept statement must work again on the
    // next line.
    EXPECT_THROW(c.firstRow(sql, {}), db::Error);
    EXPECT_EQ(c.firstRow(sql, {"/daten/Welle.par"})->at(0).toString(), "B");
}

TEST_F(ConnectionTest, ExecuteKeepsItsStatementAndAFailedWriteHoldsNoLock)
{
    const QString insert = QStringLiteral("INSERT INTO PartTabelle (DokuBez, RevBez) VALUES (?, ?)");
    connection.setStatementLog(true);
    for (const char* name : {"A-1", "A-2"})
        EXPECT_EQ(connection.execute(insert, {name, "01"}), 1);
    // Differs from "A-1" in letter case alone and so breaks the key.
    EXPECT_THROW(connection.execute(insert, {"a-1", "01"}), db::Error);
    // Three runs, the failed one included, leave one entry: the text was prepared once.
    EXPECT_EQ(connection.statementLog(), QStringList{insert});

    // Neither the kept statement nor its failure holds the file: another user writes at once.
    const db::Connection other = db::Connection::open(databasePath(), {.busyTimeoutMs = 50});
    EXPECT_EQ(other.execute(insert, {"B-1", "01"}), 1);
    EXPECT_EQ(connection.execute(insert, {"A-3", "01"}), 1);

    // Past the kept texts' limit the statements are made anew and still run.
    for (int i = 0; i < 300; ++i)
        connection.execute(QStringLiteral("UPDATE Ini SET Feld2 = ? WHERE Feld2 = %1").arg(i), {i});
    EXPECT_EQ(connection.execute(insert, {"A-4", "01"}), 1);
    // A-1, A-2, B-1 from the other connection, A-3 and A-4; the refused "a-1" is not among them.
    EXPECT_EQ(firstColumn(connection, "SELECT count(*) FROM PartTabelle"), QStringList{"5"});
}

TEST_F(ConnectionTest, AReadSnapshotHoldsWritersOffUntilRenewed)
{
    const db::Connection& c = connection;
    // The 200 is the lock timeout in milliseconds, the first member of the options.
    db::Connection writer = db::Connection::open(databasePath(), {200});
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM Ini");
    {
        db::ReadSnapshot snapshot(c);
        EXPECT_EQ(c.firstRow(sql)->at(0).toInt(), 0);
        // The snapshot's read lock keeps the writer from committing, so it gives up after its
        // timeout.
        EXPECT_THROW(writer.execute("INSERT INTO Ini (Feld1) VALUES ('a')"), db::Error);
        snapshot.renew();
        // Succeeds while the snapshot is still alive: renew() has let go of the lock, and the next
        // read below then sees the new row.
        EXPECT_EQ(writer.execute("INSERT INTO Ini (Feld1) VALUES ('a')"), 1);
        EXPECT_EQ(c.firstRow(sql)->at(0).toInt(), 1);
    }
    EXPECT_EQ(writer.execute("INSERT INTO Ini (Feld1) VALUES ('b')"), 1);

    db::Transaction writing(c);
    {
        db::ReadSnapshot inside(c);  // nothing of its own inside a transaction
        c.execute("INSERT INTO Ini (Feld1) VALUES ('c')");
    }
    // The snapshot's end must not have ended the surrounding transaction, or this commit would
    // have nothing to store. The count below is 3, from a, b and c.
    writing.commit();
    EXPECT_EQ(c.firstRow(sql)->at(0).toInt(), 3);
}

TEST_F(ConnectionTest, InsertRowStoresWhatARecordsetsNewRowStoresThroughOneKeptStatement)
{
    const QList<QPair<QString, QVariant>> values{
        {"DokuBez", 7},  {"gewicht", QString("12,5")}, {"Status", true},
        {"Erstellt", QString("05.03.07 14:22:10")},     {"Titel", 3.25}, {"Kommentar", QVariant()}};
    // The condition gives no rows but still the table's columns, which is enough for adding a new
    // row.
    db::Recordset added(connection, "SELECT * FROM PartTabelle WHERE 0 = 1");
    added.addNew();
    for (const auto& [column, value] : values)
        added[column].setValue(value);
    // DokuBez is the same in all three rows, so RevBez keeps the keys apart and tells later which
    // way a row was written.
    added[QStringLiteral("RevBez")].setValue("R");
    added.update();

    connection.setStatementLog(true);
    QStringList prepared;
    for (const char* revBez : {"S", "T"}) {
        // Taken before each insert, so after the loop it holds the log as the second insert found
        // it. An equal log afterwards shows that the second insert prepared nothing.
        prepared = connection.statementLog();
        QList<QPair<QString, QVariant>> row = values;
        row.append(qMakePair(QStringLiteral("RevBez"), QVariant(revBez)));
        EXPECT_GT(connection.insertRow("parttabelle", row), 0);
    }
    EXPECT_EQ(connection.statementLog(), prepared);
    const QString stored = "SELECT typeof(DokuBez) || DokuBez || '|' || typeof(Gewicht) || Gewicht || '|' || Status "
                           "|| '|' || Erstellt || '|' || Titel || '|' || ifnull(Kommentar, 'null') "
                           "FROM PartTabelle WHERE RevBez = ?";
    const QStringList byRecordset = firstColumn(connection, stored, {"R"});
    ASSERT_EQ(byRecordset.size(), 1);
    EXPECT_EQ(firstColumn(connection, stored, {"T"}), byRecordset);
    // Each value takes the type of its column: the number 7 becomes text, "12,5" the real 12.5,
    // true becomes -1, and 3.25 goes into the text column with a decimal comma.
    EXPECT_EQ(byRecordset.first(), "text7|real12.5|-1|2007-03-05 14:22:10|3,25|null");

    // A column the table lacks and a value its type refuses add nothing.
    try {
        connection.insertRow("PartTabelle", {{"DokuBez", "x"}, {"Gibtsnicht", 1}});
        ADD_FAILURE() << "inserted into a missing column";
    } catch (const db::Error& error) {
        EXPECT_EQ(error.kind(), db::Error::Kind::NoSuchField);
    }
    try {
        connection.insertRow("PartTabelle", {{"DokuBez", "x"}, {"Gewicht", "schwer"}});
        ADD_FAILURE() << "inserted a text as a number";
    } catch (const db::Error& error) {
        EXPECT_EQ(error.kind(), db::Error::Kind::TypeMismatch);
    }
    // Both calls named a valid DokuBez first, so a row written in part would show up here.
    EXPECT_EQ(firstColumn(connection, "SELECT count(*) FROM PartTabelle WHERE DokuBez = 'x'"), QStringList{"0"});
}
