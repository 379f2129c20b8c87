#include "platform/print/FakePrinterDriver.h"

#include <cmath>

namespace print {

FakePrinterDriver::FakePrinterDriver(QList<FakePrinter> printers) : printers_(std::move(printers)) {}

QStringList FakePrinterDriver::printerNames() const
{
    QStringList names;
    for (const FakePrinter& printer : printers_)
        names << printer.name;
    return names;
}

QString FakePrinterDriver::currentPrinter() const
{
    return current() ? current()->name : QString();
}

bool FakePrinterDriver::setCurrentPrinter(const QString& name)
{
    for (int i = 0; i < printers_.size(); ++i) {
        if (printers_[i].name == name) {
            current_ = i;
            code_ = 0;
            return true;
        }
    }
    return false;
}

PaperChange FakePrinterDriver::setPaperCode(int code)
{
    codesSet_ << code;
    const FakePrinter* printer = current();
    if (!printer)
        return PaperChange::Refused;
    if (printer->readOnly)
        return PaperChange::ReadOnly;
    if (printer->papers.count(code) == 0)
        return PaperChange::Refused;
    code_ = code;
    return PaperChange::Accepted;
}

int FakePrinterDriver::paperCode() const
{
    return code_;
}

QSize FakePrinterDriver::paperSizeTwips() const
{
    const FakePrinter* printer = current();
    if (!printer)
        return {};
    const auto paper = printer->papers.find(code_);
    return paper == printer->papers.end() ? QSize() : paper->second;
}

const FakePrinter* FakePrinterDriver::current() const
{
    return current_ < printers_.size() ? &printers_[current_] : nullptr;
}

int twipsOfMillimetres(double millimetres)
{
    return int(std::lround(millimetres * 56.7));
}

}  // namespace print
