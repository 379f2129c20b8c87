// The workbench's thirteen task frames and its panels with the controls this window
// owns; the tasks fill the frames with their own controls.

#include "brenvik/workbench/FormDozezazAZ.h"
#include "brenvik/workbench/TaskFrameContent.h"

#include "brenvik/startup/BrenvikState.h"
#include "platform/db/RecordsetTableModel.h"
#include "platform/ui/ColumnFitter.h"
#include "platform/ui/DirListBox.h"
#include "platform/ui/DriveListBox.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMargins>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace formdozezazazframes {

QPushButton* actionButton(QWidget* parent, const QString& toolTip = QString())
{
    auto* button = new QPushButton(parent);
    button->setToolTip(toolTip);
    button->setFixedSize(ui::twipsToPixels(1200), ui::twipsToPixels(600));
    return button;
}

}  // namespace formdozezazazframes

void FormDozezazAZ::createFrames()
{
    using namespace formdozezazazframes;
    // The task frames lie on the "Dokument" tab: their common layer is shown with that tab only.
    auto* taskLayer = new QWidget(this);
    taskLayer->resize(ui::twipsToPixels(9570), ui::twipsToPixels(3600));
    for (QFrame*& frame : FrmTask) {
        frame = new QFrame(taskLayer);
        frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
        frame->setAutoFillBackground(true);
        frame->resize(ui::twipsToPixels(9570), ui::twipsToPixels(3600));
        auto* layout = new QVBoxLayout(frame);
        layout->setContentsMargins(6, 2, 6, 2);
        layout->setSpacing(2);
        frame->hide();
    }
    // The mail, image, plot, PDF and TIFF tasks hold more than the frame's height at any
    // arrangement: their content scrolls upright.
    for (size_t task : {8, 9, 10, 11, 12})
        taskframe::scrollColumn(FrmTask[task]);
    for (QGroupBox*& group : FrmArray) {
        group = new QGroupBox(this);
        group->hide();
    }

    // (1) new revision, (5) copy: their boxes and the per-type create buttons.
    const char* const typeWords[] = {"vom Bauteil", "vom Blechteil", "der Baugruppe", "der Zeichnung", "vom Schweißteil"};
    QWidget* revision = taskframe::content(FrmTask[1]);
    QWidget* copy = taskframe::content(FrmTask[5]);
    for (size_t i = 0; i < CmCreateRev.size(); ++i) {
        CmCreateRev[i] = actionButton(FrmTask[1], QStringLiteral("Erstellen einer Revision ") + QString::fromUtf8(typeWords[i]));
        CmCreateCopy[i] = actionButton(FrmTask[5], QStringLiteral("Erstellen einer Kopie ") + QString::fromUtf8(typeWords[i]));
    }
    TxtDokuBezNewRev = new QLineEdit(revision);
    TxtRevBezNewRev = new QLineEdit(revision);
    TxtDateinameNewRev = new QLineEdit(revision);
    TxtPfadDateiNewRev = new QLineEdit(revision);
    TxtAenderung = new QLineEdit(revision);
    OpFolderRev[0] = new QRadioButton(QStringLiteral("Wie Original"), revision);
    OpFolderRev[1] = new QRadioButton(QStringLiteral("Standard-Arbeitsverzeichnis"), revision);
    LabelDoku[51] = new QLabel(QStringLiteral("Es sind bereits höhere Revisionen in der Datenbank eingetragen!"), revision);
    auto* revisionForm = new QFormLayout(revision);
    revisionForm->addRow(QStringLiteral("Dokumentname:"), TxtDokuBezNewRev);
    revisionForm->addRow(QStringLiteral("Revision:"), TxtRevBezNewRev);
    revisionForm->addRow(QStringLiteral("Dateiname:"), TxtDateinameNewRev);
    revisionForm->addRow(OpFolderRev[0], OpFolderRev[1]);
    revisionForm->addRow(QStringLiteral("Pfad:"), TxtPfadDateiNewRev);
    revisionForm->addRow(QStringLiteral("Änderung:"), TxtAenderung);
    revisionForm->addRow(LabelDoku[51]);
    TxtPfadCopy = new QLineEdit(copy);
    OpFolderCopy[0] = new QRadioButton(QStringLiteral("Wie Original"), copy);
    OpFolderCopy[1] = new QRadioButton(QStringLiteral("Standard-Arbeitsverzeichnis"), copy);
    TxtDokuBezCopy = new QLineEdit(copy);
    TxtRevBezCopy = new QLineEdit(copy);
    TxtDateinameCopy = new QLineEdit(copy);
    // The type's caption heads the two storage options.
    LabelDoku[7] = new QLabel(QStringLiteral("Speicherort:"), copy);
    auto* copyFolders = new QHBoxLayout;
    copyFolders->addWidget(OpFolderCopy[0]);
    copyFolders->addWidget(OpFolderCopy[1]);
    copyFolders->addStretch();
    auto* copyForm = new QFormLayout(copy);
    copyForm->addRow(LabelDoku[7], copyFolders);
    copyForm->addRow(QStringLiteral("Speicherort der neuen Datei:"), TxtPfadCopy);
    // The naming assistant's values lie exactly over the entry boxes; the box in front is
    // seen: the entry box, or the read-only value while the assistant holds a reservation.
    TxtDokuBezCopyAssis = new QLineEdit(copy);
    TxtRevBezCopyAssis = new QLineEdit(copy);
    TxtDateinameCopyAssis = new QLineEdit(copy);
    const auto stacked = [copy](QLineEdit* display, QLineEdit* entry) {
        auto* cell = new QWidget(copy);
        auto* layout = new QGridLayout(cell);
        layout->setContentsMargins(0, 0, 0, 0);
        display->setParent(cell);
        display->setReadOnly(true);
        QPalette fixed = display->palette();
        fixed.setColor(QPalette::Base, fixed.color(QPalette::Window));
        display->setPalette(fixed);
        entry->setParent(cell);
        layout->addWidget(display, 0, 0);
        layout->addWidget(entry, 0, 0);
        entry->raise();
        return cell;
    };
    copyForm->addRow(QStringLiteral("Dokumentname:"), stacked(TxtDokuBezCopyAssis, TxtDokuBezCopy));
    copyForm->addRow(QStringLiteral("Revision:"), stacked(TxtRevBezCopyAssis, TxtRevBezCopy));
    copyForm->addRow(QStringLiteral("Dateiname:"), stacked(TxtDateinameCopyAssis, TxtDateinameCopy));
    ChKopieAktuell = new QCheckBox(QStringLiteral("Kopie wird aktuelle Datei"), copy);
    copyForm->addRow(ChKopieAktuell);
    CheckDatei_DokuBez = new QCheckBox(QStringLiteral("Dokumentename = Dateiname (ohne Endung)"), copy);
    copyForm->addRow(CheckDatei_DokuBez);

    // (2) part replacement.
    QWidget* exchange = taskframe::content(FrmTask[2]);
    LabelDoku[50] = new QLabel(QStringLiteral("Es sind bereits höhere Revisionen in der Datenbank eingetragen!"), exchange);
    LblKopfStatus[1] = new QLabel(exchange);
    LblKopfStatus[1]->setGeometry(ui::twipsRect(4980, 1110, 2325, 285));
    auto* exchangeLayout = new QVBoxLayout(exchange);
    exchangeLayout->addWidget(LabelDoku[50]);
    exchangeLayout->addStretch();
    CmExchange = actionButton(FrmTask[2]);

    // (3) storage folder of a new file: the chosen folder below the label of the task served.
    QWidget* storage = taskframe::content(FrmTask[3]);
    TxtWorkingFolder[1] = new QLineEdit(storage);
    auto* storageForm = new QFormLayout(storage);
    storageForm->addRow(TxtWorkingFolder[1]);
    createStorageBrowser(*storageForm);
    CmSpeichernIn = actionButton(FrmTask[3]);

    // (4) the "Bearbeiten von" browser.
    QWidget* browser = taskframe::content(FrmTask[4]);
    DriveZurBearbSE = new ui::DriveListBox(browser);
    DirZurBearbSE = new ui::DirListBox(browser);
    FileZurBearbSE = new ui::FileListBox(browser);
    auto* browserLayout = new QGridLayout(browser);
    browserLayout->addWidget(DriveZurBearbSE, 0, 0);
    browserLayout->addWidget(DirZurBearbSE, 1, 0);
    browserLayout->addWidget(FileZurBearbSE, 0, 1, 2, 1);
    auto* filters = new QVBoxLayout;
    const char* const types[] = {"Bauteil (*.par)", "Zeichnung (*.dft)", "Baugruppe (*.asm)", "Blechteil (*.psm)",
                                 "Schweißteil (*.pwd)"};
    for (size_t i = 0; i < CheckFilter.size(); ++i) {
        CheckFilter[i] = new QCheckBox(QString::fromUtf8(types[i]), browser);
        connect(CheckFilter[i], &QCheckBox::stateChanged, this, [this] { CheckFilter_Click(); });
        filters->addWidget(CheckFilter[i]);
    }
    connect(DriveZurBearbSE, &ui::DriveListBox::changed, this, [this] { DriveZurBearbSE_Change(); });
    connect(DirZurBearbSE, &ui::DirListBox::changed, this, [this] { DirZurBearbSE_Change(); });
    connect(DirZurBearbSE, &ui::DirListBox::openFailed, this, &FormDozezazAZ::DirZurBearbSE_OpenFailed);
    connect(DirZurBearbSE, &QListWidget::itemClicked, this, [this] { DirZurBearbSE_Click(); });
    connect(FileZurBearbSE, &ui::FileListBox::fileClicked, this, [this] { FileZurBearbSE_Click(); });
    browserLayout->addLayout(filters, 0, 2, 2, 1);
    CmSelectDatei = actionButton(FrmTask[4]);
    connect(CmSelectDatei, &QPushButton::clicked, this, [this] { CmSelectDatei_Click(); });

    // (6) title block: "Beschriften" with the extent, "Inhalte" with the six tables.
    QWidget* titleBlock = taskframe::content(FrmTask[6]);
    FrmArray[28]->setTitle(QStringLiteral("Beschriften"));
    FrmArray[29]->setTitle(QStringLiteral("Inhalte"));
    // Side by side; a group is wider than its 2400 twips where a caption needs more.
    auto* titleBlockLayout = new QHBoxLayout(titleBlock);
    for (QGroupBox* group : {FrmArray[28], FrmArray[29]}) {
        group->setFixedWidth(ui::twipsToPixels(2400));
        titleBlockLayout->addWidget(group, 0, Qt::AlignTop);
        group->show();
    }
    titleBlockLayout->addStretch();
    for (size_t i = 0; i < optSKInhalt.size(); ++i) {
        optSKInhalt[i] = new QRadioButton(QStringLiteral("Schriftkopf0%1").arg(i + 1), FrmArray[29]);
        optSKInhalt[i]->setToolTip(QStringLiteral("Es gilt die Tabelle ") + optSKInhalt[i]->text());
    }
    optSKOnlyRev[0] = new QRadioButton(QStringLiteral("Gesamter Schrifkopf"), FrmArray[28]);
    optSKOnlyRev[0]->setToolTip(QStringLiteral("Der gesamte Schriftkopf wird ausgefüllt"));
    optSKOnlyRev[1] = new QRadioButton(QStringLiteral("Nur Änderungszeile"), FrmArray[28]);
    optSKOnlyRev[1]->setToolTip(QStringLiteral("es wird nur die Änderungszeile hinzugefügt"));
    optSKOnlyRev[0]->move(ui::twipsToPixels(120), ui::twipsToPixels(300));
    optSKOnlyRev[1]->move(ui::twipsToPixels(120), ui::twipsToPixels(690));

    // (7) bill of materials: kinds, the two switches, the column table, progress, Esc note.
    QWidget* bom = taskframe::content(FrmTask[7]);
    FrmArray[6]->setParent(bom);
    FrmArray[6]->setTitle(QStringLiteral("Auszüge"));
    // The kinds' box and the contents' box stand further left than designed and wider, so
    // the kinds and the two switches beside them show their captions whole.
    FrmArray[6]->setGeometry(ui::twipsRect(3600, 0, 3450, 1500));
    FrmArray[6]->show();
    auto* kinds = new QVBoxLayout(FrmArray[6]);
    kinds->setContentsMargins(6, 0, 6, 2);
    kinds->setSpacing(0);
    const char* const kindTips[] = {"Es wird eine Stückliste erstellt", "Es wird eine Struktur-Stückliste erstellt",
                                    "Es wird eine Mengenübersichts-Stückliste erstellt",
                                    "Es wird eine Stückliste von der ersten Ebene erstellt"};
    const char* const kindNames[] = {"Stückliste", "Struktur-Stückliste", "Mengenübersichts-Stückliste",
                                     "Stückliste (erste Ebene)"};
    for (size_t i = 0; i < optBOMTypes.size(); ++i) {
        optBOMTypes[i] = new QRadioButton(QString::fromUtf8(kindNames[i]), FrmArray[6]);
        optBOMTypes[i]->setToolTip(QString::fromUtf8(kindTips[i]));
        kinds->addWidget(optBOMTypes[i]);
    }
    optBOMTypes[0]->setChecked(true);
    ChNewestRev = new QCheckBox(QStringLiteral("Neueste Revision"), bom);
    ChNewestRev->setToolTip(QStringLiteral("Sofern vorhanden erfolgt Hinweis auf letzte Revision"));
    ChNewestRev->move(ui::twipsToPixels(7140), ui::twipsToPixels(120));
    ChDrafts = new QCheckBox(QStringLiteral("Zeichnungen"), bom);
    ChDrafts->setToolTip(QStringLiteral("Sofern vorhanden werden die Zeichnungen zum Modell angezeigt"));
    ChDrafts->move(ui::twipsToPixels(7140), ui::twipsToPixels(480));
    FrmArray[15]->setParent(bom);
    FrmArray[15]->setTitle(QStringLiteral("Inhalte"));
    FrmArray[15]->setGeometry(ui::twipsRect(3600, 1560, 3450, 600));
    FrmArray[15]->show();
    CbBOMInhalt = new QComboBox(FrmArray[15]);
    CbBOMInhalt->move(ui::twipsToPixels(120), ui::twipsToPixels(260));
    StatusBarBOM = new ui::PanelStatusBar(bom);
    LabelDoku[9] = new QLabel(QStringLiteral("Abbrechen  = Esc-Taste"), bom);
    // Beside the progress bar rather than below it, so that the content fits the frame.
    LabelDoku[9]->move(ui::twipsToPixels(4950), ui::twipsToPixels(2160));
    // Placed by position, the content keeps the height down to the progress bar.
    bom->setMinimumHeight(ui::twipsToPixels(2160 + 300));
    cmdCreateBOM = actionButton(FrmTask[7], QStringLiteral("Erstellen Stückliste"));
    cmdCreateBOM->setText(QStringLiteral("Erstellen..."));

    // (8) mail: the progress bar and the two option groups.
    QWidget* mail = taskframe::content(FrmTask[8]);
    StatBarSendto[0] = new ui::PanelStatusBar(mail);
    for (QGroupBox* group : {FrmArray[17], FrmArray[18]}) {
        group->setParent(FrmTask[8]);
        group->show();
    }
    TimerProgress = new QTimer(this);
    TimerProgress->setInterval(100);
    TimerZip = new QTimer(this);
    TimerZip->setInterval(500);

    // Panels over the frames: favourites, messages, users, last used, task menu.
    const QRect panel = ui::twipsRect(120, 1020, 5400, 3000);
    for (size_t index : {11, 12, 14, 16, 19}) {
        FrmArray[index]->setGeometry(panel);
        FrmArray[index]->setAutoFillBackground(true);
    }
    // The favourites and the messages stand in a column: the pane's toolbars head it (one
    // shown at a time), the list below takes the rest of the pane's height.
    DGFavoriten = new QTableView(FrmArray[11]);
    DGFavoriten->setModel(new db::RecordsetTableModel(DGFavoriten));
    // Names and paths are long: each column is as wide as its values, the list scrolls sideways.
    ui::fitColumnsToValues(*DGFavoriten, ui::ColumnWidths::Fit);
    LblHeadForward[0] = new QLabel(FrmArray[12]);
    for (auto [pane, last] : {std::pair<QGroupBox*, QWidget*>{FrmArray[11], DGFavoriten}, {FrmArray[12], LblHeadForward[0]}}) {
        auto* column = new QVBoxLayout(pane);
        column->setContentsMargins(4, 4, 4, 4);
        column->setSpacing(4);
        column->addWidget(last);
    }
    auto* users = new QVBoxLayout(FrmArray[14]);
    for (QToolButton*& label : LblUser) {
        label = new QToolButton(FrmArray[14]);
        label->setAutoRaise(true);
        label->hide();
        users->addWidget(label);
    }
    auto* lastUsed = new QVBoxLayout(FrmArray[16]);
    for (QToolButton*& label : LblLastUsed) {
        label = new QToolButton(FrmArray[16]);
        label->setAutoRaise(true);
        label->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        label->hide();
        lastUsed->addWidget(label);
    }
    // The task menu's entries and separator lines stand where the document's type puts them.
    for (QLabel*& label : LblSelectTask)
        label = new QLabel(FrmArray[19]);
    for (QFrame*& line : LinePlot) {
        line = new QFrame(FrmArray[19]);
        line->setFrameShape(QFrame::HLine);
        line->hide();
    }
    // The pop-up of "Extras": deleting the shown document's entry, or its file with the entry.
    // It opens over the toolbars and the tabs, so it hides them with a background of its own.
    FrmArray[7]->setAutoFillBackground(true);
    auto* deletions = new QVBoxLayout(FrmArray[7]);
    for (auto [label, caption] : {std::pair{&LblDeleteRecordDB, "Löschen Eintrag in Datenbank."},
                                  {&LblDeleteDateiAndDB, "Löschen Datei im Verzeichnis u. Eintrag in DB."}}) {
        *label = new QToolButton(FrmArray[7]);
        (*label)->setAutoRaise(true);
        (*label)->setText(QString::fromUtf8(caption));
        (*label)->setToolTip(QStringLiteral("Löschen Eintrag des aktuellen Dokuments aus der Datenbank"));
        deletions->addWidget(*label);
    }

    // The action button of these tasks stands at the frame's right edge (Left 7860 of 9570
    // twips); their content keeps clear of it.
    for (size_t task : {1, 2, 3, 4, 5}) {
        QLayout* layout = FrmTask[task]->layout();
        QMargins margins = layout->contentsMargins();
        margins.setRight(ui::twipsToPixels(9570 - 7860));
        layout->setContentsMargins(margins);
    }

    TimerWorkflow = new QTimer(this);
    connect(TimerWorkflow, &QTimer::timeout, this, [this] { hooks.TimerWorkflow(); });
    CmExchUnload = new QPushButton(QStringLiteral("Unload Echange"), this);
    CmExchUnload->hide();
}
