// Every file a user keeps or a program reads back is written by platform/os's one writer
// (NewFile, StagedFiles, the door's create, replace, publish, copies and removals): every
// write checked, the bytes flushed, the file closed with its result checked, then renamed and
// its folder flushed, so that a full disk or a crash leaves the old file whole. Production
// code outside those writers writes, replaces, renames, links or removes no file by another
// road; the few that remain are named below, each by the function that calls, with its reason.
//
// The guard reads what the compiler resolved: for the calls that always write, rename, link
// or remove (a QFile's rename, copy and removal, a QSaveFile, the C library's renames, links
// and removals, a std::ofstream, a picture saved by name, …), the symbols each production
// object references (testing/sourceguard/ObjectSymbols.h), whatever the call's shape, traced
// back to the function of the source that calls; for what a symbol cannot tell (the mode a
// file is opened with, also through a macro, a pointer or flags held in a variable, a writer
// given a path, a system call made by its number, SQL that copies a database out or attaches
// one), the text as the compiler reads it (testing/sourceguard/FileForms.h).

#include "testing/core/KelvanaTest.h"
#include "testing/sourceguard/CppTokens.h"
#include "testing/sourceguard/FileForms.h"
#include "testing/sourceguard/FormScan.h"
#include "testing/sourceguard/FunctionNames.h"
#include "testing/sourceguard/ObjectSymbols.h"
#include "testing/sourceguard/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace {

using sourceguard::AllowedForm;
using sourceguard::BuiltObject;
using sourceguard::Found;
using sourceguard::ScanResult;

// The folders of production code.
const QStringList kScannedFolders{QStringLiteral("platform"), QStringLiteral("common"), QStringLiteral("brenvik"),
                                  QStringLiteral("tormida"), QStringLiteral("quandor"), QStringLiteral("scripts")};

// platform/os's writers: the one writer and the door, whose own system calls these are.
const QStringList kWriters{
    QStringLiteral("platform/os/NewFile.cpp"),         QStringLiteral("platform/os/StagedFiles.cpp"),
    QStringLiteral("platform/os/OpenFolder.cpp"),      QStringLiteral("platform/os/NoReplaceRename.cpp"),
    QStringLiteral("platform/os/NoReplaceRename.h"),   QStringLiteral("platform/os/FileCopy.cpp"),
    QStringLiteral("platform/os/OpenedCopies.cpp"),    QStringLiteral("platform/os/AnsiTextFile.cpp"),
    QStringLiteral("platform/os/MadeFile.cpp"),        QStringLiteral("platform/os/PrivateCopy.cpp"),
};

// Sources of the production folders that only test programs compile: hooks and stand-ins of
// the tests.
const QStringList kTestOnly{
    QStringLiteral("platform/cad/CopyMarkRefusal.cpp"),   QStringLiteral("quandor/shell/QuandorTestHooks.cpp"),
    QStringLiteral("tormida/browser/BrowserTestHooks.cpp"), QStringLiteral("tormida/mainwindow/MainWindowTestHooks.cpp"),
};

// Whether file is none of the production code the guard holds to the one writer: a test or
// test support, a test program's own source or one of platform/os's writers.
bool skipped(const QString& file)
{
    return sourceguard::isTestSupport(file) || kTestOnly.contains(file) || kWriters.contains(file);
}

// A function that writes, renames or removes a file by another road, with its reason.
const AllowedForm kAllowed[] = {
    // Lock files: opened to hold a lock, nothing written into them.
    {"platform/cad/LockedFile.cpp", "::open for writing in cad::LockedFile::open",
     "opens a document to hold its write lock; its bytes go by NewFile"},
    {"platform/db/WriteTurn.cpp", "::open for writing in db::WriteTurn::open",
     "the lock file of the database's writers: nothing is written into it"},
    {"platform/db/WriteTurn.cpp", "::unlink in db::WriteTurn::~WriteTurn",
     "the writers' lock file goes with the last writer, who holds its every lock and finds the name still naming "
     "the file it holds"},
    {"platform/db/BesideFiles.cpp", "::open for writing in db::beside_files::prepare",
     "makes the database's rollback journal empty, with the database's group and mode, just before SQLite opens "
     "it to write it itself; nothing is written into it here"},
    {"platform/os/FileLock.cpp", "::open for writing in os::FileLock::FileLock", "a lock file: nothing is written into it"},
    {"platform/os/InstanceLock.cpp", "::open for writing in os::InstanceLock::take",
     "a lock file: nothing is written into it"},
    // Leftovers and files a writer made itself, removed again.
    {"platform/cad/LockedFile.cpp", "::open for writing in cad::LockedFile::removeLeftovers",
     "opens a leftover beside a document to take its write lock, which a writer still at work holds; nothing is "
     "written into it"},
    {"platform/cad/LockedFile.cpp", "::unlinkat in cad::LockedFile::removeLeftovers",
     "removes a leftover temporary file of a document's write that no writer holds locked, by its name in the "
     "folder the door opened"},
    {"platform/os/WindowEntry.cpp", "QFile::remove in os::removeWindowEntry",
     "a program's own window entry in the user's own folder, removed under the entries' lock while it still names "
     "this very process"},
    {"platform/db/Database.cpp", "opened for writing in db::Database::Database",
     "makes a new, empty database file only where none stands; SQLite writes and flushes it itself"},
    {"platform/db/Database.cpp", "QFile::remove in db::Database::Database",
     "the new, empty database file made a moment before goes again when it cannot be opened as a database"},
    {"scripts/dbtool/OfficeSettings.cpp", "QDir::remove in tools::createOfficeDatabase",
     "the order directory made for a database that could not be made goes again, only when still empty"},
    // Writers that a library or SQLite takes a path for.
    {"platform/office/XlsxWorkbook.cpp", "libxlsxwriter by path in office::XlsxWorkbook::XlsxWorkbook",
     "the library writes into the workbook's private folder; save() reads it back whole and puts it in place by "
     "the door's replace"},
    {"quandor/import/EventProtocol.cpp", "AnsiTextWriter by path in dbimport::OpenEventProtocol",
     "the event protocol, a log in the user's own folder whose every line reaches the file as it is written"},
    // The demo's and the tests' own files.
    {"platform/cad/SampleDocuments.cpp", "opened for writing in cad::writeAdditionalDocument",
     "the sample documents of the demo and the tests, written into a fresh folder of their own"},
    {"platform/cad/Session.cpp", "opened for writing in cad::Session::interceptPrint",
     "test support: a print made to break leaves its begun file, as a printer driver ended in its job would"},
    {"common/orders/GoldenFile.h", "opened for writing in matchesGolden",
     "test support: keeps a test's output beside its golden file"},
    {"brenvik/naming/name_reserver.cpp", "QFile::copy in Maker::revisionOrCopy",
     "test support: a helper program of the naming tests"},
};

// The probe of the roads around the writers, and where the guard reads it as standing.
const char kProbeSource[] = "testing/sourceguard/FileWriteProbe.cpp";
const char kProbePlace[] = "platform/db/FileWriteProbe.cpp";

// Whether file is production code the guard holds to the one writer.
bool guarded(const QString& file)
{
    return std::any_of(kScannedFolders.begin(), kScannedFolders.end(),
                       [&](const QString& folder) { return file.startsWith(folder + u'/'); })
           && !skipped(file);
}

// The form of a symbol from outside that always writes, renames, links or removes a file,
// or empty for another.
QString symbolForm(const QString& symbol)
{
    static const QHash<QString, QString> functions{
        {"QFile::rename", "QFile::rename"},
        {"QTemporaryFile::rename", "QFile::rename"},
        {"QFile::copy", "QFile::copy"},
        {"QFile::remove", "QFile::remove"},
        {"QFile::moveToTrash", "QFile::remove"},
        {"QFile::link", "QFile::link"},
        {"QFile::resize", "QFile::resize"},
        {"QFileDevice::resize", "QFile::resize"},
        {"QTemporaryFile::createNativeFile", "QTemporaryFile::createNativeFile"},
        {"QDir::rename", "QDir::rename"},
        {"QDir::remove", "QDir::remove"},
        {"QDir::removeRecursively", "QDir::remove"},
        {"QDir::rmdir", "QDir::remove"},
        {"QDir::rmpath", "QDir::remove"},
        {"rename", "::rename"},
        {"renameat", "::renameat"},
        {"renameat2", "::renameat2"},
        {"link", "::link"},
        {"linkat", "::linkat"},
        {"symlink", "::symlink"},
        {"symlinkat", "::symlinkat"},
        {"unlink", "::unlink"},
        {"unlinkat", "::unlinkat"},
        {"remove", "::remove"},
        {"rmdir", "::rmdir"},
        {"creat", "::creat"},
        {"creat64", "::creat"},
        {"truncate", "::truncate"},
        {"truncate64", "::truncate"},
        {"mkstemp", "::mkstemp"},
        {"mkstemp64", "::mkstemp"},
        {"mkstemps", "::mkstemp"},
        {"mkstemps64", "::mkstemp"},
        {"mkostemp", "::mkstemp"},
        {"mkostemp64", "::mkstemp"},
        {"mkostemps", "::mkstemp"},
        {"mkostemps64", "::mkstemp"},
        {"sqlite3_backup_init", "sqlite3_backup_init"},
        {"gsf_output_stdio_new", "gsf_output_stdio_new"},
        {"gsf_output_stdio_new_full", "gsf_output_stdio_new"},
        // <filesystem>'s changes, also where a header brings it (<QFile> does) and a call
        // reaches it by its argument's type.
        {"std::filesystem::remove", "std::filesystem"},
        {"std::filesystem::remove_all", "std::filesystem"},
        {"std::filesystem::rename", "std::filesystem"},
        {"std::filesystem::copy", "std::filesystem"},
        {"std::filesystem::copy_file", "std::filesystem"},
        {"std::filesystem::copy_symlink", "std::filesystem"},
        {"std::filesystem::create_hard_link", "std::filesystem"},
        {"std::filesystem::create_symlink", "std::filesystem"},
        {"std::filesystem::create_directory_symlink", "std::filesystem"},
        {"std::filesystem::resize_file", "std::filesystem"},
    };
    // Every member of these writes (a stream of <fstream> that may write among them).
    static const QHash<QString, QString> classes{{"QSaveFile", "QSaveFile"},
                                                 {"QTextDocumentWriter", "QTextDocumentWriter"},
                                                 {"std::basic_ofstream", "std::ofstream"},
                                                 {"std::basic_fstream", "std::ofstream"}};
    // A picture saved to a file by its name; one saved to a device passes.
    static const QStringList pictures{"QImage::save", "QPixmap::save", "QPicture::save"};
    const QString function = sourceguard::symbolFunction(symbol);
    if (functions.contains(function))
        return functions.value(function);
    for (auto c = classes.begin(); c != classes.end(); ++c)
        if (function == c.key() || function.startsWith(c.key() + QStringLiteral("::")))
            return c.value();
    if (pictures.contains(function) && symbol.contains(QLatin1String("::save(QString const&")))
        return function;
    return {};
}

// How a call of a symbol is written: the names it is written with (its function's, its
// form's) and whether it is the C library's (called by its name, not as a member).
struct Spelling {
    QSet<QString> names;
    bool library;
};

Spelling spellingOf(const QString& symbol, const QString& form)
{
    const QString function = sourceguard::symbolFunction(symbol);
    Spelling spelling{{function.section(QStringLiteral("::"), -1)}, !function.contains(QLatin1String("::"))};
    // A class whose every member writes is named where it is made.
    if (form == u"std::ofstream")
        spelling.names << QStringLiteral("ofstream") << QStringLiteral("fstream");
    else if (!form.contains(QLatin1String("::")))
        spelling.names << form;
    return spelling;
}

// The sources of the tree as the compiler reads them, each read once; placed texts stand in
// for files of their name.
class Sources {
public:
    struct Read {
        QList<sourceguard::Token> tokens;
        QList<sourceguard::FunctionBody> bodies;
        QStringList headers;  // the tree's headers it includes
    };

    Sources(const QDir& source, const QHash<QString, QString>& placed) : source_(source), placed_(placed) {}

    const Read& read(const QString& file)
    {
        if (const auto known = read_.find(file); known != read_.end())
            return known->second;
        QString text = placed_.value(file);
        if (!placed_.contains(file)) {
            QFile code(source_.filePath(file));
            if (code.open(QIODevice::ReadOnly))
                text = QString::fromUtf8(code.readAll());
        }
        Read r;
        r.tokens = sourceguard::cppTokens(text);
        r.bodies = sourceguard::functionBodies(r.tokens);
        for (const sourceguard::Token& token : r.tokens)
            if (token.kind == sourceguard::Token::Kind::Header && QFileInfo(source_.filePath(token.text)).isFile())
                r.headers << token.text;
        return read_.emplace(file, std::move(r)).first->second;
    }

    // files and the tree's headers they include, directly or through others, each once.
    QStringList withHeaders(const QStringList& files)
    {
        QStringList all = files;
        for (qsizetype i = 0; i < all.size(); ++i)
            for (const QString& header : read(all[i]).headers)
                if (!all.contains(header))
                    all << header;
        return all;
    }

private:
    QDir source_;
    QHash<QString, QString> placed_;
    std::map<QString, Read> read_;  // its entries stay where they are while others are added
};

// Where a call found in an object is written: the file, the function and the line.
struct Place {
    QString file;
    QString function;
    int line;
};

// The places of the calls written as spelling that user, a symbol of an object compiled from
// compiled, makes: user's definition in those sources or the tree's headers they include
// where its text makes such a call, and the functions it calls that the compiler put into it
// (no function of theirs is among the object's functions) whose text does, those they call
// in turn; user's definition alone where none does. Nothing when no definition names user.
QList<Place> placesOf(Sources& sources, const QStringList& compiled, const QSet<QString>& outOfLine,
                      const QString& user, const Spelling& spelling)
{
    struct Definition {
        QString file;
        sourceguard::FunctionBody body;
    };
    const QStringList files = sources.withHeaders(compiled);
    QHash<QString, QList<Definition>> byName;  // by the last part of the name
    for (const QString& file : files)
        for (const sourceguard::FunctionBody& body : sources.read(file).bodies)
            byName[body.name.section(QStringLiteral("::"), -1)].append({file, body});
    const auto callLine = [&](const Definition& d) {
        const QList<sourceguard::Token>& tokens = sources.read(d.file).tokens;
        for (qsizetype k = d.body.open; k <= d.body.close && k < tokens.size(); ++k) {
            if (tokens[k].kind != sourceguard::Token::Kind::Identifier || !spelling.names.contains(tokens[k].text))
                continue;
            const bool member = k > 0 && (tokens[k - 1].text == u"." || tokens[k - 1].text == u"->");
            const bool called = k + 1 < tokens.size() && tokens[k + 1].text == u"(";
            if (!spelling.library || (called && !member))
                return tokens[k].line;
        }
        return 0;
    };
    const auto inlined = [&](const Definition& d) {
        return std::none_of(outOfLine.begin(), outOfLine.end(),
                            [&](const QString& function) { return sourceguard::sameFunction(d.body.name, function); });
    };
    const QString function = sourceguard::symbolFunction(user);
    // The definition of that very name first, else one written with fewer qualifiers.
    std::optional<Definition> defined;
    const QList<Definition> named = byName.value(function.section(QStringLiteral("::"), -1));
    for (const Definition& d : named)
        if (!defined && d.body.name == function)
            defined = d;
    for (const Definition& d : named)
        if (!defined && sourceguard::sameFunction(d.body.name, function))
            defined = d;
    if (!defined)
        return {};
    QList<Place> places;
    if (const int line = callLine(*defined))
        places.append({defined->file, defined->body.name, line});
    QList<Definition> callers{*defined};
    QSet<QString> seen{defined->file + u' ' + defined->body.name};
    for (int depth = 0; depth < 3 && !callers.isEmpty(); ++depth) {
        QList<Definition> callees;
        for (const Definition& caller : callers) {
            const QList<sourceguard::Token>& tokens = sources.read(caller.file).tokens;
            for (qsizetype k = caller.body.open; k < caller.body.close && k + 1 < tokens.size(); ++k) {
                if (tokens[k].kind != sourceguard::Token::Kind::Identifier || tokens[k + 1].text != u"(")
                    continue;
                for (const Definition& callee : byName.value(tokens[k].text)) {
                    if (seen.contains(callee.file + u' ' + callee.body.name) || !inlined(callee))
                        continue;
                    seen.insert(callee.file + u' ' + callee.body.name);
                    if (const int line = callLine(callee))
                        places.append({callee.file, callee.body.name, line});
                    else
                        callees.append(callee);
                }
            }
        }
        callers = callees;
    }
    if (places.isEmpty())
        places.append({defined->file, defined->body.name, sources.read(defined->file).tokens[defined->body.open].line});
    return places;
}

// The calls that always write, rename, link or remove that objects make, as forms found in
// the production code they trace back to; what could not be read into error.
QList<Found> objectForms(const QList<BuiltObject>& objects, Sources& sources, QString& error)
{
    QStringList paths;
    for (const BuiltObject& object : objects)
        paths << object.path;
    const QList<sourceguard::ObjectReferences> references =
        sourceguard::referencedSymbols(paths, [](const QString& symbol) { return !symbolForm(symbol).isEmpty(); }, error);
    QList<Found> found;
    for (qsizetype i = 0; i < objects.size() && i < references.size(); ++i) {
        QSet<QString> outOfLine;
        for (const QString& function : references[i].functions)
            outOfLine.insert(sourceguard::symbolFunction(function));
        for (const sourceguard::SymbolUse& use : references[i].uses) {
            const QString form = symbolForm(use.symbol);
            const QList<Place> places =
                placesOf(sources, objects[i].sources, outOfLine, use.user, spellingOf(use.symbol, form));
            // Code the guard cannot trace back (the compiler's own, a static initialiser) is
            // told by its object's first source, or its object.
            if (places.isEmpty()) {
                const QString file = objects[i].sources.isEmpty() ? objects[i].path : objects[i].sources.first();
                if (objects[i].sources.isEmpty() || std::any_of(objects[i].sources.begin(), objects[i].sources.end(), guarded))
                    found.append({file, QStringLiteral("0: %1 in %2").arg(form, sourceguard::symbolFunction(use.user))});
                continue;
            }
            for (const Place& place : places)
                if (guarded(place.file))
                    found.append({place.file, QStringLiteral("%1: %2 in %3").arg(place.line).arg(form, place.function)});
        }
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return std::pair(a.file, a.finding) < std::pair(b.file, b.finding);
    });
    found.erase(std::unique(found.begin(), found.end(),
                            [](const Found& a, const Found& b) { return a.file == b.file && a.finding == b.finding; }),
                found.end());
    return found;
}

// The production sources that no object of the build holds: the guard cannot read their calls.
QStringList uncompiled(const QDir& source, const QList<BuiltObject>& objects)
{
    QSet<QString> compiled;
    for (const BuiltObject& object : objects)
        for (const QString& file : object.sources)
            compiled.insert(file);
    QStringList missing;
    for (const QString& folder : kScannedFolders) {
        QDirIterator walk(source.filePath(folder), {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
        while (walk.hasNext()) {
            const QString file = source.relativeFilePath(walk.next());
            if (guarded(file) && !compiled.contains(file))
                missing << file + QStringLiteral(" (in no object of the build)");
        }
    }
    missing.sort();
    return missing;
}

// The forms the guard finds in the text of files and in objects.
struct Findings {
    QList<Found> found;
    QStringList unreadable;
};

// The forms found in the text of the files of folders but those skip names, and in objects
// traced back to the sources they hold; placed are texts read as if they stood in the tree.
Findings findAll(const QStringList& folders, const std::function<bool(const QString&)>& skip,
                 const QList<BuiltObject>& objects, const QHash<QString, QString>& placed)
{
    const QDir source(QStringLiteral(KELVANA_SOURCE_DIR));
    ScanResult result;
    Findings findings;
    findings.found = sourceguard::findInTree(
        source, folders,
        [](const QString& code, const sourceguard::HeaderSource& headers) {
            return sourceguard::fileForms(code, sourceguard::FileForms::Writes, sourceguard::includedHeaders(code, headers),
                                          true);
        },
        skip, result, placed);
    QString error;
    Sources sources(source, placed);
    findings.found += objectForms(objects, sources, error);
    findings.unreadable = result.missingFolders + result.unreadable;
    if (!error.isEmpty())
        findings.unreadable << error;
    return findings;
}

// What the guard finds in the production code and the production objects, read once.
const Findings& production()
{
    static const Findings findings = [] {
        const QDir source(QStringLiteral(KELVANA_SOURCE_DIR));
        QString error;
        const QList<BuiltObject> objects = sourceguard::builtObjects(
            QStringLiteral(KELVANA_PRODUCTION_OBJECTS), QDir(QStringLiteral(KELVANA_BINARY_DIR)), source, error);
        Findings all = findAll(
            kScannedFolders, skipped, objects, {});
        all.unreadable << uncompiled(source, objects);
        if (!error.isEmpty())
            all.unreadable << error;
        return all;
    }();
    return findings;
}

// The production code's findings measured against allowed, with probe's where given.
ScanResult measured(std::span<const AllowedForm> allowed, const Findings* probe = nullptr)
{
    ScanResult result;
    result.unreadable = production().unreadable;
    QList<Found> found = production().found;
    if (probe) {
        found += probe->found;
        result.unreadable += probe->unreadable;
    }
    sourceguard::measure(found, allowed, result);
    return result;
}

QStringList writeForms(const QString& text, const QStringList& headers = {})
{
    return sourceguard::fileForms(text, sourceguard::FileForms::Writes, headers);
}

TEST(FileWriteGuard, FindsEachWriteTheTextShowsAndNothingElse)
{
    struct Case {
        const char* code;
        const char* expected;  // "" for nothing found
        const char* header = "";  // a header the code includes
    };
    const Case cases[] = {
        // The roads that wrote the CAD outputs.
        {"QPdfWriter writer(job.outputFile);", "1: QPdfWriter by path"},
        {"printer.setOutputFileName(job.outputFile);", "1: QPrinter::setOutputFileName"},
        {"QImageWriter writer;\nwriter.setFileName(path);", "2: QImageWriter by path"},
        // The spreadsheet's: a reserved temporary file, libxlsxwriter given its path.
        {"QTemporaryFile reserved(folder + QStringLiteral(\"/.x.XXXXXX\"));\nif (!reserved.open()) return;",
         "2: opened for writing"},
        {"impl_->workbook = workbook_new(QFile::encodeName(impl_->partial).constData());", "1: libxlsxwriter by path"},
        // Files opened for writing in every spelling: the mode spelled, held in a variable or a
        // parameter; the file a variable, a member, a device, an element, a call's result.
        {"QFile file(path);\nfile.open(QIODevice::ReadWrite | QIODevice::Truncate);", "2: opened for writing"},
        {"QFile(path).open(QIODevice::Append);", "1: opened for writing"},
        {"auto out = std::make_unique<QFile>(path);\nout->open(QIODevice::WriteOnly);", "2: opened for writing"},
        {"void W::keep() { log_.open(QIODevice::WriteOnly); }", "1: opened for writing", "class W { QFile log_; };"},
        {"QFile file(path);\nconst auto mode = QIODevice::WriteOnly;\nfile.open(mode);", "3: opened for writing"},
        {"bool keep(QFile& file, QIODevice::OpenMode mode) { return file.open(mode); }", "1: opened for writing"},
        {"auto mode = QIODevice::ReadOnly;\nif (append) mode = QIODevice::Append;\nlogFile().open(mode);",
         "3: opened for writing"},
        {"bool keep(QIODevice& device) { return device.open(QIODevice::WriteOnly); }", "1: opened for writing"},
        {"for (QFile& file : files)\n    file.open(QIODevice::Append);", "2: opened for writing"},
        {"for (auto* file : files)\n    file->open(QFile::WriteOnly);", "2: opened for writing"},
        {"return logFile().open(QIODevice::Append);", "1: opened for writing"},
        {"files[i]->open(QIODeviceBase::NewOnly | QIODeviceBase::WriteOnly);", "1: opened for writing"},
        {"QFile out;\nout.open(stdout, QIODevice::WriteOnly);", "2: opened for writing"},
        {"FILE* f = fopen(name, \"wb\");", "1: fopen for writing"},
        {"FILE* f = ::fopen(name, mode);", "1: fopen for writing"},
        {"const int fd = ::open(name, O_WRONLY | O_CREAT | O_TRUNC, 0644);", "1: ::open for writing"},
        {"const int fd = ::openat(folder, name, flags);", "1: ::open for writing"},
        {"const int fd = open(name, O_RDWR);", "1: ::open for writing"},
        // The C library's writers through a macro or a pointer, with flags held in a variable,
        // or made by the system call's number.
        {"#define OPEN_LOG fopen\nFILE* f = OPEN_LOG(name, \"w\");", "1: fopen for writing"},
        {"FILE* (*opener)(const char*, const char*) = fopen;", "1: fopen for writing"},
        {"const auto opener = &::fopen;", "1: fopen for writing"},
        {"const int flags = O_WRONLY | O_CREAT;\nconst int fd = open(name, flags, 0600);", "2: ::open for writing"},
        {"int flags = O_RDONLY;\nif (append)\n    flags |= O_APPEND;\nopen(name, flags);", "4: ::open for writing"},
        {"::syscall(SYS_unlink, path);", "1: syscall unlink"},
        {"return ::syscall(SYS_unlinkat, folder, name, 0);", "1: syscall unlinkat"},
        {"syscall(__NR_renameat2, AT_FDCWD, a, AT_FDCWD, b, 0);", "1: syscall renameat2"},
        {"syscall(number, path);", "1: syscall by number"},
        {"zip_t* z = zip_open(name, ZIP_CREATE, &e);", "1: libzip by path"},
        {"os::AnsiTextWriter file;\nfile.open(path);", "2: AnsiTextWriter by path"},
        {"process.setStandardOutputFile(path);", "1: QProcess output by path"},
        // A database copied out by SQL, the statement's text spelled or joined.
        {"db.exec(QStringLiteral(\"VACUUM INTO 'copy.kvdb'\"));", "1: VACUUM INTO"},
        {"sql = QStringLiteral(\"vacuum \") + \"into \" + quoted(path);", "1: VACUUM INTO"},
        {"sql = QStringLiteral(\"VACUUM\") + target;", "1: VACUUM INTO"},
        {"run(QStringLiteral(\"VACUUM %1\").arg(into));", "1: VACUUM INTO"},
        // A database attached, which SQLite makes where none stands.
        {"db.exec(QStringLiteral(\"ATTACH DATABASE 'kopie.kvdb' AS kopie\"));", "1: ATTACH"},
        {"sql = QStringLiteral(\"ATTACH \") + quoted(path) + \" AS x\";", "1: ATTACH"},
        {"query.prepare(\"attach database ? as x\");", "1: ATTACH"},
        // Reads, writes into memory, the door's own writes and a database compacted in place pass.
        {"QFile file(path);\nfile.open(QIODevice::ReadOnly | QIODevice::Text);", ""},
        {"QFile file(path);\nconst auto mode = QIODevice::ReadOnly;\nfile.open(QFile::ReadOnly);", ""},
        {"QBuffer buffer(&bytes);\nbuffer.open(QIODevice::WriteOnly);", ""},
        {"QProcess process;\nprocess.open(QIODevice::ReadWrite);", ""},
        {"FILE* f = fopen(name, \"rb\");", ""},
        {"const int fd = ::open(name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);", ""},
        {"const int flags = O_RDONLY | O_CLOEXEC;\nconst int fd = open(name, flags);", ""},
        {"const long fd = ::syscall(SYS_pidfd_open, pid, 0);", ""},
        {"db.exec(QStringLiteral(\"DETACH DATABASE kopie\"));\ntext = QStringLiteral(\"Anhang attachen\");", ""},
        {"open(connection, sql, parameters, lock);", ""},
        {"return open(path, Access::Write, source).replace(bytes);", ""},
        {"folder.open(name, Access::ReadWrite);", ""},
        {"folder.replace(name, bytes);\nfolder.rename(name, folder, other);", ""},
        {"os::NewFile file = folder.newFileFor(name);\nfile.write(bytes);", ""},
        {"QPdfWriter writer(&buffer);\nQImageWriter image(&buffer, \"tiff\");", ""},
        {"process->setStandardOutputFile(QProcess::nullDevice());", ""},
        {"db.exec(QStringLiteral(\"VACUUM\"));", ""},
        {"// file.open(QIODevice::WriteOnly);\ntext = \"out.open(QIODevice::Append)\";", ""},
    };
    for (const Case& c : cases) {
        const QStringList headers = *c.header ? QStringList{QString::fromUtf8(c.header)} : QStringList();
        EXPECT_EQ(writeForms(QString::fromUtf8(c.code), headers).join(u'|').toStdString(), c.expected) << c.code;
    }
}

// A member declared in a header that the code reaches through another header it includes.
TEST(FileWriteGuard, SeesAMemberDeclaredInAHeaderReachedThroughAnother)
{
    const QHash<QString, QString> tree{
        {QStringLiteral("quandor/Log.h"), QStringLiteral("#include \"quandor/LogFile.h\"\nstruct Log { LogFile file; };")},
        {QStringLiteral("quandor/LogFile.h"), QStringLiteral("#include <QFile>\nstruct LogFile { QFile protocol_; };")},
    };
    const QString code = QStringLiteral("#include \"quandor/Log.h\"\n\nvoid note(Log& log) { log.file.protocol_.open(mode); }");
    EXPECT_EQ(writeForms(code, sourceguard::includedHeaders(code, sourceguard::headersOf(tree))).join(u'|'),
              QStringLiteral("3: opened for writing"));
    EXPECT_TRUE(writeForms(code).isEmpty()) << "without its headers the member's type is not known";
}

// The calls the objects tell: those that always write, rename, link or remove, by the
// symbol the compiler resolved them to.
TEST(FileWriteGuard, TellsTheCallsThatAlwaysWriteByTheirSymbol)
{
    const std::pair<const char*, const char*> cases[] = {
        {"QFile::rename(QString const&)", "QFile::rename"},
        {"QFile::rename(QString const&, QString const&)", "QFile::rename"},
        {"QTemporaryFile::rename(QString const&)", "QFile::rename"},
        {"QFile::remove()", "QFile::remove"},
        {"QFile::copy(QString const&, QString const&)", "QFile::copy"},
        {"QDir::removeRecursively()", "QDir::remove"},
        {"QSaveFile::QSaveFile(QString const&)", "QSaveFile"},
        {"QTextDocumentWriter::write(QTextDocument const*)", "QTextDocumentWriter"},
        {"std::basic_ofstream<char, std::char_traits<char> >::basic_ofstream(char const*, std::_Ios_Openmode)",
         "std::ofstream"},
        {"VTT for std::basic_ofstream<char, std::char_traits<char> >", "std::ofstream"},
        {"renameat2", "::renameat2"},
        {"linkat", "::linkat"},
        {"unlinkat", "::unlinkat"},
        {"gsf_output_stdio_new", "gsf_output_stdio_new"},
        {"sqlite3_backup_init", "sqlite3_backup_init"},
        {"mkstemp", "::mkstemp"},
        {"mkostemp64", "::mkstemp"},
        {"std::filesystem::remove(std::filesystem::__cxx11::path const&)", "std::filesystem"},
        {"std::filesystem::rename(std::filesystem::__cxx11::path const&, std::filesystem::__cxx11::path const&, "
         "std::error_code&)",
         "std::filesystem"},
        {"QImage::save(QString const&, char const*, int) const", "QImage::save"},
        {"QPixmap::save(QString const&, char const*, int) const", "QPixmap::save"},
        // Reads, a picture saved to a device, an algorithm.
        {"QImage::save(QIODevice*, char const*, int) const", ""},
        {"QFile::open(QFlags<QIODeviceBase::OpenModeFlag>)", ""},
        {"std::basic_ifstream<char, std::char_traits<char> >::basic_ifstream(char const*, std::_Ios_Openmode)", ""},
        {"QDir::entryList(QFlags<QDir::Filter>, QFlags<QDir::SortFlag>) const", ""},
        {"os::rename(QString const&)", ""},
        {"std::filesystem::exists(std::filesystem::__cxx11::path const&)", ""},
    };
    for (const auto& [symbol, form] : cases)
        EXPECT_EQ(symbolForm(QString::fromLatin1(symbol)).toStdString(), form) << symbol;
}

// A symbol is traced back to its definition by the function's name: the definition's
// namespaces, classes and qualifier, the symbol's parameters, template arguments, clones
// and lambdas left out.
TEST(FileWriteGuard, NamesADefinitionAsItsSymbolNamesIt)
{
    const QString code = QStringLiteral(R"(namespace os {
namespace {
bool helper(int x) { return x > 0; }
}
class Log : public Base {
public:
    Log() : Base(1), file_{2} {}
    void add(const QString& line) { run([&] { write(line); }); }
    bool operator()(int) const { return true; }
};
Log::~Log() {}
template <typename T> T Log::take(T value) noexcept(false) { return value; }
}
auto f(int a) -> std::vector<int> { return {a}; }
void os::Store::save() const & {}
const auto kTable = [] { return 1; }();
enum class Kind { A, B };
)");
    const QList<sourceguard::Token> tokens = sourceguard::cppTokens(code);
    QStringList names;
    for (const sourceguard::FunctionBody& body : sourceguard::functionBodies(tokens))
        names << body.name;
    EXPECT_EQ(names.join(u'|').toStdString(),
              "os::helper|os::Log::Log|os::Log::add|os::Log::operator()|os::Log::~Log|os::Log::take|f|os::Store::save");
    // The lambda's write stands in the member that holds it.
    const qsizetype write = std::find_if(tokens.begin(), tokens.end(), [](const auto& t) { return t.text == u"write"; })
                            - tokens.begin();
    EXPECT_EQ(sourceguard::functionAt(sourceguard::functionBodies(tokens), write), QStringLiteral("os::Log::add"));

    const std::pair<const char*, const char*> symbols[] = {
        {"os::(anonymous namespace)::helper(int) [clone .isra.0]", "os::helper"},
        {"os::Log::Log()", "os::Log::Log"},
        {"os::Log::add(QString const&)::{lambda()#1}::operator()() const", "os::Log::add"},
        {"std::_Function_handler<void (), os::Log::add(QString const&)::{lambda()#1}>::_M_invoke(std::_Any_data const&)",
         "os::Log::add"},
        {"os::Log::operator()(int) const", "os::Log::operator()"},
        {"int os::Log::take<int>(int)", "os::Log::take"},
        {"std::vector<int, std::allocator<int> > f(int)", "f"},
        {"non-virtual thunk to os::Log::~Log()", "os::Log::~Log"},
        {"os::Store::save() const &", "os::Store::save"},
    };
    for (const auto& [symbol, function] : symbols)
        EXPECT_EQ(sourceguard::symbolFunction(QString::fromLatin1(symbol)).toStdString(), function) << symbol;
    EXPECT_TRUE(sourceguard::sameFunction(QStringLiteral("Store::save"), QStringLiteral("os::Store::save")));
    EXPECT_FALSE(sourceguard::sameFunction(QStringLiteral("save"), QStringLiteral("os::Store::unsave")));
}

// The probe's text read as standing in a production folder, its object as one of the
// production objects, with two entries: one for one of its two removals, and one for a
// function that removes nothing.
const ScanResult& probeRun()
{
    static const ScanResult run = [] {
        QFile probe(QDir(QStringLiteral(KELVANA_SOURCE_DIR)).filePath(QString::fromLatin1(kProbeSource)));
        EXPECT_TRUE(probe.open(QIODevice::ReadOnly)) << kProbeSource;
        const QString place = QString::fromLatin1(kProbePlace);
        QList<BuiltObject> objects;
        for (const QString& object : QStringLiteral(KELVANA_PROBE_OBJECTS).split(u';'))
            objects.append({object, {place}});
        const Findings found = findAll({place.section(u'/', 0, 1)}, [&](const QString& file) { return file != place; },
                                       objects, {{place, QString::fromUtf8(probe.readAll())}});
        std::vector<AllowedForm> allowed(std::begin(kAllowed), std::end(kAllowed));
        allowed.push_back({kProbePlace, "QFile::remove in writeprobe::removesByName", "the probe's first removal"});
        allowed.push_back({kProbePlace, "QFile::remove in writeprobe::renames", "a function that removes nothing"});
        return measured(allowed, &found);
    }();
    return run;
}

TEST(FileWriteGuard, FindsEachShapeOfAProbePlacedInAProductionFolder)
{
    const QString probe = QString::fromLatin1(kProbePlace) + u':';
    const QStringList expected{
        probe + QStringLiteral("36: QFile::rename in writeprobe::renamesItself"),
        probe + QStringLiteral("41: QFile::copy in writeprobe::copiesItself"),
        probe + QStringLiteral("48: QFile::rename in writeprobe::renamesEach"),
        probe + QStringLiteral("54: QFile::remove in writeprobe::removesReturned"),
        probe + QStringLiteral("64: ::unlink in writeprobe::unlinks"),
        probe + QStringLiteral("69: ::linkat in writeprobe::links"),
        probe + QStringLiteral("74: ::rename in writeprobe::renames"),
        probe + QStringLiteral("79: QSaveFile in writeprobe::savesFile"),
        probe + QStringLiteral("85: std::ofstream in writeprobe::streams"),
        probe + QStringLiteral("92: QTextDocumentWriter in writeprobe::writesDocument"),
        probe + QStringLiteral("98: gsf_output_stdio_new in writeprobe::opensOutput"),
        probe + QStringLiteral("103: sqlite3_backup_init in writeprobe::backsUp"),
        probe + QStringLiteral("108: QImage::save in writeprobe::savesImage"),
        probe + QStringLiteral("113: QPixmap::save in writeprobe::savesPixmap"),
        probe + QStringLiteral("121: QFile::remove in writeprobe::dropLeftover"),
        probe + QStringLiteral("135: opened for writing in writeprobe::opensWithHeldMode"),
        probe + QStringLiteral("140: opened for writing in writeprobe::opensDevice"),
        probe + QStringLiteral("146: opened for writing in writeprobe::opensEach"),
        probe + QStringLiteral("153: opened for writing in writeprobe::opensReturned"),
        probe + QStringLiteral("158: VACUUM INTO in writeprobe::copiesDatabase"),
        probe + QStringLiteral("163: ATTACH in writeprobe::attachesDatabase"),
        probe + QStringLiteral("170: std::filesystem in writeprobe::removesThroughAnInclude"),
        probe + QStringLiteral("175: ::mkstemp in writeprobe::makesTemporary"),
        probe + QStringLiteral("180: fopen for writing in (file scope)"),
        probe + QStringLiteral("189: fopen for writing in writeprobe::opensThroughAPointer"),
        probe + QStringLiteral("196: ::open for writing in writeprobe::opensWithHeldFlags"),
        probe + QStringLiteral("201: syscall unlink in writeprobe::unlinksByNumber"),
    };
    QStringList found = probeRun().offenders;
    found.sort();
    QStringList sorted = expected;
    sorted.sort();
    EXPECT_EQ(found.join(u'\n').toStdString(), sorted.join(u'\n').toStdString());
    EXPECT_TRUE(probeRun().unreadable.isEmpty()) << probeRun().unreadable.join(u'\n').toStdString();
}

// An entry stands for the calls of the one function it names: the probe's other removal is
// found, and an entry whose function makes no such call fails.
TEST(FileWriteGuard, AnEntryStandsForItsOwnFunctionOnly)
{
    EXPECT_FALSE(probeRun().offenders.join(u'\n').contains(QLatin1String("in writeprobe::removesByName")));
    EXPECT_TRUE(probeRun().offenders.join(u'\n').contains(QLatin1String("QFile::remove in writeprobe::dropLeftover")));
    EXPECT_EQ(probeRun().stale,
              QStringList{QStringLiteral("platform/db/FileWriteProbe.cpp QFile::remove in writeprobe::renames")});
}

TEST(FileWriteGuard, ProductionCodeWritesFilesOnlyThroughTheOneWriter)
{
    const QString faults = measured(kAllowed).faults(
        QStringLiteral("write, rename or remove through platform/os/NewFile.h or OpenFolder.h instead"));
    EXPECT_TRUE(faults.isEmpty()) << faults.toStdString();
}

}  // namespace
