#pragma once
// An editable combo box over one field of a recordset: it lists the field's values and
// keeps the recordset alive until it is bound anew. Its click reports which part gave the
// text (ComboChoice), so that a handler can ignore the drop-down button.

#include "platform/ui/ComboChoice.h"

#include <QComboBox>
#include <QString>

#include <memory>

namespace db {
class Recordset;
}

namespace ui {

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

Q_SIGNALS:
    // The user clicked a part of the combo or gave it a text (ComboChoice tells which).
    void clicked(int area);

private:
    // Tells the user's click: an entry chosen is first shown from its start.
    void clickArea(ComboArea area);
    // The text in the edit field, scrolled to its start.
    void showText(const QString& text);

    std::shared_ptr<db::Recordset> rows_;
};

}  // namespace ui
