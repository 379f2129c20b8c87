#pragma once
// The first sheet of an .xlsx file as tests see it: each cell's text, whether it holds a
// formula, and its format; the column widths.

#include <QString>

#include <map>

struct XlsxCell {
    QString text;
    bool formula = false;
    bool bold = false;
    double fontSize = 0;
    QString fill;  // the fill colour as stored ("FF00CCFF"); empty without fill
    bool border = false;
};

struct XlsxSheet {
    std::map<QString, XlsxCell> cells;  // by reference ("A1")
    std::map<int, double> columnWidths;  // by 1-based column, in whole characters (without the padding)
    int lastRow = 0;  // the highest row number with a cell

    // The cell at ref; an empty cell when there is none.
    XlsxCell cell(const QString& ref) const;
};

// Reads the workbook at path; fails the calling test (and gives an empty sheet) when it
// cannot be read.
XlsxSheet readXlsx(const QString& path);
