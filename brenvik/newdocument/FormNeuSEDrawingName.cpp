// The name of a new drawing taken from its first model: the model's file name with the
// drawing's extension, the document name and revision it carries, and its folder.

#include "brenvik/newdocument/FormNeuSE.h"

#include "brenvik/startup/BrenvikState.h"
#include "common/records/PathParts.h"
#include "common/records/RevisionSuffix.h"
#include "common/records/UncToDrive.h"
#include "common/startup/Failure.h"
#include "platform/cad/Application.h"
#include "platform/cad/CadError.h"
#include "platform/cad/Document.h"
#include "platform/ui/Ui.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include <exception>

namespace formneusedrawingname {

// A network path that UncToDrive left as it was: its share is not mounted.
bool stayedNetworkPath(const QString& original, const QString& converted)
{
    // Both spellings count as network paths, so "//server/teile/a.par" and "\\server\teile\a.par"
    // match, while "D:/teile/a.par" does not.
    const bool network = original.startsWith(QLatin1String("//")) || original.startsWith(QLatin1String("\\\\"));
    return network && converted == original;
}

}  // namespace formneusedrawingname

// Returns the model's path after UncToDrive, not the drawing's name; that name goes into the entry
// boxes. The result is empty when there is no model link, when the network path could not be
// converted, or when something throws before the path is known.
QString FormNeuSE::DrawingNameFromModel()
{
    // Cleared before anything can fail, so every early exit leaves it empty instead of holding the
    // name of an earlier model.
    state_.ModelDokuBez.clear();
    QString result;
    try {
        // Thrown inside the try, so the catch below reports a CAD system that is not running like
        // any other failure.
        if (!state_.SEApplication)
            throw runtime::Error(cad::errors::CannotCreateObject, cad::ApplicationSource,
                                 QStringLiteral("Solid Edge ist nicht gestartet."));
        const QStringList links = state_.SEApplication->activeDocument()->modelLinks();
        // A document without model links is no error: the boxes and the frame title stay as they
        // are.
        if (links.isEmpty())
            return result;
        const QString converted = records::UncToDrive(links.first(), *state_.ui, state_.MainWindow);
        if (formneusedrawingname::stayedNetworkPath(links.first(), converted)) {
            for (QLineEdit* box : {TxtDateiNameNeu, TxtRevBez00, TxtDateiNameNeuKIZ, TxtPfad, TxtPfadKIZ})
                box->clear();
        } else {
            // From here on the caller gets the model's path, even if the split below is refused or
            // a later step throws.
            result = converted;
            const QString folder = records::PathOfFile(result);
            QString fileName = records::FileNameOfPath(result);
            QString dokuBez;
            QString revBez;
            if (!records::SplitRevisionFromFileName(state_.RevSeparator, state_.RevTwoDigit, state_.RevNullBez, fileName,
                                                    dokuBez, revBez, *state_.ui, state_.MainWindow)) {
                state_.ui->inform(QStringLiteral("Dokumentname und Revision aus Dateinamen"),
                                  QStringLiteral("Der Dokumentname u. Revision konnte nicht\r\n"
                                                 "aus dem Dateinamen abgeleitet werden!"),
                                  ui::Icon::Warning);
                return result;
            }
            // fileName lost its extension in the split; the revision suffix stays in it.
            const QString drawingName = fileName + QStringLiteral(".dft");
            state_.ModelDokuBez = dokuBez;
            // The suffix is kept, so a model "halter-01.par" gives the drawing "halter-01.dft".
            TxtDateiNameNeu->setText(drawingName);
            TxtDateiNameNeuKIZ->setText(drawingName);
            // The handler reads TxtDateiNameNeu, so it must follow the setText. With
            // CheckDatei_DokuBez ticked it also fills TxtDokuBez, and the model's own document
            // name has to be written after it to prevail.
            TxtDateiNameNeu_Change();
            TxtDokuBez->setText(dokuBez);
            TxtDokuBez->raise();
            // Only a revision other than the null one is carried over. NameFromModel then makes
            // CheckCompleteNeuSE take the revision from TxtRevBez instead of RevNullBez when
            // NewDocType is 2.
            if (revBez != state_.RevNullBez) {
                TxtRevBez->setText(revBez);
                FrmZeichnRevNeu->show();
                if (state_.ShowRevNull)
                    TxtRevBez00->hide();
                TxtRevBez->raise();
                state_.NameFromModel = true;
            }
            // The drawing goes into the model's folder only while the first folder option is
            // chosen; otherwise TxtPfad keeps its entry.
            if (OpFolderDraw[0]->isChecked())
                TxtPfad->setText(folder);
        }
        // Reached with an unconverted network path too, but not after the early returns.
        FrameSENew[0]->setTitle(QStringLiteral("Zeichnungsname=Modell"));
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, this, QStringLiteral("DA-Zada: Dateiname für Zeichnung aus dem Modell"),
                               QStringLiteral("Fehler beim Ermitteln Dateiname für Zeichnung aus dem Modell!"), caught);
    }
    return result;
}
