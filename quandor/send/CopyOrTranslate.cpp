#include "quandor/send/CopyOrTranslate.h"

#include "common/orders/DocumentLine.h"
#include "common/records/PathParts.h"
#include "platform/cad/Application.h"
#include "platform/cad/Document.h"
#include "platform/os/PrivateOutput.h"
#include "platform/os/ReadOnlyAttribute.h"
#include "platform/os/StagedFiles.h"
#include "platform/runtime/Error.h"
#include "platform/ui/Ui.h"
#include "quandor/send/CopyableDocument.h"
#include "quandor/send/OrderFolderWalkers.h"
#include "quandor/send/SendFormats.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <optional>

#include <sys/resource.h>

namespace send {

namespace copy_or_translate {

// A copy's folder: the order folder, or the document's folders below the common folder
// rebuilt in it, with its path below the order folder.
struct CopyFolder {
    os::OpenFolder folder;
    QString relative;
};

}  // namespace copy_or_translate

// What one run keeps from document to document, so that it asks the database once for the
// run, opens each folder once and waits for the disk once per batch: the judgement of its
// documents, the order folder and the copies' folders below it (by their paths there, "" for
// the order folder), the folders its sources lie in (by their paths), and its copies, staged
// beside their names until they are flushed together and renamed.
struct CopyRun {
    QHash<QString, bool> copyable;
    std::optional<os::OpenFolder> orderFolder;
    std::map<QString, copy_or_translate::CopyFolder> copyFolders;
    std::map<QString, os::OpenFolder> sourceFolders;
    os::StagedFiles files;
    os::FolderFlushes folders;
    QStringList unplaced;
};

namespace copy_or_translate {

const QString kTitle = QStringLiteral("Kopieren Dokumente in neues Verzeichnis");
const QString kGoOn = QStringLiteral("\r\n\r\nMöchten Sie fortfahren?");
const QString kTwoBreaks = QStringLiteral("\r\n\r\n");
constexpr int kMostFolderLevels = 25;
// Folders a run keeps open of each kind at most; beyond, those kept before go (a copy staged
// in one keeps its folder open itself).
constexpr size_t kMostKeptFolders = 64;
// Copies staged at most before they are named: each holds its descriptor meanwhile, and the
// copies may take an eighth of what the process may open, a thousand at most.
size_t mostStaged()
{
    static const size_t most = [] {
        struct rlimit limit {};
        const rlim_t open = ::getrlimit(RLIMIT_NOFILE, &limit) == 0 ? limit.rlim_cur : 1024;
        return size_t(std::clamp<rlim_t>(open / 8, 16, 1000));
    }();
    return most;
}

CopyRun& runOf(CopyContext& context)
{
    if (!context.run)
        context.run = std::make_shared<CopyRun>();
    return *context.run;
}

template <typename Folder>
const Folder& keep(std::map<QString, Folder>& folders, const QString& key, Folder folder)
{
    if (folders.size() >= kMostKeptFolders)
        folders.clear();
    return folders.insert_or_assign(key, std::move(folder)).first->second;
}

const os::OpenFolder& orderFolderOf(CopyContext& context)
{
    CopyRun& run = runOf(context);
    if (!run.orderFolder)
        run.orderFolder.emplace(OpenOrderFolder(context.OrderDirectory, context.OrderFolder));
    return *run.orderFolder;
}

// Whether the database registers the document at path, as judged for the run (JudgeDocuments)
// or now.
bool isCopyable(CopyContext& context, const QString& path)
{
    if (context.connection == nullptr)
        return false;
    const CopyRun& run = runOf(context);
    const auto judged = run.copyable.constFind(path);
    return judged != run.copyable.cend() ? *judged : IsCopyableDocument(*context.connection, path);
}

// A source's path splits at its last "/" alone, as the bytes of the path the database
// registers name the file: its folder ("/" for one at the root) and its name.
QString folderOfSource(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : slash == 0 ? QStringLiteral("/") : path.left(slash);
}

QString nameOfSource(const QString& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// The folder of the source at path, opened from the root without a link on the way
// (OpenFolder::openFromRoot) and kept for the run's next sources there.
const os::OpenFolder& sourceFolderOf(CopyRun& run, const QString& path)
{
    const QString folder = folderOfSource(path);
    const auto kept = run.sourceFolders.find(folder);
    if (kept != run.sourceFolders.end())
        return kept->second;
    return keep(run.sourceFolders, folder, os::OpenFolder::openFromRoot(folder));
}

// The source at path opened to read through the door: NotRegular for no regular file, a
// link on the way to it or a file with a second name, which the run does not read.
os::OpenFile readSource(CopyRun& run, const QString& path, os::ReadOutcome& outcome)
{
    return sourceFolderOf(run, path).openFile(nameOfSource(path), &outcome);
}

// Ends the row of a file the run does not read: the status line names it, and so does the
// run's end.
void refuse(CopyContext& context, const QString& path)
{
    context.showMessage(QStringLiteral("Nicht gelesen, nicht kopiert: ") + path);
    context.Refused.append(path);
}

void resetAfterStop(CopyContext& context)
{
    if (context.restorePointer)
        context.restorePointer();
    context.showStatus(1, QStringLiteral("Pfad- und Dateiname"));
    context.showStatus(2, QString());
}

// A failure question: Yes skips the document (true), No stops the run (false).
bool goOnAfter(CopyContext& context, const QString& text)
{
    context.ui.focus(context.mainWindow);
    if (context.ui.askYesNo(kTitle, text + kGoOn))
        return true;
    resetAfterStop(context);
    return false;
}

bool isPlainName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

// Whether what stands under name in folder may be looked at or written: nothing, a file
// or a folder, never a link or a fifo (nor what a folder out of reach may hold).
bool isNoLink(const os::OpenFolder& folder, const QString& name)
{
    const os::EntryKind kind = folder.kind(name);
    return kind == os::EntryKind::Missing || kind == os::EntryKind::File || kind == os::EntryKind::Folder;
}

// The copy's folder for the document at fullPath, kept for the run: the order folder, or the
// document's folders below the common folder rebuilt in it (at most 25 levels, created when
// missing). Nothing when the sub-path leaves its place ("." or "..") or meets a link.
const CopyFolder* copyFolder(CopyContext& context, const QString& fullPath, const QString& commonFolder)
{
    QStringList parts;
    const QString sourceFolder = records::PathOfFile(fullPath);
    if (!context.OrderMainAssembly.isEmpty() && !commonFolder.isEmpty() && sourceFolder.startsWith(commonFolder)) {
        static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
        parts = sourceFolder.mid(commonFolder.size()).split(separators, Qt::SkipEmptyParts);
        for (const QString& part : parts)
            if (!isPlainName(part))
                return nullptr;
        parts = parts.mid(0, kMostFolderLevels);
    }
    CopyRun& run = runOf(context);
    const QString key = parts.join(QLatin1Char('/'));
    const auto kept = run.copyFolders.find(key);
    if (kept != run.copyFolders.end())
        return &kept->second;
    CopyFolder copy{orderFolderOf(context).openFolder(QString()), QString()};
    for (const QString& part : parts) {
        const os::EntryKind kind = copy.folder.kind(part);
        if (kind != os::EntryKind::Missing && kind != os::EntryKind::Folder)
            return nullptr;
        os::OpenFolder next = copy.folder.makeFolder(part);
        if (!next.isOpen())
            break;
        copy.folder = std::move(next);
        copy.relative += QLatin1Char('/') + part;
    }
    if (!copy.folder.isOpen())
        return nullptr;
    return &keep(run.copyFolders, key, std::move(copy));
}

// Names the staged copies of the run, their bytes flushed together first.
void placeStaged(CopyRun& run)
{
    for (const os::StagedFiles::Unplaced& copy : run.files.place(run.folders))
        // A name taken meanwhile holds a file: what the run takes as done.
        if (copy.outcome != os::WriteOutcome::Taken)
            run.unplaced.append(copy.path);
}

// Stages a copy of the open source under name in folder for the run's document (its path),
// named with the run's others (FinishCopies, or once mostStaged() wait); false when it could
// not be staged.
bool stageCopy(CopyRun& run, const os::OpenFolder& folder, const os::OpenFile& source, const QString& name,
               const QString& document)
{
    os::NewFile file;
    if (folder.stageCopyIn(source, name, file) != os::WriteOutcome::Done)
        return false;
    run.files.add(std::move(file), name, document);
    if (run.files.size() >= mostStaged())
        placeStaged(run);
    return true;
}

bool plainCopy(CopyContext& context, const QString& fileName, const QString& fullPath, const QString& commonFolder)
{
    // The source is judged first, so that a file the run does not read leaves no folder behind.
    CopyRun& run = runOf(context);
    os::ReadOutcome opened = os::ReadOutcome::Failed;
    const os::OpenFile source = readSource(run, fullPath, opened);
    if (opened == os::ReadOutcome::NotRegular) {
        refuse(context, fullPath);
        return true;
    }
    const CopyFolder* copy = copyFolder(context, fullPath, commonFolder);
    const QString target = context.OrderFolder + (copy ? copy->relative : QString()) + QLatin1Char('/') + fileName;
    const os::EntryKind kind = copy && isPlainName(fileName) ? copy->folder.kind(fileName) : os::EntryKind::Unknown;
    if (kind == os::EntryKind::File || kind == os::EntryKind::Folder)
        return true;
    if (isCadDocument(fullPath)) {
        context.showMessage(QStringLiteral("Dokument wird in Verzeichnis kopiert"));
        context.showStatus(1, QStringLiteral("Dokument kopieren"));
        context.showStatus(2, target);
    }
    if (kind == os::EntryKind::Missing && stageCopy(run, copy->folder, source, fileName, fullPath))
        return true;
    return goOnAfter(context, QStringLiteral("Von:\r\n") + fullPath + QStringLiteral("\r\nNach:\r\n") + target
                                  + kTwoBreaks + QStringLiteral("Das Dokument ") + fileName
                                  + QStringLiteral(" konnte nicht kopiert werden!"));
}

// Copies the translation existing beside the source over the target name in the order
// folder; a translation the run does not read (readSource) is refused instead.
void copyExistingTranslation(CopyContext& context, const QString& existing, const QString& name,
                             const QString& target, const QString& document)
{
    CopyRun& run = runOf(context);
    os::ReadOutcome opened = os::ReadOutcome::Failed;
    const os::OpenFile source = readSource(run, existing, opened);
    if (opened == os::ReadOutcome::NotRegular) {
        refuse(context, existing);
        return;
    }
    const os::OpenFolder& orderFolder = orderFolderOf(context);
    if (!orderFolder.removeFile(name))
        throw runtime::Error(70, QStringLiteral("Quandor"), QStringLiteral("Zugriff verweigert: ") + target);
    if (!stageCopy(run, orderFolder, source, name, document))
        throw runtime::Error(75, QStringLiteral("Quandor"), QStringLiteral("Fehler beim Zugriff auf Pfad/Datei: ") + target);
}

// Opens the document at fullPath on the application, which reads it by its path; nothing
// unless the door found a regular file there (readable).
std::shared_ptr<cad::Document> openInApplication(CopyContext& context, cad::Application* application,
                                                 const QString& fullPath, bool readable)
{
    context.showMessage(QStringLiteral("Dokument wird geöffnet"));
    context.showStatus(1, QStringLiteral("Dokument wird geöffnet"));
    context.showStatus(2, fullPath);
    if (application == nullptr || !readable)
        return nullptr;
    std::shared_ptr<cad::Document> document;
    try {
        application->idle();
        application->setDisplayAlerts(context.ChMessageSECopy);
        document = application->open(fullPath, false);
    } catch (const std::exception&) {
        document.reset();
    }
    try {
        application->setDisplayAlerts(true);
    } catch (const std::exception&) {
        document.reset();
    }
    return document;
}

bool saveTranslation(CopyContext& context, cad::Application& application, cad::Document& document,
                     const QString& fileName, const QString& fullPath, const QString& target,
                     const QString& translatedName, const QString& extension)
{
    context.showMessage(QStringLiteral("Dokument wird in das Format ") + extension + QStringLiteral(" kopiert."));
    context.showStatus(1, QStringLiteral("Dokument wird kopiert"));
    context.showStatus(2, target);
    // The translation is made in a private folder and put into the order folder through the
    // door, never through a link planted there.
    try {
        const os::PrivateOutput made(target);
        application.idle();
        document.saveAs(made.path());
        if (made.placeAt(target, os::Placement::Replace) != os::PlaceOutcome::Done)
            throw runtime::Error(75, QStringLiteral("Quandor"), QStringLiteral("Pfad-/Dateizugriffsfehler: ") + target);
    } catch (const std::exception&) {
        try {
            document.close();
        } catch (const std::exception&) {
            // The save question follows in either case.
        }
        return goOnAfter(context, QStringLiteral("Von:\r\n") + fullPath + QStringLiteral("\r\nNach:\r\n") + target
                                      + kTwoBreaks + QStringLiteral("Dokument ") + translatedName
                                      + QStringLiteral(" konnte nicht kopiert werden!"));
    }
    context.showMessage(QStringLiteral("Ausgangsdokument wird geschlossen."));
    context.showStatus(1, QStringLiteral("Ausgangsdokument schliessen"));
    context.showStatus(2, fullPath);
    try {
        application.idle();
        document.close(false);
    } catch (const std::exception&) {
        return goOnAfter(context,
                         fileName + kTwoBreaks + QStringLiteral("Das Ausgangsdokument konnte nicht geschlossen werden!"));
    }
    return true;
}

// Copies the translation of extension beside the source over its name in the order
// folder; false (nothing done) when no such translation lies there.
bool sendKeptTranslation(CopyContext& context, const QString& fileName, const QString& fullPath,
                         const QString& extension)
{
    const QString name = orders::translationPathOf(fileName, extension);
    const QString existing = orders::translationPathOf(fullPath, extension);
    const os::OpenFolder& orderFolder = orderFolderOf(context);
    if (!isPlainName(name) || !orderFolder.isOpen() || !isNoLink(orderFolder, name)
        || sourceFolderOf(runOf(context), existing).kind(nameOfSource(existing)) != os::EntryKind::File)
        return false;
    copyExistingTranslation(context, existing, name, context.OrderFolder + QLatin1Char('/') + name, fullPath);
    return true;
}

bool translate(CopyContext& context, cad::Application* application, const QString& fileName, const QString& fullPath,
               const SendFormatRow& row, const QString& keptTranslation)
{
    // The source is judged first: one the run does not read ends its row, translation or not.
    CopyRun& run = runOf(context);
    os::ReadOutcome opened = os::ReadOutcome::Failed;
    readSource(run, fullPath, opened);
    if (opened == os::ReadOutcome::NotRegular) {
        refuse(context, fullPath);
        return true;
    }
    // The mark keeps only the translation this send format makes: any other file beside the
    // source is no translation the order sends.
    if (keptTranslation.compare(row.extension, Qt::CaseInsensitive) == 0
        && sendKeptTranslation(context, fileName, fullPath, row.extension))
        return true;
    const QString translatedName = fileName.chopped(3) + row.extension;
    const QString target = context.OrderFolder + QLatin1Char('/') + translatedName;
    const os::OpenFolder& orderFolder = orderFolderOf(context);
    if (!isPlainName(fileName) || !isPlainName(translatedName) || !orderFolder.isOpen()
        || !isNoLink(orderFolder, translatedName))
        throw runtime::Error(52, QStringLiteral("Quandor"), QStringLiteral("Dateiname oder -nummer falsch: ") + fileName);
    // A translation beside the source is a regular file there; a link under its name is none.
    const QString existing = orders::translationPathOf(fullPath, row.extension);
    bool anew = false;
    if (sourceFolderOf(run, existing).kind(nameOfSource(existing)) == os::EntryKind::File) {
        int answer = 3;
        if (context.OpSaveTranslation == 0)
            answer = AskRetranslate(context.ui, context.mainWindow, fileName, row.extension);
        else if (context.OpSaveTranslation == 1)
            answer = 2;
        if (answer == 1)
            return false;
        if (answer == 2) {
            copyExistingTranslation(context, existing, translatedName, target, fullPath);
            return true;
        }
        // Translated anew into the order folder; the file beside the source stays.
        anew = true;
    }
    if (!anew && orderFolder.kind(translatedName) != os::EntryKind::Missing)
        return true;
    const std::shared_ptr<cad::Document> document =
        openInApplication(context, application, fullPath, opened == os::ReadOutcome::Done);
    if (!document) {
        const QString cause = os::isReadOnly(fullPath)
                                  ? QStringLiteral("Dokument ist schreibgeschützt und konnte nicht geöffnet werden!")
                                  : QStringLiteral("Dokument konnte nicht geöffnet werden!");
        return goOnAfter(context, fileName + kTwoBreaks + cause);
    }
    if (row.action == SendAction::Pdf || row.action == SendAction::Tiff) {
        const bool pdf = row.action == SendAction::Pdf;
        context.CurrentDrawing = document;
        QString cause;
        const DrawingOutput& output = pdf ? context.PlotDocument : context.SaveTiff;
        if (output(*application, context.CurrentDrawing, target, cause))
            return true;
        return goOnAfter(context, fullPath + kTwoBreaks + fileName
                                      + (pdf ? QStringLiteral(" konnte nicht als PDF-Datei erstellt werden!")
                                             : QStringLiteral(" konnte nicht als TIFF-Datei erstellt werden!"))
                                      + QStringLiteral("\r\nMögliche Ursache:\r\n") + cause);
    }
    return saveTranslation(context, *application, *document, fileName, fullPath, target, translatedName, row.extension);
}

}  // namespace copy_or_translate

int AskRetranslate(ui::Ui& ui, QWidget* mainWindow, const QString& fileName, const QString& extension)
{
    try {
        ui.focus(mainWindow);
        const ui::Answer answer = ui.message(
            ui::Box{QStringLiteral("Übersetzen der Datei ") + fileName,
                    QStringLiteral("\r\n\r\nDas Dokument ist im Format '") + extension
                        + QStringLiteral("' im Verzeichnis\r\nder Originaldatei ") + fileName
                        + QStringLiteral(" bereits vorhanden!\r\n\r\nSoll das Dokument vor dem Versand neu übersetzt werden?"),
                    ui::Icon::Question, ui::Buttons::YesNoCancel, 0});
        if (answer == ui::Answer::Cancel)
            return 1;
        return answer == ui::Answer::No ? 2 : 3;
    } catch (const std::exception&) {
        return 0;
    }
}

bool CopyOrTranslateDocument(CopyContext& context, cad::Application* application, const QString& fileName,
                             const QString& fullPath, const QString& commonFolder, const QString& keptTranslation)
{
    namespace cot = copy_or_translate;
    try {
        // Judged at the row, before anything of the file is opened: the database as it is now.
        if (!cot::isCopyable(context, fullPath)) {
            context.showMessage(QStringLiteral("Nicht in der Datenbank eingetragen, nicht kopiert: ") + fullPath);
            context.NotRegistered.append(fullPath);
            return true;
        }
        const SendFormatRow row = sendFormatRow(fullPath, context.OrderSendFormat);
        if (row.action == SendAction::Refused) {
            cot::resetAfterStop(context);
            context.ui.focus(context.mainWindow);
            context.ui.inform(cot::kTitle, refusalText(context.OrderSendFormat, row.drawingWay), ui::Icon::Warning);
            return false;
        }
        if (row.action == SendAction::PlainCopy)
            return cot::plainCopy(context, fileName, fullPath, commonFolder);
        return cot::translate(context, application, fileName, fullPath, row, keptTranslation);
    } catch (const std::exception& caught) {
        if (context.restorePointer)
            context.restorePointer();
        context.ui.focus(context.mainWindow);
        context.ui.inform(cot::kTitle, QStringLiteral("Fehler in der Funktion beim Kopieren Dokumente in neues Verzeichnis!"),
                          ui::Icon::Warning);
        context.ShowErrorBox(caught);
        return false;
    }
}

void JudgeDocuments(CopyContext& context, const QStringList& fullPaths)
{
    CopyRun& run = copy_or_translate::runOf(context);
    if (context.connection == nullptr)
        return;
    const QSet<QString> copyable = CopyableDocuments(*context.connection, fullPaths);
    for (const QString& path : fullPaths)
        run.copyable.insert(path, copyable.contains(path));
}

FinishedCopies FinishCopies(CopyContext& context)
{
    FinishedCopies finished;
    const std::shared_ptr<CopyRun> run = std::exchange(context.run, nullptr);
    if (run) {
        copy_or_translate::placeStaged(*run);
        finished.unplaced = run->unplaced;
    }
    // The order folder goes to the disk with the copies' folders: where they share its file
    // system, one flush of it stands for all, the folders the run made among them.
    const os::OpenFolder order = run && run->orderFolder ? std::move(*run->orderFolder)
                                                         : OpenOrderFolder(context.OrderDirectory, context.OrderFolder);
    os::FolderFlushes alone;
    os::FolderFlushes& folders = run ? run->folders : alone;
    finished.flushed = order.isOpen() && folders.add(order.fd()) && folders.flush();
    return finished;
}

}  // namespace send
