#include "platform/ui/DataCombo.h"

#include "platform/db/RecordsetListModel.h"

#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace ui {

DataCombo::DataCombo(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    lineEdit()->installEventFilter(this);
    connect(this, &QComboBox::activated, this, [this](int row) { clickArea(ComboList, row); });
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
    setEditText(shown);
}

void DataCombo::setText(const QString& text)
{
    setCurrentIndex(-1);
    setEditText(text);
}

void DataCombo::clickArea(ComboArea area, int row)
{
    if (area == ComboList && row >= 0 && row < count())
        setEditText(itemText(row));
    Q_EMIT clicked(area);
}

bool DataCombo::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease)
        Q_EMIT clicked(ComboText);
    return QComboBox::eventFilter(watched, event);
}

void DataCombo::mousePressEvent(QMouseEvent* event)
{
    // The edit field covers the text part, so a press on the combo itself is on its button.
    Q_EMIT clicked(ComboButton);
    QComboBox::mousePressEvent(event);
}

}  // namespace ui
