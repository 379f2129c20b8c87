#include "quandor/send/CopyOrTranslate.h"

#include "common/orders/DocumentLine.h"
#include "common/records/PathParts.h"
#include "platform/cad/Application.h"
#include "platform/cad/Document.h"
#include "platform/os/PrivateOutput.h"
#include "platform/os/ReadOnlyAttribute.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/SystemErrorText.h"
#include "platform/ui/Ui.h"
#include "quandor/send/SendFormats.h"

#include <QRegularExpression>

#include <cerrno>

namespace send {

namespace copy_or_translate {

const QString kTitle = QStringLiteral("Kopieren Dokumente in neues Verzeichnis");
const QString kGoOn = QStringLiteral("\r\n\r\nMöchten Sie fortfahren?");
const QString kTwoBreaks = QStringLiteral("\r\n\r\n");
constexpr int kMostFolderLevels = 25;

CopyRun& runOf(CopyContext& context)
{
    if (!context.run)
        context.run = std::make_shared<CopyRun>(context.OrderDirectory, context.OrderFolder, context.author);
    return *context.run;
}

// Ends the row of a file the run does not read: the status line names it, and so does the
// run's end.
void refuse(CopyContext& context, const QString& path)
{
    context.showMessage(QStringLiteral("Nicht gelesen, nicht kopiert: ") + path);
    context.Refused.append(path);
}

// Ends the row of a file the order's author could not read herself.
void refuseForAuthor(CopyContext& context, const QString& path)
{
    context.showMessage(QStringLiteral("Nicht gelesen, nicht kopiert: ") + path);
    context.NotPermitted.append(path);
}

// Ends the row of a document the order's check refused, unread, in the list of its cause;
// false for one admitted, or one that is missing or unreadable, which its row tells.
bool endedUnread(CopyContext& context, const orders::OrderDocument& document)
{
    switch (document.refusal()) {
    case orders::Refusal::NotRegistered:
        context.showMessage(QStringLiteral("Nicht in der Datenbank eingetragen, nicht kopiert: ") + document.path());
        context.NotRegistered.append(document.path());
        return true;
    case orders::Refusal::NotRegular:
        refuse(context, document.path());
        return true;
    case orders::Refusal::Denied:
    case orders::Refusal::UnknownAuthor:
        refuseForAuthor(context, document.path());
        return true;
    case orders::Refusal::None:
    case orders::Refusal::Missing:
    case orders::Refusal::Unreadable:
        break;
    }
    return false;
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

// The copy's folder for the document at fullPath: the order folder, or the document's
// folders below the common folder rebuilt in it (at most 25 levels, created when missing).
// Nothing when the sub-path leaves its place ("." or "..") or meets a link.
const CopyRun::CopyFolder* copyFolder(CopyContext& context, const QString& fullPath, const QString& commonFolder)
{
    QStringList parts;
    const QString sourceFolder = records::PathOfFile(fullPath);
    if (!context.OrderMainAssembly.isEmpty() && !commonFolder.isEmpty() && sourceFolder.startsWith(commonFolder)) {
        static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
        parts = sourceFolder.mid(commonFolder.size()).split(separators, Qt::SkipEmptyParts);
        for (const QString& part : parts)
            if (!isPlainName(part))
                return nullptr;
    }
    return runOf(context).copyFolder(parts.mid(0, kMostFolderLevels));
}

bool plainCopy(CopyContext& context, const orders::OrderDocument& source, const QString& fileName,
               const QString& fullPath, const QString& commonFolder)
{
    // The source was judged first, so that a file the run does not read leaves no folder behind.
    CopyRun& run = runOf(context);
    const CopyRun::CopyFolder* copy = copyFolder(context, fullPath, commonFolder);
    const QString target = context.OrderFolder + (copy ? copy->relative : QString()) + QLatin1Char('/') + fileName;
    const os::EntryKind kind = copy && isPlainName(fileName) ? copy->folder.kind(fileName) : os::EntryKind::Unknown;
    if (kind == os::EntryKind::File || kind == os::EntryKind::Folder)
        return true;
    if (isCadDocument(fullPath)) {
        context.showMessage(QStringLiteral("Dokument wird in Verzeichnis kopiert"));
        context.showStatus(1, QStringLiteral("Dokument kopieren"));
        context.showStatus(2, target);
    }
    int cause = 0;
    if (kind == os::EntryKind::Missing) {
        if (source.admitted() && run.stage(copy->folder, source.file(), fileName, fullPath))
            return true;
        cause = source.admitted() ? errno : source.error();
    }
    return goOnAfter(context, QStringLiteral("Von:\r\n") + fullPath + QStringLiteral("\r\nNach:\r\n") + target
                                  + kTwoBreaks + QStringLiteral("Das Dokument ")
                                  + runtime::withCause(fileName + QStringLiteral(" konnte nicht kopiert werden!"), cause));
}

// Copies the translation existing beside the source over the target name in the order
// folder; a translation the run does not read (a link, no regular file) or that the order's
// author could not read herself is refused instead.
void copyExistingTranslation(CopyContext& context, const QString& existing, const QString& name,
                             const QString& target, const QString& document)
{
    CopyRun& run = runOf(context);
    const os::AccountFile source = run.besideFile(existing);
    if (source.outcome == os::AccountOutcome::NotRegular) {
        refuse(context, existing);
        return;
    }
    if (source.outcome == os::AccountOutcome::Denied || source.outcome == os::AccountOutcome::Unknown) {
        refuseForAuthor(context, existing);
        return;
    }
    const os::OpenFolder& orderFolder = run.orderFolder();
    if (!orderFolder.removeFile(name))
        throw runtime::systemError(70, QStringLiteral("Quandor"), QStringLiteral("Zugriff verweigert: ") + target, errno);
    if (!source.file.isOpen() || !run.stage(orderFolder, source.file, name, document))
        throw runtime::systemError(75, QStringLiteral("Quandor"), QStringLiteral("Fehler beim Zugriff auf Pfad/Datei: ") + target,
                                   source.file.isOpen() ? errno : source.error);
}

// Opens the document judged on the application: a private copy of the file the check opened,
// so that the application reads that file whatever its path names meanwhile; nothing unless
// the check admitted it.
std::shared_ptr<cad::Document> openInApplication(CopyContext& context, cad::Application* application,
                                                 const orders::OrderDocument& judged)
{
    context.showMessage(QStringLiteral("Dokument wird geöffnet"));
    context.showStatus(1, QStringLiteral("Dokument wird geöffnet"));
    context.showStatus(2, judged.path());
    const QString copy = judged.privateCopy();
    if (application == nullptr || copy.isEmpty())
        return nullptr;
    std::shared_ptr<cad::Document> document;
    try {
        application->idle();
        application->setDisplayAlerts(context.ChMessageSECopy);
        document = application->open(copy, false);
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
    // The translation is made in a private folder and put into the order folder the run
    // opened, through the door, never through a link planted there.
    try {
        const os::PrivateOutput made(target);
        application.idle();
        document.saveAs(made.path());
        const os::PlaceOutcome placed = made.placeIn(runOf(context).outputFolder(), translatedName, os::Placement::Replace);
        if (placed != os::PlaceOutcome::Done)
            throw runtime::systemError(75, QStringLiteral("Quandor"), QStringLiteral("Pfad-/Dateizugriffsfehler: ") + target,
                                       os::placeError(placed));
    } catch (const std::exception& caught) {
        const QString cause = runtime::causeOf(caught);
        try {
            document.close();
        } catch (const std::exception&) {
            // The save question follows in either case.
        }
        return goOnAfter(context, QStringLiteral("Von:\r\n") + fullPath + QStringLiteral("\r\nNach:\r\n") + target
                                      + kTwoBreaks + QStringLiteral("Dokument ")
                                      + runtime::withCause(translatedName + QStringLiteral(" konnte nicht kopiert werden!"),
                                                           cause));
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

// Whether the translation of extension lies beside the source and may go over its name in
// the order folder: a regular file there, and nothing but a file under the name.
bool keptTranslationLies(CopyContext& context, const QString& fileName, const QString& fullPath, const QString& extension)
{
    const QString name = orders::translationPathOf(fileName, extension);
    CopyRun& run = runOf(context);
    const os::OpenFolder& orderFolder = run.orderFolder();
    return isPlainName(name) && orderFolder.isOpen() && isNoLink(orderFolder, name)
           && run.sourceKind(orders::translationPathOf(fullPath, extension)) == os::EntryKind::File;
}

// Sends the translation beside the source (judged before) as it lies there, over its name in
// the order folder.
bool keepTranslation(CopyContext& context, const QString& fullPath, const QString& translatedName,
                     const QString& extension)
{
    copyExistingTranslation(context, orders::translationPathOf(fullPath, extension), translatedName,
                            context.OrderFolder + QLatin1Char('/') + translatedName, fullPath);
    return true;
}

bool translate(CopyContext& context, cad::Application* application, const QString& fileName, const QString& fullPath,
               const SendFormatRow& row, const QString& keptTranslation)
{
    CopyRun& run = runOf(context);
    // The mark keeps only the translation this send format makes: any other file beside the
    // source is no translation the order sends.
    if (keptTranslation.compare(row.extension, Qt::CaseInsensitive) == 0
        && keptTranslationLies(context, fileName, fullPath, row.extension))
        return keepTranslation(context, fullPath, orders::translationPathOf(fileName, row.extension), row.extension);
    const QString translatedName = orders::translationPathOf(fileName, row.extension);
    const QString target = context.OrderFolder + QLatin1Char('/') + translatedName;
    const os::OpenFolder& orderFolder = run.orderFolder();
    if (!isPlainName(fileName) || !isPlainName(translatedName) || !orderFolder.isOpen()
        || !isNoLink(orderFolder, translatedName))
        throw runtime::Error(52, QStringLiteral("Quandor"), QStringLiteral("Dateiname oder -nummer falsch: ") + fileName);
    // A translation beside the source is a regular file there; a link under its name is none.
    bool anew = false;
    if (run.sourceKind(orders::translationPathOf(fullPath, row.extension)) == os::EntryKind::File) {
        int answer = 3;
        if (context.OpSaveTranslation == 0)
            answer = AskRetranslate(context.ui, context.mainWindow, fileName, row.extension);
        else if (context.OpSaveTranslation == 1)
            answer = 2;
        if (answer == 1)
            return false;
        if (answer == 2)
            return keepTranslation(context, fullPath, translatedName, row.extension);
        // Translated anew into the order folder; the file beside the source stays.
        anew = true;
    }
    // The source is judged as it stands now, after the question: its path walked from the
    // root afresh. One the run does not read ends its row unopened.
    const orders::OrderDocument judged = run.judgeAfresh(*context.connection, fullPath);
    if (endedUnread(context, judged))
        return true;
    if (!anew && orderFolder.kind(translatedName) != os::EntryKind::Missing)
        return true;
    const std::shared_ptr<cad::Document> document = openInApplication(context, application, judged);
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
        if (output(*application, context.CurrentDrawing, run.outputFolder(), target, cause))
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
        // Judged at the row by the order's one check, before anything of the file is read.
        if (context.connection == nullptr) {
            context.showMessage(QStringLiteral("Nicht in der Datenbank eingetragen, nicht kopiert: ") + fullPath);
            context.NotRegistered.append(fullPath);
            return true;
        }
        const orders::OrderDocument document = cot::runOf(context).judge(*context.connection, fullPath);
        if (cot::endedUnread(context, document))
            return true;
        const SendFormatRow row = sendFormatRow(fullPath, context.OrderSendFormat);
        if (row.action == SendAction::Refused) {
            cot::resetAfterStop(context);
            context.ui.focus(context.mainWindow);
            context.ui.inform(cot::kTitle, refusalText(context.OrderSendFormat, row.drawingWay), ui::Icon::Warning);
            return false;
        }
        if (row.action == SendAction::PlainCopy)
            return cot::plainCopy(context, document, fileName, fullPath, commonFolder);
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
    if (context.connection != nullptr)
        copy_or_translate::runOf(context).lookUp(*context.connection, fullPaths);
}

FinishedCopies FinishCopies(CopyContext& context)
{
    const std::shared_ptr<CopyRun> run = std::exchange(context.run, nullptr);
    return run ? run->finish() : CopyRun(context.OrderDirectory, context.OrderFolder, context.author).finish();
}

}  // namespace send
