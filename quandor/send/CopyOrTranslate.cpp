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

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

#include <sys/resource.h>

namespace send {

// A copy takes its name only once its bytes are on the disk; so that the run waits for the
// disk once per batch rather than once per copy, its copies wait here, staged beside their
// names, and are flushed together before their renames.
struct StagedCopies {
    os::StagedFiles files;
    os::FolderFlushes folders;
    QStringList unplaced;
};

namespace copy_or_translate {

const QString kTitle = QStringLiteral("Kopieren Dokumente in neues Verzeichnis");
const QString kGoOn = QStringLiteral("\r\n\r\nMöchten Sie fortfahren?");
const QString kTwoBreaks = QStringLiteral("\r\n\r\n");
constexpr int kMostFolderLevels = 25;
// Copies staged at most before they are named: each holds two descriptors meanwhile, and
// the copies may take a quarter of what the process may open, a thousand at most.
size_t mostStaged()
{
    static const size_t most = [] {
        struct rlimit limit {};
        const rlim_t open = ::getrlimit(RLIMIT_NOFILE, &limit) == 0 ? limit.rlim_cur : 1024;
        return size_t(std::clamp<rlim_t>(open / 8, 16, 1000));
    }();
    return most;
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

// The copy's folder: the order folder, or the document's folders below the common folder
// rebuilt in it (at most 25 levels, created when missing), with its path below the order
// folder. Not open when the sub-path leaves its place ("." or "..") or meets a link.
struct CopyFolder {
    os::OpenFolder folder;
    QString relative;
};
CopyFolder copyFolder(const CopyContext& context, const os::OpenFolder& orderFolder, const QString& fullPath,
                      const QString& commonFolder)
{
    CopyFolder copy{orderFolder.openFolder(QString()), QString()};
    if (context.OrderMainAssembly.isEmpty() || commonFolder.isEmpty())
        return copy;
    const QString sourceFolder = records::PathOfFile(fullPath);
    if (!sourceFolder.startsWith(commonFolder))
        return copy;
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    const QStringList parts = sourceFolder.mid(commonFolder.size()).split(separators, Qt::SkipEmptyParts);
    for (const QString& part : parts)
        if (!isPlainName(part))
            return {};
    for (const QString& part : parts.mid(0, kMostFolderLevels)) {
        const os::EntryKind kind = copy.folder.kind(part);
        if (kind != os::EntryKind::Missing && kind != os::EntryKind::Folder)
            return {};
        os::OpenFolder next = copy.folder.makeFolder(part);
        if (!next.isOpen())
            break;
        copy.folder = std::move(next);
        copy.relative += QLatin1Char('/') + part;
    }
    return copy;
}

// Names the staged copies of the run, their bytes flushed together first.
void placeStaged(StagedCopies& staged)
{
    for (const os::StagedFiles::Unplaced& copy : staged.files.place(staged.folders))
        // A name taken meanwhile holds a file: what the run takes as done.
        if (copy.outcome != os::WriteOutcome::Taken)
            staged.unplaced.append(copy.path);
}

// Copies the regular file at source into a copy staged under name in folder for the run's
// document (its path), named with the run's others (FinishCopies, or once mostStaged()
// wait); Done when staged.
os::WriteOutcome stageCopy(CopyContext& context, const os::OpenFolder& folder, const QString& source,
                           const QString& name, const QString& document)
{
    if (!context.staged)
        context.staged = std::make_shared<StagedCopies>();
    os::NewFile file;
    const os::WriteOutcome outcome = folder.stageCopyIn(source, name, file);
    if (outcome != os::WriteOutcome::Done)
        return outcome;
    context.staged->files.add(std::move(file), name, document);
    if (context.staged->files.size() >= mostStaged())
        placeStaged(*context.staged);
    return outcome;
}

bool plainCopy(CopyContext& context, const QString& fileName, const QString& fullPath, const QString& commonFolder)
{
    const os::OpenFolder orderFolder = OpenOrderFolder(context.OrderDirectory, context.OrderFolder);
    const CopyFolder copy = copyFolder(context, orderFolder, fullPath, commonFolder);
    const QString target = context.OrderFolder + copy.relative + QLatin1Char('/') + fileName;
    const bool confined = copy.folder.isOpen() && isPlainName(fileName) && isNoLink(copy.folder, fileName);
    if (confined && copy.folder.kind(fileName) != os::EntryKind::Missing)
        return true;
    if (isCadDocument(fullPath)) {
        context.showMessage(QStringLiteral("Dokument wird in Verzeichnis kopiert"));
        context.showStatus(1, QStringLiteral("Dokument kopieren"));
        context.showStatus(2, target);
    }
    if (confined && stageCopy(context, copy.folder, fullPath, fileName, fullPath) == os::WriteOutcome::Done)
        return true;
    return goOnAfter(context, QStringLiteral("Von:\r\n") + fullPath + QStringLiteral("\r\nNach:\r\n") + target
                                  + kTwoBreaks + QStringLiteral("Das Dokument ") + fileName
                                  + QStringLiteral(" konnte nicht kopiert werden!"));
}

// Copies the translation beside the source over the target name in the order folder.
void copyExistingTranslation(CopyContext& context, const os::OpenFolder& orderFolder, const QString& existing,
                             const QString& name, const QString& target, const QString& document)
{
    if (!orderFolder.removeFile(name))
        throw runtime::Error(70, QStringLiteral("Quandor"), QStringLiteral("Zugriff verweigert: ") + target);
    if (stageCopy(context, orderFolder, existing, name, document) != os::WriteOutcome::Done)
        throw runtime::Error(75, QStringLiteral("Quandor"), QStringLiteral("Fehler beim Zugriff auf Pfad/Datei: ") + target);
}

std::shared_ptr<cad::Document> openSource(CopyContext& context, cad::Application* application, const QString& fullPath)
{
    context.showMessage(QStringLiteral("Dokument wird geöffnet"));
    context.showStatus(1, QStringLiteral("Dokument wird geöffnet"));
    context.showStatus(2, fullPath);
    if (application == nullptr || !QFileInfo(fullPath).isFile())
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
    const os::OpenFolder orderFolder = OpenOrderFolder(context.OrderDirectory, context.OrderFolder);
    if (!isPlainName(name) || !orderFolder.isOpen() || !isNoLink(orderFolder, name) || !QFileInfo(existing).isFile())
        return false;
    copyExistingTranslation(context, orderFolder, existing, name, context.OrderFolder + QLatin1Char('/') + name, fullPath);
    return true;
}

bool translate(CopyContext& context, cad::Application* application, const QString& fileName, const QString& fullPath,
               const SendFormatRow& row, const QString& keptTranslation)
{
    if (!keptTranslation.isEmpty() && sendKeptTranslation(context, fileName, fullPath, keptTranslation))
        return true;
    const QString translatedName = fileName.chopped(3) + row.extension;
    const QString target = context.OrderFolder + QLatin1Char('/') + translatedName;
    const os::OpenFolder orderFolder = OpenOrderFolder(context.OrderDirectory, context.OrderFolder);
    if (!isPlainName(fileName) || !isPlainName(translatedName) || !orderFolder.isOpen()
        || !isNoLink(orderFolder, translatedName))
        throw runtime::Error(52, QStringLiteral("Quandor"), QStringLiteral("Dateiname oder -nummer falsch: ") + fileName);
    const QString existing = records::PathOfFile(fullPath) + QLatin1Char('/') + translatedName;
    bool anew = false;
    if (QFileInfo(existing).isFile()) {
        int answer = 3;
        if (context.OpSaveTranslation == 0)
            answer = AskRetranslate(context.ui, context.mainWindow, fileName, row.extension);
        else if (context.OpSaveTranslation == 1)
            answer = 2;
        if (answer == 1)
            return false;
        if (answer == 2) {
            copyExistingTranslation(context, orderFolder, existing, translatedName, target, fullPath);
            return true;
        }
        // Translated anew into the order folder; the file beside the source stays.
        anew = true;
    }
    if (!anew && orderFolder.kind(translatedName) != os::EntryKind::Missing)
        return true;
    const std::shared_ptr<cad::Document> document = openSource(context, application, fullPath);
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
        if (context.connection == nullptr || !IsCopyableDocument(*context.connection, fullPath)) {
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

FinishedCopies FinishCopies(CopyContext& context)
{
    FinishedCopies finished;
    if (context.staged) {
        StagedCopies& staged = *context.staged;
        copy_or_translate::placeStaged(staged);
        finished.unplaced = std::exchange(staged.unplaced, {});
        finished.flushed = staged.folders.flush();
    }
    // The folders the run made and its translations go to the disk with them.
    finished.flushed = OpenOrderFolder(context.OrderDirectory, context.OrderFolder).syncFileSystem() && finished.flushed;
    return finished;
}

}  // namespace send
