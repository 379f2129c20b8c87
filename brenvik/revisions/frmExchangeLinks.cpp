// The exchange wizard's replacement of the link in a using document's file, through the
// revision manager, after making sure the CAD system does not have the file open.

#include "brenvik/revisions/frmExchange.h"

#include "brenvik/startup/AttachSolidEdge.h"
#include "brenvik/startup/BrenvikState.h"
#include "common/records/PathParts.h"
#include "common/records/UncToDrive.h"
#include "common/startup/Failure.h"
#include "platform/cad/Application.h"
#include "platform/cad/AutomationFactory.h"
#include "platform/cad/CadError.h"
#include "platform/cad/Document.h"
#include "platform/cad/LinkedDocument.h"
#include "platform/cad/LinkedDocuments.h"
#include "platform/cad/RevisionDocument.h"
#include "platform/cad/RevisionManager.h"
#include "platform/runtime/Error.h"
#include "platform/ui/Ui.h"

#include <QRadioButton>

#include <exception>

namespace frmexchangelinks {

// Points the links inside one using document from an old part to its replacement. ExchangeLinks
// first asks openElsewhereInCad, then opens the document through a revision manager, walks all its
// links once and saves them if at least one was changed. What counts as a match, the whole path or
// the bare file name, comes from the form's option. A manager that cannot be created or a document
// that cannot be opened ends in a message box and a false result, not in an exception.
const QString kTitle = QStringLiteral("Teil ersetzen");

QString notReplacedText(const QString& word, const QString& oldPath, const QString& newPath)
{
    return QStringLiteral("Der Austausch von:\r\n") + oldPath + QStringLiteral("\r\ndurch:\r\n") + newPath
           + QStringLiteral("ist fehlgeschlagen!\r\n\r\nMögliche Ursache:\r\nEs handelt sich um eine ") + word
           + QStringLiteral(", die in dieses Verzeichnis kopiert wurde\r\nund die internen Verweise sind nicht auf "
                            "dem neuesten Stand.\r\nEmpfehlung:\r\n- Öffnen Sie die ")
           + word + QStringLiteral("in Solid Edge.\r\n- Aktivieren Sie alle Teile.\r\n- Speichern und schließen Sie die ")
           + word
           + QStringLiteral(".\r\n\r\nDer Austausch kann Optional auch über den Dateinamen durchgeführt werden\r\n"
                            "(siehe Optionsfeld 'Sondervorgang' auf dem Formular).\r\n"
                            "ACHTUNG: Bei doppelten Dateinamen kann dies zu einer falschen Beziehung führen.");
}

}  // namespace frmexchangelinks

// True makes ExchangeLinks give up before a revision manager is created. The open documents' names
// lose their "!Master" suffix before the comparison, so usingPath has to come without it.
bool frmExchange::openElsewhereInCad(const QString& usingPath, const QString& word, const QString& fileName)
{
    try {
        // Attached first, because the two fields tested next describe the session. Without an
        // active document there is nothing to compare and the exchange may go on.
        startup::AttachSolidEdge(state_);
        if (!state_.SEHasActiveDocument || !state_.SEApplication)
            return false;
        const QString active = records::CutMasterSuffix(state_.SEApplication->activeDocument()->fullName());
        const int count = state_.SEApplication->documentCount();
        if (count < 1)
            return true;
        // The CAD system numbers its documents from 1, so the count itself is still a valid
        // number.
        for (int number = 1; number <= count; ++number) {
            const QString open = records::CutMasterSuffix(state_.SEApplication->document(number)->fullName());
            if (open == active || open != usingPath)
                continue;
            warn(word + fileName + QStringLiteral(" ist geöffnet."),
                 QStringLiteral("Die ") + word + fileName
                     + QStringLiteral(" ist in Solid Edge geöffnet!\r\n\r\nDer Austausch kann in dieser Form nur an "
                                      "einer geschlossenen ")
                     + word + QStringLiteral("durchgeführt werden."));
            return true;
        }
    } catch (const std::exception&) {
        // Without a readable CAD session nothing has the file open.
    }
    return false;
}

bool frmExchange::ExchangeLinks(const QString& usingPath, const QString& oldPath, const QString& newPath)
{
    using namespace frmexchangelinks;
    // Each word ends in a space so that a file name can follow directly. The ending is compared in
    // lower case: "Frame.DFT" gives "Zeichnung Frame.DFT", while "Frame.asm" and any other ending
    // count as an assembly.
    const QString word = usingPath.toLower().endsWith(QLatin1String(".dft")) ? QStringLiteral("Zeichnung ")
                                                                             : QStringLiteral("Baugruppe ");
    const QString fileName = records::FileNameOfPath(usingPath);
    if (openElsewhereInCad(usingPath, word, fileName))
        return false;
    std::unique_ptr<cad::RevisionManager> manager;
    try {
        // Without an automation factory the pointer stays null, and a factory that throws is
        // brought to the same state, so the one test below covers both.
        if (state_.automation)
            manager = state_.automation->createRevisionManager();
    } catch (const std::exception&) {
        manager.reset();
    }
    if (!manager) {
        warn(kTitle, QStringLiteral("Der Revisionmanager konnte nicht aufgerufen werden!"));
        return false;
    }
    std::unique_ptr<cad::RevisionDocument> document;
    try {
        // Tried apart from the replacing below, so that a document the manager cannot open gets
        // the long advice text instead of the general failure box.
        document = manager->open(usingPath);
    } catch (const std::exception&) {
        warn(QStringLiteral("Austausch in ") + word + fileName + QStringLiteral(" wurde nicht durchgeführt"),
             notReplacedText(word, oldPath, newPath));
        return false;
    }
    const auto drive = [this](const QString& path) {
        return records::UncToDrive(records::CutMasterSuffix(path), *state_.ui, this, state_.mounts());
    };
    // A link names the old part when it names the old part's file: paths, and in the name
    // mode file names, compare by their bytes, so that a file whose name differs only in
    // letter case keeps its link.
    const bool byPath = OpReplaceBase[0]->isChecked();
    // Example: the old part is P:\a\bolt.par and a link names P:\b\bolt.par. By path the keys
    // differ and the link stays; by name both keys are bolt.par and the link is replaced.
    const QString oldKey = byPath ? drive(oldPath) : records::FileNameOfPath(oldPath);
    const QString newKey = byPath ? drive(newPath) : records::FileNameOfPath(newPath);
    bool result = false;
    // The replacement must still stand when the links are written.
    const QString replacementFile = replacementDriveFile();
    QString gone;
    try {
        bool replaced = false;
        cad::LinkedDocuments& links = document->linkedDocuments();
        for (int number = 1; number <= links.count(); ++number) {
            cad::LinkedDocument& link = links.item(number);
            const QString key = byPath ? drive(link.fullName()) : records::FileNameOfPath(drive(link.fullName()));
            // The old key is tested first. In the name mode both keys are equal when the new part
            // has the same file name in another folder, and such a link must be replaced, not
            // taken as already exchanged. The loop does not stop at a hit, since a document can
            // link the part more than once.
            if (key == oldKey) {
                link.replace(newPath);
                replaced = true;
            } else if (key == newKey) {
                // The link already names the new part. A second run over an exchanged document
                // therefore returns true without writing the file.
                result = true;
            }
        }
        if (replaced) {
            document->saveAllLinks([&](const QString&, const QByteArray&, const QByteArray&) {
                // Throwing from the callback stops the save. The text is kept outside the try so
                // that the handler below can tell this stop from other failures and show it as a
                // plain warning.
                gone = replacementGone(replacementFile);
                if (!gone.isEmpty())
                    throw runtime::Error(cad::errors::FileNotFound, kTitle, gone);
            });
            result = true;
        }
    } catch (const std::exception& caught) {
        if (!gone.isEmpty())
            warn(kTitle, gone);
        else
            startup::reportFailure(*state_.ui, this, kTitle, QStringLiteral("Fehler beim Teil ersetzen!"), caught);
    }
    return result;
}
