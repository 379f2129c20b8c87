/*
 * Fills a combo box with the machine's drives, the mount point being both the data of an entry and
 * the start of its text. drive(), setDrive() and refresh() find entries by that data, so the
 * connection shown in brackets plays no part in the choice. changed() follows the combo's index,
 * except during refresh(), which blocks signals.
 */
#include "platform/ui/DriveListBox.h"

#include "platform/os/Drives.h"

#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace ui {

namespace {

// The characters a drive list shows at its narrowest: a short mount point whole.
constexpr int kFewestShown = 6;

}  // namespace

DriveListBox::DriveListBox(QWidget* parent) : ElidedComboBox(parent)
{
    refresh();
    connect(this, &QComboBox::currentIndexChanged, this, [this] { Q_EMIT changed(); });
}

QSize DriveListBox::minimumSizeHint() const
{
    QSize hint = QComboBox::minimumSizeHint();
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QSize few(fontMetrics().horizontalAdvance(QString(kFewestShown, u'x')), hint.height());
    // The smaller width wins: short names keep their own hint, longer ones are capped at six "x"
    // plus what the style adds around them.
    hint.setWidth(std::min(hint.width(), style()->sizeFromContents(QStyle::CT_ComboBox, &option, few, this).width()));
    return hint;
}

QString DriveListBox::drive() const
{
    return currentData().toString();
}

void DriveListBox::setDrive(const QString& path)
{
    if (path.isEmpty())
        return;
    const QString mountPoint = os::driveOfPath(path);
    int index = findData(mountPoint);
    if (index < 0) {
        // A drive missing from the list is appended, so that the choice below still finds an
        // entry; the next refresh() keeps it only if os::drives() reports it.
        addItem(mountPoint, mountPoint);
        index = count() - 1;
    }
    setCurrentIndex(index);
}

void DriveListBox::refresh()
{
    // Clearing and refilling move the index several times; blocked, none of this reaches
    // changed(), not even a fall back to the first entry.
    const QSignalBlocker blocker(this);
    const QString chosen = drive();
    clear();
    for (const os::Drive& drive : os::drives()) {
        const QString text = drive.connection.isEmpty()
                                 ? drive.mountPoint
                                 : drive.mountPoint + QStringLiteral(" [") + drive.connection + QStringLiteral("]");
        addItem(text, drive.mountPoint);
    }
    const int index = findData(chosen);
    setCurrentIndex(index >= 0 ? index : 0);
}

}  // namespace ui
