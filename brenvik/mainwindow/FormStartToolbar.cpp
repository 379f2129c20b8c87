// The start page's toolbar: open the chosen database, the option panels, the list of
// tables for the viewer, leave the start page, end Brenvik.

#include "brenvik/mainwindow/FormStart.h"

#include "brenvik/mainwindow/StartPageTexts.h"
#include "brenvik/startup/BrenvikState.h"
#include "common/startup/Failure.h"
#include "platform/db/Connection.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Ui.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>

#include <exception>
#include <stdexcept>

namespace {

constexpr int kOfflineButton = 4;
constexpr int kTablesButton = 6;
constexpr int kViewerButton = 8;

}  // namespace

void FormStart::closeOptionPanels()
{
    FrmPlotOptionen->hide();
    FrmDBOptionen->hide();
    FrameDBViewer->hide();
    FrameInfoNew->show();
    for (int button : {kOfflineButton, kTablesButton, kViewerButton}) {
        ToolbarDB->setStyle(button, ui::ButtonStyle::Default);
        ToolbarDB->setValue(button, false);
    }
}

void FormStart::openOptionPanel(int button, QFrame* panel)
{
    FrameInfoNew->hide();
    for (QFrame* other : {FrmPlotOptionen, FrmDBOptionen, FrameDBViewer})
        other->setVisible(other == panel);
    for (int other : {kOfflineButton, kTablesButton, kViewerButton}) {
        ToolbarDB->setStyle(other, other == button ? ui::ButtonStyle::Check : ui::ButtonStyle::Default);
        ToolbarDB->setValue(other, other == button);
    }
}

void FormStart::listTablesOfDatabase()
{
    if (state_.DbPath.isEmpty())
        throw std::runtime_error("Es ist keine Datenbank geöffnet.");
    TableListDatabase = db::Connection::open(state_.DbPath);
    listTables->clear();
    listTables->addItems(TableListDatabase.tables());
    lbl[0]->setText(QStringLiteral("Liste der Tabellen (") + QString::number(listTables->count()) +
                    QStringLiteral(")"));
}

void FormStart::ToolbarDB_ButtonClick(int index)
{
    const QString caption = ToolbarDB->caption(index);
    try {
        runToolbarCommand(caption, index);
    } catch (const std::exception& caught) {
        TableListDatabase = db::Connection();
        startup::reportFailure(*state_.ui, this, kStartErrorTitle, QStringLiteral("Fehler bei den Starteinstellungen"),
                               caught);
    }
}

void FormStart::runToolbarCommand(const QString& caption, int index)
{
    if (caption == QStringLiteral("Öffnen")) {
        TableListDatabase = db::Connection();
        closeOptionPanels();
        openChosenDatabase();
    } else if (caption == QStringLiteral("Offline-Option") || caption == QStringLiteral("Tabellenoption")) {
        TableListDatabase = db::Connection();
        QFrame* panel = index == kOfflineButton ? FrmPlotOptionen : FrmDBOptionen;
        if (!panel->isHidden())
            closeOptionPanels();
        else
            openOptionPanel(index, panel);
    } else if (caption == QStringLiteral("DB Viewer")) {
        if (!FrameDBViewer->isHidden()) {
            TableListDatabase = db::Connection();
            closeOptionPanels();
            return;
        }
        ToolbarDB->setValue(index, false);
        listTablesOfDatabase();
        openOptionPanel(index, FrameDBViewer);
    } else if (caption == QStringLiteral("Verlassen")) {
        TableListDatabase = db::Connection();
        closeOptionPanels();
        leaveStartPage();
    } else if (caption == QStringLiteral("Beenden")) {
        TableListDatabase = db::Connection();
        state_.ui->setBusy(true);
        host_.closeProgram();
        state_.ui->setBusy(false);
    }
}

void FormStart::leaveStartPage()
{
    if (state_.DbPath.isEmpty()) {
        if (state_.ui->askYesNo(QStringLiteral("Auswahl Datenbank?"),
                                QStringLiteral("Es wurde keine Datenbank ausgewählt!\r\n\r\n"
                                               "Möchten Sie Brenvik beenden?")))
            host_.closeProgram();
        return;
    }
    host_.updateCaption();
    setDatabaseBand(state_.DbPath);
    hide();
    host_.showReturnPage();
}
