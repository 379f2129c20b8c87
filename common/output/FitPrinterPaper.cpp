/*
 * Selects a printer and tries its paper codes one after another until a paper takes the requested
 * sheet. FitPaper turns the sheet into a required height and width, then scans for turned paper
 * (free orientation), for matching paper and last for smaller formats. The scans change the
 * driver's paper as they go, so the hit stays selected because the search returns at once. The two
 * size tests change the orientation when they accept turned paper, and otherwise leave it alone.
 */
#include "common/output/FitPrinterPaper.h"

#include "platform/print/PrinterDriver.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Text.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <tuple>
#include <utility>

namespace output {

namespace fit_printer_paper {

    // The DIN formats from the largest, long edge x short edge.
    constexpr std::pair<int, int> kFormats[] = {{1682, 1189}, {1189, 841}, {841, 594}, {594, 420}, {420, 297}, {297, 210}};
    // These are indexes into kFormats, whose entry 0 is one format above A0; they must move with
    // the table.
    constexpr int kA0 = 1;
    constexpr int kA3 = 4;
    constexpr int kA4 = 5;

    // A value other than 1 or 2 is returned unchanged.
    int flipped(int orientation)
    {
        return orientation == 1 ? 2 : orientation == 2 ? 1 : orientation;
    }

    // The index of the format whose long edge is longEdge; -1 for none.
    int formatOf(int longEdge)
    {
        for (int i = 0; i < int(std::size(kFormats)); ++i)
            if (kFormats[i].first == longEdge)
                return i;
        return -1;
    }

    // Twice an edge, as the next larger format's long edge (840 -> 841, 1188 -> 1189).
    int doubled(int edge)
    {
        // Halving a DIN edge drops a fraction, so doubling can miss the table by one: 2 x 420
        // gives 840 instead of 841. Without the correction the exact width test and formatOf would
        // fail; 2 x 297 = 594 needs none.
        const int twice = 2 * edge;
        return twice == 840 ? 841 : twice == 1188 ? 1189 : twice;
    }

    int millimetres(int twips)
    {
        // One millimetre is about 56.7 twips, so 11906 twips give 209.98 and round to 210. The
        // widths are compared exactly, which makes the rounding necessary.
        return int(runtime::roundHalfEven(twips / 56.7));
    }

    using PaperTest = std::function<bool(int& orientation, int width, int height)>;

    // The first code 1..256 the test passes; kPaperReadOnly when a read-only paper stops
    // the scan (stopOnReadOnly), else nothing.
    std::optional<int> scan(print::PrinterDriver& printer, const PaperTest& test, int& orientation, bool stopOnReadOnly)
    {
        // kPaperReadOnly comes back as a value, not as nothing, so the caller ends its search with
        // it. Without stopOnReadOnly such a code is skipped like a refused one.
        for (int code = 1; code <= 256; ++code) {
            const print::PaperChange change = printer.setPaperCode(code);
            if (change == print::PaperChange::ReadOnly && stopOnReadOnly)
                return kPaperReadOnly;
            if (change != print::PaperChange::Accepted)
                continue;
            const QSize twips = printer.paperSizeTwips();
            if (test(orientation, millimetres(twips.width()), millimetres(twips.height())))
                return code;
        }
        return std::nullopt;
    }

    // The printer name, cut to the local name when it is a network name of this computer.
    QString localName(const QString& name, const QString& computerName)
    {
        if (!name.startsWith(QLatin1String("\\\\")))
            return name;
        // The search starts behind the two leading backslashes: for "\\PC1\Plotter" on PC1 the
        // part up to the next one is "PC1", and "Plotter" remains. A name without that next
        // backslash is kept whole.
        const qsizetype end = name.indexOf(QLatin1Char('\\'), 2);
        if (end < 0)
            return name;
        return runtime::equalsNoCase(name.mid(2, end - 2), computerName) ? name.mid(end + 1) : name;
    }

    bool madeCurrent(print::PrinterDriver& printer, const QString& name)
    {
        if (runtime::equalsNoCase(printer.currentPrinter(), name))
            return true;
        // The printer is set by its installed spelling, so "büro" selects "Büro".
        for (const QString& installed : printer.printerNames())
            if (runtime::equalsNoCase(installed, name))
                return printer.setCurrentPrinter(installed);
        return false;
    }

}  // namespace fit_printer_paper

bool OptimalPaperSize(int& orientation, bool, int paperWidth, int paperHeight, int requiredHeight, int requiredWidth)
{
    // Sorting the edges makes the test independent of how the request is turned. A 594 x 841 sheet
    // on a roll 841 wide and 2000 high passes: 841 equals the width and 594 fits the height, and
    // orientation 1 becomes 2.
    const int larger = std::max(requiredHeight, requiredWidth);
    const int smaller = std::min(requiredHeight, requiredWidth);
    if (paperWidth != larger || paperHeight < smaller)
        return false;
    orientation = fit_printer_paper::flipped(orientation);
    return true;
}

bool MatchingPaperSize(int& orientation, bool freeOrientation, int paperWidth, int paperHeight, int requiredHeight,
                       int requiredWidth)
{
    if (!freeOrientation && orientation == 1)
        return paperWidth == requiredWidth && paperHeight >= requiredHeight;
    if (!freeOrientation && orientation == 2)
        return paperWidth == requiredHeight && paperHeight >= requiredWidth;
    // Turned paper is tried before upright paper. An orientation other than 1 or 2 also gets here,
    // even when it is not free.
    if (OptimalPaperSize(orientation, freeOrientation, paperWidth, paperHeight, requiredHeight, requiredWidth))
        return true;
    return paperWidth == std::min(requiredHeight, requiredWidth) && paperHeight >= std::max(requiredHeight, requiredWidth);
}

int FitPrinterPaper(print::PrinterDriver& printer, const QString& computerName, const QString& printerName,
                    int shortEdge, int longEdge, int& orientation, bool freeOrientation, bool rotated,
                    bool noSmallerPaper)
{
    return FitPaper(printer, computerName, printerName, shortEdge, longEdge, orientation, freeOrientation, rotated,
                    noSmallerPaper)
        .code;
}

PaperFit FitPaper(print::PrinterDriver& printer, const QString& computerName, const QString& printerName, int shortEdge,
                  int longEdge, int& orientation, bool freeOrientation, bool rotated, bool noSmallerPaper)
{
    using namespace fit_printer_paper;
    try {
        int requestLong = longEdge;
        int requestShort = shortEdge;
        // The doubled short edge becomes the long one: A4, 210 x 297, turns into a request of 420
        // x 297, which is A3.
        if (rotated) {
            requestLong = doubled(shortEdge);
            requestShort = longEdge;
        }
        // Gives height first, then width: A1 is 841 high and 594 wide in portrait, 594 high and
        // 841 wide in landscape.
        auto request = [&orientation](int longSide, int shortSide) {
            return orientation == 2 ? std::pair{shortSide, longSide} : std::pair{longSide, shortSide};
        };
        int height = 0;
        int width = 0;
        std::tie(height, width) = request(requestLong, requestShort);
        // Height and width are captured by reference, so a hit in the fallback reports the smaller
        // format and not the first request.
        auto fit = [&height, &width](int code) { return PaperFit{code, height, width}; };
        if (!madeCurrent(printer, localName(printerName, computerName)))
            return fit(kNoSuchPrinter);
        const PaperTest matching = [&](int& o, int w, int h) {
            return MatchingPaperSize(o, freeOrientation, w, h, height, width);
        };
        // The whole code range is scanned for turned paper first, so a turned hit at code 5 wins
        // over an upright one at code 3.
        if (freeOrientation) {
            const PaperTest optimal = [&](int& o, int w, int h) {
                return OptimalPaperSize(o, freeOrientation, w, h, height, width);
            };
            if (const std::optional<int> found = scan(printer, optimal, orientation, true))
                return fit(*found);
        }
        if (const std::optional<int> found = scan(printer, matching, orientation, true))
            return fit(*found);
        if (noSmallerPaper)
            return fit(kNoPaper);
        // A long edge outside the table has no next smaller format, so the search ends here.
        const int requested = formatOf(requestLong);
        if (requested < 0)
            return fit(kNoPaper);
        const int last = rotated ? kA3 : kA4;
        // A0 has index 1 and tries A1 to A4. A rotated A3 asks for 594, index 3, and tries A3; a
        // rotated A4 asks for 420, index 4, and has nothing left to try.
        for (int format = std::max(requested + 1, kA0); format <= last; ++format) {
            std::tie(height, width) = request(kFormats[format].first, kFormats[format].second);
            if (const std::optional<int> found = scan(printer, matching, orientation, false))
                return fit(*found);
        }
        return fit(kNoPaper);
    } catch (const std::exception&) {
        // An exception counts as kNoPaper, with a request of 0 x 0.
        return {};
    }
}

}  // namespace output
