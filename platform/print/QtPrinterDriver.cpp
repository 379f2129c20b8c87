#include "platform/print/PrinterDriver.h"

#include "platform/print/PaperSizeCodes.h"

#include <QPageSize>
#include <QPrinterInfo>

#include <cmath>
#include <map>

namespace print {

namespace qt_printer_driver {

    QSize twipsOf(const QPageSize& size)
    {
        const QSizeF points = size.size(QPageSize::Point);
        return {int(std::lround(points.width() * 20)), int(std::lround(points.height() * 20))};
    }

    // The papers of a printer by code, in twips: their own code, or a free one from 256 down.
    std::map<int, QSize> papersOf(const QString& name)
    {
        std::map<int, QSize> papers;
        QList<QPageSize> uncoded;
        for (const QPageSize& size : QPrinterInfo::printerInfo(name).supportedPageSizes()) {
            const int code = paperSizeCode(size.id());
            if (code == kUserPaperSize || papers.count(code) > 0)
                uncoded << size;
            else
                papers.emplace(code, twipsOf(size));
        }
        int free = kUserPaperSize;
        for (const QPageSize& size : uncoded) {
            while (free > 0 && papers.count(free) > 0)
                --free;
            if (free == 0)
                break;
            papers.emplace(free, twipsOf(size));
        }
        return papers;
    }

}  // namespace qt_printer_driver

QtPrinterDriver::QtPrinterDriver()
    : current_(QPrinterInfo::defaultPrinterName()), papers_(qt_printer_driver::papersOf(current_))
{
}

QStringList QtPrinterDriver::printerNames() const
{
    return QPrinterInfo::availablePrinterNames();
}

QString QtPrinterDriver::currentPrinter() const
{
    return current_;
}

bool QtPrinterDriver::setCurrentPrinter(const QString& name)
{
    if (!printerNames().contains(name))
        return false;
    current_ = name;
    papers_ = qt_printer_driver::papersOf(name);
    code_ = 0;
    return true;
}

PaperChange QtPrinterDriver::setPaperCode(int code)
{
    if (papers_.count(code) == 0)
        return PaperChange::Refused;
    code_ = code;
    return PaperChange::Accepted;
}

int QtPrinterDriver::paperCode() const
{
    return code_;
}

QSize QtPrinterDriver::paperSizeTwips() const
{
    const auto paper = papers_.find(code_);
    return paper == papers_.end() ? QSize() : paper->second;
}

}  // namespace print
