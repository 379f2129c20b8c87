#pragma once
// The highest common folder of an order's main assembly and the run's other documents:
// the deepest folder holding all of them, below which the copy run rebuilds the folders.

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;
namespace ui { class Ui; }

namespace send {

// The drive of a path: the mount point it lies on.
using DriveOf = std::function<QString(const QString& path)>;

struct CommonFolderRequest {
    ui::Ui& ui;
    QWidget* mainWindow = nullptr;
    QString mainAssembly{};
    QStringList documents{};  // every document of the run, the main assembly among them
    bool fromWorkList = false;  // OpDokuIn(1): a document on another drive is only reported
    DriveOf driveOf{};
};

// CommonAssemblyPath: the drive followed by the main assembly's folders (letter case kept,
// at most 25 levels) that every other document shares (compared ignoring case); empty
// when the run has no other document. A document on another drive is left out after a
// box; from the order, No there sets cancel and gives "", Yes clears cancel.
QString CommonAssemblyPath(const CommonFolderRequest& request, bool& cancel);

}  // namespace send
