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
#include <QDir>
#include <QFileInfo>

#include <exception>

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
        const ui::Answer search = state_.ui->message(ui::Box{
            QStringLiteral("Im Archiv nach der Datei suchen?"),
            QStringLiteral("Die Datei\r\n\r\n") + path
                + QStringLiteral("\r\n\r\nist im Verzeichnis nicht vorhanden!\r\n\r\nMögliche Ursache:\r\n"
                                 "- Versandauftrag / Protokoll wurde bereits archiviert.\r\n"
                                 "- Versandauftrag / Protokoll wurde im Verzeichnis gelöscht.\r\n\r\n"
                                 "Soll im Archiv nach der Datei gesucht werden?"),
            ui::Icon::Question, ui::Buttons::YesNoCancel});
        if (search != ui::Answer::Yes)
            return;
        const QString archive = QDir(state_.OrderDirectory).filePath(QStringLiteral("Auftragsarchiv"));
        if (!QFileInfo(archive).isDir()) {
            StartAssociatedApplication(QString());
            return;
        }
        const QString name = QFileInfo(QString(path).replace(u'\\', u'/')).fileName();
        QString found;
        orders::FindOrderFile(archive, name, found);
        if (!found.isEmpty()) {
            StartAssociatedApplication(found);
            return;
        }
        state_.ui->inform(QStringLiteral("Im Archiv nicht vorhanden"),
                          QStringLiteral("Die Datei\r\n\r\n") + name
                              + QStringLiteral("\r\n\r\nist im Archiv nicht vorhanden!\r\n\r\nMögliche Ursache:\r\n"
                                               "- Versandauftrag wurde auch im Archiv gelöscht."),
                          ui::Icon::Warning);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, &form_, QStringLiteral("Versandauftrag / Protokoll"),
                               QStringLiteral("Fehler beim Anschauen Versandauftrag / Protokoll!"), caught);
    }
}

}  // namespace attributes
