// The work list's toolbars of frmKVinout: delete all rows or the marked row, fill the
// work list, and list it as a spreadsheet in Dokumente_Prio.

#include "quandor/shell/frmKVinout.h"

#include "common/mainwindow/FolderLists.h"
#include "common/startup/NoApplicationText.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetBinder.h"
#include "platform/db/RecordsetTableModel.h"
#include "platform/os/DesktopOpener.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/SystemErrorText.h"
#include "platform/ui/FileListBox.h"
#include "common/startup/Failure.h"
#include "platform/ui/Ui.h"
#include "quandor/import/EventProtocol.h"
#include "quandor/shell/ErrorBoxes.h"
#include "quandor/shell/QuandorState.h"
#include "quandor/worklist/ProgressCounters.h"
#include "quandor/worklist/WorkListSpreadsheet.h"
#include "quandor/worklist/WorkListTable.h"
#include "quandor/worklist/WorkListWalk.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

namespace kvinout_toolbars {

// The work list's rows above which the spreadsheet list asks first.
constexpr int kRowsWithoutQuestion = 500;
const QString kCrLf = QStringLiteral("\r\n");

}  // namespace kvinout_toolbars

using namespace kvinout_toolbars;

void frmKVinout::tbrDeleteZT_ButtonClick(const QString& key)
{
    if (key == QLatin1String("DeleteAll"))
        deleteAllWorkListRows();
    else if (key == QLatin1String("DeleteRow"))
        deleteCurrentWorkListRow();
}

void frmKVinout::tbrInputZT_ButtonClick(const QString& key)
{
    if (key == QLatin1String("InputZT"))
        FillIntermediateTable();
    else if (key == QLatin1String("ExcelZT"))
        ExportIntermediateTableToExcel();
}

void frmKVinout::deleteAllWorkListRows()
{
    try {
        worklist::restartClock(state_.Progress);
        for (int number : {73, 107})
            Label[number]->setText(QStringLiteral("0"));
        for (QLabel* label : LabelAnz)
            if (label)
                label->setText(QStringLiteral("0"));
        state_.ZtHoldsMissingEntries = false;
    } catch (const std::exception& caught) {
        const QString text = QStringLiteral("Fehler beim Löschen Zwischentabelle!");
        state_.ui->inform(QStringLiteral("Löschen Zwischentabelle"), text, ui::Icon::Warning);
        shell::reportFailure(state_, shell::ErrorBoxOwner::Window, QStringLiteral("Löschen Zwischentabelle"), text,
                             caught, false);
        return;
    }
    db::Recordset& table = *state_.IntermediateTable;
    if (table.recordCount() == 0) {
        Label[81]->setText(QStringLiteral("0"));
        newWorkListInGrid();
        return;
    }
    RowsLeft = table.recordCount();
    Label[81]->setText(QString::number(RowsLeft));
    Label[81]->repaint();
    state_.ui->setBusy(true);
    {
        // The rows leave from the top in batches, so a row costs the same in any length of list.
        worklist::WorkListWalk walk(state_.IntermediateTable);
        while (walk.rowsLeft() > 0 && !state_.ui->escapePressed()) {
            walk.next();
            walk.done();
        }
    }
    DataGridZT->setEnabled(true);
    DataGridZT->repaint();
    state_.ui->setBusy(false);
    for (int number : {81, 87, 91})
        Label[number]->setText(QStringLiteral("0"));
    for (size_t i = 0; i < LblZwSpInfo.size(); ++i)
        for (QLabel* label : {LblZwSpInfo[i], LblBearbInfo[i], LblEinGelInfo[i]})
            label->setText(QStringLiteral("0"));
    ProgressBar1->setMinimum(0);
    ProgressBar1->setValue(0);
    CmEintragDB->setEnabled(false);
    CmEintragDBZw->setEnabled(false);
    newWorkListInGrid();
    if (!OpDateiTyp[0]->isChecked()) {
        state_.ui->inform(QStringLiteral("Filter für Solid Edge-Dokumente"),
                          QStringLiteral("Der Filter wird wieder auf Solid Edge-Dokumente eingestellt!"),
                          ui::Icon::Warning);
        // Passed over when it fails, as every step here; a folder the list cannot read is told.
        mainwindow::SkipFailedListStep(
            [this](const runtime::Error& failure) { showWindowErrorBox(failure); },
            [this] { FileCurrent->setPattern(state_.SolidEdgePattern); });
        filList->setPattern(state_.SolidEdgePattern);
        OpDateiTyp[0]->setChecked(true);
    }
    state_.OtherFileTypesAllowed = false;
    ChOnlySolidEdge->setChecked(true);
    for (QPushButton* button : {CmDeleteDB[0], CmDeleteDokuRev, CmDeleteEigen})
        button->setEnabled(true);
}

void frmKVinout::deleteCurrentWorkListRow()
{
    db::Recordset& table = *state_.IntermediateTable;
    if (table.recordCount() == 0) {
        for (int number : {81, 91})
            Label[number]->setText(QStringLiteral("0"));
        for (QLabel* label : LabelAnz)
            if (label)
                label->setText(QStringLiteral("0"));
        newWorkListInGrid();
        return;
    }
    // The row the grid shows chosen goes; with none shown chosen none goes.
    const int marked = db::chosenRow(*DataGridZT->selectionModel());
    if (marked < 0 || marked >= table.recordCount())
        return;
    table.setAbsolutePosition(marked + 1);
    const int type = worklist::typeIndexOfFileName(table.field(worklist::kFileNameField).textOrEmpty());
    if (type >= 0)
        --state_.Progress.CachedTypeCount[size_t(type)];
    for (int i : {0, 3, 2, 1, 4})
        LblZwSpInfo[size_t(i)]->setText(QString::number(state_.Progress.CachedTypeCount[size_t(i)]));
    table.deleteRow();
    DataGridZT->setEnabled(true);
    DataGridZT->repaint();
    for (int number : {81, 91}) {
        Label[number]->setText(QString::number(table.recordCount()));
        Label[number]->repaint();
    }
}

QString frmKVinout::spreadsheetSourceText() const
{
    if (state_.ZtHoldsMissingEntries)
        return state_.ZtFromFileCheck ? QStringLiteral("Fehlende Dateien") : QStringLiteral("Fehlende Verweise");
    const std::pair<QRadioButton*, const char*> options[] = {
        {OpZusBauPart, "Verbaute aber nicht erfaßte Teile"},
        {OpZusBauSubAss, "Verbaute aber nicht erfaßte Baugruppen"},
        {OpNoUsePart, "Nicht verbaute Teile"},
        {OpNoUseAssemb, "Nicht verbaute Baugruppen"},
        {OpNoUseDrawing, "Keine Zeichnung"},
        {OpDoubleFileName, "Doppelter oder mehrfacher Dateiname"},
        {optSelected, "Ausgewählte Dateien"},
        {optAllInDirectory, "Dateien im ausgewählten Verzeichnis"},
    };
    for (const auto& [option, text] : options)
        if (option->isChecked())
            return QString::fromUtf8(text);
    return QStringLiteral("Alle Dateien im ausgewählten Verzeichnis und Unterverzeichnis");
}

void frmKVinout::ExportIntermediateTableToExcel()
{
    db::Recordset& table = *state_.IntermediateTable;
    if (table.recordCount() == 0)
        return;
    const QString name = worklist::kWorkListSheetName;
    if (table.recordCount() > kRowsWithoutQuestion) {
        state_.ui->focus(this);
        const QString text = QStringLiteral("Die Zwischentabelle enthält mehr als 500 Zeilen!") + kCrLf + kCrLf +
                             QStringLiteral("Möchten Sie fortfahren?") + kCrLf;
        if (state_.ui->message({name + QStringLiteral(" erstellen"), text, ui::Icon::Question, ui::Buttons::YesNoCancel,
                                0}) != ui::Answer::Yes)
            return;
    }
    const QString path = state_.PrioDocumentsFolder + u'/' + name;
    if (QFileInfo::exists(path)) {
        state_.ui->focus(this);
        const QString text = QStringLiteral("Die Datei ist im Verzeichnis bereits vorhanden!") + kCrLf + kCrLf +
                             QStringLiteral("Dateiname:  ") + name + kCrLf + QStringLiteral("Pfadname:    ") +
                             state_.PrioDocumentsFolder + kCrLf + kCrLf + QStringLiteral("Soll sie überschrieben werden?") +
                             kCrLf;
        if (state_.ui->message({name + QStringLiteral(" überschreiben"), text, ui::Icon::Question,
                                ui::Buttons::YesNoCancel, 0}) != ui::Answer::Yes)
            return;
    }
    try {
        state_.ui->setBusy(true);
        worklist::writeWorkListSheet(path, table,
                                     {state_.UserName, runtime::Clock::now(), spreadsheetSourceText(),
                                      state_.ZtHoldsMissingEntries && state_.ZtHasLinkLayout});
        state_.ui->setBusy(false);
    } catch (const std::exception& caught) {
        state_.ui->setBusy(false);
        const QString text =
            runtime::withCause(QStringLiteral("Fehler bei der Erstellung der Excel-Tabelle!"), runtime::causeOf(caught))
            + kCrLf + kCrLf + QStringLiteral("Empfehlung:") + kCrLf + QStringLiteral("Überprüfen Sie den Task-Manager auf EXCEL.EXE.");
        state_.ui->inform(QStringLiteral("Exceliste"), text, ui::Icon::Warning);
        shell::ShowErrorBox(state_, shell::ErrorBoxOwner::Window, startup::errorOf(caught, state_.ui->programName()));
        return;
    }
    StartAssociatedApplication(path);
}

void frmKVinout::StartAssociatedApplication(const QString& path)
{
    state_.ui->setBusy(true);
    const os::OpenResult result = state_.openWithDesktop(path);
    state_.ui->setBusy(false);
    if (result == os::OpenResult::Missing) {
        state_.ui->focus(this);
        state_.ui->inform(QStringLiteral("Kein Eintrag im Verzeichnis"),
                          QStringList{QStringLiteral("Die Datei"), path, QStringLiteral("ist im Verzeichnis nicht vorhanden!"),
                                      QStringLiteral("Mögliche Ursache:"),
                                      QStringLiteral("- Falscher Pfad- und/oder Dateiname."),
                                      QStringLiteral("- Datei wurde im Verzeichnis gelöscht.")}
                              .join(kCrLf),
                          ui::Icon::None);
    } else if (result != os::OpenResult::Started) {
        state_.ui->inform(QStringLiteral("Starten der zugehörigen Anwendung"),
                          startup::kApplicationOfFileText + u' ' + path + QStringLiteral(" konnte nicht gestartet werden.") +
                              kCrLf + QStringLiteral("Es gibt kein zugehöriges Programm zu diesem Datei-Typ."),
                          ui::Icon::None);
    }
}
