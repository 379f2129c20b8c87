/*
 * Turns the wheel over a combo box and a tab bar, first while another control has the focus, then
 * with the focus on them. The choice must stay in the first case and move by one in the second.
 * Both tests install the application's event filter before they show a window, since the filter
 * acts on events that showing sends.
 */
#include "platform/ui/WheelNeedsFocus.h"

#include "testing/core/WheelTurn.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QScrollArea>
#include <QTabBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <chrono>

namespace {

// Gives widget the focus and waits until the window system has delivered it.
bool focused(QWidget& widget)
{
    widget.setFocus();
    // The time limit keeps a window that never becomes active from hanging the test; the caller
    // then gets false.
    QDeadlineTimer patience(std::chrono::seconds(30));
    while (!widget.hasFocus() && !patience.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return widget.hasFocus();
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
    // Makes the page far taller than the 200 pixel window, so the scroll area has something to
    // scroll.
    layout->addSpacing(2000);
    window.setWidget(page);
    window.resize(300, 200);
    window.show();
    window.activateWindow();
    other->setFocus();

    // Showing the window polished the list, which is when the filter lowers its policy. WheelFocus
    // holds all bits of StrongFocus plus its own, so the mask would let that extra bit show.
    EXPECT_EQ(list->focusPolicy() & Qt::WheelFocus, Qt::StrongFocus) << "the wheel gives no focus";
    EXPECT_FALSE(turnWheel(*list)) << "the window around it scrolls instead";
    EXPECT_EQ(list->currentIndex(), 0);

    ASSERT_TRUE(focused(*list));
    EXPECT_TRUE(turnWheel(*list));
    EXPECT_EQ(list->currentIndex(), 1) << "with the focus the wheel changes the choice";
}

// A tab strip turns its page on the wheel only with the focus, which only the keyboard gives it.
TEST(WheelNeedsFocus, ATabStripWithoutFocusKeepsItsPage)
{
    ui::installWheelNeedsFocus(*QApplication::instance());
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* other = new QComboBox;
    auto* tabs = new QTabBar;
    for (const char* page : {"Eigenschaften", "Hauptmerkmale"})
        tabs->addTab(QString::fromLatin1(page));
    layout->addWidget(other);
    layout->addWidget(tabs);
    window.show();
    window.activateWindow();
    other->setFocus();

    EXPECT_FALSE(turnWheel(*tabs));
    EXPECT_EQ(tabs->currentIndex(), 0);

    ASSERT_TRUE(focused(*tabs));
    turnWheel(*tabs);
    EXPECT_EQ(tabs->currentIndex(), 1) << "with the focus the wheel turns the page";
}

}  // namespace
