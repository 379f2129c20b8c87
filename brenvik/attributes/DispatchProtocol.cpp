// Opening files from the registers: a file in the application the desktop associates
// with its type, and the dispatch protocol a stamp names, searched in the order archive
// when it is no longer where the stamp says.

#include "brenvik/attributes/AttributeRegisters.h"

#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/orders/OrderFileLists.h"
#include "common/startup/Failure.h"
#include "platform/ui/Ui.h"

#include <QComboBox>
#include <QFileInfo>

#include <exception>
#include <optional>

namespace attributes {

void AttributeRegisters::StartAssociatedApplication(const QString& path)
{
    form_.StartAssociatedApplication(path);
}

void AttributeRegisters::CmViewOrder_Click()
{
    const QString path = ComboBenutzDefWert->currentText();
    if (path.isEmpty())
        return;
    try {
        if (state_.LocalOrdersOn
            && state_.ui->message(ui::Box{QStringLiteral("Lokales Auftragsverzeichnis?"),
                                          state_.OfflineDispatchFolder
                                              + QStringLiteral("\r\n\r\nEs ist das 'Lokale Auftragsverzeichnis' "
                                                               "eingestellt!\r\n\r\nMöchten Sie fortfahren?"),
                                          ui::Icon::Question, ui::Buttons::YesNo})
                != ui::Answer::Yes)
            return;
        if (QFileInfo(path).isFile()) {
            StartAssociatedApplication(path);
            return;
        }
        if (const std::optional<QString> archived = orders::SearchOrderArchive(
                *state_.ui, QStringLiteral("Im Archiv nach der Datei suchen?"), path, state_.OrderDirectory,
                orders::Program::Brenvik, &form_))
            StartAssociatedApplication(*archived);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, &form_, QStringLiteral("Versandauftrag / Protokoll"),
                               QStringLiteral("Fehler beim Anschauen Versandauftrag / Protokoll!"), caught);
    }
}

}  // namespace attributes
