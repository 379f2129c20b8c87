#pragma once
// The picture of a document as the viewer and the image and PDF output show it: the
// document's preview picture when it has one, otherwise a drawn card with its type,
// name, number, revision and title (a drawing also shows its sheet with the text boxes).

#include "platform/cad/DocumentType.h"
#include "platform/cad/DrawingSheets.h"

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

namespace cad {

class DocumentFile;

struct DocumentPicture {
    DocumentType type = DocumentType::None;
    QString name;
    QString number;
    QString revision;
    QString title;
    QByteArray preview;
    DrawingSheets sheets;
    bool grey = false;  // every colour drawn as its shade of grey (a print in black)

    // The picture of the document file named fileName.
    static DocumentPicture of(DocumentFile& file, const QString& fileName);

    // Draws the picture into area.
    void paint(QPainter& painter, const QRectF& area) const;
    // The picture as an image of that size on white.
    QImage image(QSize size) const;
};

// The German word for a kind of document ("Teil", "Zeichnung", …).
QString typeWord(DocumentType type);

}  // namespace cad
