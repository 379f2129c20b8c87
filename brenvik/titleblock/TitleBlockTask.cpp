/*
 * Adds two controls to the workbench's title-block frame and runs the command behind them. A click
 * passes through three stages: the chosen table is compared with the drawing's standard, the
 * active document is checked against the shown one, and then the window is rearranged and the
 * drawing filled. A refusal in the first two stages returns before the task frame changes or the
 * main window is minimised. The object belongs to the form as a child, which is also how it is
 * found again.
 */
#include "brenvik/titleblock/TitleBlockTask.h"

#include "brenvik/startup/BrenvikState.h"
#include "brenvik/titleblock/TimeStamp.h"
#include "brenvik/titleblock/TitleBlockFiller.h"
#include "brenvik/workbench/ActiveDocumentGuard.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/startup/Failure.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <exception>

namespace titleblock {

namespace titleblocktask {

constexpr int kTaskMenuButton = 5;  // "Auswahl" of the workbench's top toolbar

}  // namespace titleblocktask

// The form must have built its frames, toolbars and buttons before this runs, since the
// constructor places controls in FrmArray[28] and connects to existing ones. Passing the form as
// the QObject parent ties the lifetime of the task to it.
TitleBlockTask::TitleBlockTask(BrenvikState& state, FormDozezazAZ& form) : QObject(&form), state_(state), form_(form)
{
    // Both sit in the frame "Beschriften" below its two options.
    QGroupBox* frame = form_.FrmArray[28];
    ChTextBox = new QCheckBox(QStringLiteral("Textbox immer erstellen."), frame);
    ChTextBox->setToolTip(QStringLiteral("Auch ohne Text wird Textbox erstellt"));
    ChTextBox->setGeometry(ui::twipsRect(120, 1080, 2250, 300));
    ChTextBox->adjustSize();
    // Widens the frame when the check box with its 120 twips margin would not fit, and never
    // narrows it. It has to follow adjustSize, which sets the final width of the box.
    frame->setFixedWidth(std::max(frame->width(), ChTextBox->geometry().right() + ui::twipsToPixels(120)));
    CmSchriftkopf = new QPushButton(QStringLiteral("Beschriften"), frame);
    CmSchriftkopf->setToolTip(QStringLiteral("Ausfüllen Schriftkopf"));
    CmSchriftkopf->setGeometry(ui::twipsRect(120, 1500, 2160, 375));
    // Qt leaves a child hidden when it is added to a parent that is already visible, so both are
    // shown explicitly.
    ChTextBox->show();
    CmSchriftkopf->show();
    connect(CmSchriftkopf, &QPushButton::clicked, this, [this] { CmSchriftkopf_Click(); });
    connect(form_.CmChangeAutor, &QPushButton::clicked, this, [this] { CmChangeAutor_Click(state_, form_); });
    connect(form_.tlbSchriftkopf, &ui::ToolBar::buttonClicked, this, [this](int index) { tlbSchriftkopf_ButtonClick(index); });
}

void TitleBlockTask::CmSchriftkopf_Click()
{
    try {
        FillOptions options;
        options.OnlyRevisionLine = form_.optSKOnlyRev[1]->isChecked();
        options.AlwaysCreateTextBox = ChTextBox->isChecked();
        QString chosen;
        // Stops at the first checked option; the index is zero-based, so option 0 gives
        // Schriftkopf01 and option 5 gives Schriftkopf06.
        for (size_t i = 0; i < form_.optSKInhalt.size() && chosen.isEmpty(); ++i)
            if (form_.optSKInhalt[i]->isChecked())
                chosen = QStringLiteral("Schriftkopf0%1").arg(i + 1);
        // A confirmed choice is stored in the form before the document check, so it stays in force
        // even if that check then refuses. A later click on the same table passes without the
        // question.
        if (chosen != form_.TitleBlockTableName) {
            state_.ui->focus(&form_);
            if (!state_.ui->askYesNo(
                    QStringLiteral("Schriftkopf ausfüllen"),
                    QStringLiteral("Sie haben eine andere Schriftkopftabelle gewählt, als den in der\r\n"
                                   "Tabelle Blattformat eingetragenen Standard '")
                        + form_.TitleBlockTableName + QStringLiteral("'!\r\n\r\nMöchten Sie fortfahren?\r\n\r\n")))
                return;
            form_.TitleBlockTableName = chosen;
        }
        // The boxes go onto the drawing the workbench shows, never onto another active one.
        const std::shared_ptr<cad::Document> drawing = workbench::ShownActiveDocument(state_, form_);
        // The guard has already told the user why, so nothing more is shown here.
        if (!drawing)
            return;
        form_.ShowTaskFrame(QStringLiteral("InfoBestand"));
        state_.ui->setMinimized(state_.MainWindow, true);
        ZeichenKopf(state_, form_, *drawing, options);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, &form_, QStringLiteral("Schriftkopf ausfüllen"),
                               QStringLiteral("Fehler beim Schriftkopf ausfüllen!"), caught);
    }
}

void TitleBlockTask::tlbSchriftkopf_ButtonClick(int index)
{
    using namespace titleblocktask;
    // The button is recognised by its caption, not by its index, so changing the caption on the
    // toolbar disables the way back unless this text follows.
    if (form_.tlbSchriftkopf->caption(index) != QStringLiteral("Verlassen"))
        return;
    form_.ToolbarBestandTop->setStyle(kTaskMenuButton, ui::ButtonStyle::DropDown);
    form_.ToolbarBestandTop->setValue(kTaskMenuButton, false);
    form_.FrmArray[19]->hide();
    form_.ShowTaskFrame(QStringLiteral("InfoBestand"));
}

// Works because the constructor makes the task a direct child of the form; a task given another
// parent would not be found.
TitleBlockTask* TitleBlockTask::of(FormDozezazAZ& workbench)
{
    return workbench.findChild<TitleBlockTask*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace titleblock
