/*
 * Sets up the table model with one column, captioned by the field's name.
 */
#include "platform/db/RecordsetListModel.h"

namespace db {

RecordsetListModel::RecordsetListModel(const QString& listField, QObject* parent) : RecordsetTableModel(parent)
{
    setColumns({{listField, listField, false}});
}

}  // namespace db
