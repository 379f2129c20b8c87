/*
 * Reads a file's data into the record and sets the page's controls to match. The existence test
 * decides both, so an existing file enables the boxes and a missing one leaves an empty record and
 * the warning label.
 */
#include "tormida/mainwindow/ReadFileAttributes.h"

#include "common/startup/Failure.h"
#include "platform/os/FileTimes.h"
#include "platform/os/ReadOnlyAttribute.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>

#include <exception>

namespace mainwindow {

namespace {

void showFileExists(const FilePageControls& controls, bool exists)
{
    controls.ChDatReadOnly->setEnabled(exists);
    controls.ChDatArchiv->setEnabled(exists);
    controls.LblNichtVorhanden1->setVisible(!exists);
}

}  // namespace

void ReadFileAttributes(const QString& path, FileInfoRecord& info, const FilePageControls& controls, ui::Ui& ui,
                        QWidget* mainWindow)
{
    try {
        const QFileInfo file(path);
        // False for a folder too, which is therefore shown as not present.
        if (file.isFile()) {
            showFileExists(controls, true);
            info.ReadOnly = os::isReadOnly(path) ? 1 : 0;
            info.Archive = 0;
            info.DateCreated = os::creationTime(path);
            info.DateLastModified = os::modificationTime(path);
            info.DateLastAccessed = file.lastRead();
            info.Size = file.size();
            // The folder without the file name: "/a/b.par" gives "/a".
            info.Folder = file.absolutePath();
        } else {
            info = FileInfoRecord{};
            showFileExists(controls, false);
        }
    } catch (const std::exception& caught) {
        // The exception may come after some fields were filled; the reset keeps half-read values
        // from staying in the record.
        info = FileInfoRecord{};
        startup::reportFailure(ui, mainWindow, QStringLiteral("Modul: Lesen der Dateieigenschaften"),
                               QStringLiteral("Fehler beim Lesen der Dateieigenschaften!"), caught);
    }
}

}  // namespace mainwindow
