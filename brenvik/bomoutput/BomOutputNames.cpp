/*
 * Finds the path for a bill of materials output, asks the user about it, then places, enters and
 * opens the finished file. ChooseBomOutputPath tries the plain stem first and turns to BomFileName
 * for a numbered name when the user wants to keep an existing file; an empty path from it means
 * that nothing is to be written. PutBomOutputInPlace gives the finished output that path,
 * EnterBomOutput adds it to the additional documents and StartAssociatedApplication opens it. The
 * names are built from CurrentDocument, ZusDokuSeparator and BomKindCode in the shared state, so
 * these have to be set beforehand.
 */
#include "brenvik/bomoutput/BomOutputNames.h"

#include "brenvik/bom/frmReportBOM.h"
#include "brenvik/fileprops/StampWriters.h"
#include "brenvik/records/ZusDokuLinks.h"
#include "brenvik/records/ZusDokuList.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/startup/ErrorBox.h"
#include "common/startup/Failure.h"
#include "common/startup/NoApplicationText.h"
#include "platform/os/PrivateOutput.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/SystemErrorText.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QRadioButton>

namespace bomoutput {

namespace bomoutputnames {

// The error number of an argument outside its range.
constexpr int kInvalidArgument = 5;
// The error number of a failed path or file access.
constexpr int kFileAccess = 75;

// Both ways BomFileName can fail, no free number and a caught exception, show this text before
// their error box.
void tellNoName(ui::Ui& ui)
{
    ui.inform(QStringLiteral("Dateiname für die Stückliste"),
              QStringLiteral("Es konnte kein Dateiname für die Stückliste ermittelt werden!"), ui::Icon::Warning);
}

}  // namespace bomoutputnames

QString BomFileStem(const BrenvikState& state)
{
    const QString& name = state.CurrentDocument.Dateiname;
    // The last four characters are cut by count, without looking for the dot, so the name has to
    // end in a dot and three letters: "Rahmen.asm" has 10 characters and keeps the first 6. The
    // check comes first because left() with a negative count would return the whole name.
    if (name.size() < 4)
        throw runtime::Error(bomoutputnames::kInvalidArgument, QStringLiteral("Brenvik"),
                             QStringLiteral("Ungültiger Prozeduraufruf oder ungültiges Argument"));
    return name.left(name.size() - 4) + state.ZusDokuSeparator + state.BomKindCode;
}

QString BomFileName(BrenvikState& state, const QString& extension)
{
    // BomFileStem throws inside this try, so a name that is too short ends here in two boxes and
    // an empty result. In ChooseBomOutputPath the same error leaves the method.
    try {
        const QString stem = BomFileStem(state);
        const QDir folder(state.CurrentDocument.Folder);
        for (int number = 1; number <= 99; ++number) {
            // The number is padded to two digits, so 7 gives "#07.". The arg() call works on the
            // literal alone, which leaves a percent sign in the stem untouched.
            const QString name = stem + QStringLiteral("#%1.").arg(number, 2, 10, QLatin1Char('0')) + extension;
            // Nothing is created here, so a second call returns the same name until the caller has
            // written the file.
            if (!QFileInfo::exists(folder.filePath(name)))
                return name;
        }
        bomoutputnames::tellNoName(*state.ui);
        // No exception stands behind this case, so the error box gets the number 0 and empty
        // texts.
        startup::ShowErrorBox(*state.ui, 0, QString(), QString());
    } catch (const std::exception& caught) {
        bomoutputnames::tellNoName(*state.ui);
        startup::ShowErrorBox(*state.ui, startup::errorOf(caught, state.ui->programName()));
    }
    return QString();
}

QString BomOutputTitle(const BrenvikState& state)
{
    // Workbench may be null, which leads to the same default as no checked option.
    if (FormDozezazAZ* workbench = state.Workbench)
        for (QRadioButton* option : workbench->optBOMTypes)
            if (option->isChecked())
                return option->text();
    return QStringLiteral("Stückliste");
}

void ShowBomOutputHeadline(frmReportBOM& window)
{
    window.LblHeadListenBOM->setText(window.drawingMode()
                                         ? QStringLiteral("Es werden Zeichnungen (und die Modelle der Solid "
                                                          "Edge-Zeichungen) bearbeitet!")
                                         : QStringLiteral("Es werden Solid Edge-Modelle (keine Zeichnungen) bearbeitet!"));
}

void PutBomOutputInPlace(const os::PrivateOutput& made, const QString& path)
{
    const os::PlaceOutcome placed = made.placeAt(path, os::Placement::Replace);
    // Any outcome but Done becomes error 75 with the path and the reason from placeError, so a
    // caller that gets past this call has its file in place.
    if (placed != os::PlaceOutcome::Done)
        throw runtime::systemError(bomoutputnames::kFileAccess, QStringLiteral("Brenvik"),
                                   QStringLiteral("Fehler beim Zugriff auf Pfad/Datei: ") + path, os::placeError(placed));
}

void EnterBomOutput(BrenvikState& state, QWidget& window, const QString& path, bool overwrite)
{
    if (records::AddZusDokuRow(state, path, false, false)) {
        // Up to status 2 the entry stays in the list alone. From status 3 it also goes into the
        // document's file and the database; EntriesChanged is cleared after both calls, so an
        // exception from either leaves the flag as it was.
        if (state.CurrentDocument.Status > 2) {
            fileprops::AddZusDokuToFile(state, state.CurrentDocument.filename, path);
            records::AddZusDokuToDb(state, state.CurrentDocument.filename, path);
            state.EntriesChanged = false;
        }
    } else if (!overwrite) {
        state.ui->focus(&window);
        state.ui->inform(QStringLiteral("DA-Zada: Fehler"),
                         QStringLiteral("Das Dokument:\r\n\r\n") + path + QStringLiteral("\r\n\r\nkonnte nicht eingetragen werden!"),
                         ui::Icon::Warning);
    }
}

QString ChooseBomOutputPath(BrenvikState& state, QWidget& window, const QString& extension, const QString& title,
                            bool replaceMustBeWritable, bool& overwrite)
{
    const QDir folder(state.CurrentDocument.Folder);
    QString name = BomFileStem(state) + u'.' + extension;
    // The native separators are for the message texts only; the returned path is built by
    // QDir::filePath from the folder as stored.
    const QString nativeFolder = QDir::toNativeSeparators(state.CurrentDocument.Folder);
    if (QFileInfo::exists(folder.filePath(name))) {
        state.ui->focus(&window);
        const ui::Answer answer = state.ui->message(
            {name + QStringLiteral("-Dokument überschreiben?"),
             QStringLiteral("Die Datei ist im Verzeichnis bereits vorhanden!\r\n\r\nDateiname:  ") + name
                 + QStringLiteral("\r\nPfadname:    ") + nativeFolder + QStringLiteral("\r\n\r\nSoll sie überschrieben werden?\r\n"),
             ui::Icon::Question, ui::Buttons::YesNoCancel, 0});
        if (answer == ui::Answer::Cancel)
            return QString();
        if (answer == ui::Answer::Yes) {
            if (replaceMustBeWritable && !QFileInfo(folder.filePath(name)).isWritable()) {
                state.ui->inform(QStringLiteral("Fehler Löschen"),
                                 QStringLiteral("Fehler beim Löschen Datei im Verzeichnis!\r\n\r\n") + folder.filePath(name)
                                     + QStringLiteral("\r\n\r\nMögliche Ursache:\r\nDatei ist geöffnet."),
                                 ui::Icon::Warning);
                return QString();
            }
            // overwrite is set to true here and nowhere reset, so the caller has to pass it in as
            // false. This way out skips the second question, since the user has just agreed to the
            // replacement.
            overwrite = true;
            return folder.filePath(name);
        }
        name = BomFileName(state, extension);
        // BomFileName has already told the user why there is no name, so no further message
        // follows.
        if (name.isEmpty())
            return QString();
    }
    state.ui->focus(&window);
    const ui::Answer answer = state.ui->message(
        {name + QStringLiteral(" als zusätzliches Dokument eingetragen?"),
         title + QStringLiteral("\r\n\r\nDateiname:  ") + name + QStringLiteral("\r\nPfadname:    ") + nativeFolder
             + QStringLiteral("\r\n\r\nwird erstellt und als zusätzliches Dokument eingetragen.\r\n"),
         ui::Icon::Question, ui::Buttons::OkCancel, 0});
    return answer == ui::Answer::Ok ? folder.filePath(name) : QString();
}

void StartAssociatedApplication(BrenvikState& state, QWidget* window, const QString& path)
{
    if (path.isEmpty())
        return;
    state.ui->setBusy(true);
    const bool opened = state.ui->openDocument(path);
    // The busy state ends before the result is looked at, so success and failure both leave it,
    // and the message box appears without it.
    state.ui->setBusy(false);
    if (opened)
        return;
    state.ui->focus(window);
    state.ui->inform(QStringLiteral("Starten der zugehörigen Anwendung"),
                     QStringList{startup::kApplicationOfFileText, path, QStringLiteral("konnte nicht gestartet werden."),
                                 QString(), QStringLiteral("Mögliche Ursache:"),
                                 QStringLiteral("- Datei ist unter diesem Pfadnamen nicht vorhanden."),
                                 QStringLiteral("- Es gibt keine zugehöriges Programm zu diesem Datei-Typ.")}
                         .join(QStringLiteral("\r\n")),
                     ui::Icon::Warning);
}

}  // namespace bomoutput
