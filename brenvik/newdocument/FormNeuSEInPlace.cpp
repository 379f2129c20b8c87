// The in-place frame of the new-document page: a part made inside an assembly is named
// in the CAD system's own dialog, so its checked file name and its folder go to the
// clipboard and the main window steps aside. Nothing is written here.

#include "brenvik/newdocument/FormNeuSE.h"

#include "common/records/FileNameCharacters.h"
#include "common/records/NameIsFree.h"
#include "brenvik/startup/BrenvikState.h"
#include "common/records/RevisionSuffix.h"
#include "common/startup/Failure.h"
#include "common/startup/WarningTitles.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <optional>

namespace formneuseinplace {

// The option is a pointer to member because the table is a compile-time constant while the radio
// buttons belong to one page object; it is resolved with this->*.
struct InPlaceType {
    QRadioButton* FormNeuSE::*option;
    const char* table;
    // Must be lower case and four characters long with its dot, because the check compares it with
    // the lowered last four characters of the name.
    const char* extension;
};

// A drawing cannot be made in place.
constexpr InPlaceType kInPlaceTypes[] = {{&FormNeuSE::OptSEPart, "PartTabelle", ".par"},
                                         {&FormNeuSE::OptSESheetM, "SheetMTabelle", ".psm"},
                                         {&FormNeuSE::OptSEAssemb, "AssembTabelle", ".asm"},
                                         {&FormNeuSE::OptSEWeld, "WeldTabelle", ".pwd"}};

}  // namespace formneuseinplace

// FrameSENew[1] must exist before this runs: it is the parent of the three widgets, and through
// that Qt deletes them with it.
void FormNeuSE::createInPlaceButtons(QFormLayout& frame)
{
    TxtDateinameAssisKIZ = new QLineEdit(FrameSENew[1]);
    TxtDateinameAssisKIZ->setReadOnly(true);
    // Though hidden, this box supplies the clipboard text when AssistantReserved is set.
    TxtDateinameAssisKIZ->hide();
    CmClipBoardDateiKIZ = new QPushButton(QStringLiteral("Dateiname in ZwSp"), FrameSENew[1]);
    CmClipBoardPfadKIZ = new QPushButton(QStringLiteral("Pfadname in ZwSp"), FrameSENew[1]);
    frame.addRow(QString(), TxtDateinameAssisKIZ);
    frame.addRow(QString(), CmClipBoardDateiKIZ);
    frame.addRow(QString(), CmClipBoardPfadKIZ);
    connect(CmClipBoardDateiKIZ, &QPushButton::clicked, this, [this] { CmClipBoardDateiKIZ_Click(); });
    connect(CmClipBoardPfadKIZ, &QPushButton::clicked, this, [this] { CmClipBoardPfadKIZ_Click(); });
}

// Shared ending of the refusals: the page comes forward, the message is shown, and the focus then
// goes to the name box so the entry can be corrected. The result is always false.
bool FormNeuSE::refuseInPlaceName(const QString& title, const QString& text)
{
    state_.ui->focus(this);
    state_.ui->inform(title, text, ui::Icon::Warning);
    TxtDateiNameNeuKIZ->setFocus();
    TxtDateiNameNeuKIZ->setCursorPosition(100);
    return false;
}

// The checks run from the text itself through the database to the disk, and the first one that
// fails ends the method. Only a name that passes all of them, or a reserved one, reaches the
// clipboard and minimizes the main window.
void FormNeuSE::CmClipBoardDateiKIZ_Click()
{
    using formneuseinplace::InPlaceType;
    const QString title = QStringLiteral("Datei vor Ort erstellen");
    // Emptied before the checks, so after a refusal the user cannot paste an earlier name by
    // mistake.
    state_.ui->clearClipboard();
    // A reserved name skips all the checks below and leaves TxtDateiNameNeu unchanged.
    if (state_.AssistantReserved) {
        state_.ui->setClipboardText(TxtDateinameAssisKIZ->text());
        state_.ui->setMinimized(state_.MainWindow, true);
        return;
    }
    const QString name = TxtDateiNameNeuKIZ->text();
    // Five is one character plus a four-character extension: ".par" is refused, "a.par" goes on.
    // This also keeps base from being empty further down.
    if (name.size() < 5) {
        refuseInPlaceName(QStringLiteral("Unvollständige Angaben"),
                          QStringLiteral("Die Angaben zum Dateinamen sind unvollständig!"));
        return;
    }
    // Stays null when none of the four in-place types is checked, for instance with the drawing
    // option chosen.
    const InPlaceType* chosen = nullptr;
    for (const InPlaceType& type : formneuseinplace::kInPlaceTypes)
        if (!chosen && (this->*type.option)->isChecked())
            chosen = &type;
    // The null test must come first because the second half dereferences chosen. With the part
    // option checked, "Halter.PAR" passes and "Halter.asm" is refused; a missing type gives the
    // same message.
    if (!chosen || name.right(4).toLower() != QLatin1String(chosen->extension)) {
        refuseInPlaceName(QStringLiteral("Falsche Dateiendung"), QStringLiteral("Die Dateiendung ist falsch!"));
        return;
    }
    // "Halter.par" gives "Halter". The revision and character checks work on this base, since the
    // extension has already been matched.
    const QString base = name.left(name.size() - 4);
    if (records::HasRevisionSeparator(base, state_.RevSeparator)) {
        refuseInPlaceName(title, QStringLiteral("Bei einer neuen Datei dürfen keine Angabe zur Revision\r\nauf den "
                                                "letzten beiden Stellen des Dateinamens vorkommen!"));
        return;
    }
    if (records::HasForbiddenFileNameCharacter(base)) {
        refuseInPlaceName(records::kForbiddenCharacterTitle, records::kForbiddenCharacterText);
        return;
    }
    const QString table = QString::fromLatin1(chosen->table);
    // Saving later stores the part under its file name without the extension.
    const records::NameCheck check = records::NameIsFree(
        state_.DbConnection, {table, base, state_.RevNullBez, name, records::NameProposal::FreeName, QString()});
    // Handled before the other answers so that a check that could not be made does not pass for a
    // free name. The failure is dereferenced only here.
    if (check.answer == records::NameAnswer::Failed) {
        startup::reportFailure(*state_.ui, state_.MainWindow, startup::kModuleErrorTitle, records::kNameCheckFailure,
                               *check.failure);
        TxtDateiNameNeuKIZ->setFocus();
        return;
    }
    if (check.answer == records::NameAnswer::DocumentNameTaken) {
        refuseInPlaceName(title, QStringLiteral("Dokumentname ( =Dateiname)\r\nist in der Datenbank bereits vorhanden!"));
        return;
    }
    if (check.answer == records::NameAnswer::FileNameTaken) {
        refuseInPlaceName(title, QStringLiteral("Dateiname ist in der Datenbank bereits vorhanden!"));
        return;
    }
    // The database check says nothing about files without an entry, so the target folder is looked
    // at as well.
    if (QFileInfo::exists(QDir(TxtPfadKIZ->text()).filePath(name))) {
        refuseInPlaceName(title, QStringLiteral("Die Datei ist in der Datenbank NICHT eingetragen\r\naber im "
                                                "Verzeichnis bereits vorhanden!"));
        return;
    }
    // The accepted name is copied to the page's main file name entry, so both boxes agree.
    TxtDateiNameNeu->setText(name);
    state_.ui->setClipboardText(name);
    state_.ui->setMinimized(state_.MainWindow, true);
}

// The clipboard holds one text at a time, so name and folder are fetched with separate clicks,
// each replacing the other's text and minimizing the main window again.
void FormNeuSE::CmClipBoardPfadKIZ_Click()
{
    state_.ui->clearClipboard();
    state_.ui->setClipboardText(TxtPfadKIZ->text());
    state_.ui->setMinimized(state_.MainWindow, true);
}
