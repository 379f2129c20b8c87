#pragma once
// The document name and revision that a file name carries when it follows the naming
// rule: name, revision separator, revision, extension of a CAD file.

#include <QString>

class QWidget;
namespace ui { class Ui; }

namespace records {

// How revisions appear in file names (settings of the general group).
struct RevisionNaming {
    QString RevSeparator;      // the one-character revision separator
    bool RevTwoDigit = false;  // revisions in file names have two characters (else one)
};

// The document name of fileName: without a CAD extension and, when a separator stands
// before a revision of the set length, without separator and revision, which go to
// revision (empty otherwise). A name without a CAD extension comes back unchanged. A
// name that is only separator and too short a revision is reported as a failure
// (mainWindow gets the focus) and gives the empty text.
QString CutExtension(const QString& fileName, QString& revision, const RevisionNaming& naming, ui::Ui& ui,
                     QWidget* mainWindow);

}  // namespace records
