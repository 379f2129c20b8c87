#pragma once
// The system's default printer and the settings the programs take from it, in the codes
// the settings table stores: paper-size codes (see PaperSizeCodes.h), colour mode 1
// monochrome or 2 colour, orientation 1 portrait or 2 landscape.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace print {

inline constexpr int kMonochrome = 1;
inline constexpr int kColor = 2;
inline constexpr int kPortrait = 1;
inline constexpr int kLandscape = 2;

struct PrinterSettings {
    QString deviceName;
    int paperSize = 0;
    int colorMode = kColor;
    int copies = 1;
    int orientation = kPortrait;
};

// What the print system tells of one installed printer.
struct InstalledPrinter {
    QString name;
    bool isDefault = false;
    int pageSizeId = 0;  // QPageSize::PageSizeId of its default paper
    bool grayscale = false;  // its default colour mode
    int copies = 1;
    bool portrait = true;
};

// The printers installed on this computer; none when the print system cannot be reached.
std::vector<InstalledPrinter> installedPrinters();
// The names of the printers installed on this computer, in the print system's order;
// none when it cannot be reached.
QStringList installedPrinterNames();

// The default printer among printers with its default settings; none when none of them
// is the default or has a name.
std::optional<PrinterSettings> defaultPrinterAmong(const std::vector<InstalledPrinter>& printers);

// The default printer of this computer with its default settings; none when no printer
// is installed or the print system cannot be reached.
std::optional<PrinterSettings> systemDefaultPrinter();

}  // namespace print
