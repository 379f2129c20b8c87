#pragma once
// The database path file "Kelvana.ini" in the database-path folder: one line, the full
// path of the shared database, UTF-8. All three programs read it at start and write it
// when the user chooses another database.

#include "common/startup/WarningTitles.h"

#include <QString>

class QWidget;
namespace ui { class Ui; }

namespace startup {

// Extension of an acceptable database file (letters in any case).
inline const QString kDatabaseExtension = QStringLiteral(".kvdb");

// Where a program reports a failure of the path file: the window that gets the focus
// first (none: no focus step) and the title of its warning.
struct PathFileWarning {
    QWidget* focusWindow = nullptr;
    QString title = kModuleErrorTitle;
    // Whether a folder that stands where the named database should be is told with a box
    // (a program whose start tells every missing database itself does without).
    bool tellsFolder = true;
};

// The path file inside databasePathFolder.
QString databasePathFilePath(const QString& databasePathFolder);

// The last line of the path file when it names an existing file with the database
// extension; "" otherwise. Creates an empty file when there is none; a file that
// cannot be opened gives "" without a message. A folder that stands where the named
// database should be (a path with the database extension) gives "" after a box that
// says so (PathFileWarning::tellsFolder).
QString ReadIniDatabasePath(ui::Ui& ui, const QString& databasePathFolder, const PathFileWarning& warning = {});

// Replaces the path file by one holding exactly path; a failed write leaves the old
// file as it was. False after the warning and the error box when it cannot be written.
bool WriteIniDatabasePath(ui::Ui& ui, const QString& databasePathFolder, const QString& path,
                          const PathFileWarning& warning = {});

}  // namespace startup
