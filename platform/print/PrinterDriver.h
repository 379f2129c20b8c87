#pragma once
// The printer interface the paper choice works on: the installed printers in the system's
// order, one current printer, its paper code (1 to 256; a code may be refused, or every
// change refused as read-only) and the size of the selected paper in twips.

#include <QSize>
#include <QString>
#include <QStringList>

#include <map>

namespace print {

// What a printer answers to a new paper code.
enum class PaperChange { Accepted, Refused, ReadOnly };

class PrinterDriver {
public:
    virtual ~PrinterDriver() = default;
    // The device names of the installed printers, in the system's order.
    virtual QStringList printerNames() const = 0;
    // The device name of the current printer; empty for none.
    virtual QString currentPrinter() const = 0;
    // Makes the installed printer of this name current; false when there is none.
    virtual bool setCurrentPrinter(const QString& name) = 0;
    // Selects paper code on the current printer.
    virtual PaperChange setPaperCode(int code) = 0;
    // The current printer's selected paper code; 0 for none.
    virtual int paperCode() const = 0;
    // Width and height of the selected paper in twips (1440 per inch).
    virtual QSize paperSizeTwips() const = 0;
};

// The printers of this computer through Qt's print support: papers with a paper code of
// their own keep it, the others (A0, A1, rolls) take free codes from 256 down; no paper
// is read-only.
class QtPrinterDriver : public PrinterDriver {
public:
    QtPrinterDriver();
    QStringList printerNames() const override;
    QString currentPrinter() const override;
    bool setCurrentPrinter(const QString& name) override;
    PaperChange setPaperCode(int code) override;
    int paperCode() const override;
    QSize paperSizeTwips() const override;

private:
    QString current_;
    std::map<int, QSize> papers_;  // the current printer's papers by code, in twips
    int code_ = 0;
};

}  // namespace print
