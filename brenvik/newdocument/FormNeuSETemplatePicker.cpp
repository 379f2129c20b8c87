// The template picker of the new-document page: drive, folder and file lists in which a
// clicked CAD file becomes the standard template of the type its extension names.

#include "brenvik/newdocument/FormNeuSE.h"

#include "brenvik/startup/BrenvikState.h"
#include "common/mainwindow/FolderLists.h"
#include "common/records/PathParts.h"
#include "common/startup/Failure.h"
#include "platform/ui/DirListBox.h"
#include "platform/ui/DriveListBox.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>

namespace formneusetemplatepicker {

// The plural type word of each template slot, in the slots' order.
constexpr const char* kSlotWords[] = {"Bauteile", "Zeichnungen", "Baugruppen", "Blechteile", "Schweißteile"};

}  // namespace formneusetemplatepicker

void FormNeuSE::createTemplatePicker()
{
    FrameTemplate = new QGroupBox(QStringLiteral("Auswahl der Templates für neue Solid Edge-Datei:"), this);
    FrameTemplate->setToolTip(QStringLiteral("Template für Bauteil"));
    FrameTemplate->hide();
    DriveTemplate = new ui::DriveListBox(FrameTemplate);
    DirTemplate = new ui::DirListBox(FrameTemplate);
    FileTemplate = new ui::FileListBox(FrameTemplate);
    FileTemplate->setPattern(QStringLiteral("*.par;*.dft;*.asm;*.psm;*.pwd"));
    TbUpTemp = new ui::ToolBar(FrameTemplate);
    TbUpTemp->addButton(QString(), QStringLiteral("Zum Verzeichnis nach oben wechseln"));
    auto* info = new QGroupBox(QStringLiteral("Standardtemplate"), FrameTemplate);
    LblTempInfo = new QLabel(info);
    LblTempWertInfo = new QLabel(info);
    auto* infoRow = new QHBoxLayout(info);
    infoRow->addWidget(LblTempInfo);
    infoRow->addWidget(LblTempWertInfo);
    CmTemplate = new QPushButton(QStringLiteral("Auswahl"), FrameTemplate);
    CmTemplate->setToolTip(QStringLiteral("Auswahl Template verlassen"));
    auto* grid = new QGridLayout(FrameTemplate);
    grid->addWidget(DriveTemplate, 0, 0);
    grid->addWidget(TbUpTemp, 0, 1);
    grid->addWidget(DirTemplate, 1, 0);
    grid->addWidget(FileTemplate, 1, 1);
    grid->addWidget(info, 2, 0);
    grid->addWidget(new QLabel(QStringLiteral("Es können mehrere Templates gewählt werden."), FrameTemplate), 2, 1);
    grid->addWidget(CmTemplate, 3, 1);

    connect(DriveTemplate, &ui::DriveListBox::changed, this, [this] { DriveTemplate_Change(); });
    connect(DirTemplate, &ui::DirListBox::changed, this, [this] { DirTemplate_Change(); });
    connect(DirTemplate, &ui::DirListBox::openFailed, this, [this] { DirTemplate_Failed(QString(), QString()); });
    connect(FileTemplate, &ui::FileListBox::fileClicked, this, [this] { FileTemplate_Click(FileTemplate->fileName()); });
    connect(TbUpTemp, &ui::ToolBar::buttonClicked, this, [this] { TbUpTemp_Click(); });
    connect(CmTemplate, &QPushButton::clicked, this, [this] { CmTemplate_Click(); });
}

void FormNeuSE::DriveTemplate_Change()
{
    if (mainwindow::OpenDrive(*DirTemplate, DriveTemplate->drive()))
        return;
    state_.ui->inform(QStringLiteral("Fehler mit Laufwerk"),
                      QStringLiteral("Das Laufwerk ist nicht eingerichtet oder\r\nes ist wahrscheinlich kein Datenträger "
                                     "im Laufwerk!"),
                      ui::Icon::Warning);
}

void FormNeuSE::DirTemplate_Change()
{
    // The slot whose template folder the set-up goes to, for the failure's text.
    QString typeWord;
    QString templatePath;
    try {
        if (!PageLoading) {
            FileTemplate->setPath(DirTemplate->path());
            return;
        }
        for (size_t slot = 0; slot < state_.TemplatePaths.size(); ++slot) {
            if (state_.TemplatePaths[slot][1].isEmpty())
                continue;
            typeWord = QString::fromUtf8(formneusetemplatepicker::kSlotWords[slot]);
            templatePath = state_.TemplatePaths[slot][1];
            const QString folder = records::PathOfFile(templatePath);
            DirTemplate->setPath(folder);
            FileTemplate->setPath(folder);
            return;
        }
    } catch (const std::exception&) {
        DirTemplate_Failed(typeWord, templatePath);
    }
}

void FormNeuSE::DirTemplate_Failed(const QString& typeWord, const QString& templatePath)
{
    state_.ui->inform(QStringLiteral("SE-Neu: Fehler"),
                      QStringLiteral("Fehler bei Auswahl Verzeichnis für Template ") + typeWord
                          + QStringLiteral("\r\nfür den in der Ini eingetragenen Pfadname:\r\n") + templatePath
                          + QStringLiteral("\r\n\r\nMögliche Ursache:\r\n- falscher Pfadname\r\n\r\n"
                                           "Empfehlung:\r\nKorrigieren Sie den Pfadnamen zur Template."),
                      ui::Icon::Warning);
}

void FormNeuSE::FileTemplate_Click(const QString& fileName)
{
    const struct {
        const char* ending;
        size_t slot;
        QRadioButton* option;
        int picture;
        const char* word;
    } types[] = {{".par", 0, OptSEPart, 2, "Bauteil"},   {".psm", 3, OptSESheetM, 5, "Blechteil"},
                 {".asm", 2, OptSEAssemb, 4, "Baugruppe"}, {".dft", 1, OptSEDraft, 3, "Zeichnung"},
                 {".pwd", 4, OptSEWeld, 6, "Schweißteil"}};
    const QString ending = fileName.right(4).toLower();
    for (const auto& type : types) {
        if (ending != QLatin1String(type.ending))
            continue;
        const QString path = QDir(DirTemplate->path()).filePath(fileName);
        type.option->setIcon(ImageListCm.icon(type.picture));
        state_.TemplatePaths[type.slot] = {fileName, path};
        LblTempInfo->setText(QString::fromUtf8(type.word));
        LblTempWertInfo->setText(fileName);
        if (type.option->isChecked())
            SelectedTemplate = path;
        return;
    }
}

void FormNeuSE::TbUpTemp_Click()
{
    mainwindow::FolderListUp(*state_.ui, this, QStringLiteral("DA-Zada: Fehler"),
                             {.Folders = DirTemplate, .Files = FileTemplate});
}

void FormNeuSE::CmTemplate_Click()
{
    FrameTemplate->hide();
    FrameInfoNew->show();
    releasePickerButton(ToolbarNeuSE->indexOf(QStringLiteral("Template")));
    focusNameEntry();
}
