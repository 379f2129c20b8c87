// Outside the database layer no statement text changes or deletes a row by its number:
// such a write goes through the layer's writes that require the row to hold what was read
// (platform/db: Recordset, HeldRow), or reads the number in the same transaction or
// statement. Another workstation may delete a row and write another user's row under its
// number in between.

#include "testing/core/KelvanaTest.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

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

bool isTestSupport(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral(R"((_test\.cpp|Tests?\.(h|cpp)|Fixture\.(h|cpp))$)"));
    return pattern.match(name).hasMatch();
}

// The statements of the code (split at semicolons outside texts, comments dropped), each as
// the SQL it spells: the contents of its string literals, with the layer's name of the row
// number (kRowKey) written as rowid, and a blank for any other code. Each with its first line.
QList<std::pair<int, QString>> statementTexts(const QString& code)
{
    QList<std::pair<int, QString>> statements;
    QString sql;
    QString word;
    int line = 1;
    int first = 1;
    const auto endWord = [&] {
        sql += word == QLatin1String("kRowKey") ? QStringLiteral(" rowid ") : QStringLiteral(" ");
        word.clear();
    };
    enum class In { Code, Line, Block, String, Char } in = In::Code;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        const QChar next = i + 1 < code.size() ? code[i + 1] : QChar();
        if (c == u'\n')
            ++line;
        switch (in) {
        case In::Code:
            if (c.isLetterOrNumber() || c == u'_') {
                if (sql.trimmed().isEmpty() && word.isEmpty())
                    first = line;
                word += c;
                break;
            }
            endWord();
            if (c == u'/' && next == u'/') {
                in = In::Line;
            } else if (c == u'/' && next == u'*') {
                in = In::Block;
                ++i;
            } else if (c == u'"') {
                if (sql.trimmed().isEmpty())
                    first = line;
                in = In::String;
            } else if (c == u'\'') {
                in = In::Char;
            } else if (c == u';' || c == u'{' || c == u'}') {
                if (!sql.trimmed().isEmpty())
                    statements.append({first, sql});
                sql.clear();
            }
            break;
        case In::Line:
            if (c == u'\n')
                in = In::Code;
            break;
        case In::Block:
            if (c == u'*' && next == u'/') {
                ++i;
                in = In::Code;
            }
            break;
        case In::String:
        case In::Char:
            if (c == u'\\' && i + 1 < code.size()) {
                ++i;
            } else if ((in == In::String && c == u'"') || (in == In::Char && c == u'\'')) {
                in = In::Code;
            } else if (in == In::String) {
                sql += c;
            }
            break;
        }
    }
    return statements;
}

// The lines of the statements that update or delete rows by their number: the row number
// under any of SQLite's names, or CheckInOut's Nr, which stands for it.
QList<int> writesByRowNumber(const QString& code)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(\b(update\s+\S+\s+set|delete\s+from)\b.*\bwhere\b.*\b(rowid|_rowid_|oid|nr)\b)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    QList<int> lines;
    for (const auto& [line, sql] : statementTexts(code))
        if (pattern.match(sql).hasMatch())
            lines.append(line);
    return lines;
}

TEST(RowNumberWriteGuard, FindsEveryWriteByRowNumberAndNothingElse)
{
    struct Case {
        const char* code;
        QList<int> lines;
    };
    const Case cases[] = {
        {"c.execute(\"DELETE FROM CheckInOut WHERE rowid = ?\", {id});", {1}},
        {"c.execute(QStringLiteral(\"UPDATE Ini SET Feld5 = ? WHERE \") + db::kRowKey + QStringLiteral(\" = ?\"), v);",
         {1}},
        {"int x;\nc.execute(QStringLiteral(\"update CheckInOut set ADNutzer = ? \"\n"
         "                  \"where Nr = ?\"), v);",
         {2}},
        {"q = \"DELETE FROM %1 WHERE _rowid_ IN (SELECT oid FROM %1)\";", {1}},
        {"c.execute(\"UPDATE T SET a = 1 WHERE rowid = (SELECT max(rowid) FROM T)\");", {1}},
        // Reads by number, writes by value, comments and two statements apart pass.
        {"Recordset r(c, \"SELECT rowid AS RowKey FROM CheckInOut ORDER BY \" + db::kRowKey);", {}},
        {"c.execute(\"UPDATE CheckInOut SET ADNutzer = ADNutzer + 1 WHERE RechnerNutzer = ?\", {u});", {}},
        {"c.execute(\"DELETE FROM Ini WHERE Feld1 = ?\", {u}); r.open(\"SELECT rowid FROM Ini\");", {}},
        {"// DELETE FROM CheckInOut WHERE rowid = ?\nint x;", {}},
        {"/* UPDATE Ini SET a = 1 WHERE rowid = 2; */ rows.update(); const int rowid = 1;", {}},
        {"c.execute(\"UPDATE Ini SET Feld4 = 'lfd.Nummer' WHERE Feld3 = 'Nrn'\");", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(writesByRowNumber(QString::fromUtf8(c.code)), c.lines) << c.code;
}

TEST(RowNumberWriteGuard, NoWriteByRowNumberOutsideTheLayer)
{
    const QDir source(QStringLiteral(KELVANA_SOURCE_DIR));
    QStringList offenders;
    QStringList used;
    QDirIterator files(source.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = source.relativeFilePath(files.next());
        if (isTestSupport(file) || std::any_of(kSkippedFolders.begin(), kSkippedFolders.end(),
                                               [&](const QString& folder) { return file.startsWith(folder); }))
            continue;
        QFile text(source.filePath(file));
        ASSERT_TRUE(text.open(QIODevice::ReadOnly)) << file.toStdString();
        const QList<int> lines = writesByRowNumber(QString::fromUtf8(text.readAll()));
        if (lines.isEmpty())
            continue;
        const bool allowed = std::any_of(std::begin(kAllowed), std::end(kAllowed),
                                         [&](const Allowed& entry) { return file == QLatin1String(entry.file); });
        if (allowed) {
            used << file;
            continue;
        }
        for (int line : lines)
            offenders << file + QLatin1Char(':') + QString::number(line);
    }
    EXPECT_TRUE(offenders.isEmpty())
        << "write by the values read (db::Recordset, platform/db/HeldRow.h) or read the number in the "
           "write's own transaction:\n"
        << offenders.join(QLatin1Char('\n')).toStdString();
    // Every entry of the allow list still stands for a write: a converted file leaves it.
    for (const Allowed& entry : kAllowed)
        EXPECT_TRUE(used.contains(QLatin1String(entry.file)))
            << entry.file << " no longer writes by row number: remove it from the allow list";
}

}  // namespace
