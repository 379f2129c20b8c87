#pragma once
// The user-defined-property filter: the documents of a table whose user-defined
// properties meet the name/value pairs of the table's slots and the additional values,
// collected into a result list without a connection (42 document columns).

#include <QString>

#include <memory>

namespace db {
class Connection;
class Recordset;
}

namespace filterengine {

struct FilterModel;
struct UserDefFilterRecord;

// The user-defined-property table of a table (DocTableIndex): "PartTabelleBenutzDef" ….
QString userDefTableOf(int tableIndex);

// A new, empty, open result list with the 42 columns in variable.
void CreateUserDefRecordset(FilterModel& model, std::shared_ptr<db::Recordset>& variable);

// Whether a stored value meets a wanted value of a pair: "*" meets all; a value of up to
// 31 characters is met by "*text*" when it contains text (letter case counts), by "text*"
// when it begins with text in any case, and otherwise when equal in any case; a longer
// value whose file-name part begins with "Versand" is also met by "*" + that part + "*".
// Where a wanted value is read as a pattern, "?" stands for one character, "#" for one
// digit, "[list]" and "[!list]" for one character in or not in the list, letters in case.
bool userDefValueMeets(const QString& wanted, const QString& stored);

// Appends to result, once each and in key order, the documents of the model's current
// table whose rows of userDefTable meet every pair of the table's slots (element 1 the
// name, element 2 the wanted value) and the additional values, and whose document row's
// Status meets rightsAndClause (" AND (…)", "" for every state); keys ignore letter case. Nothing is done when the first slot names no property. A failure shows its box
// and the module's error box; the documents appended before it stay.
void FilterByUserDefProperties(FilterModel& model, const db::Connection& connection, const QString& rightsAndClause,
                               const QString& userDefTable, db::Recordset& result,
                               const UserDefFilterRecord& extras);

// The additional values emptied.
void ResetUserDefFilter(UserDefFilterRecord& record);

}  // namespace filterengine
