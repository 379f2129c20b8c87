#include "brenvik/bomoutput/BomOutputNames.h"

#include "brenvik/startup/BrenvikState.h"
#include "common/startup/ErrorBox.h"
#include "common/startup/Failure.h"
#include "platform/runtime/Error.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QFileInfo>

namespace bomoutput {

namespace bomoutputnames {

// The error number of an argument outside its range.
constexpr int kInvalidArgument = 5;

void tellNoName(ui::Ui& ui)
{
    ui.inform(QStringLiteral("Dateiname für die Stückliste"),
              QStringLiteral("Es konnte kein Dateiname für die Stückliste ermittelt werden!"), ui::Icon::Warning);
}

}  // namespace bomoutputnames

QString BomFileStem(const BrenvikState& state)
{
    const QString& name = state.CurrentDocument.Dateiname;
    if (name.size() < 4)
        throw runtime::Error(bomoutputnames::kInvalidArgument, QStringLiteral("Brenvik"),
                             QStringLiteral("Ungültiger Prozeduraufruf oder ungültiges Argument"));
    return name.left(name.size() - 4) + state.ZusDokuSeparator + state.BomKindCode;
}

QString BomFileName(BrenvikState& state, const QString& extension)
{
    try {
        const QString stem = BomFileStem(state);
        const QDir folder(state.CurrentDocument.Folder);
        for (int number = 1; number <= 99; ++number) {
            const QString name = stem + QStringLiteral("#%1.").arg(number, 2, 10, QLatin1Char('0')) + extension;
            if (!QFileInfo::exists(folder.filePath(name)))
                return name;
        }
        bomoutputnames::tellNoName(*state.ui);
        startup::ShowErrorBox(*state.ui, 0, QString(), QString());
    } catch (const std::exception& caught) {
        bomoutputnames::tellNoName(*state.ui);
        startup::ShowErrorBox(*state.ui, startup::errorOf(caught, state.ui->programName()));
    }
    return QString();
}

void StartAssociatedApplication(BrenvikState& state, QWidget* window, const QString& path)
{
    if (path.isEmpty())
        return;
    state.ui->setBusy(true);
    const bool opened = state.ui->openDocument(path);
    state.ui->setBusy(false);
    if (opened)
        return;
    state.ui->focus(window);
    state.ui->inform(QStringLiteral("Starten der zugehörigen Anwendung"),
                     QStringList{QStringLiteral("Die Anwendung"), path, QStringLiteral("konnte nicht gestartet werden."),
                                 QString(), QStringLiteral("Mögliche Ursache:"),
                                 QStringLiteral("- Datei ist unter diesem Pfadnamen nicht vorhanden."),
                                 QStringLiteral("- Es gibt keine zugehöriges Programm zu diesem Datei-Typ.")}
                         .join(QStringLiteral("\r\n")),
                     ui::Icon::Warning);
}

}  // namespace bomoutput
