#include "common/records/DocumentTypes.h"

#include "common/records/DocumentTables.h"
#include "common/records/PathParts.h"
#include "common/startup/WarningTitles.h"
#include "platform/ui/Ui.h"

namespace records {

const std::array<DocumentKind, 8> kDocumentKinds{{
    {kDocTypePart, u"Part", u"PART", u"par"},
    {kDocTypeSheetM, u"SheetM", u"SHEETM", u"psm"},
    {kDocTypeAssemb, u"Assemb", u"ASSEMB", u"asm"},
    {kDocTypeDraft, u"Draft", u"DRAFT", u"dft"},
    {kDocTypeWeld, u"Weld", u"WELD", u"pwd"},
    {kDocTypeNone, u"STbl1", u"", u""},
    {kDocTypeNone, u"STbl2", u"", u""},
    {kDocTypeNone, u"STbl3", u"", u""},
}};

namespace {

QString lastThreeLower(const QString& name)
{
    return name.right(3).toLower();
}

}  // namespace

QString changeTimeWordOf(int docType)
{
    for (const DocumentKind& kind : kDocumentKinds)
        if (docType != kDocTypeNone && kind.docType == docType)
            return QString::fromUtf16(kind.changeTimeWord);
    return QString();
}

int FileFormatFromExtension(const QString& name)
{
    const QString ending = lastThreeLower(name);
    for (const DocumentKind& kind : kDocumentKinds)
        if (kind.docType != kDocTypeNone && ending == QStringView(kind.ending))
            return kind.docType;
    return kDocTypeNone;
}

int DocTypeOfExtension(const QString& name)
{
    return name.size() >= 4 && name.at(name.size() - 4) == u'.' ? FileFormatFromExtension(name) : kDocTypeNone;
}

QString documentTableOfFile(const QString& name)
{
    return documentTableOf(DocTypeOfExtension(name));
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
    static const std::array<QString, 8> words = [] {
        std::array<QString, 8> result;
        for (std::size_t i = 0; i < kDocumentKinds.size(); ++i)
            result[i] = QString::fromUtf16(kDocumentKinds[i].word);
        return result;
    }();
    return words;
}

}  // namespace records
