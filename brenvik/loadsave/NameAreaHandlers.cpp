/*
 * Wires the name area of the workbench to its handlers and carries out what each control asks for.
 * connectNameArea runs once per workbench; from then on Qt signals drive the free functions, which
 * work on the shared BrenvikState and on the widgets. The name field and its check box influence
 * each other: ticking the box writes the name, and a change of the name clears the box.
 * NameFromFileInProgress keeps that pair from undoing itself. Handlers that change or take over
 * revision data set EntriesChanged.
 */
#include "brenvik/loadsave/NameAreaHandlers.h"

#include "brenvik/records/CheckDokuBezRevBez.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "brenvik/workbench/WorkbenchTexts.h"
#include "common/records/RevisionSuffix.h"
#include "common/startup/Failure.h"
#include "common/workflow/FavouriteRows.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <exception>

namespace loadsave {

// The lambdas keep plain pointers to both arguments. The workbench is also the context object, so
// its connections end with it, but state is not tracked by Qt and has to outlive the workbench.
void connectNameArea(BrenvikState& state, FormDozezazAZ& workbench)
{
    BrenvikState* s = &state;
    FormDozezazAZ* w = &workbench;
    const std::pair<QRadioButton*, const char*> options[] = {{workbench.OptSEPart, "Part"},
                                                             {workbench.OptSEAssemb, "Assemb"},
                                                             {workbench.OptSEDraft, "Draft"},
                                                             {workbench.OptSESheetM, "SheetM"},
                                                             {workbench.OptSEWeld, "Weld"}};
    for (const auto& [option, word] : options) {
        const QString typeWord = QString::fromLatin1(word);
        QObject::connect(option, &QRadioButton::toggled, w, [w, typeWord](bool chosen) {
            // Changing from one radio button to another emits toggled twice, once for the button
            // losing the mark. Without this test the favourites of the type just left would be
            // read as well.
            if (chosen)
                OptSEType_Click(*w, typeWord);
        });
    }
    QObject::connect(workbench.CmEditChange, &QPushButton::clicked, w, [s, w] { CmEditChange_Click(*s, *w); });
    QObject::connect(workbench.ChAlleDaten, &QCheckBox::toggled, w, [w] { ChAlleDaten_Click(*w); });
    QObject::connect(workbench.CmRevisionenVomTeil, &QPushButton::clicked, w,
                     [s, w] { CmRevisionenVomTeil_Click(*s, *w); });
    QObject::connect(workbench.ChDokuEqualDatei, &QCheckBox::toggled, w, [s, w] { ChDokuEqualDatei_Click(*s, *w); });
    // A name typed by the user clears the box; the name the box writes itself keeps it.
    QObject::connect(workbench.TxtDokuBezNeu, &QLineEdit::textChanged, w, [w] {
        // Clearing the box emits toggled and enters ChDokuEqualDatei_Click again, which returns at
        // once because the box is then unticked.
        if (!w->NameFromFileInProgress)
            w->ChDokuEqualDatei->setChecked(false);
    });
}

void OptSEType_Click(FormDozezazAZ& workbench, const QString& typeWord)
{
    // A fresh list replaces the former one before reading, so rows of the type chosen earlier
    // cannot mix with the new ones. The display comes last because it needs the filled list.
    workbench.rsFavoriten = workflow::newFavouritesList();
    workbench.ReadFavourites(typeWord, *workbench.rsFavoriten);
    workbench.showFavourites();
}

void CmEditChange_Click(BrenvikState& state, FormDozezazAZ& workbench)
{
    db::Recordset* revisions = state.RevisionRecordset.get();
    // The null test has to come first, as there may be no recordset yet. An empty one is treated
    // the same way, since there would be no row for moveLast to land on.
    if (!revisions || revisions->recordCount() == 0) {
        workbench.LabelDoku[68]->setEnabled(false);
        workbench.CmEditChange->setEnabled(false);
        return;
    }
    // The last row is the newest change, and its present text is the preset of the input box. The
    // cursor stays on that row, so the setValue and update further down write to the same one.
    revisions->moveLast();
    const QString text = state.ui->input(QStringLiteral("Editieren Text der Änderung"), QStringLiteral("Text der Änderung"),
                                         (*revisions)["Text"].text());
    // An empty answer leaves before setValue, so the stored text and EntriesChanged both stay as
    // they were.
    if (text.isEmpty()) {
        state.ui->focus(&workbench);
        state.ui->inform(QStringLiteral("Text der Änderung eingetragen"), QStringLiteral("Es ist kein Text der Änderung eingetragen!"),
                         ui::Icon::Warning);
        return;
    }
    (*revisions)["Text"].setValue(text);
    revisions->update();
    state.EntriesChanged = true;
}

void ChAlleDaten_Click(FormDozezazAZ& workbench)
{
    const bool all = workbench.ChAlleDaten->isChecked();
    // The two captions exclude each other: with the box ticked label 52 shows and label 65 is
    // hidden, unticked the other way round.
    workbench.LabelDoku[65]->setVisible(!all);
    workbench.LabelDoku[52]->setVisible(all);
}

void CmRevisionenVomTeil_Click(BrenvikState& state, FormDozezazAZ& workbench)
{
    // The mode is read from the box at the moment of the click: 10 when ticked, 1 when not.
    workbench.hooks.GetModelData(workbench.ChAlleDaten->isChecked() ? 10 : 1);
    state.EntriesChanged = true;
}

// Works in two stages. The file name is first split into name and revision and written to the
// entry fields; then the pair is looked up in the current table. With a file name such as
// "Welle-2.par" and "-" as separator the fields receive "Welle" and "2", and only a hit in the
// table copies them to the fields of the existing document.
void ChDokuEqualDatei_Click(BrenvikState& state, FormDozezazAZ& workbench)
{
    if (!workbench.ChDokuEqualDatei->isChecked())
        return;
    try {
        QString fileName = workbench.TxtDateiName->text();
        QString dokuBez;
        QString revBez;
        // Set before anything can write to TxtDokuBezNeu, because setText emits textChanged
        // synchronously and the connected lambda would untick the box in the middle of this
        // handler.
        workbench.NameFromFileInProgress = true;
        const bool split = records::SplitRevisionFromFileName(state.RevSeparator, state.RevTwoDigit, state.RevNullBez,
                                                              fileName, dokuBez, revBez, *state.ui, state.MainWindow);
        if (split) {
            workbench.TxtDokuBezNeu->setText(dokuBez);
            workbench.TxtRevBezNeu->setText(revBez);
        }
        // Reset before the early returns below; left set, later typing in the name field would no
        // longer clear the box.
        workbench.NameFromFileInProgress = false;
        // A name the split refused is no key to look up.
        if (!split)
            return;
        const std::optional<bool> taken = records::CheckDokuBezRevBez(state, state.CurrentTableName, dokuBez, revBez,
                                                                       workbench.Txtfilename->text());
        // An empty optional and false both end here: without a definite hit the existing
        // document's fields and DocumentInDatabase remain unchanged.
        if (!taken || !*taken)
            return;
        // From here the document counts as stored. The key fields are filled and raised above
        // overlapping widgets, and the box is locked while still ticked.
        workbench.TxtDokuBezVorh->setText(dokuBez);
        workbench.TxtRevBezVorh->setText(revBez);
        workbench.TxtDokuBezVorh->raise();
        workbench.TxtRevBezVorh->raise();
        state.DocumentInDatabase = true;
        workbench.ChDokuEqualDatei->setEnabled(false);
    } catch (const std::exception& caught) {
        // An exception can leave the try block with the flag still set, so it is reset here too.
        workbench.NameFromFileInProgress = false;
        startup::reportFailure(*state.ui, state.MainWindow, workbench::kErrorTitle,
                               QStringLiteral("Fehler beim Eintragen Doikumentname und Revision aus Dateiname!"), caught);
    }
}

}  // namespace loadsave
