#include "platform/ui/DirListBox.h"

#include "platform/os/Drives.h"

#include <QDir>
#include <QFileInfo>

namespace ui {

DirListBox::DirListBox(QWidget* parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { setPath(item->data(Qt::UserRole).toString()); });
}

void DirListBox::setPath(const QString& folder)
{
    const QString cleaned = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    clear();
    const QDir dir(cleaned);
    for (const QFileInfo& sub : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto* item = new QListWidgetItem(sub.fileName(), this);
        item->setData(Qt::UserRole, sub.absoluteFilePath());
    }
    if (cleaned == path_)
        return;
    path_ = cleaned;
    Q_EMIT changed();
}

QString DirListBox::parentPath() const
{
    if (path_.isEmpty() || path_ == os::driveOfPath(path_))
        return {};
    return QFileInfo(path_).absolutePath();
}

}  // namespace ui
