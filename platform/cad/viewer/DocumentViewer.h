#pragma once
// The viewer of part and drawing files: shows a document file's preview picture, or a
// drawn card of its type, name, number, revision and title. Setting the file name loads
// the file (reading it under a shared lock, so a file that another program writes
// cannot be shown); the ready state tells whether it is shown.

#include "platform/cad/DocumentPicture.h"

#include <QString>
#include <QWidget>

#include <optional>

namespace cad {

class DocumentViewer : public QWidget {
public:
    // The ready state of a viewer that shows its file.
    static constexpr int Complete = 4;

    explicit DocumentViewer(QWidget* parent = nullptr);

    // The file name last set; empty when cleared.
    const QString& fileName() const { return fileName_; }
    // Loads and shows the file; the empty name clears the viewer. A file that cannot be
    // read leaves the viewer empty with a ready state below Complete.
    void setFileName(const QString& fileName);
    // Complete while a file is shown, 0 otherwise.
    int readyState() const { return picture_ ? Complete : 0; }
    // Reads the shown file again.
    void refresh();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString fileName_;
    std::optional<DocumentPicture> picture_;
};

}  // namespace cad
