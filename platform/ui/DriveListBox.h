#pragma once
// The drive list: the drives of this computer (mount points), one of them chosen. A long
// chosen drive is shortened where the window has no room for it, whole as its tooltip.

#include "platform/ui/ElidedComboBox.h"

#include <QString>

namespace ui {

class DriveListBox : public ElidedComboBox {
    Q_OBJECT

public:
    explicit DriveListBox(QWidget* parent = nullptr);

    // The chosen drive (its mount point).
    QString drive() const;
    // Chooses the drive that path lies on (an empty path changes nothing); emits changed()
    // when the choice moves.
    void setDrive(const QString& path);
    // Reads the drives again, keeping the chosen one when it is still there.
    void refresh();
    // What the names need, but never more than a few characters: a long mount point
    // takes room only where the window has it, so no window grows by the machine's drives.
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    // The chosen drive changed, by the user or by setDrive().
    void changed();
};

}  // namespace ui
