#include "platform/db/Database.h"

#include "platform/db/BesideFiles.h"
#include "platform/db/Collation.h"
#include "platform/db/Connection.h"
#include "platform/db/EarlierCollation.h"
#include "platform/db/HeldLocks.h"
#include "platform/db/OpenDatabases.h"
#include "platform/db/Statement.h"
#include "platform/db/Values.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/GermanOrder.h"
#include "platform/runtime/SystemErrorText.h"
#include "platform/runtime/Text.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <map>
#include <memory>
#include <optional>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace db {

namespace {

// One nap of a wait for another connection's lock or write turn, attempt counting the
// naps taken so far: short naps of 1 to 3 ms, so that a waiting writer finds the lock free
// soon after the other lets go (growing naps, as SQLite's own timeout takes, would let a
// busy writer starve it). False, without a nap, when the naps add up to the busy timeout.
bool napForLock(const Database::LockWait& wait, int attempt)
{
    if (2 * attempt >= wait.timeoutMs)
        return false;
    if (wait.whileWaiting)
        wait.whileWaiting();
    sqlite3_sleep(1 + attempt % 3);
    return true;
}

// How long the holder of the write turn may leave the write lock free before a waiter
// asks for the lock without the turn: far beyond the few ms a running holder takes to
// notice, short beside the busy timeout.
constexpr std::chrono::milliseconds kTurnHolderGrace{250};

// Whether no connection holds the database's write lock now, as SQLite's own lock tells
// without taking it; true when the file cannot tell (the turn then never keeps a writer
// from the lock longer than kTurnHolderGrace). The write lock is the rollback journal's
// RESERVED lock on the database file, the journal configure() keeps every connection on;
// WAL's writer lock lies in its shared memory, where this does not look.
bool writeLockFree(sqlite3* db)
{
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file || !file->pMethods)
        return true;
    int reserved = 0;
    return file->pMethods->xCheckReservedLock(file, &reserved) != SQLITE_OK || reserved == 0;
}

// SQLite's wait for another connection's lock, after the naps taken for the write turn.
int waitForLock(void* lockWait, int attempt)
{
    const auto& wait = *static_cast<const Database::LockWait*>(lockWait);
    return napForLock(wait, wait.turnNaps + attempt) ? 1 : 0;
}

QString valueText(sqlite3_value* value)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return QString::fromUtf8(text, sqlite3_value_bytes(value));
}

// A Like pattern as decoded once per statement. A pattern of ASCII characters without
// any wildcard (the list conditions NOT LIKE '' and NOT LIKE ' ') keeps its bytes, and so
// does the ASCII beginning of a pattern "beginning*" (the usual filter), so that an ASCII
// text is matched on its bytes without being decoded.
struct LikePattern {
    QString text;
    QByteArray plainAscii;
    bool plain = false;
    QByteArray prefix;  // of a pattern that is an ASCII beginning and run wildcards ("P1*")
};

LikePattern* newLikePattern(sqlite3_value* value)
{
    auto* pattern = new LikePattern{valueText(value), {}, false, {}};
    const QByteArrayView bytes(reinterpret_cast<const char*>(sqlite3_value_text(value)), sqlite3_value_bytes(value));
    pattern->plain = std::all_of(bytes.begin(), bytes.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x80 && !QByteArrayView("*?#[%_").contains(c);
    });
    if (pattern->plain)
        pattern->plainAscii = bytes.toByteArray();
    pattern->prefix = prefixOfPattern(pattern->text);
    return pattern;
}

void deletePattern(void* pattern)
{
    delete static_cast<LikePattern*>(pattern);
}

// Whether an ASCII text equals a plain ASCII pattern ignoring case; nullopt when the
// text is not ASCII (it may still fold to the pattern).
std::optional<bool> plainAsciiMatch(const QByteArray& pattern, sqlite3_value* value)
{
    const auto* text = sqlite3_value_text(value);
    const int length = sqlite3_value_bytes(value);
    bool same = length == pattern.size();
    for (int i = 0; i < length; ++i) {
        if (text[i] >= 0x80)
            return std::nullopt;
        same = same && asciiFolded(text[i]) == asciiFolded(static_cast<unsigned char>(pattern[i]));
    }
    return same;
}

// like(pattern, text) behind "text LIKE pattern": the programs' wildcards ("*", "?",
// "#", classes) and SQL's ("%", "_"), German text without regard to letter case.
// The decoded pattern is kept with the statement, as it is usually the same each row.
void like(sqlite3_context* context, int, sqlite3_value** args)
{
    if (sqlite3_value_type(args[0]) == SQLITE_NULL || sqlite3_value_type(args[1]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    std::unique_ptr<LikePattern> dropped;
    auto* pattern = static_cast<LikePattern*>(sqlite3_get_auxdata(context, 0));
    if (!pattern) {
        pattern = newLikePattern(args[0]);
        sqlite3_set_auxdata(context, 0, pattern, deletePattern);
        // SQLite may have dropped it at once; then this row decodes its own.
        if (!sqlite3_get_auxdata(context, 0)) {
            pattern = newLikePattern(args[0]);
            dropped.reset(pattern);
        }
    }
    if (pattern->plain)
        if (const std::optional<bool> matches = plainAsciiMatch(pattern->plainAscii, args[1])) {
            sqlite3_result_int(context, *matches ? 1 : 0);
            return;
        }
    if (!pattern->prefix.isEmpty() && sqlite3_value_type(args[1]) == SQLITE_TEXT) {
        const QByteArrayView text(reinterpret_cast<const char*>(sqlite3_value_text(args[1])),
                                  sqlite3_value_bytes(args[1]));
        if (const std::optional<bool> matches = matchesPrefix(pattern->prefix, text)) {
            sqlite3_result_int(context, *matches ? 1 : 0);
            return;
        }
    }
    const bool matches = runtime::likeMatch(valueText(args[1]), pattern->text, runtime::LikeForm::Any);
    sqlite3_result_int(context, matches ? 1 : 0);
}

// kelvana_date(value): what a date column stores for a value written into it, by the rule
// of the recordsets' date fields: ISO text and Null stay, date texts ("dd.mm.yy hh:mm:ss"
// and the other forms a date field takes) and day numbers become ISO text; anything else
// fails as a type mismatch.
void storedDate(sqlite3_context* context, int, sqlite3_value** args)
{
    sqlite3_value* value = args[0];
    std::optional<QDateTime> moment;
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
        sqlite3_result_null(context);
        return;
    case SQLITE_TEXT: {
        const QByteArrayView bytes(reinterpret_cast<const char*>(sqlite3_value_text(value)), sqlite3_value_bytes(value));
        if (isIsoDateTime(bytes)) {
            sqlite3_result_value(context, value);
            return;
        }
        moment = runtime::parseDateTime(QString::fromUtf8(bytes), runtime::DayOrder::DayFirst);
        break;
    }
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        moment = fromDayNumber(sqlite3_value_double(value));
        break;
    default:
        break;
    }
    const QByteArray iso = moment ? runtime::isoDateTimeText(*moment).toUtf8() : QByteArray();
    if (iso.isEmpty()) {
        const QByteArray message = QStringLiteral("Typen unverträglich: '%1' passt nicht in ein Feld vom Typ Datum.")
                                       .arg(valueText(value))
                                       .toUtf8();
        sqlite3_result_error(context, message.constData(), int(message.size()));
        sqlite3_result_error_code(context, SQLITE_MISMATCH);
        return;
    }
    sqlite3_result_text(context, iso.constData(), int(iso.size()), SQLITE_TRANSIENT);
}

// The failure of SQLite's code and message; systemError is the errno of the system call
// that failed under it (0 for none), which names a failure of the disk as the system does.
Error translate(int code, const QString& message, int systemError = 0)
{
    // SQLite's full disk is the system's ENOSPC, which it keeps to itself.
    if ((code & 0xff) == SQLITE_FULL && systemError == 0)
        systemError = ENOSPC;
    const QString cause = systemError != 0 ? runtime::systemErrorText(systemError) : message;
    if ((code & 0xff) == SQLITE_FULL || systemError == ENOSPC || systemError == EDQUOT)
        return Error(Error::Kind::General,
                     QStringLiteral("Auf dem Datenträger der Datenbank ist kein Platz mehr frei (%1).").arg(cause));
    switch (code & 0xff) {
    case SQLITE_IOERR:
        return Error(Error::Kind::General,
                     QStringLiteral("Die Datenbankdatei kann nicht gelesen oder geschrieben werden (%1).").arg(cause));
    case SQLITE_CONSTRAINT:
        if (code == SQLITE_CONSTRAINT_UNIQUE || code == SQLITE_CONSTRAINT_PRIMARYKEY)
            return Error(Error::Kind::DuplicateKey,
                         QStringLiteral("Doppelter Wert in einem eindeutigen Index (%1).").arg(message));
        break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Error(Error::Kind::Locked, QStringLiteral("Die Datenbank ist von einem anderen Benutzer gesperrt."));
    case SQLITE_MISMATCH:
        return Error(Error::Kind::TypeMismatch, message);
    case SQLITE_NOTADB:
        return Error(Error::Kind::NotADatabase, QStringLiteral("Die Datei ist keine Datenbank."));
    case SQLITE_READONLY:
        return Error(Error::Kind::General, QStringLiteral("Die Datenbank ist schreibgeschützt (%1).").arg(cause));
    case SQLITE_ERROR:
        if (message.startsWith(QLatin1String("no such table")))
            return Error(Error::Kind::NoSuchTable, QStringLiteral("Die Tabelle wurde nicht gefunden (%1).").arg(message));
        if (message.startsWith(QLatin1String("no such column")))
            return Error(Error::Kind::NoSuchField, QStringLiteral("Das Feld wurde nicht gefunden (%1).").arg(message));
        break;
    default:
        break;
    }
    return Error(Error::Kind::General, QStringLiteral("Fehler der Datenbank: %1").arg(message));
}

// SQLite folds only ASCII letters in names of tables.
QString asciiLower(const QString& name)
{
    QString key = name;
    for (QChar& c : key)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    return key;
}

// The text of the statement that begins (SAVEPOINT) or releases (RELEASE) the savepoint
// of a depth.
QString savepointStatement(QLatin1String verb, int depth)
{
    return verb + QLatin1String(" kelvana_") + QString::number(depth);
}

// The savepoint statement that begins or releases a depth, made once for the usual
// depths: every item of a batch runs both.
QString keptSavepointStatement(bool release, int depth)
{
    constexpr int kMadeDepths = 16;
    static const auto made = [] {
        std::array<std::array<QString, kMadeDepths>, 2> texts;
        for (int depth = 0; depth < kMadeDepths; ++depth) {
            texts[0][size_t(depth)] = savepointStatement(QLatin1String("SAVEPOINT"), depth);
            texts[1][size_t(depth)] = savepointStatement(QLatin1String("RELEASE"), depth);
        }
        return texts;
    }();
    if (depth < kMadeDepths)
        return made[release ? 1 : 0][size_t(depth)];
    return savepointStatement(QLatin1String(release ? "RELEASE" : "SAVEPOINT"), depth);
}

}  // namespace

Database::Database(const QString& path, Mode mode, int busyTimeoutMs, bool standsForAnotherWorkstation)
    : lockWait{busyTimeoutMs, {}}, path_(path), turn_(path), countsHolds_(!standsForAnotherWorkstation)
{
    const QFileInfo info(path);
    if (mode == Mode::OpenExisting && !info.exists())
        throw Error(Error::Kind::FileMissing, QStringLiteral("Die Datenbankdatei '%1' wurde nicht gefunden.").arg(path));
    if (mode == Mode::OpenExisting && !info.isFile())
        throw Error(Error::Kind::NotADatabase, QStringLiteral("'%1' ist keine Datenbankdatei.").arg(path));
    if (mode == Mode::CreateNew) {
        // Only ever a new file: an existing one is never overwritten or reused.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            throw Error(Error::Kind::General, QStringLiteral("Die Datenbankdatei '%1' kann nicht angelegt werden: %2")
                                                  .arg(path, file.exists() ? QStringLiteral("Sie ist bereits vorhanden.")
                                                                           : file.errorString()));
    }
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                                   besideFilesVfs());
    try {
        if (rc != SQLITE_OK) {
            if (!db_)
                throw Error(Error::Kind::General, QStringLiteral("Kein Speicher für die Datenbankverbindung."));
            fail();
        }
        configure();
        alignTextOrder(mode);
        trackOpenDatabase(this);
    } catch (...) {
        sqlite3_close(db_);
        if (mode == Mode::CreateNew)
            QFile::remove(path);
        throw;
    }
}

Database::~Database()
{
    untrackOpenDatabase(this);
    rollback();
    if (hold_.exchange(kNoHold) != kNoHold && countsHolds_)
        countHold(-1);
    prepared_.clear();
    // Back to deleting the journal, which removes the emptied one left beside the file
    // (only when no other user is writing); nothing stays behind a closed database.
    sqlite3_exec(db_, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db_);
}

Statement& Database::prepared(const QString& sql)
{
    auto found = prepared_.find(sql);
    if (found == prepared_.end() && prepared_.size() >= kMaxKeptStatements)
        prepared_.clear();
    if (found == prepared_.end())
        found = prepared_.emplace(sql, std::make_unique<Statement>(*this, sql)).first;
    found->second->reset();
    return *found->second;
}

void Database::configure()
{
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_handler(db_, waitForLock, &lockWait);
    constexpr int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    if (registerTextCollation(db_) != SQLITE_OK
        || sqlite3_create_function_v2(db_, "like", 2, flags, nullptr, like, nullptr, nullptr, nullptr) != SQLITE_OK
        || sqlite3_create_function_v2(db_, "kelvana_date", 1, flags, nullptr, storedDate, nullptr, nullptr, nullptr)
            != SQLITE_OK)
        fail();
    // The rollback journal works on network file systems, where WAL's shared memory does
    // not. A commit empties the journal instead of deleting it: as durable as deleting,
    // without creating the file and syncing its folder anew for every transaction. Reading
    // the catalogue also tells a file that is no database.
    run(QStringLiteral("PRAGMA journal_mode=TRUNCATE"));
    // The undo records of savepoints and statements stay in memory: they are useless after
    // a crash anyway, and as temporary files they cost a file and many writes per batch.
    // Set before the date rule's temporary triggers, which a change of it would drop.
    run(QStringLiteral("PRAGMA temp_store=MEMORY"));
    // Lists and filters read whole document tables statement after statement: a page
    // cache of up to 128 MiB keeps such a table in memory between them instead of reading
    // it from the file again each time (another user's write still empties it).
    run(QStringLiteral("PRAGMA cache_size=-131072"));
    run(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    installDateRule();
}

// Every index of a text column is ordered by kTextCollation, whose order the file's
// user_version names by its mark. A file that an earlier version made (its columns under
// the earlier collation name, perhaps another mark) or one of another mark (other
// collation data) is brought up to date once, under the write lock and judged again there:
// another program may have done it meanwhile. A new name keeps the indexes that lie in
// today's order; another mark has them built anew.
void Database::alignTextOrder(Mode mode)
{
    const int32_t mark = runtime::germanOrderMark();
    const QString setMark = QStringLiteral("PRAGMA user_version = %1").arg(mark);
    const auto fileMark = [this] {
        Statement read(*this, QStringLiteral("PRAGMA user_version"));
        return read.step() ? read.value(0).toInt() : 0;
    };
    if (mode == Mode::CreateNew) {
        run(setMark);
        return;
    }
    if (fileMark() == mark && !namesEarlierCollation(*this))
        return;
    begin();
    try {
        renameEarlierCollation(*this);
        if (fileMark() != mark) {
            run(QStringLiteral("REINDEX ") + QLatin1String(kTextCollation));
            run(setMark);
        }
        commit();
    } catch (...) {
        rollback();
        throw;
    }
}

void Database::installDateRule()
{
    // The date columns of every table, known by their declared types.
    std::map<QString, QStringList> dateColumns;
    Statement columns(*this, QStringLiteral("SELECT m.name, p.name, p.type FROM sqlite_master AS m, "
                                            "pragma_table_info(m.name) AS p WHERE m.type = 'table' "
                                            "AND substr(m.name, 1, 7) <> 'sqlite_'"));
    while (columns.step())
        if (fieldTypeOfDeclared(columns.text(2)) == FieldType::DateTime)
            dateColumns[columns.text(0)].append(Connection::quoteIdentifier(columns.text(1)));
    // Triggers of this connection only (TEMP): the file stays as the schema made it.
    for (const auto& [table, dates] : dateColumns) {
        QStringList stale, fixes;
        for (const QString& date : dates) {
            stale.append(QStringLiteral("NEW.%1 IS NOT kelvana_date(NEW.%1)").arg(date));
            fixes.append(QStringLiteral("%1 = kelvana_date(%1)").arg(date));
        }
        const QString body = QStringLiteral(" ON %1 WHEN %2 BEGIN UPDATE %1 SET %3 WHERE rowid = NEW.rowid; END")
                                 .arg(Connection::quoteIdentifier(table), stale.join(QLatin1String(" OR ")),
                                      fixes.join(QLatin1String(", ")));
        run(QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS %1 AFTER INSERT")
                .arg(Connection::quoteIdentifier(QStringLiteral("kelvana_date_insert_") + table))
            + body);
        run(QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS %1 AFTER UPDATE OF %2")
                .arg(Connection::quoteIdentifier(QStringLiteral("kelvana_date_update_") + table), dates.join(QLatin1String(", ")))
            + body);
    }
}

namespace {

// The rollback journal of the database at path.
QString journalOf(const QString& path)
{
    return QFileInfo(path + QStringLiteral("-journal")).absoluteFilePath();
}

// Whether SQLite failed for want of a rollback journal it may write: the folder refused a
// new one, the one standing there opened for reading alone (a write on it is EBADF), or
// one standing there that could not be opened to write (another account's, of its own group).
bool journalRefused(const QString& path, int code, int systemError)
{
    if (code == SQLITE_READONLY_DIRECTORY || ((code & 0xff) == SQLITE_IOERR && systemError == EBADF))
        return true;
    const QByteArray journal = QFile::encodeName(journalOf(path));
    struct stat standing {};
    return (code & 0xff) == SQLITE_CANTOPEN && ::lstat(journal.constData(), &standing) == 0
           && ::faccessat(AT_FDCWD, journal.constData(), R_OK | W_OK, AT_EACCESS) != 0;
}

// Why this user may not write the file at path (an errno: a file system mounted read-only,
// a denied access); 0 when it may.
int writeRefusal(const QString& path)
{
    return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) == 0 ? 0 : errno;
}

// The name of the account or group id as the system's entry of it (looked up by lookUp)
// tells it, its number where it has none.
template <typename Entry, typename Id>
QString nameOf(Id id, int (*lookUp)(Id, Entry*, char*, size_t, Entry**), char* Entry::*name)
{
    std::array<char, 4096> buffer{};
    Entry entry{};
    Entry* found = nullptr;
    if (lookUp(id, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return QString::fromLocal8Bit(found->*name);
    return QString::number(id);
}

// The failure of a journal beside the database at path that this user cannot use, with why:
// the journal standing there that it may not write (with its owner, and what makes it
// usable), or the folder that refuses a new one.
Error journalError(const QString& path)
{
    const QString journal = journalOf(path);
    struct stat standing {};
    if (::lstat(QFile::encodeName(journal).constData(), &standing) != 0) {
        const int cause = writeRefusal(QFileInfo(journal).absolutePath());
        return Error(Error::Kind::General,
                     runtime::withCause(QStringLiteral("Das Journal der Datenbank kann nicht angelegt werden: %1").arg(journal),
                                        cause != 0 ? cause : EACCES)
                         + u'.');
    }
    int cause = writeRefusal(journal);
    if (cause == 0)
        cause = EACCES;
    QString text =
        runtime::withCause(QStringLiteral("Das Journal der Datenbank kann nicht geöffnet werden: %1").arg(journal), cause)
        + u'.';
    struct stat database {};
    if (cause == EACCES && ::stat(QFile::encodeName(path).constData(), &database) == 0) {
        const auto groupOf = [](gid_t gid) { return nameOf(gid, ::getgrgid_r, &group::gr_name); };
        text += QStringLiteral(" Es gehört %1 (Gruppe %2), die Datenbank gehört der Gruppe %3. Geben Sie dem Journal die "
                               "Gruppe und die Rechte der Datenbank, oder lassen Sie %1 die Programme von Kelvana "
                               "beenden, die die Datenbank geöffnet haben.")
                    .arg(nameOf(standing.st_uid, ::getpwuid_r, &passwd::pw_name), groupOf(standing.st_gid),
                         groupOf(database.st_gid));
    }
    return Error(Error::Kind::General, text);
}

}  // namespace

void Database::fail() const
{
    const int code = sqlite3_extended_errcode(db_);
    int systemError = sqlite3_system_errno(db_);
    // SQLite opens a file it may not write for reading and names no cause when a write
    // then fails: the file tells it.
    if ((code & 0xff) == SQLITE_READONLY && systemError == 0)
        systemError = writeRefusal(path_);
    Error error = journalRefused(path_, code, systemError)
                      ? journalError(path_)
                      : translate(code, QString::fromUtf8(sqlite3_errmsg(db_)), systemError);
    // SQLite ends a transaction by itself after some failures (a full disk among them).
    if (depth_ > 0 && sqlite3_get_autocommit(db_))
        rollbackCause_ = error.description();
    throw error;
}

void Database::run(const QString& sql)
{
    if (sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        fail();
}

const Database::Table* Database::table(const QString& name)
{
    if (const auto spelled = bySpelling_.find(name); spelled != bySpelling_.end())
        return spelled->second;
    const QString key = asciiLower(name);
    if (const auto found = catalogue_.find(key); found != catalogue_.end())
        return bySpelling_.emplace(name, &found->second).first->second;
    Statement names(*this, QStringLiteral("SELECT name FROM sqlite_master WHERE type IN ('table', 'view') "
                                          "AND name = ? COLLATE NOCASE"));
    names.bind(1, name);
    if (!names.step())
        return nullptr;
    Table table{names.text(0), {}};
    Statement info(*this, QStringLiteral("SELECT name, type FROM pragma_table_info(?)"));
    info.bind(1, table.name);
    while (info.step()) {
        const QString declared = info.text(1);
        table.columns.append(ColumnInfo{info.text(0), declared, fieldTypeOfDeclared(declared)});
    }
    return bySpelling_.emplace(name, &catalogue_.emplace(key, std::move(table)).first->second).first->second;
}

const QList<ColumnInfo>* Database::columns(const QString& table)
{
    const Table* found = this->table(table);
    return found ? &found->columns : nullptr;
}

QString Database::tableName(const QString& table)
{
    const Table* found = this->table(table);
    return found ? found->name : QString();
}

QStringList Database::tableNames()
{
    QStringList names;
    Statement tables(*this, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                           "AND substr(name, 1, 7) <> 'sqlite_' ORDER BY rowid"));
    while (tables.step())
        names.append(tables.text(0));
    return names;
}

void Database::forgetCatalogue()
{
    bySpelling_.clear();
    catalogue_.clear();
    insertShapes.clear();
}

void Database::runKept(const QString& sql)
{
    Statement& statement = prepared(sql);
    try {
        statement.execute();
    } catch (...) {
        statement.reset();
        throw;
    }
    statement.reset();
}

Database::TurnHeld::TurnHeld(Database& database) : ending_{database}
{
    LockWait& wait = database.lockWait;
    wait.turnNaps = 0;
    std::optional<std::chrono::steady_clock::time_point> lockSeenFree;
    while (!database.turn_.tryTake()) {
        // A holder that waits for the lock polls it every few ms and takes it as soon as it
        // is free; one that leaves it free for longer is stopped or kept from running.
        // The lock must stay free the whole grace: a holder that took it meanwhile is alive.
        if (!writeLockFree(database.db_))
            lockSeenFree.reset();
        else if (!lockSeenFree)
            lockSeenFree = std::chrono::steady_clock::now();
        if (lockSeenFree && std::chrono::steady_clock::now() - *lockSeenFree >= kTurnHolderGrace) {
            database.turnHolderGone_ = true;
            return;
        }
        if (!napForLock(wait, wait.turnNaps))
            throw translate(SQLITE_BUSY, {});
        ++wait.turnNaps;
    }
    database.turnHolderGone_ = false;
}

Database::TurnHeld::Ending::~Ending()
{
    database.turn_.release();
    database.lockWait.turnNaps = 0;
}

bool Database::writerWaits()
{
    // A gone holder would be told as a waiter for as long as it stands: a batch then
    // commits by its age, not at every item.
    return !turnHolderGone_ && turn_.anotherWaits();
}

void Database::begin()
{
    if (depth_ == 0)
        rollbackCause_.clear();
    // BEGIN IMMEDIATE asks for the write lock outside a transaction: its step takes the turn.
    runKept(depth_ == 0 ? QStringLiteral("BEGIN IMMEDIATE") : keptSavepointStatement(false, depth_));
    ++depth_;
    noteHold();
}

bool Database::beginRead()
{
    if (depth_ > 0 || !sqlite3_get_autocommit(db_))
        return false;
    run(QStringLiteral("BEGIN DEFERRED"));
    reading_ = true;
    noteHold();
    return true;
}

void Database::endRead() noexcept
{
    if (depth_ == 0 && !sqlite3_get_autocommit(db_))
        sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    reading_ = false;
    noteHold();
}

QString Database::heldLock() const
{
    const int hold = hold_.load(std::memory_order_relaxed);
    QString what;
    if (hold == kReadHold)
        what = QStringLiteral("a read snapshot");
    else if (hold == kStatementHold)
        what = QStringLiteral("a transaction begun by a BEGIN statement");
    else if (hold == 1)
        what = QStringLiteral("a write transaction");
    else if (hold > 1)
        what = QStringLiteral("a write transaction with %1 savepoint(s)").arg(hold - 1);
    else
        return {};
    return what + QStringLiteral(" on ") + path_;
}

void Database::noteHold() noexcept
{
    int hold = kNoHold;
    if (depth_ > 0)
        hold = depth_;
    else if (!sqlite3_get_autocommit(db_))
        hold = reading_ ? kReadHold : kStatementHold;
    const int before = hold_.exchange(hold, std::memory_order_relaxed);
    if (countsHolds_ && (before == kNoHold) != (hold == kNoHold))
        countHold(hold == kNoHold ? -1 : 1);
}

void Database::commit()
{
    runKept(depth_ == 1 ? QStringLiteral("COMMIT") : keptSavepointStatement(true, depth_ - 1));
    --depth_;
    noteHold();
}

void Database::rollback() noexcept
{
    if (depth_ == 0)
        return;
    --depth_;
    // A failure of SQLite may have ended the transaction already.
    if (sqlite3_get_autocommit(db_))
        depth_ = 0;
    else if (depth_ == 0)
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    else
        sqlite3_exec(db_, QStringLiteral("ROLLBACK TO kelvana_%1; RELEASE kelvana_%1").arg(depth_).toUtf8().constData(),
                     nullptr, nullptr, nullptr);
    noteHold();
}

void Database::rollbackAll() noexcept
{
    if (depth_ == 0)
        return;
    depth_ = 0;
    if (!sqlite3_get_autocommit(db_))
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    noteHold();
}

void Database::rollbackForExit() noexcept
{
    rollbackAll();
    if (!sqlite3_get_autocommit(db_))
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    reading_ = false;
    noteHold();
    sqlite3_exec(db_, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
}

}  // namespace db
