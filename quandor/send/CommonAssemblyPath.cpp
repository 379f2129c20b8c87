/*
 * Finds the deepest folder shared by the main assembly and the other documents by counting, level
 * by level, how many of them have the main assembly's folder there. The result is the drive plus
 * the leading levels on which all the others agree. Documents on another drive raise a box and are
 * not compared; from an order, the user can stop the whole run there.
 */
#include "quandor/send/CommonAssemblyPath.h"

#include "platform/ui/Ui.h"

#include <QRegularExpression>

#include <array>

namespace send {

namespace common_assembly_path {

constexpr int kLevels = 25;

// The pieces of path below its drive: its folders, then its file name.
QStringList piecesBelow(const QString& path, const QString& drive)
{
    // Both slash kinds separate, and empty parts are dropped. With drive "/mnt/c",
    // "/mnt/c/Konstr/A/main.asm" gives Konstr, A, main.asm.
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    return path.mid(drive.size()).split(separators, Qt::SkipEmptyParts);
}

QString otherDriveText(const QString& path, bool fromWorkList)
{
    QString text = path + QStringLiteral("\r\n\r\nIn der Baugruppe ist ein Teil mit einem anderen Laufwerksbuchstaben\r\n"
                                         "als die Hauptbaugruppe enthalten!\r\n\r\n"
                                         "Es kann für dieses Teil kein gemeinsamer Pfadname erstellt werden.");
    if (!fromWorkList)
        text += QStringLiteral("\r\n\r\nMöchten Sie mit dem Kopiervorgang fortfahren?");
    return text;
}

}  // namespace common_assembly_path

QString CommonAssemblyPath(const CommonFolderRequest& request, bool& cancel)
{
    namespace cap = common_assembly_path;
    // The main assembly must be listed exactly once: one is taken off the count for it, and every
    // path equal to it is skipped below.
    qsizetype others = request.documents.size();
    if (others <= 1)
        return QString();
    --others;
    const QString drive = request.driveOf(request.mainAssembly);
    QStringList mainPieces = cap::piecesBelow(request.mainAssembly, drive);
    if (!mainPieces.isEmpty())
        mainPieces.removeLast();  // the file name is no folder
    if (mainPieces.size() > cap::kLevels)
        mainPieces = mainPieces.mid(0, cap::kLevels);
    // Folder names compare by their bytes: two that differ in letter case are two folders.
    QStringList mainFolders = mainPieces;
    std::array<qsizetype, cap::kLevels> counters{};
    for (const QString& path : request.documents) {
        if (path == request.mainAssembly)
            continue;
        const QString otherDrive = request.driveOf(path);
        // A document skipped here still counts in others, so no level can reach the full count and
        // the result falls back to the drive.
        if (otherDrive != drive) {
            request.ui.focus(request.mainWindow);
            const QString title = QStringLiteral("Kein gemeinsamer Pfadname");
            const QString text = cap::otherDriveText(path, request.fromWorkList);
            if (request.fromWorkList) {
                request.ui.inform(title, text, ui::Icon::Warning);
                continue;
            }
            if (!request.ui.askYesNo(title, text)) {
                cancel = true;
                return QString();
            }
            cancel = false;
            continue;
        }
        const QStringList pieces = cap::piecesBelow(path, drive);
        for (qsizetype level = 0; level < cap::kLevels; ++level) {
            // The last piece is the file name. Clearing the folder stops later documents from
            // matching at this level, and -1 cancels the matches already counted.
            if (level >= pieces.size() - 1) {
                // Its file name lies at this level: the common folder cannot reach it.
                if (level < mainFolders.size())
                    mainFolders[level].clear();
                counters[size_t(level)] = -1;
                break;
            }
            // With main folders Konstr, Proj, A and documents in Konstr/Proj/A and Konstr/Proj/B,
            // the counters become 2, 2, 1. Two others then give Konstr/Proj.
            if (level < mainFolders.size() && pieces[level] == mainFolders[level])
                ++counters[size_t(level)];
        }
    }
    // The root drive starts out empty so that the result does not begin with "//"; the last line
    // returns "/" when no folder is shared.
    QString result = drive == QLatin1String("/") ? QString() : drive;
    // Stopping at the first level not shared by all ignores equal names further down, such as A in
    // Konstr/X/A.
    for (qsizetype level = 0; level < mainPieces.size() && counters[size_t(level)] == others; ++level)
        result += QLatin1Char('/') + mainPieces[level];
    return result.isEmpty() ? drive : result;
}

}  // namespace send
