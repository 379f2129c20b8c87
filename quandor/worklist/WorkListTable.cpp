/*
 * Builds the in-memory list of names and paths, adds rows to it and searches it by a plain scan;
 * two text helpers join paths and build file patterns. The append and the search look the fields
 * up by name, not by position.
 */
#include "quandor/worklist/WorkListTable.h"

#include "platform/db/Recordset.h"

#include <QStringList>

namespace worklist {

std::shared_ptr<db::Recordset> newWorkList()
{
    auto table = std::make_shared<db::Recordset>();
    table->appendField(kFileNameField, db::FieldType::Text);
    table->appendField(kPathField, db::FieldType::Text);
    table->open();
    return table;
}

bool SeekPfadNameZWT(db::Recordset& table, const QString& path, bool checkDouble)
{
    if (table.recordCount() == 0)
        return false;
    // Exactly 50 rows are still searched. From 51 on, an unforced call answers false even for a
    // listed path, so false means "not found or not looked for".
    if (!checkDouble && table.recordCount() > kDuplicateSearchLimit)
        return false;
    const int pathField = table.fieldIndex(kPathField);
    // A match returns from inside the loop, which leaves the table on the found row.
    for (table.moveFirst(); !table.eof(); table.moveNext())
        if (table.text(pathField) == path)
            return true;
    return false;
}

void appendWorkListRow(db::Recordset& table, const QString& name, const QString& path)
{
    table.addNew();
    table.setValue(table.fieldIndex(kFileNameField), name);
    table.setValue(table.fieldIndex(kPathField), path);
    table.update();
}

QString FixDriveBackslash(const QString& folder, const QString& name)
{
    if (folder.endsWith(u'/') || folder.endsWith(u'\\'))
        return folder + name;
    return folder + u'/' + name;
}

QString solidEdgePattern(const SolidEdgeTypes& types)
{
    QStringList pieces;
    const std::pair<bool, const char*> boxes[] = {
        {types.dft, "*.dft"}, {types.par, "*.par"}, {types.asm_, "*.asm"}, {types.psm, "*.psm"}, {types.pwd, "*.pwd"},
    };
    for (const auto& [ticked, piece] : boxes)
        if (ticked)
            pieces.append(QString::fromLatin1(piece));
    return pieces.join(u';');
}

}  // namespace worklist
