/*
 * Turns a drawing's sheets into one CBOR value and back. The root map holds the sheet list and the
 * active index; a sheet map holds its set-up, text boxes and views, and a point is a small x/y
 * map. Encoding and decoding share nothing but the key texts, so a key changed on one side alone
 * would read as its default without an error. A parser error or a root that is no map is refused;
 * entries missing further down fall back to defaults.
 */
#include "platform/cad/DrawingSheets.h"

#include "platform/cad/CadError.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>

namespace cad {

namespace {

QCborMap pointToCbor(const QPointF& point)
{
    return QCborMap{{QStringLiteral("x"), point.x()}, {QStringLiteral("y"), point.y()}};
}

// QCborValue's operator[] gives an undefined value for a missing key and for a value that is no
// map, so a coordinate that is not there becomes 0.0.
QPointF pointFromCbor(const QCborValue& value)
{
    return {value[QStringLiteral("x")].toDouble(), value[QStringLiteral("y")].toDouble()};
}

QCborMap sheetToCbor(const DrawingSheet& sheet)
{
    QCborArray boxes;
    for (const TextBox& box : sheet.textBoxes) {
        boxes.append(QCborMap{{QStringLiteral("text"), box.text},
                              {QStringLiteral("first"), pointToCbor(box.first)},
                              {QStringLiteral("second"), pointToCbor(box.second)},
                              {QStringLiteral("alignment"), box.alignment},
                              {QStringLiteral("font"), box.font},
                              {QStringLiteral("size"), box.size},
                              {QStringLiteral("bold"), box.bold},
                              {QStringLiteral("italic"), box.italic},
                              {QStringLiteral("underline"), box.underline},
                              {QStringLiteral("placementType"), box.placementType}});
    }
    QCborArray views;
    for (const DrawingView& view : sheet.views)
        views.append(QCborMap{{QStringLiteral("name"), view.name}, {QStringLiteral("scale"), view.scaleFactor}});
    const SheetSetup& setup = sheet.setup;
    return QCborMap{{QStringLiteral("name"), sheet.name},
                    {QStringLiteral("sizeCode"), setup.sizeCode},
                    {QStringLiteral("orientation"), setup.orientation},
                    {QStringLiteral("width"), setup.width},
                    {QStringLiteral("height"), setup.height},
                    {QStringLiteral("background"), setup.backgroundName},
                    {QStringLiteral("textBoxes"), boxes},
                    {QStringLiteral("views"), views}};
}

DrawingSheet sheetFromCbor(const QCborValue& value)
{
    DrawingSheet sheet;
    sheet.name = value[QStringLiteral("name")].toString();
    sheet.setup.sizeCode = int(value[QStringLiteral("sizeCode")].toInteger());
    // A missing orientation reads as 2, the default of SheetSetup; toInteger without an argument
    // would make it 0, which is neither portrait nor landscape.
    sheet.setup.orientation = int(value[QStringLiteral("orientation")].toInteger(2));
    sheet.setup.width = value[QStringLiteral("width")].toDouble();
    sheet.setup.height = value[QStringLiteral("height")].toDouble();
    sheet.setup.backgroundName = value[QStringLiteral("background")].toString();
    for (const QCborValue& entry : value[QStringLiteral("textBoxes")].toArray()) {
        TextBox box;
        box.text = entry[QStringLiteral("text")].toString();
        box.first = pointFromCbor(entry[QStringLiteral("first")]);
        box.second = pointFromCbor(entry[QStringLiteral("second")]);
        box.alignment = int(entry[QStringLiteral("alignment")].toInteger());
        box.font = entry[QStringLiteral("font")].toString();
        box.size = entry[QStringLiteral("size")].toDouble();
        box.bold = entry[QStringLiteral("bold")].toBool();
        box.italic = entry[QStringLiteral("italic")].toBool();
        box.underline = entry[QStringLiteral("underline")].toBool();
        // Without the key a box gets 1, as a new TextBox does.
        box.placementType = int(entry[QStringLiteral("placementType")].toInteger(1));
        sheet.textBoxes.push_back(box);
    }
    // toArray of a missing entry is an empty array, so the sheet then simply has no views. The key
    // is "scale", not the field's name scaleFactor.
    for (const QCborValue& entry : value[QStringLiteral("views")].toArray())
        sheet.views.push_back({entry[QStringLiteral("name")].toString(), entry[QStringLiteral("scale")].toDouble(1.0)});
    return sheet;
}

}  // namespace

QString DrawingSheets::streamName()
{
    return QStringLiteral("Sheets");
}

const DrawingSheet* DrawingSheets::active() const
{
    // With two sheets, index 1 gives the second sheet, while 2 and -1 both give null. Callers need
    // to test the result even when sheets is not empty.
    if (activeSheet < 0 || std::size_t(activeSheet) >= sheets.size())
        return nullptr;
    return &sheets[std::size_t(activeSheet)];
}

DrawingSheet* DrawingSheets::active()
{
    // std::as_const selects the const overload; without it this method would call itself
    // endlessly. Casting the const away is allowed because this object is not const here.
    return const_cast<DrawingSheet*>(std::as_const(*this).active());
}

QByteArray DrawingSheets::encode() const
{
    QCborArray list;
    for (const DrawingSheet& sheet : sheets)
        list.append(sheetToCbor(sheet));
    return QCborValue(QCborMap{{QStringLiteral("sheets"), list}, {QStringLiteral("active"), activeSheet}}).toCbor();
}

DrawingSheets DrawingSheets::decode(const QByteArray& bytes)
{
    QCborParserError error;
    const QCborValue root = QCborValue::fromCbor(bytes, &error);
    if (error.error != QCborError::NoError || !root.isMap())
        throw runtime::Error(errors::FileAccess, FilePropertiesSource,
                             QStringLiteral("Die Blätter der Zeichnung sind beschädigt."));
    DrawingSheets result;
    for (const QCborValue& sheet : root[QStringLiteral("sheets")].toArray())
        result.sheets.push_back(sheetFromCbor(sheet));
    // The index is taken as stored, without a look at the number of sheets; active() compares the
    // two at each call.
    result.activeSheet = int(root[QStringLiteral("active")].toInteger());
    return result;
}

}  // namespace cad
