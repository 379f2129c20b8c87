#include "common/startup/ForwardUserList.h"

#include "common/settings/IniTable.h"
#include "common/startup/Failure.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowKey.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Ui.h"

#include <QToolButton>

#include <exception>

namespace startup {

namespace {

const QString kForwardTitle = QStringLiteral("Weiterleiten im lokalen Netz");
// The labels of the forwarding choice hold this many users.
constexpr int kMaxListedUsers = 25;

}  // namespace

void FillForwardUserList(const db::Connection& connection, ui::Ui& ui, QWidget* mainWindow,
                         const ForwardUserControls& controls)
{
    try {
        db::Recordset users(connection,
                            QStringLiteral("SELECT Feld1 FROM Ini WHERE Feld1 <> ? GROUP BY Feld1 ORDER BY MIN(")
                                + db::kRowKey + QStringLiteral(")"),
                            {settings::kSuiteMarker}, db::LockType::ReadOnly);
        if (users.recordCount() == 0)
            return;
        int lastIndex = users.recordCount() - 1;
        if (lastIndex >= kMaxListedUsers) {
            ui.focus(mainWindow);
            ui.inform(kForwardTitle, QStringLiteral("Das Formular ist auf max. 25 Anwender ausgelegt!"),
                             ui::Icon::Warning);
            lastIndex = kMaxListedUsers - 1;
        }
        for (int i = 0; i <= lastIndex; ++i, users.moveNext()) {
            QToolButton* label = controls.LblUser.at(i);
            label->setText(users["Feld1"].textOrEmpty());
            label->setIcon(controls.userSymbol);
            label->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            label->setVisible(true);
            controls.frame->setFixedHeight(ui::twipsToPixels(615 + 300 * i));
        }
    } catch (const std::exception& caught) {
        reportFailure(ui, mainWindow, kForwardTitle,
                      QStringLiteral("Fehler beim Eintrag der bei Kelvana angemeldeten Anwender!"), caught);
    }
}

}  // namespace startup
