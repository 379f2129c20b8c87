#include "quandor/send/CopyOrTranslate.h"

#include "common/orders/OrderPaths.h"
#include "common/records/PathParts.h"
#include "platform/cad/Application.h"
#include "platform/cad/Document.h"
#include "platform/os/ReadOnlyAttribute.h"
#include "platform/runtime/Error.h"
#include "platform/ui/Ui.h"
#include "quandor/send/SendFormats.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <filesystem>

namespace send {

namespace copy_or_translate {

const QString kTitle = QStringLiteral("Kopieren Dokumente in neues Verzeichnis");
const QString kGoOn = QStringLiteral("\r\n\r\nMöchten Sie fortfahren?");
const QString kTwoBreaks = QStringLiteral("\r\n\r\n");
constexpr int kMostFolderLevels = 25;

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

// Copies source to a new file target (never over an existing one), contents and
// permissions; false when that fails.
bool copyFile(const QString& source, const QString& target)
{
    std::error_code failed;
    return std::filesystem::copy_file(QFile::encodeName(source).toStdString(), QFile::encodeName(target).toStdString(),
                                      std::filesystem::copy_options::none, failed);
}

bool isPlainName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

// True when path, its folders' links resolved, lies inside folder and is no link itself.
bool liesInside(const QString& path, const QString& folder)
{
    return !QFileInfo(path).isSymLink() && orders::liesBelow(path, folder);
}

// The copy's folder: the order folder, or the document's folders below the common folder
// rebuilt in it (at most 25 levels, created when missing). Empty when the sub-path
// leaves its place ("." or "..") or meets a link in the order folder.
QString copyFolder(const CopyContext& context, const QString& fullPath, const QString& commonFolder)
{
    QString folder = context.OrderFolder;
    if (context.OrderMainAssembly.isEmpty() || commonFolder.isEmpty())
        return folder;
    const QString sourceFolder = records::PathOfFile(fullPath);
    if (!sourceFolder.startsWith(commonFolder, Qt::CaseInsensitive))
        return folder;
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    const QStringList parts = sourceFolder.mid(commonFolder.size()).split(separators, Qt::SkipEmptyParts);
    for (const QString& part : parts)
        if (!isPlainName(part))
            return QString();
    for (const QString& part : parts.mid(0, kMostFolderLevels)) {
        folder += QLatin1Char('/') + part;
        const QFileInfo made(folder);
        if (made.isSymLink())
            return QString();
        if (!made.isDir() && !QDir().mkdir(folder))
            break;
    }
    return folder;
}

bool plainCopy(CopyContext& context, const QString& fileName, const QString& fullPath, const QString& commonFolder)
{
    const QString folder = copyFolder(context, fullPath, commonFolder);
    const QString target = (folder.isEmpty() ? context.OrderFolder : folder) + QLatin1Char('/') + fileName;
    const bool confined = !folder.isEmpty() && isPlainName(fileName) && liesInside(target, context.OrderFolder);
    if (confined && QFileInfo::exists(target))
        return true;
    if (isCadDocument(fullPath)) {
        context.showMessage(QStringLiteral("Dokument wird in Verzeichnis kopiert"));
        context.showStatus(1, QStringLiteral("Dokument kopieren"));
        context.showStatus(2, target);
    }
    if (confined && QFileInfo(fullPath).isFile() && copyFile(fullPath, target))
        return true;
    return goOnAfter(context, QStringLiteral("Von:\r\n") + fullPath + QStringLiteral("\r\nNach:\r\n") + target
                                  + kTwoBreaks + QStringLiteral("Das Dokument ") + fileName
                                  + QStringLiteral(" konnte nicht kopiert werden!"));
}

// Copies the translation beside the source over the target in the order folder.
void copyExistingTranslation(const QString& existing, const QString& target)
{
    if (QFileInfo::exists(target) && !QFile::remove(target))
        throw runtime::Error(70, QStringLiteral("Quandor"), QStringLiteral("Zugriff verweigert: ") + target);
    if (!copyFile(existing, target))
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
    try {
        application.idle();
        document.saveAs(target);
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

bool translate(CopyContext& context, cad::Application* application, const QString& fileName, const QString& fullPath,
               const SendFormatRow& row)
{
    const QString translatedName = fileName.chopped(3) + row.extension;
    const QString target = context.OrderFolder + QLatin1Char('/') + translatedName;
    if (!isPlainName(fileName) || !isPlainName(translatedName) || !liesInside(target, context.OrderFolder))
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
            copyExistingTranslation(existing, target);
            return true;
        }
        // Translated anew into the order folder; the file beside the source stays.
        anew = true;
    }
    if (!anew && QFileInfo::exists(target))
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
                             const QString& fullPath, const QString& commonFolder)
{
    namespace cot = copy_or_translate;
    try {
        const SendFormatRow row = sendFormatRow(fullPath, context.OrderSendFormat);
        if (row.action == SendAction::Refused) {
            cot::resetAfterStop(context);
            context.ui.focus(context.mainWindow);
            context.ui.inform(cot::kTitle, refusalText(context.OrderSendFormat, row.drawingWay), ui::Icon::Warning);
            return false;
        }
        if (row.action == SendAction::PlainCopy)
            return cot::plainCopy(context, fileName, fullPath, commonFolder);
        return cot::translate(context, application, fileName, fullPath, row);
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

}  // namespace send
