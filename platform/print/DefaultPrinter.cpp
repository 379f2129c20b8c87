#include "platform/print/DefaultPrinter.h"

#include "platform/print/PaperSizeCodes.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

namespace print {

std::optional<PrinterSettings> systemDefaultPrinter()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull() || info.printerName().isEmpty())
        return std::nullopt;
    const QPrinter printer(info);
    PrinterSettings settings;
    settings.deviceName = info.printerName();
    settings.paperSize = paperSizeCode(info.defaultPageSize().id());
    settings.colorMode = info.defaultColorMode() == QPrinter::GrayScale ? kMonochrome : kColor;
    settings.copies = printer.copyCount();
    settings.orientation = printer.pageLayout().orientation() == QPageLayout::Portrait ? kPortrait : kLandscape;
    return settings;
}

}  // namespace print
