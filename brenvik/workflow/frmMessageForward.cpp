#include "brenvik/workflow/frmMessageForward.h"

#include "brenvik/startup/BrenvikState.h"
#include "common/mainwindow/CommentBox.h"
#include "common/workflow/MessageComment.h"
#include "platform/ui/Twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>


frmMessageForward::frmMessageForward(BrenvikState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      TitelMessageForm(new QLabel(this)),
      NachrichtMessageForm(new QLabel(this)),
      FrameKommentar(new QGroupBox(QStringLiteral("Kommentar (es werden nur max. 255 Zeichen in der Datenbank "
                                                  "gespeichert):"),
                                   this)),
      TxtKommMessageForm(new QPlainTextEdit(FrameKommentar)),
      FrmStempel(new QGroupBox(QStringLiteral("Stempel"), this)),
      CmStempel(new QPushButton(QStringLiteral("Zur Genehmigung"), FrmStempel)),
      ChStempel(new QCheckBox(QStringLiteral("siehe     'Zusätzl. Doku'"), FrmStempel)),
      CmDelete(new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("Abbrechen"), this)),
      CmEnde(new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this)),
      state_(state)
{
    setObjectName(QStringLiteral("frmMessageForward"));
    setWindowTitle(QStringLiteral("Nachricht Weiterleiten / Workflow"));
    placeControls();
    FrmStempel->hide();
    connect(CmStempel, &QPushButton::clicked, this, &frmMessageForward::CmStempel_Click);
    connect(CmEnde, &QPushButton::clicked, this, &frmMessageForward::CmEnde_Click);
    connect(CmDelete, &QPushButton::clicked, this, &frmMessageForward::CmDelete_Click);

    TitelMessageForm->setText(state_.MessageTitle);
    NachrichtMessageForm->setText(state_.MessageText);
    incomingComment_ = state_.MessageComment;
    state_.MessageComment = workflow::commentWithHeader(state_.MessageComment, state_.UserName);
    mainwindow::showOpeningComment(*TxtKommMessageForm, state_.MessageComment);
}

void frmMessageForward::placeControls()
{
    setFixedSize(ui::twipsToPixels(9690), ui::twipsToPixels(4440));
    if (state_.MainWindow) {
        const QPoint corner = state_.MainWindow->frameGeometry().topLeft();
        move(corner + QPoint(ui::twipsToPixels(1290), ui::twipsToPixels(2730)));
    }
    TitelMessageForm->setGeometry(ui::twipsRect(210, 60, 9150, 300));
    TitelMessageForm->setFrameShape(QFrame::Box);
    QFont titleFont(QStringLiteral("Serif"));
    titleFont.setPointSizeF(9.75);
    titleFont.setBold(true);
    TitelMessageForm->setFont(titleFont);
    NachrichtMessageForm->setGeometry(ui::twipsRect(210, 390, 9150, 1080));
    NachrichtMessageForm->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont noticeFont = NachrichtMessageForm->font();
    noticeFont.setPointSizeF(8.25);
    noticeFont.setBold(true);
    NachrichtMessageForm->setFont(noticeFont);
    FrameKommentar->setGeometry(ui::twipsRect(210, 1500, 7350, 2385));
    TxtKommMessageForm->setGeometry(ui::twipsRect(120, 210, 7110, 2070));
    TxtKommMessageForm->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FrmStempel->setGeometry(ui::twipsRect(7740, 1500, 1635, 1035));
    CmStempel->setGeometry(ui::twipsRect(90, 240, 1455, 315));
    ChStempel->setGeometry(ui::twipsRect(150, 570, 1410, 405));
    CmDelete->setGeometry(ui::twipsRect(7740, 2940, 1635, 405));
    CmEnde->setGeometry(ui::twipsRect(7740, 3450, 1635, 405));
}

void frmMessageForward::CmStempel_Click()
{
    QString text = mainwindow::commentOf(*TxtKommMessageForm) + CmStempel->text();
    if (ChStempel->isChecked())
        text += QStringLiteral(" (siehe 'Zusätzl. Doku.')");
    mainwindow::setComment(*TxtKommMessageForm, text);
}

void frmMessageForward::CmEnde_Click()
{
    state_.MessageConfirmed = true;
    state_.MessageComment = workflow::acceptedComment(mainwindow::commentOf(*TxtKommMessageForm), state_.UserName);
    accept();
}

void frmMessageForward::CmDelete_Click()
{
    state_.MessageComment = incomingComment_;
    state_.MessageConfirmed = false;
    reject();
}
