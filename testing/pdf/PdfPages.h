#pragma once
// The pages of a PDF file as tests see them: whether it is a PDF at all and each page's
// media box in points.

#include <QList>
#include <QSizeF>
#include <QString>

struct PdfPages {
    bool isPdf = false;     // the file starts with "%PDF-"
    QList<QSizeF> sizes;    // width and height of each page's media box, in points
};

// Reads the file at path; not a PDF (and no pages) when it cannot be read.
PdfPages readPdfPages(const QString& path);
