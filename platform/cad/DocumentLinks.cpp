/*
 * Turns a document's links into the CBOR bytes of their stream and back, and answers questions
 * about them in between. Occurrences and model links are two separate lists, and counting and
 * replacing go through both, occurrences first. encode and decode share the key names below and
 * must change together.
 */
#include "platform/cad/DocumentLinks.h"

#include "platform/cad/CadError.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>

#include <algorithm>

namespace cad {

namespace {

// These keys are part of the file format. After a rename, decode would no longer find the old
// entries and would quietly use its defaults.
const QString KeyOccurrences = QStringLiteral("occurrences");
const QString KeyModelLinks = QStringLiteral("modelLinks");
const QString KeyFile = QStringLiteral("file");
const QString KeyQuantity = QStringLiteral("quantity");
const QString KeyInBom = QStringLiteral("inBom");
const QString KeySubassembly = QStringLiteral("subassembly");

}  // namespace

QString DocumentLinks::streamName()
{
    return QStringLiteral("Links");
}

std::vector<LinkedFile> DocumentLinks::linkedFiles() const
{
    std::vector<LinkedFile> files;
    // Searching the result list itself keeps the order of first appearance. Occurrences of A and B
    // and a model link to A give A with 2, then B with 1. An occurrence adds one whatever its
    // quantity is.
    const auto count = [&files](const QString& fileName) {
        const auto found = std::find_if(files.begin(), files.end(), [&](const LinkedFile& file) {
            return file.fileName == fileName;
        });
        if (found != files.end())
            ++found->count;
        else
            files.push_back({fileName, 1});
    };
    for (const Occurrence& occurrence : occurrences)
        count(occurrence.fileName);
    for (const QString& link : modelLinks)
        count(link);
    return files;
}

// The whole string has to match, so a link with a suffix after the file name is changed only if
// oldPath includes that suffix.
int DocumentLinks::replace(const QString& oldPath, const QString& newPath)
{
    int replaced = 0;
    for (Occurrence& occurrence : occurrences) {
        if (occurrence.fileName == oldPath) {
            occurrence.fileName = newPath;
            ++replaced;
        }
    }
    for (QString& link : modelLinks) {
        if (link == oldPath) {
            link = newPath;
            ++replaced;
        }
    }
    return replaced;
}

QByteArray DocumentLinks::encode() const
{
    QCborArray occurrenceList;
    // The placement's name is left out on purpose of the format: it is set when occurrences are
    // listed, and decode leaves it empty.
    for (const Occurrence& occurrence : occurrences) {
        occurrenceList.append(QCborMap{{KeyFile, occurrence.fileName},
                                       {KeyQuantity, occurrence.quantity},
                                       {KeyInBom, occurrence.inBom},
                                       {KeySubassembly, occurrence.subassembly}});
    }
    return QCborValue(QCborMap{{KeyOccurrences, occurrenceList},
                               {KeyModelLinks, QCborArray::fromStringList(modelLinks)}})
        .toCbor();
}

DocumentLinks DocumentLinks::decode(const QByteArray& bytes)
{
    QCborParserError error;
    const QCborValue root = QCborValue::fromCbor(bytes, &error);
    // Only bytes that are not valid CBOR, or whose root is no map, count as damaged. A missing
    // list reads as empty, and a missing field takes the default given below, the same as in
    // Occurrence.
    if (error.error != QCborError::NoError || !root.isMap())
        throw runtime::Error(errors::FileAccess, RevisionManagerSource,
                             QStringLiteral("Die Verknüpfungen der Datei sind beschädigt."));
    DocumentLinks links;
    for (const QCborValue& entry : root[KeyOccurrences].toArray()) {
        Occurrence occurrence;
        occurrence.fileName = entry[KeyFile].toString();
        occurrence.quantity = int(entry[KeyQuantity].toInteger(1));
        occurrence.inBom = entry[KeyInBom].toBool(true);
        occurrence.subassembly = entry[KeySubassembly].toBool(false);
        links.occurrences.push_back(occurrence);
    }
    for (const QCborValue& link : root[KeyModelLinks].toArray())
        links.modelLinks.append(link.toString());
    return links;
}

}  // namespace cad
