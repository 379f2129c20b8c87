/*
 * Looks up a status in a table of colours and words and writes the result into a pair of labels.
 */
#include "tormida/infopages/StatusDisplay.h"

#include <QLabel>

#include <array>

namespace infopages {

StatusLook statusLook(int status)
{
    static const std::array<StatusLook, 6> looks{{{QColor(0, 0, 0), QStringLiteral("(Verfügbar)")},
                                                  {QColor(255, 0, 0), QStringLiteral("(In Arbeit)")},
                                                  {QColor(255, 0, 255), QStringLiteral("(Wird geprüft)")},
                                                  {QColor(0, 0, 255), QStringLiteral("(Freigegeben)")},
                                                  {QColor(0, 255, 255), QStringLiteral("(Festgeschr.)")},
                                                  {QColor(0, 128, 128), QStringLiteral("(Ungültig)")}}};
    // The range is checked before the cast, as −1 would become a huge index. showStatus still
    // prints the number it was given, so 7 appears as a black "7" beside "(Verfügbar)".
    return status >= 0 && status < 6 ? looks[size_t(status)] : looks[0];
}

void showStatus(QLabel* number, QLabel* word, int status)
{
    const StatusLook look = statusLook(status);
    number->setText(QString::number(status));
    // Works on a copy of the label's palette, so its other colours stay.
    QPalette palette = number->palette();
    palette.setColor(QPalette::WindowText, look.colour);
    number->setPalette(palette);
    word->setText(look.word);
}

}  // namespace infopages
