#include "quandor/import/FileTypes.h"

#include "common/records/DocumentTables.h"
#include "common/settings/ChangeTimeSignal.h"
#include "common/startup/Failure.h"
#include "platform/ui/Ui.h"
#include "quandor/import/EventLog.h"
#include "quandor/import/EventProtocol.h"

namespace dbimport {

namespace file_types {

struct KnownType {
    const char* extension;
    bool TypeFlags::*flag;
    int docType;
    const QString* standardTable;
};

// The five extensions in the order the classifiers compare them.
const KnownType kKnownTypes[] = {
    {"par", &TypeFlags::IsPart, records::kDocTypePart, &records::kPartTabelle},
    {"psm", &TypeFlags::IsSheetMetal, records::kDocTypeSheetM, &records::kSheetMTabelle},
    {"asm", &TypeFlags::IsAssembly, records::kDocTypeAssemb, &records::kAssembTabelle},
    {"dft", &TypeFlags::IsDraft, records::kDocTypeDraft, &records::kDraftTabelle},
    {"pwd", &TypeFlags::IsWeldment, records::kDocTypeWeld, &records::kWeldTabelle},
};

const KnownType* classify(const QString& path, TypeFlags& flags, int& docType)
{
    flags = TypeFlags{};
    const QString extension = path.right(3).toLower();
    for (const KnownType& type : kKnownTypes) {
        if (extension == QLatin1String(type.extension)) {
            flags.*type.flag = true;
            docType = type.docType;
            return &type;
        }
    }
    return nullptr;
}

}  // namespace file_types

void SetFileTypeFlags(const QString& path, TypeFlags& flags, int& docType)
{
    file_types::classify(path, flags, docType);
}

bool TableOfExtension(const QString& path, SaveTable target, QString& table, TypeFlags& flags, int& docType)
{
    const file_types::KnownType* type = file_types::classify(path, flags, docType);
    if (!type)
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
    table = *type->standardTable;
    return true;
}

void countFileType(const TypeFlags& flags, worklist::TypeCounts& counters)
{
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

void WriteChangeTime(const db::Connection& connection, const QString& typeWord, EventLog& log)
{
    try {
        settings::writeChangeTime(connection, typeWord);
    } catch (const std::exception& caught) {
        const QString text = QStringLiteral("Fehler beim Eintrag Änderungszeit in 'Ini' der DB!");
        log.ui->inform(QStringLiteral("Eintrag Änderungszeit in 'Ini' der DB"), text, ui::Icon::Warning);
        writeFailureEntry(log, text);
        if (log.ShowModuleErrorBox)
            log.ShowModuleErrorBox(startup::errorOf(caught, log.ui->programName()));
    }
}

}  // namespace dbimport
