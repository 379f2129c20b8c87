#include "testing/orderroads/RoadOrders.h"

#include "testing/spreadsheet/XlsxReader.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace roads {

namespace road_orders {

    bool startsWith(const WrittenOrder& order, const char* prefix)
    {
        return orderName(order).startsWith(QLatin1String(prefix));
    }

    // Whether a helper program reads the file at path without complaint.
    bool readByTool(const QString& tool, const QString& path)
    {
        QProcess process;
        process.start(tool, {path});
        return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit
               && process.exitCode() == 0;
    }

}  // namespace road_orders

QString orderName(const WrittenOrder& order)
{
    return QFileInfo(order.protocol).completeBaseName();
}

bool isDispatchOrder(const WrittenOrder& order)
{
    return road_orders::startsWith(order, "Versand") || road_orders::startsWith(order, "KopieS");
}

bool isOfflineOrder(const WrittenOrder& order)
{
    return !isDispatchOrder(order) && !road_orders::startsWith(order, "E-MailE");
}

bool isPlotOrder(const WrittenOrder& order)
{
    return road_orders::startsWith(order, "PlotKVP") || road_orders::startsWith(order, "PlSeKVP")
           || road_orders::startsWith(order, "TIFF");
}

bool isManaged(const WrittenOrder& order)
{
    return !road_orders::startsWith(order, "TIFF");
}

bool isMailProtocol(const WrittenOrder& order)
{
    return road_orders::startsWith(order, "E-Mail");
}

QString translationExtension(const WrittenOrder& order)
{
    QFile file(order.protocol);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString format = QString::fromLatin1(file.readLine()).trimmed().section(u'/', 3, 3);
    return format == u"STEP" ? QStringLiteral("stp") : format == u"PDF" ? QStringLiteral("pdf") : QString();
}

Protocol readProtocol(const WrittenOrder& order)
{
    Protocol protocol;
    QFile file(order.protocol);
    if (!file.open(QIODevice::ReadOnly))
        return protocol;
    protocol.text = QString::fromLatin1(file.readAll());
    const QStringList lines = protocol.text.split(QStringLiteral("\r\n"));
    protocol.status = lines.value(0).isEmpty() ? QChar() : lines.value(0).back();
    static const QRegularExpression progress(QStringLiteral("^Auftragszeile ([0-9]+) erledigt am: "));
    const bool offline = isOfflineOrder(order);
    const bool mail = road_orders::startsWith(order, "E-MailM");
    bool dataLine = false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.startsWith(QString::fromUtf8("Statusänderung auf 'Erledigt' am: "))
            || line.startsWith(QStringLiteral("Auftrag als fehlerhaft entfernt am: ")))
            ++protocol.stamps;
        if (line.contains(QStringLiteral("(mit Status 'Erledigt') bereitgestellt am: ")))
            ++protocol.mailStamps;
        if (line == u"Fehlerhafte Auftragszeilen:")
            protocol.faultyRows = lines.mid(i + 1).join(QStringLiteral("\r\n"));
        if (const QRegularExpressionMatch match = progress.match(line); match.hasMatch())
            ++protocol.progress[match.captured(1).toInt()];
        if (!line.startsWith(QLatin1String("||")))
            continue;
        if (line.endsWith(u'|')) {
            dataLine = true;
            continue;
        }
        const QString document = line.mid(2).section(u'<', 0, 0);
        protocol.documents << document;
        if (offline && (dataLine || (mail && !line.endsWith(QLatin1String("cfg")))))
            protocol.rowDocuments << document;
        dataLine = false;
    }
    return protocol;
}

QString failureOf(const WrittenOrder& order, const QString& document, const Faults& faults)
{
    using road_orders::startsWith;
    const bool bill = startsWith(order, "StckLst");
    const bool mail = startsWith(order, "E-MailM");
    const Fault fault = faults.of(document);
    // A mail row's file is looked for when its order is read, the others' when the row is taken.
    if (fault == Fault::Missing || fault == Fault::Renamed)
        return mail ? QStringLiteral("Pfad- u. Dateiname ist im Verzeichnis nicht mehr vorhanden.")
                    : QStringLiteral("Datei ist im Verzeichnis nicht vorhanden!");
    if (fault == Fault::Held) {
        if (mail)
            return QString::fromUtf8("Fehler beim Eintrag des Empfängers '");
        if (bill)
            return QStringLiteral("Fehler beim Erstellen der Stückliste!");
        return QStringLiteral("Auftragsdatei konnte zur Bearbeitung nicht geöffnet werden!");
    }
    return {};
}

bool reachesOrderFolder(const WrittenOrder& order, const QString& document, const Faults& faults)
{
    const Fault fault = faults.of(document);
    return fault == Fault::None || (fault == Fault::Held && translationExtension(order).isEmpty());
}

bool readable(const QString& path)
{
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == u"pdf")
        return road_orders::readByTool(QStringLiteral("pdfinfo"), path);
    if (extension == u"tif")
        return road_orders::readByTool(QStringLiteral("tiffinfo"), path);
    if (extension == u"xlsx")
        return readXlsx(path).lastRow > 1;
    return QFileInfo(path).size() > 0;
}

}  // namespace roads
