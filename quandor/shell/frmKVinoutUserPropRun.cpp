// The run of frmKVinout behind "Editieren Name" / "Editieren Wert" on the user-defined
// property page: the chosen property renamed, given a new value or deleted in the work
// list's files and their rows, or in the documents of the chosen table that hold it.

#include "quandor/shell/frmKVinout.h"

#include "common/records/DocumentTables.h"
#include "platform/cad/FileProperties.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Ui.h"
#include "quandor/import/EventProtocol.h"
#include "quandor/maintenance/StandardPropertyWrites.h"
#include "quandor/maintenance/UserPropertyWrites.h"
#include "quandor/shell/ErrorBoxes.h"
#include "quandor/shell/QuandorState.h"
#include "quandor/worklist/WorkListTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace frm_kvinout_user_prop_run {

const QString kUserRunCrLf = QStringLiteral("\r\n");

QString userRunConfirmation(bool fileMode, const QString& tableWord)
{
    const QString question =
        fileMode ? QString(QStringLiteral("Sind Sie sicher, dass bei denen im Zwischenspeicher stehenden Dokumenten die "
                                  "benutzerdef. Eigenschaften in den Textfeldern") +
                       QStringLiteral("der rechten Spalte, mit den Eigenschaften in den Textfeldern der linken Spalte, "
                                      "überschrieben werden sollen?"))
                 : QString(QStringLiteral("Sind Sie sicher, dass bei den Dokumenten der Tabelle ") + tableWord +
                       QStringLiteral(" die benutzerdef. Eigenschaften in den Textfeldern") +
                       QStringLiteral("der rechten Spalte, mit den benutzerdef. Eigenschaften in den Textfeldern der "
                                      "linken Spalte, überschrieben werden sollen?"));
    return QStringList{question, QString(), QStringLiteral("OK =                benutzerdef. Eigenschaften überschreiben"),
                       QStringLiteral("Abbrechen =    Vorgang abbrechen")}
        .join(kUserRunCrLf);
}

}  // namespace frm_kvinout_user_prop_run

using namespace frm_kvinout_user_prop_run;

QString frmKVinout::chosenUserValue() const
{
    if (!ChReceiver->isChecked())
        return DCBenutzDefWert->currentText();
    QString stored;
    for (const auto& [shown, value] : ReceiverValuePairs)
        if (shown == DCBenutzDefWert->currentText())
            stored = value;
    return stored;
}

bool frmKVinout::collectUserPropertyDocuments()
{
    if (!workListClearedOrEmpty())
        return false;
    ui::Ui& ui = *state_.ui;
    ui.setBusy(true);
    const QString documents = db::Connection::quoteIdentifier(records::knownDocumentTable(PropertyDocTable));
    const QString userRows = db::Connection::quoteIdentifier(records::userPropertyTableOf(PropertyDocTable));
    QList<QVariantList> owners;
    if (!TxtBenutzDefName->text().isEmpty())
        owners = state_.DbConnection.allRows(
            QStringLiteral("SELECT DokuBez, RevBez FROM %1 WHERE Name = ?").arg(userRows),
            {DCBenutzDefName->currentText()});
    else if (!TxtBenutzDefWert->text().isEmpty())
        owners = state_.DbConnection.allRows(
            QStringLiteral("SELECT DokuBez, RevBez FROM %1 WHERE Name = ? AND Wert = ?").arg(userRows),
            {DCBenutzDefName->currentText(), chosenUserValue()});
    db::Recordset& list = *state_.IntermediateTable;
    for (const QVariantList& owner : owners)
        for (const QVariantList& row : state_.DbConnection.allRows(
                 QStringLiteral("SELECT Dateiname, filename FROM %1 WHERE DokuBez = ? AND RevBez = ?").arg(documents),
                 owner))
            worklist::appendWorkListRow(list, row.at(0).toString(), row.at(1).toString());
    ui.setBusy(false);
    return confirmAffectedDocuments(PropertyTableWord);
}

void frmKVinout::CmEditBenutzDef_Click()
{
    EventLog& log = state_.events;
    ui::Ui& ui = *state_.ui;
    QString currentPath;
    try {
        if (!dbimport::OpenEventProtocol(log, dbimport::ProtocolHead::Short))
            return;
        dbimport::writeProtocolHeading(log, {QStringLiteral("Editieren der benutzerdef. Eigenschaften in  der Solid Edge-Datei"),
                                             QStringLiteral("und in der Datenbank")});
        if (TxtBenutzDefName->text().size() > maintenance::kMaxPropertyText) {
            ui.inform(QStringLiteral("Anzahl Zeichen von 'Name'"), QStringLiteral("Der Text von 'Name' ist > 50 Zeichen"),
                      ui::Icon::Warning);
            return;
        }
        const bool fileMode = OpWorkOnFileBenutzDef[0]->isChecked();
        if (fileMode && refuseEmptyWorkList(fileMode, Label[114], Label[115]))
            return;
        if (!askToGoOn(QStringLiteral("Benutzerdefinierte Eigenschaften überschreiben."),
                       userRunConfirmation(fileMode, PropertyTableWord)))
            return;
        if (!fileMode && !collectUserPropertyDocuments())
            return;
        if (!beginWriteRun(fileMode, Label[114], Label[115], PrgBarWriteBenutzDef))
            return;
        maintenance::UserPropertyJob job{.log = log, .connection = state_.DbConnection,
                                         .properties = *state_.SEFileProperties};
        job.documentTable = fileMode ? QString() : PropertyDocTable;
        const bool deleteWithValue = ChDeletBenutzDef[1]->isChecked();
        job.entry = {DCBenutzDefName->currentText(), TxtBenutzDefName->text(),
                     deleteWithValue ? chosenUserValue() : TxtBenutzDefWert->text(), ChDeletBenutzDef[0]->isChecked(),
                     deleteWithValue};
        const int handled = walkWriteRun(Label[114], PrgBarWriteBenutzDef, currentPath, [&](const QString& path) {
            if (!maintenance::WriteUserPropsToFile(job, path))
                return false;
            Label[115]->setText(QString::number(job.written));
            return true;
        });
        endWriteRun(handled, Label[114], PrgBarWriteBenutzDef, OpBenutzDefTabelle);
        if (!TxtBenutzDefName->text().isEmpty())
            FillUserPropNames();
        else
            BenutzerDefWertTabelle();
    } catch (const std::exception& caught) {
        ui.setBusy(false);
        state_.SEFileProperties.reset();
        shell::reportFailure(state_, shell::ErrorBoxOwner::Window,
                             QStringLiteral("Schreiben der benutzerdef. Eigenschaften in Solid Edge-Datei"),
                             currentPath + kUserRunCrLf + kUserRunCrLf +
                                 QStringLiteral("Fehler beim Schreiben der benutzderdef. Eigenschaften in Solid Edge-Datei!"),
                             caught);
    }
}
