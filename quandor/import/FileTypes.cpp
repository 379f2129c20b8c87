/*
 * Turns a file's extension into its type flags and type code, and from these picks the target
 * table, the run counter to raise and the change-time row to stamp. The public functions share
 * classify, so flags and code come from the same lookup. The counters are arrays whose positions
 * stand for the types, and the order has to agree wherever they are filled or read.
 */
#include "quandor/import/FileTypes.h"

#include "common/records/DocumentTables.h"
#include "common/records/DocumentTypes.h"
#include "common/settings/ChangeTimeSignal.h"
#include "common/startup/Failure.h"
#include "platform/ui/Ui.h"
#include "quandor/import/EventLog.h"
#include "quandor/import/EventProtocol.h"
#include "quandor/import/RunReports.h"

namespace dbimport {

namespace file_types {

// The flag of each type code.
bool TypeFlags::*flagOf(int docType)
{
    // The result is a pointer to a member, not a flag's value, so classify can set the flag in
    // whichever TypeFlags it was given. A code without a flag yields nullptr.
    switch (docType) {
    case records::kDocTypePart:
        return &TypeFlags::IsPart;
    case records::kDocTypeDraft:
        return &TypeFlags::IsDraft;
    case records::kDocTypeAssemb:
        return &TypeFlags::IsAssembly;
    case records::kDocTypeSheetM:
        return &TypeFlags::IsSheetMetal;
    case records::kDocTypeWeld:
        return &TypeFlags::IsWeldment;
    default:
        return nullptr;
    }
}

// Sets the flag and docType of path's type; its type code, 0 for no file type.
int classify(const QString& path, TypeFlags& flags, int& docType)
{
    // Clearing first removes what the previous file left and keeps at most one flag set. docType
    // has no such reset and keeps the caller's value when no flag matches.
    flags = TypeFlags{};
    const int type = records::FileFormatFromExtension(path);
    if (bool TypeFlags::*flag = flagOf(type)) {
        flags.*flag = true;
        docType = type;
    }
    return type;
}

}  // namespace file_types

void SetFileTypeFlags(const QString& path, TypeFlags& flags, int& docType)
{
    file_types::classify(path, flags, docType);
}

bool TableOfExtension(const QString& path, SaveTable target, QString& table, TypeFlags& flags, int& docType)
{
    // Classification comes before the choice of table, so a drawing refused by special table 1 or
    // 2 still leaves its flag and docType set.
    const int type = file_types::classify(path, flags, docType);
    if (type == records::kDocTypeNone)
        return false;
    switch (target) {
    case SaveTable::Special1:
        if (flags.IsDraft)
            return false;
        table = records::kSTbl1Tabelle;
        return true;
    case SaveTable::Special2:
        if (flags.IsDraft)
            return false;
        table = records::kSTbl2Tabelle;
        return true;
    case SaveTable::Special3:
        table = records::kSTbl3Tabelle;
        return true;
    case SaveTable::Standard:
        break;
    }
    table = records::documentTableOf(type);
    return true;
}

void countFileType(const TypeFlags& flags, worklist::TypeCounts& counters)
{
    // The order here is the index order of TypeCounts, and there must be at least as many entries
    // as counters, since the loop runs to counters.size().
    const bool set[] = {flags.IsPart, flags.IsDraft, flags.IsAssembly, flags.IsSheetMetal, flags.IsWeldment};
    for (size_t index = 0; index < counters.size(); ++index)
        if (set[index])
            ++counters[index];
}

void CountEditedFileType(const QString& path, TypeFlags& flags, int& docType, worklist::TypeCounts& edited)
{
    SetFileTypeFlags(path, flags, docType);
    countFileType(flags, edited);
}

void WriteChangeTimes(const db::Connection& connection, const worklist::TypeCounts& counts, EventLog& log)
{
    // counts[i] belongs to kCountedDocTypes[i]: counts of 2, 0, 1, 0, 0 stamp the first and third
    // types once each, however many files were counted.
    for (size_t i = 0; i < counts.size(); ++i)
        if (counts[i] > 0)
            WriteChangeTime(connection, records::changeTimeWordOf(worklist::kCountedDocTypes[i]), log);
}

void WriteChangeTime(const db::Connection& connection, const QString& typeWord, EventLog& log)
{
    try {
        settings::writeChangeTime(connection, typeWord);
    } catch (const std::exception& caught) {
        // The exception ends here as a report and is not thrown on, so the caller does not learn
        // of the failure through a return value.
        const QString text = QStringLiteral("Fehler beim Eintrag Änderungszeit in 'Ini' der DB!");
        ReportStepFailure(log, QStringLiteral("Eintrag Änderungszeit in 'Ini' der DB"), text, errorOfStep(log, caught),
                          WarningBox::Always);
    }
}

}  // namespace dbimport
