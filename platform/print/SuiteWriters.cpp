#include "platform/print/SuiteWriters.h"

namespace print {

QString pdfWriterName()
{
    return QStringLiteral("Kelvana PDF");
}

QStringList withPdfWriter(QStringList printers)
{
    if (!printers.contains(pdfWriterName(), Qt::CaseInsensitive))
        printers.append(pdfWriterName());
    return printers;
}

}  // namespace print
