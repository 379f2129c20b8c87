#pragma once
// Switching the printer output goes to. The system's default printer is never changed:
// "making a printer the default" names the printer of this program's next print job.

#include <QString>
#include <QStringList>

struct BrenvikState;

namespace output {

// Makes the installed printer of that name (letter case ignored) the printer of the
// program's next print job; false, with nothing switched, for a printer not installed.
bool MakeDefaultPrinter(BrenvikState& state, const QString& printer);
// Names printer as the printer of the program's next print job; true.
bool WriteDefaultPrinter(BrenvikState& state, const QString& printer);
// A printer-ports entry "driver,port,…" taken apart: the text before the first comma
// and the text between the first and second comma. Without a comma both are empty;
// without a second comma the port is empty.
void SplitPrinterPortEntry(const QString& entry, QString& driver, QString& port);
// The pieces of a text cut at every zero character whose trimmed text is not empty,
// untrimmed and in order, appended to items.
void AddNulSeparatedItems(QStringList& items, const QString& text);

}  // namespace output
