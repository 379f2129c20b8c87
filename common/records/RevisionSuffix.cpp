#include "common/records/RevisionSuffix.h"

#include "common/records/DocumentRecord.h"
#include "common/records/DocumentTables.h"
#include "common/records/DocumentTypes.h"
#include "common/startup/WarningTitles.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Ui.h"

#include <optional>

namespace records {

namespace {

constexpr qsizetype kExtensionLength = 4;
constexpr qsizetype kShortestName = 5;

const QString kNotNumberOrLetter =
    QStringLiteral("Rev-Bez. ist kein numerischer Wert\r\noder ein Buchstabe a/A bis z/Z!");

QString extensionOf(int docType)
{
    switch (docType) {
    case kDocTypePart:
        return QStringLiteral(".par");
    case kDocTypeDraft:
        return QStringLiteral(".dft");
    case kDocTypeAssemb:
        return QStringLiteral(".asm");
    case kDocTypeSheetM:
        return QStringLiteral(".psm");
    case kDocTypeWeld:
        return QStringLiteral(".pwd");
    default:
        return QString();
    }
}

void refuse(ui::Ui& ui, QWidget* mainWindow, const QString& text)
{
    ui.focus(mainWindow);
    ui.inform(startup::kModuleErrorTitle, text, ui::Icon::Warning);
}

// The 0-based index of the separator among the characters of text at the 1-based
// positions from down to from - (depth - 1), never before the first; -1 when none.
qsizetype separatorBefore(const QString& text, const QString& separator, qsizetype from, int depth)
{
    for (qsizetype position = from; position > from - depth && position >= 1; --position)
        if (QStringView(text).mid(position - 1, 1) == separator)
            return position - 1;
    return -1;
}

// A revision that can still be counted up, or the refusal's text.
struct Counted {
    QString next;
    QString refusal;
};

Counted countUp(const QString& revision, bool revTwoDigit)
{
    if (runtime::isNumeric(revision)) {
        const std::optional<int16_t> value = runtime::toInt16(*runtime::parseNumber(revision));
        if (!value || *value >= 9)
            return {QString(), QStringLiteral("Rev-Bez. > 9 wird (noch) nicht verarbeitet!")};
        return {(revTwoDigit ? QStringLiteral("0") : QString()) + QString::number(*value + 1), QString()};
    }
    if (revision.size() != 1)
        return {QString(), kNotNumberOrLetter};
    const QChar letter = revision.at(0);
    if (letter >= u'A' && letter <= u'Z')
        return letter < u'I' ? Counted{QChar(letter.unicode() + 1), QString()}
                             : Counted{QString(), QStringLiteral("Rev-Bez. > I wird (noch) nicht verarbeitet!")};
    if (letter >= u'a' && letter <= u'z')
        return letter < u'i' ? Counted{QChar(letter.unicode() + 1), QString()}
                             : Counted{QString(), QStringLiteral("Rev-Bez. > i wird (noch) nicht verarbeitet!")};
    return {QString(), QStringLiteral("Rev-Bez. ist kein Buchstabe a/A bis z/Z!")};
}

QString firstRevision(const QString& firstSymbol, bool revTwoDigit)
{
    if (firstSymbol == u"a" || firstSymbol == u"A")
        return firstSymbol;
    return revTwoDigit ? QStringLiteral("01") : QStringLiteral("1");
}

}  // namespace

QString CheckExtensionMatchesType(int docType, const QString& name, ui::Ui& ui, QWidget* mainWindow)
{
    const QString ending = name.right(kExtensionLength).toLower();
    const bool knownEnding = ending.startsWith(u'.') && FileFormatFromExtension(ending) != kDocTypeNone;
    const QString extension = extensionOf(docType);
    if (knownEnding) {
        if (ending == extension)
            return name;
        refuse(ui, mainWindow, QStringLiteral("Keine Übereinstimmung DateiTyp mit Dateiendung!"));
        return QString();
    }
    if (extension.isEmpty()) {
        refuse(ui, mainWindow, QStringLiteral("Falscher Dateiname oder falscher DateiTyp!"));
        return QString();
    }
    return name + extension;
}

bool FileNameWithRevision(const QString& separator, const QString& firstSymbol, bool revTwoDigit,
                          DocumentRecord& record, ui::Ui& ui, QWidget* mainWindow)
{
    const QString& name = record.Dateiname;
    if (name.size() < kShortestName)
        return false;
    const QString extension = name.right(kExtensionLength);
    const QString base = name.left(name.size() - kExtensionLength);
    const qsizetype hit = separatorBefore(base, separator, base.size(), revTwoDigit ? 3 : 2);
    QString revision;
    QString stem;
    if (hit < 0) {
        revision = firstRevision(firstSymbol, revTwoDigit);
        stem = base + separator;
    } else {
        const Counted counted = countUp(base.mid(hit + 1), revTwoDigit);
        if (!counted.refusal.isEmpty()) {
            refuse(ui, mainWindow, counted.refusal);
            return false;
        }
        revision = counted.next;
        stem = base.left(hit + 1);
    }
    record.Dateiname = stem + revision + extension;
    record.RevBez = revision;
    return true;
}

bool SplitRevisionFromFileName(const QString& separator, bool revTwoDigit, const QString& revNullBez,
                               QString& fileName, QString& baseName, QString& revision, ui::Ui& ui,
                               QWidget* mainWindow)
{
    if (fileName.size() < kShortestName)
        return false;
    fileName.chop(kExtensionLength);
    const qsizetype hit = separatorBefore(fileName, separator, fileName.size(), revTwoDigit ? 4 : 3);
    if (hit < 0) {
        baseName = fileName;
        revision = revNullBez;
        return true;
    }
    revision = fileName.mid(hit + 1);
    baseName = fileName.left(hit);
    const Counted counted = countUp(revision, false);
    if (counted.refusal.isEmpty())
        return true;
    refuse(ui, mainWindow, counted.refusal);
    return false;
}

bool HasRevisionSeparator(const QString& name, const QString& separator)
{
    return separatorBefore(name, separator, name.size(), 3) >= 0;
}

}  // namespace records
