/*
 * Splits a CAD file name into document name and revision by working backwards from the end: first
 * the extension, then a tail of separator plus revision. A name that does not fit the pattern
 * keeps what could not be split off.
 */
#include "common/records/CutExtension.h"

#include "common/startup/Failure.h"
#include "common/startup/WarningTitles.h"
#include "platform/runtime/Error.h"
#include "platform/ui/Ui.h"

#include <QStringList>

namespace records {

namespace {

// The error number of a cut with a negative length.
constexpr int kInvalidArgument = 5;

bool hasCadExtension(const QString& fileName)
{
    static const QStringList extensions{QStringLiteral(".par"), QStringLiteral(".dft"), QStringLiteral(".asm"),
                                        QStringLiteral(".psm"), QStringLiteral(".pwd")};
    // The listed extensions are all four characters long with their dot, which the cut by 4 in
    // CutExtension relies on. Lowering the case lets .PAR match.
    return extensions.contains(fileName.right(4).toLower());
}

}  // namespace

QString CutExtension(const QString& fileName, QString& revision, const RevisionNaming& naming, ui::Ui& ui,
                     QWidget* mainWindow)
{
    // Cleared first, so that no early return leaves the caller's old revision standing.
    revision.clear();
    if (!hasCadExtension(fileName))
        return fileName;
    const QString base = fileName.left(fileName.size() - 4);
    const qsizetype revisionLength = naming.RevTwoDigit ? 2 : 1;
    // For Teil-A and one character the tail is "-A". right() returns the whole text when it is
    // shorter than asked for.
    const QString tail = base.right(revisionLength + 1);
    if (tail.isEmpty() || tail.left(1) != naming.RevSeparator)
        return base;
    // Reached by "-1" with two-character revisions: the tail is the whole base and starts with the
    // separator, but 2 is less than 3, and the cut below would get the length -1.
    if (base.size() < revisionLength + 1) {
        startup::reportFailure(ui, mainWindow, startup::kModuleErrorTitle, QStringLiteral("Fehler beim Abschneiden der Datei-Endung!"),
                               runtime::Error(kInvalidArgument, ui.programName(),
                                              QStringLiteral("Ungültiger Prozeduraufruf oder ungültiges Argument")));
        return QString();
    }
    revision = base.right(revisionLength);
    return base.left(base.size() - revisionLength - 1);
}

}  // namespace records
