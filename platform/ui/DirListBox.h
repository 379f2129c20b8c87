#pragma once
// The folder list: the open folder and its sub-folders; a double click opens a folder.

#include <QListWidget>
#include <QString>

namespace ui {

class DirListBox : public QListWidget {
    Q_OBJECT

public:
    explicit DirListBox(QWidget* parent = nullptr);

    // The open folder.
    QString path() const { return path_; }
    // Opens folder and lists its sub-folders; emits changed() when the folder moves.
    void setPath(const QString& folder);
    // The folder above the open one; empty in a drive's root.
    QString parentPath() const;

Q_SIGNALS:
    // The open folder changed.
    void changed();

private:
    QString path_;
};

}  // namespace ui
