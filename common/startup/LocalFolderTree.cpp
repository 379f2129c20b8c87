#include "common/startup/LocalFolderTree.h"

#include "platform/os/Folders.h"

#include <QDir>
#include <QFileInfo>

#include <stdexcept>

namespace startup {

namespace {

// The folder, created when it does not exist yet.
QString ensureFolder(const QString& path)
{
    if (!QFileInfo(path).isDir() && !QDir().mkpath(path))
        throw std::runtime_error(QStringLiteral("Der Ordner '%1' kann nicht angelegt werden.").arg(path).toStdString());
    return path;
}

QString baseFolder()
{
    return os::homeFolder() + QStringLiteral("/Dokumente und Einstellungen Kelvana");
}

}  // namespace

QString workNotesFolder(const QString& computerName, const QString& work)
{
    QString computer = computerName;
    computer.replace(u'/', u'_');
    return baseFolder() + QStringLiteral("/Offene_Vorgaenge/") + computer + u'/' + work;
}

LocalFolderTree createLocalFolderTree(const QString& prioFolderName)
{
    const QString base = ensureFolder(baseFolder());
    LocalFolderTree tree;
    tree.SEDocumentsFolder = ensureFolder(base + QStringLiteral("/SolidEdge_Dokumente"));
    tree.PrioDocumentsFolder = ensureFolder(base + u'/' + prioFolderName);
    tree.DatabasePathFolder = ensureFolder(base + QStringLiteral("/Datenbank_Pfad"));
    tree.OfflineDispatchFolder = ensureFolder(base + QStringLiteral("/Offline_Versand"));
    return tree;
}

}  // namespace startup
