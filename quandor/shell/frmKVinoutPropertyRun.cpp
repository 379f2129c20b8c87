// The run of frmKVinout behind "Editieren" on the sub-page "Eigenschaften editieren": the
// standard properties typed in the left column written into the work list's files and
// their rows, or into the documents of the property table that hold the old values.

#include "quandor/shell/frmKVinout.h"

#include "common/records/DocumentTables.h"
#include "platform/cad/FileProperties.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Ui.h"
#include "quandor/import/EventProtocol.h"
#include "quandor/import/RunReports.h"
#include "quandor/maintenance/FileChangeBatch.h"
#include "quandor/maintenance/StandardPropertyWrites.h"
#include "quandor/shell/DeletionMark.h"
#include "quandor/shell/ErrorBoxes.h"
#include "quandor/shell/QuandorState.h"
#include "quandor/worklist/WorkListTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>

#include <algorithm>
#include <optional>

namespace frm_kvinout_property_run {

// Writes the typed standard properties into files and rows, working from the work list in both
// modes. In file mode the list is taken as it stands; in table mode collectPropertyDocuments first
// fills it with the documents that hold the old values. CmWriteProperty_Click leads through the
// questions, builds one job from the text boxes, combo boxes and deletion marks, and walks the
// list with it, and finishPropertyRun then resets the page. The three controls of a property share
// one index, which also selects its entry in the job and in kStandardProperties.
const QString kPropertyRunCrLf = QStringLiteral("\r\n");
// A batch of files commits after this many files or this long, whichever comes first.
constexpr int kPropertyFilesPerBatch = 200;
constexpr std::chrono::milliseconds kPropertyBatchAge{250};

// True when an entry is longer than a property takes: the run then shows its box per file.
bool anyEntryTooLong(const maintenance::PropertyWriteJob& job)
{
    // The limit itself is still allowed: a text of exactly kMaxPropertyText characters does not
    // count as too long.
    return std::any_of(job.entries.begin(), job.entries.end(), [](const maintenance::PropertyEntry& entry) {
        return entry.newValue.size() > maintenance::kMaxPropertyText;
    });
}

// The lines naming what the run writes empty instead of overwriting: the marked properties
// and where; empty without marks.
QString deletionNotice(const QStringList& names, const QString& where, bool onlyOldValues)
{
    // The empty result matters to confirmationText, which then leaves out the notice together with
    // its blank line.
    if (names.isEmpty())
        return QString();
    const bool one = names.size() == 1;
    // The text in where continues the German sentence, so it must begin with "in". Two names,
    // "Titel" and "Thema", appear as "Titel, Thema" and take the plural wording; a single name
    // takes the singular.
    return QStringLiteral("A C H T U N G !  Zum Löschen markiert: ") + names.join(QStringLiteral(", ")) + kPropertyRunCrLf
           + (one ? QStringLiteral("Diese Eigenschaft wird nicht überschrieben, sondern ")
                  : QStringLiteral("Diese Eigenschaften werden nicht überschrieben, sondern "))
           + where + QStringLiteral(" gelöscht")
           + (onlyOldValues ? QStringLiteral(" (nur wo die Datei den Wert der rechten Spalte hat).") : QStringLiteral("."));
}

QString filesText(int files)
{
    // Both forms are datives to follow "in ": 1 gives "der 1 Datei", 3 gives "den 3 Dateien", and
    // 0 takes the plural as well.
    return files == 1 ? QStringLiteral("der 1 Datei") : QStringLiteral("den %1 Dateien").arg(files);
}

QString confirmationText(bool fileMode, bool onlyOldValues, const QString& tableLabel, const QString& notice)
{
    QStringList lines;
    // Three questions are possible. File mode distinguishes between replacing matching old values
    // and replacing all; table mode has one wording, because its documents are found by their old
    // values.
    if (fileMode && onlyOldValues)
        lines << QStringLiteral("Sind Sie sicher, dass bei denen im Zwischenspeicher stehenden Dokumenten die "
                                "Eigenschaften in den Textfeldern")
              << QStringLiteral("der rechten Spalte, mit den Eigenschaften in den Textfeldern der linken Spalte, "
                                "überschrieben werden sollen?");
    else if (fileMode)
        lines << QStringLiteral("Sind Sie sicher, dass bei denen im Zwischenspeicher stehenden Dokumenten ALLE "
                                "Eigenschaften, ")
              << QStringLiteral("mit den in den Textfeldern stehenden Eigenschaften, überschrieben werden sollen?");
    else
        lines << QStringLiteral("Sind Sie sicher, dass bei den Dokumenten der Tabelle ") + tableLabel +
                     QStringLiteral(" die Eigenschaften in den Textfeldern")
              << QStringLiteral("der rechten Spalte, mit den Eigenschaften in den Textfeldern der linken Spalte, "
                                "überschrieben werden sollen?");
    lines << QString();
    if (!notice.isEmpty())
        lines << notice << QString();
    lines << QStringLiteral("OK =                Eigenschaften überschreiben")
          << QStringLiteral("Abbrechen =    Vorgang abbrechen");
    return lines.join(kPropertyRunCrLf);
}

}  // namespace frm_kvinout_property_run

using namespace frm_kvinout_property_run;

bool frmKVinout::materialMayBeWritten()
{
    // Index 1 is the material, the one entry checked against a table of known values. An empty box
    // passes without a query, as there is no value to look up.
    const QString material = TxtEigenSE[1]->text();
    if (material.isEmpty())
        return true;
    // Only the existence of a row counts, so one is enough and its content is not read.
    if (state_.DbConnection.firstRow(
            QStringLiteral("SELECT 1 FROM Material WHERE Material = ? LIMIT 1"), {material}))
        return true;
    const QString name = state_.PropertyDisplayNames[QuandorNameMaterial];
    // An unknown material is not refused outright; the user's answer becomes the result, and a no
    // ends the run before any file is written.
    return state_.ui->askYesNo(
        QStringLiteral("Angabe zu ") + name,
        QStringList{material, QString(),
                    QStringLiteral("Die Angabe zu ") + name + QStringLiteral(" ist in der Tabelle 'Material' nicht vorhanden!"),
                    QString(),
                    QStringLiteral("Es werden alle in der Zwischentabelle stehenden Dokument mit diesem Wert überschrieben."),
                    QString(), QStringLiteral("Möchten Sie fortfahren?")}
            .join(kPropertyRunCrLf));
}

QStringList frmKVinout::propertiesMarkedForDeletion() const
{
    QStringList names;
    // A mark counts only beside a text. With three marks set and one of their boxes empty, two
    // names are returned. Both confirmation texts take their names from here.
    for (size_t i = 0; i < TxtEigenSE.size(); ++i)
        if (ChEigenDelete[i]->isChecked() && !TxtEigenSE[i]->text().isEmpty())
            names << LblEigenMitte[i]->text();
    return names;
}

void frmKVinout::ChEigenDelete_Click(int index)
{
    QCheckBox* mark = ChEigenDelete.at(size_t(index));
    QLineEdit* box = TxtEigenSE.at(size_t(index));
    // A mark on an empty box is taken back after the warning, so the early return leaves neither a
    // mark nor its display behind.
    if (mark->isChecked() && box->text().isEmpty()) {
        state_.ui->inform(QStringLiteral("Eigenschaft löschen"),
                          QStringLiteral("Es ist keine Eigenschaft zum Löschen ausgewählt!"), ui::Icon::Warning);
        mark->setChecked(false);
        return;
    }
    // Runs for setting and for clearing, so the box loses its marked look when the mark is
    // removed.
    shell::showDeletionMark(*box, mark->isChecked());
}

bool frmKVinout::collectPropertyDocuments()
{
    // The list must start empty, since the run later writes to every row in it; rows left from
    // earlier work would be changed as well.
    if (!workListClearedOrEmpty())
        return false;
    ui::Ui& ui = *state_.ui;
    ui.setBusy(true);
    // A table name cannot be bound as a query parameter, so it goes through knownDocumentTable and
    // is quoted before it enters the SQL text.
    const QString table = db::Connection::quoteIdentifier(records::knownDocumentTable(PropertyTable));
    db::Recordset& list = *state_.IntermediateTable;
    for (size_t i = 0; i < TxtEigenSE.size(); ++i) {
        // An empty left box means nothing is to be written for this property, so its old value
        // does not bring documents into the list.
        if (TxtEigenSE[i]->text().isEmpty())
            continue;
        const QString column = QString::fromLatin1(maintenance::kStandardProperties[i].column);
        // The column name comes from the fixed property table, while the old value typed or chosen
        // in the combo box is bound as a parameter.
        const auto rows = state_.DbConnection.allRows(
            QStringLiteral("SELECT Dateiname, filename FROM %1 WHERE %2 = ?").arg(table, column),
            {DataComboEigen[i]->currentText()});
        for (const QVariantList& row : rows) {
            const QString path = row.at(1).toString();
            // A document may match several properties but should be listed once. A path found for
            // property 0 is appended without a search, because the list is still empty when that
            // query runs; if property 2 finds it again, the search hits and it is skipped.
            if (i == 0 || !worklist::SeekPfadNameZWT(list, path, true))
                worklist::appendWorkListRow(list, row.at(0).toString(), path);
        }
    }
    ui.setBusy(false);
    // Asked after collecting, so the notice can name the real number of documents, and with the
    // busy state already lifted. The result decides whether the run goes on.
    return confirmAffectedDocuments(
        PropertyTableLabel,
        deletionNotice(propertiesMarkedForDeletion(),
                       QStringLiteral("in den %1 Dokumenten und in ihren Dateien").arg(workListRows()),
                       OpReplaceRow[0]->isChecked()));
}

void frmKVinout::CmWriteProperty_Click()
{
    EventLog& log = state_.events;
    // Declared outside the try block so that the catch block can still name the file being
    // written.
    QString currentPath;
    try {
        if (!dbimport::OpenEventProtocol(log, dbimport::ProtocolHead::Short))
            return;
        dbimport::writeProtocolHeading(log, {QStringLiteral("Schreiben von Eigenschaften in Solid Edge-Datei"),
                                             QStringLiteral("und in die Datenbank")});
        const bool fileMode = OpWorkOnFile[0]->isChecked();
        // Only file mode needs rows at this point; in table mode the list is filled further down.
        if (fileMode && refuseEmptyWorkList(fileMode, Label[112], Label[113]))
            return;
        const bool onlyOldValues = OpReplaceRow[0]->isChecked();
        // The marked properties are named with their scope before anything is written.
        const QString where = fileMode ? QStringLiteral("in ") + filesText(workListRows())
                                             + QStringLiteral(" der Zwischentabelle und in ihren Einträgen in der DB")
                                       : QStringLiteral("in den gefundenen Dokumenten der Tabelle ") + PropertyTableLabel
                                             + QStringLiteral(" und in ihren Dateien");
        const QString notice = deletionNotice(propertiesMarkedForDeletion(), where, onlyOldValues);
        if (!askToGoOn(QStringLiteral("Eigenschaften überschreiben."),
                       confirmationText(fileMode, onlyOldValues, PropertyTableLabel, notice)))
            return;
        // The order keeps each refusal cheap: the material is settled before the table is searched
        // and the work list filled.
        if (!materialMayBeWritten())
            return;
        if (!fileMode && !collectPropertyDocuments())
            return;
        if (!beginWriteRun(fileMode, Label[112], Label[113], PrgBarWrite))
            return;
        // One job serves all files, so its written counter runs on from file to file.
        // SEFileProperties is dereferenced here and must be set by now.
        maintenance::PropertyWriteJob job{.log = log, .connection = state_.DbConnection, .properties = *state_.SEFileProperties};
        job.table = fileMode ? QString() : PropertyTable;
        job.onlyOldValues = onlyOldValues;
        // Each entry takes the new value from the left box, the old one from the combo box, and
        // the deletion mark. They are read once, before the walk.
        for (size_t i = 0; i < job.entries.size(); ++i)
            job.entries[i] = {TxtEigenSE[i]->text(), DataComboEigen[i]->currentText(), ChEigenDelete[i]->isChecked()};
        db::Recordset& list = *state_.IntermediateTable;
        // A run that shows no box commits many files together; one that may show a box per
        // file commits each file by itself, so that no box keeps the database locked.
        std::optional<maintenance::FileChangeBatch> batch;
        if (!dbimport::ShowsBoxes(log) && !anyEntryTooLong(job))
            batch.emplace(log, state_.DbConnection, kPropertyFilesPerBatch, kPropertyBatchAge,
                          [&list](const filejournal::BatchJournal::Recovery& undone) {
                              // Their rows were not written: the files wait for the next run.
                              for (const QString& path : undone.restored + undone.changedSince)
                                  worklist::appendWorkListRow(list, path.section(u'/', -1), path);
                          });
        // The pointer refers into the optional, so batch must not be reset or refilled while the
        // job is in use. A null pointer means that files are not gathered into a batch.
        job.batch = batch ? &*batch : nullptr;
        const int handled = walkWriteRun(Label[112], PrgBarWrite, currentPath, [&](const QString& path) {
            // beginFile and fileDone enclose the write of one file. If the write throws, fileDone
            // is skipped and the file is not reported as finished.
            if (batch)
                batch->beginFile(path);
            maintenance::WritePropertiesToFile(job, path);
            if (batch)
                batch->fileDone();
            Label[113]->setText(QString::number(job.written));
            return true;
        });
        if (batch)
            batch->commit();
        finishPropertyRun(handled);
    } catch (const std::exception& caught) {
        // The batch is declared inside the try block, so it has already been destroyed when this
        // code runs and the error box opens.
        state_.ui->setBusy(false);
        state_.SEFileProperties.reset();
        shell::reportFailure(state_, shell::ErrorBoxOwner::Window,
                             QStringLiteral("Schreiben der Eigenschaften in Solid Edge-Datei"),
                             currentPath + kPropertyRunCrLf + kPropertyRunCrLf +
                                 QStringLiteral("Fehler beim Schreiben der Eigenschaften in Solid Edge-Datei!"),
                             caught);
    }
}

// Reached only when the walk and the last commit have gone through. After a refusal or an
// exception the typed entries and marks stay on the page, so the user can start again with them.
void frmKVinout::finishPropertyRun(int handled)
{
    PrgBarDelete->setMinimum(0);
    PrgBarDelete->setValue(0);
    endWriteRun(handled, Label[112], PrgBarWrite, OpEigenTabelle);
    ComboListenEigenschaft();
    OpReplaceRow[0]->setChecked(true);
    // Text and mark are cleared together, so the next run starts without old entries and no mark
    // is left on an empty box.
    for (size_t i = 0; i < TxtEigenSE.size(); ++i) {
        TxtEigenSE[i]->clear();
        ChEigenDelete[i]->setChecked(false);
    }
}
