#pragma once
// The DIN formats a plot or PDF row goes on: A0 to A4 by paper name or sheet code, their
// edges, the printer each is assigned to, and the PDF page handed to the PDF writer.

#include <QSizeF>
#include <QString>

namespace offline {

inline constexpr int kNoDinPaper = -1;
inline constexpr int kDinA5 = 5;

// The format of a paper name "DIN A0" to "DIN A4" (compared upper-cased) as 0 to 4;
// kDinA5 for "DIN A5", kNoDinPaper for anything else.
int DinPaperOfName(const QString& paperName);
// The format of a DIN sheet code 26 to 37 as 0 (A0) to kDinA5.
int DinPaperOfSheetCode(int sheetCode);

// The short and long edge in millimetres of format 0 to 4.
int DinShortEdge(int format);
int DinLongEdge(int format);

// The index in PrinterAssignment of format 0 to 4: 0 to 4 in colour, 5 to 9 in black.
int PrinterAssignmentIndex(int format, bool black);

// The PDF page of a format as the PDF writer takes it: each length split into whole
// points and thousandths (cut), the long edge at most 3240 points; landscape exchanges
// the width and the height.
struct PdfPageSizeValues {
    QString widthWhole;
    QString widthPart;
    QString heightWhole;
    QString heightPart;
    QSizeF points;  // width and height in points, as the four texts give them
};

// The PDF page of format 0 to 4, in landscape or portrait.
PdfPageSizeValues PdfPageOf(int format, bool landscape);

}  // namespace offline
