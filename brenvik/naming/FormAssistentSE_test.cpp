#include "brenvik/naming/FormAssistentSE.h"

#include "brenvik/startup/BrenvikState.h"
#include "testing/database/DatabaseTest.h"

#include <QComboBox>
#include <QLabel>

namespace {

class FormAssistentSETest : public DatabaseTest {};

TEST_F(FormAssistentSETest, LoadListsTheUsersMainDirectories)
{
    connection.execute("INSERT INTO Ini (Feld1, Feld2, Feld3) VALUES ('mueller', 'Verzeichnisse', '/projekte/2004'), "
                       "('mueller', 'Verzeichnisse', '/projekte/normteile')");
    BrenvikState state;
    state.ui = &ui;
    ui.setProgramName(QStringLiteral("Brenvik"));
    state.DbConnection = connection;
    state.UserName = "mueller";
    FormAssistentSE assistant(state);

    assistant.load();

    EXPECT_EQ(assistant.CbHauptVerz->count(), 2);
    EXPECT_EQ(assistant.CbHauptVerz->itemText(1), "/projekte/normteile");
    EXPECT_EQ(assistant.CbHauptVerz->currentText(), "");
    EXPECT_EQ(assistant.LblAnzHauptVerz->text(), "2");
}

}  // namespace
