// The production code of the folders that work in the order directory, the plot-list work
// folders, the outputs of offline orders and the order archive, their subfolders included,
// calls none of Qt's, the C and C++ libraries', libzip's or platform/os's path-based file
// operations, which follow links and may replace: it goes through platform/os's door
// (OpenFolder.h). The code is read as the compiler reads it (testing/sourceguard/CppTokens.h),
// with the types of the members that the tree's headers it includes declare.

#include "testing/core/KelvanaTest.h"
#include "testing/sourceguard/CppTokens.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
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
    {"platform/mail/AttachmentCopies.cpp", "QTemporaryDir by path",
     "the mail layer's private copies go to a new folder in the user's own temporary folder"},
};

using sourceguard::Token;

// The forbidden forms in tokens, each found where the compiler would see it.
class FormFinder {
public:
    // declarations: the texts of the headers the code includes, whose members it may use.
    explicit FormFinder(const QString& text, const QStringList& declarations = {})
        : tokens_(sourceguard::cppTokens(text))
    {
        resolveAliases();
        for (const QString& header : declarations) {
            FormFinder declared(header);
            declared.collectTyped();
            typed_.insert(declared.typed_);
        }
    }

    // "line: form" for each forbidden form, in the order of the code.
    QStringList find()
    {
        collectTyped();
        for (qsizetype i = 0; i < tokens_.size(); ++i)
            check(i);
        std::stable_sort(found_.begin(), found_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        QStringList lines;
        for (const auto& [at, form] : found_)
            lines << QStringLiteral("%1: %2").arg(tokens_[at].line).arg(form);
        return lines;
    }

private:
    bool name(qsizetype i, const char* text) const
    {
        return i >= 0 && i < tokens_.size() && tokens_[i].kind == Token::Kind::Identifier
               && tokens_[i].text == QLatin1String(text);
    }
    bool punct(qsizetype i, const char* text) const
    {
        return i >= 0 && i < tokens_.size() && tokens_[i].kind == Token::Kind::Punct && tokens_[i].text == QLatin1String(text);
    }
    bool identifier(qsizetype i) const { return i >= 0 && i < tokens_.size() && tokens_[i].kind == Token::Kind::Identifier; }
    QString text(qsizetype i) const { return i >= 0 && i < tokens_.size() ? tokens_[i].text : QString(); }

    void add(qsizetype at, const QString& form) { found_.append({at, form}); }

    // Whether the bracket at open holds an argument.
    bool withArguments(qsizetype open) const { return (punct(open, "(") || punct(open, "{")) && !punct(open + 1, ")") && !punct(open + 1, "}"); }

    // The type at i made with arguments: "T name(…)", "T name{…}", "T(…)", "new T(…)" or "make_unique<T>(…)".
    bool madeWithArguments(qsizetype i) const
    {
        if (punct(i - 1, "<") && (name(i - 2, "make_unique") || name(i - 2, "make_shared")))
            return punct(i + 1, ">") && withArguments(i + 2);
        if (punct(i - 1, "::") || punct(i + 1, "::"))
            return false;
        return withArguments(i + 1) || (identifier(i + 1) && withArguments(i + 2));
    }

    // A type alias ("using F = QFile;", "typedef QFile F;") is the type it names: its uses are
    // written as that type.
    void resolveAliases()
    {
        QHash<QString, QString> aliases;
        for (qsizetype i = 0; i + 3 < tokens_.size(); ++i) {
            qsizetype last = -1;
            QString alias;
            if (name(i, "using") && identifier(i + 1) && punct(i + 2, "=")) {
                alias = text(i + 1);
                for (last = i + 3; last < tokens_.size() && !punct(last + 1, ";"); ++last) {
                }
            } else if (name(i, "typedef")) {
                for (last = i + 1; last < tokens_.size() && !punct(last + 1, ";"); ++last) {
                }
                alias = text(last + 0);
                --last;
            }
            if (alias.isEmpty() || last >= tokens_.size())
                continue;
            while (last > i && !identifier(last))
                --last;
            if (last > i && text(last) != alias)
                aliases.insert(alias, text(last));
        }
        for (Token& token : tokens_)
            if (token.kind == Token::Kind::Identifier && aliases.contains(token.text))
                token.text = aliases.value(token.text);
    }

    // A global, std:: or unqualified call of the C library's function at i (not a member, not
    // a declaration); named with "::" or "std::" it need not be called to be used.
    bool libraryCall(qsizetype i) const
    {
        if (punct(i - 1, "::"))
            return !identifier(i - 2) || name(i - 2, "std");
        if (!punct(i + 1, "("))
            return false;
        if (punct(i - 1, ".") || punct(i - 1, "->") || punct(i - 1, "~"))
            return false;
        if (identifier(i - 1))
            return QStringList{"return", "throw", "else", "do", "co_return", "co_await", "case"}.contains(text(i - 1));
        return !(punct(i - 1, "*") || punct(i - 1, "&") || punct(i - 1, ">"));
    }

    // The variables of the types that take a path in a member call: declared with the type (a
    // value, reference, pointer or smart pointer) or made from it with auto.
    void collectTyped()
    {
        static const QStringList types{"AnsiTextWriter", "QDir", "QImage", "QPixmap", "QPicture"};
        for (qsizetype i = 0; i < tokens_.size(); ++i) {
            if (!identifier(i) || !types.contains(text(i)) || punct(i + 1, "::"))
                continue;
            qsizetype k = i + 1;
            while (punct(k, ">") || punct(k, "*") || punct(k, "&") || punct(k, "&&") || name(k, "const"))
                ++k;
            if (identifier(k) && (punct(k + 1, ";") || punct(k + 1, "=") || punct(k + 1, "(") || punct(k + 1, "{")
                                  || punct(k + 1, ",") || punct(k + 1, ")") || punct(k + 1, "[")))
                typed_.insert(text(k), text(i));
            collectAuto(i, text(i));
        }
        // auto name = QFileInfo(path).dir();
        for (qsizetype i = 0; i < tokens_.size(); ++i)
            if (const qsizetype made = dirMadeAt(i); made >= 0 && punct(made, ";"))
                collectAuto(i, QStringLiteral("QDir"));
    }

    // Gives "auto name = …" around the token at i the type.
    void collectAuto(qsizetype i, const QString& type)
    {
        for (qsizetype b = i - 1; b > 0 && !punct(b, ";") && !punct(b, "{") && !punct(b, "}"); --b)
            if (punct(b, "=") && identifier(b - 1)
                && (name(b - 2, "auto") || ((punct(b - 2, "*") || punct(b - 2, "&")) && name(b - 3, "auto"))))
                typed_.insert(text(b - 1), type);
    }

    void check(qsizetype i)
    {
        const Token& t = tokens_[i];
        if (t.kind == Token::Kind::Header) {
            static const QHash<QString, QString> headers{{"filesystem", "std::filesystem"}, {"experimental/filesystem", "std::filesystem"},
                                                         {"fstream", "std::ofstream"},       {"QSaveFile", "QSaveFile"},
                                                         {"QDirIterator", "QDirIterator"},   {"QLockFile", "QLockFile"}};
            if (headers.contains(t.text))
                add(i, headers[t.text]);
            return;
        }
        if (t.kind != Token::Kind::Identifier)
            return;
        const QString& word = t.text;
        // Mentioned at all.
        static const QStringList anyMention{"QSaveFile", "QDirIterator", "QLockFile"};
        if (anyMention.contains(word))
            add(i, word);
        if (word == u"AT_FDCWD")
            add(i, QStringLiteral("AT_FDCWD"));
        if (name(i - 2, "std") && punct(i - 1, "::")) {
            if (word == u"filesystem")
                add(i, QStringLiteral("std::filesystem"));
            if (QStringList{"ofstream", "ifstream", "fstream", "basic_ofstream", "basic_ifstream", "basic_fstream", "filebuf"}.contains(word))
                add(i, QStringLiteral("std::ofstream"));
        }
        if (QStringList{"zip_open", "zip_source_file", "zip_source_file_create"}.contains(word))
            add(i, QStringLiteral("libzip by path"));
        // Static path operations of QFile and QDir.
        if (punct(i - 1, "::") && (name(i - 2, "QFile") || name(i - 2, "QFileDevice"))) {
            static const QHash<QString, QString> statics{
                {"rename", "QFile::rename"},   {"copy", "QFile::copy"},         {"remove", "QFile::remove"},
                {"resize", "QFile::resize"},   {"moveToTrash", "QFile::moveToTrash"}, {"setPermissions", "QFile::setPermissions"},
                {"link", "QFile::link"},       {"symLinkTarget", "QFile::link"}};
            if (statics.contains(word))
                add(i, statics[word]);
        }
        static const QHash<QString, QString> dirChanges{{"rename", "QDir::rename"},         {"remove", "QDir::remove"},
                                                        {"rmdir", "QDir::remove"},          {"rmpath", "QDir::remove"},
                                                        {"removeRecursively", "QDir::remove"}};
        if (punct(i - 1, "::") && name(i - 2, "QDir") && dirChanges.contains(word))
            add(i, dirChanges[word]);
        // A QDir made for the call: QDir(folder).remove(name), QFileInfo(path).dir().remove(name),
        // QDir::current().remove(name).
        if (const qsizetype made = dirMadeAt(i); made >= 0) {
            if (punct(made, ".") && dirChanges.contains(text(made + 1)) && punct(made + 2, "("))
                add(i, dirChanges[text(made + 1)]);
        }
        // Objects made from a path.
        static const QHash<QString, QString> byPath{{"QFile", "QFile opened by path"},
                                                    {"QTemporaryFile", "QTemporaryFile by path"},
                                                    {"QTemporaryDir", "QTemporaryDir by path"},
                                                    {"QSettings", "QSettings by path"}};
        if (byPath.contains(word) && madeWithArguments(i))
            add(i, byPath[word]);
        // Picture and document writers take a path or "&device" first.
        static const QHash<QString, QString> deviceOrPath{{"QImageWriter", "QImageWriter by path"},
                                                          {"QImageReader", "QImageReader by path"},
                                                          {"QPdfWriter", "QPdfWriter by path"}};
        if (deviceOrPath.contains(word) && madeWithArguments(i) && !punct(madeArguments(i) + 1, "&"))
            add(i, deviceOrPath[word]);
        if ((punct(i - 1, ".") || punct(i - 1, "->")) && punct(i + 1, "(")) {
            if (word == u"setFileName")
                add(i, QStringLiteral("QFile opened by path"));
            if (word == u"setFileTemplate")
                add(i, QStringLiteral("QTemporaryFile by path"));
            if (word == u"setOutputFileName")
                add(i, QStringLiteral("QPrinter::setOutputFileName"));
        }
        if ((word == u"mkpath" || word == u"mkdir") && punct(i + 1, "("))
            add(i, QStringLiteral("QDir::mkpath"));
        if ((word == u"entryList" || word == u"entryInfoList") && punct(i + 1, "("))
            add(i, QStringLiteral("QDir::entryList"));
        // The C library's calls on a path.
        static const QStringList library{
            "open",     "open64",    "creat",     "fopen",     "freopen",  "unlink",   "rename",      "remove",
            "truncate", "chmod",     "chown",     "lchown",    "symlink",  "link",     "rmdir",       "mkfifo",
            "mknod",    "utime",     "utimes",    "lutimes",   "opendir",  "mkstemp",  "mkstemps",    "mkostemp",
            "mkostemps", "mkdtemp",  "setxattr",  "lsetxattr", "getxattr", "lgetxattr", "removexattr", "lremovexattr",
            "listxattr", "llistxattr"};
        if (library.contains(word) && libraryCall(i)) {
            // std::remove of <algorithm> takes a range, not a path.
            if (word != u"remove" || !punct(i + 1, "(") || sourceguard::bracketArguments(tokens_, i + 1).size() == 1)
                add(i, (name(i - 2, "std") ? QStringLiteral("std::") : QStringLiteral("::")) + word);
        }
        // platform/os's own calls on a path.
        static const QStringList osByPath{"openRegularFile", "removeFileAt",      "setReadOnly", "setModificationTime",
                                          "readRegularFile", "readRegularFileEnd", "copyInto"};
        if (osByPath.contains(word) && punct(i + 1, "(") && !punct(i - 1, ".") && !punct(i - 1, "->")
            && (!punct(i - 1, "::") || name(i - 2, "os")))
            add(i, word);
        // The door's copy of a file it reaches by its path, a link on its way followed.
        if (word == u"copyIn" && (punct(i - 1, ".") || punct(i - 1, "->")) && punct(i + 1, "("))
            add(i, QStringLiteral("OpenFolder::copyIn"));
        // Member calls that take a path on a variable or member of a path-taking type, the
        // member also reached through an object ("this->picture_", "w.picture_").
        if ((punct(i + 1, ".") || punct(i + 1, "->")) && typed_.contains(word) && identifier(i + 2) && punct(i + 3, "(")) {
            const QString type = typed_.value(word);
            const QString member = text(i + 2);
            const auto arguments = sourceguard::bracketArguments(tokens_, i + 3);
            if (type == u"AnsiTextWriter" && QStringList{"open", "create", "rewrite"}.contains(member) && arguments.size() == 1)
                add(i, QStringLiteral("AnsiTextWriter by path"));
            if (type == u"QDir" && dirChanges.contains(member))
                add(i, dirChanges[member]);
            if (type != u"AnsiTextWriter" && type != u"QDir" && savedByPath(i + 1))
                add(i, QStringLiteral("QImage::save"));
        }
        // A picture made for the call: QImage(…).save(path), QPixmap::fromImage(…).save(path),
        // widget->grab().save(path), screen->grabWindow(…).save(path).
        static const QStringList pictures{"QImage", "QPixmap", "QPicture", "QBitmap"};
        qsizetype made = -1;
        if (pictures.contains(word) && (punct(i + 1, "(") || punct(i + 1, "{")) && !punct(i - 1, "::"))
            made = sourceguard::closingBracket(tokens_, i + 1) + 1;
        else if (pictures.contains(word) && punct(i + 1, "::") && identifier(i + 2) && punct(i + 3, "("))
            made = sourceguard::closingBracket(tokens_, i + 3) + 1;
        else if ((word == u"grab" || word == u"grabWindow") && (punct(i - 1, ".") || punct(i - 1, "->")) && punct(i + 1, "("))
            made = sourceguard::closingBracket(tokens_, i + 1) + 1;
        if (made >= 0 && savedByPath(made))
            add(i, QStringLiteral("QImage::save"));
    }

    // Where the arguments of the type at i made with arguments open.
    qsizetype madeArguments(qsizetype i) const
    {
        if (punct(i - 1, "<"))
            return i + 2;
        return identifier(i + 1) ? i + 2 : i + 1;
    }

    // After the QDir that the tokens from i make (QDir(…), QDir{…}, QDir::current() and the
    // like, or a QFileInfo's dir() or absoluteDir()), or -1 when they make none.
    qsizetype dirMadeAt(qsizetype i) const
    {
        if (name(i, "QDir") && (punct(i + 1, "(") || punct(i + 1, "{")) && !punct(i - 1, "::"))
            return sourceguard::closingBracket(tokens_, i + 1) + 1;
        if (name(i, "QDir") && punct(i + 1, "::") && identifier(i + 2) && punct(i + 3, "(")
            && QStringList{"current", "home", "root", "temp"}.contains(text(i + 2)))
            return sourceguard::closingBracket(tokens_, i + 3) + 1;
        if ((name(i, "dir") || name(i, "absoluteDir")) && (punct(i - 1, ".") || punct(i - 1, "->")) && punct(i + 1, "(")
            && punct(i + 2, ")"))
            return i + 3;
        return -1;
    }

    // Whether the calls from at on a picture (".scaled(…).save(…)") end in a save or load
    // by path: a picture saved to or loaded from a device passes "&device".
    bool savedByPath(qsizetype at) const
    {
        for (qsizetype k = at; (punct(k, ".") || (k == at && punct(k, "->"))) && identifier(k + 1) && punct(k + 2, "(");) {
            if (name(k + 1, "save") || name(k + 1, "load")) {
                const auto arguments = sourceguard::bracketArguments(tokens_, k + 2);
                return !arguments.isEmpty() && !punct(arguments.first().first, "&");
            }
            k = sourceguard::closingBracket(tokens_, k + 2) + 1;
        }
        return false;
    }

    QList<Token> tokens_;
    QHash<QString, QString> typed_;  // variable -> its type
    QList<std::pair<qsizetype, QString>> found_;
};

// The forbidden calls in text, as "line: call"; headers are the texts of the headers it includes.
QStringList forbiddenCalls(const QString& text, const QStringList& headers = {})
{
    return FormFinder(text, headers).find();
}

// The texts of the tree's headers that text includes.
QStringList includedHeaders(const QDir& source, const QString& text)
{
    QStringList headers;
    for (const Token& token : sourceguard::cppTokens(text)) {
        if (token.kind != Token::Kind::Header)
            continue;
        QFile header(source.filePath(token.text));
        if (header.open(QIODevice::ReadOnly))
            headers << QString::fromUtf8(header.readAll());
    }
    return headers;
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
        const char* header = "";  // a header the code includes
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
        {"const os::FileBytes bytes = os::readRegularFile(path, 100);", "1: readRegularFile"},
        {"os::copyInto(path, target, os::Placement::Exclusive);", "1: copyInto"},
        {"order.copyIn(document, name);", "1: OpenFolder::copyIn"},
        {"order->copyIn(document, name);", "1: OpenFolder::copyIn"},
        {"os::AnsiTextWriter file;\nfile.create(path);", "2: AnsiTextWriter by path"},
        {"void f(os::AnsiTextWriter& out) { out.rewrite(folderOf(path)); }", "1: AnsiTextWriter by path"},
        {"\n\nQFile::rename(a, b);", "3: QFile::rename"},
        // The C library's calls on a path, in every spelling.
        {"FILE* f = fopen(name, \"w\");", "1: ::fopen"},
        {"::unlink(name);", "1: ::unlink"},
        {"::rename(a, b);", "1: ::rename"},
        {"std::remove(name);", "1: std::remove"},
        {"::truncate(name, 0);", "1: ::truncate"},
        {"::chmod(name, 0644);", "1: ::chmod"},
        {"::symlink(target, name);", "1: ::symlink"},
        {"const int fd = ::openat(AT_FDCWD, name, O_RDONLY);", "1: AT_FDCWD"},
        {"const int fd = open(name, O_RDONLY);", "1: ::open"},
        {"if (!open(name, O_RDONLY)) return;", "1: ::open"},
        // Qt's and platform/os's other ways to a path.
        {"auto f = std::make_shared<QFile>(path);", "1: QFile opened by path"},
        {"QFile::resize(path, 0);", "1: QFile::resize"},
        {"QFile::moveToTrash(path);", "1: QFile::moveToTrash"},
        {"QLockFile lock(path);", "1: QLockFile"},
        {"QTemporaryDir work(folder + \"/XXXXXX\");", "1: QTemporaryDir by path"},
        {"QSettings list(path, QSettings::IniFormat);", "1: QSettings by path"},
        {"QImage picture(100, 100, QImage::Format_RGB32);\npicture.save(path);", "2: QImage::save"},
        {"os::setReadOnly(path, true);", "1: setReadOnly"},
        {"os::setModificationTime(path, when);", "1: setModificationTime"},
        {"auto out = std::make_unique<os::AnsiTextWriter>();\nout->create(path);", "2: AnsiTextWriter by path"},
        {"std::unique_ptr<os::AnsiTextWriter> out;\nout->rewrite(path);", "2: AnsiTextWriter by path"},
        {"QDir dir(folder);\ndir.remove(name);", "2: QDir::remove"},
        {"using Log = QFile;\nLog log(path);", "2: QFile opened by path"},
        {"typedef os::AnsiTextWriter Out;\nOut out;\nout.create(path);", "3: AnsiTextWriter by path"},
        {"const auto drop = &::unlink;", "1: ::unlink"},
        {"#define DROP(name) ::unlink(name)", "1: ::unlink"},
        {"#define OUT(path) QSaveFile out(path)", "1: QSaveFile"},
        // Temporary files, pictures, printers and extended attributes by path; a QDir made for the call.
        {"const int fd = ::mkstemp(name.data());", "1: ::mkstemp"},
        {"char* made = mkdtemp(pattern);", "1: ::mkdtemp"},
        {"QImageWriter writer(path, \"tiff\");", "1: QImageWriter by path"},
        {"return QImageWriter(path).write(picture);", "1: QImageWriter by path"},
        {"QImageReader reader(path);", "1: QImageReader by path"},
        {"QPdfWriter pdf(folder + name);", "1: QPdfWriter by path"},
        {"printer.setOutputFileName(path);", "1: QPrinter::setOutputFileName"},
        {"printer->setOutputFileName(path);", "1: QPrinter::setOutputFileName"},
        {"QFileInfo(p).dir().remove(n);", "1: QDir::remove"},
        {"info.absoluteDir().rename(a, b);", "1: QDir::rename"},
        {"auto folder = QFileInfo(p).dir();\nfolder.remove(n);", "2: QDir::remove"},
        {"QDir::current().remove(n);", "1: QDir::remove"},
        {"QDir{folder}.rmdir(n);", "1: QDir::remove"},
        {"::setxattr(path, \"user.mark\", value, size, 0);", "1: ::setxattr"},
        {"lremovexattr(path, \"user.mark\");", "1: ::lremovexattr"},
        {"QImage(size, QImage::Format_Mono).save(path);", "1: QImage::save"},
        {"QPixmap::fromImage(picture).save(path, \"PNG\");", "1: QImage::save"},
        {"widget->grab().save(path);", "1: QImage::save"},
        {"QImage picture;\npicture.scaled(10, 10).save(path);", "2: QImage::save"},
        // A picture held in a member its header declares, a window's grab on the screen.
        {"void W::keep() { picture_.save(path); }", "1: QImage::save", "class W { QImage picture_; };"},
        {"void W::keep() { this->picture_.save(path); }", "1: QImage::save", "class W { QPixmap picture_; };"},
        {"w->picture_.scaled(10, 10).save(path);", "1: QImage::save", "struct W { std::unique_ptr<QImage> picture_; };"},
        {"QGuiApplication::primaryScreen()->grabWindow(0).save(path);", "1: QImage::save"},
        {"screen->grabWindow(id, 0, 0, 100, 100).save(path, \"PNG\");", "1: QImage::save"},
        // Read as the compiler reads it: literals and comments with quotes, spliced lines.
        {"/* \" */ QFile::remove(a); // \"", "1: QFile::remove"},
        {"x = R\"(\")\"; QFile::remove(a);", "1: QFile::remove"},
        {"c = '\"'; QFile::remove(a);", "1: QFile::remove"},
        {"QFile::\\\nremove(a);", "2: QFile::remove"},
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
        {"x = R\"(QFile::remove(a); \" ::unlink(b);)\";", ""},
        {"const QByteArray name = QFile::encodeName(path);", ""},
        {"names.erase(std::remove(names.begin(), names.end(), x), names.end());", ""},
        {"box->setReadOnly(true);", ""},
        {"QSettings settings;", ""},
        {"QTemporaryDir work;", ""},
        {"QImage picture;\npicture.save(&buffer, \"PNG\");", ""},
        {"QImage(size, QImage::Format_Mono).save(&buffer, \"PNG\");", ""},
        {"void W::keep() { picture_.save(&buffer, \"PNG\"); }", "", "class W { QImage picture_; };"},
        {"void W::keep() { settings_.save(path); }", "", "class W { Settings settings_; };"},
        {"screen->grabWindow(id).save(&buffer, \"PNG\");", ""},
        {"QImageWriter writer(&device, \"tiff\");", ""},
        {"QPdfWriter pdf(&buffer);", ""},
        {"const QString folder = QFileInfo(p).dir().path();", ""},
        {"const QStringList formats = QImageWriter::supportedImageFormats();", ""},
        {"::fsetxattr(fd, \"user.mark\", value, size, 0);", ""},
        {"bool open(const QString& path);", ""},
        {"std::unique_ptr<QFile> file;", ""},
    };
    for (const Case& c : cases) {
        const QStringList headers = *c.header ? QStringList{QString::fromUtf8(c.header)} : QStringList();
        EXPECT_EQ(forbiddenCalls(QString::fromUtf8(c.code), headers).join(u'|').toStdString(), c.expected) << c.code;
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
            const QString code = QString::fromUtf8(text.readAll());
            for (const QString& finding : forbiddenCalls(code, includedHeaders(source, code))) {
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
