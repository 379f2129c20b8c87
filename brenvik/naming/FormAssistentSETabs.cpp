// The controls of the assistant's four tabs and the connections of their handlers.

#include "brenvik/naming/FormAssistentSE.h"

#include "brenvik/startup/BrenvikState.h"
#include "common/mainwindow/FolderLists.h"
#include "common/startup/ErrorBox.h"
#include "platform/ui/ComboChoice.h"
#include "platform/ui/DirListBox.h"
#include "platform/ui/DriveListBox.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/ToolBar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <tuple>

namespace formassistentsetabs {

// Title of the save-location frames on the free, first-part and folder tabs. The folder tab's own
// caption is a different string with four dots, so a search for one does not find the other.
const QString kSaveUnder = QStringLiteral("Speichern unter.......");

// Read-only blocks typing, not setText(), so the code can still fill the box and the user can
// select and copy from it.
QLineEdit* readOnlyBox(QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setReadOnly(true);
    return box;
}

// A tool button shows its icon alone by default; with this style the caption also stays visible
// when an icon is set.
QToolButton* commandButton(const QString& caption, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}

// A frame holding an exclusive pair of options.
QGroupBox* optionPair(const QString& title, QRadioButton* first, QRadioButton* second, QWidget* parent)
{
    auto* frame = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(frame);
    for (QRadioButton* option : {first, second}) {
        // Radio buttons exclude one another among the children of one parent. Moving the pair into
        // a frame of its own keeps it independent of the other options on the tab, and it also
        // gives the buttons, created without a parent, their owner.
        option->setParent(frame);
        layout->addWidget(option);
    }
    return frame;
}

// A locked box lying over its editable twin in one place; the front one is shown.
QStackedWidget* stackedPair(QLineEdit* locked, QLineEdit* editable, QWidget* parent)
{
    auto* stack = new QStackedWidget(parent);
    // The stack becomes the parent of both boxes, whatever parent they were created with. Which of
    // the two shows is decided by the stack's current widget, so a switch to the editable box has
    // to go through the stack.
    stack->addWidget(editable);
    stack->addWidget(locked);
    stack->setCurrentWidget(locked);
    // The fixed height keeps the row as high as one line of text; spare height in the form does
    // not stretch it.
    stack->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return stack;
}

}  // namespace formassistentsetabs

// Builds the tab for a typed name. As in the other create methods, the controls are only made and
// preset here; connectHandlers() ties them to their handlers once they exist.
QWidget* FormAssistentSE::createFreeTab()
{
    using namespace formassistentsetabs;
    auto* tab = new QWidget(this);
    FrameFreiVerz = new QGroupBox(tab);
    TxtDateiName = new QLineEdit(FrameFreiVerz);
    CmCheckDateiname = commandButton(QStringLiteral("Prüfen"), FrameFreiVerz);
    // The four options are created without a parent, since optionPair() puts them into their
    // frames. Until then nothing owns them, so each one created here has to go into a pair.
    OpOrigin = new QRadioButton(QStringLiteral("Ursprungsname"));
    OpLfdSprech = new QRadioButton(QStringLiteral("von Lfd.Nr/Sprech.Bez."));
    OpWorkingFolder = new QRadioButton(QStringLiteral("Arbeitsverzeichnis"));
    OpOriginPfad = new QRadioButton(QStringLiteral("Wie Original"));
    TxtRevTrenn[0] = new QLineEdit(FrameFreiVerz);
    // The separator is a single character; a longer text is cut to its first one, also when set by
    // code. Index 0 is this tab's box, index 1 the one on the first-part tab.
    TxtRevTrenn[0]->setMaxLength(1);
    // Three tabs show the folder: index 0 here, 1 on the number tab and 2 on the folder tab. The
    // first-part tab has no such box.
    TxtWorkingFolderAssi[0] = readOnlyBox(FrameFreiVerz);
    auto* layout = new QFormLayout(FrameFreiVerz);
    layout->addRow(TxtDateiName, CmCheckDateiname);
    layout->addRow(optionPair(QString(), OpOrigin, OpLfdSprech, FrameFreiVerz));
    layout->addRow(optionPair(kSaveUnder, OpWorkingFolder, OpOriginPfad, FrameFreiVerz));
    layout->addRow(QStringLiteral("Revisionstrennzeichen"), TxtRevTrenn[0]);
    layout->addRow(new QLabel(QStringLiteral("Speicherort"), FrameFreiVerz));
    layout->addRow(TxtWorkingFolderAssi[0]);
    // Set before the handlers are connected, so this preset runs no OpWorkingFolder_Click(). The
    // pair above starts with neither option checked.
    OpWorkingFolder->setChecked(true);
    (new QVBoxLayout(tab))->addWidget(FrameFreiVerz);
    return tab;
}

// Builds the tab of generated names. Each of the three buttons has a label beside it for the name
// it makes: running number, date with number, and date with time.
QWidget* FormAssistentSE::createNumberTab()
{
    using namespace formassistentsetabs;
    auto* tab = new QWidget(this);
    FrameLfdNr = new QGroupBox(tab);
    CmLfdNr = commandButton(QStringLiteral("Laufende Nr."), FrameLfdNr);
    LblLfdNr = new QLabel(FrameLfdNr);
    TxtLfdNrMin8 = new QLineEdit(FrameLfdNr);
    TxtLfdNrMax8 = new QLineEdit(FrameLfdNr);
    auto* digits = new QGroupBox(QStringLiteral("1. Stelle"), FrameLfdNr);
    // The first and last digit with their ranges on rows of their own, the seven between
    // four to a row: nine rows would not fit the page's height and be drawn cut.
    auto* digitLayout = new QGridLayout(digits);
    constexpr int kDigitsPerRow = 4;
    // The array is indexed by the digit itself, from 1 to 9; slot 0 gets no button here.
    // connectHandlers() runs over the same range and relies on each of these being set.
    for (int digit = 1; digit <= 9; ++digit) {
        QString caption = QStringLiteral("%1x.xxx.xxx").arg(digit);
        if (digit == 1)
            caption += QStringLiteral("           von (10.000.001 bis 19.999.999)");
        else if (digit == 9)
            caption += QStringLiteral("           von (90.000.001 bis 99.999.999)");
        QRadioButton* option = new QRadioButton(caption, digits);
        OpMaxMin[static_cast<size_t>(digit)] = option;
        // Digits 1 and 9 span rows 0 and 3. Between them, digit 2 goes to row 1, column 0; 5 to
        // row 1, column 3; 6 to row 2, column 0; and 8 to row 2, column 2.
        if (digit == 1 || digit == 9)
            digitLayout->addWidget(option, digit == 1 ? 0 : 3, 0, 1, kDigitsPerRow);
        else
            digitLayout->addWidget(option, 1 + (digit - 2) / kDigitsPerRow, (digit - 2) % kDigitsPerRow);
    }
    // No handler is connected yet, so checking digit 1 does not fill the minimum and maximum
    // boxes; they stay empty until the page is loaded.
    OpMaxMin[1]->setChecked(true);
    auto* numbers = new QFormLayout(FrameLfdNr);
    numbers->addRow(CmLfdNr, LblLfdNr);
    numbers->addRow(QStringLiteral("Mindestwert"), TxtLfdNrMin8);
    numbers->addRow(QStringLiteral("Höchstwert"), TxtLfdNrMax8);
    numbers->addRow(digits);

    // Despite its name, this frame holds the date with a running number. The date with the time
    // lies in timeFrame below, which no member points to.
    FrameDatumUhr = new QGroupBox(tab);
    CmDatumLfdNr = commandButton(QStringLiteral("Datum/LfdNr"), FrameDatumUhr);
    LblDatumLfdNr = new QLabel(FrameDatumUhr);
    (new QFormLayout(FrameDatumUhr))->addRow(CmDatumLfdNr, LblDatumLfdNr);
    auto* timeFrame = new QGroupBox(tab);
    CmDatumUhr = commandButton(QStringLiteral("Datum/Uhrzeit"), timeFrame);
    LblDatumUhr = new QLabel(timeFrame);
    (new QFormLayout(timeFrame))->addRow(CmDatumUhr, LblDatumUhr);
    TxtWorkingFolderAssi[1] = readOnlyBox(tab);

    auto* layout = new QGridLayout(tab);
    // The running numbers take both rows on the left, with the two date frames one above the other
    // on the right; the folder spans both columns underneath.
    layout->addWidget(FrameLfdNr, 0, 0, 2, 1);
    layout->addWidget(FrameDatumUhr, 0, 1);
    layout->addWidget(timeFrame, 1, 1);
    layout->addWidget(new QLabel(QStringLiteral("Speicherort"), tab), 2, 0, 1, 2);
    layout->addWidget(TxtWorkingFolderAssi[1], 3, 0, 1, 2);
    return tab;
}

// Builds the tab that names a document after its first part. Each of the three values has a locked
// box and an editable twin, whose name ends in Alt; the locked one shows at first, and the check
// button for typed values stays hidden with the editable ones.
QWidget* FormAssistentSE::createFirstPartTab()
{
    using namespace formassistentsetabs;
    auto* tab = new QWidget(this);
    Frame1TeilVerz = new QGroupBox(tab);
    TxtDokuNameTeil = readOnlyBox(Frame1TeilVerz);
    TxtRevNameTeil = readOnlyBox(Frame1TeilVerz);
    TxtDateinameTeil = readOnlyBox(Frame1TeilVerz);
    TxtDokuNameTeilAlt = new QLineEdit(Frame1TeilVerz);
    TxtRevNameTeilAlt = new QLineEdit(Frame1TeilVerz);
    TxtDateinameTeilAlt = new QLineEdit(Frame1TeilVerz);
    TxtRevTrenn[1] = new QLineEdit(Frame1TeilVerz);
    TxtRevTrenn[1]->setMaxLength(1);
    CmCheckDateinameTeil = commandButton(QStringLiteral("Prüfen"), Frame1TeilVerz);
    CmCheckDateinameTeil->hide();
    // The position in the array is the number passed to OpZchOrgWrk_Click(): 0 for the folder of
    // the first placed part, 1 for the working folder. Swapping the two would swap their meaning
    // there. Neither is checked here.
    OpZchOrgWrk[0] = new QRadioButton(QStringLiteral("Verzeichnis vom ersten plaziertenTeil."));
    OpZchOrgWrk[1] = new QRadioButton(QStringLiteral("Arbeitsverzeichnis"));
    auto* layout = new QFormLayout(Frame1TeilVerz);
    layout->addRow(QStringLiteral("Dokumentname"), stackedPair(TxtDokuNameTeil, TxtDokuNameTeilAlt, Frame1TeilVerz));
    layout->addRow(QStringLiteral("Revision"), stackedPair(TxtRevNameTeil, TxtRevNameTeilAlt, Frame1TeilVerz));
    layout->addRow(QStringLiteral("Dateiname"), stackedPair(TxtDateinameTeil, TxtDateinameTeilAlt, Frame1TeilVerz));
    layout->addRow(QStringLiteral("Revisionstrennzeichen"), TxtRevTrenn[1]);
    layout->addRow(CmCheckDateinameTeil);
    layout->addRow(optionPair(kSaveUnder, OpZchOrgWrk[0], OpZchOrgWrk[1], Frame1TeilVerz));
    (new QVBoxLayout(tab))->addWidget(Frame1TeilVerz);
    return tab;
}

// Builds the tab for choosing and managing working folders: a browser with the table buttons
// above, the lists of main and sub folders below.
QWidget* FormAssistentSE::createFolderTab()
{
    using namespace formassistentsetabs;
    auto* tab = new QWidget(this);
    auto* browser = new QGroupBox(tab);
    DrvCurrent = new ui::DriveListBox(browser);
    DirCurrent = new ui::DirListBox(browser);
    FileCurrent = new ui::FileListBox(browser);
    FileCurrent->setPattern(QStringLiteral("*.mdb"));
    // Disabled, the list shows which matching files lie in the folder but lets none be picked.
    FileCurrent->setEnabled(false);
    TbUpSpeicherNeu = new ui::ToolBar(browser);
    TbUpSpeicherNeu->addButton(QStringLiteral("Nach oben"), QStringLiteral("Nach oben"));
    auto* table = new QGroupBox(QStringLiteral("Arbeitsverzeichnisse"), browser);
    CmPutVerz = commandButton(QStringLiteral("Eintragen"), table);
    ChUnterVerz = new QCheckBox(QStringLiteral("Mit Unterverzeichnis"), table);
    // Subfolders are included unless the user clears the box, whereas deleting the whole table has
    // to be ticked on purpose.
    ChUnterVerz->setChecked(true);
    CmDeleteVerz = commandButton(QStringLiteral("Löschen"), table);
    ChDeleteVerz = new QCheckBox(QStringLiteral("Gesamte Tabelle löschen"), table);
    auto* tableLayout = new QGridLayout(table);
    tableLayout->addWidget(CmPutVerz, 0, 0);
    tableLayout->addWidget(new QLabel(QStringLiteral("In Tabelle eintagen"), table), 0, 1);
    tableLayout->addWidget(ChUnterVerz, 1, 0, 1, 2);
    tableLayout->addWidget(CmDeleteVerz, 2, 0);
    tableLayout->addWidget(new QLabel(QStringLiteral("Aus Tabelle löschen."), table), 2, 1);
    tableLayout->addWidget(ChDeleteVerz, 3, 0, 1, 2);
    auto* browserLayout = new QGridLayout(browser);
    browserLayout->addWidget(TbUpSpeicherNeu, 0, 0);
    browserLayout->addWidget(DrvCurrent, 1, 0);
    browserLayout->addWidget(DirCurrent, 2, 0);
    browserLayout->addWidget(FileCurrent, 1, 1, 2, 1);
    browserLayout->addWidget(table, 0, 2, 3, 1);

    auto* frame = new QGroupBox(kSaveUnder, tab);
    CbHauptVerz = new QComboBox(frame);
    // Both lists take typed text, so currentText() may hold a folder that is not among the
    // entries, or nothing while entries exist.
    CbHauptVerz->setEditable(true);
    LblAnzHauptVerz = new QLabel(frame);
    CbUnterVerz = new QComboBox(frame);
    CbUnterVerz->setEditable(true);
    LblAnzUnterVerz = new QLabel(frame);
    // A long folder does not widen its list beyond the frame; the list's entries show it whole.
    for (QComboBox* folders : {CbHauptVerz, CbUnterVerz})
        folders->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ChSEDefault = new QCheckBox(QStringLiteral("Wechsel Standardverzeichnis Solid Edge auf Arbeitsverzeichnis"), frame);
    ChSEDefault->setChecked(true);
    auto* layout = new QFormLayout(frame);
    // Each list's count stands beside it, so that the tab's fixed height holds the lists as
    // high as their text.
    for (const auto& [caption, folders, count] : {std::tuple{"Hauptverzeichnis:", CbHauptVerz, LblAnzHauptVerz},
                                                   std::tuple{"Unterverzeichnis:", CbUnterVerz, LblAnzUnterVerz}}) {
        auto* row = new QHBoxLayout;
        // The stretch gives the list all spare width, and the count keeps the width of its text.
        row->addWidget(folders, 1);
        row->addWidget(count);
        layout->addRow(QString::fromUtf8(caption), row);
    }
    layout->addRow(ChSEDefault);
    TxtWorkingFolderAssi[2] = readOnlyBox(tab);
    auto* tabLayout = new QVBoxLayout(tab);
    tabLayout->addWidget(browser);
    tabLayout->addWidget(frame);
    tabLayout->addWidget(new QLabel(QStringLiteral("Speicherort"), tab));
    tabLayout->addWidget(TxtWorkingFolderAssi[2]);
    // The lists start in the program's current folder, each on its own.
    mainwindow::SkipFailedListStep(*state_.ui, [this] { DrvCurrent->setDrive(QDir::currentPath()); });
    mainwindow::SkipFailedListStep(*state_.ui, [this] { DirCurrent->setPath(QDir::currentPath()); });
    // Takes the folder the directory list really shows, not the current path again, so the two
    // agree even if the step before failed. It must therefore come after that step. It is also
    // done by hand because the list's change signal is not connected yet.
    mainwindow::SkipFailedListStep(*state_.ui, [this] { FileCurrent->setPath(DirCurrent->path()); });
    return tab;
}

// Must run once, after the toolbar, the tab widget and all four tabs have been created: a control
// still missing would get no connection, and a second call would run every handler twice. Passing
// this as context ends the connections together with the page.
void FormAssistentSE::connectHandlers()
{
    connect(ToolbarAssistentTop, &ui::ToolBar::buttonClicked, this,
            [this](int index) { ToolbarAssistentTop_ButtonClick(index); });
    // Runs for a change made by code as well as by the user, but not when the current tab is
    // chosen again.
    connect(SSTabAssistent, &QTabWidget::currentChanged, this, [this] { SSTabAssistent_Click(); });
    for (int digit = 1; digit <= 9; ++digit)
        connect(OpMaxMin[static_cast<size_t>(digit)], &QRadioButton::toggled, this, [this, digit](bool on) {
            // Choosing digit 9 while 1 is checked sends two signals, off for 1 and on for 9;
            // without this test the handler would run for both. toggled, unlike clicked, is also
            // sent when code calls setChecked().
            if (on)
                OpMaxMin_Click(digit);
        });
    const std::pair<QRadioButton*, void (FormAssistentSE::*)()> options[] = {
        {OpLfdSprech, &FormAssistentSE::OpLfdSprech_Click},
        {OpOrigin, &FormAssistentSE::OpOrigin_Click},
        {OpOriginPfad, &FormAssistentSE::OpOriginPfad_Click},
        {OpWorkingFolder, &FormAssistentSE::OpWorkingFolder_Click}};
    for (const auto& [option, handler] : options)
        connect(option, &QRadioButton::toggled, this, [this, handler](bool on) {
            // A handler may take its own choice back, as happens with the original name when the
            // document is no copy. The signal sent by that switching off ends here and does not
            // call the handler again.
            if (on)
                (this->*handler)();
        });
    for (int index = 0; index < 2; ++index)
        connect(OpZchOrgWrk[static_cast<size_t>(index)], &QRadioButton::toggled, this, [this, index](bool on) {
            if (on)
                OpZchOrgWrk_Click(index);
        });
    // textChanged also reports text set by code, so a name that has passed its check is withdrawn
    // no matter how the text was changed.
    connect(TxtDateiName, &QLineEdit::textChanged, this, [this] { TxtDateiName_Change(); });
    connect(CmCheckDateiname, &QToolButton::clicked, this, [this] { CmCheckDateiname_Click(); });
    connect(CmLfdNr, &QToolButton::clicked, this, [this] { CmLfdNr_Click(); });
    connect(CmDatumLfdNr, &QToolButton::clicked, this, [this] { CmDatumLfdNr_Click(); });
    connect(CmDatumUhr, &QToolButton::clicked, this, [this] { CmDatumUhr_Click(); });
    // One handler serves the three editable boxes, since a change to any part makes an earlier
    // check of the whole name void. The locked twins are not connected, so filling them runs
    // nothing.
    for (QLineEdit* part : {TxtDokuNameTeilAlt, TxtRevNameTeilAlt, TxtDateinameTeilAlt})
        connect(part, &QLineEdit::textChanged, this, [this] { TxtNameTeilAlt_Change(); });
    connect(CmCheckDateinameTeil, &QToolButton::clicked, this, [this] { CmCheckDateinameTeil_Click(); });
    connect(DrvCurrent, &ui::DriveListBox::changed, this, [this] { DrvCurrent_Change(); });
    connect(DirCurrent, &ui::DirListBox::changed, this, [this] { DirCurrent_Change(); });
    // A folder that cannot be opened is reported by signal instead of an exception, and the user
    // sees it in an error box.
    connect(DirCurrent, &ui::DirListBox::openFailed, this,
            [this](const runtime::Error& failure) { startup::ShowErrorBox(*state_.ui, failure); });
    connect(TbUpSpeicherNeu, &ui::ToolBar::buttonClicked, this, [this] { TbUpSpeicherNeu_ButtonClick(); });
    // clicked is not sent by setChecked(), so code can set or clear this box without running the
    // handler, unlike the options above.
    connect(ChDeleteVerz, &QCheckBox::clicked, this, [this] { ChDeleteVerz_Click(); });
    connect(CmPutVerz, &QToolButton::clicked, this, [this] { CmPutVerz_Click(); });
    connect(CmDeleteVerz, &QToolButton::clicked, this, [this] { CmDeleteVerz_Click(); });
    ui::onComboClick(CbHauptVerz, this, [this](int area) { CbHauptVerz_Click(area); });
    ui::onComboClick(CbUnterVerz, this, [this](int area) { CbUnterVerz_Click(area); });
}
