#pragma once
// The folder list: the open folder and its sub-folders; a double click, or Enter or Return on
// the current entry, opens a folder. A
// folder that cannot be opened or listed is a failure, never an empty list. Sub-folders
// whose names are not UTF-8 (os/NameBytes) stand greyed below the others, never opened.

#include "platform/runtime/Error.h"

#include <QListWidget>
#include <QString>

namespace os {
struct FolderEntries;
}

namespace ui {

class DirListBox : public QListWidget {
    Q_OBJECT

public:
    explicit DirListBox(QWidget* parent = nullptr);

    // The open folder.
    QString path() const { return path_; }
    // Opens folder and lists its sub-folders (links not among them); emits changed() when the
    // folder moves. A folder that cannot be opened or listed throws its run-time error
    // (os::folderFailure): the list keeps its open folder, and shows none of its sub-folders
    // when that folder was the one that failed.
    void setPath(const QString& folder);
    // The folder above the open one; empty in a drive's root.
    QString parentPath() const;

Q_SIGNALS:
    // The open folder changed.
    void changed();
    // A double click or Enter chose a folder that cannot be opened or listed; the list stays as it was.
    void openFailed(const runtime::Error& error);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Opens the folder of entry, as a double click on it does.
    void openEntry(const QListWidgetItem& entry);
    // Shows the sub-folders listed as those of folder, which becomes the open one.
    void showFolder(const QString& folder, const os::FolderEntries& listed);

    QString path_;
};

}  // namespace ui
