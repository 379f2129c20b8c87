/*
 * Pure calculations for saving an image: its size in points, its data volume, its file name and
 * the size text. They share no state and can be called in any order.
 */
#include "brenvik/output/ImageOutput.h"

#include "platform/runtime/Numbers.h"

namespace output {

ImagePoints PointsOfImage(int32_t factor, bool fromWindow, int windowHeight, int windowWidth,
                          double sheetHeightInches, double sheetWidthInches)
{
    const double height = fromWindow ? windowHeight : sheetHeightInches;
    const double width = fromWindow ? windowWidth : sheetWidthInches;
    return {static_cast<int32_t>(runtime::roundHalfEven(factor * height)),
            static_cast<int32_t>(runtime::roundHalfEven(factor * width))};
}

double ImageDataVolume(bool drawing, int colorDepth, int32_t height, int32_t width)
{
    // A model of 4000 by 3200 points has 12.8 million points; at 24 bits that makes 38.4.
    const double area = (height / 1000.0) * (width / 1000.0);
    return drawing ? area / 8.0 : colorDepth / 8.0 * area;
}

bool ImageVolumeAsks(double megabytes)
{
    return runtime::roundHalfEven(megabytes) > 65;
}

bool IsOneFileName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && !name.contains(QStringLiteral(".."));
}

QString ImageFileName(const QString& typed, const QString& type)
{
    if (!IsOneFileName(typed))
        return {};
    // Four characters are compared, so "bild.jpeg" is not recognised and becomes "bild.jpeg.tif"
    // for type "tif".
    const QString ending = typed.right(4).toLower();
    if (ending == u".bmp" || ending == u".jpg" || ending == u".tif")
        return typed;
    return typed + QLatin1Char('.') + type;
}

QString KiloByteText(qint64 bytes)
{
    const double kilobytes = bytes / 1000.0;
    // Chosen before rounding: 9999.999 keeps two decimals and shows as "10.000,00".
    const int decimals = kilobytes < 10000 ? 2 : kilobytes < 100000 ? 1 : 0;
    return runtime::formatNumber(kilobytes, decimals, runtime::Grouping::Thousands);
}

}  // namespace output
