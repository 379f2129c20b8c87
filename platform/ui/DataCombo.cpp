#include "platform/ui/DataCombo.h"

#include "platform/db/RecordsetListModel.h"

#include <QAbstractItemView>
#include <QLineEdit>

namespace ui {

DataCombo::DataCombo(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // A long value shows its start, in the list and in the edit field (showText).
    view()->setTextElideMode(Qt::ElideRight);
    ComboChoice& choice = ComboChoice::of(*this);
    connect(&choice, &ComboChoice::clicked, this, [this](int area) { clickArea(ComboArea(area)); });
}

DataCombo::~DataCombo() = default;

void DataCombo::bind(std::shared_ptr<db::Recordset> rows, const QString& listField)
{
    const QString shown = currentText();
    // The combo deletes the model it held before, which it owns.
    auto* model = new db::RecordsetListModel(listField, this);
    model->setRecordset(rows.get());
    setModel(model);
    rows_ = std::move(rows);
    setCurrentIndex(-1);
    showText(shown);
}

void DataCombo::setText(const QString& text)
{
    setCurrentIndex(-1);
    showText(text);
}

void DataCombo::clickArea(ComboArea area)
{
    if (area == ComboList && currentIndex() >= 0)
        showText(itemText(currentIndex()));
    Q_EMIT clicked(area);
}

void DataCombo::showText(const QString& text)
{
    setEditText(text);
    lineEdit()->setCursorPosition(0);
}

}  // namespace ui
