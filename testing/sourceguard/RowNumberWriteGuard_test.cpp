// Outside the database layer no statement text changes or deletes a row by its number:
// such a write goes through the layer's writes that require the row to hold what was read
// (platform/db: Recordset, HeldRow), or reads the number in the same transaction or
// statement. Another workstation may delete a row and write another user's row under its
// number in between. The guard reads each statement's text as the program builds it
// (testing/sourceguard/StatementTexts.h); a write whose condition it cannot read there, a
// part joined in that the file does not spell, fails it as well.

#include "testing/core/KelvanaTest.h"
#include "testing/sourceguard/CppTokens.h"
#include "testing/sourceguard/SourceFiles.h"
#include "testing/sourceguard/StatementTexts.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace {

// A file whose writes by row number read the number in the same transaction or statement.
struct Allowed {
    const char* file;  // relative to the source folder
    const char* reason;
};
const Allowed kAllowed[] = {
    {"common/records/DeleteDocumentEntry.cpp", "the row is found in the deletion's own transaction"},
    {"common/settings/ChangeTimeSignal.cpp", "the statement finds the number itself"},
    {"common/fileprops/LinkRows.cpp", "the link rows are read inside the caller's write transaction"},
    {"brenvik/attributes/AdditionalDocuments.cpp", "the document's link rows are read in the write transaction"},
    {"quandor/maintenance/PropertyRowChanges.cpp", "the statement finds the number itself"},
    {"quandor/maintenance/UserPropertyWrites.cpp", "the row is read in the job's write transaction"},
    {"quandor/import/UserPropsSync.cpp", "the rows are read in the transaction begun before them"},
    {"quandor/import/DocumentRowWrite.cpp", "the statement finds the number itself"},
    {"bench/naming/NamingBench.cpp", "the benchmark fills its own private database in one transaction"},
};

// Folders not scanned: the layer itself, test support and the build.
const QStringList kSkippedFolders{QStringLiteral("platform/db/"), QStringLiteral("testing/"),
                                  QStringLiteral("build/")};

// A statement text as SQL reads it: words in lower case (a quoted name as its word), holes
// for what the code does not spell, punctuation; SQL's own texts and comments dropped.
struct SqlToken {
    enum class Kind { Word, Hole, Punct } kind;
    QString text;
};

QList<SqlToken> sqlTokens(const QString& sql)
{
    QList<SqlToken> tokens;
    const QString text = sql.toLower();
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        const auto until = [&](QChar close) {
            const qsizetype end = text.indexOf(close, i + 1);
            return end < 0 ? text.size() : end;
        };
        if (c.isSpace()) {
            ++i;
        } else if (c == sourceguard::kHole || (c == u'%' && i + 1 < text.size() && text[i + 1].isDigit())) {
            tokens.append({SqlToken::Kind::Hole, {}});
            for (++i; i < text.size() && text[i].isDigit(); ++i) {
            }
        } else if (c == u'\'') {
            qsizetype end = until(u'\'');
            while (end + 1 < text.size() && text[end + 1] == u'\'')
                end = text.indexOf(u'\'', end + 2) < 0 ? text.size() : text.indexOf(u'\'', end + 2);
            i = end + 1;
        } else if (c == u'"' || c == u'[' || c == u'`') {
            const qsizetype end = until(c == u'[' ? u']' : c);
            tokens.append({SqlToken::Kind::Word, text.mid(i + 1, end - i - 1)});
            i = end + 1;
        } else if (c == u'-' && text.mid(i, 2) == u"--") {
            i = until(u'\n');
        } else if (c == u'/' && text.mid(i, 2) == u"/*") {
            const qsizetype end = text.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? text.size() : end + 2;
        } else if (c.isLetterOrNumber() || c == u'_') {
            const qsizetype begin = i;
            while (i < text.size() && (text[i].isLetterOrNumber() || text[i] == u'_'))
                ++i;
            tokens.append({SqlToken::Kind::Word, text.mid(begin, i - begin)});
        } else {
            tokens.append({SqlToken::Kind::Punct, QString(c)});
            ++i;
        }
    }
    return tokens;
}

enum class Write { None, ByRowNumber, Unreadable };

// The schema's tables whose own column stands for the row number (its INTEGER PRIMARY KEY),
// each with that column, in lower case.
const QHash<QString, QString>& numberedTables()
{
    static const QHash<QString, QString> tables = [] {
        QHash<QString, QString> found;
        const QDir schema(QStringLiteral(KELVANA_SOURCE_DIR "/schema"));
        static const QRegularExpression table(QStringLiteral(R"(CREATE\s+TABLE\s+["\[]?(\w+)["\]]?\s*\((.*?)\);)"),
                                              QRegularExpression::CaseInsensitiveOption
                                                  | QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression key(QStringLiteral(R"((?:\(|,)\s*["\[]?(\w+)["\]]?\s+INTEGER\s+PRIMARY\s+KEY)"),
                                            QRegularExpression::CaseInsensitiveOption);
        for (const QString& name : schema.entryList({QStringLiteral("*.sql")}, QDir::Files)) {
            QFile file(schema.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            for (auto it = table.globalMatch(text); it.hasNext();) {
                const QRegularExpressionMatch made = it.next();
                if (const QRegularExpressionMatch column = key.match(QLatin1Char('(') + made.captured(2)); column.hasMatch())
                    found.insert(made.captured(1).toLower(), column.captured(1).toLower());
            }
        }
        return found;
    }();
    return tables;
}

// SQLite's names of the row number, and the column that stands for it in a table of its own
// (CheckInOut's Nr).
bool namesRowNumber(const SqlToken& token)
{
    static const QStringList names{"rowid", "_rowid_", "oid"};
    return token.kind == SqlToken::Kind::Word
           && (names.contains(token.text) || numberedTables().values().contains(token.text));
}

// The graver of two findings: by row number before not readable before none.
Write graver(Write a, Write b)
{
    return a == Write::ByRowNumber || b == Write::ByRowNumber ? Write::ByRowNumber
           : a == Write::Unreadable || b == Write::Unreadable ? Write::Unreadable
                                                              : Write::None;
}

// How an insert at i ("insert" or "replace") that may overwrite a row, a replace or an
// upsert (ON CONFLICT … DO UPDATE), picks the row it overwrites: by its number (its column
// list or the conflict's target names the row number, or it has no column list on a table
// whose own column is the row number), in a way the code does not spell (a hole there, or a
// target the code does not spell without a column list), or neither. A plain insert
// overwrites nothing.
Write overwriteOf(const QList<SqlToken>& tokens, qsizetype i)
{
    const auto is = [&](qsizetype k, SqlToken::Kind kind, const char* text) {
        return k >= 0 && k < tokens.size() && tokens[k].kind == kind && tokens[k].text == QLatin1String(text);
    };
    const auto word = [&](qsizetype k, const char* text) { return is(k, SqlToken::Kind::Word, text); };
    const auto punct = [&](qsizetype k, const char* text) { return is(k, SqlToken::Kind::Punct, text); };
    const auto hole = [&](qsizetype k) { return k >= 0 && k < tokens.size() && tokens[k].kind == SqlToken::Kind::Hole; };
    // What the bracketed list at k names, with k moved past it.
    const auto readList = [&](qsizetype& k) {
        Write list = Write::None;
        for (int depth = 0; k < tokens.size(); ++k) {
            depth += punct(k, "(") ? 1 : punct(k, ")") ? -1 : 0;
            if (depth == 0)
                break;
            if (depth == 1 && namesRowNumber(tokens[k]))
                list = Write::ByRowNumber;
            else if (hole(k))
                list = graver(list, Write::Unreadable);
        }
        ++k;
        return list;
    };
    bool replacing = word(i, "replace");
    qsizetype k = i + 1;
    if (word(k, "or")) {
        replacing = word(k + 1, "replace");
        k += 2;
    }
    if (!word(k, "into"))
        return Write::None;
    // The target (a name, a schema's name or a hole), its alias, its columns.
    bool targetHole = hole(++k);
    QString target = k < tokens.size() ? tokens[k].text : QString();
    for (++k; punct(k, ".") && k + 1 < tokens.size(); k += 2) {
        targetHole = targetHole || hole(k + 1);
        target = tokens[k + 1].text;
    }
    if (word(k, "as"))
        k += 2;
    Write found = Write::None;
    if (punct(k, "("))
        found = readList(k);
    else if (hole(k) || (targetHole && (k >= tokens.size() || punct(k, ";"))))
        found = Write::Unreadable;
    // Without a column list the values fill every column: in a table whose own column is the
    // row number they write it, and a target the code does not spell may be such a table.
    // Default values write none.
    else if (!word(k, "default"))
        found = targetHole ? Write::Unreadable : numberedTables().contains(target) ? Write::ByRowNumber : Write::None;
    // An upsert's conflict targets, to the end of the statement.
    bool upsert = false;
    for (int depth = 0; k < tokens.size() && !(depth == 0 && punct(k, ";")); ++k) {
        depth += punct(k, "(") ? 1 : punct(k, ")") ? -1 : 0;
        if (depth != 0 || !word(k, "on") || !word(k + 1, "conflict"))
            continue;
        qsizetype after = k + 2;
        const Write target = punct(after, "(") ? readList(after) : Write::None;
        for (; after < tokens.size() && !word(after, "on") && !punct(after, ";"); ++after)
            if (word(after, "do") && word(after + 1, "update")) {
                upsert = true;
                found = graver(found, target);
                break;
            }
    }
    return replacing || upsert ? found : Write::None;
}

// How the statement text changes or deletes rows: by their number (a condition that names
// the row number under any of SQLite's names, or CheckInOut's Nr, which stands for it, or a
// replace or upsert whose columns or conflict target name it or that fills every column of
// CheckInOut), in a way the code does not
// spell (a hole in the condition, or one after the target where no condition is written),
// or neither.
Write writeOf(const QString& sql)
{
    const QList<SqlToken> tokens = sqlTokens(sql);
    const auto word = [&](qsizetype i, const char* text) {
        return i < tokens.size() && tokens[i].kind == SqlToken::Kind::Word && tokens[i].text == QLatin1String(text);
    };
    const auto hole = [&](qsizetype i) { return i < tokens.size() && tokens[i].kind == SqlToken::Kind::Hole; };
    Write found = Write::None;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        if (word(i, "insert") || (word(i, "replace") && word(i + 1, "into") && !(i > 0 && word(i - 1, "or")))) {
            found = graver(found, overwriteOf(tokens, i));
            if (found == Write::ByRowNumber)
                return found;
            continue;
        }
        qsizetype body = -1;  // where the write's assignments or condition begin
        if (word(i, "update")) {
            qsizetype target = word(i + 1, "or") ? i + 3 : i + 1;
            for (qsizetype k = target; k < qMin(target + 6, tokens.size()) && body < 0; ++k)
                if (word(k, "set"))
                    body = k + 1;
            if (body < 0 && hole(target))
                return Write::Unreadable;
        } else if (word(i, "delete")) {
            if (hole(i + 1))
                return Write::Unreadable;
            if (!word(i + 1, "from"))
                continue;
            body = i + 3;
            while (body + 1 < tokens.size() && tokens[body].text == u"." && !hole(body))
                body += 2;
        }
        if (body < 0)
            continue;
        // The write's own condition: its WHERE outside brackets, to the end of the write.
        int depth = 0;
        bool inCondition = false;
        bool holes = false;
        for (qsizetype k = body; k < tokens.size() && depth >= 0; ++k) {
            const SqlToken& t = tokens[k];
            if (t.kind == SqlToken::Kind::Punct && t.text == u";" && depth == 0)
                break;
            if (t.kind == SqlToken::Kind::Punct)
                depth += t.text == u"(" ? 1 : t.text == u")" ? -1 : 0;
            else if (t.kind == SqlToken::Kind::Hole)
                holes = true;
            else if (depth == 0 && t.text == u"where" && !inCondition)
                inCondition = true, holes = false;
            else if (inCondition && namesRowNumber(t))
                return Write::ByRowNumber;
        }
        if (holes)
            found = Write::Unreadable;
    }
    return found;
}

// The statements of the code that write by row number or in a way the code does not spell,
// as "line: by row number" or "line: not readable"; known gives the texts of names from elsewhere.
QStringList rowNumberWrites(const QString& code, const QHash<QString, QString>& known)
{
    QStringList found;
    for (const auto& [line, sql] : sourceguard::statementTexts(sourceguard::cppTokens(code), known)) {
        const Write write = writeOf(sql);
        if (write != Write::None)
            found << QStringLiteral("%1: %2").arg(line).arg(write == Write::ByRowNumber ? "by row number" : "not readable");
    }
    return found;
}

TEST(RowNumberWriteGuard, FindsEveryWriteByRowNumberAndNothingElse)
{
    struct Case {
        const char* code;
        QStringList found;
    };
    const QString byNumber = QStringLiteral("1: by row number");
    const QString unreadable = QStringLiteral("1: not readable");
    const Case cases[] = {
        {"c.execute(\"DELETE FROM CheckInOut WHERE rowid = ?\", {id});", {byNumber}},
        {"c.execute(QStringLiteral(\"UPDATE Ini SET Feld5 = ? WHERE \") + db::kRowKey + QStringLiteral(\" = ?\"), v);",
         {byNumber}},
        {"int x;\nc.execute(QStringLiteral(\"update CheckInOut set ADNutzer = ? \"\n"
         "                  \"where Nr = ?\"), v);",
         {"2: by row number"}},
        {"q = \"DELETE FROM %1 WHERE _rowid_ IN (SELECT oid FROM %1)\";", {byNumber}},
        {"c.execute(\"UPDATE T SET a = 1 WHERE rowid = (SELECT max(rowid) FROM T)\");", {byNumber}},
        // Escapes, quoted names and every spelling of the statement text as the compiler reads it.
        {"c.execute(\"DELETE FROM T WHERE\\nrowid = ?\");", {byNumber}},
        {"c.execute(\"DELETE FROM T WHERE\\trowid = ?\");", {byNumber}},
        {"c.execute(\"UPDATE \\\"Check In\\\" SET a = 1 WHERE rowid = ?\");", {byNumber}},
        {"c.execute(\"UPDATE [Check In] SET a = 1 WHERE \\x72owid = ?\");", {byNumber}},
        {"c.execute(\"DELETE FROM T WHERE \\\n rowid = ?\");", {byNumber}},
        {"c.execute(\"UPDATE OR IGNORE T SET a = 1 WHERE rowid = ?\");", {byNumber}},
        {"c.execute(R\"(UPDATE \"T\" SET a = 1 WHERE rowid = ?)\");", {byNumber}},
        {"c.execute(u8R\"sql(DELETE FROM T WHERE \")\" rowid = ?)sql\");", {byNumber}},
        {"const auto quote = R\"(\")\";\nc.execute(\"DELETE FROM T WHERE rowid = ?\");", {"2: by row number"}},
        {"const char q = '\"'; c.execute(\"DELETE FROM T WHERE rowid = ?\");", {byNumber}},
        {"/* \" */ c.execute(\"DELETE FROM T WHERE rowid = ?\"); // \"", {byNumber}},
        // Names resolved to the texts the file gave them, QString::arg's placeholders filled.
        {"const QString kWhere = QStringLiteral(\" WHERE rowid = ?\");\nc.execute(QStringLiteral(\"UPDATE T SET a = 1\") + kWhere, v);",
         {"2: by row number"}},
        {"constexpr const char kKey[] = \"rowid\";\nc.execute(QStringLiteral(\"DELETE FROM %1 WHERE %2 = ?\").arg(table, kKey));",
         {"2: by row number"}},
        {"c.execute(QStringLiteral(\"DELETE FROM T WHERE %1 = ?\").arg(db::kRowKey), {id});", {byNumber}},
        {"c.execute(QStringLiteral(\"DELETE FROM T WHERE \") + db::samePath(QStringLiteral(\"rowid\")), {id});", {byNumber}},
        {"QString sql = QStringLiteral(\"DELETE FROM T\");\nsql += QStringLiteral(\" WHERE oid = ?\");\nc.execute(sql, v);",
         {"3: by row number"}},
        {"const QString kDelete(QStringLiteral(\"DELETE FROM T WHERE rowid = ?\"));", {byNumber}},
        {"QString sql = QStringLiteral(\"DELETE FROM T WHERE Feld1 = ?\");\nsql += condition;\nc.execute(sql, v);",
         {"3: not readable"}},
        // Inserts that overwrite the row of a number: a replace, an upsert on the number.
        {"c.execute(\"REPLACE INTO T (rowid, Feld1) VALUES (?, ?)\", v);", {byNumber}},
        {"c.execute(\"INSERT OR REPLACE INTO main.T AS t (Feld1, _rowid_) VALUES (?, ?)\", v);", {byNumber}},
        {"c.execute(\"INSERT INTO T (rowid, a) VALUES (?, ?) ON CONFLICT(rowid) DO UPDATE SET a = excluded.a\", v);",
         {byNumber}},
        {"c.execute(\"INSERT INTO CheckInOut (Nr, ADNutzer) VALUES (?, ?) ON CONFLICT DO UPDATE SET ADNutzer = 1\", v);",
         {byNumber}},
        {"c.execute(\"INSERT INTO T (a) SELECT a FROM U WHERE true ON CONFLICT (oid) DO UPDATE SET a = excluded.a\");",
         {byNumber}},
        // Without a column list the values fill CheckInOut's Nr as well.
        {"c.execute(\"REPLACE INTO CheckInOut VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)\", v);", {byNumber}},
        {"c.execute(\"INSERT OR REPLACE INTO main.\\\"CheckInOut\\\" AS c SELECT * FROM Alt\");", {byNumber}},
        {"c.execute(\"insert or replace into [checkinout] values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)\", v);", {byNumber}},
        {"c.execute(\"INSERT INTO CheckInOut VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO UPDATE SET ADNutzer = 1\", v);",
         {byNumber}},
        // A macro's text joined to a literal, as the compiler joins it.
        {"#define WHERE_ROW \" WHERE rowid = ?\"\nc.execute(\"DELETE FROM T\" WHERE_ROW, {id});", {"2: by row number"}},
        {"#define KEY \"row\" \"id\"\nc.execute(QStringLiteral(\"UPDATE T SET a = 1 WHERE \" KEY \" = ?\"));",
         {"2: by row number"}},
        {"#define TABLE \"T\"\n\"DELETE FROM T WHERE rowid = ?\";", {"2: by row number"}},
        // What the code does not spell, where it decides which rows are written, is not readable.
        {"c.execute(\"DELETE FROM T WHERE \" CONDITION, v);", {unreadable}},
        {"c.execute(QStringLiteral(\"REPLACE INTO T (%1) VALUES (?)\").arg(columns), v);", {unreadable}},
        {"c.execute(QStringLiteral(\"INSERT OR REPLACE INTO T \") + rest, v);", {unreadable}},
        {"c.execute(QStringLiteral(\"REPLACE INTO %1 VALUES (?, ?)\").arg(table), v);", {unreadable}},
        {"c.execute(QStringLiteral(\"INSERT INTO T (a) VALUES (?) ON CONFLICT(%1) DO UPDATE SET a = 1\").arg(key));",
         {unreadable}},
        {"c.execute(QStringLiteral(\"DELETE FROM T WHERE %1 = ?\").arg(key), {id});", {unreadable}},
        {"c.execute(QStringLiteral(\"DELETE FROM CheckInOut WHERE \") + condition, values);", {unreadable}},
        {"c.execute(QStringLiteral(\"UPDATE T SET a = 1 AND \") + QString::fromUtf8(key) + \" = ?\", v);", {unreadable}},
        {"c.execute(QStringLiteral(\"UPDATE T SET a = 1\") + whereOf(key), v);", {unreadable}},
        {"c.execute(QStringLiteral(\"DELETE \") + rest, v);", {unreadable}},
        // Reads by number, writes by value, comments, a target the code does not spell and two statements apart pass.
        {"Recordset r(c, \"SELECT rowid AS RowKey FROM CheckInOut ORDER BY \" + db::kRowKey);", {}},
        {"c.execute(\"UPDATE CheckInOut SET ADNutzer = ADNutzer + 1 WHERE RechnerNutzer = ?\", {u});", {}},
        {"c.execute(\"DELETE FROM Ini WHERE Feld1 = ?\", {u}); r.open(\"SELECT rowid FROM Ini\");", {}},
        {"// DELETE FROM CheckInOut WHERE rowid = ?\nint x;", {}},
        {"/* UPDATE Ini SET a = 1 WHERE rowid = 2; */ rows.update(); const int rowid = 1;", {}},
        {"c.execute(\"UPDATE Ini SET Feld4 = 'lfd.Nummer' WHERE Feld3 = 'Nrn'\");", {}},
        {"c.execute(\"UPDATE T SET a = (SELECT b FROM U WHERE rowid = 1) WHERE Feld1 = ?\");", {}},
        {"c.execute(QStringLiteral(\"DELETE FROM \") + tableOf(t) + QStringLiteral(\" WHERE Feld1 = ?\"), {u});", {}},
        {"c.execute(QStringLiteral(\"UPDATE %1 SET Wert = ? WHERE Name = ?\").arg(table), v);", {}},
        {"c.execute(QStringLiteral(\"DELETE FROM T WHERE a = ? AND \") + db::samePath(QStringLiteral(\"Part\")), v);", {}},
        // Inserts that overwrite no row by its number, the replace function, macros that are no condition.
        {"c.execute(\"INSERT INTO T (rowid, a) VALUES (?, ?)\", v);", {}},
        {"c.execute(\"INSERT OR REPLACE INTO Ini (Feld1, Feld2) VALUES (?, ?)\", v);", {}},
        {"c.execute(\"INSERT INTO T (a) VALUES (?) ON CONFLICT(a) DO UPDATE SET b = excluded.b\", v);", {}},
        {"c.execute(\"INSERT INTO T (rowid, a) VALUES (?, ?) ON CONFLICT(rowid) DO NOTHING\", v);", {}},
        // Without a column list: a table without a column of the row number, a plain insert,
        // default values, a column list that leaves Nr out.
        {"c.execute(\"INSERT OR REPLACE INTO Ini VALUES (?, ?, ?, ?, ?, ?)\", v);", {}},
        {"c.execute(\"INSERT INTO CheckInOut VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)\", v);", {}},
        {"c.execute(\"REPLACE INTO CheckInOut DEFAULT VALUES\");", {}},
        {"c.execute(\"REPLACE INTO CheckInOut (ADNutzer, filenameNutzer) VALUES (?, ?)\", v);", {}},
        {"c.execute(QStringLiteral(\"INSERT INTO %1 VALUES (?, ?)\").arg(table), v);", {}},
        {"r.open(\"SELECT replace(Feld1, 'a', 'b') FROM T WHERE rowid = 1\");", {}},
        {"#define TABLE \"Ini\"\nc.execute(\"DELETE FROM \" TABLE \" WHERE Feld1 = ?\", v);", {}},
        {"return \"DELETE FROM T WHERE Feld1 = ?\";", {}},
        // Blocks end statements: a case's, a lambda's with its return type.
        {"switch (k) { case 1: { c.execute(\"DELETE FROM T WHERE Feld1 = ?\"); r.open(\"SELECT Feld1 FROM T WHERE rowid = 1\"); } }",
         {}},
        {"auto f = [&]() -> bool { c.execute(\"DELETE FROM T WHERE a = ?\"); return r.open(\"SELECT a FROM T WHERE rowid = 1\"); };",
         {}},
        {"void f() { const QString w = QStringLiteral(\" WHERE rowid = 1\"); }\n"
         "void g() { const QString w = QStringLiteral(\" WHERE Feld1 = ?\"); c.execute(QStringLiteral(\"DELETE FROM T\") + w); }",
         {}},
        {"ui.inform(QStringLiteral(\"Update\"), QStringLiteral(\"Ein Update der Datenbank: \") + name);", {}},
        {"const QString group = prefix + QStringLiteral(\"Plot\");\nc.execute(\"DELETE FROM Ini WHERE Feld2 = ?\", {group});", {}},
        {"int n = 0;\nn += 1;\nc.execute(\"DELETE FROM Ini WHERE Feld2 = ?\", {n});", {}},
        {"const QString kRowKey = QStringLiteral(\"Feld1\");\nc.execute(\"DELETE FROM T WHERE \" + kRowKey + \" = ?\");", {}},
        {"const qint64 n = c.execute(QStringLiteral(\"UPDATE T SET a = ? WHERE b = ?\"), v);\n"
         "if (n == 0) warn(QStringLiteral(\"Falscher Eintrag \") + name);",
         {}},
    };
    ASSERT_EQ(numberedTables(), (QHash<QString, QString>{{QStringLiteral("checkinout"), QStringLiteral("nr")}}))
        << "the schema's tables whose own column is the row number";
    const QHash<QString, QString> layer{{QStringLiteral("kRowKey"), QStringLiteral("rowid")}};
    for (const Case& c : cases)
        EXPECT_EQ(rowNumberWrites(QString::fromUtf8(c.code), layer).join(u'|').toStdString(), c.found.join(u'|').toStdString())
            << c.code;
}

// The texts of the constants the headers of the tree define, each name spelled alike
// wherever it is defined; a name defined with two texts is left out.
QHash<QString, QString> headerConstants(const QDir& source, const QStringList& headers)
{
    QHash<QString, QString> constants;
    QSet<QString> ambiguous;
    for (const QString& header : headers) {
        QFile text(source.filePath(header));
        if (!text.open(QIODevice::ReadOnly))
            continue;
        const auto defined = sourceguard::textConstants(sourceguard::cppTokens(QString::fromUtf8(text.readAll())), {});
        for (auto it = defined.constBegin(); it != defined.constEnd(); ++it)
            if (constants.contains(it.key()) && constants[it.key()] != it.value())
                ambiguous.insert(it.key());
            else
                constants.insert(it.key(), it.value());
    }
    for (const QString& name : ambiguous)
        constants.remove(name);
    return constants;
}

TEST(RowNumberWriteGuard, NoWriteByRowNumberOutsideTheLayer)
{
    const QDir source(QStringLiteral(KELVANA_SOURCE_DIR));
    QStringList files;
    QStringList headers;
    QDirIterator found(source.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (found.hasNext()) {
        const QString file = source.relativeFilePath(found.next());
        if (file.startsWith(QLatin1String("build/")))
            continue;
        if (file.endsWith(QLatin1String(".h")))
            headers << file;
        if (!sourceguard::isTestSupport(file) && std::none_of(kSkippedFolders.begin(), kSkippedFolders.end(),
                                                 [&](const QString& folder) { return file.startsWith(folder); }))
            files << file;
    }
    const QHash<QString, QString> known = headerConstants(source, headers);
    ASSERT_EQ(known.value(QStringLiteral("kRowKey")), QStringLiteral("rowid")) << "the layer's name of the row number";
    QStringList offenders;
    QStringList used;
    for (const QString& file : files) {
        QFile text(source.filePath(file));
        ASSERT_TRUE(text.open(QIODevice::ReadOnly)) << file.toStdString();
        const QStringList lines = rowNumberWrites(QString::fromUtf8(text.readAll()), known);
        if (lines.isEmpty())
            continue;
        const bool allowed = std::any_of(std::begin(kAllowed), std::end(kAllowed),
                                         [&](const Allowed& entry) { return file == QLatin1String(entry.file); });
        if (allowed) {
            used << file;
            continue;
        }
        for (const QString& line : lines)
            offenders << file + QLatin1Char(':') + line;
    }
    EXPECT_TRUE(offenders.isEmpty())
        << "write by the values read (db::Recordset, platform/db/HeldRow.h) or read the number in the "
           "write's own transaction, and spell the condition of a write in the file that makes it:\n"
        << offenders.join(QLatin1Char('\n')).toStdString();
    // Every entry of the allow list still stands for a write: a converted file leaves it.
    for (const Allowed& entry : kAllowed)
        EXPECT_TRUE(used.contains(QLatin1String(entry.file)))
            << entry.file << " no longer writes by row number: remove it from the allow list";
}

}  // namespace
