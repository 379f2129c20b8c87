// The "Übernehmen" buttons of the registers: one group of data from the model of the
// shown drawing, or the properties of the shown assembly's first component.

#include "brenvik/attributes/AttributeRegisters.h"

#include "brenvik/fileprops/ModelData.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/titleblock/ModelTakeOver.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/records/DocumentTables.h"

#include <QCheckBox>
#include <QLineEdit>

namespace attributes {

void AttributeRegisters::CmEigenVomTeil_Click()
{
    if (state_.CurrentDocument.DocType == records::kDocTypeAssemb)
        titleblock::GetFirstPartData(state_, form_);
    else if (form_.ChOnlyMaterial->checkState() != Qt::Unchecked)
        form_.TxtEigenSE[1]->setText(fileprops::ReadModelMaterial(state_));
    else
        takeOverGroup(titleblock::TakeProperties);
}

void AttributeRegisters::takeOverGroup(int mode)
{
    titleblock::GetModelData(state_, form_, mode, ChBenutzDefWert->isChecked());
}

}  // namespace attributes
