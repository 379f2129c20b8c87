// The storage-folder browser of a new revision or copy (task frame 3): drive, folder and
// file lists, the CAD system's standard-folder option and the label of the task served.

#include "brenvik/workbench/FormDozezazAZ.h"

#include "platform/ui/DirListBox.h"
#include "platform/ui/DriveListBox.h"
#include "platform/ui/FileListBox.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>

void FormDozezazAZ::createStorageBrowser(QFormLayout& form)
{
    QWidget* area = form.parentWidget();
    CaptionSpeichernIn = new QLabel(QStringLiteral("Auswahl Speicherort der neuen Solid Edge-Datei:"), area);
    LabelDoku[78] = new QLabel(area);
    DrvSpeichernIn = new ui::DriveListBox(area);
    DirSpeichernIn = new ui::DirListBox(area);
    FileSpeichernIn = new ui::FileListBox(area);
    ChSEDefault = new QCheckBox(QStringLiteral("Wechsel Standardver- zeichnis Solid Edge auf Arbeitsverzeichnis"), area);
    form.insertRow(0, CaptionSpeichernIn);
    form.insertRow(1, LabelDoku[78]);
    // The switch stands beside the drive list, so that the browser fits the frame.
    auto* drive = new QHBoxLayout;
    drive->addWidget(DrvSpeichernIn);
    drive->addWidget(ChSEDefault);
    drive->addStretch();
    form.addRow(drive);
    form.addRow(DirSpeichernIn, FileSpeichernIn);
}
