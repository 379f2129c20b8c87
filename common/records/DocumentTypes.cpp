#include "common/records/DocumentTypes.h"

#include "common/records/DocumentTables.h"
#include "common/records/PathParts.h"
#include "common/startup/WarningTitles.h"
#include "platform/ui/Ui.h"

namespace records {

namespace {

QString lastThreeLower(const QString& name)
{
    return name.right(3).toLower();
}

int typeOfEnding(const QString& ending)
{
    struct Ending {
        const char16_t* text;
        int type;
    };
    static constexpr Ending endings[] = {{u"par", kDocTypePart},
                                         {u"dft", kDocTypeDraft},
                                         {u"asm", kDocTypeAssemb},
                                         {u"psm", kDocTypeSheetM},
                                         {u"pwd", kDocTypeWeld}};
    for (const Ending& e : endings)
        if (ending == QStringView(e.text))
            return e.type;
    return kDocTypeNone;
}

}  // namespace

int FileFormatFromExtension(const QString& name)
{
    return typeOfEnding(lastThreeLower(name));
}

int DocTypeOfFile(const QString& name, ui::Ui& ui, QWidget* mainWindow)
{
    if (const int type = FileFormatFromExtension(name))
        return type;
    const QString cut = CutMasterSuffix(name);
    if (const int type = FileFormatFromExtension(cut))
        return type;
    ui.focus(mainWindow);
    ui.inform(startup::kModuleErrorTitle,
              cut + QStringLiteral("\r\n\r\nFile-Endung ") + lastThreeLower(cut) + QStringLiteral(" ist nicht zulässig!"),
              ui::Icon::Warning);
    return kDocTypeNone;
}

const std::array<QString, 8>& finderTypeWords()
{
    static const std::array<QString, 8> words{
        typeWordOf(kDocTypePart), typeWordOf(kDocTypeSheetM), typeWordOf(kDocTypeAssemb), typeWordOf(kDocTypeDraft),
        typeWordOf(kDocTypeWeld), QStringLiteral("STbl1"),     QStringLiteral("STbl2"),     QStringLiteral("STbl3")};
    return words;
}

}  // namespace records
