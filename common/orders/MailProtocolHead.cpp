#include "common/orders/MailProtocolHead.h"

#include "common/orders/AddressTable.h"
#include "common/orders/OrderContext.h"
#include "common/orders/ProtocolTable.h"
#include "common/orders/UnheldNames.h"
#include "platform/os/AnsiTextFile.h"
#include "platform/os/OpenFolder.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/SystemErrorText.h"
#include "platform/ui/Ui.h"

namespace orders {

// The parts are used in the order day, month, year, hour, minute, second: "05", "11", "24", "09",
// "30", "00" gives "Datum: 05.11.24  Uhrzeit: 09:30:00".
QString DispatchDateLine(const records::TimeStampParts& p)
{
    return QStringLiteral("Datum: ") + p[0] + QLatin1Char('.') + p[1] + QLatin1Char('.') + p[2]
           + QStringLiteral("  Uhrzeit: ") + p[3] + QLatin1Char(':') + p[4] + QLatin1Char(':') + p[5];
}

void PrintAddressOrNone(OrderContext& context, ProtocolTable& table, const QString& recipient)
{
    Address address;
    if (GetAdressdaten(context, recipient, address))
        table.PrintAddressBlock(address);
    else
        table.put(QStringLiteral("Keine Angaben zur Versandanschrift"));
}

bool HeaderMailVersand(OrderContext& context, os::AnsiTextWriter& file, const QString& OrderProtocolPath,
                       const MailHead& head)
{
    ProtocolTable table(context, file);
    table.SetDispatchColumnWidths(head.landscape);
    try {
        // The protocol lies in the shared order directory: reached from it again, a link there
        // is never written through.
        const os::PathParts parts = os::splitPath(OrderProtocolPath);
        if (!file.rewrite(os::openFolderFrom(context.OrderDirectory, parts.folder), parts.name)) {
            // The finder reports the failed open itself.
            if (context.program == Program::Tormida)
                return false;
            // Caught below, so a failed open ends in the same warning box as a failure while
            // writing.
            throw runtime::systemError(75, context.ui.programName(), OrderProtocolPath, file.error());
        }
        // Five fields parted by slashes: computer/user/recipient/send type/status digit.
        table.put(context.ComputerName + QLatin1Char('/') + context.UserName + QLatin1Char('/') + head.recipient
                  + QLatin1Char('/') + head.sendType + QLatin1Char('/') + head.statusDigit);
        if (head.withPassword)
            table.PrintPasswordGrid();
        else
            table.PrintBlankLines(4);
        table.PrintBlankLines(2);
        PrintAddressOrNone(context, table, head.recipient);
        table.PrintBlankLines(2);
        table.put(QStringLiteral("E - M A I L  V E R S A N D P R O T O K O L L  ") + head.protocolName);
        table.put(QString());
        table.put(DispatchDateLine(head.TimeStampParts));
        table.put(QString());
        table.put(QStringLiteral("Versandart: ") + head.sendType);
        table.PrintDispatchTableHeader();
        // The put calls above give no sign of a name the file cannot hold; the table remembers it,
        // so one question after the last line covers the whole head.
        if (table.unheldName()) {
            ReportUnheldName(context, *table.unheldName());
            return false;
        }
        return true;
    } catch (const std::exception& caught) {
        context.ui.inform(QStringLiteral("Protokoll 'VersandMAIL'Datum'Uhrzeit'.txt'"),
                          runtime::withCause(QStringLiteral("Fehler beim Erstellen Versandprotokoll!"), runtime::causeOf(caught)),
                          ui::Icon::Warning);
        return false;
    }
}

}  // namespace orders
