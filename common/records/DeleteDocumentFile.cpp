#include "common/records/DeleteDocumentFile.h"

#include "platform/cad/LockedFile.h"
#include "platform/os/ReadOnlyAttribute.h"
#include "platform/ui/Ui.h"

#include <QFile>
#include <QFileInfo>

namespace records {

namespace deletedocumentfile {

// Removes the file unless it is read-only or another holder's lock refuses writing; the
// write lock is held while the name goes, so no one opens it in between.
bool removeUnforced(const QString& path)
{
    if (os::isReadOnly(path))
        return false;
    try {
        const cad::LockedFile locked =
            cad::LockedFile::open(path, cad::LockedFile::Access::Write, QStringLiteral("DeleteDocumentFile"));
        return QFile::remove(path);
    } catch (const std::exception&) {
        return !QFile::exists(path);
    }
}

// A regular file, not reached through a symbolic link, with one of the endings.
bool isPlainFileEndingIn(const QString& path, const QStringList& endings)
{
    const QFileInfo file(path);
    if (file.isSymLink() || !file.isFile())
        return false;
    for (const QString& ending : endings)
        if (path.endsWith(ending, Qt::CaseInsensitive))
            return true;
    return false;
}

bool deleteOrTell(ui::Ui& ui, QWidget* window, const QString& path, const QStringList& endings)
{
    const bool plain = isPlainFileEndingIn(path, endings);
    if ((plain && removeUnforced(path)) || (!QFileInfo(path).isSymLink() && !QFileInfo::exists(path)))
        return true;
    ui.focus(window);
    ui.message(ui::Box{QStringLiteral("Fehler: Löschen Datei"),
                       path + QStringLiteral("\r\n\r\nDie Datei konnte nicht gelöscht werden!\r\n\r\n"
                                             "Mögliche Ursache:\r\n- Datei ist in Bearbeitung."),
                       ui::Icon::Warning, ui::Buttons::Ok, 0});
    return false;
}

}  // namespace deletedocumentfile

bool DeleteDocumentFile(ui::Ui& ui, QWidget* window, const QString& path)
{
    using namespace deletedocumentfile;
    const QStringList documentEndings{QStringLiteral(".par"), QStringLiteral(".psm"), QStringLiteral(".asm"),
                                      QStringLiteral(".dft"), QStringLiteral(".pwd")};
    if (!deleteOrTell(ui, window, path, documentEndings))
        return false;
    if (path.endsWith(QStringLiteral(".asm"), Qt::CaseInsensitive)) {
        const QString configuration = path.left(path.size() - 3) + QStringLiteral("cfg");
        if (QFile::exists(configuration) || QFileInfo(configuration).isSymLink())
            deleteOrTell(ui, window, configuration, {QStringLiteral(".cfg")});
    }
    return true;
}

}  // namespace records
