#pragma once
// Failures of the database layer: a runtime::Error with the driver as source, a German
// description and a kind that callers test (a duplicate key, a locked row or file, a
// row another user changed, a missing table, …). The numbers are those the programs test.

#include "platform/runtime/Error.h"

namespace db {

class Error : public runtime::Error {
public:
    enum class Kind {
        General,        // any other refusal of the database
        DuplicateKey,   // a row repeats a unique key
        Locked,         // the file or a row is locked by another user
        RowChanged,     // the row was changed or deleted by another user since it was read
        FileMissing,    // no file at the path
        NotADatabase,   // the file is no database
        NoSuchTable,    // the table does not exist
        NoSuchField,    // the recordset or table has no field of that name
        NoCurrentRow,   // BOF or EOF, or the current row was deleted
        InvalidNull,    // Null read where a value is needed
        TypeMismatch,   // a value that the field's type cannot take
        NotUpdatable,   // the recordset cannot write this change
        BadCriteria,    // a Filter, Find or Sort text that cannot be read
        Closed,         // the connection or recordset is not open
    };

    // A failure of the kind, with the driver as source and the kind's number.
    Error(Kind kind, const QString& description);

    // The kind of failure.
    Kind kind() const { return kind_; }

    // The source shown in the error box's source line.
    static QString driverSource();
    // The error number of a kind (0x80004005 for general failures and duplicate keys,
    // 3260 locked, 3197 changed by another user, 3021 no current row, 94 Null, …).
    static int numberOf(Kind kind);

private:
    Kind kind_;
};

}  // namespace db
