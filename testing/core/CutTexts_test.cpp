#include "testing/core/CutTexts.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QWidget>

#include <functional>

// Each kind of text is reported when narrower or lower than it needs, or when it lies
// beyond its parent's edge, and not when it fits.
TEST(CutTexts, ReportsEveryKindOfCutTextAndNothingWhole)
{
    QWidget window;
    window.resize(400, 300);
    const QString text = QStringLiteral("Ein Text, der Platz braucht");
    auto* whole = new QLabel(text, &window);
    whole->setGeometry(0, 0, 390, 30);
    auto* button = new QPushButton(QStringLiteral("OK"), &window);
    button->setGeometry(0, 40, 120, 30);
    auto* frame = new QGroupBox(QStringLiteral("Rahmen"), &window);
    frame->setGeometry(0, 80, 200, 60);
    EXPECT_EQ(testing_layout::cutTexts(window), QStringList());

    struct Case {
        const char* what;
        std::function<void()> cut;
    };
    const Case cases[] = {
        {"narrow label", [&] { whole->resize(40, 30); }},
        {"low label", [&] { whole->resize(390, 4); }},
        {"label beyond its parent", [&] { whole->move(0, 290); }},
        {"wrapped label too low", [&] {
             whole->setWordWrap(true);
             whole->setGeometry(0, 0, 60, 18);
         }},
        {"narrow button", [&] { button->setText(text); }},
        {"narrow frame title", [&] { frame->setTitle(text + text); }},
    };
    for (const Case& c : cases) {
        whole->setWordWrap(false);
        whole->setGeometry(0, 0, 390, 30);
        button->setText(QStringLiteral("OK"));
        frame->setTitle(QStringLiteral("Rahmen"));
        c.cut();
        EXPECT_EQ(testing_layout::cutTexts(window).size(), 1) << c.what;
    }
}

// A tab whose caption the bar must shorten is reported.
TEST(CutTexts, ReportsAnElidedTab)
{
    QTabWidget tabs;
    tabs.resize(600, 200);
    for (const char* caption : {"Erste Seite", "Zweite Seite"})
        tabs.addTab(new QWidget, QString::fromUtf8(caption));
    tabs.show();
    EXPECT_EQ(testing_layout::cutTexts(tabs), QStringList());
    tabs.resize(90, 200);
    tabs.tabBar()->setElideMode(Qt::ElideRight);
    tabs.tabBar()->setUsesScrollButtons(false);
    EXPECT_FALSE(testing_layout::cutTexts(tabs).isEmpty());
}
