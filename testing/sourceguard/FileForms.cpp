#include "testing/sourceguard/FileForms.h"

#include "testing/sourceguard/CppTokens.h"
#include "testing/sourceguard/FunctionNames.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <memory>

namespace sourceguard {

namespace {

// The forms in tokens, each found where the compiler would see it.
class FormFinder {
public:
    // declarations: the texts of the headers the code includes, whose members it may use.
    explicit FormFinder(const QString& text, const QStringList& declarations = {})
        : tokens_(cppTokens(text))
    {
        resolveAliases();
        // A header is read once for all the files that include it.
        static QHash<QString, QHash<QString, QString>> declaredIn;
        for (const QString& header : declarations) {
            if (!declaredIn.contains(header)) {
                FormFinder declared(header);
                declared.collectTyped();
                declaredIn.insert(header, declared.typed_);
            }
            typed_.insert(declaredIn.value(header));
        }
    }

    // "line: form" for each form found, in the order of the code, with the function it stands
    // in after the form (" in function") when inFunction.
    QStringList find(bool inFunction)
    {
        collectTyped();
        collectWritingModes();
        collectFlagVariables();
        for (qsizetype i = 0; i < tokens_.size(); ++i)
            check(i);
        std::stable_sort(found_.begin(), found_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        const QList<FunctionBody> bodies = inFunction ? functionBodies(tokens_) : QList<FunctionBody>();
        QStringList lines;
        for (const auto& [at, form] : found_)
            lines << QStringLiteral("%1: %2").arg(tokens_[at].line).arg(form)
                         + (inFunction ? QStringLiteral(" in ") + functionAt(bodies, at) : QString());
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
        static const QStringList expressionWords{"return", "throw", "else", "do", "co_return", "co_await", "case"};
        if (punct(i - 1, "::"))
            return !identifier(i - 2) || name(i - 2, "std") || expressionWords.contains(text(i - 2));
        if (!punct(i + 1, "("))
            return false;
        if (punct(i - 1, ".") || punct(i - 1, "->") || punct(i - 1, "~"))
            return false;
        if (identifier(i - 1))
            return expressionWords.contains(text(i - 1));
        return !(punct(i - 1, "*") || punct(i - 1, "&") || punct(i - 1, ">"));
    }

    // The variables of the types that take a path in a member call: declared with the type (a
    // value, reference, pointer or smart pointer) or made from it with auto.
    void collectTyped()
    {
        static const QStringList types{"AnsiTextWriter", "QDir",        "QImage",    "QPixmap",      "QPicture",
                                       "QFile",          "QTemporaryFile", "QFileDevice", "QIODevice", "QImageWriter",
                                       "QBuffer",        "QProcess",    "QLocalSocket", "QTcpSocket", "QUdpSocket",
                                       "QSslSocket",     "QAbstractSocket", "QNetworkReply"};
        for (qsizetype i = 0; i < tokens_.size(); ++i) {
            if (!identifier(i) || !types.contains(text(i)) || punct(i + 1, "::"))
                continue;
            qsizetype k = i + 1;
            while (punct(k, ">") || punct(k, "*") || punct(k, "&") || punct(k, "&&") || name(k, "const"))
                ++k;
            if (identifier(k) && (punct(k + 1, ";") || punct(k + 1, "=") || punct(k + 1, "(") || punct(k + 1, "{")
                                  || punct(k + 1, ",") || punct(k + 1, ")") || punct(k + 1, "[") || punct(k + 1, ":")))
                typed_.insert(text(k), text(i));
            collectAuto(i, text(i));
        }
        // auto name = QFileInfo(path).dir();
        for (qsizetype i = 0; i < tokens_.size(); ++i)
            if (const qsizetype made = dirMadeAt(i); made >= 0 && punct(made, ";"))
                collectAuto(i, QStringLiteral("QDir"));
    }

    // The variables that hold an open mode that may write: declared with a device's mode type
    // (its value is not read here), or given a value that names a mode that writes.
    void collectWritingModes()
    {
        for (qsizetype i = 0; i < tokens_.size(); ++i) {
            if (!identifier(i))
                continue;
            if ((name(i, "OpenMode") || name(i, "OpenModeFlag")) && identifier(i + 1) && !punct(i + 2, "::"))
                writingModes_.insert(text(i + 1));
            if (!(punct(i + 1, "=") || punct(i + 1, "|=") || ((punct(i + 1, "(") || punct(i + 1, "{")) && identifier(i - 1))))
                continue;
            const qsizetype end = punct(i + 1, "=") || punct(i + 1, "|=") ? statementEnd(i + 2) : closingBracket(tokens_, i + 1);
            for (qsizetype k = i + 2; k < end; ++k)
                if (writingFlag(k) || (identifier(k) && writingModes_.contains(text(k)))) {
                    writingModes_.insert(text(i));
                    break;
                }
        }
    }

    // The variables given open(2)'s flags ("const int flags = O_WRONLY | O_CREAT;"), each with
    // whether its value may write: a flag that writes, or a value not read here, joined in.
    void collectFlagVariables()
    {
        for (qsizetype i = 0; i < tokens_.size(); ++i) {
            // "flags |= O_APPEND" reads as "|" and "=".
            const bool joined = punct(i + 1, "|") && punct(i + 2, "=");
            if (!identifier(i) || !(punct(i + 1, "=") || joined || (punct(i + 1, "{") && identifier(i - 1))))
                continue;
            const qsizetype begin = joined ? i + 3 : i + 2;
            const qsizetype end = punct(i + 1, "{") ? closingBracket(tokens_, i + 1) : statementEnd(begin);
            if (!spellsFlag({begin, end}))
                continue;
            flagVariables_.insert(text(i), flagVariables_.value(text(i)) || writingFlags(begin, end));
        }
    }

    // The end of the expression that begins at i: its ";" or the bracket that closes around it.
    qsizetype statementEnd(qsizetype i) const
    {
        for (qsizetype k = i; k < tokens_.size(); ++k) {
            if (punct(k, ";") || punct(k, ")") || punct(k, "}") || punct(k, "]") || punct(k, ","))
                return k;
            if (punct(k, "(") || punct(k, "{") || punct(k, "["))
                k = closingBracket(tokens_, k);
        }
        return tokens_.size();
    }

    // Whether the token at k names an open mode of a device that writes: "QIODevice::WriteOnly".
    bool writingFlag(qsizetype k) const
    {
        static const QStringList modes{"WriteOnly", "ReadWrite", "Append", "Truncate", "NewOnly"};
        static const QStringList owners{"QIODevice", "QIODeviceBase", "QFile",     "QFileDevice",
                                        "QSaveFile", "QTemporaryFile", "OpenModeFlag"};
        return identifier(k) && modes.contains(text(k)) && punct(k - 1, "::") && owners.contains(text(k - 2));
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
        if (t.kind == Token::Kind::String) {
            checkStatementText(i);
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
            if (word != u"remove" || !punct(i + 1, "(") || bracketArguments(tokens_, i + 1).size() == 1)
                add(i, (name(i - 2, "std") ? QStringLiteral("std::") : QStringLiteral("::")) + word);
        }
        // platform/os's own calls on a path.
        static const QStringList osByPath{"openRegularFile", "removeFileAt",      "setReadOnly", "setModificationTime",
                                          "readRegularFile", "readRegularFileEnd", "copyInto"};
        if (osByPath.contains(word) && punct(i + 1, "(") && !punct(i - 1, ".") && !punct(i - 1, "->")
            && (!punct(i - 1, "::") || name(i - 2, "os")))
            add(i, word);
        // A file made noted by its path, its folder opened at the call.
        if (word == u"noteAt" && punct(i - 1, "::") && name(i - 2, "MadeFile") && punct(i + 1, "("))
            add(i, QStringLiteral("MadeFile::noteAt"));
        // The door's copy of a file it reaches by its path, a link on its way followed.
        if (word == u"copyIn" && (punct(i - 1, ".") || punct(i - 1, "->")) && punct(i + 1, "("))
            add(i, QStringLiteral("OpenFolder::copyIn"));
        // A private output placed by its target's path, its folder opened at the call.
        if (word == u"placeAt" && (punct(i - 1, ".") || punct(i - 1, "->")) && punct(i + 1, "("))
            add(i, QStringLiteral("PrivateOutput::placeAt"));
        // Member calls that take a path on a variable or member of a path-taking type, the
        // member also reached through an object ("this->picture_", "w.picture_").
        if ((punct(i + 1, ".") || punct(i + 1, "->")) && typed_.contains(word) && identifier(i + 2) && punct(i + 3, "(")) {
            const QString type = typed_.value(word);
            const QString member = text(i + 2);
            const auto arguments = bracketArguments(tokens_, i + 3);
            if (type == u"AnsiTextWriter" && QStringList{"open", "create", "rewrite"}.contains(member) && arguments.size() == 1)
                add(i, QStringLiteral("AnsiTextWriter by path"));
            if (type == u"QDir" && dirChanges.contains(member))
                add(i, dirChanges[member]);
            if (pictureTypes().contains(type))
                pictureByPath(i, i + 1);
            if (type == u"QImageWriter" && member == u"setFileName")
                add(i, QStringLiteral("QImageWriter by path"));
        }
        // A picture made for the call: QImage(…).save(path), QPixmap::fromImage(…).save(path),
        // widget->grab().save(path), screen->grabWindow(…).save(path).
        qsizetype made = -1;
        if (pictureTypes().contains(word) && (punct(i + 1, "(") || punct(i + 1, "{")) && !punct(i - 1, "::"))
            made = closingBracket(tokens_, i + 1) + 1;
        else if (pictureTypes().contains(word) && punct(i + 1, "::") && identifier(i + 2) && punct(i + 3, "("))
            made = closingBracket(tokens_, i + 3) + 1;
        else if ((word == u"grab" || word == u"grabWindow") && (punct(i - 1, ".") || punct(i - 1, "->")) && punct(i + 1, "("))
            made = closingBracket(tokens_, i + 1) + 1;
        if (made >= 0)
            pictureByPath(i, made);
        if (word == u"open" && (punct(i - 1, ".") || punct(i - 1, "->")) && punct(i + 1, "(") && opensForWriting(i))
            add(i, QStringLiteral("opened for writing"));
        checkWrites(i);
    }

    static const QStringList& pictureTypes()
    {
        static const QStringList types{"QImage", "QPixmap", "QPicture", "QBitmap"};
        return types;
    }
    // The type of the object whose member the token at i is: a variable or member of a type
    // the guard knows ("file.open", "this->log_.open"), a file made for the call
    // ("QFile(path).open"); empty for another (a call's result, an element, a type from elsewhere).
    QString objectType(qsizetype i) const
    {
        const qsizetype object = i - 2;
        if (identifier(object) && typed_.contains(text(object)))
            return typed_.value(text(object));
        if (punct(object, ")") || punct(object, "}")) {
            qsizetype open = object;
            for (int depth = 0; open >= 0; --open) {
                if (punct(open, ")") || punct(open, "}"))
                    ++depth;
                else if ((punct(open, "(") || punct(open, "{")) && --depth == 0)
                    break;
            }
            if (identifier(open - 1) && !punct(open - 2, "::") && !punct(open - 2, ".") && !punct(open - 2, "->")
                && deviceTypes().contains(text(open - 1)))
                return text(open - 1);
        }
        return {};
    }

    // The devices that are files, or may be: a device's own open then opens a file.
    static const QStringList& deviceTypes()
    {
        static const QStringList types{"QFile", "QTemporaryFile", "QFileDevice", "QIODevice"};
        return types;
    }

    // Whether the member open at i opens its device for writing. On a file or a device that
    // may be one, any mode but one that only reads writes (a mode held in a variable among
    // them), and a temporary file's open() reads and writes; on an object of another type, or
    // one reached through a call or an element, a mode of a device that writes, spelled or
    // held in a variable. A buffer, a process and a socket write no file.
    bool opensForWriting(qsizetype i) const
    {
        static const QStringList memory{"QBuffer",    "QProcess",   "QLocalSocket",    "QTcpSocket",
                                        "QUdpSocket", "QSslSocket", "QAbstractSocket", "QNetworkReply"};
        const QString type = objectType(i);
        if (memory.contains(type))
            return false;
        const auto arguments = bracketArguments(tokens_, i + 1);
        if (deviceTypes().contains(type)) {
            if (arguments.isEmpty())
                return type == u"QTemporaryFile";
            // open(mode), open(descriptor or FILE*, mode, …)
            const auto [begin, end] = arguments.size() == 1 ? arguments[0] : arguments[1];
            static const QStringList reading{"QIODevice",   "QIODeviceBase", "QFile",    "QFileDevice",
                                             "QTemporaryFile", "OpenModeFlag", "OpenMode", "ReadOnly",
                                             "Text",        "Unbuffered",    "ExistingOnly"};
            for (qsizetype k = begin; k < end; ++k)
                if (identifier(k) && !reading.contains(text(k)))
                    return true;
            return false;
        }
        const qsizetype close = closingBracket(tokens_, i + 1);
        for (qsizetype k = i + 2; k < close; ++k)
            if (writingFlag(k) || (identifier(k) && writingModes_.contains(text(k))))
                return true;
        return false;
    }

    // Whether the argument [begin, end) names a flag that writes (O_WRONLY, O_RDWR, O_CREAT, …)
    // or cannot be read here (a variable, a call): a value the code does not spell may write.
    bool writingFlags(qsizetype begin, qsizetype end) const
    {
        static const QStringList reading{"O_RDONLY", "O_CLOEXEC", "O_NOFOLLOW", "O_NONBLOCK", "O_DIRECTORY",
                                         "O_NOCTTY", "O_PATH",    "O_NOATIME",  "O_LARGEFILE"};
        for (qsizetype k = begin; k < end; ++k)
            if (identifier(k) && !reading.contains(text(k))
                && !(flagVariables_.contains(text(k)) && !flagVariables_.value(text(k))))
                return true;
        return false;
    }

    // Whether the argument names one of open(2)'s flags, or a variable given them.
    bool spellsFlag(const std::pair<qsizetype, qsizetype>& argument) const
    {
        for (qsizetype k = argument.first; k < argument.second; ++k)
            if (identifier(k) && (text(k).startsWith(QLatin1String("O_")) || flagVariables_.contains(text(k))))
                return true;
        return false;
    }

    // The writes of a file by another road than the one writer: open(2) and fopen(3) for
    // writing, renames of the C library, libxlsxwriter given a path.
    void checkWrites(qsizetype i)
    {
        const QString& word = tokens_[i].text;
        const bool called = punct(i + 1, "(") && libraryCall(i);
        static const QHash<QString, int> opens{{"open", 1}, {"open64", 1}, {"openat", 2}, {"openat64", 2}};
        if (opens.contains(word) && called) {
            const auto arguments = bracketArguments(tokens_, i + 1);
            const int flags = opens.value(word);
            // Unqualified, a call is open(2)'s when its flags say so (a member open() does not).
            const bool system = punct(i - 1, "::") || (arguments.size() > flags && spellsFlag(arguments[flags]));
            if (system && arguments.size() > flags && writingFlags(arguments[flags].first, arguments[flags].second))
                add(i, QStringLiteral("::open for writing"));
        }
        const bool fopens = word == u"fopen" || word == u"fopen64" || word == u"freopen";
        if (fopens && called) {
            const auto arguments = bracketArguments(tokens_, i + 1);
            const bool literal = arguments.size() > 1 && arguments[1].second == arguments[1].first + 1
                                 && tokens_[arguments[1].first].kind == Token::Kind::String;
            const QString mode = literal ? tokens_[arguments[1].first].text : QString();
            if (!literal || mode.contains(u'w') || mode.contains(u'a') || mode.contains(u'+'))
                add(i, QStringLiteral("fopen for writing"));
        } else if (fopens && !punct(i + 1, "(") && !punct(i - 1, ".") && !punct(i - 1, "->")
                   && (!punct(i - 1, "::") || !identifier(i - 2) || name(i - 2, "std"))) {
            // Named without a call: its address taken, a pointer given it, a macro standing
            // for it; the mode it opens with is not read here.
            add(i, QStringLiteral("fopen for writing"));
        }
        // A system call made by its number: those that make, change, rename, link or remove a
        // file, and one whose number the text does not spell.
        if (word == u"syscall" && called) {
            static const QStringList changing{"open",   "openat",    "openat2",    "creat",   "unlink",  "unlinkat",
                                              "rename", "renameat",  "renameat2",  "link",    "linkat",  "symlink",
                                              "symlinkat", "rmdir",  "truncate",   "mknod",   "mknodat"};
            const auto arguments = bracketArguments(tokens_, i + 1);
            const bool spelled = !arguments.isEmpty() && arguments[0].second == arguments[0].first + 1
                                 && identifier(arguments[0].first);
            QString call = spelled ? text(arguments[0].first) : QString();
            for (const char* prefix : {"SYS_", "__NR_"})
                if (call.startsWith(QLatin1String(prefix)))
                    call = call.mid(qstrlen(prefix));
            if (!spelled || call == text(arguments[0].first))
                add(i, QStringLiteral("syscall by number"));
            else if (changing.contains(call))
                add(i, QStringLiteral("syscall ") + call);
        }
        if ((word == u"renameat" || word == u"renameat2") && called)
            add(i, QStringLiteral("::") + word);
        if ((word == u"workbook_new" || word == u"workbook_new_opt") && punct(i + 1, "("))
            add(i, QStringLiteral("libxlsxwriter by path"));
        // A program's output into a file by path; the null device writes nothing.
        if ((word == u"setStandardOutputFile" || word == u"setStandardErrorFile") && punct(i + 1, "(")
            && !(name(i + 2, "QProcess") && punct(i + 3, "::") && name(i + 4, "nullDevice")))
            add(i, QStringLiteral("QProcess output by path"));
    }

    // A database copied into a file by SQL ("VACUUM INTO 'file'") or one attached, which SQLite
    // makes where none stands ("ATTACH DATABASE 'file' AS x"): a literal that says so, or one
    // whose VACUUM or ATTACH is followed by a part joined to it or filled into it.
    void checkStatementText(qsizetype i)
    {
        static const QRegularExpression into(QStringLiteral(R"(\bvacuum\s+(into\b|%\d))"),
                                             QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression open(QStringLiteral(R"(\bvacuum\s*$)"), QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression attach(QStringLiteral(R"(\battach\s+(database\s+)?(['"?:@$]|%\d))"),
                                               QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression attachOpen(QStringLiteral(R"(\battach(\s+database)?\s*$)"),
                                                   QRegularExpression::CaseInsensitiveOption);
        const QString& literal = tokens_[i].text;
        qsizetype next = i + 1;
        while (punct(next, ")") && next < i + 3)  // QStringLiteral("VACUUM ") + …
            ++next;
        const bool joined = punct(next, "+") || punct(next, "%") || punct(next, "+=");
        if (into.match(literal).hasMatch() || (open.match(literal).hasMatch() && joined))
            add(i, QStringLiteral("VACUUM INTO"));
        if (attach.match(literal).hasMatch() || (attachOpen.match(literal).hasMatch() && joined))
            add(i, QStringLiteral("ATTACH"));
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
            return closingBracket(tokens_, i + 1) + 1;
        if (name(i, "QDir") && punct(i + 1, "::") && identifier(i + 2) && punct(i + 3, "(")
            && QStringList{"current", "home", "root", "temp"}.contains(text(i + 2)))
            return closingBracket(tokens_, i + 3) + 1;
        if ((name(i, "dir") || name(i, "absoluteDir")) && (punct(i - 1, ".") || punct(i - 1, "->")) && punct(i + 1, "(")
            && punct(i + 2, ")"))
            return i + 3;
        return -1;
    }

    // Notes at i a save or load by path that the calls from at on a picture end in
    // (".scaled(…).save(…)"): a picture saved to or loaded from a device passes "&device".
    void pictureByPath(qsizetype i, qsizetype at)
    {
        for (qsizetype k = at; (punct(k, ".") || (k == at && punct(k, "->"))) && identifier(k + 1) && punct(k + 2, "(");) {
            if (name(k + 1, "save") || name(k + 1, "load")) {
                const auto arguments = bracketArguments(tokens_, k + 2);
                if (!arguments.isEmpty() && !punct(arguments.first().first, "&"))
                    add(i, name(k + 1, "save") ? QStringLiteral("QImage::save") : QStringLiteral("QImage::load"));
                return;
            }
            k = closingBracket(tokens_, k + 2) + 1;
        }
    }

    QList<Token> tokens_;
    QHash<QString, QString> typed_;  // variable -> its type
    QSet<QString> writingModes_;     // variables that hold an open mode that may write
    QHash<QString, bool> flagVariables_;  // variables given open(2)'s flags -> whether they may write
    QList<std::pair<qsizetype, QString>> found_;
};


// The forms of each set: those an operation on a path makes, and those that write a file.
// The writes that always write, rename, link or remove whatever the call's shape (a
// QSaveFile, a rename, a QImage saved by name) the file-write guard reads from the objects
// the compiler made; the text shows it the modes a file is opened with.
const QSet<QString>& writeForms()
{
    static const QSet<QString> forms{
        "opened for writing",  "fopen for writing",     "::open for writing",          "std::filesystem",
        "QImageWriter by path", "QPdfWriter by path",   "QPrinter::setOutputFileName", "QSettings by path",
        "libxlsxwriter by path", "libzip by path",      "AnsiTextWriter by path",      "QProcess output by path",
        "VACUUM INTO",           "ATTACH",
    };
    return forms;
}

// The forms added for the writes alone, which the shared folders' guard leaves to the others.
const QSet<QString>& writeOnlyForms()
{
    static const QSet<QString> forms{"opened for writing", "fopen for writing",     "::open for writing",
                                     "::renameat",         "::renameat2",           "libxlsxwriter by path",
                                     "QProcess output by path", "VACUUM INTO",      "ATTACH"};
    return forms;
}

}  // namespace

QStringList fileForms(const QString& text, FileForms set, const QStringList& headers, bool inFunction)
{
    QStringList found;
    for (const QString& line : FormFinder(text, headers).find(inFunction)) {
        QString form = line.section(QStringLiteral(": "), 1);
        if (inFunction)
            form = form.section(QStringLiteral(" in "), 0, 0);
        // A system call made by its number that may change a file is a write of its own kind.
        const bool syscall = form.startsWith(QLatin1String("syscall "));
        const bool wanted = set == FileForms::Writes ? writeForms().contains(form) || syscall
                                                     : !writeOnlyForms().contains(form) && !syscall;
        if (wanted)
            found << line;
    }
    return found;
}

HeaderSource treeHeaders(const QDir& source)
{
    // Each header is read once for all the files that include it.
    auto read = std::make_shared<QHash<QString, std::optional<QString>>>();
    return [source, read](const QString& name) -> std::optional<QString> {
        if (const auto known = read->constFind(name); known != read->constEnd())
            return *known;
        QFile header(source.filePath(name));
        std::optional<QString> text;
        if (header.open(QIODevice::ReadOnly))
            text = QString::fromUtf8(header.readAll());
        return *read->insert(name, text);
    };
}

HeaderSource headersOf(const QHash<QString, QString>& tree)
{
    return [tree](const QString& name) -> std::optional<QString> {
        if (!tree.contains(name))
            return std::nullopt;
        return tree.value(name);
    };
}

QStringList includedHeaders(const QString& text, const HeaderSource& headers)
{
    // The names a text includes, read once for every text that includes the same header.
    static QHash<QString, QStringList> includesOf;
    const auto includes = [](const QString& code) {
        if (const auto known = includesOf.constFind(code); known != includesOf.constEnd())
            return *known;
        QStringList names;
        for (const Token& token : cppTokens(code))
            if (token.kind == Token::Kind::Header)
                names << token.text;
        return *includesOf.insert(code, names);
    };
    QStringList texts;
    QSet<QString> seen;
    QStringList waiting{text};
    while (!waiting.isEmpty()) {
        const QString next = waiting.takeFirst();
        for (const QString& name : includes(next)) {
            if (seen.contains(name))
                continue;
            seen.insert(name);
            if (const std::optional<QString> header = headers(name)) {
                texts << *header;
                waiting << *header;
            }
        }
    }
    return texts;
}

}  // namespace sourceguard
