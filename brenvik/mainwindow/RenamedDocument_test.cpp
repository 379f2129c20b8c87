#include "brenvik/mainwindow/CadEventsTest.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "platform/cad/host/CadHostWindow.h"
#include "platform/db/Recordset.h"

#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// The user works in the stand-in CAD window over the session Brenvik follows.
class RenamedDocumentTest : public CadEventsTest {
protected:
    void SetUp() override
    {
        CadEventsTest::SetUp();
        host = std::make_unique<cad::CadHostWindow>(session, ui);
    }
    void TearDown() override
    {
        host.reset();
        CadEventsTest::TearDown();
    }

    // Presses the CAD window's command of that caption.
    void press(const QString& caption)
    {
        for (QPushButton* button : host->findChildren<QPushButton*>())
            if (button->text() == caption)
                return button->click();
        ADD_FAILURE() << "no command " << caption.toStdString();
    }

    bool lastUsed(const QString& path) const
    {
        return std::find(state.LastUsedList.begin(), state.LastUsedList.end(), path) != state.LastUsedList.end();
    }

    int linkRows(const QString& dokuBez)
    {
        return db::Recordset(connection, "SELECT Part FROM ZusBauPart WHERE AssembDokuBez = ?", {dokuBez},
                             db::LockType::ReadOnly)
            .recordCount();
    }

    std::unique_ptr<cad::CadHostWindow> host;
};

// "Speichern unter…" in the CAD window: the old name is finished as at its close, the
// workbench follows to the new file, and the renamed file's later save and close are taken.
TEST_F(RenamedDocumentTest, SavingUnderANewNameInTheCadWindowFinishesTheOldNameAndFollowsTheNewOne)
{
    const QString assembly = sample("Lager_BG.asm");
    const QString renamed = sample("Lager_BG_2.asm");
    addRow("AssembTabelle", "KV-20001", "A", assembly);
    state.ForwardOn = 1;
    MDIBrenvik& main = openMain();
    ui.queueOpenFileName(assembly);
    press(QStringLiteral("Öffnen…"));
    FormDozezazAZ& workbench = main.formDozezazAZ();
    ASSERT_EQ(workbench.Txtfilename->text(), assembly);
    connection.execute("INSERT INTO CheckInOut (DokuBezNutzer, RevBezNutzer, DateinameNutzer, ADNutzer, AnwenderNutzer, "
                       "RechnerNutzer, filenameNutzer) VALUES ('KV-20001', 'A', 'Lager_BG.asm', 5, 'schulz', 'PC7', ?)",
                       {assembly});
    workbench.TxtEigenSE[0]->setText("Getriebe GT-300");

    // The renamed file carries the old one's key, which the database gives the old file.
    ui.queueSaveFileName(renamed);
    ui.expectBoxContaining("Konflikt zwischen Solid Edge und der Datenbank", "KV-20001");
    press(QStringLiteral("Speichern unter…"));
    EXPECT_EQ(rowValue("AssembTabelle", "KV-20001", "A", "Projekt"), "Getriebe GT-300");
    EXPECT_EQ(property(assembly, "ProjectInformation", "Project Name").toString(), "Getriebe GT-300");
    EXPECT_EQ(rowValue("AssembTabelle", "KV-20001", "A", "filename"), assembly);
    EXPECT_GT(linkRows("KV-20001"), 0);
    EXPECT_TRUE(lastUsed(assembly));
    EXPECT_EQ(workbench.Txtfilename->text(), renamed);
    EXPECT_TRUE(main.workbenchShown());
    EXPECT_EQ(checkOuts(), (QStringList{"6|Lager_BG.asm", "1|Lager_BG_2.asm"}));

    // The renamed file gets a key of its own; its save is taken, its close finishes it.
    workbench.TxtDokuBezNeu->setText("KV-20011");
    workbench.TxtRevBezNeu->setText("A");
    workbench.TxtEigenSE[0]->setText("Getriebe GT-400");
    press(QStringLiteral("Speichern"));
    EXPECT_EQ(rowValue("AssembTabelle", "KV-20011", "A", "filename"), renamed);
    EXPECT_EQ(rowValue("AssembTabelle", "KV-20011", "A", "Projekt"), "Getriebe GT-400");
    EXPECT_EQ(rowValue("AssembTabelle", "KV-20001", "A", "Projekt"), "Getriebe GT-300");
    press(QStringLiteral("Schließen"));
    EXPECT_EQ(property(renamed, "ProjectInformation", "Document Number").toString(), "KV-20011");
    EXPECT_TRUE(workbench.Txtfilename->text().isEmpty());
    EXPECT_GT(linkRows("KV-20011"), 0);
    EXPECT_TRUE(lastUsed(renamed));
    EXPECT_EQ(checkOuts(), QStringList{"6|Lager_BG.asm"});
}

}  // namespace
