#pragma once
// The values an order writer and the order check dialog exchange, and the dialog's use.

#include <QString>

#include <functional>

class QWidget;
namespace ui { class Ui; }

namespace orders {

struct OrderContext;

struct OrderCheck {
    QString OrderProtocolPath;    // the protocol just written
    QString OrderCheckMessage;    // the message the dialog shows
    bool OrderReleaseFlag = false;  // true only after "OK" in the last showing
    QString OrderFileName;        // the released file's name ("" for orders without release)
    QString OfflineOrderPath;     // the released file's full path
};

// What the dialog shows besides the message.
struct OrderCheckLabels {
    QString caption;      // the dialog's caption; empty keeps "Auftrag prüfen"
    QString folderText;   // the released file's folder, or where an order without release is done
};

// Shows the order check dialog modally for the order in check; returns OrderReleaseFlag,
// which is false unless "OK" was pressed in this showing. deleteSourceData (the finder's
// plot list: clears the list and deletes its work file, throwing on failure) is offered
// as "Ausgangsdaten" / "Löschen" when given.
bool ShowOrderCheck(OrderContext& context, OrderCheck& check, const OrderCheckLabels& labels,
                    const std::function<void()>& deleteSourceData = {});

// Opens path in its registered application; says so when the file is missing or none opens it.
void StartAssociatedApplication(ui::Ui& ui, QWidget* window, const QString& path);

}  // namespace orders
