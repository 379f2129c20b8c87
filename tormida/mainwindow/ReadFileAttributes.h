#pragma once
// A file's dates, size, folder and attributes for the browser's file page.

#include <QDateTime>
#include <QString>

#include <cstdint>

class QCheckBox;
class QLabel;
class QWidget;
namespace ui {
class Ui;
}

namespace mainwindow {

// What ReadFileAttributes read of the last file; dates invalid and the rest 0 or empty
// for a file that does not exist.
struct FileInfoRecord {
    QDateTime DateCreated;
    QDateTime DateLastModified;
    QDateTime DateLastAccessed;
    qint64 Size = 0;
    QString Folder;
    int16_t ReadOnly = 0;  // 1 when the file is read-only
    int16_t Archive = 0;   // always 0: the file systems keep no archive attribute
};

// The controls of the browser's file page that follow whether the file exists.
struct FilePageControls {
    QCheckBox* ChDatReadOnly = nullptr;
    QCheckBox* ChDatArchiv = nullptr;
    QLabel* LblNichtVorhanden1 = nullptr;  // "Achtung: Dokument ist im Verzeichnis nicht vorhanden!"
};

// Fills info from the file at path; enables the two boxes and hides the warning when the
// file exists, and otherwise resets every field, disables the boxes and shows the warning.
// A failure resets info as for a missing file, then shows the warning and the error box.
void ReadFileAttributes(const QString& path, FileInfoRecord& info, const FilePageControls& controls, ui::Ui& ui,
                        QWidget* mainWindow);

}  // namespace mainwindow
