// Every file a user keeps or a program reads back is written by platform/os's one writer
// (NewFile, StagedFiles, the door's create, replace, publish and copies): every write
// checked, the bytes flushed, the file closed with its result checked, then renamed and its
// folder flushed, so that a full disk or a crash leaves the old file whole. Production code
// outside those writers writes or replaces no file by another road; the few that remain are
// named below with their reason. The code is read as the compiler reads it
// (testing/sourceguard/FileForms.h), with the types that the headers it includes declare.

#include "testing/core/KelvanaTest.h"
#include "testing/sourceguard/FileForms.h"
#include "testing/sourceguard/FormScan.h"
#include "testing/sourceguard/TestSupport.h"

#include <QDir>
#include <QHash>

namespace {

// The folders of production code.
const QStringList kScannedFolders{QStringLiteral("platform"), QStringLiteral("common"), QStringLiteral("brenvik"),
                                  QStringLiteral("tormida"), QStringLiteral("quandor"), QStringLiteral("scripts")};

// platform/os's writers: the one writer and the door, whose own system calls these are.
const QStringList kWriters{
    QStringLiteral("platform/os/NewFile.cpp"),         QStringLiteral("platform/os/StagedFiles.cpp"),
    QStringLiteral("platform/os/OpenFolder.cpp"),      QStringLiteral("platform/os/NoReplaceRename.cpp"),
    QStringLiteral("platform/os/NoReplaceRename.h"),   QStringLiteral("platform/os/FileCopy.cpp"),
    QStringLiteral("platform/os/OpenedCopies.cpp"),    QStringLiteral("platform/os/AnsiTextFile.cpp"),
};

// A call that writes a file by another road, with its reason.
const sourceguard::AllowedForm kAllowed[] = {
    {"platform/cad/LockedFile.cpp", "::open for writing",
     "opens a document, and a leftover beside it, to hold their write locks; the bytes go by NewFile"},
    {"platform/db/WriteTurn.cpp", "::open for writing", "a lock file of the database's writers: nothing is written into it"},
    {"platform/os/FileLock.cpp", "::open for writing", "a lock file: nothing is written into it"},
    {"platform/os/InstanceLock.cpp", "::open for writing", "a lock file: nothing is written into it"},
    {"platform/db/Database.cpp", "QFile opened for writing",
     "makes a new, empty database file only where none stands; SQLite writes and flushes it itself"},
    {"platform/office/XlsxWorkbook.cpp", "libxlsxwriter by path",
     "the library writes into the workbook's private folder; save() reads it back whole and puts it in place by "
     "the door's replace"},
    {"platform/cad/SampleDocuments.cpp", "QFile opened for writing",
     "the sample documents of the demo and the tests, written into a fresh folder of their own"},
    {"platform/cad/Session.cpp", "QFile opened for writing",
     "test support: a print made to break leaves its begun file, as a printer driver ended in its job would"},
    {"common/orders/GoldenFile.h", "QFile opened for writing", "test support: keeps a test's output beside its golden file"},
    {"brenvik/naming/name_reserver.cpp", "QFile::copy", "test support: a helper program of the naming tests"},
    {"quandor/import/EventProtocol.cpp", "AnsiTextWriter by path",
     "the event protocol, a log in the user's own folder whose every line reaches the file as it is written"},
};

QStringList writeForms(const QString& text, const QStringList& headers = {})
{
    return sourceguard::fileForms(text, sourceguard::FileForms::Writes, headers);
}

TEST(FileWriteGuard, FindsEachWriteByAnotherRoadAndNothingElse)
{
    struct Case {
        const char* code;
        const char* expected;  // "" for nothing found
        const char* header = "";  // a header the code includes
    };
    const Case cases[] = {
        // The roads that wrote the registry store, the window entries and the CAD outputs.
        {"#include <QSaveFile>\nQSaveFile file(path);\nfile.open(QIODevice::WriteOnly);\nfile.write(bytes);\nreturn file.commit();",
         "1: QSaveFile|2: QSaveFile"},
        {"QPdfWriter writer(job.outputFile);", "1: QPdfWriter by path"},
        {"printer.setOutputFileName(job.outputFile);", "1: QPrinter::setOutputFileName"},
        {"QImageWriter writer;\nwriter.setFileName(path);", "2: QImageWriter by path"},
        // The spreadsheet's: a reserved temporary file, libxlsxwriter given its path, a plain rename.
        {"QTemporaryFile reserved(folder + QStringLiteral(\"/.x.XXXXXX\"));\nif (!reserved.open()) return;",
         "2: QFile opened for writing"},
        {"impl_->workbook = workbook_new(QFile::encodeName(impl_->partial).constData());", "1: libxlsxwriter by path"},
        {"if (std::rename(a.constData(), b.constData()) != 0) fail();", "1: std::rename"},
        // Brenvik's disk copy of a document.
        {"if (!QFile::copy(state.CurrentDocument.filename, key.path)) throw error;", "1: QFile::copy"},
        // Files opened for writing in every spelling, renames of the C library.
        {"QFile file(path);\nfile.open(QIODevice::ReadWrite | QIODevice::Truncate);", "2: QFile opened for writing"},
        {"QFile(path).open(QIODevice::Append);", "1: QFile opened for writing"},
        {"auto out = std::make_unique<QFile>(path);\nout->open(QIODevice::WriteOnly);", "2: QFile opened for writing"},
        {"void W::keep() { log_.open(QIODevice::WriteOnly); }", "1: QFile opened for writing", "class W { QFile log_; };"},
        {"FILE* f = fopen(name, \"wb\");", "1: fopen for writing"},
        {"FILE* f = ::fopen(name, mode);", "1: fopen for writing"},
        {"const int fd = ::open(name, O_WRONLY | O_CREAT | O_TRUNC, 0644);", "1: ::open for writing"},
        {"const int fd = ::openat(folder, name, flags);", "1: ::open for writing"},
        {"const int fd = open(name, O_RDWR);", "1: ::open for writing"},
        {"::renameat(from, a, to, b);", "1: ::renameat"},
        {"::rename(a, b);", "1: ::rename"},
        {"std::ofstream out(path);", "1: std::ofstream"},
        {"QImage(size, QImage::Format_Mono).save(path);", "1: QImage::save"},
        {"zip_t* z = zip_open(name, ZIP_CREATE, &e);", "1: libzip by path"},
        {"os::AnsiTextWriter file;\nfile.open(path);", "2: AnsiTextWriter by path"},
        {"process.setStandardOutputFile(path);", "1: QProcess output by path"},
        // Reads, the door's own writes and writes into memory pass.
        {"QFile file(path);\nfile.open(QIODevice::ReadOnly);", ""},
        {"QBuffer buffer(&bytes);\nbuffer.open(QIODevice::WriteOnly);", ""},
        {"FILE* f = fopen(name, \"rb\");", ""},
        {"const int fd = ::open(name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);", ""},
        {"open(connection, sql, parameters, lock);", ""},
        {"return open(path, Access::Write, source).replace(bytes);", ""},
        {"folder.replace(name, bytes);\nfolder.rename(name, folder, other);", ""},
        {"os::NewFile file = folder.newFileFor(name);\nfile.write(bytes);", ""},
        {"QPdfWriter writer(&buffer);\nQImageWriter image(&buffer, \"tiff\");", ""},
        {"process->setStandardOutputFile(QProcess::nullDevice());", ""},
        {"// QSaveFile file(path);\ntext = \"std::rename(a, b)\";", ""},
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
    const QString code = QStringLiteral("#include \"quandor/Log.h\"\n\nvoid note(Log& log) { log.file.protocol_.open(QIODevice::Append); }");
    EXPECT_EQ(writeForms(code, sourceguard::includedHeaders(code, sourceguard::headersOf(tree))).join(u'|'),
              QStringLiteral("3: QFile opened for writing"));
    EXPECT_TRUE(writeForms(code).isEmpty()) << "without its headers the member's type is not known";
}

TEST(FileWriteGuard, ProductionCodeWritesFilesOnlyThroughTheOneWriter)
{
    const sourceguard::ScanResult scan = sourceguard::scanTree(
        QDir(QStringLiteral(KELVANA_SOURCE_DIR)), kScannedFolders, sourceguard::formsOf(sourceguard::FileForms::Writes),
        [](const QString& file) { return sourceguard::isTestSupport(file) || kWriters.contains(file); }, kAllowed);
    const QString faults = scan.faults(QStringLiteral("write through platform/os/NewFile.h or OpenFolder.h instead"));
    EXPECT_TRUE(faults.isEmpty()) << faults.toStdString();
}

}  // namespace
