#include "common/startup/ForwardUserList.h"

#include "platform/ui/Twips.h"
#include "testing/database/DatabaseTest.h"

#include <QToolButton>
#include <QWidget>

#include <memory>

namespace {

class ForwardUserListTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        controls.frame = &frame;
        for (int i = 0; i < 25; ++i) {
            auto* label = new QToolButton(&frame);
            label->setText("alt");
            controls.LblUser.push_back(label);
        }
        controls.userSymbol = QPixmap(16, 16);
        controls.userSymbol.fill(Qt::blue);
        frame.setFixedHeight(10);
        frame.show();
        for (QToolButton* label : controls.LblUser)
            label->hide();
    }

    void addOwner(const QString& owner)
    {
        connection.execute("INSERT INTO Ini (Feld1, Feld2, Feld3) VALUES (?, 'Berechtigung', '0_Status')", {owner});
    }

    // The captions of the visible labels, in label order.
    QStringList shownUsers() const
    {
        QStringList users;
        for (QToolButton* label : controls.LblUser)
            if (label->isVisible())
                users.append(label->text());
        return users;
    }

    QWidget mainWindow;
    QWidget frame;
    startup::ForwardUserControls controls;

    void fill() { startup::FillForwardUserList(connection, ui, &mainWindow, controls); }
};

TEST_F(ForwardUserListTest, OwnersOfUserRowsAreListedOnceInTheirOrder)
{
    for (const char* owner : {"!KV_Ini", "mueller", "schmidt", "!kv_ini", "Mueller", "wagner"})
        addOwner(owner);
    fill();
    EXPECT_EQ(shownUsers(), QStringList({"mueller", "schmidt", "wagner"}));
    EXPECT_EQ(frame.height(), ui::twipsToPixels(615 + 300 * 2));
    EXPECT_FALSE(controls.LblUser[0]->icon().isNull());
    EXPECT_EQ(controls.LblUser[0]->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    EXPECT_EQ(controls.LblUser[3]->text(), "alt");
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(ForwardUserListTest, MoreThan25UsersAreCutAfterTheMessage)
{
    for (int i = 0; i < 30; ++i)
        addOwner(QStringLiteral("user%1").arg(i, 2, 10, QChar('0')));
    ui.queueAnswer(ui::Answer::Ok);
    fill();
    EXPECT_TRUE(boxShown("Weiterleiten im lokalen Netz", "Das Formular ist auf max. 25 Anwender ausgelegt!"));
    EXPECT_EQ(ui.focusCalls(), QList<QWidget*>({&mainWindow}));
    EXPECT_EQ(shownUsers().size(), 25);
    EXPECT_EQ(shownUsers().constLast(), "user24");
    EXPECT_EQ(frame.height(), ui::twipsToPixels(615 + 300 * 24));
}

TEST_F(ForwardUserListTest, OnlySuiteRowsChangeNothing)
{
    addOwner("!KV_Ini");
    fill();
    EXPECT_EQ(shownUsers(), QStringList());
    EXPECT_EQ(frame.height(), 10);
}

TEST_F(ForwardUserListTest, FailureWarnsAndShowsTheErrorBox)
{
    connection.execute("DROP TABLE Ini");
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);
    fill();
    EXPECT_TRUE(boxShown("Weiterleiten im lokalen Netz", "Fehler beim Eintrag der bei Kelvana angemeldeten Anwender!"));
    EXPECT_TRUE(boxShownContaining("Fehlermeldung", "Es wird empfohlen das Programm abzubrechen!"));
}

}  // namespace
