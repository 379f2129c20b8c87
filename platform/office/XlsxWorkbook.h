#pragma once
// A spreadsheet written as an Office Open XML workbook of one sheet: text, number and date
// cells with bold, font size and colour, fill, border and number format, and column widths. Cells are never formulas. The
// workbook is made in a private folder of the user's own, read back whole, and put in place
// by platform/os's one writer (flushed, renamed over the target with its owner, group, mode
// and ACL), so a failed write leaves an older file as it was.

#include <QDate>
#include <QString>

#include <memory>

namespace office {

struct CellFormat {
    bool bold = false;
    double fontSize = 0;  // points; 0 keeps the standard size
    int fillColor = -1;  // 0xRRGGBB; -1 no fill
    bool border = false;  // thin black lines around the cell
    int fontColor = -1;   // 0xRRGGBB; -1 the standard colour
    QString numberFormat{};  // Excel's number format of a number or date cell ("dd.mm.yy"); empty: general
};

class XlsxWorkbook {
public:
    // A new workbook that save() will write to path.
    explicit XlsxWorkbook(const QString& path);
    ~XlsxWorkbook();
    XlsxWorkbook(const XlsxWorkbook&) = delete;
    XlsxWorkbook& operator=(const XlsxWorkbook&) = delete;

    // Sets the width of a column (0-based) in characters of the standard font.
    void setColumnWidth(int column, double width);
    // Writes text into the cell (0-based row and column) as a text cell, never a formula.
    void writeText(int row, int column, const QString& text, const CellFormat& format = {});
    // Writes a number cell.
    void writeNumber(int row, int column, double value, const CellFormat& format = {});
    // Writes a date cell (the day's serial number; give the format a date numberFormat).
    void writeDate(int row, int column, const QDate& date, const CellFormat& format = {});
    // Writes the file completely and puts it in place of the target; throws
    // runtime::Error on failure (with the system's cause where it refused), the target then unchanged.
    void save();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace office
