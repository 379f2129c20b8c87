#include "brenvik/bom/frmReportBOM.h"

#include "brenvik/startup/BrenvikState.h"
#include "common/records/PathParts.h"
#include "common/records/UncToDrive.h"
#include "common/startup/Failure.h"
#include "common/startup/MissingFileText.h"
#include "platform/cad/viewer/DocumentViewer.h"
#include "platform/db/Recordset.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Ui.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QTableView>

void frmReportBOM::ToolbarReportBOM_ButtonClick(int index)
{
    try {
        toolbarSteps(index);
    } catch (const std::exception& caught) {
        state_.ui->setBusy(false);
        startup::reportFailure(*state_.ui, nullptr, QStringLiteral("Stückliste: Fehler"),
                               QStringLiteral("Fehler bei der Toolbar der Form 'ReportBOM'!"), caught);
    }
}

void frmReportBOM::toolbarSteps(int index)
{
    if (index != EscapeBOM && (!BomReportRows || !BomReportRows->isOpen() || BomReportRows->bof() || BomReportRows->eof()))
        return;
    switch (index) {
    case SelectTask:
        SwitchBomToolbar();
        break;
    case ModelToClipBoard:
        copyPathToClipboard(QStringLiteral("filename"));
        break;
    case DrawToClipBoard:
        copyPathToClipboard(QStringLiteral("filenameDraft"));
        break;
    case ModelView:
        modelView();
        break;
    case DrawingView:
        drawingView();
        break;
    case EscapeBOM:
        Unload();
        break;
    default:
        break;
    }
}

void frmReportBOM::ToolbarReportBOM_ButtonDropDown(int)
{
    try {
        SwitchBomToolbar();
    } catch (const std::exception& caught) {
        state_.ui->setBusy(false);
        startup::reportFailure(*state_.ui, nullptr, QStringLiteral("Stückliste: Fehler"),
                               QStringLiteral("Fehler bei der Toolbar der Form 'ReportBOM'!"), caught);
    }
}

void frmReportBOM::closeTaskMenu()
{
    ToolbarReportBOM->setStyle(SelectTask, ui::ButtonStyle::DropDown);
    ToolbarReportBOM->setValue(SelectTask, false);
    FrmSelectAssemb->hide();
    FrmSelectDrawing->hide();
}

void frmReportBOM::copyPathToClipboard(const QString& field)
{
    closeTaskMenu();
    const QString path = records::UncToDrive(rowText(field), *state_.ui, state_.MainWindow, state_.mounts());
    if (path.isEmpty()) {
        state_.ui->inform(QStringLiteral("Pfad- und Dateiname in Zwischenspeicher"),
                          QStringLiteral("Es ist keine Zeile ausgewählt!"), ui::Icon::Warning);
        return;
    }
    state_.ui->clearClipboard();
    state_.ui->setClipboardText(path);
    closeViewer(*PartBOMSmartView, ModelView, false);
    closeViewer(*DraftBOMSmartView, DrawingView, false);
    showGrid();
}

void frmReportBOM::openViewer(cad::DocumentViewer& viewer, int button, const QString& path, const QString& shownPath)
{
    ToolbarReportBOM->setStyle(button, ui::ButtonStyle::Check);
    ToolbarReportBOM->setValue(button, true);
    viewer.show();
    state_.ui->setBusy(true);
    viewer.setFileName(path);
    viewer.raise();
    state_.ui->setBusy(false);
    StatusBarViewer->setPanelText(2, records::FileNameOfPath(shownPath));
    StatusBarViewer->setPanelText(4, records::PathOfFile(shownPath));
    DataGridBOM->hide();
}

void frmReportBOM::closeViewer(cad::DocumentViewer& viewer, int button, bool emptyDocument)
{
    ToolbarReportBOM->setStyle(button, ui::ButtonStyle::Default);
    viewer.hide();
    if (emptyDocument)
        viewer.setFileName(QString());
}

void frmReportBOM::showGrid()
{
    DataGridBOM->show();
    DataGridBOM->raise();
}

void frmReportBOM::modelView()
{
    closeTaskMenu();
    closeViewer(*DraftBOMSmartView, DrawingView, false);
    if (ToolbarReportBOM->style(ModelView) == ui::ButtonStyle::Check) {
        closeViewer(*PartBOMSmartView, ModelView, true);
        showGrid();
        return;
    }
    const QString path = rowText(QStringLiteral("filename"));
    if (path.isEmpty()) {
        if (rowText(QStringLiteral("Include")) == QStringLiteral("Baugruppe"))
            openViewer(*PartBOMSmartView, ModelView, state_.CurrentDocument.filename, state_.CurrentDocument.filename);
        else
            showGrid();
        return;
    }
    if (!QFileInfo::exists(path)) {
        state_.ui->inform(QStringLiteral("DA-Zada: Fehler"), startup::missingFileText(path), ui::Icon::Warning);
        showGrid();
        return;
    }
    openViewer(*PartBOMSmartView, ModelView, path,
               records::UncToDrive(path, *state_.ui, state_.MainWindow, state_.mounts()));
}

void frmReportBOM::drawingView()
{
    closeTaskMenu();
    closeViewer(*PartBOMSmartView, ModelView, true);
    if (ToolbarReportBOM->style(DrawingView) == ui::ButtonStyle::Check) {
        closeViewer(*DraftBOMSmartView, DrawingView, true);
        showGrid();
        return;
    }
    const QString path = rowText(QStringLiteral("filenameDraft"));
    if (path.isEmpty()) {
        showGrid();
        state_.ui->inform(QStringLiteral("Auszüge"),
                          QStringLiteral("In der Datenbank ist keine Zeichnung zu diesem Modell eingetragen!"),
                          ui::Icon::Warning);
        return;
    }
    if (!QFileInfo::exists(path)) {
        state_.ui->inform(QStringLiteral("Auszüge"), startup::missingFileText(path), ui::Icon::Warning);
        showGrid();
        return;
    }
    openViewer(*DraftBOMSmartView, DrawingView, path, path);
}

void frmReportBOM::SwitchBomToolbar()
{
    closeViewer(*PartBOMSmartView, ModelView, false);
    closeViewer(*DraftBOMSmartView, DrawingView, false);
    showGrid();
    if (ToolbarReportBOM->value(SelectTask)) {
        closeTaskMenu();
        showListOverPanels();
        hooks.HidePlotColumns();
        return;
    }
    ToolbarReportBOM->setStyle(SelectTask, ui::ButtonStyle::DropDown);
    ToolbarReportBOM->setValue(SelectTask, true);
    QGroupBox* shown = drawingMode() ? FrmSelectDrawing : FrmSelectAssemb;
    QGroupBox* hidden = drawingMode() ? FrmSelectAssemb : FrmSelectDrawing;
    hidden->hide();
    shown->show();
    shown->raise();
}

void frmReportBOM::TlbarEndBOM_ButtonClick(int, int)
{
    // Leaving a task leaves no task word behind for the next one.
    state_.BomDrawingTask.clear();
    state_.BomAssemblyTask.clear();
    closeTaskMenu();
    showListOverPanels();
    hooks.HidePlotColumns();
}
