#pragma once
// An editable combo box over one field of a recordset: it lists the field's values and
// keeps the recordset alive until it is bound anew. Its click reports which part was
// hit, so that a handler can ignore the drop-down button.

#include <QComboBox>
#include <QString>

#include <memory>

namespace db {
class Recordset;
}

namespace ui {

// The part of a data combo a click hit.
enum ComboArea { ComboButton = 0, ComboText = 1, ComboList = 2 };

class DataCombo : public QComboBox {
    Q_OBJECT

public:
    explicit DataCombo(QWidget* parent = nullptr);
    ~DataCombo() override;

    // Lists the field of rows (null: nothing); the text shown stays as it was.
    void bind(std::shared_ptr<db::Recordset> rows, const QString& listField);
    // The recordset listed (null when none).
    db::Recordset* recordset() const { return rows_.get(); }
    // The text shown.
    QString text() const { return currentText(); }
    // Shows a text without choosing an entry.
    void setText(const QString& text);
    // The user's click on a part: a list click first shows the entry at that row.
    void clickArea(ComboArea area, int row = -1);
    // The list opened by the user.
    void showPopup() override;

Q_SIGNALS:
    // The user clicked a part of the combo.
    void clicked(int area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // The text in the edit field, scrolled to its start.
    void showText(const QString& text);

    std::shared_ptr<db::Recordset> rows_;
    bool listOpen_ = false;  // the list is open, or its window was hidden by the choice in hand
};

}  // namespace ui
