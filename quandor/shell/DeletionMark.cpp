/*
 * Changes only the text colour in a copy of the box's palette. The unmarked colour comes from the
 * application palette, so clearing a mark needs no remembered colour.
 */
#include "quandor/shell/DeletionMark.h"

#include <QApplication>
#include <QColor>
#include <QLineEdit>
#include <QPalette>

namespace shell {

void showDeletionMark(QLineEdit& box, bool marked)
{
    box.setReadOnly(marked);
    QPalette colours = box.palette();
    colours.setColor(QPalette::Text, marked ? QColor(0xC0, 0, 0) : QApplication::palette().color(QPalette::Text));
    box.setPalette(colours);
}

}  // namespace shell
