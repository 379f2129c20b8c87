/*
 * Creates a progress bar that its Qt parent owns and deletes.
 */
#include "quandor/shell/ProgressBars.h"

#include <QProgressBar>

namespace shell {

QProgressBar* newProgressBar(QWidget* parent)
{
    auto* bar = new QProgressBar(parent);
    bar->setTextVisible(false);
    return bar;
}

}  // namespace shell
