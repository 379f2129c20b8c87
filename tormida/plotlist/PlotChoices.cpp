#include "tormida/plotlist/PlotChoices.h"

#include "common/records/SortStrings.h"
#include "common/settings/OutputDefaults.h"
#include "platform/runtime/Numbers.h"

namespace plotlist {

QStringList printerEntries(QStringList installed)
{
    records::SortStrings(installed, 0, int(installed.size()) - 1);
    installed.append(kDeterminePrinter);
    return installed;
}

bool printerInstalled(const QStringList& installed, const QString& name)
{
    return installed.contains(name, Qt::CaseInsensitive);
}

QStringList paperEntries(const QString& defaultPaper, const PaperNames& paperNames)
{
    QStringList entries{defaultPaper};
    for (const QString& paper : {settings::kAsInSolidEdge, QStringLiteral("DIN A0, 841 x 1189 mm"),
                                 QStringLiteral("DIN A1, 594 x 841 mm"), QStringLiteral("DIN A2, 420 x 594 mm"),
                                 paperNames[8], paperNames[9]})
        if (paper.compare(defaultPaper, Qt::CaseInsensitive) != 0)
            entries.append(paper);
    return entries;
}

QStringList copiesEntries(bool plotKind)
{
    if (!plotKind)
        return {QStringLiteral("150"), QStringLiteral("300"), QStringLiteral("600")};
    QStringList entries;
    for (int n = 1; n <= 10; ++n)
        entries.append(QString::number(n));
    return entries;
}

bool isPlotKind(const QString& kind)
{
    return kind == QStringLiteral("Plot") || kind == QStringLiteral("PlotSendTo");
}

QString scaleText(double scale)
{
    return runtime::formatNumber(scale, 3);
}

}  // namespace plotlist
