#pragma once
// How a document's status is shown on the pages and panes: the number in the colour of
// the status and its name in brackets beside it.

#include <QColor>
#include <QString>

class QLabel;

namespace infopages {

struct StatusLook {
    QColor colour;
    QString word;  // "(Verfügbar)" …
};

// The colour and name of a status 0 to 5; any other value looks like 0, "(Verfügbar)" in black.
StatusLook statusLook(int status);
// Writes the status number into number in its colour and its name into word.
void showStatus(QLabel* number, QLabel* word, int status);

}  // namespace infopages
