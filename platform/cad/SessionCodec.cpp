/*
 * Packs the structures passed with calls into QVariants and unpacks them again. Most become a list
 * of fields in a fixed order, and each reading function takes the positions that its toVariant
 * wrote, so both have to be changed together. A text box travels inside an encoded DrawingSheets
 * instead.
 */
#include "platform/cad/SessionCodec.h"

#include "platform/cad/CadError.h"

namespace cad {

namespace {

// Checks the number of entries only. A value that is no list converts to an empty one and so fails
// too, but an entry of the wrong type passes and takes the default of its conversion, such as 0.
QVariantList listOf(const QVariant& value, qsizetype size)
{
    QVariantList list = value.toList();
    if (list.size() != size)
        throw runtime::Error(errors::InvalidCall, ApplicationSource, QStringLiteral("Ungültiges Argument."));
    return list;
}

}  // namespace

QVariant toVariant(const WindowGeometry& geometry)
{
    // Height comes before width: 20, 20, 550, 700 is a window 550 high and 700 wide.
    return QVariantList{geometry.top, geometry.left, geometry.height, geometry.width};
}

WindowGeometry geometryFrom(const QVariant& value)
{
    const QVariantList list = listOf(value, 4);
    return {list[0].toInt(), list[1].toInt(), list[2].toInt(), list[3].toInt()};
}

QVariant toVariant(const Occurrence& occurrence)
{
    return QVariantList{occurrence.fileName, occurrence.quantity, occurrence.inBom, occurrence.subassembly,
                        occurrence.name};
}

Occurrence occurrenceFrom(const QVariant& value)
{
    const QVariantList list = listOf(value, 5);
    return {list[0].toString(), list[1].toInt(), list[2].toBool(), list[3].toBool(), list[4].toString()};
}

QVariant toVariant(const std::vector<Occurrence>& occurrences)
{
    QVariantList list;
    for (const Occurrence& occurrence : occurrences)
        list.append(toVariant(occurrence));
    return list;
}

std::vector<Occurrence> occurrencesFrom(const QVariant& value)
{
    std::vector<Occurrence> occurrences;
    // A value that is no list gives an empty vector, whereas one entry without exactly five fields
    // makes the whole call fail.
    for (const QVariant& entry : value.toList())
        occurrences.push_back(occurrenceFrom(entry));
    return occurrences;
}

QVariant toVariant(const TextBox& box)
{
    // Wraps the box in a single, otherwise empty sheet, so that the encoding of the sheets serves
    // for it as well.
    DrawingSheets carrier;
    carrier.sheets.push_back(DrawingSheet{QString(), SheetSetup(), {box}, {}});
    return carrier.encode();
}

TextBox textBoxFrom(const QVariant& value)
{
    const DrawingSheets carrier = DrawingSheets::decode(value.toByteArray());
    // Checked before front() is used, which must not be called on an empty vector. Two sheets or
    // two boxes are refused as well.
    if (carrier.sheets.size() != 1 || carrier.sheets.front().textBoxes.size() != 1)
        throw runtime::Error(errors::InvalidCall, ApplicationSource, QStringLiteral("Ungültiges Textfeld."));
    return carrier.sheets.front().textBoxes.front();
}

QVariant toVariant(const PrintJob& job)
{
    return QVariantList{job.printer, job.copies,     job.orientation, job.paperSize,  job.scale,
                        job.outputFile, job.black, job.pagePoints,  job.dotsPerInch};
}

PrintJob printJobFrom(const QVariant& value)
{
    const QVariantList list = listOf(value, 9);
    // Nine entries in the order written above; the scale is read as a double and the page size at
    // index 7 as a QSizeF, so fractions survive.
    return {list[0].toString(), list[1].toInt(),  list[2].toInt(),    list[3].toInt(), list[4].toDouble(),
            list[5].toString(), list[6].toBool(), list[7].toSizeF(), list[8].toInt()};
}

QVariant toVariant(const ImageRequest& request)
{
    return QVariantList{request.fileName, request.width,   request.height,
                        request.colorDepth, request.quality, request.dotsPerInch};
}

ImageRequest imageRequestFrom(const QVariant& value)
{
    const QVariantList list = listOf(value, 6);
    return {list[0].toString(), list[1].toInt(), list[2].toInt(), list[3].toInt(), list[4].toInt(), list[5].toInt()};
}

}  // namespace cad
