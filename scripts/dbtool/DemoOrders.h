#pragma once
// Sample orders of a demo database in its order directory: an open copy and dispatch
// order, a done one, a released PDF and bill-of-materials order with their protocols, and
// an archived protocol, all naming the demo's sample documents.

#include <QString>
#include <QStringList>

namespace tools {

// Writes the sample orders of user on computer below orderDirectory for documents (their
// first assembly, part and drawing); false when a file could not be written.
bool writeDemoOrders(const QString& orderDirectory, const QString& computer, const QString& user,
                     const QStringList& documents);

}  // namespace tools
