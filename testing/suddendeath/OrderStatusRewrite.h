#pragma once
// The rewrite of an order's status as the sudden-death driver repeats it: the order
// protocol set done and open again by turns, each time with the database path file
// rewritten too, so that both kinds of small files meet a sudden end while replaced.

#include <QByteArray>
#include <QString>

namespace suddendeath {

// The protocol of a new open order, as the test writes it before the first run.
QByteArray newOrderProtocol();

// Sets the protocol in root done when it is open and open when it is done; false when the
// change failed.
bool toggleOrderStatus(const QString& root);
// Writes the database path file of root with the path of number n; false on failure.
bool writePathFile(const QString& root, int n);

}  // namespace suddendeath
