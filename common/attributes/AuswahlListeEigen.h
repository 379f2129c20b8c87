#pragma once
// Binding of a property value list: a combo box over one column of a recordset, with the
// number of its values in a label beside it.

#include <QString>

#include <memory>

class QComboBox;
class QLabel;
namespace db { class Recordset; }

namespace attributes {

// Binds recordset to list showing column, writes the row count into count ("0" when the
// single row is empty) and shows the last row's value (empty for Null or no rows) as the
// list's text. The list keeps the recordset until it is bound again.
void AuswahlListeEigen(QComboBox* list, QLabel* count, std::unique_ptr<db::Recordset> recordset,
                       const QString& column);

// Binds recordset to list showing column without preselection, the row count unchanged
// in count; the list keeps the recordset until it is bound again.
void bindValueList(QComboBox* list, QLabel* count, std::unique_ptr<db::Recordset> recordset, const QString& column);

}  // namespace attributes
