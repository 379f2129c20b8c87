#include "brenvik/naming/FormAssistentSE.h"

#include "brenvik/startup/BrenvikState.h"
#include "brenvik/startup/DirectoryAssistantLists.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>

FormAssistentSE::FormAssistentSE(BrenvikState& state, QWidget* parent)
    : QWidget(parent),
      CbHauptVerz(new QComboBox(this)),
      LblAnzHauptVerz(new QLabel(this)),
      CbUnterVerz(new QComboBox(this)),
      LblAnzUnterVerz(new QLabel(this)),
      state_(state)
{
    setObjectName(QStringLiteral("FormAssistentSE"));
    CbHauptVerz->setEditable(true);
    CbUnterVerz->setEditable(true);
    auto* layout = new QFormLayout(this);
    layout->addRow(createNameControls());
    layout->addRow(CbHauptVerz, LblAnzHauptVerz);
    layout->addRow(CbUnterVerz, LblAnzUnterVerz);
}

void FormAssistentSE::load()
{
    state_.AssistantPageLoaded = true;
    startup::FillDirectoryAssistantLists(state_, {CbHauptVerz, LblAnzHauptVerz, CbUnterVerz, LblAnzUnterVerz});
}
