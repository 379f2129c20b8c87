/*
 * Lists the files of one folder that match a pattern, with undecodable names after them. Setting
 * the path or the pattern reads the folder again through refresh(), which throws when the listing
 * fails. Rows 0 to fileCount_ - 1 are the real files, and fileNames() and the Enter key rely on
 * this order. Mouse, Enter and clickFile() all report through fileClicked().
 */
#include "platform/ui/FileListBox.h"

#include "platform/os/FolderFailure.h"
#include "platform/os/SharedFolders.h"
#include "platform/ui/UndecodableEntries.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <utility>

namespace ui {

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemClicked, this, [this] { Q_EMIT fileClicked(); });
}

void FileListBox::setPath(const QString& folder)
{
    path_ = folder;
    refresh();
}

void FileListBox::setPattern(const QString& pattern)
{
    pattern_ = pattern;
    refresh();
}

QString FileListBox::fileName() const
{
    const QListWidgetItem* item = currentItem();
    // The current item can be unselected, for instance after a Ctrl+click on it; then no file
    // counts as chosen.
    return item && item->isSelected() ? item->text() : QString();
}

QStringList FileListBox::fileNames() const
{
    QStringList names;
    for (int row = 0; row < fileCount_; ++row)
        names.append(item(row)->text());
    return names;
}

void FileListBox::setMultiSelect(bool multi)
{
    setSelectionMode(multi ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

bool FileListBox::isSelected(int index) const
{
    // item() gives null for an index out of range, which counts as not selected.
    const QListWidgetItem* entry = item(index);
    return entry && entry->isSelected();
}

void FileListBox::clickFile(const QString& name)
{
    // MatchFixedString alone ignores case, so names differing only in case would be confused
    // without the second flag.
    const QList<QListWidgetItem*> found = findItems(name, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (found.isEmpty())
        return;
    setCurrentItem(found.constFirst());
    Q_EMIT fileClicked();
}

void FileListBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QListWidget::keyPressEvent(event);
        return;
    }
    // A greyed name is no file: Enter on it chooses nothing, as a click on it does not.
    QListWidgetItem* current = currentItem();
    if (current && row(current) < fileCount_) {
        // Selected before the signal, since fileName() returns an empty string for an unselected
        // current item.
        current->setSelected(true);
        Q_EMIT fileClicked();
    }
    // Accepted even when nothing was chosen, so that the key does not travel on to the parent
    // widget.
    event->accept();
}

void FileListBox::refresh()
{
    clear();
    // Emptied together with the list before anything can fail, so the count never covers rows of
    // the former folder.
    fileCount_ = 0;
    undecodable_.clear();
    if (path_.isEmpty())
        return;
    // "*.txt;;*.pdf" gives two patterns, the empty part being dropped.
    const os::FolderEntries listed =
        os::listFolder(path_, {.filePatterns = pattern_.split(u';', Qt::SkipEmptyParts), .hidden = false});
    if (listed.error != 0) {
        // The path is dropped before the throw: a later setPattern() then finds no folder and
        // returns quietly until setPath() names one again.
        const QString failed = std::exchange(path_, QString());
        throw os::folderFailure(failed, listed.error, QCoreApplication::applicationName());
    }
    addItems(listed.files);
    fileCount_ = int(listed.files.size());
    undecodable_ = listed.undecodableFiles;
    addUndecodableEntries(*this, undecodable_);
}

}  // namespace ui
