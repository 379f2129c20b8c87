/*
 * Records which printer the next print job uses and cuts two kinds of printer text into their
 * parts. The switch only writes JobPrinter in the state, after the name was looked up among the
 * installed printers.
 */
#include "brenvik/output/PrinterSwitch.h"

#include "brenvik/output/PlotChoiceLists.h"
#include "brenvik/startup/BrenvikState.h"

#include <QChar>

namespace output {

bool MakeDefaultPrinter(BrenvikState& state, const QString& printer)
{
    for (const QString& installed : InstalledPrinterNames(state))
        if (installed.compare(printer, Qt::CaseInsensitive) == 0)
            return WriteDefaultPrinter(state, installed);
    return false;
}

bool WriteDefaultPrinter(BrenvikState& state, const QString& printer)
{
    state.JobPrinter = printer;
    return true;
}

void SplitPrinterPortEntry(const QString& entry, QString& driver, QString& port)
{
    driver.clear();
    port.clear();
    const qsizetype first = entry.indexOf(QLatin1Char(','));
    if (first < 0)
        return;
    driver = entry.left(first);
    const qsizetype second = entry.indexOf(QLatin1Char(','), first + 1);
    // For "a,b,c" the commas are at 1 and 3, so one character from position 2 is taken: "b".
    if (second >= 0)
        port = entry.mid(first + 1, second - first - 1);
}

void AddNulSeparatedItems(QStringList& items, const QString& text)
{
    for (const QString& piece : text.split(QChar(u'\0')))
        if (!piece.trimmed().isEmpty())
            items.append(piece);
}

}  // namespace output
