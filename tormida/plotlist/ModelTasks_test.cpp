/*
 * Clicks through the model task menu and checks which order kind, page, frames and captions
 * result. The pages are shared between entries, so the second test switches from one to another
 * and looks for leftovers.
 */
#include "tormida/plotlist/OrderPanelTest.h"

namespace {

class ModelTasksTest : public OrderPanelTest {
protected:
    // Puts the model toolbar in place of the drawing toolbar and opens the model list with its
    // list button.
    void openModels()
    {
        bars[0]->hide();
        bars[1]->show();
        bars[1]->click(4);
    }
};

// "Plot" is a kind of the drawing list and has no model entry, so it ends at the translation just
// as an empty kind does.
TEST_F(ModelTasksTest, TheCurrentEntryTakesUpItsKindAndAnUnknownOneTranslates)
{
    openModels();
    const struct {
        const char* current;
        const char* kind;
        int tab;
    } cases[] = {{"SendTo", "SendTo", 2}, {"BOM", "BOM", 0}, {"", "Export", 0}, {"Plot", "Export", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        state.CurrentModelOrderKind = c.current;
        modelTasks[3]->click();
        EXPECT_EQ(state.CurrentModelOrderKind, QString::fromLatin1(c.kind));
        EXPECT_EQ(orderPages->currentIndex(), c.tab);
        EXPECT_TRUE(grids[1]->isHidden());
        EXPECT_FALSE(frames[1]->isHidden());
    }
    EXPECT_EQ(sendOrder->text(), "Versandauftrag");
}

TEST_F(ModelTasksTest, ExtractsThenTranslationEndOnTheTranslationPanel)
{
    openModels();
    // With the second option checked the first is not, so the button must offer the text table.
    tableKinds[1]->setChecked(true);
    modelTasks[5]->click();
    EXPECT_EQ(orderButton->text(), "Auftrag Textabelle");
    EXPECT_FALSE(plotFrames[19]->isHidden());
    EXPECT_EQ(panel->LblKopfOrders[10]->text(), "PC1 / mueller");
    modelTasks[0]->click();
    EXPECT_TRUE(plotFrames[19]->isHidden());
    EXPECT_FALSE(plotFrames[1]->isHidden());
    EXPECT_EQ(orderPages->tabText(0), "Übersetzung");
    EXPECT_FALSE(panel->OpFormatName[1]->isEnabled());
    EXPECT_EQ(state.OutputNameOption, "(1)");

    state.PdfDefaults.PdfFolder.clear();
    // The old text shows whether turning to the page really writes the folder box, even with an
    // empty value.
    pdfFolder->setText("/alt");
    orderPages->setTabVisible(1, true);
    orderPages->setTabText(1, "PDF-Speicher");
    orderPages->setCurrentIndex(1);
    EXPECT_EQ(pdfFolder->text(), "") << "an empty PDF folder shows an empty folder box";
    EXPECT_FALSE(plotFrames[22]->isHidden());
}

}  // namespace
