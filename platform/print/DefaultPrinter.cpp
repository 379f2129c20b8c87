#include "platform/print/DefaultPrinter.h"

#include "platform/print/PaperSizeCodes.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

namespace print {

std::vector<InstalledPrinter> installedPrinters()
{
    std::vector<InstalledPrinter> printers;
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters()) {
        InstalledPrinter printer;
        printer.name = info.printerName();
        printer.isDefault = info.isDefault();
        printer.pageSizeId = info.defaultPageSize().id();
        printer.grayscale = info.defaultColorMode() == QPrinter::GrayScale;
        if (printer.isDefault) {
            const QPrinter device(info);
            printer.copies = device.copyCount();
            printer.portrait = device.pageLayout().orientation() == QPageLayout::Portrait;
        }
        printers.push_back(printer);
    }
    return printers;
}

QStringList installedPrinterNames()
{
    return QPrinterInfo::availablePrinterNames();
}

std::optional<PrinterSettings> defaultPrinterAmong(const std::vector<InstalledPrinter>& printers)
{
    for (const InstalledPrinter& printer : printers) {
        if (!printer.isDefault || printer.name.isEmpty())
            continue;
        PrinterSettings settings;
        settings.deviceName = printer.name;
        settings.paperSize = paperSizeCode(static_cast<QPageSize::PageSizeId>(printer.pageSizeId));
        settings.colorMode = printer.grayscale ? kMonochrome : kColor;
        settings.copies = printer.copies;
        settings.orientation = printer.portrait ? kPortrait : kLandscape;
        return settings;
    }
    return std::nullopt;
}

std::optional<PrinterSettings> systemDefaultPrinter()
{
    return defaultPrinterAmong(installedPrinters());
}

}  // namespace print
