#include "platform/ui/WheelNeedsFocus.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <chrono>

namespace {

// One turn of the wheel towards the user over the middle of widget; true when the widget
// took it (else the window system's wheel goes on to the widget's parents).
bool turnWheel(QWidget& widget)
{
    const QPointF middle(widget.width() / 2.0, widget.height() / 2.0);
    QWheelEvent turn(middle, widget.mapToGlobal(middle), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &turn);
    return turn.isAccepted();
}

TEST(WheelNeedsFocus, AListWithoutFocusPassesTheWheelToTheWindowAroundIt)
{
    ui::installWheelNeedsFocus(*QApplication::instance());
    QScrollArea window;
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* other = new QComboBox;
    auto* list = new QComboBox;
    for (QComboBox* box : {other, list}) {
        box->addItems({QStringLiteral("DIN A4"), QStringLiteral("DIN A3"), QStringLiteral("DIN A2")});
        layout->addWidget(box);
    }
    layout->addSpacing(2000);
    window.setWidget(page);
    window.resize(300, 200);
    window.show();
    window.activateWindow();
    other->setFocus();

    EXPECT_EQ(list->focusPolicy() & Qt::WheelFocus, Qt::StrongFocus) << "the wheel gives no focus";
    EXPECT_FALSE(turnWheel(*list)) << "the window around it scrolls instead";
    EXPECT_EQ(list->currentIndex(), 0);

    list->setFocus();
    QDeadlineTimer patience(std::chrono::seconds(30));
    while (!list->hasFocus() && !patience.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(list->hasFocus());
    EXPECT_TRUE(turnWheel(*list));
    EXPECT_EQ(list->currentIndex(), 1) << "with the focus the wheel changes the choice";
}

}  // namespace
