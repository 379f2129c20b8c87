// The PDF storage page of the order panel: its drive, folder and file lists and the up button
// choose the PDF folder the order writer reads from the folder box.

#include "tormida/plotlist/OrderPanel.h"

#include "common/mainwindow/FolderLists.h"
#include "platform/ui/DirListBox.h"
#include "platform/ui/DriveListBox.h"
#include "platform/ui/ToolBar.h"
#include "tormida/startup/TormidaState.h"

#include <QLineEdit>
#include <QWidget>

namespace plotlist {

mainwindow::FolderLists OrderPanel::pdfFolderLists() const
{
    return {controls_.DrvPDF, controls_.DirPDF, controls_.FilePDF, controls_.TxtFolderPDF};
}

void OrderPanel::connectPdfStoragePage()
{
    if (!controls_.DrvPDF)
        return;
    QWidget* owner = controls_.FrmPlotauftrag;
    QObject::connect(controls_.DrvPDF, &ui::DriveListBox::changed, owner, [this] { DrvPDFChange(); });
    QObject::connect(controls_.DirPDF, &ui::DirListBox::changed, owner, [this] { DirPDFChange(); });
    QObject::connect(controls_.DirPDF, &QListWidget::pressed, owner, [this] { PdfFolderClicked = true; });
    mainwindow::TellFolderOpenFailures(*state_.ui, *controls_.DirPDF, *owner);
    QObject::connect(controls_.TbUpSpeichernInPDF, &ui::ToolBar::buttonClicked, owner,
                     [this] { TbUpSpeichernInPDFClick(); });
}

void OrderPanel::DrvPDFChange()
{
    if (PdfDriveSyncOff)
        return;
    mainwindow::DriveListChanged(*state_.ui, pdfFolderLists(), state_.PdfDefaults.PdfFolder, false);
}

void OrderPanel::DirPDFChange()
{
    mainwindow::FolderListChanged(*state_.ui, pdfFolderLists(), state_.PdfDefaults.PdfFolder, !PdfFolderClicked);
    PdfFolderClicked = false;
}

void OrderPanel::TbUpSpeichernInPDFClick()
{
    PdfFolderClicked = true;
    mainwindow::FolderListUp(*state_.ui, state_.MainWindow, QStringLiteral("PDF-Verzeichnis"), pdfFolderLists());
    PdfFolderClicked = false;
}

}  // namespace plotlist
