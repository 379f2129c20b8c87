#include "common/ordermanager/OrderOverview.h"

#include "common/ordermanager/OrderManagerProfile.h"
#include "common/orders/FirstLine.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Text.h"

namespace ordermanager {

std::optional<OrderHeader> readOrderHeader(const QString& path)
{
    const std::optional<QString> line = orders::readFirstLine(path);
    if (!line)
        return std::nullopt;
    OrderHeader header;
    header.line = *line;
    header.fields = header.line.split(QLatin1Char('/'));
    if (!header.line.isEmpty() && header.line.back().isDigit())
        header.status = header.line.back().digitValue();
    return header;
}

std::unique_ptr<db::Recordset> newOrderOverview()
{
    auto rsOrders = std::make_unique<db::Recordset>();
    rsOrders->appendField(QString::fromLatin1(kDateNo), db::FieldType::DateTime);
    for (const char* name : {kOrderName, kOrderStatus, kOrderfilename, kOrderPlotSendTo, kOrderSendTypeOn,
                             kOrderSendTypeIN})
        rsOrders->appendField(QString::fromLatin1(name), db::FieldType::Text);
    rsOrders->open();
    return rsOrders;
}

void fillOrderOverview(db::Recordset& rsOrders, const orders::OrderFileList& list, qsizetype count,
                       const OrderManagerProfile& profile, const OverviewView& view)
{
    const qsizetype rows = std::min(count, list.size());
    for (qsizetype i = 0; i < rows; ++i) {
        const orders::OrderFileRow& entry = list[i];
        const int group = profile.groupOfName(entry.fileName);
        if (group < 0 || !view.groups[size_t(group)])
            continue;
        const std::optional<OrderHeader> header = readOrderHeader(entry.path);
        if (!header)
            continue;
        if (!view.allUsers
            && (header->fields.size() < 2
                || (runtime::equalsNoCase(header->field(2), view.UserName)
                    && !runtime::equalsNoCase(header->field(1), view.ComputerName))))
            continue;
        if (view.openView ? header->closed() : header->status == 0)
            continue;
        rsOrders.addNew();
        const QDateTime stamp = DateNoOfName(entry.fileName);
        if (stamp.isValid())
            rsOrders.field(QString::fromLatin1(kDateNo)).setValue(stamp);
        rsOrders.field(QString::fromLatin1(kOrderName)).setValue(entry.fileName);
        const QString extension = profile.doneExtension(entry.fileName);
        const bool running = header->status == 0 && !extension.isEmpty()
                             && view.claimed.contains(runtime::upper(entry.fileName.chopped(3) + extension));
        rsOrders.field(QString::fromLatin1(kOrderStatus)).setValue(running ? kRunningStatus : statusText(header->status));
        rsOrders.field(QString::fromLatin1(kOrderfilename)).setValue(entry.path);
        rsOrders.field(QString::fromLatin1(kOrderPlotSendTo)).setValue(header->field(3));
        rsOrders.field(QString::fromLatin1(kOrderSendTypeOn)).setValue(header->field(4));
        rsOrders.field(QString::fromLatin1(kOrderSendTypeIN)).setValue(header->field(5));
        rsOrders.update();
    }
    rsOrders.setSort(QStringLiteral("DateNo ASC"));
}

QDateTime DateNoOfName(const QString& fileName)
{
    if (fileName.size() < 16)
        return {};
    const QString stamp = fileName.mid(fileName.size() - 16, 12);
    for (const QChar c : stamp) {
        if (!c.isDigit())
            return {};
    }
    const auto two = [&stamp](int at) { return stamp.mid(at, 2).toInt(); };
    const QDate date(2000 + two(0), two(2), two(4));
    const QTime time(two(6), two(8), two(10));
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time);
}

QString stampTextOfName(const QString& fileName)
{
    const QString t = fileName.mid(std::max<qsizetype>(0, fileName.size() - 16), 12);
    const auto two = [&t](int at) { return t.mid(at, 2); };
    return two(4) + QLatin1Char('.') + two(2) + QLatin1Char('.') + two(0) + QStringLiteral("  ") + two(6)
           + QLatin1Char(':') + two(8) + QLatin1Char(':') + two(10);
}

QString statusText(int status)
{
    if (status == 1)
        return QStringLiteral("Erledigt");
    if (status == 9)
        return QStringLiteral("Fehler");
    return QStringLiteral("Offen");
}

}  // namespace ordermanager
