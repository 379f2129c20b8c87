/*
 * Builds the part exchange window and connects its controls to the handlers of the class. The left
 * half shows the existing part and the assemblies and drawings that use it, the right half the
 * replacement, the chosen using document and the options of the exchange. The constructor creates
 * everything once, before any handler can run, and the helpers below then change labels and show
 * messages on these controls. Closing the window hands control back to the workbench. Messages and
 * failures go through the ui object in the shared state.
 */
#include "brenvik/revisions/frmExchange.h"

#include "brenvik/revisions/PartReplacement.h"
#include "brenvik/startup/BrenvikState.h"
#include "common/startup/Failure.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetBinder.h"
#include "platform/db/RecordsetTableModel.h"
#include "platform/ui/PageScrollArea.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Ui.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include <exception>

namespace frmexchange {

// Pictures are addressed by number, and the numbers come from the order of this table, counted
// from 1. A new picture therefore belongs at the end; one inserted in the middle would shift the
// numbers after it. The second entry of each pair is the fallback handed over with the theme name.
ui::ImageList exchangeImages()
{
    ui::ImageList images;
    const std::pair<const char*, QStyle::StandardPixmap> pictures[] = {
        {"application-x-kelvana-part", QStyle::SP_FileIcon},         // 1 part
        {"x-office-drawing", QStyle::SP_FileDialogDetailedView},     // 2 drawing
        {"package-x-generic", QStyle::SP_DirIcon},                   // 3 assembly
        {"x-office-document", QStyle::SP_FileDialogContentsView},    // 4 sheet-metal part
        {"document-edit", QStyle::SP_DialogOpenButton},              // 5 editing
        {"applications-engineering", QStyle::SP_DriveHDIcon},       // 6 weldment
        {"dialog-information", QStyle::SP_MessageBoxInformation},    // 7
        {"dialog-question", QStyle::SP_MessageBoxQuestion},          // 8
        {"application-exit", QStyle::SP_DialogCloseButton},          // 9 leaving
        {"view-refresh", QStyle::SP_BrowserReload},                  // 10 list headers, "Ersetzen 4"
        {"dialog-ok", QStyle::SP_DialogOkButton},                    // 11 "OK"
        {"help-about", QStyle::SP_MessageBoxQuestion},               // 12 "Aufgabe?"
    };
    for (const auto& [name, fallback] : pictures)
        images.add(ui::themeIcon(QString::fromLatin1(name), fallback));
    return images;
}

// Read-only blocks typing but not setText, so the code can still fill the box and the user can
// still select and copy from it.
QLineEdit* readOnlyBox(QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setReadOnly(true);
    return box;
}

// One whole row at a time can be selected, which gives the row handlers a single current row.
// Without edit triggers a double click opens no cell editor, yet the view still emits
// doubleClicked, on which the assembly and drawing lists rely.
QTableView* grid(QWidget* parent)
{
    auto* view = new QTableView(parent);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return view;
}

}  // namespace frmexchange

// The picture list and both references are set up in the order the header declares them, and all
// are ready before createControls runs, which already reads state_.
frmExchange::frmExchange(BrenvikState& state, FormDozezazAZ& workbench, QWidget* parent)
    : QDialog(parent), ImageListExchange(frmexchange::exchangeImages()), state_(state), workbench_(workbench)
{
    setObjectName(QStringLiteral("frmExchange"));
    createControls();
}

// Defined here and not in the header, because the unique_ptr members need the complete model and
// binder types to delete them, and the header only declares those by name.
frmExchange::~frmExchange() = default;

// Creates the controls first, then arranges them in the two forms, and connects the signals last.
// The default options are therefore chosen before any handler is attached.
void frmExchange::createControls()
{
    using namespace frmexchange;
    // The offset is added before the conversion, so XpLayoutOffset counts in twips like the other
    // measures.
    setFixedSize(ui::twipsToPixels(13910), ui::twipsToPixels(11100 + state_.XpLayoutOffset));
    tlbExchange = new ui::ToolBar(this);
    tlbExchange->addButton(QStringLiteral("Zur Bearbeitung..."), QStringLiteral("Mit Solid Edge bearbeiten."));
    tlbExchange->addSeparatorButton();
    tlbExchange->addButton(QStringLiteral("Verlassen"), QStringLiteral("Teil ersetzen wird beendet"));
    tlbExchange->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto* banner = new QLabel(QStringLiteral("Assistent für Teile ersetzen und Pflege der Revisionen"), this);

    auto* left = new QGroupBox(this);
    LblVorhanden = new QLabel(QStringLiteral("Vorhanden"), left);
    TxtDokuBezVorh = readOnlyBox(left);
    TxtRevBezVorh = readOnlyBox(left);
    TxtDateiName = readOnlyBox(left);
    Txtfilename = readOnlyBox(left);
    // The reference to the pointer makes the loop fill the array itself. All three labels start on
    // the window, since one goes into the left form and two into the right; adding them to a form
    // moves them to that form's parent.
    for (QLabel*& label : LblStatus)
        label = new QLabel(this);
    DGRevVorh = grid(left);
    LblInfoExchAssemb = new QLabel(QStringLiteral("Ersetzen 3: Auswahl Baugruppe, in der Teil ersetzt wird."), left);
    AssembDataGrid = grid(left);
    LblInfoExchDraft = new QLabel(QStringLiteral("Ersetzen 3: Auswahl Zeichnung, in der Teil ersetzt wird."), left);
    DraftDataGrid = grid(left);
    auto* leftForm = new QFormLayout(left);
    leftForm->addRow(LblVorhanden, LblStatus[0]);
    leftForm->addRow(QStringLiteral("Dokumentename:"), TxtDokuBezVorh);
    leftForm->addRow(QStringLiteral("Revision:"), TxtRevBezVorh);
    leftForm->addRow(QStringLiteral("Dateiname:"), TxtDateiName);
    leftForm->addRow(QStringLiteral("Pfad- und Dateiname der Solid Edge-Datei:"), Txtfilename);
    leftForm->addRow(DGRevVorh);
    leftForm->addRow(LblInfoExchAssemb);
    leftForm->addRow(AssembDataGrid);
    leftForm->addRow(LblInfoExchDraft);
    leftForm->addRow(DraftDataGrid);

    auto* right = new QGroupBox(this);
    LblErsetzen = new QLabel(QStringLiteral("Ersetzen"), right);
    txtDokuBezExch = readOnlyBox(right);
    TxtRevBezExch = readOnlyBox(right);
    TxtDateinameExch = readOnlyBox(right);
    TxtfilenameExch = readOnlyBox(right);
    DGRevExch = grid(right);
    // Radio buttons with the same parent exclude one another. The mode and the replacement base
    // each have their own group box, so choosing in one pair leaves the other pair alone.
    auto* mode = new QGroupBox(QStringLiteral("Vorgang beim Ersetzen:"), right);
    OptExchMethode[0] = new QRadioButton(QStringLiteral("Teil ersetzen"), mode);
    OptExchMethode[1] = new QRadioButton(QStringLiteral("Teil in neuer Revision ersetzen"), mode);
    OptExchMethode[0]->setChecked(true);
    auto* modeLayout = new QHBoxLayout(mode);
    modeLayout->addWidget(OptExchMethode[0]);
    modeLayout->addWidget(OptExchMethode[1]);
    // Starts without text, as the boxes under it serve a using document from either list, an
    // assembly or a drawing.
    LblExchAssembDraft = new QLabel(right);
    TxtWhereUsedDokuBez = readOnlyBox(right);
    TxtWhereUsedRevBez = readOnlyBox(right);
    TxtWhereUsedDateiname = readOnlyBox(right);
    TxtWhereUsedfilename = readOnlyBox(right);
    LblAchtungRev = new QLabel(
        QStringLiteral("Achtung:                         In der DB sind spätere   Revisionen eingetragen!"), right);
    LblAchtungRev->setWordWrap(true);
    // A child widget normally appears together with its window; the explicit hide keeps this
    // warning away until code shows it.
    LblAchtungRev->hide();
    TxtRevTrenn = readOnlyBox(right);
    LblAenderung = new QLabel(QStringLiteral("Text der Änderung:"), right);
    TxtAenderung = new QLineEdit(right);
    // The limit also holds for text set by code: QLineEdit cuts a longer string to its first 100
    // characters.
    TxtAenderung->setMaxLength(100);
    auto* base = new QGroupBox(QStringLiteral("'Ersetzen' über"), right);
    OpReplaceBase[0] = new QRadioButton(QStringLiteral("Empfehlung:       Pfad- u. Dateiname"), base);
    OpReplaceBase[1] = new QRadioButton(QStringLiteral("Sondervorgang: Nur über Dateiname"), base);
    OpReplaceBase[0]->setChecked(true);
    auto* baseLayout = new QVBoxLayout(base);
    baseLayout->addWidget(OpReplaceBase[0]);
    baseLayout->addWidget(OpReplaceBase[1]);
    CmExchangePart = new QPushButton(right);
    TxtGeaendert = readOnlyBox(right);
    TxtBearbeiter = readOnlyBox(right);
    auto* note = new QGroupBox(QStringLiteral("Ersetzen 5"), right);
    auto* noteText = new QLabel(QStringLiteral("Achtung: Der Vorgang 'Teil ersetzen'  ist  erst               nach dem  "
                                               "Öffnen und Bearbeiten                  der Baugruppe oder  Zeichnung in"
                                               "                 Solid Edge abgeschlossen."),
                                note);
    noteText->setWordWrap(true);
    (new QVBoxLayout(note))->addWidget(noteText);
    // The replacement's frame scrolls upright where its rows need more than the window's height.
    auto* rightPage = new QWidget;
    // The controls above were created with the group box as parent; adding them to this form moves
    // them onto the page, so they scroll with it. The group box itself keeps just the scroll area
    // in its layout.
    auto* rightForm = new QFormLayout(rightPage);
    rightForm->setContentsMargins(0, 0, 0, 0);
    auto* rightScroll = new ui::PageScrollArea(right);
    // Without a horizontal bar, the page can be scrolled by bar only up and down.
    rightScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rightScroll->setWidget(rightPage);
    (new QVBoxLayout(right))->addWidget(rightScroll);
    rightForm->addRow(LblErsetzen, LblStatus[1]);
    rightForm->addRow(QStringLiteral("Dokumentename:"), txtDokuBezExch);
    rightForm->addRow(QStringLiteral("Revision:"), TxtRevBezExch);
    rightForm->addRow(QStringLiteral("Dateiname:"), TxtDateinameExch);
    rightForm->addRow(QStringLiteral("Pfad- und Dateiname der Solid Edge-Datei:"), TxtfilenameExch);
    rightForm->addRow(DGRevExch);
    rightForm->addRow(mode);
    rightForm->addRow(LblExchAssembDraft, LblStatus[2]);
    rightForm->addRow(QStringLiteral("Dokumentename:"), TxtWhereUsedDokuBez);
    rightForm->addRow(QStringLiteral("Revision:"), TxtWhereUsedRevBez);
    rightForm->addRow(QStringLiteral("Dateiname:"), TxtWhereUsedDateiname);
    rightForm->addRow(QStringLiteral("Pfad- und Dateiname der Solid Edge-Datei:"), TxtWhereUsedfilename);
    // Takes the full width of the form; while the label is hidden, its row needs no space.
    rightForm->addRow(LblAchtungRev);
    rightForm->addRow(QStringLiteral("Trennzchn."), TxtRevTrenn);
    rightForm->addRow(LblAenderung, TxtAenderung);
    rightForm->addRow(base);
    rightForm->addRow(CmExchangePart);
    rightForm->addRow(QStringLiteral("Geändert:"), TxtGeaendert);
    rightForm->addRow(QStringLiteral("Bearbeiter:"), TxtBearbeiter);
    rightForm->addRow(note);

    auto* frames = new QHBoxLayout;
    // Equal stretch factors share the width evenly between the two halves, as far as their minimum
    // sizes allow.
    frames->addWidget(left, 1);
    frames->addWidget(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tlbExchange);
    layout->addWidget(banner);
    layout->addLayout(frames);

    connect(tlbExchange, &ui::ToolBar::buttonClicked, this, [this](int index) { tlbExchange_ButtonClick(index); });
    // clicked is emitted for the user's click but not for setChecked, so code can preselect an
    // option without running the handler. toggled would also fire for the button being switched
    // off.
    for (QRadioButton* option : OpReplaceBase)
        connect(option, &QRadioButton::clicked, this, [this] { OpReplaceBase_Click(); });
    connect(CmExchangePart, &QPushButton::clicked, this, [this] { CmExchangePart_Click(); });
    for (QRadioButton* option : OptExchMethode)
        connect(option, &QRadioButton::clicked, this, [this] { OptExchMethode_Click(); });
    // The index of the signal is dropped: the handler learns only which list was meant, true for
    // assemblies and false for drawings. The mouse press has already made the clicked row the
    // current one.
    connect(AssembDataGrid, &QTableView::doubleClicked, this, [this] { rowDoubleClicked(true); });
    connect(DraftDataGrid, &QTableView::doubleClicked, this, [this] { rowDoubleClicked(false); });
}

// Every close that arrives here is accepted, so a reason to keep the window open has to be checked
// before close is called. The workbench is told afterwards through CmExchUnload_Click.
void frmExchange::closeEvent(QCloseEvent* event)
{
    event->accept();
    revisions::CmExchUnload_Click(state_, workbench_);
}

// An index outside 0 to 2, a negative one included, makes at() throw; the failure is reported in a
// box and not passed on to the caller. A status missing from the table matches no entry, so the
// label keeps its colour: 4 turns it cyan, 7 changes nothing.
void frmExchange::FarbeStatusExch(int index, int status)
{
    struct StatusColour {
        int status;
        QColor colour;
    };
    static const StatusColour colours[] = {{0, QColor(0, 0, 0)},     {1, QColor(255, 0, 0)},  {2, QColor(255, 0, 255)},
                                           {3, QColor(0, 0, 255)},   {4, QColor(0, 255, 255)}, {5, QColor(0, 128, 128)}};
    try {
        QLabel* label = LblStatus.at(size_t(index));
        for (const StatusColour& entry : colours) {
            if (entry.status != status)
                continue;
            // Works on a copy of the label's palette, so its other colours stay. setColor without
            // a colour group covers the active, inactive and disabled states, and the status
            // colour remains when the window loses the focus.
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, entry.colour);
            label->setPalette(palette);
        }
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, this, QStringLiteral("Farbe Status"),
                               QStringLiteral("Fehler beim Einstellen Farbe Status!"), caught);
    }
}

void frmExchange::setHeader(QLabel* label, const QString& text, int picture)
{
    // Null and empty differ here: an empty string that is not null is still set as text, while a
    // null one skips this step.
    if (!text.isNull())
        label->setText(text);
    label->setToolTip(label->text());
    const QIcon icon = ImageListExchange.icon(picture);
    label->setPixmap(QPixmap());
    if (!icon.isNull() && text.isNull())
        label->setPixmap(icon.pixmap(16, 16));
}

// Gives the handlers one way to warn: the focus request for this window comes before the box,
// which carries the warning icon.
void frmExchange::warn(const QString& title, const QString& text)
{
    state_.ui->focus(this);
    state_.ui->inform(title, text, ui::Icon::Warning);
}
