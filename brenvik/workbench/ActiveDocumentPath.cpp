/*
 * Turns Solid Edge document names into the form the workbench compares and displays, and composes
 * the two texts shown when the active document and the shown data no longer belong together. Both
 * sides of the comparison depend on localDocumentPath: a change to its result also changes which
 * documents count as equal.
 */
#include "brenvik/workbench/ActiveDocumentPath.h"

#include "brenvik/startup/BrenvikState.h"
#include "common/records/PathParts.h"
#include "common/records/UncToDrive.h"
#include "platform/cad/Document.h"

#include <QStringList>

namespace workbench {

// The network path is mapped first and the suffix is cut from the mapped result. The state and its
// main window are handed on to the mapping, so this is more than a pure string function.
QString localDocumentPath(BrenvikState& state, const QString& fullName)
{
    return records::CutMasterSuffix(records::UncToDrive(fullName, *state.ui, state.MainWindow, state.mounts()));
}

QString activeDocumentPath(BrenvikState& state)
{
    // Without this test the call for the full name would go through a null pointer; the empty
    // result stands for no active document.
    if (!state.ActiveSEDocument)
        return QString();
    return localDocumentPath(state, state.ActiveSEDocument->fullName());
}

// The two documents are described from different sources: the active one from its path alone, the
// shown one from the current record's number and revision plus the file name and path the caller
// passes in.
QString documentMismatchText(const BrenvikState& state, const QString& activePath, const QString& shownFileName,
                             const QString& shownPath)
{
    // The empty list entries become blank lines once the parts are joined with line breaks, so
    // each entry is one line of the message box.
    return QStringList{QStringLiteral("Keine Übereinstimmung zwischen aktivem Dokument"),
                       QStringLiteral("und dem vorhandenen Dokument!"),
                       QString(),
                       QStringLiteral("Aktives Dokument:"),
                       QStringLiteral("Dateiname:           ") + records::FileNameOfPath(activePath),
                       activePath,
                       QString(),
                       QStringLiteral("Vorhandenes Dokument:"),
                       QStringLiteral("Doku-Bez:     ") + state.CurrentDocument.DokuBez,
                       QStringLiteral("Revision:      ") + state.CurrentDocument.RevBez,
                       QStringLiteral("Dateiname:   ") + shownFileName,
                       shownPath,
                       QString(),
                       QStringLiteral("Empfehlung:"),
                       QStringLiteral("Beenden sie den Vorgang über 'Verlassen'.")}
        .join(QStringLiteral("\r\n"));
}

// Names no document, since neither a path nor a record is passed in.
QString activeDocumentGoneText()
{
    return QStringList{QStringLiteral("Die eingetragenen Daten beziehen sich auf ein aktives Dokument."),
                       QStringLiteral("Die Beziehung zu diesem aktiven Dokument konnte nicht mehr"),
                       QStringLiteral("hergestellt werden."),
                       QString(),
                       QStringLiteral("Mögliche Ursache:"),
                       QStringLiteral("Das Dokument wurde in Solid Edge bereits geschlossen."),
                       QString(),
                       QStringLiteral("Empfehlung:"),
                       QStringLiteral("Beenden sie den Vorgang über 'Verlassen'.")}
        .join(QStringLiteral("\r\n"));
}

}  // namespace workbench
