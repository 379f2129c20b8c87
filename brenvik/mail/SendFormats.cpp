#include "brenvik/mail/SendRun.h"

#include <map>

namespace maildispatch {

QString formatWordOf(const QString& sendType)
{
    return sendType.section(u'/', 0, 0);
}

bool isNativeFormat(const QString& formatWord)
{
    return formatWord == QStringLiteral("Solid Edge") || formatWord == QStringLiteral("Solid Edge mit Modell");
}

QString exportExtension(const QString& formatWord, bool drawing)
{
    // SendTypeFormat: the words compared exactly, with case.
    static const std::map<QString, QString> kDrawing{{QStringLiteral("PDF"), QStringLiteral("pdf")},
                                                     {QStringLiteral("TIFF"), QStringLiteral("tif")},
                                                     {QStringLiteral("IGES"), QStringLiteral("igs")},
                                                     {QStringLiteral("Microstation"), QStringLiteral("dgn")},
                                                     {QStringLiteral("DWG"), QStringLiteral("dwg")},
                                                     {QStringLiteral("DXF"), QStringLiteral("dxf")}};
    static const std::map<QString, QString> kModel{{QStringLiteral("PDF"), QStringLiteral("pdf")},
                                                   {QStringLiteral("TIFF"), QStringLiteral("tif")},
                                                   {QStringLiteral("Parasolid"), QStringLiteral("x_t")},
                                                   {QStringLiteral("STEP"), QStringLiteral("stp")},
                                                   {QStringLiteral("IGES"), QStringLiteral("igs")},
                                                   {QStringLiteral("ACIS"), QStringLiteral("sat")},
                                                   {QStringLiteral("XGL"), QStringLiteral("xgl")},
                                                   {QStringLiteral("ProductVision"), QStringLiteral("jt")},
                                                   {QStringLiteral("STL-Dateien"), QStringLiteral("stl")}};
    const auto& table = drawing ? kDrawing : kModel;
    const auto found = table.find(formatWord);
    return found == table.end() ? QString() : found->second;
}

QString targetPath(const QString& documentPath, const QString& extension)
{
    return documentPath.left(qMax(qsizetype(0), documentPath.size() - 3)) + extension;
}

}  // namespace maildispatch
