// The controls of frmKVinout's orders tab "Kopieren / Versenden": the overview with its
// toolbars and state choice, the chosen order's sender, address and send type, and the
// pages of SSTabCopySend in their starting state.

#include "quandor/shell/frmKVinout.h"

#include "platform/ui/ElidedLabel.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/WholeCaptionHeader.h"
#include "platform/ui/WrappingRadioButton.h"
#include "quandor/shell/ProgressBars.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QGridLayout>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace kvinout_copy_send_tab {

// Close rows: the tab shares the window's height with the file browser above it.
void closeCopySendRows(QLayout* layout)
{
    // Left and right keep 6 pixels, top and bottom only 2, as height is what the tab is short of.
    layout->setContentsMargins(6, 2, 6, 2);
    layout->setSpacing(2);
}

// Adds a caption and a number starting at 0 as one row of the form. The parent owns the label; the
// returned pointer is what callers store in order to update the number later.
QLabel* countLabel(QWidget* parent, QFormLayout* form, const QString& caption)
{
    auto* label = new QLabel(QStringLiteral("0"), parent);
    form->addRow(caption, label);
    return label;
}

}  // namespace kvinout_copy_send_tab

using namespace kvinout_copy_send_tab;

// Builds on FrameBasis[4], which must exist by then, and fills the member pointers that the
// handlers use, so it has to run before connectCopySendHandlers. The group boxes and the table are
// made first and placed in nested layouts, then the tab widget is created and buildCopySendPages
// fills it.
void frmKVinout::buildCopySendTab()
{
    // Two columns in the window's fixed size: the order choice and the chosen order's sender
    // beside its address, the overview across both below them; and the pages of copying and
    // sending.
    QWidget* tab = FrameBasis[4];
    auto* frame = new QHBoxLayout(tab);
    frame->setContentsMargins(4, 4, 4, 4);
    frame->setSpacing(4);
    // This layout and the two after it start without a parent. They become part of the tab when
    // addLayout places them further down, and the tab's widgets are owned by the tab or their
    // group box throughout.
    auto* overview = new QVBoxLayout;
    overview->setSpacing(2);
    auto* orders = new QVBoxLayout;
    orders->setSpacing(2);
    auto* details = new QVBoxLayout;
    details->setSpacing(2);

    auto* select = new QGroupBox(QStringLiteral("Auftrag auswählen:"), tab);
    auto* selectRows = new QVBoxLayout(select);
    closeCopySendRows(selectRows);
    tbrOrder = new ui::ToolBar(select);
    tbrOrder->addButton(QStringLiteral("Neuaufbau"), QStringLiteral("Aufträge aktualisieren."));
    tbrOrder->addButton(QStringLiteral("   Auftrag anschauen  "), QStringLiteral("Aufträge als Textdatei öffnen."));
    selectRows->addWidget(tbrOrder);
    auto* status = new QGroupBox(QStringLiteral("Status"), select);
    auto* statusRows = new QGridLayout(status);
    closeCopySendRows(statusRows);
    const QStringList states{QStringLiteral("Offen"), QStringLiteral("Erledigt"), QStringLiteral("Archiv")};
    // The button's index is its state: 0 for Offen, 1 for Erledigt, 2 for Archiv. The index also
    // picks the caption and the grid column, so captions and array must keep the same length and
    // order.
    for (size_t i = 0; i < OptOrderStatus.size(); ++i) {
        OptOrderStatus[i] = new QRadioButton(states[int(i)], status);
        statusRows->addWidget(OptOrderStatus[i], 0, int(i));
    }
    // The three buttons share one parent and so exclude each other; open orders are the choice to
    // begin with.
    OptOrderStatus[0]->setChecked(true);
    ChStatusReset = new QCheckBox(QStringLiteral("Status zurücksetzen"), status);
    ChStatusReset->setEnabled(false);
    // The second row of the grid, spanning all three state columns.
    statusRows->addWidget(ChStatusReset, 1, 0, 1, 3);
    selectRows->addWidget(status);
    tbrStatusOrder = new ui::ToolBar(select);
    tbrStatusOrder->addButton(QStringLiteral(" Eintrag in Zw-Tabelle  "),
                              QStringLiteral("Dokumente aus Auftrag in Zw-Tabelle übernehmen."));
    tbrStatusOrder->addButton(QStringLiteral("Status auf 'Erledigt'"), QStringLiteral("Status auf 'Erledigt' setzen."));
    selectRows->addWidget(tbrStatusOrder);
    // The column keeps the width of the toolbars' buttons, so that none folds away.
    for (QToolBar* bar : {static_cast<QToolBar*>(tbrOrder), static_cast<QToolBar*>(tbrStatusOrder)})
        bar->setMinimumWidth(bar->sizeHint().width());
    orders->addWidget(select);

    DGOrders = new QTableView(tab);
    ui::showColumnCaptionsWhole(*DGOrders);
    // Keeps some rows of the overview in view when the boxes above it need much of the height.
    DGOrders->setMinimumHeight(80);
    // A click anywhere in a line picks that whole order, and together with the single selection
    // below there is at most one chosen order at a time.
    DGOrders->setSelectionBehavior(QAbstractItemView::SelectRows);
    DGOrders->setSelectionMode(QAbstractItemView::SingleSelection);
    // A path too long for its column is shortened in the middle (and at hand whole as its
    // cell's tooltip, as its columns take their values' widths).
    DGOrders->setWordWrap(false);
    // The last column takes up the remaining width, so no empty strip is left at the right.
    DGOrders->horizontalHeader()->setStretchLastSection(true);
    DGOrders->setTextElideMode(Qt::ElideMiddle);
    auto* count = new QHBoxLayout;
    Label[85] = new QLabel(QStringLiteral("Anzahl Aufträge"), tab);
    Label[90] = new QLabel(QStringLiteral("0"), tab);
    count->addWidget(Label[85]);
    count->addWidget(Label[90]);
    // Pushes the caption and its number together to the left edge.
    count->addStretch();

    auto* work = new QGroupBox(QStringLiteral("Auftrag bearbeiten von:"), tab);
    auto* workForm = new QFormLayout(work);
    closeCopySendRows(workForm);
    // The computer and the owner are names of any length: a long one is shortened, whole
    // as its tooltip.
    LblOrderFrom[0] = new QLabel(QStringLiteral("Rechner:"), work);
    LblOrderFrom[1] = new ui::ElidedLabel(work);
    LblOrderFrom[2] = new QLabel(QStringLiteral("Besitzer:"), work);
    LblOrderFrom[3] = new ui::ElidedLabel(work);
    workForm->addRow(LblOrderFrom[0], LblOrderFrom[1]);
    workForm->addRow(LblOrderFrom[2], LblOrderFrom[3]);
    Label[54] = new QLabel(QStringLiteral("Anzahl Dokumente im Versandauftrag"), work);
    Label[54]->setWordWrap(true);
    Label[89] = new QLabel(QStringLiteral("0"), work);
    workForm->addRow(Label[54], Label[89]);
    orders->addWidget(work);
    // Takes the spare height, so the boxes stay at the top of the column instead of being pulled
    // apart.
    orders->addStretch();

    auto* address = new QGroupBox(tab);
    auto* addressRows = new QVBoxLayout(address);
    closeCopySendRows(addressRows);
    // Must follow closeCopySendRows, which sets a spacing of 2; the address lines are to read as
    // one block without gaps.
    addressRows->setSpacing(0);
    LblKopfOrders[0] = new QLabel(QStringLiteral(" Empfänger"), address);
    LblKopfOrders[1] = new ui::ElidedLabel(address);
    LblKopfOrders[2] = new QLabel(QStringLiteral(" Versandart"), address);
    addressRows->addWidget(LblKopfOrders[0]);
    addressRows->addWidget(LblKopfOrders[1]);
    // The address lines show what the order holds; a long one is shortened at the column's
    // edge, whole as its tooltip, rather than widen the window's columns.
    for (size_t i = 0; i < LblAdress.size(); ++i)
        LblAdress[i] = i == 9 ? new QLabel(QStringLiteral("e-Mail"), address) : new ui::ElidedLabel(address);
    // Of the eleven labels, 0 to 7 are the stacked address lines. 8 and 9 share the mail row, and
    // 10 stands under the heading for the send type, so the order of the indexes is not the order
    // on screen.
    for (size_t i = 0; i < 8; ++i)
        addressRows->addWidget(LblAdress[i]);
    auto* mail = new QHBoxLayout;
    mail->setSpacing(6);
    mail->addWidget(LblAdress[9]);
    // The stretch gives the mail address all the width its fixed caption leaves, so it is
    // shortened as late as possible.
    mail->addWidget(LblAdress[8], 1);
    addressRows->addLayout(mail);
    addressRows->addWidget(LblKopfOrders[2]);
    addressRows->addWidget(LblAdress[10]);
    details->addWidget(address);
    details->addStretch();
    auto* choice = new QHBoxLayout;
    choice->setSpacing(4);
    // The order choice and the address divide the width 3 to 2.
    choice->addLayout(orders, 3);
    choice->addLayout(details, 2);
    overview->addLayout(choice);
    // The table is the only entry with a stretch factor, so extra height goes to the list of
    // orders.
    overview->addWidget(DGOrders, 1);
    overview->addLayout(count);
    // The overview and the pages share the tab's width 5 to 4.
    frame->addLayout(overview, 5);

    SSTabCopySend = new QTabWidget(tab);
    // Without scroll arrows the four page tabs are meant to be in view together.
    SSTabCopySend->setUsesScrollButtons(false);
    // Disabling the tab widget disables its pages and their controls too. When it is enabled
    // again, the buttons that were switched off individually stay off until their own condition is
    // met.
    SSTabCopySend->setEnabled(false);
    // The pages are created as children of SSTabCopySend, so the tab widget has to exist before
    // this call.
    buildCopySendPages();
    frame->addWidget(SSTabCopySend, 4);
}

// Creates the four pages in one loop, fills the first one here and leaves the others to one
// builder each. The order of the captions fixes the page numbers that the tab widget reports on a
// change: 0 copy, 1 zip, 2 send, 3 receive.
void frmKVinout::buildCopySendPages()
{
    const QStringList captions{QStringLiteral("Kopieren"), QStringLiteral("Zippen"), QStringLiteral("Senden"),
                               QStringLiteral("Erhalten")};
    std::array<QWidget*, 4> pages{};
    std::array<QFormLayout*, 4> forms{};
    // Page and form with the same index belong together, and each form is installed as its page's
    // layout at once.
    for (size_t i = 0; i < pages.size(); ++i) {
        pages[i] = new QWidget(SSTabCopySend);
        forms[i] = new QFormLayout(pages[i]);
        closeCopySendRows(forms[i]);
        SSTabCopySend->addTab(pages[i], captions[int(i)]);
    }
    QWidget* copy = pages[0];
    auto* source = new QGroupBox(QStringLiteral("Dokumente"), copy);
    auto* sourceRows = new QVBoxLayout(source);
    closeCopySendRows(sourceRows);
    // The index matters: the handler receives it as its option, and the copy run reads the second
    // button to tell whether it works from the work list.
    OpDokuIn[0] = new QRadioButton(QStringLiteral("Dokumente im Versandauftrag"), source);
    OpDokuIn[1] = new QRadioButton(QStringLiteral("Dokumente in der Zwischentabelle"), source);
    sourceRows->addWidget(OpDokuIn[0]);
    sourceRows->addWidget(OpDokuIn[1]);
    OpDokuIn[0]->setChecked(true);
    forms[0]->addRow(source);
    // Number of work list rows, refreshed when that source is chosen and again at the end of a
    // copy run.
    Label[91] = countLabel(copy, forms[0], QStringLiteral("Anzahl der Dokumente in Zw-Tabelle"));
    // The title is changed while the tab works: a copy run that makes the folder sets it to say
    // that the folder exists.
    FrmNameCopy = new QGroupBox(QStringLiteral("Verzeichnis"), copy);
    auto* nameRows = new QVBoxLayout(FrmNameCopy);
    closeCopySendRows(nameRows);
    // The order's folder and the common folder keep their one line, named or not, so that
    // the buttons below them stay where they are.
    Label[99] = new ui::ElidedLabel(FrmNameCopy);
    nameRows->addWidget(Label[99]);
    forms[0]->addRow(FrmNameCopy);
    // The count of files in the order folder, written after each finished copy run together with
    // entries 1 and 5.
    LblCountFolder[0] = countLabel(copy, forms[0], QStringLiteral("Anzahl der Dokumente im Verzeichnis"));
    FrmCommonFolder = new QGroupBox(QStringLiteral("Höchstes gemeinsames Verzeichnis"), copy);
    // Receives the common folder found for the main assembly in a copy run and is emptied when the
    // order folder is deleted.
    Label[88] = new ui::ElidedLabel(FrmCommonFolder);
    auto* commonRows = new QVBoxLayout(FrmCommonFolder);
    closeCopySendRows(commonRows);
    commonRows->addWidget(Label[88]);
    forms[0]->addRow(FrmCommonFolder);
    FrmAskToOverWrite = new QGroupBox(QStringLiteral("bei vorhandener Übersetzung"), copy);
    auto* askRows = new QVBoxLayout(FrmAskToOverWrite);
    closeCopySendRows(askRows);
    // The order of these captions is fixed by the copy run, which passes on the checked button's
    // index: 0 ask, 1 keep, 2 delete and make anew.
    const QStringList ask{QStringLiteral("immer fragen"), QStringLiteral("immer beibehalten"),
                          QStringLiteral("immer löschen u. neu erstellen")};
    for (size_t i = 0; i < OpSaveTranslation.size(); ++i) {
        OpSaveTranslation[i] = new QRadioButton(ask[int(i)], FrmAskToOverWrite);
        askRows->addWidget(OpSaveTranslation[i]);
    }
    OpSaveTranslation[0]->setChecked(true);
    // Hidden from the start, but the first button is already checked, so a run has a valid choice
    // even if the group is never shown.
    FrmAskToOverWrite->hide();
    forms[0]->addRow(FrmAskToOverWrite);
    // The copy run writes its progress and results into this label, next to the messages in the
    // status bar.
    Label[95] = new QLabel(QStringLiteral("Es gibt keine Dokumente zum Kopieren."), copy);
    forms[0]->addRow(Label[95]);
    PrgBarCopy = shell::newProgressBar(copy);
    forms[0]->addRow(PrgBarCopy);
    CmCreateSendTo = new QPushButton(QStringLiteral("Kopieren"), copy);
    // Choosing a work list that has rows switches this on, and the end of a copy run switches it
    // off again.
    CmCreateSendTo->setEnabled(false);
    CmDeleteFolder = new QPushButton(QStringLiteral("Verzeichnis löschen"), copy);
    // Enabled at the end of a copy run and disabled once the folder has been deleted.
    CmDeleteFolder->setEnabled(false);
    // One form row for both buttons: deleting stands on the label side, copying on the field side.
    forms[0]->addRow(CmDeleteFolder, CmCreateSendTo);

    // This builder and the two after it create six of the seven labels that the loop at the end
    // sets to wrap. The loop has to stay behind them, or it would use pointers that are not set
    // yet.
    buildZipControls(pages[1], forms[1]);

    buildMailControls(pages[2], forms[2]);

    buildReceiverControls(pages[3], forms[3]);
    // Messages and folder names are set while the tab works: they break into lines rather
    // than widen the page beyond the window.
    for (int number : {94, 95, 96, 97, 98, 102, 108})
        Label[size_t(number)]->setWordWrap(true);
}

// Adds the zip page's controls to the form that already lies on that page. The controls are
// members, because handlers connected later and the other pages' code reach them.
void frmKVinout::buildZipControls(QWidget* zip, QFormLayout* form)
{
    ChSaveFolder = new QCheckBox(QStringLiteral("Verzeichnisstruktur speichern."), zip);
    form->addRow(ChSaveFolder);
    auto* levels = new QGroupBox(QStringLiteral("Kompressionsstufe"), zip);
    auto* levelRow = new QHBoxLayout(levels);
    closeCopySendRows(levelRow);
    // The index follows this list and not the strength of the compression: 0 is normal, 1 maximum,
    // 2 minimum and 3 fast. Moving a caption would change what a button's index stands for.
    const QStringList levelCaptions{QStringLiteral("Normal"), QStringLiteral("Maximum"), QStringLiteral("Minimum"),
                                    QStringLiteral("Schnell")};
    for (size_t i = 0; i < OpCprLevel.size(); ++i) {
        OpCprLevel[i] = new QRadioButton(levelCaptions[int(i)], levels);
        levelRow->addWidget(OpCprLevel[i]);
    }
    // The group box is the common parent of the level buttons, so one of them is checked at any
    // time, beginning with normal.
    OpCprLevel[0]->setChecked(true);
    form->addRow(levels);
    auto* password = new QGroupBox(QStringLiteral("Passwort mit Passwortgenerator (siehe Optionen)"), zip);
    auto* passwordRows = new QFormLayout(password);
    closeCopySendRows(passwordRows);
    ChPassword = new QCheckBox(QStringLiteral("Schutz mit Passwort"), password);
    passwordRows->addRow(ChPassword);
    TxtPassword = new QLineEdit(password);
    // Matches the unchecked box for showing the password below. The box's handler switches the
    // echo mode, while the text itself stays the same.
    TxtPassword->setEchoMode(QLineEdit::Password);
    passwordRows->addRow(QStringLiteral("Passwort eingeben:"), TxtPassword);
    ChShowPassword = new QCheckBox(QStringLiteral("Passwort anzeigen"), password);
    CmPasswort = new QPushButton(QStringLiteral("Passwort erstellen"), password);
    // Starts disabled, while the field for typing a password by hand can be used on its own.
    CmPasswort->setEnabled(false);
    passwordRows->addRow(ChShowPassword, CmPasswort);
    form->addRow(password);
    FrmZipFolder = new QGroupBox(QStringLiteral("Archivdatei"), zip);
    auto* folderRows = new QFormLayout(FrmZipFolder);
    closeCopySendRows(folderRows);
    Label[108] = new QLabel(QStringLiteral("Archivname"), FrmZipFolder);
    folderRows->addRow(Label[108]);
    // Shows the same file count as the copy page; a finished copy run writes both.
    LblCountFolder[1] = countLabel(FrmZipFolder, folderRows, QStringLiteral("Anzahl der Dokumente im Verzeichnis"));
    form->addRow(FrmZipFolder);
    Label[98] = new QLabel(QStringLiteral("LblNachrichtZip"), zip);
    form->addRow(Label[98]);
    PrgBarZip = shell::newProgressBar(zip);
    form->addRow(PrgBarZip);
    CmMakeZip = new QPushButton(QStringLiteral("Zip-Datei erstellen"), zip);
    CmMakeZip->setToolTip(QStringLiteral("Es wird eine Zip-Datei von den Dokumenten erstellt."));
    CmDeleteZip = new QPushButton(QStringLiteral("Zip-Datei löschen"), zip);
    CmDeleteZip->setToolTip(QStringLiteral("Zip-Datei wird gelöscht."));
    // Neither zip button can be used at first, and both sit in one row like the pair on the copy
    // page.
    CmMakeZip->setEnabled(false);
    CmDeleteZip->setEnabled(false);
    form->addRow(CmDeleteZip, CmMakeZip);
}

// Adds the mail page's controls: what is attached, the folder and its counts, the order text,
// signing on and off, and the button that creates the mail.
void frmKVinout::buildMailControls(QWidget* send, QFormLayout* form)
{
    ChZipFile = new QCheckBox(QStringLiteral("Zip-Datei als Dateianlage verwenden."), send);
    // The zip file is the attachment unless the user unchecks this.
    ChZipFile->setChecked(true);
    form->addRow(ChZipFile);
    FrmMailSendto = new QGroupBox(QStringLiteral("Verzeichnis"), send);
    auto* folderRows = new QFormLayout(FrmMailSendto);
    closeCopySendRows(folderRows);
    Label[94] = new QLabel(QStringLiteral("Verzeichnis"), FrmMailSendto);
    folderRows->addRow(Label[94]);
    form->addRow(FrmMailSendto);
    // Two numbers that can differ: the files in the folder, and below them those that go along as
    // attachments. Deleting the order folder sets the first one to 0.
    LblCountFolder[2] = countLabel(send, form, QStringLiteral("Anzahl der Dokumente im Verzeichnis"));
    LblCountFolder[3] = countLabel(send, form, QStringLiteral("Anzahl der Dokumente als Dateianlage"));
    FrmTxtOrder = new QGroupBox(QStringLiteral("Text Versandauftrag"), send);
    auto* textRows = new QVBoxLayout(FrmTxtOrder);
    closeCopySendRows(textRows);
    // Both entries have to be set before the loop below, which puts every button of the array into
    // the layout.
    OpTxtMail[0] = new QRadioButton(QStringLiteral("Keine Angaben zum Versandauftrag."), FrmTxtOrder);
    OpTxtMail[1] = new QRadioButton(QStringLiteral("Versandauftrag als Dateianlage"), FrmTxtOrder);
    for (QRadioButton* option : OpTxtMail)
        textRows->addWidget(option);
    // By default the mail says nothing about the order; attaching the order's text has to be
    // chosen.
    OpTxtMail[0]->setChecked(true);
    form->addRow(FrmTxtOrder);
    tbrMail = new ui::ToolBar(send);
    tbrMail->addButton(QStringLiteral("e-Mail anmelden"), QStringLiteral("Anmelden"));
    tbrMail->addButton(QStringLiteral("e-Mail abmelden"), QStringLiteral("Abmelden"));
    // Signing off is the second button and starts disabled, while signing on can be used.
    tbrMail->setButtonEnabled(2, false);
    form->addRow(tbrMail);
    Label[96] = new QLabel(QStringLiteral("LblMessageMail"), send);
    form->addRow(Label[96]);
    CmCreateEmail = new QPushButton(QStringLiteral("e-Mail erstellen"), send);
    CmCreateEmail->setEnabled(false);
    form->addRow(CmCreateEmail);
}

// Adds the receiver page's controls. It has its own choice between order and work list, separate
// from the one on the copy page.
void frmKVinout::buildReceiverControls(QWidget* receive, QFormLayout* form)
{
    auto* source = new QGroupBox(QStringLiteral("Dokumente"), receive);
    auto* sourceRows = new QVBoxLayout(source);
    closeCopySendRows(sourceRows);
    // These buttons have another parent than OpDokuIn, so choosing a source here does not change
    // the choice on the copy page. The index is passed to OpDokuInReceiver_Click in the same way.
    OpDokuInReceiver[0] = new QRadioButton(QStringLiteral("Dokumente im Versandauftrag"), source);
    OpDokuInReceiver[1] = new QRadioButton(QStringLiteral("Dokumente in der Zwischentabelle"), source);
    for (QRadioButton* option : OpDokuInReceiver)
        sourceRows->addWidget(option);
    OpDokuInReceiver[0]->setChecked(true);
    form->addRow(source);
    FrmReceiver[0] = new QGroupBox(QStringLiteral("Empfänger einer Baugruppe"), receive);
    auto* scopeRows = new QVBoxLayout(FrmReceiver[0]);
    closeCopySendRows(scopeRows);
    // The long captions are the reason for a button that can wrap: a plain radio button keeps its
    // text on one line and would widen the page.
    OpReceiverAll[0] = new ui::WrappingRadioButton(
        QStringLiteral("Empfänger nur bei der Baugruppe eintragen (erste Zeile mit '||')."), FrmReceiver[0]);
    OpReceiverAll[1] = new ui::WrappingRadioButton(
        QStringLiteral("Empfänger bei allen Solid Edge-Dokumenten eintragen."), FrmReceiver[0]);
    for (QRadioButton* option : OpReceiverAll)
        scopeRows->addWidget(option);
    // Checked although the group is hidden next, so the narrower choice, the assembly alone, holds
    // until the user picks the other one.
    OpReceiverAll[0]->setChecked(true);
    FrmReceiver[0]->hide();
    form->addRow(FrmReceiver[0]);
    FrmReceiverSendTo = new QGroupBox(QStringLiteral("Verzeichnis"), receive);
    auto* sendToRows = new QFormLayout(FrmReceiverSendTo);
    closeCopySendRows(sendToRows);
    // Starts without text and is one of the labels set to wrap once all pages are built, since a
    // folder name can be long.
    Label[102] = new QLabel(FrmReceiverSendTo);
    sendToRows->addRow(Label[102]);
    // Index 5 is the folder's count and index 4, created after it, the count of documents in the
    // order. A finished copy run writes 5, and deleting the order folder sets it back to 0.
    LblCountFolder[5] = countLabel(FrmReceiverSendTo, sendToRows, QStringLiteral("Anzahl der Dokumente im Verzeichnis"));
    form->addRow(FrmReceiverSendTo);
    LblCountFolder[4] = countLabel(receive, form, QStringLiteral("Anzahl der Dokumente im Auftrag"));
    Label[97] = new QLabel(receive);
    form->addRow(Label[97]);
    // Deleting the order folder also puts this bar back to 0, as the progress shown belonged to
    // that folder.
    PrgBarReceiver = shell::newProgressBar(receive);
    form->addRow(PrgBarReceiver);
    // Not disabled on its own, unlike the main buttons of the other pages; it becomes usable as
    // soon as the tab widget is enabled.
    CmReceiver = new QPushButton(QStringLiteral("Empfänger eintragen"), receive);
    form->addRow(CmReceiver);
}
