/*
 * Shows a workflow message with the selected document and lets the user add a comment before it is
 * forwarded. Everything travels through the shared state: the constructor takes document, title,
 * text and comment from it, and the two buttons write the comment and MessageAccepted back before
 * they close the dialog. The caller therefore reads the result from the state. The incoming
 * comment is kept aside, because loading already replaces it in the state.
 */
#include "tormida/mainwindow/frmMessageForward.h"

#include "common/mainwindow/CommentBox.h"
#include "common/workflow/MessageComment.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Ui.h"
#include "tormida/startup/TormidaState.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QScreen>
#include <QStyle>

#include <exception>

namespace findermessageforward {

// The banner's word for the kind of document, by the file's ending.
QString kindWord(const QString& filename)
{
    // The last four characters, dot included, in lower case, so "Welle.PSM" is found as ".psm".
    const QString ending = filename.right(4).toLower();
    if (ending == u".psm")
        return QStringLiteral("Blechteil: ");
    if (ending == u".asm")
        return QStringLiteral("Baugruppe: ");
    if (ending == u".dft")
        return QStringLiteral("Zeichnung: ");
    if (ending == u".pwd")
        return QStringLiteral("Schweißteil: ");
    // Not only for .par: an unknown ending or an empty file name gets this word too.
    return QStringLiteral("Bauteil: ");
}

}  // namespace findermessageforward

namespace finder {

// The comment field takes FrameKommentar as its parent, and members are initialized in the order
// of their declaration, so the class must declare the frame before the field. The buttons are
// connected before loading, so they work even when loading fails.
frmMessageForward::frmMessageForward(TormidaState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      LabelDAZada(new QLabel(QStringLiteral("  Solid Edge - Dokumente"), this)),
      TitelMessageForm(new QLabel(this)),
      NachrichtMessageForm(new QLabel(this)),
      FrameKommentar(new QGroupBox(QStringLiteral("Kommentar (es werden nur max. 255 Zeichen in der Datenbank "
                                                  "gespeichert):"),
                                   this)),
      TxtKommMessageForm(new QPlainTextEdit(FrameKommentar)),
      CmDelete(new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("Abbrechen"), this)),
      CmEnde(new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this)),
      state_(state)
{
    setObjectName(QStringLiteral("frmMessageForward"));
    setWindowTitle(QStringLiteral("Nachricht Weiterleiten / Workflow"));
    connect(CmEnde, &QPushButton::clicked, this, &frmMessageForward::CmEnde_Click);
    connect(CmDelete, &QPushButton::clicked, this, &frmMessageForward::CmDelete_Click);
    // An exception must not leave the constructor, or the dialog would not exist; instead a box
    // reports it and the dialog stays with whatever was filled so far.
    try {
        loadSteps();
    } catch (const std::exception&) {
        state_.ui->inform(QStringLiteral("Zus. Doku: Fehler"), QStringLiteral("Fehler beim Laden der Form für Nachricht!"),
                          ui::Icon::Warning);
    }
}

void frmMessageForward::loadSteps()
{
    using namespace findermessageforward;
    placeControls();
    const SelectedDocumentRecord& document = state_.SelectedDocument;
    LabelDAZada->setText(kindWord(document.filename) + document.DokuBez + QStringLiteral(" Rev. ") + document.RevBez);
    TitelMessageForm->setText(state_.MessageTitle);
    NachrichtMessageForm->setText(state_.MessageText);
    // Must come before the next line, which overwrites the comment in the state; the Abbrechen
    // button puts this copy back.
    incomingComment_ = state_.MessageComment;
    state_.MessageComment = workflow::commentWithHeader(state_.MessageComment, state_.UserName);
    // The field opens with the comment as extended for this user, not with the incoming one.
    mainwindow::showOpeningComment(*TxtKommMessageForm, state_.MessageComment);
}

void frmMessageForward::placeControls()
{
    // The sizes here are in twips, 1440 to the inch. The size is fixed first, since the centring
    // below takes the middle of rect().
    setFixedSize(ui::twipsToPixels(9690), ui::twipsToPixels(4860));
    // Without a screen the position is left to the window system. The available geometry leaves
    // out areas such as a task bar.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    LabelDAZada->setGeometry(ui::twipsRect(210, 60, 9150, 330));
    // A label does not fill its own background by default; without this the banner colour would
    // not show and the white text would stand on the dialog's colour.
    LabelDAZada->setAutoFillBackground(true);
    QPalette banner = LabelDAZada->palette();
    banner.setColor(QPalette::Window, QColor(0x00, 0x80, 0x80));
    banner.setColor(QPalette::WindowText, Qt::white);
    LabelDAZada->setPalette(banner);
    QFont bannerFont = LabelDAZada->font();
    bannerFont.setBold(true);
    LabelDAZada->setFont(bannerFont);
    TitelMessageForm->setGeometry(ui::twipsRect(210, 480, 9150, 300));
    TitelMessageForm->setFrameShape(QFrame::Box);
    NachrichtMessageForm->setGeometry(ui::twipsRect(210, 810, 9150, 1080));
    NachrichtMessageForm->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont noticeFont = NachrichtMessageForm->font();
    noticeFont.setBold(true);
    NachrichtMessageForm->setFont(noticeFont);
    FrameKommentar->setGeometry(ui::twipsRect(210, 1920, 7350, 2385));
    // The frame's layout keeps the field below the frame's title in any font.
    auto* frame = new QVBoxLayout(FrameKommentar);
    frame->setContentsMargins(ui::twipsToPixels(120), 0, ui::twipsToPixels(120), ui::twipsToPixels(105));
    frame->addWidget(TxtKommMessageForm);
    TxtKommMessageForm->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    CmDelete->setGeometry(ui::twipsRect(7740, 3360, 1635, 405));
    CmEnde->setGeometry(ui::twipsRect(7740, 3870, 1635, 405));
}

void frmMessageForward::CmEnde_Click()
{
    // State first, then accept(): closing the dialog lets a waiting caller go on, and it must find
    // the flag and the comment set.
    state_.MessageAccepted = true;
    state_.MessageComment =
        workflow::acceptedComment(mainwindow::commentOf(*TxtKommMessageForm), state_.UserName);
    accept();
}

void frmMessageForward::CmDelete_Click()
{
    // Undoes the change made while loading, so a cancelled dialog leaves the comment as it came;
    // what was typed is dropped.
    state_.MessageComment = incomingComment_;
    state_.MessageAccepted = false;
    reject();
}

}  // namespace finder
