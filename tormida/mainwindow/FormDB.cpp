// The start page's controls, their layout and their connections.

#include "tormida/mainwindow/FormDB.h"

#include "platform/ui/DirListBox.h"
#include "platform/ui/DriveListBox.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

ui::ImageList startPageImages()
{
    ui::ImageList images;
    images.add(ui::themeIcon(QStringLiteral("document-open"), QStyle::SP_DialogOpenButton));
    images.add(ui::themeIcon(QStringLiteral("go-previous"), QStyle::SP_ArrowBack));
    images.add(ui::themeIcon(QStringLiteral("go-up"), QStyle::SP_FileDialogToParent));
    images.add(ui::themeIcon(QStringLiteral("media-playback-pause"), QStyle::SP_MediaPause));
    images.add(ui::themeIcon(QStringLiteral("media-playback-start"), QStyle::SP_MediaPlay));
    images.add(ui::themeIcon(QStringLiteral("dialog-cancel"), QStyle::SP_DialogNoButton));
    images.add(ui::themeIcon(QStringLiteral("dialog-ok-apply"), QStyle::SP_DialogYesButton));
    return images;
}

QFont boldFont(const QWidget* widget)
{
    QFont bold = widget->font();
    bold.setBold(true);
    return bold;
}

}  // namespace

FormDB::FormDB(TormidaState& state, MDIForm1& mainWindow, QWidget* parent)
    : QWidget(parent),
      ToolbarDB(new ui::ToolBar(this)),
      LblAuswahlDB(new QLabel(QStringLiteral("Auswahl Datenbank"))),
      DriveDB(new ui::DriveListBox),
      DirDB(new ui::DirListBox),
      TbUpDB(new ui::ToolBar),
      FileDB(new ui::FileListBox),
      LblSolidEdgeVersion(new QLabel(QStringLiteral("Solid Edge Version ???"))),
      LblSolidEdgePfad(new QLabel(QStringLiteral("Solid Edge Pfadname ???"))),
      FrmActiveSE(new QGroupBox(QStringLiteral("Einfügen Baugr./Plazieren Zchn. ist aktiv?"))),
      TggBtActiveSE(new QToolButton),
      LblActiveSE(new QToolButton),
      FrmOfflinePlot(new QGroupBox(QStringLiteral("Offline-Plotten"))),
      FrmOfflineOrder(new QGroupBox(QStringLiteral("Offline/Versenden"))),
      ChLocalOrder(new QCheckBox(QStringLiteral("Aufträge lokal speichern"))),
      Frame1(new QGroupBox(QStringLiteral("Informationseinstellungen der TREEVIEW"))),
      Frame2(new QGroupBox(QStringLiteral("Informationen in der TREEVIEW anzeigen (sofern vorhanden)"))),
      StatusBarDB(new ui::PanelStatusBar),
      ImageListStart(startPageImages()),
      state_(state),
      mainWindow_(mainWindow)
{
    setObjectName(QStringLiteral("FormDB"));
    setAutoFillBackground(true);
    ToolbarDB->addSeparatorButton();
    ToolbarDB->addButton(QStringLiteral("Öffnen"), QStringLiteral("Öffnen der Datenbank"));
    ToolbarDB->addSeparatorButton();
    ToolbarDB->addButton(QStringLiteral("Verlassen"), QStringLiteral("Zurück zur Hauptform"));
    ToolbarDB->addSeparatorButton();
    ToolbarDB->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    TbUpDB->addButton(QStringLiteral("Nach oben"));
    TbUpDB->setToolButtonStyle(Qt::ToolButtonIconOnly);
    OpOfflinePlot[0] = new QRadioButton(QStringLiteral("mit Quandor"));
    OpOfflinePlot[1] = new QRadioButton(QStringLiteral("mit Drucklan"));
    OpOfflinePlot[0]->setChecked(true);
    const char* const firstCaptions[] = {"Knoten immer geöffnet", "Verwendung anzeigen",
                                         "TIFF-Dokument (bei Zeichnung) Dateiname = Zeichnungsname",
                                         "PDF-Dokument (bei Zeichnung) Dateiname = Zeichnungsname"};
    const char* const secondCaptions[] = {"Revision",          "Hauptmerkmale und Hauptwerte",
                                          "Benutzerdefinierte Eigenschaften", "Stichwörter, Kommentar",
                                          "Zusätzliche Dokumente", "Versendet an"};
    for (size_t i = 0; i < ChInfoPrio1.size(); ++i)
        ChInfoPrio1[i] = new QCheckBox(QString::fromUtf8(firstCaptions[i]));
    for (size_t i = 0; i < ChInfoPrio2.size(); ++i)
        ChInfoPrio2[i] = new QCheckBox(QString::fromUtf8(secondCaptions[i]));
    for (QCheckBox* box : ChInfoPrio1)
        box->setChecked(true);
    for (QCheckBox* box : ChInfoPrio2)
        box->setChecked(true);
    buildLayout();
    connectControls();
}

void FormDB::buildLayout()
{
    LblAuswahlDB->setFont(boldFont(LblAuswahlDB));
    LblAuswahlDB->setAlignment(Qt::AlignCenter);
    LblSolidEdgeVersion->setFont(boldFont(LblSolidEdgeVersion));
    LblSolidEdgeVersion->setAlignment(Qt::AlignCenter);
    for (size_t i = 0; i < LabelDB.size(); ++i)
        LabelDB[i] = new QLabel;
    LabelDB[0]->setFont(boldFont(LabelDB[0]));
    LabelDB[0]->setStyleSheet(QStringLiteral("background-color: rgb(85, 85, 0); color: white; padding: 2px;"));
    LabelDB[1]->setFrameStyle(QFrame::Box | QFrame::Plain);
    LabelDB[1]->setStyleSheet(QStringLiteral("background-color: rgb(192, 192, 192);"));
    auto* band = new QVBoxLayout(LabelDB[1]);
    band->setContentsMargins(4, 4, 4, 4);
    band->addWidget(LabelDB[0]);
    LabelDB[1]->setMinimumHeight(LabelDB[0]->sizeHint().height() + 10);
    FrmActiveSE->setFont(boldFont(FrmActiveSE));
    TggBtActiveSE->setCheckable(true);
    TggBtActiveSE->setIconSize(QSize(ui::twipsToPixels(360), ui::twipsToPixels(360)));
    LblActiveSE->setAutoRaise(true);
    LblActiveSE->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    LblActiveSE->setFocusPolicy(Qt::NoFocus);

    FrameSENew[0] = new QGroupBox;
    auto* picker = new QGridLayout(FrameSENew[0]);
    picker->addWidget(DriveDB, 0, 0);
    picker->addWidget(TbUpDB, 0, 1);
    picker->addWidget(DirDB, 1, 0, 1, 2);
    picker->addWidget(FileDB, 0, 2, 2, 1);
    auto* events = new QHBoxLayout(FrmActiveSE);
    events->addWidget(TggBtActiveSE);
    events->addWidget(LblActiveSE);
    events->addStretch();
    auto* plot = new QVBoxLayout(FrmOfflinePlot);
    for (QRadioButton* option : OpOfflinePlot)
        plot->addWidget(option);
    auto* order = new QVBoxLayout(FrmOfflineOrder);
    order->addWidget(ChLocalOrder);
    auto* first = new QVBoxLayout(Frame1);
    for (QCheckBox* box : ChInfoPrio1)
        first->addWidget(box);
    auto* second = new QVBoxLayout(Frame2);
    for (QCheckBox* box : ChInfoPrio2)
        second->addWidget(box);

    auto* installation = new QVBoxLayout;
    installation->addWidget(LblSolidEdgeVersion);
    installation->addWidget(LblSolidEdgePfad);
    installation->addWidget(FrmActiveSE);
    auto* offline = new QHBoxLayout;
    offline->addWidget(FrmOfflinePlot);
    offline->addWidget(FrmOfflineOrder);
    installation->addLayout(offline);
    installation->addStretch();
    auto* upper = new QHBoxLayout;
    auto* choice = new QVBoxLayout;
    choice->addWidget(LblAuswahlDB);
    choice->addWidget(FrameSENew[0], 1);
    upper->addLayout(choice, 3);
    upper->addLayout(installation, 2);
    auto* options = new QHBoxLayout;
    options->addWidget(Frame1);
    options->addWidget(Frame2);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ToolbarDB);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(8, 8, 8, 8);
    body->addWidget(LabelDB[1]);
    body->addLayout(upper, 1);
    body->addLayout(options);
    layout->addLayout(body, 1);
    layout->addWidget(StatusBarDB);
}

void FormDB::connectControls()
{
    connect(TbUpDB, &ui::ToolBar::buttonClicked, this, [this] { TbUpDB_ButtonClick(); });
    connect(FileDB, &ui::FileListBox::fileClicked, this, &FormDB::FileDB_Click);
    connect(ToolbarDB, &ui::ToolBar::buttonClicked, this, &FormDB::ToolbarDB_ButtonClick);
    connect(DriveDB, &ui::DriveListBox::changed, this, &FormDB::DriveDB_Change);
    connect(DirDB, &ui::DirListBox::changed, this, &FormDB::DirDB_Change);
    connect(DirDB, &ui::DirListBox::openFailed, this, &FormDB::DirDB_OpenFailed);
    connect(TggBtActiveSE, &QToolButton::clicked, this, &FormDB::TggBtActiveSE_Click);
    for (QCheckBox* box : ChInfoPrio1)
        connect(box, &QCheckBox::toggled, this, &FormDB::ChInfoPrio1_Click);
    for (QCheckBox* box : ChInfoPrio2)
        connect(box, &QCheckBox::toggled, this, &FormDB::ChInfoPrio2_Click);
    for (int i = 0; i < 2; ++i) {
        QRadioButton* option = OpOfflinePlot[size_t(i)];
        connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                OpOfflinePlot_Click(i);
        });
        connect(option, &QRadioButton::clicked, this, [this] { offlineProgramChosen_ = true; });
    }
    connect(ChLocalOrder, &QCheckBox::toggled, this, &FormDB::ChLocalOrder_Click);
}
