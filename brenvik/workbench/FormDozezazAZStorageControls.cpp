// The PDF and TIFF pages' storage frames with the folder lists, the landscape-protocol
// and show-result boxes, the create buttons, and the small standard-value buttons of the
// plot, PDF and TIFF pages, connected to the output procedures.

#include "brenvik/workbench/FormDozezazAZ.h"
#include "brenvik/workbench/TaskFrameContent.h"

#include "brenvik/startup/BrenvikState.h"
#include "common/mainwindow/FolderLists.h"
#include "platform/ui/DirListBox.h"
#include "platform/ui/DriveListBox.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/ToolBar.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Builds the storage frames of the PDF and TIFF pages and wires the controls to the output
// procedures. One loop serves both pages, with index 0 for PDF and 1 for TIFF in each paired
// array. The folder-up toolbars and the save boxes 0, 1, 2, 4, 5 and 6 are used but not created
// here, so they must exist before createStorageControls runs. The handlers receive the controls as
// bundles, which the two const methods put together from the form's members on each signal.
void FormDozezazAZ::createStorageControls()
{
    // Pass 0 takes FrmTask[11] with FrmSaveImg[9], pass 1 takes FrmTask[12] with FrmSaveImg[13].
    for (size_t page = 0; page < 2; ++page) {
        const QString word = page == 0 ? QStringLiteral("PDF") : QStringLiteral("TIFF");
        QFrame* task = FrmTask[page == 0 ? 11 : 12];
        QGroupBox* frame = FrmSaveImg[page == 0 ? 9 : 13];
        frame->setParent(task);
        frame->setTitle(QStringLiteral("Speicherort"));
        DrvPDF_TIFF[page] = new ui::DriveListBox(frame);
        DirPDF_TIFF[page] = new ui::DirListBox(frame);
        FilePDF_TIFF[page] = new ui::FileListBox(frame);
        TxtFolderPDF_TIFF[page] = new QLineEdit(frame);
        auto* folders = new QGridLayout(frame);
        folders->addWidget(new QLabel(QStringLiteral("Speichern  (Pfadname zum %1-Verzeichnis):").arg(word), frame), 0, 0, 1, 2);
        folders->addWidget(TxtFolderPDF_TIFF[page], 1, 0, 1, 2);
        folders->addWidget(DrvPDF_TIFF[page], 2, 0);
        folders->addWidget(DirPDF_TIFF[page], 3, 0);
        // The file list spans rows 2 and 3, so it stands beside both the drive list and the folder
        // list.
        folders->addWidget(FilePDF_TIFF[page], 2, 1, 2, 1);
        // The folder-up toolbar stands with the lists it serves.
        task->layout()->removeWidget(TbUpSpeichernInPDF_TIFF[page]);
        // Adding the bar to this grid also makes the storage frame its parent.
        folders->addWidget(TbUpSpeichernInPDF_TIFF[page], 1, 2);
        // Qt hides a widget when setParent gives it a new parent, so the frame has to be shown
        // again.
        frame->show();

        // The log box sits one past this index: 2 + 1 = 3 for PDF and 6 + 1 = 7 for TIFF. Those
        // two boxes start disabled and are left out of the toggled connections below.
        const size_t offline = page == 0 ? 2 : 6;
        ChSavePDF_TIFF[offline + 1] = new QCheckBox(QStringLiteral("Protokoll im Querformat"), task);
        ChSavePDF_TIFF[offline + 1]->setEnabled(false);
        ChSaveImg[page + 2] = new QCheckBox(QStringLiteral("Ergebnis anzeigen"), task);
        // A reference to the member pointer, so that the assignment below fills CmCreatePDF or
        // CmCreateTIFF itself.
        QPushButton*& create = page == 0 ? CmCreatePDF : CmCreateTIFF;
        create = new QPushButton(QStringLiteral("%1-Datei erstellen").arg(word), task);
        taskframe::column(task)->addWidget(frame);
        auto* row = new QHBoxLayout;
        row->addWidget(ChSavePDF_TIFF[offline + 1]);
        row->addWidget(ChSaveImg[page + 2]);
        row->addWidget(create);
        taskframe::column(task)->addLayout(row);

        // The lambdas capture this copy by value, because the loop variable is gone by the time a
        // signal arrives.
        const int p = static_cast<int>(page);
        connect(DrvPDF_TIFF[page], &ui::DriveListBox::changed, this,
                [this, p] { output::DrvPDF_TIFF_Change(state_, storagePlaceControls(), p, FolderListsPositioning); });
        connect(DirPDF_TIFF[page], &ui::DirListBox::changed, this,
                [this, p] { output::DirPDF_TIFF_Change(state_, storagePlaceControls(), p, FolderListsPositioning); });
        mainwindow::TellFolderOpenFailures(*state_.ui, *DirPDF_TIFF[page], *this);
        connect(TbUpSpeichernInPDF_TIFF[page], &ui::ToolBar::buttonClicked, this,
                [this, p] { output::TbUpSpeichernInPDF_TIFF_Click(state_, storagePlaceControls(), p); });
    }
    for (size_t index : {0, 1, 2, 4, 5, 6})
        connect(ChSavePDF_TIFF[index], &QCheckBox::toggled, this,
                [this, index] { output::ChSavePDF_TIFF_Click(state_, storagePlaceControls(), static_cast<int>(index)); });

    // Two buttons on the plot page, three on the PDF and TIFF pages.
    const char* const tips[] = {"Drucker einrichten", "Als Standard speichern", "Drucker einrichten",
                                "Speicherort als Standard speichern", "Als Standard speichern", "Drucker einrichten",
                                "Speicherort als Standard speichern", "Als Standard speichern"};
    // Index 0 and 1 go to FrmTask[10], 2 to 4 to FrmTask[11], 5 to 7 to FrmTask[12]. The tips
    // array is read with the same index, so it needs an entry for each button.
    for (size_t index = 0; index < CmPlotEigen.size(); ++index) {
        QFrame* task = FrmTask[index < 2 ? 10 : index < 5 ? 11 : 12];
        CmPlotEigen[index] = new QPushButton(QString::fromUtf8(tips[index]), task);
        taskframe::column(task)->addWidget(CmPlotEigen[index]);
        connect(CmPlotEigen[index], &QPushButton::clicked, this,
                [this, index] { output::CmPlotEigen_Click(state_, outputDefaultControls(), static_cast<int>(index)); });
    }
}

output::StoragePlaceControls FormDozezazAZ::storagePlaceControls() const
{
    // The values are matched to the struct's fields by position. In each inner pair the PDF
    // control comes first, so that the handlers can pick it with the page index.
    return {ChSavePDF_TIFF,
            {FrmSaveImg[9], FrmSaveImg[13]},
            DrvPDF_TIFF,
            DirPDF_TIFF,
            FilePDF_TIFF,
            TxtFolderPDF_TIFF,
            {FrmPlotversand[5], FrmPlotversand[17]},
            {ChSaveImg[2], ChSaveImg[3]},
            {FrmSaveImg[10], FrmSaveImg[11]},
            {CmCreatePDF, CmCreateTIFF},
            {CmPictureName[1], CmPictureName[2]}};
}

output::OutputDefaultControls FormDozezazAZ::outputDefaultControls() const
{
    // Hands over the plot page's choices together with the PDF and TIFF boxes and folders, since
    // one click handler serves the buttons of all three pages.
    return {plotChoiceControls(), ChSavePDF_TIFF, TxtFolderPDF_TIFF};
}
