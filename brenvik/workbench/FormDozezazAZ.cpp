#include "brenvik/workbench/FormDozezazAZ.h"

#include "brenvik/startup/BrenvikState.h"

#include <QFrame>
#include <QGroupBox>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A small figure of a person: head and shoulders.
QPixmap userSymbol()
{
    QPixmap symbol(16, 16);
    symbol.fill(Qt::transparent);
    QPainter painter(&symbol);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 80, 160));
    painter.drawEllipse(QRectF(5, 1, 6, 6));
    painter.drawChord(QRectF(2, 8, 12, 14), 0, 180 * 16);
    return symbol;
}

}  // namespace

FormDozezazAZ::FormDozezazAZ(BrenvikState& state, QWidget* parent) : QWidget(parent), state_(state)
{
    setObjectName(QStringLiteral("FormDozezazAZ"));
    ImageList[7] = {userSymbol()};

    FrmArray[14] = new QFrame(this);
    auto* users = new QVBoxLayout(FrmArray[14]);
    for (QToolButton*& label : LblUser) {
        label = new QToolButton(FrmArray[14]);
        label->setAutoRaise(true);
        label->hide();
        users->addWidget(label);
    }
    FrmSaveImg[8] = new QGroupBox(QStringLiteral("Zeichnungsrahmen"), this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(createPageControls());
    layout->addWidget(FrmArray[14]);
    layout->addWidget(FrmSaveImg[8]);
    layout->addWidget(createPropertyControls());
}

FormDozezazAZ::~FormDozezazAZ()
{
    if (state_.DrawingFrameOption == FrmSaveImg[8])
        state_.DrawingFrameOption = nullptr;
    if (state_.Workbench == this)
        state_.Workbench = nullptr;
}

void FormDozezazAZ::load()
{
    state_.WorkbenchShown = true;
    state_.ExistingDocPageLoaded = true;
    state_.DrawingFrameOption = FrmSaveImg[8];
    state_.Workbench = this;
}

startup::ForwardUserControls FormDozezazAZ::forwardUserControls() const
{
    return {FrmArray[14], std::vector<QToolButton*>(LblUser.begin(), LblUser.end()), ImageList[7].constFirst()};
}
