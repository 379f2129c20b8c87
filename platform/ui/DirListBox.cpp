#include "platform/ui/DirListBox.h"

#include "platform/os/Drives.h"
#include "platform/os/FolderFailure.h"
#include "platform/os/SharedFolders.h"
#include "platform/ui/UndecodableEntries.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>

namespace ui {

namespace {

// The sub-folders of folder (links not among them); error when it could not be listed whole.
os::FolderEntries subFoldersOf(const QString& folder)
{
    return os::listFolder(folder, {.hidden = false});
}

runtime::Error failureOf(const QString& folder, int error)
{
    return os::folderFailure(folder, error, QCoreApplication::applicationName());
}

}  // namespace

DirListBox::DirListBox(QWidget* parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { openEntry(*item); });
}

void DirListBox::openEntry(const QListWidgetItem& entry)
{
    const QString folder = entry.data(Qt::UserRole).toString();
    if (folder.isEmpty())
        return;  // a name no text names: no folder to open
    // A folder that fails is refused before the list moves: it stays whole where it was.
    const os::FolderEntries listed = subFoldersOf(folder);
    if (listed.error != 0)
        Q_EMIT openFailed(failureOf(folder, listed.error));
    else
        showFolder(folder, listed);
}

void DirListBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QListWidget::keyPressEvent(event);
        return;
    }
    if (const QListWidgetItem* current = currentItem())
        openEntry(*current);
    event->accept();
}

void DirListBox::setPath(const QString& folder)
{
    const QString cleaned = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const os::FolderEntries listed = subFoldersOf(cleaned);
    if (listed.error != 0) {
        // The entries shown stay those of the open folder, or none when it is that one.
        if (cleaned == path_)
            clear();
        throw failureOf(cleaned, listed.error);
    }
    showFolder(cleaned, listed);
}

void DirListBox::showFolder(const QString& folder, const os::FolderEntries& listed)
{
    clear();
    const QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
    for (const QString& name : listed.folders) {
        auto* item = new QListWidgetItem(name, this);
        item->setData(Qt::UserRole, QString(prefix + name));
    }
    addUndecodableEntries(*this, listed.undecodableFolders);
    if (folder == path_)
        return;
    path_ = folder;
    Q_EMIT changed();
}

QString DirListBox::parentPath() const
{
    if (path_.isEmpty() || path_ == os::driveOfPath(path_))
        return {};
    return QFileInfo(path_).absolutePath();
}

}  // namespace ui
