#include "brenvik/workflow/frmMessageForward.h"

#include "brenvik/startup/BrenvikState.h"
#include "common/mainwindow/CommentBox.h"
#include "common/workflow/MessageComment.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WrappingCheckBox.h"

#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>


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
      ChStempel(new ui::WrappingCheckBox(QStringLiteral("siehe     'Zusätzl. Doku'"), FrmStempel)),
      CmDelete(new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("Abbrechen"), this)),
      CmEnde(new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this)),
      state_(state)
{
    setObjectName(QStringLiteral("frmMessageForward"));
    setWindowTitle(QStringLiteral("Nachricht Weiterleiten / Workflow"));
    TitelMessageForm->setText(state_.MessageTitle);
    NachrichtMessageForm->setText(state_.MessageText);
    placeControls();
    FrmStempel->hide();
    connect(CmStempel, &QPushButton::clicked, this, &frmMessageForward::CmStempel_Click);
    connect(CmEnde, &QPushButton::clicked, this, &frmMessageForward::CmEnde_Click);
    connect(CmDelete, &QPushButton::clicked, this, &frmMessageForward::CmDelete_Click);

    incomingComment_ = state_.MessageComment;
    state_.MessageComment = workflow::commentWithHeader(state_.MessageComment, state_.UserName);
    mainwindow::showOpeningComment(*TxtKommMessageForm, state_.MessageComment);
}

void frmMessageForward::placeControls()
{
    QFont titleFont(QStringLiteral("Serif"));
    titleFont.setPointSizeF(9.75);
    titleFont.setBold(true);
    TitelMessageForm->setFont(titleFont);
    TitelMessageForm->setFrameShape(QFrame::Box);
    NachrichtMessageForm->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont noticeFont = NachrichtMessageForm->font();
    noticeFont.setPointSizeF(8.25);
    noticeFont.setBold(true);
    NachrichtMessageForm->setFont(noticeFont);

    // The dialog keeps its designed size and widens where its title or the stamp's check
    // box needs more: the right column by the check box, the texts by the title.
    const int left = ui::twipsToPixels(210);
    const int gap = ui::twipsToPixels(180);
    const int column = std::max(ui::twipsToPixels(1635), ChStempel->minimumSizeHint().width() + ui::twipsToPixels(225));
    const int width = std::max({ui::twipsToPixels(9150), ui::twipsToPixels(7350) + gap + column,
                                TitelMessageForm->sizeHint().width()});
    const int right = left + width - column;
    setFixedSize(left + width + ui::twipsToPixels(330), ui::twipsToPixels(4440));
    if (state_.MainWindow) {
        const QPoint corner = state_.MainWindow->frameGeometry().topLeft();
        move(corner + QPoint(ui::twipsToPixels(1290), ui::twipsToPixels(2730)));
    }
    TitelMessageForm->setGeometry(left, ui::twipsToPixels(60), width, ui::twipsToPixels(300));
    NachrichtMessageForm->setGeometry(left, ui::twipsToPixels(390), width, ui::twipsToPixels(1080));
    const int top = ui::twipsToPixels(1500);
    FrameKommentar->setGeometry(left, top, right - gap - left, ui::twipsToPixels(2385));
    // The frame's layout keeps the comment below the frame's title.
    auto* comment = new QVBoxLayout(FrameKommentar);
    comment->setContentsMargins(ui::twipsToPixels(120), -1, ui::twipsToPixels(120), ui::twipsToPixels(60));
    comment->addWidget(TxtKommMessageForm);
    TxtKommMessageForm->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FrmStempel->setGeometry(right, top, column, ui::twipsToPixels(1035));
    CmStempel->setGeometry(ui::twipsToPixels(90), ui::twipsToPixels(240), column - ui::twipsToPixels(180),
                           ui::twipsToPixels(315));
    ChStempel->setGeometry(ui::twipsToPixels(150), ui::twipsToPixels(570), column - ui::twipsToPixels(225),
                           ui::twipsToPixels(450));
    CmDelete->setGeometry(right, ui::twipsToPixels(2940), column, ui::twipsToPixels(405));
    CmEnde->setGeometry(right, ui::twipsToPixels(3450), column, ui::twipsToPixels(405));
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
