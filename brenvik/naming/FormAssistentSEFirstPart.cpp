// The tab "1.Teil/Verzeichnis": a drawing named after the first model placed on it, with
// editable name parts and their check when the derived name cannot be used unchanged.

#include "brenvik/naming/FormAssistentSE.h"

#include "brenvik/records/DocumentLookups.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/fileprops/PropertyNames.h"
#include "common/records/FileNameCharacters.h"
#include "common/records/PathParts.h"
#include "common/records/RevisionSuffix.h"
#include "common/records/UncToDrive.h"
#include "common/startup/Failure.h"
#include "common/startup/WarningTitles.h"
#include "platform/cad/Application.h"
#include "platform/cad/AutomationFactory.h"
#include "platform/cad/Document.h"
#include "platform/cad/PropertySchema.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/Ui.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>

#include <exception>
#include <stdexcept>

namespace formassistentsefirstpart {

const QString kUnchecked = QStringLiteral("Prüfen");
const QString kPassed = QStringLiteral("     OK");
const QString kDraftTable = QStringLiteral("DraftTabelle");
const QString kNameTitle = QStringLiteral("SE-Assistent: Dateiname");
const QString kPresentTitle = QStringLiteral("SE-Assistent: Vorhanden");
const QString kFileInFolder = QStringLiteral("Die Datei ist in der Datenbank NICHT eingetragen\r\naber im Verzeichnis bereits vorhanden!");
constexpr int kUncheckedPicture = 6;
constexpr int kPassedPicture = 7;

void toFront(QLineEdit* box)
{
    if (auto* stack = qobject_cast<QStackedWidget*>(box->parentWidget()))
        stack->setCurrentWidget(box);
}

bool isModelExtension(const QString& extension)
{
    return extension == u".par" || extension == u".psm" || extension == u".asm" || extension == u".pwd";
}

QString projectValue(cad::PropertySets& sets, int offset)
{
    return fileprops::valueText(sets.item(QString::fromUtf16(cad::sets::Project)).item(sets.firstIndex() + offset).value());
}

}  // namespace formassistentsefirstpart

records::NameCheck FormAssistentSE::firstPartNameCheck(const QString& fileName)
{
    return records::NameIsFree(state_.DbConnection,
                               {formassistentsefirstpart::kDraftTable, state_.ReservedDokuBez, state_.ReservedRevBez,
                                fileName, records::NameProposal::FirstPart, QString()});
}

void FormAssistentSE::reportFirstPartLookUpFailure(const runtime::Error& error)
{
    startup::reportFailure(*state_.ui, state_.MainWindow, startup::kModuleErrorTitle,
                           records::kNameCheckFailure, error);
}

QString FormAssistentSE::firstPartFolder() const
{
    if (OpZchOrgWrk[0]->isChecked())
        return FirstPartModelFolder.isEmpty() ? records::PathOfFile(state_.ReservedFullPath) : FirstPartModelFolder;
    return state_.WorkingFolder.at(static_cast<size_t>(state_.AssistantDocType));
}

void FormAssistentSE::showFirstPartTab()
{
    using namespace formassistentsefirstpart;
    CmCheckDateinameTeil->hide();
    for (QLineEdit* box : {TxtDokuNameTeil, TxtRevNameTeil, TxtDateinameTeil})
        toFront(box);
    ReadFirstPlacedPart();
    TxtDokuNameTeil->setText(state_.ReservedDokuBez);
    TxtRevNameTeil->setText(state_.ReservedRevBez);
    const QString folder = firstPartFolder();
    StatusBarAssistent->setPanelText(4, folder);
    if (FormDozezazAZ* workbench = state_.WorkbenchLoaded ? state_.Workbench : nullptr) {
        workbench->TxtPfadCopy->setText(folder);
        workbench->StatusBarDozezazAZ->setPanelText(4, folder);
    }
}

bool FormAssistentSE::offerFirstPartIn(const QString& folder, int option)
{
    using namespace formassistentsefirstpart;
    if (state_.ReservedFileName.isEmpty() || folder.isEmpty())
        return true;
    const QString target = folder + u'/' + state_.ReservedFileName;
    if (!QFileInfo::exists(target)) {
        state_.ReservedFullPath = target;
        return true;
    }
    if (option == 0) {
        refuseFirstPartName(kNameTitle, kFileInFolder);
        return false;
    }
    warn(QStringLiteral("Assistent: Dateiname"), QStringLiteral("Die Datei ist im Arbeitsverzeichnis bereits vorhanden!"));
    state_.ReservedFileName.clear();
    TxtDateiName->setFocus();
    TxtDateiName->end(false);
    return false;
}

void FormAssistentSE::ShowEditableNameParts()
{
    using namespace formassistentsefirstpart;
    TxtDokuNameTeilAlt->setText(state_.ReservedDokuBez);
    TxtRevNameTeilAlt->setText(state_.ReservedRevBez);
    TxtDateinameTeilAlt->setText(state_.ReservedFileName);
    for (QLineEdit* box : {TxtDokuNameTeilAlt, TxtRevNameTeilAlt, TxtDateinameTeilAlt})
        toFront(box);
    CmCheckDateinameTeil->show();
}

void FormAssistentSE::withdrawFirstPartName(bool editable)
{
    state_.ReservedFileName.clear();
    if (editable)
        ShowEditableNameParts();
}

void FormAssistentSE::ReadFirstPlacedPart()
{
    using namespace formassistentsefirstpart;
    OfferedProposal = records::NameProposal::FirstPart;
    for (QLineEdit* box : {TxtDokuNameTeil, TxtRevNameTeil, TxtDateinameTeil})
        box->clear();
    OpZchOrgWrk[0]->setEnabled(true);
    FirstPartModelFolder.clear();
    const auto toWorkingFolder = [this] {
        OpZchOrgWrk[0]->setEnabled(false);
        OpZchOrgWrk[1]->setChecked(true);
    };
    QStringList links;
    try {
        if (!state_.SEApplication || state_.SEApplication->activeDocumentType() != cad::DocumentType::Draft)
            throw std::runtime_error("no active drawing");
        links = state_.SEApplication->activeDocument()->modelLinks();
    } catch (const std::exception&) {
        warn(QStringLiteral("Assistent: Dateiname"), QStringLiteral("Das Modell der Zeichnung konnte nicht gelesen werden!\r\n\r\n"
                                                                   "Die Zeichnung wird im Arbeitsverzeichnis gespeichert."));
        toWorkingFolder();
        for (QString* field : {&state_.ReservedDokuBez, &state_.ReservedRevBez, &state_.ReservedFileName, &state_.ReservedFullPath})
            field->clear();
        ShowEditableNameParts();
        return;
    }
    if (links.isEmpty()) {
        warn(kNameTitle, QStringLiteral("Die Zeichnung ist leer!\r\n\r\nMögliche Ursache:\r\n- Es wurde kein Modell platziert.\r\n"
                                        "- Zum Lesen der Verbindung ist nach dem Eintrag eines\r\n"
                                        "   Modells eine Zwischenspeicherung erfoderlich.\r\n"
                                        "   Die Speicherung wurde noch nicht durchgeführt.\r\n- Das Modell ist in Solid Edge geöffnet."));
        toWorkingFolder();
        state_.ReservedFullPath.clear();
        ShowEditableNameParts();
        return;
    }
    QString model;
    QString extension;
    for (const QString& link : links) {
        model = records::UncToDrive(link, *state_.ui, state_.MainWindow, state_.mounts());
        extension = model.right(4).toLower();
        if (isModelExtension(extension))
            break;
    }
    state_.ReservedFullPath = model.left(model.size() - 3) + QStringLiteral("dft");
    FirstPartModelFolder = records::PathOfFile(state_.ReservedFullPath);
    state_.ReservedFileName = records::FileNameOfPath(state_.ReservedFullPath);
    TxtDateinameTeil->setText(state_.ReservedFileName);
    bool fromDatabase = false;
    try {
        std::unique_ptr<cad::FileProperties> file = state_.automation->createFileProperties();
        file->open(model, true);
        state_.ReservedDokuBez = projectValue(file->propertySets(), 0);
        state_.ReservedRevBez = projectValue(file->propertySets(), 1);
        TxtDokuNameTeil->setText(state_.ReservedDokuBez);
        TxtRevNameTeil->setText(state_.ReservedRevBez);
        fromDatabase = state_.ReservedDokuBez.isEmpty() || state_.ReservedRevBez.isEmpty();
    } catch (const std::exception&) {
        warn(QStringLiteral("Assistent: Dokumentname aus DB"),
             QStringLiteral("Das Modelle der Zeichnung konnte nicht gelesen werden!\r\n\r\n"
                            "Es werden die Informationen der Datenbank verwendet.\r\n\r\nMögliche Ursache:\r\n"
                            "- Modell ist in Solid Edge geöffnet."));
        fromDatabase = true;
    }
    try {
        if (fromDatabase) {
            state_.ReservedDokuBez.clear();
            state_.ReservedRevBez.clear();
            if (!records::FindDokuBezByFileName(state_, model, state_.ReservedDokuBez, state_.ReservedRevBez).value_or(false)) {
                warn(kPresentTitle, QStringLiteral("Der Dokumentname und Revision\r\n\r\nkonnte in der Datenbank nicht gelesen werden!."));
                return withdrawFirstPartName(true);
            }
        }
        if (!isModelExtension(extension)) {
            warn(kPresentTitle, QStringLiteral("Falsche Dateiendung ") + extension);
            return withdrawFirstPartName(false);
        }
        const records::NameCheck check = firstPartNameCheck(state_.ReservedFileName);
        if (check.answer == records::NameAnswer::Failed) {
            reportFirstPartLookUpFailure(*check.failure);
            return withdrawFirstPartName(true);
        }
        if (check.answer == records::NameAnswer::KeyTaken) {
            warn(kPresentTitle, QStringLiteral("Der Dokumentname und Revision\r\n\r\nist bereits in der Datenbank eingetragen!."));
            return withdrawFirstPartName(true);
        }
        if (check.answer == records::NameAnswer::FileNameTaken) {
            warn(kNameTitle, QStringLiteral("Dateiname\r\n") + state_.ReservedFileName
                                 + QStringLiteral("\r\nist in der Datenbank bereits vorhanden!"));
            withdrawFirstPartName(true);
            TxtDateinameTeilAlt->setFocus();
            return;
        }
        const QString target = firstPartFolder() + u'/' + state_.ReservedFileName;
        if (QFileInfo::exists(target)) {
            warn(kNameTitle, kFileInFolder);
            withdrawFirstPartName(true);
            TxtDateinameTeilAlt->setFocus();
            return;
        }
        state_.ReservedFullPath = target;
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, this, QStringLiteral("Assistent: Fehler"),
                               QStringLiteral("Fehler beim Lesen der Daten vom ersten Teil!"), caught);
    }
}

void FormAssistentSE::TxtNameTeilAlt_Change()
{
    using namespace formassistentsefirstpart;
    if (CmCheckDateinameTeil->text() == kUnchecked)
        return;
    CmCheckDateinameTeil->setIcon(ImageListCm.icon(kUncheckedPicture));
    CmCheckDateinameTeil->setText(kUnchecked);
}

void FormAssistentSE::refuseFirstPartName(const QString& title, const QString& text)
{
    warn(title, text);
    state_.ReservedFileName.clear();
    TxtDateinameTeilAlt->setFocus();
}

void FormAssistentSE::CmCheckDateinameTeil_Click()
{
    using namespace formassistentsefirstpart;
    for (QLineEdit* box : {TxtDokuNameTeilAlt, TxtRevNameTeilAlt, TxtDateinameTeilAlt})
        if (box->text().isEmpty()) {
            box->setFocus();
            return;
        }
    try {
        OfferedProposal = records::NameProposal::FirstPart;
        state_.ReservedDokuBez = TxtDokuNameTeilAlt->text();
        state_.ReservedRevBez = TxtRevNameTeilAlt->text();
        const QString fileName = TxtDateinameTeilAlt->text();
        state_.ReservedFileName = fileName;
        if (records::HasRevisionSeparator(fileName, state_.RevSeparator))
            return refuseFirstPartName(QStringLiteral("Assistent: Dateiname"),
                                       QStringLiteral("Es dürfen keine Angaben zur Revision auf den\r\n"
                                                      "letzten beiden Stellen des Dateinamens vorkommen!"));
        if (records::HasForbiddenFileNameCharacter(fileName))
            return refuseFirstPartName(state_.ui->programName(), records::kForbiddenCharacterText);
        const records::NameCheck check = firstPartNameCheck(fileName);
        if (check.answer == records::NameAnswer::Failed) {
            reportFirstPartLookUpFailure(*check.failure);
            state_.ReservedFileName.clear();
            TxtDateinameTeilAlt->setFocus();
            return;
        }
        if (check.answer == records::NameAnswer::KeyTaken)
            return refuseFirstPartName(QStringLiteral("Assistent: Dateiname"),
                                       QStringLiteral("Dokumentname / Revision\r\nist in der Datenbank bereits vorhanden!"));
        if (check.answer == records::NameAnswer::FileNameTaken)
            return refuseFirstPartName(kNameTitle, QStringLiteral("Dateiname\r\n") + fileName
                                                       + QStringLiteral("\r\nist in der Datenbank bereits vorhanden!"));
        const QString target = firstPartFolder() + u'/' + fileName;
        if (QFileInfo::exists(target))
            return refuseFirstPartName(kNameTitle, kFileInFolder);
        state_.ReservedFullPath = target;
        CmCheckDateinameTeil->setIcon(ImageListCm.icon(kPassedPicture));
        CmCheckDateinameTeil->setText(kPassed);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, this, state_.ui->programName(), QStringLiteral("Fehler beim Prüfen Dateinamen!"), caught);
        TxtDateinameTeilAlt->setFocus();
    }
}

QString FormAssistentSE::LinkedDocu()
{
    if (!state_.SEApplication)
        return QString();
    try {
        const QStringList links = state_.SEApplication->activeDocument()->modelLinks();
        if (links.isEmpty())
            return QString();
        return records::UncToDrive(links.first(), *state_.ui, state_.MainWindow, state_.mounts());
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, this, QStringLiteral("Assistent: Fehler"),
                               QStringLiteral("Fehler beim Lesen des Pfad- u. Dateinamens vom ersten Teil!"), caught);
        return QString();
    }
}
