#pragma once
// A list model over one field of a recordset, for the combo and list boxes bound to
// recordsets: one entry per row shown, the field's text as the entry.

#include "platform/db/RecordsetTableModel.h"

namespace db {

class RecordsetListModel : public RecordsetTableModel {
    Q_OBJECT

public:
    // A list of the field's values (set the recordset with setRecordset()).
    explicit RecordsetListModel(const QString& listField, QObject* parent = nullptr);
};

}  // namespace db
