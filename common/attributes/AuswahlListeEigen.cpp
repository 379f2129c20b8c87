#include "common/attributes/AuswahlListeEigen.h"

#include "platform/db/Recordset.h"
#include "platform/db/RecordsetListModel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace attributes {

void bindValueList(QComboBox* list, QLabel* count, std::unique_ptr<db::Recordset> recordset, const QString& column)
{
    count->setText(QString::number(recordset->recordCount()));
    auto* model = new db::RecordsetListModel(column, list);
    recordset->setParent(model);
    model->setRecordset(recordset.release());
    list->setModel(model);  // deletes the list's previous model, which it owns
    list->setCurrentIndex(-1);
}

void AuswahlListeEigen(QComboBox* list, QLabel* count, std::unique_ptr<db::Recordset> recordset,
                       const QString& column)
{
    QString last;
    const int rows = recordset->recordCount();
    if (rows > 0) {
        recordset->moveLast();
        last = recordset->field(column).textOrEmpty();
    }
    bindValueList(list, count, std::move(recordset), column);
    if (last.isEmpty() && rows == 1)
        count->setText(QStringLiteral("0"));
    list->setEditText(last);
    // A value longer than its box shows its beginning, as the user reads it.
    if (QLineEdit* edit = list->lineEdit())
        edit->setCursorPosition(0);
}

}  // namespace attributes
