#include "brenvik/workbench/FormDozezazAZ.h"

#include "brenvik/startup/AttachSolidEdge.h"
#include "brenvik/startup/BrenvikState.h"
#include "common/startup/ForwardUserList.h"
#include "testing/database/DatabaseTest.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QToolButton>

#include <memory>

namespace {

class FormDozezazAZTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        state.ui = &ui;
        ui.setProgramName(QStringLiteral("Brenvik"));
        state.DbConnection = connection;
    }

    BrenvikState state;
};

TEST_F(FormDozezazAZTest, LoadedWorkbenchOffersItsDrawingFrameOptionUntilItGoes)
{
    auto workbench = std::make_unique<FormDozezazAZ>(state);
    workbench->load();
    workbench->show();
    EXPECT_TRUE(state.WorkbenchShown);
    EXPECT_EQ(workbench->FrmSaveImg[8]->title(), "Zeichnungsrahmen");

    startup::AttachSolidEdge(state);
    EXPECT_FALSE(workbench->FrmSaveImg[8]->isVisible());

    workbench.reset();
    EXPECT_EQ(state.DrawingFrameOption, nullptr);
    startup::AttachSolidEdge(state);
}

TEST_F(FormDozezazAZTest, ForwardingChoiceListsTheUsersWithTheirSymbol)
{
    connection.execute("INSERT INTO Ini (Feld1, Feld2) VALUES ('mueller', 'Berechtigung'), ('!KV_Ini', 'WriteDB')");
    FormDozezazAZ workbench(state);
    workbench.load();
    workbench.show();

    startup::FillForwardUserList(state.DbConnection, *state.ui, state.MainWindow, workbench.forwardUserControls());

    EXPECT_TRUE(workbench.LblUser[0]->isVisible());
    EXPECT_EQ(workbench.LblUser[0]->text(), "mueller");
    EXPECT_EQ(workbench.LblUser[0]->icon().pixmap(16, 16).toImage(),
              workbench.ImageList[7].constFirst().toImage());
    EXPECT_FALSE(workbench.LblUser[1]->isVisible());
}

TEST_F(FormDozezazAZTest, ADeletedDocumentStaysAsANewEntryUnderItsKey)
{
    struct Case {
        const char* storedKey;  // the row's key; the row lies under the document's path
        bool deleted;
    };
    const Case cases[] = {{"Welle", true}, {"Welle-alt", true}, {nullptr, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedKey ? c.storedKey : "no row");
        connection.execute("DELETE FROM PartTabelle");
        if (c.storedKey)
            connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez, Dateiname, filename) VALUES (?, 'A', "
                               "'Welle-A.par', '/mnt/cad/Welle-A.par')",
                               {QString::fromUtf8(c.storedKey)});
        FormDozezazAZ workbench(state);
        workbench.load();
        state.CurrentTableName = "PartTabelle";
        state.CurrentDocument.DokuBez = "Welle";
        state.CurrentDocument.RevBez = "A";
        state.CurrentDocument.Dateiname = "Welle-A.par";
        state.CurrentDocument.filename = "/mnt/cad/Welle-A.par";
        state.DocumentInDatabase = true;
        workbench.ChDokuEqualDatei->setChecked(true);
        workbench.ChDokuEqualDatei->setEnabled(false);
        if (!c.deleted)
            ui.queueAnswer(ui::Answer::Ok);

        workbench.DeleteDocumentRecord();

        EXPECT_EQ(workbench.TxtDokuBezNeu->text(), c.deleted ? "Welle" : "");
        EXPECT_EQ(workbench.TxtRevBezNeu->text(), c.deleted ? "A" : "");
        EXPECT_EQ(state.DocumentInDatabase, !c.deleted);
        EXPECT_EQ(workbench.ChDokuEqualDatei->isChecked(), !c.deleted);
        EXPECT_EQ(workbench.ChDokuEqualDatei->isEnabled(), c.deleted);
        if (c.deleted)
            EXPECT_TRUE(noFurtherBoxes());
        else
            EXPECT_TRUE(boxShownContaining("DozezazAZ: Fehler", "Dokument wurde in der Datenbank nicht gefunden!"));
        EXPECT_EQ(connection.execute("DELETE FROM PartTabelle"), 0);
    }
}

}  // namespace
