#include "common/records/DeleteDocumentFile.h"

#include "platform/cad/LockedFile.h"
#include "platform/os/ReadOnlyAttribute.h"
#include "platform/ui/Ui.h"

#include <QFile>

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

bool deleteOrTell(ui::Ui& ui, QWidget* window, const QString& path)
{
    if (removeUnforced(path) || !QFile::exists(path))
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
    if (!deleteOrTell(ui, window, path))
        return false;
    if (path.endsWith(QStringLiteral(".asm"), Qt::CaseInsensitive)) {
        const QString configuration = path.left(path.size() - 3) + QStringLiteral("cfg");
        if (QFile::exists(configuration))
            deleteOrTell(ui, window, configuration);
    }
    return true;
}

}  // namespace records
