#include "brenvik/loadsave/ShowStatusLabel.h"

#include "brenvik/loadsave/WorkbenchStateTest.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/Twips.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLayout>

namespace {

using ShowStatusLabelTest = WorkbenchStateTest;

TEST_F(ShowStatusLabelTest, CaptionColourLayoutAndHolderFollowStatusEditorAndBorder)
{
    struct Case {
        int16_t label;
        bool border;
        int16_t status;
        const char* editor;
        const char* caption;
        QColor colour;
        bool wide;
        bool held;
    };
    const QColor unchanged(1, 2, 3);
    const Case cases[] = {
        {0, true, 1, "MUELLER", " Status 1", QColor(255, 0, 0), false, false},  // own user in other case
        {0, true, 1, "schmidt", "<schmidt> 'In Arbeit'", QColor(255, 0, 0), true, true},
        {0, true, 1, "", "<> 'In Arbeit'", QColor(255, 0, 0), true, true},       // empty editor counts as other
        {0, false, 3, "schmidt", "", QColor(0, 0, 255), false, false},          // no border: no text
        {0, true, 0, "", "", QColor(0, 0, 0), false, false},                     // no editor: no text
        {0, true, 2, "schmidt", " Status 2", QColor(255, 0, 255), false, false},
        {0, true, 4, "x", " Status 4", QColor(0, 255, 255), false, false},
        {0, true, 5, "x", " Status 5", QColor(0, 128, 128), false, false},
        {0, true, 6, "x", " Status 6", unchanged, false, false},                  // colour kept
        // The replacement part's label never speaks for the workbench's own document.
        {1, true, 1, "schmidt", "<schmidt> 'In Arbeit'", QColor(255, 0, 0), true, false},
        {1, true, 3, "x", " Status 3", QColor(0, 0, 255), false, true},
    };
    FormDozezazAZ& w = workbench();
    w.show();
    for (const Case& c : cases) {
        QLabel* label = w.LblKopfStatus[static_cast<size_t>(c.label)];
        label->setFrameShape(c.border ? QFrame::Box : QFrame::NoFrame);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, unchanged);
        label->setPalette(palette);
        // Label 0 must turn the flag over; label 1 must leave it as it was.
        state.HeldByOtherUser = c.label == 0 ? !c.held : c.held;

        loadsave::ShowStatusLabel(state, w, c.label, c.status, c.editor);

        const QString name = QString("label %1 status %2 editor %3").arg(c.label).arg(c.status).arg(c.editor);
        EXPECT_EQ(label->text(), c.caption) << name.toStdString();
        EXPECT_EQ(label->palette().color(QPalette::WindowText), c.colour) << name.toStdString();
        EXPECT_EQ(state.HeldByOtherUser, c.held) << name.toStdString();
        EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, c.wide ? Qt::AlignLeft : Qt::AlignHCenter)
            << name.toStdString();
        // Both layouts end at the same right edge.
        const int left = c.label == 0 ? (c.wide ? 7050 : 8880) : (c.wide ? 4980 : 6390);
        EXPECT_EQ(label->x(), ui::twipsToPixels(left)) << name.toStdString();
        EXPECT_EQ(label->x() + label->width(), ui::twipsToPixels(left) + ui::twipsToPixels(c.label == 0 ? (c.wide ? 2745 : 915)
                                                                                                      : (c.wide ? 2325 : 915)))
            << name.toStdString();
        if (c.label == 0) {
            // The bar ends where the label begins; its path panel takes what the bar leaves it.
            ui::PanelStatusBar& bar = *w.StatusBarDozezazAZ;
            EXPECT_EQ(bar.width(), ui::twipsToPixels(c.wide ? 7050 : 8880)) << name.toStdString();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            const QLabel& path = *bar.findChildren<QLabel*>(Qt::FindDirectChildrenOnly).constLast();
            EXPECT_EQ(path.geometry().right(), bar.width() - 1 - bar.layout()->contentsMargins().right())
                << name.toStdString();
        }
    }
}

TEST_F(ShowStatusLabelTest, LabelOneLeavesTheStatusBarAndTheHolderFlagAlone)
{
    FormDozezazAZ& w = workbench();
    loadsave::ShowStatusLabel(state, w, 0, 1, "schmidt");
    loadsave::ShowStatusLabel(state, w, 1, 0, "x");
    EXPECT_EQ(w.StatusBarDozezazAZ->width(), ui::twipsToPixels(7050));
    EXPECT_TRUE(state.HeldByOtherUser);
    loadsave::ShowStatusLabel(state, w, 0, 2, "x");
    loadsave::ShowStatusLabel(state, w, 1, 1, "schmidt");
    EXPECT_FALSE(state.HeldByOtherUser);
}

TEST_F(ShowStatusLabelTest, AnUnknownLabelIsReportedAsAStatusColourFailure)
{
    ui.expectBox("Farbe Status", "Fehler beim Einstellen Farbe Status!");
    ui.expectBoxContaining("Fehlermeldung", "LblKopfStatus");
    loadsave::ShowStatusLabel(state, workbench(), 2, 1, "x");
}

}  // namespace
