#include "brenvik/workbench/FormDozezazAZ.h"

#include "brenvik/startup/AttachSolidEdge.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/startup/ForwardUserList.h"
#include "testing/database/DatabaseTest.h"

#include <QGroupBox>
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

    startup::FillForwardUserList(state, workbench.forwardUserControls());

    EXPECT_TRUE(workbench.LblUser[0]->isVisible());
    EXPECT_EQ(workbench.LblUser[0]->text(), "mueller");
    EXPECT_EQ(workbench.LblUser[0]->icon().pixmap(16, 16).toImage(),
              workbench.ImageList[7].constFirst().toImage());
    EXPECT_FALSE(workbench.LblUser[1]->isVisible());
}

}  // namespace
