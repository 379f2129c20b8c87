// FillIntermediateTable of frmKVinout: the chosen files, the files of the folder or of
// the folder tree enter the work list after the user confirmed their number.

#include "quandor/shell/frmKVinout.h"

#include "platform/db/Recordset.h"
#include "platform/db/RecordsetTableModel.h"
#include "platform/ui/BusyPointer.h"
#include "platform/ui/ColumnFitter.h"
#include "platform/ui/DirListBox.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/Ui.h"
#include "quandor/import/EventProtocol.h"
#include "quandor/import/RunReports.h"
#include "quandor/shell/ErrorBoxes.h"
#include "quandor/shell/QuandorState.h"
#include "quandor/worklist/FolderWalk.h"
#include "quandor/worklist/WorkListTable.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>

#include <algorithm>

namespace kvinout_fill {

// Fills of more files than this switch to the counters' tab first.
constexpr int kTabSwitchAbove = 30;

// The box that tells names no text names lists this many of them; the protocol lists all.
constexpr qsizetype kUndecodableShown = 20;

const QString kUndecodableTitle = QStringLiteral("Dateinamen nicht lesbar");

QString undecodableText(const QStringList& paths, qsizetype shown)
{
    QStringList lines{QStringLiteral("Folgende Dateien und Verzeichnisse wurden nicht in die Zwischentabelle "
                                     "eingetragen:"),
                      QStringLiteral("Ihr Name ist nicht in UTF-8 geschrieben (z.B. aus einem nicht umgewandelten "
                                     "Archiv) und kann nicht verwendet werden."),
                      QString()};
    lines << paths.mid(0, shown);
    if (paths.size() > shown)
        lines << QStringLiteral("... und %1 weitere (siehe Protokoll)").arg(paths.size() - shown);
    lines << QString() << QStringLiteral("Empfehlung:")
          << QStringLiteral("Benennen Sie die Dateien und Verzeichnisse um (z.B. mit convmv).");
    return lines.join(QStringLiteral("\r\n"));
}

}  // namespace kvinout_fill

using namespace kvinout_fill;

void frmKVinout::FillIntermediateTable()
{
    try {
        worklist::restartClock(state_.Progress);
        Label[73]->setText(QStringLiteral("0"));
        Label[107]->setText(QStringLiteral("0"));
        state_.Progress.RunTotalCount = 0;
        ProgressBar1->setMinimum(0);
        const bool fileSource = optSelected->isChecked() || optAllInDirectory->isChecked() || optAllFiles->isChecked();
        if (!fillFromDatabase()) {
            dbimport::OpenEventProtocol(state_.events, dbimport::ProtocolHead::Full);
            dbimport::writeProtocolHeading(state_.events, {QStringLiteral("Eintragen der Dateinamen in Zwischentabelle")});
            if (fileSource) {
                {
                    ui::BusyPointer busy(*state_.ui);
                    countChosenFiles();
                }
                if (!fillConfirmed())
                    return;
                switchToStoreTab();
                showWorkListBeforeEntering();
                ui::BusyPointer busy(*state_.ui);
                worklist::restartClock(state_.Progress);
                Label[73]->setText(QStringLiteral("0"));
                Label[107]->setText(QStringLiteral("0"));
                if (state_.Progress.RunTotalCount > 0)
                    ProgressBar1->setMaximum(state_.Progress.RunTotalCount);
                int entered = 0;
                state_.Progress.CachedTypeCount.fill(0);
                ProgressBar1->setValue(0);
                if (FileCurrent->fileCount() > 0 || !FileCurrent->undecodableNames().isEmpty()
                    || optAllFiles->isChecked())
                    enterChosenFiles(entered);
                ZwSpeicherInfoFinal();
            }
        }
        if (!state_.OtherFileTypesAllowed)
            for (QPushButton* button : {CmEintragDB, CmEintragDBZw, CmWriteProperty})
                button->setEnabled(true);
        const int rows = workListRows();
        if (!OpDoubleFileName->isChecked()) {
            Label[81]->setText(QString::number(rows));
            Label[87]->setText(QString::number(rows));
        }
        if (rows > 0)
            ProgressBar1->setMaximum(rows);
        ProgressBar1->setValue(rows);
    } catch (const std::exception& caught) {
        state_.ui->setBusy(false);
        workListModel_->setRecordset(state_.IntermediateTable.get());
        shell::reportFailure(state_, shell::ErrorBoxOwner::Window, QStringLiteral("Eintrag in Zwischentabelle"),
                             QStringLiteral("Fehler beim Eintrag in Zwischentabelle!"), caught);
    }
}

void frmKVinout::countChosenFiles()
{
    int& total = state_.Progress.RunTotalCount;
    if (optSelected->isChecked() || optAllInDirectory->isChecked()) {
        const bool selectedOnly = optSelected->isChecked();
        for (int entry = 0; entry < FileCurrent->fileCount(); ++entry) {
            if (state_.ui->escapePressed())
                return;
            if (selectedOnly && !FileCurrent->isSelected(entry))
                continue;
            ++total;
            ZeitAngabe();
        }
    } else if (optAllFiles->isChecked()) {
        worklist::walkFolderTree(DirCurrent->path(),
                                 {FileCurrent->pattern(), [this] { return state_.ui->escapePressed(); },
                                  [this, &total](const QString&, const QString&) {
                                      ++total;
                                      ZeitAngabe();
                                  },
                                  [this](const QString&, const std::exception& caught) {
                                      reportWorkListFailure(QStringLiteral("Zählen der Dateien"),
                                                            QStringLiteral("Fehler beim Zählen der Dateien!"), caught);
                                  }});
    }
}

bool frmKVinout::fillConfirmed()
{
    const QString question = QStringList{
        QStringLiteral("Es wurden"),
        QString::number(state_.Progress.RunTotalCount),
        QStringLiteral("Dateien zur Bearbeitung ausgewählt."),
        QString(),
        QStringLiteral("Status Zwischentabelle:"),
        QStringLiteral("Es befinden sich "),
        QString::number(workListRows()),
        QStringLiteral("Dateien in der Tabelle."),
        QString(),
        QStringLiteral("OK =") + QString(16, u' ') + QStringLiteral("Dateien einlesen"),
        QStringLiteral("Abbrechen =") + QString(4, u' ') + QStringLiteral("Vorgang abbrechen"),
    }.join(QStringLiteral("\r\n"));
    dbimport::writeProtocolLines(state_.events, {question});
    return askToGoOn(QStringLiteral("Anzahl Dateien"), question);
}

void frmKVinout::switchToStoreTab()
{
    if (state_.Progress.RunTotalCount <= kTabSwitchAbove || !state_.WorkListTabActive)
        return;
    FrameBasis[1]->raise();
    state_.TabSwitchByCode = true;
    TabMain->setCurrentIndex(1);
    FrameBasis[1]->repaint();
    state_.TabSwitchByCode = false;
    state_.WorkListTabActive = false;
}

void frmKVinout::showWorkListBeforeEntering()
{
    try {
        DataGridZT->setEnabled(true);
        DataGridZT->repaint();
        const int rows = workListRows();
        if (rows > 0) {
            ProgressBar1->setMaximum(rows);
            Label[81]->setText(QString::number(rows));
            Label[87]->setText(QString::number(rows));
            ProgressBar1->setValue(rows);
            return;
        }
        for (int number : {81, 87, 84, 92})
            Label[number]->setText(QStringLiteral("0"));
        ProgressBar1->setMinimum(0);
        ProgressBar1->setValue(0);
        for (size_t i = 0; i < LblZwSpInfo.size(); ++i)
            for (QLabel* label : {LblZwSpInfo[i], LblBearbInfo[i], LblEinGelInfo[i]})
                label->setText(QStringLiteral("0"));
    } catch (const std::exception&) {
        // The display before entering is a courtesy; the fill goes on without it.
    }
}

void frmKVinout::enterChosenFiles(int& entered)
{
    // The grid shows each new row only while its tab is in front; otherwise it takes the
    // rows when its tab is chosen again.
    if (!state_.WorkListTabActive)
        workListModel_->setRecordset(nullptr);
    const QString folder = DirCurrent->path();
    // The names met that no text names: nothing enters them, and the end of the visit tells them.
    QStringList undecodable;
    if (optSelected->isChecked() || optAllInDirectory->isChecked()) {
        const bool selectedOnly = optSelected->isChecked();
        if (!selectedOnly)
            for (const QString& name : FileCurrent->undecodableNames())
                undecodable << worklist::FixDriveBackslash(folder, name);
        for (int entry = 0; entry < FileCurrent->fileCount(); ++entry) {
            if (state_.ui->escapePressed())
                break;
            if (selectedOnly && !FileCurrent->isSelected(entry))
                continue;
            enterFile(folder, FileCurrent->item(entry)->text(), entered);
        }
    } else if (optAllFiles->isChecked()) {
        // The file in work and its folder: a failure names the file only in its own folder.
        QString current;
        QString currentFolder;
        worklist::walkFolderTree(
            folder, {FileCurrent->pattern(), [this] { return state_.ui->escapePressed(); },
                     [this, &entered, &current, &currentFolder](const QString& in, const QString& name) {
                         currentFolder = in;
                         current = worklist::FixDriveBackslash(in, name);
                         enterFile(in, name, entered);
                     },
                     [this, &current, &currentFolder](const QString& failedFolder, const std::exception& caught) {
                         reportWorkListFailure(QStringLiteral("Lesen der Dateien aus Verzeichnissen"),
                                               (failedFolder == currentFolder ? current : QString())
                                                   + QStringLiteral("\r\n\r\nFehler beim Lesen der Dateien aus "
                                                                    "Verzeichnissen!"),
                                               caught);
                     },
                     [&undecodable](const QString& in, const QString& shownName) {
                         undecodable << worklist::FixDriveBackslash(in, shownName);
                     }});
    }
    reportUndecodableNames(undecodable);
    if (!workListModel_->recordset())
        workListModel_->setRecordset(state_.IntermediateTable.get());
    else
        ui::columnsFilled(*DataGridZT);
}


void frmKVinout::enterFile(const QString& folder, const QString& name, int& entered)
{
    const QString path = worklist::FixDriveBackslash(folder, name);
    if (!state_.OtherFileTypesAllowed) {
        dbimport::SetFileTypeFlags(path, state_.TypeFlags, state_.ImportRecord.DocType);
        if (!state_.TypeFlags.any())
            return;
    }
    if (pathInWorkList(path))
        return;
    worklist::appendWorkListRow(*state_.IntermediateTable, name, path);
    ++entered;
    ProgressBar1->setValue(std::min(entered, ProgressBar1->maximum()));
    ZeitAngabe();
    ZwSpeicherInfo(path);
}

void frmKVinout::reportUndecodableNames(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    dbimport::writeProtocolLines(state_.events, {undecodableText(paths, paths.size()), QString()});
    if (dbimport::ShowsBoxes(state_.events))
        state_.ui->inform(kUndecodableTitle, undecodableText(paths, kUndecodableShown), ui::Icon::Warning);
}

bool frmKVinout::pathInWorkList(const QString& path)
{
    try {
        return worklist::SeekPfadNameZWT(*state_.IntermediateTable, path, false);
    } catch (const std::exception& caught) {
        reportWorkListFailure(QStringLiteral("Eintrag in Zwischentabelle"),
                              QStringLiteral("Fehler beim Prüfen auf doppelten Eintrag in Zwischentabelle!"), caught);
        return false;
    }
}
