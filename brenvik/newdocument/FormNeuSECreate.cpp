// The creation of a new document: the name checked against the folder and the table,
// the file made as a new file from the active unsaved document or copied from the
// template, its row reserved, its properties read, and the document handed to the
// workbench. A file another user made under the name meanwhile is never replaced. What a
// failing call made itself is removed again, or the user is told what is left.

#include "brenvik/newdocument/FormNeuSE.h"

#include "brenvik/fileprops/ReadFileProperties.h"
#include "brenvik/fileprops/StampWriters.h"
#include "brenvik/records/DocumentDeletes.h"
#include "brenvik/records/NameTakenMeanwhile.h"
#include "brenvik/records/ReserveDocumentRecord.h"
#include "brenvik/startup/AttachSolidEdge.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/startup/WriteChangeTime.h"
#include "common/fileprops/PropertyTarget.h"
#include "common/records/NameIsFree.h"
#include "common/records/PathParts.h"
#include "common/startup/ErrorBox.h"
#include "common/startup/Failure.h"
#include "common/startup/WarningTitles.h"
#include "platform/cad/Application.h"
#include "platform/cad/AutomationFactory.h"
#include "platform/cad/CadError.h"
#include "platform/cad/Document.h"
#include "platform/cad/DocumentType.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/RevisionManager.h"
#include "platform/os/MadeFile.h"
#include "platform/os/ReadOnlyAttribute.h"
#include "platform/runtime/Error.h"
#include "platform/ui/Ui.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QGroupBox>
#include <QFileInfo>

namespace formneusecreate {

const QString kCreateFailedTitle = QStringLiteral("SE-Neu: Fehler");
const QString kCreateFailedText = QStringLiteral("Fehler beim Erstellen einer 'Neuen Datei' aus Template\r\noder Add.Document!");
const QString kFileNameTakenTitle = QStringLiteral("SE-Neu: Dateiname bereits vorhanden");

struct WrongTemplate {
    int docType;
    const char* extension;
    const char* typeWord;
};

// Type numbers without a row here, such as the 0 used when no CAD application is attached, end in
// the message for an unknown file.
constexpr WrongTemplate kTemplateTypes[] = {
    {1, ".par", "Bauteil"}, {2, ".dft", "Zeichnung"}, {3, ".asm", "Baugruppe"},
    {4, ".psm", "Blechteil"}, {6, ".pwd", "Schweißteil"}};

// The box for an active document whose type does not fit the new file's extension;
// empty title when it fits.
std::pair<QString, QString> wrongTemplateMessage(int activeType, const QString& newPath)
{
    // The endings in the table are four characters long with their dot, so four are compared, in
    // lower case: type 1 with "/neu/A1.PAR" fits, while type 1 with "/neu/A1.dft" gives "Falsche
    // Template für Bauteil".
    const QString ending = newPath.right(4).toLower();
    for (const WrongTemplate& type : kTemplateTypes) {
        if (type.docType != activeType)
            continue;
        if (ending == QLatin1String(type.extension))
            return {};
        return {QStringLiteral("Falsche Template für ") + QString::fromUtf8(type.typeWord),
                QStringLiteral("Solid Edge-Datei = ") + QString::fromUtf8(type.typeWord) +
                    QStringLiteral("\r\n\r\nKeine Übereinstimmung zwischen Template und aktiver Datei!\r\n\r\n"
                                   "Empfehlung:\r\nÜber 'Aktive Doku' Einstellung ändern.")};
    }
    return {QStringLiteral("Falsche Template"),
            QStringLiteral("Solid Edge-Datei unbekannt\r\n\r\nKeine Übereinstimmung zwischen Template und aktiver Datei!")};
}

}  // namespace formneusecreate

// Shows the warning in front of this page and always returns false, so that a caller can refuse
// and leave in a single return statement.
bool FormNeuSE::refuseCreation(const QString& title, const QString& text)
{
    state_.ui->focus(this);
    state_.ui->inform(title, text, ui::Icon::Warning);
    return false;
}

// Looks in the folder first and then in the table, and tells the user about the first hit. A true
// result holds only for this moment: the save or copy and the reservation each find out again
// whether the name has gone meanwhile.
bool FormNeuSE::nameIsFree(const QString& table, const QString& dokuBez, const QString& revBez)
{
    if (QFileInfo::exists(state_.NewFilePath))
        return refuseCreation(formneusecreate::kFileNameTakenTitle,
                              QStringLiteral("Im angegebenen Verzeichnis ist eine Datei\r\nmit diesem Dateinamen bereits "
                                             "vorhanden!"));
    // The assistant's reservation of this very name is the user's own.
    const records::NameCheck check = records::NameIsFree(
        state_.DbConnection, {table, dokuBez, revBez, state_.NewDateiname, records::NameProposal::GivenKey,
                              state_.AssistantReserved ? state_.UserName : QString()});
    // A failed check says nothing about the name, so it is reported as an error, yet it still
    // stops the creation. Answers without a case of their own are told as a taken document name.
    switch (check.answer) {
    case records::NameAnswer::Free:
        return true;
    case records::NameAnswer::Failed:
        startup::reportFailure(*state_.ui, state_.MainWindow, startup::kModuleErrorTitle,
                               records::kNameCheckFailure, *check.failure);
        return false;
    case records::NameAnswer::FileNameTaken:
        return refuseCreation(formneusecreate::kFileNameTakenTitle,
                              QStringLiteral("In der Datenbank ist ein Datei mit diesem\r\nDateiname bereits vorhanden!"));
    default:
        return refuseCreation(QStringLiteral("SE-Neu: Dokumentname bereits vorhanden"),
                              QStringLiteral("In der Datenbank ist eine Datei mit diesem\r\nDokumentnamen bereits "
                                             "vorhanden!"));
    }
}

// Returns the active CAD document only if it has no full name yet, which marks it as never saved.
// No application, a saved document and an error while asking all give null, and CreateDateiNew
// then copies the template.
std::shared_ptr<cad::Document> FormNeuSE::unsavedActiveDocument()
{
    try {
        if (!state_.SEApplication)
            return nullptr;
        std::shared_ptr<cad::Document> active = state_.SEApplication->activeDocument();
        return active->fullName().isEmpty() ? active : nullptr;
    } catch (const runtime::Error&) {
        return nullptr;
    }
}

// Refuses a wrong type before anything is saved, then saves, checks the file and writes number and
// revision into the open document. Once saved, the file belongs to a document open in the CAD
// program, so a later failure is told to the user and the file stays.
bool FormNeuSE::saveActiveUnderNewName(cad::Document& document, const QString& dokuBez, const QString& revBez)
{
    const int activeType = state_.SEApplication ? int(state_.SEApplication->activeDocumentType()) : 0;
    state_.SEActiveDocType = int16_t(activeType);
    const auto [title, text] = formneusecreate::wrongTemplateMessage(activeType, state_.NewFilePath);
    if (!title.isEmpty())
        return refuseCreation(title, text);
    // Raised only around saveAsNew; the error path has to lower it as well, or it would stay set
    // after a refused save.
    state_.SaveAsRunning = true;
    try {
        document.saveAsNew(state_.NewFilePath);
    } catch (const runtime::Error& error) {
        state_.SaveAsRunning = false;
        if (error.number() == cad::errors::FileExists)
            return refuseNameTakenMeanwhile();
        state_.ui->inform(formneusecreate::kCreateFailedTitle, formneusecreate::kCreateFailedText, ui::Icon::Warning);
        startup::ShowErrorBox(*state_.ui, error);
        return false;
    }
    state_.SaveAsRunning = false;
    // A save that ends without an error but leaves no file under the name counts as failed too.
    if (!QFileInfo::exists(state_.NewFilePath))
        return refuseCreation(formneusecreate::kCreateFailedTitle, formneusecreate::kCreateFailedText);
    if (!fileprops::WriteNumberIntoTemplate(state_, document, dokuBez, revBez)) {
        tellFileLeftOpen();
        return false;
    }
    state_.CurrentDocument.DocumentSource = 2;
    state_.EditedDocument.DocumentSource = 2;
    try {
        // The caption is read by position, from a property set that is asked for only from version
        // 12 on. Earlier versions and a failed read leave it empty without stopping the creation.
        state_.CurrentDocument.CaptionText = state_.SolidEdgeVersion >= 12
                                                 ? document.properties().item(QStringLiteral("ExtendedSummaryInformation"))
                                                       .item(2).value().toString()
                                                 : QString();
    } catch (const runtime::Error&) {
        state_.CurrentDocument.CaptionText.clear();
    }
    return true;
}

// Lets the revision manager copy the template to NewFilePath, handing it the revision and document
// number for the copy. The manager is created for this one copy and released on both ways out.
bool FormNeuSE::copyTemplate(const QString& templatePath, const QString& dokuBez, const QString& revBez)
{
    try {
        state_.RevisionManagerApp = state_.automation->createRevisionManager();
        state_.RevisionManagerApp->open(templatePath)->copy(state_.NewFilePath, revBez, dokuBez);
    } catch (const runtime::Error& error) {
        state_.RevisionManagerApp.reset();
        if (error.number() == cad::errors::FileExists)
            return refuseNameTakenMeanwhile();
        state_.ui->focus(this);
        state_.ui->inform(formneusecreate::kCreateFailedTitle, formneusecreate::kCreateFailedText, ui::Icon::Warning);
        startup::ShowErrorBox(*state_.ui, error);
        return false;
    }
    state_.RevisionManagerApp.reset();
    // The copy can carry over the template's read-only attribute, which would stop
    // stampTemplateCopy from writing the author into it.
    if (os::isReadOnly(state_.NewFilePath))
        os::setReadOnly(state_.NewFilePath, false);
    state_.CurrentDocument.DocumentSource = 1;
    state_.EditedDocument.DocumentSource = 1;
    return true;
}

// Writes the author into the copy while it holds the file open, and only after checking that the
// file under the name is still the one copied. On false the caller undoes the copy.
bool FormNeuSE::stampTemplateCopy(os::MadeFile& copy)
{
    try {
        std::unique_ptr<cad::FileProperties> file = state_.automation->createFileProperties();
        file->open(state_.NewFilePath, false);
        // The lock holds the file the name names: it must be the copy as made.
        if (!copy.unchanged()) {
            file->close();
            return refuseNameTakenMeanwhile();
        }
        const bool written = fileprops::WriteNewDocumentAuthor(state_, fileprops::fileTarget(*file));
        // Writing the author changes the file. Noting it again makes the stamped file the known
        // one, so that a later undo still recognises it as the copy made here.
        if (written)
            copy.noteAgain();
        file->close();
        return written;
    } catch (const runtime::Error& error) {
        state_.ui->focus(this);
        state_.ui->inform(formneusecreate::kCreateFailedTitle, formneusecreate::kCreateFailedText, ui::Icon::Warning);
        startup::ShowErrorBox(*state_.ui, error);
        return false;
    }
}

bool FormNeuSE::refuseNameTakenMeanwhile()
{
    return refuseCreation(formneusecreate::kFileNameTakenTitle,
                          records::NameTakenMeanwhileText(state_.NewFilePath, records::NotMade::Document));
}

void FormNeuSE::tellFileLeftOpen()
{
    refuseCreation(QStringLiteral("SE-Neu: Fehler"),
                   QStringLiteral("Die neue Datei\r\n") + state_.NewFilePath +
                       QStringLiteral("\r\nbleibt in Solid Edge geöffnet, ohne Eintrag in der Datenbank."));
}

// Runs check, file, reservation, property read and display in this order, so this method enters a
// row only for a file that already exists. NewFilePath and NewDateiname must be set beforehand. A
// refusal returns false and leaves both in place for another try; success ends in emptyPage, which
// clears NewFilePath.
bool FormNeuSE::CreateDateiNew(const QString& strSETemplate, const QString& strSETypeTabelle,
                               const QString& strSENewDokuBez, const QString& strSENewRevBez, int16_t intImageNo,
                               int16_t intDateiTyp)
{
    // Cleared before the check, so a refused creation leaves both records empty as well.
    records::ClearDocumentRecord(state_.CurrentDocument);
    records::ClearDocumentRecord(state_.EditedDocument);
    if (!nameIsFree(strSETypeTabelle, strSENewDokuBez, strSENewRevBez))
        return false;

    // The CAD program's own new document is saved under the name; a saved active document
    // is left alone, and the template is copied.
    const std::shared_ptr<cad::Document> active = unsavedActiveDocument();
    // Decides the clean-up below: a saved document stays open and is reported, a template copy is
    // taken back.
    const bool savePath = active != nullptr;
    if (savePath ? !saveActiveUnderNewName(*active, strSENewDokuBez, strSENewRevBez)
                 : !copyTemplate(strSETemplate, strSENewDokuBez, strSENewRevBez))
        return false;
    // The copy as made: a refusal below takes back this very file, never one another user
    // put under the name meanwhile.
    os::MadeFile copy = savePath ? os::MadeFile() : os::MadeFile::noteAt(state_.NewFilePath);
    if (!savePath && !stampTemplateCopy(copy)) {
        copy.undo();
        return false;
    }

    // The assistant's row is already in the table, so reserving the key again would collide with
    // it. The flag is used up here, and the next creation reserves for itself.
    if (state_.AssistantReserved) {
        state_.AssistantReserved = false;
    } else {
        // Another user may have taken the name since the check above: the reservation checks
        // it again inside its write.
        if (!records::ReserveDocumentRecord(state_,
                                            {strSETypeTabelle, strSENewDokuBez, strSENewRevBez, state_.NewDateiname,
                                             records::NameProposal::GivenKey, QString()},
                                            state_.NewFilePath)) {
            if (savePath)
                tellFileLeftOpen();
            else
                copy.undo();
            return false;
        }
        startup::WriteChangeTime(state_, intDateiTyp);
    }
    state_.DocumentInDatabase = true;

    hooks.ClearTextEntries();
    startup::AttachSolidEdge(state_);
    // File and row exist by now, so unreadable properties bring a warning but no refusal; the loop
    // below still gives both records their key and path.
    if (!readNewProperties(savePath, intDateiTyp))
        refuseCreation(QStringLiteral("DA-Zada: Eigenschaften der Template"),
                       QStringLiteral("Die Eigenschaften der Template\r\n") + state_.NewFilePath +
                           QStringLiteral("\r\nkonnten nicht gelesen werden!"));
    // Only CurrentDocument is filled from the file. Key and path are set in both records after
    // that read, so the checked values win over whatever the file says.
    for (records::DocumentRecord* record : {&state_.CurrentDocument, &state_.EditedDocument}) {
        record->NewIsRevision = false;
        record->DokuBez = strSENewDokuBez;
        record->RevBez = strSENewRevBez;
        record->Dateiname = state_.NewDateiname;
        record->filename = state_.NewFilePath;
        record->Folder = records::PathOfFile(state_.NewFilePath);
    }
    for (QGroupBox* frame : FrameSENew)
        frame->setTitle(QString());
    state_.NoDocumentBound = false;
    hooks.ShowNewDocument(intImageNo, intDateiTyp);
    // Clears NewFilePath, so it comes last, once the records have taken the path over.
    emptyPage();
    return true;
}

// Reads from the open document after a save in the CAD program, otherwise from the file on disk. A
// runtime error on either way becomes false.
bool FormNeuSE::readNewProperties(bool savePath, int16_t docType)
{
    try {
        if (savePath && state_.SEActiveDocHasPath && state_.SEApplication) {
            std::shared_ptr<cad::Document> created = state_.SEApplication->activeDocument();
            cad::PropertySets& sets = created->properties();
            // A drawing gets its creation stamp before the read, so that the record can take in
            // the stamped values.
            if (state_.NewFilePath.endsWith(QLatin1String(".dft"), Qt::CaseInsensitive))
                fileprops::WriteCreatedProperties(state_, sets);
            return fileprops::ReadFileProperties(state_, sets, state_.CurrentDocument, docType);
        }
        std::unique_ptr<cad::FileProperties> file = state_.automation->createFileProperties();
        file->open(state_.NewFilePath, true);
        return fileprops::ReadFilePropertiesClean(state_, *file, state_.CurrentDocument, docType, false);
    } catch (const runtime::Error&) {
        return false;
    }
}

// Brings the page back to its start for the next document. CreateDateiNew calls it after success,
// and CmErstellenNeu_Click calls it for a part made in place, where CreateDateiNew never ran.
void FormNeuSE::emptyPage()
{
    state_.NewDocTaskPending = false;
    state_.AssistantHandOver = false;
    state_.NewDocType = 0;
    state_.NewFilePath.clear();
    for (QLineEdit* box : {TxtDokuBez, TxtDateiNameNeu, TxtRevBez00, TxtDateiNameNeuKIZ})
        box->clear();
    TxtDokuBez->raise();
    TxtDateiNameNeu->raise();
    TxtDateiNameNeuKIZ->raise();
    for (QLineEdit* box : {TxtDokuBezAssis, TxtDateinameAssis, TxtDateinameAssisKIZ, TxtPfad, TxtPfadKIZ})
        box->clear();
    for (QRadioButton* option : {OptSEPart, OptSESheetM, OptSEAssemb, OptSEDraft, OptSEWeld}) {
        if (option->isChecked()) {
            // Qt keeps the checked button of an exclusive group checked when it is told to
            // uncheck, so exclusiveness is lifted for that moment.
            option->setAutoExclusive(false);
            option->setChecked(false);
            option->setAutoExclusive(true);
        }
        option->setEnabled(true);
    }
    FrmTemplate->hide();
    CmErstellenNeu->setIcon(ImageListCm.icon(8));
    state_.AssistantDrawingName = false;
    state_.NameFromModel = false;
    FrmZeichnRevNeu->hide();
    if (state_.ShowRevNull)
        TxtRevBez00->show();
}
