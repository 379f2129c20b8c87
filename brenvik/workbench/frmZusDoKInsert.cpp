#include "brenvik/workbench/frmZusDoKInsert.h"

#include "brenvik/records/ZusDokuList.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/mainwindow/DriveWarning.h"
#include "common/mainwindow/FolderLists.h"
#include "common/records/PathParts.h"
#include "common/startup/Failure.h"
#include "platform/db/RecordsetTableModel.h"
#include "platform/ui/ComboChoice.h"
#include "platform/ui/DirListBox.h"
#include "platform/ui/DriveListBox.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Ui.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include <exception>
#include <utility>

namespace {

constexpr int kChosenLimit = 100;
const char* const kPickerFilters[] = {"*.doc;*.xls;*.ppt;*.mdb;*.txt", "*.par;*.psm;*.asm;*.dft;*.pwd",
                                      "*.bmp;*.jpg;*.tif;*.pdf;*.prt;*.x_t;*.x_b", "*.avi;*.wav", "*.*"};

}  // namespace

frmZusDoKInsert::frmZusDoKInsert(BrenvikState& state, FormDozezazAZ& workbench, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      DrvCurrent(new ui::DriveListBox(this)),
      DirCurrent(new ui::DirListBox(this)),
      FileCurrent(new ui::FileListBox(this)),
      TbUpSpeichernIn(new ui::ToolBar(this)),
      LblAnzZusDoc(new QLabel(QStringLiteral("0"), this)),
      CmAddToList(new QPushButton(QStringLiteral("Hinzufügen"), this)),
      ComboFilter(new QComboBox(this)),
      CmDelete(new QPushButton(QStringLiteral("Abbrechen"), this)),
      CmEnde(new QPushButton(QStringLiteral("Eintragen"), this)),
      state_(state),
      workbench_(workbench)
{
    setObjectName(QStringLiteral("frmZusDoKInsert"));
    setWindowTitle(QStringLiteral("Zusätzliche Dokumente"));
    FileCurrent->setMultiSelect(true);
    FileCurrent->setPattern(QStringLiteral("*.doc;*.xls;*.ppt;*.mdb"));
    TbUpSpeichernIn->addButton(QStringLiteral("Nach oben"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(DrvCurrent, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Dokumente auswählen:"), this), 0, 1);
    layout->addWidget(TbUpSpeichernIn, 0, 2);
    layout->addWidget(DirCurrent, 1, 0);
    layout->addWidget(FileCurrent, 1, 1, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(new QLabel(QStringLiteral("Anzahl:"), this));
    buttons->addWidget(LblAnzZusDoc);
    for (QWidget* widget : {static_cast<QWidget*>(CmAddToList), static_cast<QWidget*>(ComboFilter),
                            static_cast<QWidget*>(CmDelete), static_cast<QWidget*>(CmEnde)})
        buttons->addWidget(widget);
    layout->addLayout(buttons, 2, 0, 1, 3);

    connect(DrvCurrent, &ui::DriveListBox::changed, this, [this] { DrvCurrent_Change(); });
    // The folder change and the filter trap no failure of their own: the error box tells it.
    connect(DirCurrent, &ui::DirListBox::changed, this,
            [this] { untrapped([this] { FileCurrent->setPath(DirCurrent->path()); }); });
    connect(DirCurrent, &ui::DirListBox::openFailed, this,
            [this](const runtime::Error& failure) { startup::ShowErrorBox(*state_.ui, failure); });
    ui::onComboChoice(ComboFilter, this,
                      [this] { untrapped([this] { FileCurrent->setPattern(ComboFilter->currentText()); }); });
    connect(TbUpSpeichernIn, &ui::ToolBar::buttonClicked, this, [this] { TbUpSpeichernIn_Click(); });
    connect(CmAddToList, &QPushButton::clicked, this, [this] { CmAddToList_Click(); });
    connect(CmDelete, &QPushButton::clicked, this, [this] { CmDelete_Click(); });
    connect(CmEnde, &QPushButton::clicked, this, [this] { close(); });
}

void frmZusDoKInsert::load()
{
    chosen_.clear();
    LblAnzZusDoc->setText(QStringLiteral("0"));
    resize(ui::twipsToPixels(7620), ui::twipsToPixels(state_.XpLayoutOffset + 5895));
    try {
        ComboFilter->clear();
        for (const char* filter : kPickerFilters)
            ComboFilter->addItem(QString::fromLatin1(filter));
        ComboFilter->setEditText(state_.ZusDokuFilter);
        ComboFilter->setCurrentText(state_.ZusDokuFilter);
        CmEnde->setEnabled(false);
        const QString folder = records::PathOfFile(state_.CurrentDocument.filename);
        if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
            DrvCurrent->setDrive(folder);
            DirCurrent->setPath(folder);
            FileCurrent->setPath(folder);
            FileCurrent->setPattern(state_.ZusDokuFilter);
        }
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, this, QStringLiteral("Zus. Doku: Fehler"),
                               QStringLiteral("Fehler beim Laden der Form für zusätzliche Dokumente!"), caught);
    }
}

void frmZusDoKInsert::DrvCurrent_Change()
{
    if (!mainwindow::OpenDrive(*DirCurrent, DrvCurrent->drive()))
        mainwindow::ShowDriveNotReady(*state_.ui);
}

void frmZusDoKInsert::TbUpSpeichernIn_Click()
{
    mainwindow::FolderListUp(*state_.ui, this, QStringLiteral("DA-Zada: Fehler"),
                             {.Folders = DirCurrent, .Files = FileCurrent});
}

void frmZusDoKInsert::untrapped(const std::function<void()>& step)
{
    try {
        step();
    } catch (const std::exception& caught) {
        startup::ShowErrorBox(*state_.ui, startup::errorOf(caught, state_.ui->programName()));
    }
}

bool frmZusDoKInsert::bolArrayCheck(const QString& path) const
{
    return chosen_.contains(path);
}

void frmZusDoKInsert::CmAddToList_Click()
{
    const QStringList names = FileCurrent->fileNames();
    for (int i = 0; i < names.size(); ++i) {
        if (!FileCurrent->isSelected(i))
            continue;
        const QString path = QDir(DirCurrent->path()).filePath(names[i]);
        if (chosen_.size() >= kChosenLimit) {
            state_.ui->focus(this);
            state_.ui->inform(QStringLiteral("Zus. Doku: Fehler"),
                              QStringLiteral("Es können max. 100 Dokumente ausgewählt werden!"), ui::Icon::Warning);
            break;
        }
        if (bolArrayCheck(path))
            continue;
        chosen_.append(path);
        LblAnzZusDoc->setText(QString::number(chosen_.size()));
    }
    CmEnde->setEnabled(!chosen_.isEmpty());
}

void frmZusDoKInsert::CmDelete_Click()
{
    chosen_.clear();
    close();
}

void frmZusDoKInsert::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

void frmZusDoKInsert::closeEvent(QCloseEvent* event)
{
    enterChosenDocuments();
    event->accept();
}

void frmZusDoKInsert::enterChosenDocuments()
{
    if (chosen_.isEmpty())
        return;
    const QStringList documents = std::exchange(chosen_, {});
    try {
        state_.ZusDokuListBusy = true;
        for (const QString& path : documents)
            if (!records::AddZusDokuRow(state_, path, false, false))
                state_.ui->inform(QStringLiteral("DA-Zada: Fehler"),
                                  QStringLiteral("Das Dokument:\r\n\r\n") + path
                                      + QStringLiteral("\r\n\r\nkonnte nicht eingetragen werden!"),
                                  ui::Icon::Warning);
        state_.ZusDokuListBusy = false;
        static_cast<db::RecordsetTableModel*>(workbench_.DataGridZusDoku->model())
            ->setRecordset(state_.ZusDokuRecordset.get());
    } catch (const std::exception& caught) {
        state_.ZusDokuListBusy = false;
        startup::reportFailure(*state_.ui, this, QStringLiteral("DA-Zada: Fehler"),
                               QStringLiteral("Fehler beim Anzeigen der eingesammelten Dokumente!"), caught);
    }
}
