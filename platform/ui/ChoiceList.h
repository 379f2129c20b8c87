#pragma once
// A drop-down list without an edit field: its text is always one of its entries (or
// empty), so a text set by the program must be one of them too.

#include <QComboBox>
#include <QString>
#include <QStringList>

namespace ui {

class ChoiceList : public QComboBox {
    Q_OBJECT

public:
    explicit ChoiceList(QWidget* parent = nullptr);

    // The entry shown; empty when none is chosen.
    QString text() const { return currentText(); }
    // Chooses the entry equal to text (exactly); false, with the choice unchanged, when
    // there is none. The empty text clears the choice.
    bool setText(const QString& text);
    // The entries in order.
    QStringList entries() const;
};

}  // namespace ui
