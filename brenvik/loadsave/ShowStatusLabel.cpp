#include "brenvik/loadsave/ShowStatusLabel.h"

#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/startup/Failure.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/Twips.h"

#include <QColor>
#include <QLabel>

#include <exception>
#include <stdexcept>

namespace showstatuslabel {

// Left and width of a label in the wide and the narrow layout, in twips; both end at the
// same right edge.
struct LabelPlace {
    int left;
    int width;
};
constexpr LabelPlace kWide[] = {{7050, 2745}, {4980, 2325}};
constexpr LabelPlace kNarrow[] = {{8880, 915}, {6390, 915}};
// Width of the status bar beside label 0 in each layout; its path panel takes what the
// bar leaves it beside the others (set up with the bar).
constexpr int kBarWide = 7050;
constexpr int kBarNarrow = 8880;

// Colours 0, 12, 13, 9, 11 and 3 of the classic palette, by status.
const QColor kStatusColours[] = {QColor(0, 0, 0),     QColor(255, 0, 0),   QColor(255, 0, 255),
                                 QColor(0, 0, 255),   QColor(0, 255, 255), QColor(0, 128, 128)};

void place(FormDozezazAZ& workbench, size_t index, bool wide)
{
    QLabel* label = workbench.LblKopfStatus[index];
    const LabelPlace spot = wide ? kWide[index] : kNarrow[index];
    label->setGeometry(ui::twipsToPixels(spot.left), label->y(), ui::twipsToPixels(spot.width), label->height());
    if (index != 0)
        return;
    ui::PanelStatusBar* bar = workbench.StatusBarDozezazAZ;
    bar->setGeometry(bar->x(), bar->y(), ui::twipsToPixels(wide ? kBarWide : kBarNarrow), bar->height());
}

void show(BrenvikState& state, FormDozezazAZ& workbench, int16_t labelIndex, int16_t status, const QString& editor)
{
    if (labelIndex != 0 && labelIndex != 1)
        throw std::out_of_range("LblKopfStatus: Index außerhalb des gültigen Bereichs");
    const auto index = static_cast<size_t>(labelIndex);
    QLabel* label = workbench.LblKopfStatus[index];
    const bool heldByOther = status == 1 && editor.toUpper() != state.UserName.toUpper();
    // The flag tells of the workbench's own document only; label 1 shows the replacement part.
    if (index == 0)
        state.HeldByOtherUser = heldByOther;
    if (heldByOther) {
        label->setText(QLatin1Char('<') + editor + QStringLiteral("> 'In Arbeit'"));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        place(workbench, index, true);
    } else {
        if (status == 1)
            label->setText(QStringLiteral(" Status 1"));
        else if (editor.isEmpty() || label->frameShape() == QFrame::NoFrame)
            label->setText(QString());
        else
            label->setText(QStringLiteral(" Status ") + QString::number(status));
        label->setAlignment(Qt::AlignCenter);
        place(workbench, index, false);
        label->raise();
    }
    if (status >= 0 && status < static_cast<int16_t>(std::size(kStatusColours))) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, kStatusColours[status]);
        label->setPalette(palette);
    }
}

}  // namespace showstatuslabel

namespace loadsave {

void ShowStatusLabel(BrenvikState& state, FormDozezazAZ& workbench, int16_t labelIndex, int16_t status,
                     const QString& editor)
{
    try {
        showstatuslabel::show(state, workbench, labelIndex, status, editor);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, nullptr, QStringLiteral("Farbe Status"),
                               QStringLiteral("Fehler beim Einstellen Farbe Status!"), caught);
    }
}

}  // namespace loadsave
