#include "common/mainwindow/PanelFit.h"

#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/Twips.h"

#include <QFontMetrics>

#include <algorithm>

namespace mainwindow {

int fittingPanelWidth(const ui::PanelStatusBar& bar, const QString& text, int twips)
{
    const QFontMetrics metrics(bar.font());
    // A framed label indents its text by half an "x" and draws its frame on both sides.
    const int pixels = metrics.horizontalAdvance(text) + metrics.horizontalAdvance(QLatin1Char('x')) + 6;
    return std::max(twips, ui::pixelsToTwips(pixels));
}

void setFittingPanel(ui::PanelStatusBar& bar, int index, int twips, const QString& text)
{
    bar.setPanelWidth(index, fittingPanelWidth(bar, text, twips));
    bar.setPanelText(index, text);
}

}  // namespace mainwindow
