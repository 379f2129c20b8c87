#pragma once
// What the sudden-death driver and its test agree on: the folder layout of a run, the
// fixed time every write stamps, and the documents each operation works on.

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace suddendeath {

// The time of every run, so that a row written twice is the same row.
QDateTime fixedNow();
// The database of the run in root.
QString databasePath(const QString& root);
// Quandor's local folder of the run in root: its event protocol and batch journals.
QString localFolder(const QString& root);
// The folder of the sample CAD documents in root.
QString samplesFolder(const QString& root);
// The CAD documents the import and the property change work on, in their order.
QStringList documentsOf(const QString& root);
// The order directory and the protocol whose status is rewritten.
QString orderDirectory(const QString& root);
QString orderProtocol(const QString& root);
// The folder of the database path file that is rewritten with the order status.
QString pathFileFolder(const QString& root);
// The two paths the database path file alternates between.
QStringList pathFileTexts(const QString& root);
// The key of the document Brenvik's full write stores.
inline constexpr const char* kWrittenDokuBez = "KV-10002";

}  // namespace suddendeath
