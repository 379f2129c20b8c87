/*
 * Rewrites closed CAD documents on two levels. The value functions open the document through
 * cad::FileProperties, set items and save; the section functions read the whole file into memory,
 * change the document summary stream and write the file anew through replaceStream. finerCopy
 * joins a plain file copy with fillFinerValues, so that the source stays as it is.
 */
#include "testing/cadfiles/FinerValues.h"

#include "platform/cad/CompoundFile.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/PropertyItem.h"
#include "platform/cad/PropertySet.h"
#include "platform/cad/PropertySetCodec.h"
#include "platform/cad/SampleDocuments.h"
#include "platform/runtime/Error.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QtEndian>

#include <limits>

namespace cadfiles {

namespace {

const QString kCustom = QStringLiteral("Custom");

QString letter(char16_t first, int i)
{
    return QString(QChar(char16_t(first + i)));
}

// A text far longer than a line box holds by default (the texts the database row keeps
// are checked for their length first and stay shorter).
QString longText(const QString& start)
{
    return start + QString(40000, u'x') + QStringLiteral(" Ende");
}

[[noreturn]] void cannot(const QString& what, const QString& path)
{
    throw runtime::Error(75, QStringLiteral("Test"), what + QStringLiteral(": ") + path);
}

// The stream's name in the container starts with the control character U+0005; without it the
// lookup would not find the stream.
const QString kDocumentSummaryStream = QChar(5) + QStringLiteral("DocumentSummaryInformation");

QByteArray fileBytes(const QString& path)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        cannot(QStringLiteral("Datei nicht lesbar"), path);
    return in.readAll();
}

// Writes the file with the stream of that name replaced by bytes.
void replaceStream(const QString& path, const cad::CompoundFile& container, const QString& name,
                   const QByteArray& bytes)
{
    // Opening for writing truncates the file, so container must have been filled from it
    // beforehand, as both callers do.
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(container.rewritten({{name, bytes}})) < 0)
        cannot(QStringLiteral("Datei nicht schreibbar"), path);
}

}  // namespace

QByteArray eightBitTextForm(const QByteArray& bytes)
{
    // The text "a" becomes 1E 00 00 00, then the count 2 (the NUL counts), then 61 00 and two zero
    // bytes of padding, 12 bytes in all. The padding is not in the count.
    QByteArray out(8, '\0');
    qToLittleEndian<quint32>(30, out.data());
    qToLittleEndian<quint32>(quint32(bytes.size() + 1), out.data() + 4);
    out += bytes + '\0';
    while (out.size() % 4 != 0)
        out += '\0';
    return out;
}

QStringList everySampleDocument(const cad::SampleSet& samples)
{
    QStringList documents = samples.parts + samples.assemblies + samples.drawings + QStringList{samples.weldment};
    documents.removeDuplicates();
    return documents;
}

QString finerCopy(const QString& path)
{
    const QString copy = path + QStringLiteral(".muster");
    // QFile::copy never overwrites, so a copy left by an earlier run has to go first.
    QFile::remove(copy);
    if (!QFile::copy(path, copy))
        cannot(QStringLiteral("Kopie nicht möglich"), copy);
    {
        // The block ends this object's life before fillFinerValues opens the same copy with one of
        // its own.
        cad::FileProperties file;
        file.open(copy, false);
        file.item(QStringLiteral("ExtendedSummaryInformation")).item(QStringLiteral("Status")).setValue(0);
        file.save();
    }
    fillFinerValues(copy);
    return copy;
}

void fillFinerValues(const QString& path)
{
    cad::FileProperties file;
    file.open(path, false);
    cad::PropertySet& custom = file.item(kCustom);
    // The three arrays run in parallel, seven values each for the letters a to g: i = 1 gives
    // Hauptwert b the text "12,3456", Hauptmerkmal B the number 2.5 and Benennung b the number 4.
    const QVariant mainValues[] = {12.3456, QStringLiteral("12,3456"), 0.0004, QStringLiteral("7,00049"),
                                   123456.789, 5, QStringLiteral("3,14159265358979")};
    const QVariant characteristics[] = {QStringLiteral("0012,50"), 2.5, QStringLiteral("1E3"),
                                        QStringLiteral("Gruppe  7 "), QStringLiteral("12,3456"),
                                        longText(QStringLiteral("Merkmal ")), QStringLiteral(" x")};
    const QVariant names[] = {QStringLiteral("  Länge  "), 4, longText(QStringLiteral("Benennung ")),
                              QStringLiteral("0,50"), QStringLiteral("Breite"), 1.25, QStringLiteral("Höhe")};
    for (int i = 0; i < 7; ++i) {
        custom.add(QStringLiteral("Hauptwert ") + letter(u'a', i), mainValues[i]);
        custom.add(QStringLiteral("Hauptmerkmal ") + letter(u'A', i), characteristics[i]);
        custom.add(QStringLiteral("Benennung ") + letter(u'a', i), names[i]);
    }
    // Each revision date keeps its day and gets a time of its own: 13:47:17.250, then 13:47:18.250
    // and so on. Seconds past 59 would make the QTime invalid, so this holds for up to 43 dates.
    int seconds = 17;
    for (int n = 0; n < custom.count(); ++n) {
        cad::PropertyItem& item = custom.item(n);
        if (item.name().startsWith(QLatin1String("Revision_")) && item.name().endsWith(QLatin1String("_Datum"))
            && item.value().typeId() == QMetaType::QDateTime)
            item.setValue(QDateTime(item.value().toDateTime().date(), QTime(13, 47, seconds++, 250)));
    }
    custom.add(QStringLiteral("Prüfmaß"), 12.3456);
    custom.add(QStringLiteral("Prüfdatum"), QDateTime(QDate(2004, 3, 15), QTime(8, 15, 42, 500)));
    custom.add(QStringLiteral("Bemerkung"), QStringLiteral("  mit Blanks  "));
    custom.add(QStringLiteral("Losgröße"), QStringLiteral("007"));
    cad::PropertySet& summary = file.item(QStringLiteral("SummaryInformation"));
    summary.item(QStringLiteral("Subject")).setValue(QStringLiteral("Thema 12,3456"));
    summary.item(QStringLiteral("Keywords")).setValue(QStringLiteral("Passfeder;Nut;1,0E3"));
    summary.item(QStringLiteral("Comments")).setValue(QString(QStringLiteral("Kommentar ") + QString(200, u'k')));
    cad::PropertySet& documentSummary = file.item(QStringLiteral("DocumentSummaryInformation"));
    documentSummary.item(QStringLiteral("Category")).setValue(QStringLiteral("0815"));
    documentSummary.item(QStringLiteral("Manager")).setValue(QStringLiteral("Leiter 0,50"));
    documentSummary.item(QStringLiteral("Company")).setValue(QStringLiteral("Firma 3,14159"));
    file.save();
}

void storeCustomSectionInWesternCodePage(const QString& path, bool withTextList)
{
    const cad::CompoundFile container(fileBytes(path), QStringLiteral("Test"));
    const QString& name = kDocumentSummaryStream;
    const std::optional<QByteArray> bytes = container.stream(name);
    if (!bytes)
        cannot(QStringLiteral("Kein Abschnitt der Dokumentzusammenfassung"), path);
    cad::PropertyStream stream = cad::decodePropertyStream(*bytes);
    if (stream.sections.size() < 2)
        cannot(QStringLiteral("Kein benutzerdefinierter Abschnitt"), path);
    cad::PropertySection& section = stream.sections[1];
    section.codePage = 1252;
    QStringEncoder western("windows-1252");
    for (cad::StoredProperty& property : section.properties) {
        // Of the values only texts depend on the code page; numbers and dates are left as decoded.
        if (property.value.typeId() == QMetaType::QString)
            property.encoded = eightBitTextForm(western.encode(property.value.toString()));
    }
    if (withTextList) {
        // VT_VECTOR | VT_LPSTR with one text "a".
        cad::StoredProperty list;
        list.id = 0x7F;
        list.name = QStringLiteral("Liste");
        // mid(4) drops the type word of the element: in a vector the type stands once in front
        // (0x101E), then the number of elements (1), then each text with just its count and bytes.
        // The result is 16 bytes.
        list.encoded = QByteArray("\x1e\x10\0\0\x01\0\0\0", 8) + eightBitTextForm("a").mid(4);
        section.properties.push_back(list);
    }
    replaceStream(path, container, name, cad::encodePropertyStream(stream));
}

void damageCustomSection(const QString& path)
{
    const cad::CompoundFile container(fileBytes(path), QStringLiteral("Test"));
    std::optional<QByteArray> bytes = container.stream(kDocumentSummaryStream);
    // Header: byte order, version, system, class (28 bytes); then per section its format
    // (16 bytes) and offset (4 bytes).
    constexpr qsizetype secondOffset = 28 + 20 + 16;
    // secondOffset is 64, the place of the second section's offset from the start of the stream,
    // so the stream needs at least 68 bytes for the read below.
    if (!bytes || bytes->size() < secondOffset + 4)
        cannot(QStringLiteral("Kein benutzerdefinierter Abschnitt"), path);
    const quint32 section = qFromLittleEndian<quint32>(bytes->constData() + secondOffset);
    // The cast to qsizetype comes before the addition, so that an offset near the top of 32 bits
    // does not wrap round and pass the check.
    if (qsizetype(section) + 4 > bytes->size())
        cannot(QStringLiteral("Kein benutzerdefinierter Abschnitt"), path);
    char* size = bytes->data() + section;
    // A section begins with its size: 200 becomes 204, while the stream's length and its other
    // bytes stay the same.
    qToLittleEndian<quint32>(qFromLittleEndian<quint32>(size) + 4, size);
    replaceStream(path, container, kDocumentSummaryStream, *bytes);
}

void storeNaNMainValue(const QString& path)
{
    cad::FileProperties file;
    file.open(path, false);
    file.item(kCustom).add(QStringLiteral("Hauptwert a"), std::numeric_limits<double>::quiet_NaN());
    file.save();
}

QString moveBehindLink(const QString& path)
{
    const QFileInfo info(path);
    const QString folder = info.absolutePath() + QStringLiteral("/Ziel");
    const QString target = folder + u'/' + info.fileName();
    // The order counts: the folder must exist for the rename, and the name must be free for the
    // link. The target path is absolute, so the link does not depend on the folder it stands in.
    if (!QDir().mkpath(folder) || !QFile::rename(path, target) || !QFile::link(target, path))
        cannot(QStringLiteral("Verknüpfung nicht möglich"), path);
    return target;
}

}  // namespace cadfiles
