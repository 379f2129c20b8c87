/*
 * Maps a recordset's shown rows and chosen fields onto Qt's model calls. Column names are resolved
 * into field indexes at each reset, and an empty index list stands for nothing to show, which the
 * counts, cell reads and change signals test before they touch the recordset. The recordset's
 * paired before and after signals drive Qt's begin and end calls, so views follow rows as they
 * come and go. Edits go back through the recordset, whose errors leave as a signal.
 */
#include "platform/db/RecordsetTableModel.h"

#include "platform/db/Error.h"

namespace db {

RecordsetTableModel::RecordsetTableModel(QObject* parent) : QAbstractTableModel(parent)
{
}

void RecordsetTableModel::setRecordset(Recordset* recordset)
{
    // The former recordset must be cut off first, or its later signals would begin and end changes
    // for rows no longer shown.
    if (recordset_)
        disconnect(recordset_, nullptr, this, nullptr);
    beginResetModel();
    recordset_ = recordset;
    // Without field indexes the model reports no rows, so the new recordset is not read until
    // reset() has resolved its fields.
    fields_.clear();
    endResetModel();
    if (!recordset)
        return;
    connect(recordset, &Recordset::aboutToReset, this, [this] {
        changingRows_ = true;
        beginResetModel();
    });
    connect(recordset, &Recordset::rowsReset, this, [this] {
        // A missing field is only remembered here: a throw before endResetModel() would leave the
        // reset open.
        missingField_ = resolveFields();
        endResetModel();
        changingRows_ = false;
    });
    connect(recordset, &Recordset::destroyed, this, [this] { setRecordset(nullptr); });
    connect(recordset, &Recordset::rowAboutToBeInserted, this, [this](int row) {
        changingRows_ = true;
        beginInsertRows(QModelIndex(), row, row);
    });
    connect(recordset, &Recordset::rowInserted, this, [this] {
        endInsertRows();
        changingRows_ = false;
    });
    connect(recordset, &Recordset::rowsAboutToBeRemoved, this, [this](int first, int last) {
        changingRows_ = true;
        beginRemoveRows(QModelIndex(), first, last);
    });
    connect(recordset, &Recordset::rowsRemoved, this, [this] {
        endRemoveRows();
        changingRows_ = false;
    });
    connect(recordset, &Recordset::rowChanged, this, [this](int row) {
        // With no fields the last column would be -1, so there is no range to report.
        if (row >= 0 && !fields_.isEmpty())
            Q_EMIT dataChanged(index(row, 0), index(row, int(fields_.size()) - 1));
    });
    reset();
    requireFields();
}

void RecordsetTableModel::setColumns(const QList<Column>& columns)
{
    // The new columns stay set even when requireFields() throws; the model then shows nothing.
    columns_ = columns;
    allFields_ = false;
    reset();
    requireFields();
}

QString RecordsetTableModel::resolveFields()
{
    fields_.clear();
    if (!recordset_ || !recordset_->isOpen())
        return {};
    if (allFields_) {
        // Rebuilt at each reset, as the recordset may have been reopened with other fields.
        columns_.clear();
        for (int f = 0; f < recordset_->fieldCount(); ++f)
            columns_.append({recordset_->fieldName(f), recordset_->fieldName(f), false});
    }
    for (const Column& column : columns_) {
        const int field = recordset_->fieldIndex(column.field);
        if (field < 0) {
            fields_.clear();
            return column.field;
        }
        fields_.append(field);
    }
    return {};
}

void RecordsetTableModel::reset()
{
    beginResetModel();
    missingField_ = resolveFields();
    endResetModel();
}

void RecordsetTableModel::requireFields() const
{
    if (!missingField_.isEmpty())
        throw Error(Error::Kind::NoSuchField,
                    QStringLiteral("Die Spalte '%1' hat kein Feld in der Datensatzgruppe.").arg(missingField_));
}

int RecordsetTableModel::rowCount(const QModelIndex& parent) const
{
    // An empty field list also covers a null or closed recordset, so the pointer is not followed
    // then.
    return parent.isValid() || fields_.isEmpty() ? 0 : recordset_->recordCount();
}

int RecordsetTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(fields_.size());
}

QVariant RecordsetTableModel::data(const QModelIndex& index, int role) const
{
    // The row is compared with the current count because an index may outlive its row, for
    // instance after a filter.
    if (!index.isValid() || fields_.isEmpty() || index.row() >= recordset_->recordCount())
        return {};
    const int field = fields_.at(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return recordset_->textAt(index.row(), field);
    case Qt::EditRole:
        return recordset_->valueAt(index.row(), field);
    case Qt::TextAlignmentRole: {
        const FieldType type = recordset_->fieldType(field);
        const bool right = type == FieldType::Integer || type == FieldType::Double || type == FieldType::DateTime;
        return QVariant::fromValue(Qt::AlignVCenter | (right ? Qt::AlignRight : Qt::AlignLeft));
    }
    default:
        return {};
    }
}

QVariant RecordsetTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columns_.size())
        return columns_.at(section).caption;
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags RecordsetTableModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    if (index.isValid() && columns_.at(index.column()).editable && recordset_->isUpdatable())
        result |= Qt::ItemIsEditable;
    return result;
}

bool RecordsetTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    // Positions count from 1, so model row 1 is position 2. Moving and storing share one handler,
    // so either failure ends in writeFailed and false, not in an exception passing through the
    // view.
    try {
        // Moving stores another row's pending change; when that fails, it stays pending.
        if (recordset_->currentIndex() != index.row())
            recordset_->setAbsolutePosition(index.row() + 1);
        recordset_->setValueAndUpdate(fields_.at(index.column()), value);
        return true;
    } catch (const Error& error) {
        Q_EMIT writeFailed(error.number(), error.source(), error.description());
        return false;
    }
}

}  // namespace db
