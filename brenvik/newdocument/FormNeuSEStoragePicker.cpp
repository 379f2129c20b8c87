// The storage-location picker of the new-document page: drive, folder and file lists in
// which the user picks the folder of the new file. A folder the user opens also becomes
// the chosen type's working folder; the file list only shows the names already there.

#include "brenvik/newdocument/FormNeuSE.h"

#include "brenvik/startup/BrenvikState.h"
#include "common/mainwindow/FolderLists.h"
#include "common/startup/Failure.h"
#include "platform/ui/DirListBox.h"
#include "platform/ui/DriveListBox.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Ui.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <exception>

namespace formneusestoragepicker {

const QString kNoTypeTitle = QStringLiteral("Kein Dateityp ausgewählt");
const QString kNoTypeText =
    QStringLiteral("Es ist kein Dateityp ausgewählt!\r\nOder\r\nDie Vorlage ist nicht das aktive Dokument.");

}  // namespace formneusestoragepicker

void FormNeuSE::createStoragePicker()
{
    DriveVerzSENew = new ui::DriveListBox(FrameSpeichernIn);
    DirVerzSENew = new ui::DirListBox(FrameSpeichernIn);
    FileVerzSENew = new ui::FileListBox(FrameSpeichernIn);
    FileVerzSENew->setPattern(QStringLiteral("*.par;*.dft;*.asm;*.psm;*.pwd"));
    TbUpSpeicherNeu = new ui::ToolBar(FrameSpeichernIn);
    TbUpSpeicherNeu->addButton(QStringLiteral("Nach oben"), QStringLiteral("Zum Verzeichnis nach oben wechseln"));
    CmSpeichernIn = new QPushButton(QStringLiteral("Auswahl"), FrameSpeichernIn);
    CmSpeichernIn->setToolTip(QStringLiteral("Auswahl Speicherort verlassen"));
    auto* grid = new QGridLayout(FrameSpeichernIn);
    grid->addWidget(DriveVerzSENew, 0, 0);
    grid->addWidget(TbUpSpeicherNeu, 0, 1);
    grid->addWidget(DirVerzSENew, 1, 0);
    grid->addWidget(FileVerzSENew, 1, 1);
    grid->addWidget(CmSpeichernIn, 2, 1);

    connect(DriveVerzSENew, &ui::DriveListBox::changed, this, [this] { DriveVerzSENew_Change(); });
    connect(DirVerzSENew, &QListWidget::itemClicked, this, [this] { DirVerzSENew_Click(); });
    connect(DirVerzSENew, &ui::DirListBox::changed, this, [this] { DirVerzSENew_Change(); });
    connect(DirVerzSENew, &ui::DirListBox::openFailed, this,
            [this](const runtime::Error& failure) { DirVerzSENew_Failed(failure); });
    connect(TbUpSpeicherNeu, &ui::ToolBar::buttonClicked, this, [this] { TbUpSpeicherNeu_Click(); });
    connect(FileVerzSENew, &ui::FileListBox::fileClicked, this, [this] { FileVerzSENew_Click(); });
    connect(CmSpeichernIn, &QPushButton::clicked, this, [this] { closeStoragePicker(); });
}

bool FormNeuSE::storageTypeChosen()
{
    if (state_.NewDocType != 0)
        return true;
    state_.ui->inform(formneusestoragepicker::kNoTypeTitle, formneusestoragepicker::kNoTypeText, ui::Icon::Warning);
    return false;
}

void FormNeuSE::showWorkingFolderOnWorkbench(const QString& folder)
{
    if (state_.WorkbenchLoaded)
        hooks.ShowWorkingFolder(folder);
}

void FormNeuSE::DriveVerzSENew_Change()
{
    const QString drive = DriveVerzSENew->drive();
    if (!mainwindow::OpenDrive(*DirVerzSENew, drive))
        state_.ui->inform(QStringLiteral("Fehler mit Laufwerk"),
                          QStringLiteral("Das Laufwerk ist nicht eingerichtet oder\r\nes ist wahrscheinlich kein "
                                         "Datenträger im Laufwerk!"),
                          ui::Icon::Warning);
    if (!storageTypeChosen())
        return;
    OpFolderDraw[1]->setChecked(true);
    setFolder(drive);
}

void FormNeuSE::DirVerzSENew_Click()
{
    if (storageTypeChosen())
        FolderListClicked = true;
}

void FormNeuSE::DirVerzSENew_Change()
{
    try {
        if (!storageTypeChosen())
            return;
        const QString folder = DirVerzSENew->path();
        showWorkingFolderOnWorkbench(folder);
        OpFolderDraw[1]->setChecked(true);
        setFolder(folder);
        if (FolderListClicked) {
            FileVerzSENew->setPath(folder);
            state_.WorkingFolder[size_t(state_.NewDocType)] = folder;
        }
    } catch (const std::exception& caught) {
        DirVerzSENew_Failed(caught);
    }
    FolderListClicked = false;
}

void FormNeuSE::DirVerzSENew_Failed(const std::exception& caught)
{
    startup::reportFailure(*state_.ui, this, QStringLiteral("SE-Neu: Fehler"),
                           QStringLiteral("Fehler bei Auswahl Arbeitsverzeichnis!"), caught);
}

void FormNeuSE::TbUpSpeicherNeu_Click()
{
    if (!storageTypeChosen())
        return;
    try {
        const QString parent = DirVerzSENew->parentPath();
        if (!parent.isEmpty()) {
            DirVerzSENew->setPath(parent);
            state_.WorkingFolder[size_t(state_.NewDocType)] = DirVerzSENew->path();
            showWorkingFolderOnWorkbench(DirVerzSENew->path());
            FileVerzSENew->setPath(DirVerzSENew->path());
        }
        StatusBarNeuSE->setPanelText(4, state_.WorkingFolder[size_t(state_.NewDocType)]);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, this, QStringLiteral("DA-Zada: Fehler"),
                               QStringLiteral("Fehler beim Wechsel Verzeichnis"), caught);
    }
}

void FormNeuSE::FileVerzSENew_Click()
{
    state_.ui->focus(this);
    const bool edit = state_.ui->askYesNo(
        QStringLiteral("Dokument bearbeiten?"),
        QStringLiteral("Dieser Bereich dient zur Auswahl des Speicherortes\r\nund zur Sicht der vorhandenen "
                       "Dateinamen.\r\n\r\nZur Bearbeitung eines vorhandenen Dokuments muss\r\n<DA-Zada./Bearbeiten von> "
                       "eingestellt sein.\r\n\r\nMöchten Sie ein vorhandenes Dokument bearbeiten?"));
    if (!edit)
        return;
    state_.AssistantAllowed = false;
    hide();
    hooks.ShowFileBrowser();
}
