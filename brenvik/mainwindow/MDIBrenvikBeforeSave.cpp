// The CAD application is about to write the workbench's document: the key in the file is
// brought in line with the key of its row (or derived from the file name for a new
// document), the changed properties go into the file and the row is written.

#include "brenvik/mainwindow/MDIBrenvik.h"

#include "brenvik/fileprops/CollectFormProperties.h"
#include "brenvik/fileprops/CustomRewrite.h"
#include "brenvik/fileprops/SaveFileProperties.h"
#include "brenvik/fileprops/SaveRecordBeforeSwitch.h"
#include "brenvik/loadsave/EmptyWorkbench.h"
#include "brenvik/newdocument/FormNeuSE.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/fileprops/PropertyTarget.h"
#include "common/records/PathParts.h"
#include "common/records/RevisionSuffix.h"
#include "common/records/UncToDrive.h"
#include "common/startup/Failure.h"
#include "platform/cad/Document.h"
#include "platform/cad/PropertyItem.h"
#include "platform/cad/PropertySet.h"
#include "platform/cad/PropertySets.h"
#include "platform/ui/Ui.h"

#include <QLineEdit>
#include <QStringList>

#include <exception>
#include <optional>

namespace mdibrenvikbeforesave {

const QString kProjectSet = QStringLiteral("ProjectInformation");

// The key the handler leaves in items 1 and 2 of the file's project set.
struct FileKey {
    QString number;
    QString revision;
};

bool differs(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) != 0;
}

}  // namespace mdibrenvikbeforesave

void MDIBrenvik::objSEAppEvents_BeforeDocumentSave(const std::shared_ptr<cad::Document>& document)
{
    try {
        beforeDocumentSaveSteps(document);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, this, QStringLiteral("Hauptform: Fehler"),
                               QStringLiteral("Fehler beim Event 'BeforeDocumentSave'!"), caught);
    }
}

void MDIBrenvik::beforeDocumentSaveSteps(const std::shared_ptr<cad::Document>& saving)
{
    using namespace mdibrenvikbeforesave;
    cad::Document& document = *saving;
    // A document never saved has no file yet and is never the workbench's: its save under
    // a new name (the new-document page's own) leaves the assistant's reservation alone.
    const QString fullName = document.fullName();
    if (!formDozezazAZ_ || fullName.isEmpty())
        return;
    const QString saved = records::CutMasterSuffix(records::UncToDrive(fullName, *state_.ui, this, state_.mounts()));
    if (saved != formDozezazAZ_->Txtfilename->text())
        return;
    // Its after-save event tells whether the save gave it another name.
    savingShown_ = saving;
    FormDozezazAZ& workbench = *formDozezazAZ_;
    state_.SaveEventSeen = true;
    state_.EntriesChanged = false;
    if (state_.StatusWriteInProgress || state_.SaveAsRunning || state_.SavingRevisionOrCopy || state_.NoDocumentBound)
        return;
    // The program's own saves (a new file, revision or copy made under the assistant's
    // name) take the reservation over themselves.
    state_.AssistantReserved = false;
    if (document.readOnly()) {
        state_.NoDocumentBound = true;
        state_.InPlacePartAnnounced = false;
        state_.InPlacePartMode = false;
        return;
    }
    records::DocumentRecord& edited = state_.EditedDocument;
    records::ClearDocumentRecord(edited);
    cad::PropertySets& sets = document.properties();
    cad::PropertySet& project = sets.item(kProjectSet);
    const int first = sets.firstIndex();
    const FileKey inFile{project.item(first).value().toString(), project.item(first + 1).value().toString()};

    const auto tellMismatch = [&] {
        if (isMinimized())
            state_.ui->setMinimized(this, false);
        state_.ui->focus(this);
        state_.ui->message({QStringLiteral("Keine Übereinstimmung Primärschlüssel"),
                            QStringList{QStringLiteral("Dokumentnummer Solid Edge:  ") + inFile.number,
                                        QStringLiteral("Revisionsnummer Solid Edge:   ") + inFile.revision,
                                        QStringLiteral("Dokumentname Kelvana:     ") + edited.DokuBez,
                                        QStringLiteral("Revision Kelvana:                 ") + edited.RevBez, QString(),
                                        QStringLiteral("Keine Übereinstimmung beim Primärschlüssel!"), QString(),
                                        QStringLiteral("Es wird der Primärschlüssel von Kelvana verwendet.")}
                                .join(QStringLiteral("\r\n")),
                            ui::Icon::Warning, ui::Buttons::Ok, 0});
    };
    const auto keyMismatch = [&] { return differs(inFile.number, edited.DokuBez) || differs(inFile.revision, edited.RevBez); };

    // The key goes into the file only once the row is known to be written.
    std::optional<FileKey> toFile;
    if (state_.DocumentInDatabase) {
        if (!workbench.TxtDokuBezVorh->text().isEmpty() || !workbench.TxtRevBezVorh->text().isEmpty()) {
            edited.DokuBez = workbench.TxtDokuBezVorh->text();
            edited.RevBez = workbench.TxtRevBezVorh->text();
            if (keyMismatch())
                tellMismatch();
            toFile = FileKey{workbench.TxtDokuBezVorh->text(), workbench.TxtRevBezVorh->text()};
        }
    } else if (workbench.TxtDokuBezNeu->text().isEmpty()) {
        QString fileName = formNeuSE().TxtDateiNameNeu->text();
        QString name;
        QString revision;
        if (records::SplitRevisionFromFileName(state_.RevSeparator, state_.RevTwoDigit, state_.RevNullBez, fileName,
                                               name, revision, *state_.ui, this)) {
            workbench.TxtDokuBezNeu->setText(name);
            edited.DokuBez = name;
            workbench.TxtRevBezNeu->setText(revision);
            edited.RevBez = revision;
            toFile = FileKey{name, revision};
        } else {
            if (isMinimized())
                state_.ui->setMinimized(this, false);
            state_.ui->focus(this);
            state_.ui->message(
                {QStringLiteral("Dokumentname und Revision aus dem Dateinamen"),
                 QStringList{QStringLiteral("Der Dokumentname u. Revision konnte nicht aus dem Dateinamen abgeleitet werden!"),
                             QString(), QStringLiteral("Mögliche Ursache:"),
                             QStringLiteral("- Der Dokumentname = Dateiname ist bereits in der Datenbank vorhanden."),
                             QString(), QStringLiteral("Das Dokument kann nur in die Datenbank eingetragen werden, wenn ein"),
                             QStringLiteral("eindeutiger Primärschlüssel aus Dokumentname und Revision vorhanden ist.")}
                     .join(QStringLiteral("\r\n")),
                 ui::Icon::Warning, ui::Buttons::Ok, 0});
            edited.DokuBez.clear();
            edited.RevBez.clear();
            state_.ui->setMinimized(this, true);
        }
    } else {
        edited.DokuBez = workbench.TxtDokuBezNeu->text();
        edited.RevBez = workbench.TxtRevBezNeu->text();
        if (!inFile.number.isEmpty() || !inFile.revision.isEmpty()) {
            if ((!workbench.TxtDokuBezVorh->text().isEmpty() || !workbench.TxtRevBezVorh->text().isEmpty()) && keyMismatch()) {
                tellMismatch();
                state_.ui->setMinimized(this, true);
            }
            // The file keeps its key here; the property write below puts the workbench's
            // key in when it differs from the loaded one.
            toFile = inFile;
        } else {
            toFile = FileKey{workbench.TxtDokuBezNeu->text(), workbench.TxtRevBezNeu->text()};
        }
    }

    if (edited.DokuBez.isEmpty() || edited.RevBez.isEmpty()) {
        // The workbench lets go of the document; nothing is written.
        loadsave::EmptyWorkbench(state_, &workbench);
        return;
    }
    // The collection and the checks of the row (field lengths, conflicts) come before any
    // write, so that a refusal leaves file and row alike.
    const std::optional<records::DocumentRowWrite> row = fileprops::PrepareDocumentRecordBeforeSwitch(state_);
    if (!row)
        return;
    if (toFile) {
        project.item(first).setValue(toFile->number);
        project.item(first + 1).setValue(toFile->revision);
    }
    document.saveProperties();
    const fileprops::PropertyTarget target = fileprops::documentTarget(document);
    // A write the file refuses has told why; the row waits for a store the file takes.
    if (!fileprops::ComparePropertiesInOut(state_) && fileprops::TakesPropertyWrites(state_, state_.CurrentDocument)
        && !fileprops::SaveFileProperties(state_, target, state_.CurrentDocument, edited))
        return;
    if (state_.CustomPropsChanged) {
        // The rewrite uses up the list it is given; the row is written from the full one.
        records::DocumentRecord custom = edited;
        fileprops::ReadCustomRecordset(state_, custom);
        fileprops::RewriteCustomProperties(state_, target, custom);
    }
    state_.CustomPropsChanged = false;
    fileprops::WritePreparedDocumentRecord(state_, *row);
    state_.NoDocumentBound = true;
    state_.InPlacePartAnnounced = false;
    state_.InPlacePartMode = false;
}
