/*
 * Decides from a document's path and the order's send format whether it is copied, saved in an
 * exchange format, printed, or refused. Plain files leave early as copies; CAD documents are
 * looked up in one of two fixed tables, for drawings or for models. The row returned also carries
 * which table was used, and refusalText needs that flag to list the matching formats.
 */
#include "quandor/send/SendFormats.h"

#include <QStringList>

#include <map>

namespace send {

namespace send_formats {

// The extension has no dot and is empty for a plain copy.
struct Translation {
    SendAction action;
    const char* extension;
};

// The keys are the send formats exactly as an order carries them; a name without an entry ends as
// Refused. The map is built on the first call and lives until the program ends, so the returned
// reference stays valid.
const std::map<QString, Translation>& drawingFormats()
{
    static const std::map<QString, Translation> formats{
        {QStringLiteral("Solid Edge"), {SendAction::PlainCopy, ""}},
        {QStringLiteral("Solid Edge mit Modell"), {SendAction::PlainCopy, ""}},
        {QStringLiteral("IGES"), {SendAction::Save, "igs"}},
        {QStringLiteral("Microstation"), {SendAction::Save, "dgn"}},
        {QStringLiteral("DWG"), {SendAction::Save, "dwg"}},
        {QStringLiteral("DXF"), {SendAction::Save, "dxf"}},
        {QStringLiteral("PDF"), {SendAction::Pdf, "pdf"}},
        {QStringLiteral("TIFF"), {SendAction::Tiff, "tif"}},
    };
    return formats;
}

const std::map<QString, Translation>& modelFormats()
{
    static const std::map<QString, Translation> formats{
        {QStringLiteral("Solid Edge"), {SendAction::PlainCopy, ""}},
        {QStringLiteral("Parasolid"), {SendAction::Save, "x_t"}},
        {QStringLiteral("STEP"), {SendAction::Save, "stp"}},
        {QStringLiteral("IGES"), {SendAction::Save, "igs"}},
        {QStringLiteral("ACIS"), {SendAction::Save, "sat"}},
        {QStringLiteral("XGL"), {SendAction::Save, "xgl"}},
        {QStringLiteral("ProductVision"), {SendAction::Save, "jt"}},
        {QStringLiteral("STL-Dateien"), {SendAction::Save, "stl"}},
    };
    return formats;
}

}  // namespace send_formats

bool isCadDocument(const QString& path)
{
    static const QStringList endings{QStringLiteral(".dft"), QStringLiteral(".par"), QStringLiteral(".asm"),
                                     QStringLiteral(".cfg"), QStringLiteral(".psm"), QStringLiteral(".pwd")};
    return endings.contains(path.right(4).toLower());
}

SendFormatRow sendFormatRow(const QString& path, const QString& sendFormat)
{
    if (!isCadDocument(path))
        return {SendAction::PlainCopy, QString(), false};
    // "Solid Edge mit Modell" stands only in the drawing table, so a model sent that way must be
    // looked up there or it would be refused. With STEP, "Welle.par" takes the model table and
    // gives Save with "stp", while a .dft is refused with drawingWay true.
    const bool drawingWay =
        path.right(4).toLower() == QLatin1String(".dft") || sendFormat == QLatin1String("Solid Edge mit Modell");
    const auto& formats = drawingWay ? send_formats::drawingFormats() : send_formats::modelFormats();
    const auto found = formats.find(sendFormat);
    if (found == formats.end())
        return {SendAction::Refused, QString(), drawingWay};
    return {found->second.action, QString::fromLatin1(found->second.extension), drawingWay};
}

QString refusalText(const QString& sendFormat, bool drawingWay)
{
    // These lists are written out separately from the tables, so a format added there does not
    // appear here by itself. The plain Solid Edge copies are left out because only foreign formats
    // are announced.
    const QStringList listed = drawingWay
                                   ? QStringList{QStringLiteral("IGES   igs"), QStringLiteral("Microstation   dgn"),
                                                 QStringLiteral("DWG   dwg"), QStringLiteral("DXF   dxf"),
                                                 QStringLiteral("PDF   pdf"), QStringLiteral("TIFF   tif")}
                                   : QStringList{QStringLiteral("Parasolid   x_t"), QStringLiteral("STEP   stp"),
                                                 QStringLiteral("IGES   igs"), QStringLiteral("ACIS   sat"),
                                                 QStringLiteral("ProductVision   jt"), QStringLiteral("STL-Datei   stl")};
    return QStringLiteral("Das Format ") + sendFormat + QStringLiteral(" wird nicht verarbeitet!\r\n\r\n")
           + (drawingWay ? QStringLiteral("Folgende Fremdformate sind für Zeichnungen eingetragen:")
                         : QStringLiteral("Folgende Fremdformate sind für Modelle eingetragen:"))
           + QStringLiteral("\r\n") + listed.join(QStringLiteral("\r\n"));
}

}  // namespace send
