// The production code of the folders that work in the order directory, the plot-list work
// folders, the outputs of offline orders and the order archive, their subfolders included,
// calls none of Qt's, the standard library's, libzip's or platform/os's path-based file
// operations, which follow links and may replace: it goes through platform/os's door
// (OpenFolder.h).

#include "testing/core/KelvanaTest.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

// The folders whose file operations go through the door. A folder is added here once its
// code is converted.
const QStringList kGuardedFolders{
    QStringLiteral("common/orders"),       QStringLiteral("common/ordermanager"), QStringLiteral("brenvik/ordermanager"),
    QStringLiteral("brenvik/orderfiles"),  QStringLiteral("quandor/offline"),     QStringLiteral("quandor/orderoverview"),
    QStringLiteral("brenvik/output"),      QStringLiteral("brenvik/bomoutput"),   QStringLiteral("brenvik/mail"),
    QStringLiteral("tormida/orders"),      QStringLiteral("tormida/plotlist"),    QStringLiteral("quandor/send"),
    QStringLiteral("quandor/shell"),       QStringLiteral("platform/mail"),
};

// A call in a guarded folder that works on a path outside the shared folders, with its reason.
struct Allowed {
    const char* file;  // relative to the source folder
    const char* call;  // the forbidden form it uses
    const char* reason;
};
const Allowed kAllowed[] = {
    {"common/orders/GoldenFile.h", "QFile opened by path", "test support: compares a test's output with its golden file"},
    {"common/ordermanager/OrderManagerFixture.h", "QFile opened by path", "test support: writes a test's order tree"},
    {"brenvik/bomoutput/BomReportTest.cpp", "QFile opened by path", "test support: writes a test's drawing"},
    {"tormida/orders/SendPageTest.h", "QFile opened by path", "test support: writes a test's order files"},
    {"tormida/plotlist/OrderPanelTest.h", "QFile opened by path", "test support: writes a test's work files"},
    {"quandor/shell/frmKVinoutFixture.h", "QFile opened by path", "test support: writes a test's files"},
    {"quandor/shell/frmKVinoutRunFixture.h", "QFile opened by path", "test support: writes a test's order files"},
    {"platform/mail/RecordingMailClient.cpp", "QFile opened by path",
     "the tests' recorder reads the private copies the mail layer made in the user's own folder"},
    {"common/ordermanager/OrderManagerFixture.h", "QDir::mkpath", "test support: makes a test's order tree"},
    {"tormida/orders/SendPageTest.h", "QDir::mkpath", "test support: makes a test's order folders"},
    {"quandor/shell/frmKVinoutFixture.h", "QDir::mkpath", "test support: makes a test's folders"},
    {"common/orders/OrderFiles.cpp", "QDir::mkpath",
     "makes the order directory itself, a root the settings name; the folders below it are made through the door"},
    {"brenvik/mail/SendExport.cpp", "removeFileAt",
     "deletes an older export beside the document in its project folder, outside the shared folders"},
};

// The forbidden forms, each with the pattern that finds it in code without comments.
struct Form {
    const char* call;
    QRegularExpression pattern;
};

const QList<Form>& forms()
{
    static const QList<Form> table{
        {"QFile::rename", QRegularExpression(QStringLiteral(R"(\bQFile::rename\s*\()"))},
        {"QFile::copy", QRegularExpression(QStringLiteral(R"(\bQFile::copy\s*\()"))},
        {"QFile::remove", QRegularExpression(QStringLiteral(R"(\bQFile::remove\s*\()"))},
        // A QFile made with a path (a variable, a temporary, a heap one) or given one later.
        {"QFile opened by path",
         QRegularExpression(QStringLiteral(R"(\bQFile\s+\w+\s*[({]\s*[^\s)}]|\bQFile\s*[({]\s*[^\s)}]|make_unique<QFile>\s*\(\s*[^\s)]|\.setFileName\s*\()"))},
        {"QSaveFile", QRegularExpression(QStringLiteral(R"(\bQSaveFile\b)"))},
        {"QDir::rename", QRegularExpression(QStringLiteral(R"(\bQDir::rename\b|\bQDir\s*\([^;]*\)\s*\.\s*rename\s*\()"))},
        {"QDir::remove",
         QRegularExpression(QStringLiteral(R"(\bQDir::(remove|rmdir|rmpath|removeRecursively)\b|\bQDir\s*\([^;]*\)\s*\.\s*(remove|rmdir|rmpath|removeRecursively)\s*\()"))},
        {"QDirIterator", QRegularExpression(QStringLiteral(R"(\bQDirIterator\b)"))},
        {"std::filesystem", QRegularExpression(QStringLiteral(R"(\bstd::filesystem\b|<filesystem>)"))},
        {"libzip by path", QRegularExpression(QStringLiteral(R"(\bzip_(open|source_file|source_file_create)\s*\()"))},
        {"QFile::setPermissions", QRegularExpression(QStringLiteral(R"(\bQFile(Device)?::setPermissions\s*\()"))},
        {"QFile::link", QRegularExpression(QStringLiteral(R"(\bQFile::(link|symLinkTarget)\s*\()"))},
        {"QDir::mkpath", QRegularExpression(QStringLiteral(R"(\bmk(path|dir)\s*\()"))},
        {"QDir::entryList", QRegularExpression(QStringLiteral(R"(\bentry(Info)?List\s*\()"))},
        // A temporary file made from a path template; one in the user's own temporary folder passes.
        {"QTemporaryFile by path",
         QRegularExpression(QStringLiteral(R"(\bQTemporaryFile\s+\w+\s*[({]\s*[^\s)}]|\bQTemporaryFile\s*[({]\s*[^\s)}]|make_unique<QTemporaryFile>\s*\(\s*[^\s)]|\.setFileTemplate\s*\()"))},
        {"::open", QRegularExpression(QStringLiteral(R"((?<![\w:])::open\s*\()"))},
        {"std::ofstream", QRegularExpression(QStringLiteral(R"(\bstd::o?fstream\b|<fstream>)"))},
        {"openRegularFile", QRegularExpression(QStringLiteral(R"(\bopenRegularFile\s*\()"))},
        {"removeFileAt", QRegularExpression(QStringLiteral(R"(\bremoveFileAt\s*\()"))},
    };
    return table;
}

// An AnsiTextWriter given a path (open, create or rewrite with one argument) rather than an
// open folder and a name: the writers declared in code, then their calls.
QList<qsizetype> ansiWritersByPath(const QString& code)
{
    static const QRegularExpression declared(QStringLiteral(R"(\bAnsiTextWriter\b\s*[&*]?\s*(\w+))"));
    QSet<QString> writers;
    for (QRegularExpressionMatchIterator found = declared.globalMatch(code); found.hasNext();)
        writers.insert(found.next().captured(1));
    QList<qsizetype> at;
    for (const QString& writer : writers) {
        const QRegularExpression byPath(QStringLiteral(R"(\b%1\s*(\.|->)\s*(open|create|rewrite)\s*\(([^(),]|\([^()]*\))*\))")
                                            .arg(QRegularExpression::escape(writer)));
        for (QRegularExpressionMatchIterator call = byPath.globalMatch(code); call.hasNext();)
            at << call.next().capturedStart();
    }
    std::sort(at.begin(), at.end());
    return at;
}

// The text with its comments and the insides of its string literals blanked, lines kept.
QString codeOnly(const QString& text)
{
    QString code = text;
    enum class In { Code, Line, Block, String, Char } in = In::Code;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        const QChar next = i + 1 < code.size() ? code[i + 1] : QChar();
        switch (in) {
        case In::Code:
            if (c == u'/' && next == u'/')
                in = In::Line;
            else if (c == u'/' && next == u'*')
                in = In::Block;
            else if (c == u'"')
                in = In::String;
            else if (c == u'\'')
                in = In::Char;
            if (in == In::Line || in == In::Block)
                code[i] = u' ';
            break;
        case In::Line:
            if (c == u'\n')
                in = In::Code;
            else
                code[i] = u' ';
            break;
        case In::Block:
            if (c == u'*' && next == u'/') {
                code[i] = code[i + 1] = u' ';
                ++i;
                in = In::Code;
            } else if (c != u'\n') {
                code[i] = u' ';
            }
            break;
        case In::String:
        case In::Char:
            if (c == u'\\') {
                code[i] = u' ';
                if (i + 1 < code.size() && code[i + 1] != u'\n')
                    code[++i] = u' ';
            } else if ((in == In::String && c == u'"') || (in == In::Char && c == u'\'')) {
                in = In::Code;
            } else if (c != u'\n') {
                code[i] = u' ';
            }
            break;
        }
    }
    return code;
}

// The forbidden calls in text, as "line: call".
QStringList forbiddenCalls(const QString& text)
{
    const QString code = codeOnly(text);
    QStringList found;
    const auto add = [&](qsizetype at, const char* call) {
        found << QStringLiteral("%1: %2").arg(code.left(at).count(u'\n') + 1).arg(QString::fromLatin1(call));
    };
    for (const Form& form : forms()) {
        QRegularExpressionMatchIterator match = form.pattern.globalMatch(code);
        while (match.hasNext())
            add(match.next().capturedStart(), form.call);
    }
    for (const qsizetype at : ansiWritersByPath(code))
        add(at, "AnsiTextWriter by path");
    return found;
}

bool allowed(const QString& file, const QString& finding)
{
    for (const Allowed& entry : kAllowed)
        if (file == QLatin1String(entry.file) && finding.endsWith(QLatin1String(": ") + QLatin1String(entry.call)))
            return true;
    return false;
}

TEST(SharedFolderGuard, FindsEveryForbiddenFormAndNothingInCommentsOrTexts)
{
    struct Case {
        const char* code;
        const char* expected;  // "" for nothing found
    };
    const Case cases[] = {
        {"QFile::rename(a, b);", "1: QFile::rename"},
        {"ok = QFile::copy(a, b);", "1: QFile::copy"},
        {"QFile::remove(a);", "1: QFile::remove"},
        {"QFile file(path);", "1: QFile opened by path"},
        {"QFile file{path};", "1: QFile opened by path"},
        {"return QFile(path).exists();", "1: QFile opened by path"},
        {"auto f = std::make_unique<QFile>(path);", "1: QFile opened by path"},
        {"file.setFileName(path);", "1: QFile opened by path"},
        {"QSaveFile out(path);", "1: QSaveFile"},
        {"QDir::rename(a, b);", "1: QDir::rename"},
        {"QDir(folder).rename(a, b);", "1: QDir::rename"},
        {"QDir(folder).remove(a);", "1: QDir::remove"},
        {"QDir(folder).removeRecursively();", "1: QDir::remove"},
        {"QDirIterator it(folder);", "1: QDirIterator"},
        {"namespace fs = std::filesystem;", "1: std::filesystem"},
        {"#include <filesystem>", "1: std::filesystem"},
        {"zip_t* z = zip_open(name, ZIP_CREATE, &e);", "1: libzip by path"},
        {"zip_source_file(z, name, 0, 0);", "1: libzip by path"},
        {"QFile::setPermissions(path, mode);", "1: QFile::setPermissions"},
        {"QFile::link(target, path);", "1: QFile::link"},
        {"QDir().mkpath(folder);", "1: QDir::mkpath"},
        {"dir.mkdir(name);", "1: QDir::mkpath"},
        {"const QStringList names = dir.entryList(QDir::Files);", "1: QDir::entryList"},
        {"QDir(folder).entryInfoList();", "1: QDir::entryList"},
        {"QTemporaryFile part(folder + name);", "1: QTemporaryFile by path"},
        {"part.setFileTemplate(pattern);", "1: QTemporaryFile by path"},
        {"const int fd = ::open(name, O_RDONLY);", "1: ::open"},
        {"std::ofstream out(path);", "1: std::ofstream"},
        {"#include <fstream>", "1: std::ofstream"},
        {"os::openRegularFile(file, path);", "1: openRegularFile"},
        {"os::removeFileAt(path);", "1: removeFileAt"},
        {"os::AnsiTextWriter file;\nfile.create(path);", "2: AnsiTextWriter by path"},
        {"void f(os::AnsiTextWriter& out) { out.rewrite(folderOf(path)); }", "1: AnsiTextWriter by path"},
        {"\n\nQFile::rename(a, b);", "3: QFile::rename"},
        // A QFile without a path (opened on a descriptor) and the door's own calls pass.
        {"QFile file;", ""},
        {"QTemporaryFile part;", ""},
        {"const int fd = ::openat(folder, name, O_RDONLY);", ""},
        {"file.open(QIODevice::ReadOnly);", ""},
        {"os::AnsiTextWriter file;\nfile.create(folder, name);\nfile.rewrite(folder, name);", ""},
        {"folder.makeFolder(name);", ""},
        {"folder.rename(name, folder, other);", ""},
        {"name.remove(0, 1);", ""},
        {"// QFile::rename never replaces\nint x;", ""},
        {"/* QSaveFile */ int x;", ""},
        {"text = \"QFile::rename(a, b)\";", ""},
    };
    for (const Case& c : cases) {
        const QStringList found = forbiddenCalls(QString::fromUtf8(c.code));
        EXPECT_EQ(found, *c.expected ? QStringList{QString::fromUtf8(c.expected)} : QStringList()) << c.code;
    }
}

TEST(SharedFolderGuard, GuardedFoldersCallNoPathBasedFileOperation)
{
    const QDir source(QStringLiteral(KELVANA_SOURCE_DIR));
    QStringList offenders;
    QStringList used;
    for (const QString& folder : kGuardedFolders) {
        ASSERT_TRUE(QDir(source.filePath(folder)).exists()) << folder.toStdString();
        QStringList files;
        QDirIterator found(source.filePath(folder), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (found.hasNext())
            files << source.relativeFilePath(found.next());
        files.sort();
        for (const QString& file : files) {
            if (file.endsWith(QLatin1String("_test.cpp")))
                continue;
            QFile text(source.filePath(file));
            ASSERT_TRUE(text.open(QIODevice::ReadOnly)) << file.toStdString();
            for (const QString& finding : forbiddenCalls(QString::fromUtf8(text.readAll()))) {
                if (allowed(file, finding))
                    used << file + QLatin1Char(' ') + finding.section(QStringLiteral(": "), 1);
                else
                    offenders << file + QLatin1Char(':') + finding;
            }
        }
    }
    EXPECT_TRUE(offenders.isEmpty()) << "use platform/os/OpenFolder.h instead:\n"
                                     << offenders.join(QLatin1Char('\n')).toStdString();
    // Every entry of the allow list still stands for a call: a converted file leaves it.
    for (const Allowed& entry : kAllowed)
        EXPECT_TRUE(used.contains(QLatin1String(entry.file) + QLatin1Char(' ') + QLatin1String(entry.call)))
            << entry.file << " no longer calls " << entry.call << ": remove it from the allow list";
}

}  // namespace
