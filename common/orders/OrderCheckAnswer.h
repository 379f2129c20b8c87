#pragma once
// Test helper: answering the order check dialog of the offline orders as a user does, and
// the printer assignment of the tests' settings.

#include "common/orders/FrmPlotorder.h"
#include "platform/ui/ScriptedUi.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>

#include <array>

namespace orders {

// The printers of the ten paper formats (A0 to A4 in colour, then in black and white),
// black-and-white A1 without one.
inline const std::array<QString, 10> kSampleAssignedPrinters{
    QStringLiteral("Farbe A0"), QStringLiteral("Farbe A1"),     QStringLiteral("Farbe A2"), QStringLiteral("Farbe A3"),
    QStringLiteral("Farbe A4"), QStringLiteral("SW A0"),        QStringLiteral("Keine Angabe"), QStringLiteral("SW A2"),
    QStringLiteral("SW A3"),    QStringLiteral("SW A4")};

// Queues the answer to the next order check: its message kept in shownMessage, then "OK"
// or "Löschen" pressed, or the dialog closed for any other button.
inline void queueCheckAnswer(ui::ScriptedUi& ui, const QString& button, QString& shownMessage)
{
    ui.queueModal([button, &shownMessage](QDialog& dialog) {
        auto& check = dynamic_cast<FrmPlotorder&>(dialog);
        shownMessage = check.TxtMessage->toPlainText();
        if (button == QStringLiteral("OK"))
            check.CmPlotOrderOK->click();
        else if (button == QStringLiteral("Löschen"))
            check.CmPlotOrderDelete->click();
        else
            check.close();
        return dialog.result();
    });
}

}  // namespace orders
