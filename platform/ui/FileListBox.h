#pragma once
// The file list: the files of one folder that match a pattern of ";"-separated masks
// ("*.kvdb", "*.par;*.dft"), compared without regard to letter case. A folder that cannot
// be opened or listed is a failure, never an empty list. Matching files whose names are not
// UTF-8 (os/NameBytes) stand greyed below the files: they are not among the files listed.
// Enter or Return on a file chooses it as a click does.

#include <QListWidget>
#include <QString>

namespace ui {

class FileListBox : public QListWidget {
    Q_OBJECT

public:
    explicit FileListBox(QWidget* parent = nullptr);

    // The folder listed; empty when none is (never set, or its listing failed).
    QString path() const { return path_; }
    // Lists the matching files of folder (links not among them); an empty folder lists none.
    // A folder that cannot be opened or listed throws its run-time error (os::folderFailure):
    // the list then stands on no folder and shows no file, none of the folder before either.
    void setPath(const QString& folder);
    // The masks, ";"-separated.
    QString pattern() const { return pattern_; }
    // Sets the masks and lists the folder again, failing as setPath() does.
    void setPattern(const QString& pattern);
    // The chosen file's name (without folder); empty when none is chosen.
    QString fileName() const;
    // How many files are listed: the first entries, from 0.
    int fileCount() const { return fileCount_; }
    // The names listed, in order.
    QStringList fileNames() const;
    // The matching files of the folder whose names are not UTF-8, in their shown form
    // (os::shownName): the greyed entries after the files.
    const QStringList& undecodableNames() const { return undecodable_; }
    // Lets the user choose several files (Ctrl and Shift clicks) instead of one.
    void setMultiSelect(bool multi);
    // Whether the entry at index (from 0) is chosen.
    bool isSelected(int index) const;
    // Chooses the file of that name (its letter case counts), as a click does, and emits fileClicked().
    void clickFile(const QString& name);

Q_SIGNALS:
    // The user clicked a file, pressed Enter on one (or clickFile() chose one).
    void fileClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void refresh();

    QString path_;
    QString pattern_ = QStringLiteral("*.*");
    int fileCount_ = 0;
    QStringList undecodable_;
};

}  // namespace ui
