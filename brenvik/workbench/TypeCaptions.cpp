/*
 * Chooses the German captions for a document type and writes them, with the user's working folder
 * for that type, onto the workbench. storageCaptions only picks the texts; showTypeCaptions does
 * the writing and looks up the folder.
 */
#include "brenvik/workbench/TypeCaptions.h"

#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"

#include <QLabel>
#include <QLineEdit>

#include <utility>

namespace workbench {

namespace typecaptions {

// The first text is for the copy, the second for the storage place; the caller unpacks them in
// that order.
std::pair<QString, QString> storageCaptions(int docType)
{
    switch (docType) {
    case 1:
        return {QStringLiteral("Standardspeicherort einer Kopie des Bauteils*."), QStringLiteral("Speicherort des Bauteils:")};
    case 2:
        return {QStringLiteral("Standardspeicherort einer Kopie der Zeichnung*."),
                QStringLiteral("Speicherort der Zeichnung:")};
    case 3:
        return {QStringLiteral("Standardspeicherort einer Kopie der Baugruppe*."),
                QStringLiteral("Speicherort der Baugruppe:")};
    case 4:
        return {QStringLiteral("Standardspeicherort einer Kopie des Blechteils*."),
                QStringLiteral("Speicherort des Blechteils:")};
    case 6:
        return {QStringLiteral("Standardspeicherort einer Kopie des Schweißteils*."),
                QStringLiteral("Speicherort des Schweißteilsteils:")};
    // Type 5 ends up here with the neutral wording, although it still has a working folder.
    default:
        return {QStringLiteral("Standardspeicherort einer Kopie*."), QStringLiteral("Speicherort:")};
    }
}

}  // namespace typecaptions

void showTypeCaptions(const BrenvikState& state, FormDozezazAZ& workbench, int docType)
{
    const auto [copyCaption, storageCaption] = typecaptions::storageCaptions(docType);
    workbench.LabelDoku[18]->setText(copyCaption);
    workbench.LabelDoku[7]->setText(storageCaption);
    // The range is tested before the cast, since a negative type such as -1 would become a huge
    // index.
    const QString folder = docType >= 0 && docType <= 6 ? state.WorkingFolder[static_cast<size_t>(docType)] : QString();
    for (QLineEdit* box : workbench.TxtWorkingFolder)
        box->setText(folder);
}

}  // namespace workbench
