#pragma once
// A printer driver over paper tables, for tests: each printer has its papers by code with
// their width and height in twips, and may refuse every paper change as read-only.

#include "platform/print/PrinterDriver.h"

#include <QList>
#include <map>

namespace print {

struct FakePrinter {
    QString name;
    std::map<int, QSize> papers;  // code -> width and height in twips
    bool readOnly = false;
};

class FakePrinterDriver : public PrinterDriver {
public:
    // The printers in the system's order; the first is current.
    explicit FakePrinterDriver(QList<FakePrinter> printers);
    QStringList printerNames() const override;
    QString currentPrinter() const override;
    bool setCurrentPrinter(const QString& name) override;
    PaperChange setPaperCode(int code) override;
    int paperCode() const override;
    QSize paperSizeTwips() const override;
    // The paper codes set so far, in order.
    const QList<int>& codesSet() const { return codesSet_; }

private:
    const FakePrinter* current() const;

    QList<FakePrinter> printers_;
    int current_ = 0;
    int code_ = 0;
    QList<int> codesSet_;
};

// Twips of a length in millimetres (56.7 twips each).
int twipsOfMillimetres(double millimetres);

}  // namespace print
