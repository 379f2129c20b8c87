/*
 * Turns a click on either delete label into one run, which deletes the document, hides the panel
 * and then calls releaseExtras_.
 */
#include "tormida/workflow/DeletePanel.h"

#include "tormida/browser/FormDAZada.h"
#include "tormida/workflow/DocumentDeletion.h"

#include <QGroupBox>
#include <QToolButton>

namespace workflow {

DeletePanel::DeletePanel(TormidaState& state, browser::FormDAZada& browser, std::function<void()> releaseExtras)
    : state_(state)
    , browser_(browser)
    , releaseExtras_(std::move(releaseExtras))
{
    for (QToolButton* label : {browser.LblDeleteRecordDB, browser.LblDeleteDateiAndDB})
        label->setToolTip(QStringLiteral("Löschen Eintrag des aktuellen Dokuments aus der Datenbank"));
    // The browser is the context object, so the connections end with it and not with the panel.
    // The lambdas hold this, so the panel must stay at its address while clicks can arrive.
    QObject::connect(browser.LblDeleteRecordDB, &QToolButton::clicked, &browser, [this] { LblDeleteRecordDBClick(); });
    QObject::connect(browser.LblDeleteDateiAndDB, &QToolButton::clicked, &browser,
                     [this] { LblDeleteDateiAndDBClick(); });
}

void DeletePanel::run(bool withFile)
{
    // The result is ignored: a refusal, a cancelled question or a reported failure returns false,
    // and the panel closes just as after a deletion.
    DeleteDocument(state_, browser_, withFile);
    browser_.FrmDelete->hide();
    releaseExtras_();
}

void DeletePanel::LblDeleteRecordDBClick()
{
    run(false);
}

void DeletePanel::LblDeleteDateiAndDBClick()
{
    run(true);
}

}  // namespace workflow
