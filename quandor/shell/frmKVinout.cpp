/*
 * Builds the main window's browser area and tab pages and ties their controls to the handlers. The
 * constructor first puts callbacks into the shared QuandorState, then creates the controls part by
 * part, and connects signals only after that, since the connect calls use pointers the build steps
 * fill. From then on a control's signal leads to a slot or to a short lambda, some of which write
 * straight into the state. The window keeps a reference to that state and uses it up to its
 * destructor, so the state must outlive the window.
 */
#include "quandor/shell/frmKVinout.h"

#include "common/startup/WindowTitle.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetTableModel.h"
#include "platform/os/WindowTitleWatcher.h"
#include "platform/ui/DirListBox.h"
#include "platform/ui/DriveListBox.h"
#include "platform/ui/ElidedLabel.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "quandor/import/EventProtocol.h"
#include "quandor/offline/OfflineRunValues.h"
#include "quandor/shell/ErrorBoxes.h"
#include "quandor/shell/QuandorState.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

frmKVinout::frmKVinout(QuandorState& state, QWidget* parent)
    : QMainWindow(parent),
      state_(state),
      workListModel_(new db::RecordsetTableModel(this)),
      tableViewModel_(new db::RecordsetTableModel(this))
{
    setObjectName(QStringLiteral("frmKVinout"));
    useOrderProcedures();
    state_.MainWindow = this;
    state_.events.ui = state_.ui;
    // The callback holds the state and not the window, so it does not depend on the window's
    // lifetime; the state itself must still exist when it is called.
    state_.events.ShowModuleErrorBox = [&state](const runtime::Error& error) {
        shell::ShowErrorBox(state, shell::ErrorBoxOwner::Module, error);
    };
    state_.KeyFileNotice.programLog = [&events = state_.events](const QString& line) { dbimport::reportEvent(events, line); };
    buildTop();
    buildWorkListTabs();
    buildLinkContentTab();
    OfflineRun = std::make_unique<offline::OfflineRunValues>();
    buildOfflineTab();
    buildCopySendTab();
    buildSettingsTab();
    // Has to follow the build steps: adding the first page to TabMain already emits
    // currentChanged, which would run TabMain_Click on a half-built window if it were connected by
    // then.
    connectHandlers();
    updateCaption();
    new os::WindowTitleWatcher(this, QStringLiteral("Quandor"));
}

frmKVinout::~frmKVinout()
{
    // Clears the entry only while it still points here, so that no dangling pointer stays behind
    // and the entry of another window is not lost.
    if (state_.MainWindow == this)
        state_.MainWindow = nullptr;
}

void frmKVinout::updateCaption()
{
    // The title is worked out from DbPath at the moment of the call; a later change of the path
    // shows only after another call.
    setWindowTitle(startup::mainWindowTitle(state_.DbPath, QStringLiteral("Quandor")));
}

void frmKVinout::buildTop()
{
    auto* basis = new QWidget(this);
    basis->setObjectName(QStringLiteral("FrmBasis"));
    setCentralWidget(basis);
    // The window keeps its fixed size: the rows above the tabs stand close, so that the
    // tab pages get the height.
    auto* rows = new QVBoxLayout(basis);
    rows->setContentsMargins(6, 4, 6, 2);
    rows->setSpacing(2);

    auto* head = new QHBoxLayout;
    // Label is a std::map, so indexing inserts the entry. Reading a number that was not set before
    // would insert a null pointer and return it.
    Label[0] = new QLabel(QStringLiteral("Seriell Daten aufbereiten/ -eintragen / -prüfen / -kopieren / -versenden / "
                                         "-plotten / -vertiffen / -löschen/ -abgleichen/ -nachtragen"),
                          basis);
    Label[53] = new QLabel(QStringLiteral("Abbrechen = Esc-Taste"), basis);
    head->addWidget(Label[0], 1);
    head->addWidget(Label[53]);
    rows->addLayout(head);

    auto* address = new QHBoxLayout;
    Label[55] = new QLabel(QStringLiteral("Adresse:"), basis);
    // The folder's or database's path; a long one is shortened in the middle, whole as tooltip.
    Label[83] = new ui::ElidedLabel(basis);
    address->addWidget(Label[55]);
    address->addWidget(Label[83], 1);
    rows->addLayout(address);

    auto* browser = new QHBoxLayout;
    FrDateiTyp = new QGroupBox(QStringLiteral("Anzeigen Datei-Typ"), basis);
    auto* types = new QVBoxLayout(FrDateiTyp);
    types->setContentsMargins(9, 2, 9, 2);
    types->setSpacing(0);
    const QStringList typeCaptions{
        QStringLiteral("Solid Edge                 (Filter siehe Optionen)"),
        QStringLiteral("Datenbank  (*.kvdb)"),
        QStringLiteral("Modelle                   (*.x_t;*.stp;*.xgl;*.igs;*.sat;*.jt;*.stl)"),
        QStringLiteral("Zeichnungen                (*.igs;*.dgn;*.dwg; *.dxf)"),
        QStringLiteral("Alle (*.*)"),
        QStringLiteral("Text (*.txt)"),
        QStringLiteral("ZIP (*.zip)"),
    };
    // The position in typeCaptions is the option number that OpDateiTyp_Click later receives, for
    // example 1 for the database type. The captions must keep this order and match the array's
    // seven elements.
    for (size_t i = 0; i < OpDateiTyp.size(); ++i) {
        OpDateiTyp[i] = new QRadioButton(typeCaptions[int(i)], FrDateiTyp);
        types->addWidget(OpDateiTyp[i]);
    }
    browser->addWidget(FrDateiTyp);
    auto* lists = new QGridLayout;
    DrvCurrent = new ui::DriveListBox(basis);
    TbUpDB = new ui::ToolBar(basis);
    TbUpDB->addButton(QStringLiteral("Nach oben"));
    DirCurrent = new ui::DirListBox(basis);
    FileCurrent = new ui::FileListBox(basis);
    FileCurrent->setMultiSelect(true);
    // The lists take the height of the file-type frame beside them and leave the rest to the tabs.
    for (QWidget* list : {static_cast<QWidget*>(DirCurrent), static_cast<QWidget*>(FileCurrent)})
        list->setSizePolicy(list->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
    lists->addWidget(DrvCurrent, 0, 0);
    lists->addWidget(TbUpDB, 0, 1);
    lists->addWidget(DirCurrent, 1, 0);
    lists->addWidget(FileCurrent, 1, 1);
    browser->addLayout(lists, 1);
    CmEnde = new QPushButton(QStringLiteral("Beenden"), basis);
    browser->addWidget(CmEnde, 0, Qt::AlignBottom);
    rows->addLayout(browser);

    TabMain = new QTabWidget(basis);
    TabMain->setObjectName(QStringLiteral("TabMain"));
    const QStringList tabCaptions{QStringLiteral("Tabellensicht"),     QStringLiteral("Speichersicht"),
                                  QStringLiteral("Verweise / Inhalt"), QStringLiteral("Offline-Aufträge"),
                                  QStringLiteral("Kopieren / Versenden"), QStringLiteral("Einstellungen/Optionen")};
    // The array index is also the tab number given to TabMain_Click, so page i, its caption and
    // its object name, such as FrameBasis3 for the offline orders, have to stay in step.
    for (size_t i = 0; i < FrameBasis.size(); ++i) {
        FrameBasis[i] = new QWidget(TabMain);
        FrameBasis[i]->setObjectName(QStringLiteral("FrameBasis%1").arg(i));
        TabMain->addTab(FrameBasis[i], tabCaptions[int(i)]);
    }
    // The tabs work on the database: disabled until one is open, also when the start
    // breaks off before it gets to them.
    TabMain->setEnabled(false);
    rows->addWidget(TabMain, 1);

    // Adding it to the layout makes basis its parent; it is an ordinary last row here and not the
    // status bar of QMainWindow.
    StatusBarDatei = new ui::PanelStatusBar(this);
    rows->addWidget(StatusBarDatei);

    // These two lists are in no layout. They are hidden explicitly, as child widgets would
    // otherwise appear together with their parent.
    filList = new ui::FileListBox(basis);
    filList->hide();
    FileOrders = new ui::FileListBox(basis);
    FileOrders->hide();
}

void frmKVinout::connectHandlers()
{
    connect(TabMain, &QTabWidget::currentChanged, this, &frmKVinout::TabMain_Click);
    // A change of option emits toggled twice, once from the button switched off and once from the
    // one switched on. Going from 0 to 2 therefore calls OpDateiTyp_Click only with 2. The index
    // is captured by value because the loop variable ends before the signal comes.
    for (size_t i = 0; i < OpDateiTyp.size(); ++i)
        connect(OpDateiTyp[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                OpDateiTyp_Click(int(i));
        });
    for (QCheckBox* box : {CheckPar0, CheckDft0, CheckAsm0, CheckPsm0, CheckPwd0})
        connect(box, &QCheckBox::toggled, this, &frmKVinout::CheckFormat);
    // The meaning is reversed: a ticked box sets DateCheckOff to false. Connecting transfers no
    // starting value, so the state changes here only when the box is toggled.
    connect(ChDatumSE, &QCheckBox::toggled, this, [this](bool ticked) { state_.DateCheckOff = !ticked; });
    connect(ChLinkedDocu, &QCheckBox::toggled, this,
            [this](bool ticked) { state_.CheckDuplicateLinks = ticked ? 1 : 0; });
    // Starts at 1 because the group has no option 0; the index itself becomes the EventMode.
    for (int i : {1, 2})
        connect(OpEreignisB[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                state_.events.EventMode = int16_t(i);
        });
    // textChanged also fires when code sets the text, so values filled in by the program pass
    // through the same check as typed ones.
    connect(TxtDoppelt, &QLineEdit::textChanged, this,
            [this] { oneCharacterField(TxtDoppelt, QStringLiteral("Trennzeichen bei doppeltem Dateinamen")); });
    connect(TxtRevision, &QLineEdit::textChanged, this,
            [this] { oneCharacterField(TxtRevision, QStringLiteral("Zeichen für Revision bei Ursprungsdatei.")); });
    connect(SSTab2, &QTabWidget::currentChanged, this, &frmKVinout::SSTab2_Click);
    connect(CmTableView, &QPushButton::clicked, this, &frmKVinout::CmTableView_Click);

    connect(DrvCurrent, &ui::DriveListBox::changed, this, &frmKVinout::DrvCurrent_Change);
    connect(DirCurrent, &ui::DirListBox::changed, this, &frmKVinout::DirCurrent_Change);
    connect(DirCurrent, &ui::DirListBox::openFailed, this, &frmKVinout::showWindowErrorBox);
    connect(TbUpDB, &ui::ToolBar::buttonClicked, this, &frmKVinout::TbUpDB_ButtonClick);
    connect(FileCurrent, &ui::FileListBox::fileClicked, this, &frmKVinout::FileCurrent_Click);
    connectWorkListHandlers();
    connectOrderHandlers();
    connectCopySendHandlers();
    connectMailHandlers();
    connectOfflineHandlers();

    // The protocol is closed and the two CAD helper objects are released before close(), which
    // runs closeEvent at once and there lets go of the CAD application itself.
    connect(CmEnde, &QPushButton::clicked, this, [this] {
        dbimport::CloseEventProtocol(state_.events);
        state_.SEFileProperties.reset();
        state_.RevisionManagerApp.reset();
        close();
    });
}

// Accepts the event in every normal course, so closing cannot be refused here. A sign-off that
// throws a std::exception is swallowed, so that the work list is still released after it.
void frmKVinout::closeEvent(QCloseEvent* event)
{
    state_.SEApplication.reset();
    try {
        hooks.MapiLogoff();
    } catch (const std::exception&) {
        // The sign-off is attempted only; the program ends either way.
    }
    state_.IntermediateTable.reset();
    event->accept();
}
