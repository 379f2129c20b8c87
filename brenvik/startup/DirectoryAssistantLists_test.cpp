#include "brenvik/startup/DirectoryAssistantLists.h"

#include "brenvik/startup/StartupTest.h"
#include "platform/db/Recordset.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QLabel>

#include <memory>

namespace {

class DirectoryAssistantListsTest : public StartupTest {
protected:
    void SetUp() override
    {
        StartupTest::SetUp();
        for (QComboBox* box : {&mainDirectories, &subDirectories}) {
            box->setEditable(true);
            box->addItems({"alt"});
        }
        subDirectories.setEditText("Unterordner");
        mainCount.setText("1");
        subCount.setText("4");
        controls = {&mainDirectories, &mainCount, &subDirectories, &subCount};
    }

    // A main folder's row with one sub folder's row, which the list leaves out.
    void addDirectory(const QString& path, const QString& owner = "mueller")
    {
        const QString name = path.mid(path.lastIndexOf(u'/') + 1);
        connection.execute("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4, Feld5) VALUES (?, 'Verzeichnisse', ?, '....', ?), "
                           "(?, 'Verzeichnisse', ?, 'Zeichnungen', ?)",
                           {owner, name, path, owner, name, QString(path + "/Zeichnungen")});
    }

    QStringList mainItems() const
    {
        QStringList items;
        for (int i = 0; i < mainDirectories.count(); ++i)
            items.append(mainDirectories.itemText(i));
        return items;
    }

    QComboBox mainDirectories;
    QLabel mainCount;
    QComboBox subDirectories;
    QLabel subCount;
    startup::DirectoryAssistantControls controls;
};

TEST_F(DirectoryAssistantListsTest, EachMainDirectoryOfTheUserIsListedOnceByItsPath)
{
    for (const char* name : {"/projekte/2004", "/projekte/normteile", "/Projekte/2004", "/projekte/2004"})
        addDirectory(name);
    addDirectory("/projekte/fremd", "schmidt");

    startup::FillDirectoryAssistantLists(state, controls);

    EXPECT_EQ(mainItems(), QStringList({"/projekte/2004", "/projekte/normteile"}));
    EXPECT_EQ(mainCount.text(), "2");
    EXPECT_EQ(mainDirectories.currentText(), "");
    EXPECT_EQ(subDirectories.currentText(), "");
    EXPECT_EQ(subCount.text(), "");
    EXPECT_TRUE(noFurtherBoxes());

    addDirectory("/projekte/neu");
    startup::FillDirectoryAssistantLists(state, controls);
    EXPECT_EQ(mainItems(), QStringList({"/projekte/2004", "/projekte/normteile", "/projekte/neu"}));
    EXPECT_EQ(mainDirectories.findChildren<QAbstractItemModel*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
}

TEST_F(DirectoryAssistantListsTest, UserWithoutDirectoriesKeepsTheLists)
{
    addDirectory("/projekte/fremd", "schmidt");
    startup::FillDirectoryAssistantLists(state, controls);
    EXPECT_EQ(mainItems(), QStringList({"alt"}));
    EXPECT_EQ(mainCount.text(), "1");
    EXPECT_EQ(subCount.text(), "4");
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(DirectoryAssistantListsTest, ListOfAFieldTheRecordsetLacksWarnsWithTheErrorBox)
{
    auto recordset = std::make_unique<db::Recordset>(connection, "SELECT Feld3 FROM Ini");
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);
    startup::FillMainDirectoryList(state, controls, std::move(recordset), "Feld9");
    EXPECT_TRUE(boxShown("Brenvik", "Fehler beim Erstellen Auswahlliste für Hauptverzeichnisse!"));
    EXPECT_TRUE(boxShownContaining("Fehlermeldung", "Es wird empfohlen das Programm abzubrechen!"));
}

TEST_F(DirectoryAssistantListsTest, MissingTableWarnsWithoutTheErrorBox)
{
    connection.execute("DROP TABLE Ini");
    ui.queueAnswer(ui::Answer::Ok);
    startup::FillDirectoryAssistantLists(state, controls);
    EXPECT_TRUE(boxShown("Brenvik", "Fehler beim Erstellen der Auswahlliste für Verzeichnis-Assistenten!\r\n\r\n"
                             "Mögliche Ursache:\r\n"
                             "- Tabelle 'Verzeichnisse' fehlt oder ist falsch."));
    EXPECT_TRUE(noFurtherBoxes());
    EXPECT_EQ(ui.focusCalls(), QList<QWidget*>({&mainWindow}));
}

}  // namespace
