/*
 * Reads one worksheet of an xlsx workbook, a zip archive of XML parts, into cells keyed by their
 * reference. The shared strings and the cell formats are gathered first, because the sheet's cells
 * point into both by index. The sheet is then walked once, each cell taking its format, its text
 * and a mark if it holds a formula. A part that is not in the archive reads as empty bytes and
 * leaves its table empty.
 */
#include "testing/spreadsheet/XlsxReader.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QXmlStreamReader>

#include <gtest/gtest.h>
#include <zip.h>

#include <cmath>
#include <vector>

namespace {

// Sizes the buffer by the entry's uncompressed length; an entry that is absent or cannot be opened
// gives an empty array.
QByteArray zipEntry(zip_t* archive, const char* name)
{
    zip_stat_t stat;
    if (zip_stat(archive, name, 0, &stat) != 0)
        return {};
    zip_file_t* file = zip_fopen(archive, name, 0);
    if (!file)
        return {};
    QByteArray bytes(static_cast<qsizetype>(stat.size), '\0');
    zip_fread(file, bytes.data(), stat.size);
    zip_fclose(file);
    return bytes;
}

struct Style {
    bool bold = false;
    double fontSize = 0;
    QString fill;
    bool border = false;
};

// A string's place in the list is the index cells use, so an item without text still adds an empty
// string. Text split into several runs is joined: runs "Net " and "sum" give "Net sum".
QStringList sharedStrings(const QByteArray& xml)
{
    QStringList strings;
    QXmlStreamReader reader(xml);
    QString current;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("si"))
            current.clear();
        else if (reader.isStartElement() && reader.name() == QLatin1String("t"))
            current += reader.readElementText();
        else if (reader.isEndElement() && reader.name() == QLatin1String("si"))
            strings.append(current);
    }
    return strings;
}

// The result is indexed by a cell's "s" attribute. Fonts, fills and borders must come before
// cellXfs in the part, as they do in the format, since each xf is resolved the moment it is read.
std::vector<Style> styles(const QByteArray& xml)
{
    struct Font {
        bool bold = false;
        double size = 0;
    };
    std::vector<Font> fonts;
    std::vector<QString> fills;
    std::vector<bool> borders;
    std::vector<Style> result;
    QXmlStreamReader reader(xml);
    // The section last entered; it tells apart elements of the same name, so an xf under
    // cellStyleXfs adds no entry and the cellXfs indexes stay right.
    QString section;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        const auto name = reader.name();
        if (name == QLatin1String("fonts") || name == QLatin1String("fills") || name == QLatin1String("borders") ||
            name == QLatin1String("cellXfs") || name == QLatin1String("cellStyleXfs"))
            section = name.toString();
        else if (section == QLatin1String("fonts") && name == QLatin1String("font"))
            fonts.push_back({});
        else if (section == QLatin1String("fonts") && name == QLatin1String("b"))
            fonts.back().bold = true;
        else if (section == QLatin1String("fonts") && name == QLatin1String("sz"))
            fonts.back().size = reader.attributes().value("val").toDouble();
        else if (section == QLatin1String("fills") && name == QLatin1String("fill"))
            fills.emplace_back();
        else if (section == QLatin1String("fills") && name == QLatin1String("fgColor"))
            fills.back() = reader.attributes().value("rgb").toString();
        else if (section == QLatin1String("borders") && name == QLatin1String("border"))
            borders.push_back(false);
        else if (section == QLatin1String("borders") && reader.attributes().hasAttribute("style"))
            borders.back() = true;
        else if (section == QLatin1String("cellXfs") && name == QLatin1String("xf")) {
            const auto attributes = reader.attributes();
            const size_t font = attributes.value("fontId").toUInt();
            const size_t fill = attributes.value("fillId").toUInt();
            const size_t border = attributes.value("borderId").toUInt();
            Style style;
            // An index beyond its table leaves the defaults: not bold, size 0, no fill, no border.
            if (font < fonts.size()) {
                style.bold = fonts[font].bold;
                style.fontSize = fonts[font].size;
            }
            if (fill < fills.size())
                style.fill = fills[fill];
            style.border = border < borders.size() && borders[border];
            result.push_back(style);
        }
    }
    return result;
}

// Skips the column letters and reads the rest: "AB12" gives 12, a reference without digits 0.
int rowOf(const QString& ref)
{
    int digits = 0;
    while (digits < ref.size() && ref[digits].isLetter())
        ++digits;
    return ref.mid(digits).toInt();
}

}  // namespace

// Looks up without inserting; a cell the sheet does not hold comes back as a default one.
XlsxCell XlsxSheet::cell(const QString& ref) const
{
    const auto found = cells.find(ref);
    return found == cells.end() ? XlsxCell{} : found->second;
}

XlsxSheet readXlsx(const QString& path)
{
    XlsxSheet sheet;
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!archive) {
        // Fails the running test without stopping it; the caller goes on with an empty sheet.
        ADD_FAILURE() << "no workbook at " << path.toStdString();
        return sheet;
    }
    const QStringList strings = sharedStrings(zipEntry(archive, "xl/sharedStrings.xml"));
    const std::vector<Style> formats = styles(zipEntry(archive, "xl/styles.xml"));
    QXmlStreamReader reader(zipEntry(archive, "xl/worksheets/sheet1.xml"));
    // The archive can close here because every part has been copied into memory.
    zip_close(archive);
    // Both outlive one pass of the loop: the f and v elements that follow belong to the cell last
    // opened.
    QString ref;
    QString type;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        const auto attributes = reader.attributes();
        if (reader.name() == QLatin1String("col")) {
            // One col element can cover a range: min 2, max 4 and width 9.7 store 9 for columns 2,
            // 3 and 4.
            for (int c = attributes.value("min").toInt(); c <= attributes.value("max").toInt(); ++c)
                sheet.columnWidths[c] = std::floor(attributes.value("width").toDouble());
        } else if (reader.name() == QLatin1String("c")) {
            ref = attributes.value("r").toString();
            type = attributes.value("t").toString();
            XlsxCell& cell = sheet.cells[ref];
            // A cell without the attribute gets index 0, the first format.
            const size_t style = attributes.value("s").toUInt();
            if (style < formats.size()) {
                cell.bold = formats[style].bold;
                cell.fontSize = formats[style].fontSize;
                cell.fill = formats[style].fill;
                cell.border = formats[style].border;
            }
            sheet.lastRow = std::max(sheet.lastRow, rowOf(ref));
        } else if (reader.name() == QLatin1String("f")) {
            sheet.cells[ref].formula = true;
        } else if (reader.name() == QLatin1String("v")) {
            const QString value = reader.readElementText();
            // For type "s" the value is an index, so "3" takes the fourth shared string, and an
            // index out of range gives an empty text. Other values are kept as written, including
            // a formula's stored result.
            sheet.cells[ref].text = type == QLatin1String("s") ? strings.value(value.toInt()) : value;
        }
    }
    return sheet;
}
