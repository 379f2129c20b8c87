#include "tormida/mainwindow/frmMessageForward.h"

#include "platform/runtime/Clock.h"
#include "testing/core/CutTexts.h"
#include "tormida/mainwindow/MainWindowTest.h"
#include "tormida/startup/TormidaState.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

class FinderMessageDialogTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        runtime::Clock::set(QDateTime(QDate(2005, 3, 7), QTime(9, 5)));
        state.SelectedDocument.DokuBez = "KV-1";
        state.SelectedDocument.RevBez = "B";
        state.MessageTitle = "Weiterleiten an schulz";
        state.MessageText = "Bitte prüfen";
    }
    void TearDown() override
    {
        runtime::Clock::reset();
        MainWindowTest::TearDown();
    }
};

TEST_F(FinderMessageDialogTest, TheBannerNamesTheKindByTheEnding)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/cad/Rahmen.pwd", "Schweißteil: KV-1 Rev. B"}, {"/cad/GETRIEBE.ASM", "Baugruppe: KV-1 Rev. B"},
        {"/cad/Welle.dft", "Zeichnung: KV-1 Rev. B"},     {"/cad/Deckel.psm", "Blechteil: KV-1 Rev. B"},
        {"/cad/liste.txt", "Bauteil: KV-1 Rev. B"},
    };
    for (const auto& [file, banner] : cases) {
        state.SelectedDocument.filename = file;
        finder::frmMessageForward dialog(state);
        EXPECT_EQ(dialog.LabelDAZada->text(), banner);
    }
}

TEST_F(FinderMessageDialogTest, AcceptingSignsAndCancellingGivesTheCommentBack)
{
    state.SelectedDocument.filename = "/cad/Welle.par";
    {
        finder::frmMessageForward dialog(state);
        EXPECT_EQ(dialog.TitelMessageForm->text(), "Weiterleiten an schulz");
        EXPECT_EQ(dialog.TxtKommMessageForm->toPlainText(), "<von: mueller am: 07.03.05 09:05>\n");
        dialog.TxtKommMessageForm->appendPlainText("Maße geändert");
        dialog.CmEnde->click();
        EXPECT_TRUE(state.MessageAccepted);
        EXPECT_EQ(state.MessageComment, "<von: mueller am: 07.03.05 09:05>\r\n\r\nMaße geändert\r\n<mueller/>");
    }
    state.MessageComment = "alt";
    state.MessageAccepted = false;
    finder::frmMessageForward dialog(state);
    EXPECT_EQ(state.MessageComment, "alt\r\n<von: mueller am: 07.03.05 09:05>\r\n");
    dialog.CmDelete->click();
    EXPECT_FALSE(state.MessageAccepted);
    EXPECT_EQ(state.MessageComment, "alt");
}

// The dialog shows every text whole for a document with the office's long name, a long
// title and a long comment.
TEST_F(FinderMessageDialogTest, EveryTextShowsWholeWithALongDocumentName)
{
    state.SelectedDocument.DokuBez = "Antriebseinheit_Hauptgetriebe_Zwischenwelle_lang";
    state.SelectedDocument.RevBez = "C";
    state.SelectedDocument.filename = "/srv/Konstruktion/Dokumente und Zeichnungen/Baugruppen/"
                                      "Antriebseinheit_Hauptgetriebe_Rev_C/Antriebseinheit_Hauptgetriebe_Zwischenwelle_lang.par";
    state.MessageTitle = "Weiterleiten an Schulze-Hohenberg (Konstruktion Antriebstechnik)";
    state.MessageComment = "Bitte die Passungen der Zwischenwelle und die Toleranzen der Lagersitze prüfen";
    finder::frmMessageForward dialog(state);
    dialog.show();
    EXPECT_EQ(testing_layout::cutTextReport(dialog), "");
}

}  // namespace
