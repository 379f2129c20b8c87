#include "platform/print/SuiteWriters.h"

namespace print {

QString pdfWriterName()
{
    return QStringLiteral("Kelvana PDF");
}

QString tiffWriterName()
{
    return QStringLiteral("Kelvana TIFF");
}

bool isPdfWriter(const QString& name)
{
    return name.compare(pdfWriterName(), Qt::CaseInsensitive) == 0;
}

bool isTiffWriter(const QString& name)
{
    return name.compare(tiffWriterName(), Qt::CaseInsensitive) == 0;
}

QStringList withWriter(QStringList printers, const QString& writer)
{
    if (!printers.contains(writer, Qt::CaseInsensitive))
        printers.append(writer);
    return printers;
}

}  // namespace print
