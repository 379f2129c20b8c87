/*
 * Finds page sizes by searching the raw bytes for media boxes written as plain text, without
 * decoding the PDF's objects or compressed streams.
 */
#include "testing/pdf/PdfPages.h"

#include <QFile>
#include <QRegularExpression>

PdfPages readPdfPages(const QString& path)
{
    PdfPages pages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return pages;
    const QByteArray bytes = file.readAll();
    pages.isPdf = bytes.startsWith("%PDF-");
    static const QRegularExpression mediaBox(
        QStringLiteral(R"(/MediaBox\s*\[\s*([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s*\])"));
    QRegularExpressionMatchIterator it = mediaBox.globalMatch(QString::fromLatin1(bytes));
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // Upper right corner minus lower left, so [10 20 605 862] gives 595 by 842.
        pages.sizes.append(QSizeF(match.captured(3).toDouble() - match.captured(1).toDouble(),
                                  match.captured(4).toDouble() - match.captured(2).toDouble()));
    }
    return pages;
}
