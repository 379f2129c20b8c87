#include "common/settings/OrderDirectoryMark.h"

#include "common/settings/IniRows.h"
#include "common/settings/IniTable.h"
#include "platform/db/Connection.h"
#include "platform/os/OpenFolder.h"
#include "platform/runtime/SystemErrorText.h"

#include <QDir>

#include <cerrno>

namespace settings {

namespace order_directory_mark {

    const QString kGroup = QStringLiteral("Plot");
    const QString kKey = QStringLiteral("Kennzeichen");

    // The error number of a folder that cannot be written.
    constexpr int kFolderAccessNumber = 75;

    // What the mark file says to whoever finds it.
    constexpr char kMarkText[] = "Kennzeichen des Plot- und Versandverzeichnisses von Kelvana.\n"
                                 "Ohne diese Datei gilt das Verzeichnis als nicht verbunden: die Programme legen "
                                 "nichts darin an.\n";

}  // namespace order_directory_mark

void markOrderDirectory(const db::Connection& connection, const os::OpenFolder& directory)
{
    using namespace order_directory_mark;
    const QString name = QString::fromUtf16(kOrderDirectoryMarkName);
    const os::WriteOutcome made = directory.create(name, QByteArray(kMarkText));
    if (made != os::WriteOutcome::Done && !(made == os::WriteOutcome::Taken && directory.kind(name) == os::EntryKind::File))
        throw runtime::systemError(kFolderAccessNumber, QStringLiteral("Kelvana"),
                                   QStringLiteral("Das Kennzeichen des Plot- und Versandverzeichnisses kann nicht "
                                                  "angelegt werden: ")
                                       + directory.filePath(name),
                                   made == os::WriteOutcome::Taken ? EEXIST : errno);
    insertIniRow(connection, {kSuiteMarker, kGroup, kKey, name, directory.path()});
}

QString missingOrderDirectoryMark(const db::Connection& connection, const QString& path, const os::OpenFolder& directory)
{
    using namespace order_directory_mark;
    // The directory's path compares by its bytes: another spelling is another directory.
    const std::optional<QVariantList> row = connection.firstRow(
        QStringLiteral("SELECT Feld4 FROM Ini WHERE Feld1 = ? AND Feld2 = ? AND Feld3 = ? AND Feld5 = ? COLLATE BINARY"),
        {kSuiteMarker, kGroup, kKey, path});
    if (!row)
        return {};
    const QString mark = row->value(0).toString();
    if (directory.kind(mark) == os::EntryKind::File)
        return {};
    return QStringLiteral("Das Plot- und Versandverzeichnis ist nicht verbunden: %1 (die Datei %2, die es kennzeichnet, "
                          "fehlt). Ist es ein Netzlaufwerk, verbinden Sie es; bis dahin wird darin nichts angelegt.")
        .arg(QDir::toNativeSeparators(path), mark);
}

}  // namespace settings
