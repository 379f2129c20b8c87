// The production code of the folders that work in the order directory, the plot-list work
// folders, the outputs of offline orders and the order archive, their subfolders included,
// calls none of Qt's, the C and C++ libraries', libzip's or platform/os's path-based file
// operations, which follow links and may replace: it goes through platform/os's door
// (OpenFolder.h). The code is read as the compiler reads it (testing/sourceguard/FileForms.h),
// with the types of the members that the tree's headers it includes declare.

#include "testing/core/KelvanaTest.h"
#include "testing/sourceguard/FileForms.h"
#include "testing/sourceguard/FormScan.h"

#include <QDir>
#include <QHash>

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
const sourceguard::AllowedForm kAllowed[] = {
    {"common/orders/GoldenFile.h", "QFile opened by path", "test support: compares a test's output with its golden file"},
    {"common/ordermanager/OrderManagerFixture.h", "QFile opened by path", "test support: writes a test's order tree"},
    {"brenvik/bomoutput/BomReportTest.cpp", "QFile opened by path", "test support: writes a test's drawing"},
    {"tormida/orders/SendPageTest.h", "QFile opened by path", "test support: writes a test's order files"},
    {"tormida/plotlist/OrderPanelTest.h", "QFile opened by path", "test support: writes a test's work files"},
    {"quandor/shell/frmKVinoutFixture.h", "QFile opened by path", "test support: writes a test's files"},
    {"quandor/shell/frmKVinoutRunFixture.h", "QFile opened by path", "test support: writes a test's order files"},
    {"quandor/offline/DemoOrdersFixture.h", "QFile opened by path", "test support: writes a test's order files"},
    {"platform/mail/RecordingMailClient.cpp", "QFile opened by path",
     "the tests' recorder reads the private copies the mail layer made in the user's own folder"},
    {"common/ordermanager/OrderManagerFixture.h", "QDir::mkpath", "test support: makes a test's order tree"},
    {"tormida/orders/SendPageTest.h", "QDir::mkpath", "test support: makes a test's order folders"},
    {"quandor/shell/frmKVinoutFixture.h", "QDir::mkpath", "test support: makes a test's folders"},
    {"brenvik/mail/MailTaskTest.cpp", "QDir::mkpath", "test support: makes the office's order directory"},
    {"quandor/offline/DemoOrdersFixture.h", "QDir::mkpath", "test support: makes a test's demo and order directory"},
    {"tormida/plotlist/OrderPanelTest.h", "QDir::mkpath", "test support: makes the office's order directory"},
    {"brenvik/mail/SendExport.cpp", "removeFileAt",
     "deletes an older export beside the document in its project folder, outside the shared folders"},
    {"brenvik/mail/SendExport.cpp", "PrivateOutput::placeAt",
     "puts the export beside the document in its project folder, in the user's own session"},
    {"brenvik/output/DriverOutput.cpp", "PrivateOutput::placeAt",
     "puts Brenvik's PDF or TIFF of the active document beside it, in the user's own session"},
    {"brenvik/bomoutput/BomOutputNames.cpp", "PrivateOutput::placeAt",
     "puts Brenvik's bill of materials where the user's report names it, in the user's own session"},
};

// The forbidden calls in text, as "line: call"; headers are the texts of the headers it includes.
QStringList forbiddenCalls(const QString& text, const QStringList& headers = {})
{
    // The form set is the one the scan of the guarded folders passes to formsOf, so the table
    // below proves the same rule that the tree is held to. With no headers given, a member's type
    // can come from the text alone: "picture_.save(path)" is expected as a find where a header
    // declares "QImage picture_", and not where the header declares "Settings settings_" for a
    // like call.
    return sourceguard::fileForms(text, sourceguard::FileForms::PathOperations, headers);
}

// The rows with an empty expectation matter as much as the finds, since a false find would fail
// the scan of the tree on good code. Near twins mark the border: "::openat(AT_FDCWD, name,
// O_RDONLY)" is found and "::openat(folder, name, O_RDONLY)" passes, "placeAt" is found and
// "placeIn" passes, "file.create(path)" is found and "file.create(folder, name)" passes.
TEST(SharedFolderGuard, FindsEveryForbiddenFormAndNothingInCommentsOrTexts)
{
    // The rows fill this aggregate by position, so the order of the fields is fixed by the table:
    // code, expected finds, header. A new field belongs at the end and needs a default, or the
    // rows that stop after two texts change their meaning.
    struct Case {
        const char* code;
        // The whole result is compared, so a second find in a row fails it as a missing one does;
        // several finds would be joined by "|". The form is a label that may cover several calls:
        // mkdir is reported as "QDir::mkpath", rmdir as "QDir::remove", and a QPixmap's save as
        // "QImage::save". The entries of kAllowed are written with these same labels, so a renamed
        // label must change there too.
        const char* expected;  // "" for nothing found
        // This is the header's text itself, not its path, and the rows that give one have no
        // #include line in their code. The default is an empty text and not a null pointer,
        // because the loop reads its first character without a check.
        const char* header = "";  // a header the code includes
    };
    // The array takes its size from its rows, so a new row is tested without any other change. A
    // form added to the finder needs a row that shows it found and one with the closest harmless
    // call: "std::remove(name)" deletes a file, while "std::remove(names.begin(), names.end(), x)"
    // is the algorithm on a range, and "os::setReadOnly(path, true)" stands against a widget's
    // "box->setReadOnly(true)".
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
        {"const os::MadeFile made = os::MadeFile::noteAt(path);", "1: MadeFile::noteAt"},
        {"const os::FileBytes bytes = os::readRegularFile(path, 100);", "1: readRegularFile"},
        {"os::copyInto(path, target, os::Placement::Exclusive);", "1: copyInto"},
        {"order.copyIn(document, name);", "1: OpenFolder::copyIn"},
        {"made.placeAt(target, os::Placement::Replace);", "1: PrivateOutput::placeAt"},
        {"output->placeAt(folder + name, how, sweep);", "1: PrivateOutput::placeAt"},
        {"made.placeIn(folder, name, os::Placement::Replace);", ""},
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
    // The check inside is an EXPECT and not an ASSERT, so a failing row does not hide the rows
    // after it and one run shows all that a change to the finder broke.
    for (const Case& c : cases) {
        // The first character of an empty text is its closing zero, so a row without a header
        // gives an empty list, not a list holding one empty header.
        const QStringList headers = *c.header ? QStringList{QString::fromUtf8(c.header)} : QStringList();
        // toStdString makes this a comparison of contents: a std::string against a const char*
        // compares the characters, not the addresses. An empty list joins to "", which is how a
        // row expects nothing. The code is streamed after it because the rows have no names, and
        // the loop's line number would be the same for each.
        EXPECT_EQ(forbiddenCalls(QString::fromUtf8(c.code), headers).join(u'|').toStdString(), c.expected) << c.code;
    }
}

// A member declared in a header that the code reaches through another header it includes.
TEST(SharedFolderGuard, SeesAMemberDeclaredInAHeaderReachedThroughAnother)
{
    // The tree is held in memory, path to text, so the test needs no files on disk. The keys are
    // spelled as the #include lines spell them. Panel.h has no picture of its own: the QImage is
    // declared one step further, in Sheet.h, and <QImage> itself is not in the tree.
    const QHash<QString, QString> tree{
        {QStringLiteral("common/orders/Panel.h"), QStringLiteral("#include \"common/orders/Sheet.h\"\nstruct Panel { Sheet sheet; };")},
        {QStringLiteral("common/orders/Sheet.h"), QStringLiteral("#include <QImage>\nstruct Sheet { QImage picture_; };")},
    };
    const QString code = QStringLiteral("#include \"common/orders/Panel.h\"\nvoid keep(Panel& p) { p.sheet.picture_.save(path); }");
    // The steps run from the inside out: headersOf turns the map into a source of headers,
    // includedHeaders gathers the texts the code reaches through it, and forbiddenCalls reads the
    // code with them. If the walk ended at Panel.h, no declaration of a QImage would reach the
    // finder and the save could not be told from any other member's.
    EXPECT_EQ(forbiddenCalls(code, sourceguard::includedHeaders(code, sourceguard::headersOf(tree))).join(u'|'), QStringLiteral("2: QImage::save"));
}

// This test reads the source tree under KELVANA_SOURCE_DIR, so a change in one of the guarded
// folders can make it fail with nothing changed here. A folder missing from kGuardedFolders is not
// checked at all.
TEST(SharedFolderGuard, GuardedFoldersCallNoPathBasedFileOperation)
{
    // The filter leaves out just the names ending in "_test.cpp", which is narrower than
    // isTestSupport: "OrderManagerFixture.h" and "BomReportTest.cpp" are still read, and so need
    // their entries in kAllowed. With isTestSupport in its place those files would be skipped and
    // their entries would match nothing. An entry here names a file and a form but no function,
    // unlike those of the save-as guard.
    const sourceguard::ScanResult scan = sourceguard::scanTree(
        QDir(QStringLiteral(KELVANA_SOURCE_DIR)), kGuardedFolders,
        sourceguard::formsOf(sourceguard::FileForms::PathOperations),
        [](const QString& file) { return file.endsWith(QLatin1String("_test.cpp")); }, kAllowed);
    // The advice belongs to the text of a failure: with nothing to report the result has to be
    // empty in spite of it, as the next check relies on that.
    const QString faults = scan.faults(QStringLiteral("use platform/os/OpenFolder.h instead"));
    // The faults are streamed because EXPECT_TRUE by itself would print just the failed condition.
    // A call named there either moves to the door or, if its path lies outside the shared folders,
    // gets an entry with its reason in kAllowed.
    EXPECT_TRUE(faults.isEmpty()) << faults.toStdString();
}

}  // namespace
