#pragma once
// The question that replaces a missing order directory by the local folder "Offline_Versand".

#include <QString>

namespace orders {

struct OrderContext;

// Who asks: an order writer or the list of the user's orders (their titles differ).
enum class StandardDirectoryAsker { OrderWriter, OrderList };

// The explanation of a missing or wrong path to the order directory, which the user's
// texts call directoryName, and the standard folder used instead.
QString missingOrderDirectoryText(const QString& directoryName, const QString& folder);

// Sets OrderDirectory to the local folder, gives the main window the focus and asks whether
// to use it; true on OK. The local folder stays set either way.
bool askForStandardDirectory(OrderContext& context, StandardDirectoryAsker asker);

}  // namespace orders
