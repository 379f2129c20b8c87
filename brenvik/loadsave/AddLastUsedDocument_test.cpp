/*
 * Checks the last-used list through its visible results: stored paths, label texts, pictures,
 * toolbar buttons and frame height. Each test adds paths to the fixture's workbench and compares
 * list and labels place by place. The cases cover an empty path, a repeated path, a full list and
 * a file ending without a type of its own.
 */
#include "brenvik/loadsave/AddLastUsedDocument.h"

#include "brenvik/loadsave/LoadSaveTest.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"

#include <QGroupBox>
#include <QToolButton>

namespace {

class AddLastUsedDocumentTest : public LoadSaveTest {
protected:
    void add(const QString& path) { loadsave::AddLastUsedDocument(state, *workbench, path); }
    // QIcon has no comparison of its own, so both sides are rendered to 16 by 16 images and
    // compared by pixels.
    QImage picture(size_t place) const { return workbench->LblLastUsed[place]->icon().pixmap(16, 16).toImage(); }
    QImage listPicture(int number) const { return QIcon(workbench->ImageList[1].value(number - 1)).pixmap(16, 16).toImage(); }
};

TEST_F(AddLastUsedDocumentTest, AnEmptyPathChangesNothing)
{
    add(QString());
    EXPECT_FALSE(workbench->ToolbarBestandA->buttonVisible(10));
    EXPECT_TRUE(state.LastUsedList[0].isEmpty());
}

TEST_F(AddLastUsedDocumentTest, FillsPlacesInOrderAndIgnoresAPathListedAlready)
{
    add(QStringLiteral("/cad/Welle.par"));
    EXPECT_TRUE(workbench->ToolbarBestandA->buttonVisible(10));
    EXPECT_TRUE(workbench->ToolbarBestandA->buttonVisible(11));
    EXPECT_EQ(workbench->FrmArray[16]->height(), ui::twipsToPixels(615));
    // If the repeat were stored, it would take place 1 and push the draft to place 2, which must
    // stay empty.
    add(QStringLiteral("/cad/Welle.par"));
    add(QStringLiteral("/cad/Welle.dft"));
    EXPECT_EQ(state.LastUsedList[0], QStringLiteral("/cad/Welle.par"));
    EXPECT_EQ(state.LastUsedList[1], QStringLiteral("/cad/Welle.dft"));
    EXPECT_TRUE(state.LastUsedList[2].isEmpty());
    EXPECT_EQ(workbench->LblLastUsed[1]->text(), QStringLiteral("Welle.dft"));
    // isHidden reports the label's own hidden state, so the check does not depend on the window
    // being on screen.
    EXPECT_FALSE(workbench->LblLastUsed[1]->isHidden());
    EXPECT_TRUE(workbench->LblLastUsed[2]->isHidden());
    EXPECT_EQ(picture(0), listPicture(1));
    EXPECT_EQ(picture(1), listPicture(2));
    EXPECT_EQ(workbench->FrmArray[16]->height(), ui::twipsToPixels(915));
}

TEST_F(AddLastUsedDocumentTest, ElevenPathsRollTheOldestOut)
{
    const char* const endings[] = {"par", "dft", "asm", "psm", "pwd"};
    // i runs from 0 to 10 and the endings repeat after five, so D0.par drops out, D1.dft becomes
    // first and D10.par last.
    for (int i = 0; i < 11; ++i)
        add(QStringLiteral("/cad/D%1.%2").arg(i).arg(QString::fromUtf8(endings[i % 5])));
    EXPECT_EQ(state.LastUsedList[0], QStringLiteral("/cad/D1.dft"));
    EXPECT_EQ(state.LastUsedList[9], QStringLiteral("/cad/D10.par"));
    EXPECT_EQ(workbench->LblLastUsed[0]->text(), QStringLiteral("D1.dft"));
    EXPECT_EQ(workbench->LblLastUsed[9]->text(), QStringLiteral("D10.par"));
    EXPECT_EQ(picture(0), listPicture(2));
    // After the shift by one, D4 stands in place 3.
    EXPECT_EQ(picture(3), listPicture(5));  // D4.pwd, a weldment
    EXPECT_EQ(picture(9), listPicture(1));
    // Place 9 is the last one filled: 9 * 300 + 615 = 3315.
    EXPECT_EQ(workbench->FrmArray[16]->height(), ui::twipsToPixels(3315));
}

TEST_F(AddLastUsedDocumentTest, AnotherExtensionGetsTheOtherPictureAfterItsMessage)
{
    // The box comes up while the path is being added, so it has to be announced beforehand.
    ui.expectBoxContaining(QStringLiteral("Modul: Fehler"), QStringLiteral("File-Endung txt ist nicht zulässig!"));
    add(QStringLiteral("/cad/Notiz.txt"));
    EXPECT_EQ(picture(0), listPicture(11));
}

}  // namespace
