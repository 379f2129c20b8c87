#include "platform/ui/DataCombo.h"

#include "platform/db/RecordsetListModel.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

namespace ui {

DataCombo::DataCombo(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // A long value shows its start, in the list and in the edit field (showText).
    view()->setTextElideMode(Qt::ElideRight);
    lineEdit()->installEventFilter(this);
    // The combo also activates an entry when typing ends on its text, as it does when the
    // list opens and takes the focus from the edit field: only a choice from the open list
    // is a click on the list.
    connect(this, &QComboBox::activated, this, [this](int row) {
        if (listOpen_)
            clickArea(ComboList, row);
    });
    // The list's window also closes without hidePopup (a box or window coming up closes it
    // directly): its hiding, whatever the cause, ends the open list.
    view()->window()->installEventFilter(this);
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

void DataCombo::clickArea(ComboArea area, int row)
{
    if (area == ComboList && row >= 0 && row < count())
        showText(itemText(row));
    Q_EMIT clicked(area);
}

void DataCombo::showText(const QString& text)
{
    setEditText(text);
    lineEdit()->setCursorPosition(0);
}

void DataCombo::showPopup()
{
    // The opening's own activation has passed once the list holds the focus.
    QComboBox::showPopup();
    listOpen_ = true;
}

bool DataCombo::eventFilter(QObject* watched, QEvent* event)
{
    // A choice from the list is reported right after the list closes.
    if (watched == view()->window() && event->type() == QEvent::Hide)
        QTimer::singleShot(0, this, [this] { listOpen_ = false; });
    // Only the user's own press on the edit field is a click: the combo hands the field
    // events of its own too (a release when it loses the focus).
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonPress && event->spontaneous())
        Q_EMIT clicked(ComboText);
    return QComboBox::eventFilter(watched, event);
}

void DataCombo::mousePressEvent(QMouseEvent* event)
{
    // The edit field covers the text part, so a press on the combo itself is on its button.
    if (event->spontaneous())
        Q_EMIT clicked(ComboButton);
    QComboBox::mousePressEvent(event);
}

}  // namespace ui
