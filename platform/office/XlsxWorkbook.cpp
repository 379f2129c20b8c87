#include "platform/office/XlsxWorkbook.h"

#include "platform/runtime/Error.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>
#include <map>
#include <tuple>

#include <xlsxwriter.h>

namespace office {

namespace xlsx_workbook {

const QString kSource = QStringLiteral("Tabellenausgabe");

[[noreturn]] void fail(const QString& description)
{
    throw runtime::Error(-1, kSource, description);
}

}  // namespace xlsx_workbook

using namespace xlsx_workbook;

struct XlsxWorkbook::Impl {
    QString target;
    QString partial;  // the temporary file written first
    lxw_workbook* workbook = nullptr;
    lxw_worksheet* sheet = nullptr;
    std::map<std::tuple<bool, double, int, bool, int, QString>, lxw_format*> formats;

    lxw_format* format(const CellFormat& wanted)
    {
        if (!wanted.bold && wanted.fontSize == 0 && wanted.fillColor < 0 && !wanted.border && wanted.fontColor < 0
            && wanted.numberFormat.isEmpty())
            return nullptr;
        const auto key = std::make_tuple(wanted.bold, wanted.fontSize, wanted.fillColor, wanted.border, wanted.fontColor,
                                         wanted.numberFormat);
        auto found = formats.find(key);
        if (found != formats.end())
            return found->second;
        lxw_format* made = workbook_add_format(workbook);
        if (wanted.bold)
            format_set_bold(made);
        if (wanted.fontSize > 0)
            format_set_font_size(made, wanted.fontSize);
        if (wanted.fillColor >= 0) {
            format_set_pattern(made, LXW_PATTERN_SOLID);
            format_set_bg_color(made, static_cast<lxw_color_t>(wanted.fillColor));
        }
        if (wanted.border) {
            format_set_border(made, LXW_BORDER_THIN);
            format_set_border_color(made, LXW_COLOR_BLACK);
        }
        if (wanted.fontColor >= 0)
            format_set_font_color(made, static_cast<lxw_color_t>(wanted.fontColor));
        if (!wanted.numberFormat.isEmpty())
            format_set_num_format(made, wanted.numberFormat.toUtf8().constData());
        formats.emplace(key, made);
        return made;
    }
};

XlsxWorkbook::XlsxWorkbook(const QString& path) : impl_(std::make_unique<Impl>())
{
    impl_->target = path;
    const QFileInfo target(path);
    QTemporaryFile reserved(target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".XXXXXX"));
    reserved.setAutoRemove(false);
    if (!reserved.open())
        fail(QStringLiteral("Die Datei '%1' kann nicht geschrieben werden.").arg(path));
    impl_->partial = reserved.fileName();
    // The reserved name is private to its owner; the finished sheet is an ordinary
    // document that others may read.
    reserved.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                            | QFileDevice::ReadOther);
    reserved.close();
    impl_->workbook = workbook_new(QFile::encodeName(impl_->partial).constData());
    if (impl_->workbook)
        impl_->sheet = workbook_add_worksheet(impl_->workbook, nullptr);
    if (!impl_->sheet) {
        QFile::remove(impl_->partial);
        fail(QStringLiteral("Die Arbeitsmappe kann nicht angelegt werden."));
    }
}

XlsxWorkbook::~XlsxWorkbook()
{
    if (!impl_->workbook)
        return;
    // Not saved: the partial file is dropped, the target stays as it was.
    workbook_close(impl_->workbook);
    QFile::remove(impl_->partial);
}

void XlsxWorkbook::setColumnWidth(int column, double width)
{
    worksheet_set_column(impl_->sheet, static_cast<lxw_col_t>(column), static_cast<lxw_col_t>(column), width, nullptr);
}

void XlsxWorkbook::writeText(int row, int column, const QString& text, const CellFormat& format)
{
    lxw_format* cellFormat = impl_->format(format);
    const lxw_error result =
        text.isEmpty() ? worksheet_write_blank(impl_->sheet, static_cast<lxw_row_t>(row),
                                               static_cast<lxw_col_t>(column), cellFormat)
                       : worksheet_write_string(impl_->sheet, static_cast<lxw_row_t>(row),
                                                static_cast<lxw_col_t>(column), text.toUtf8().constData(), cellFormat);
    if (result != LXW_NO_ERROR)
        fail(QString::fromUtf8(lxw_strerror(result)));
}

void XlsxWorkbook::writeNumber(int row, int column, double value, const CellFormat& format)
{
    const lxw_error result = worksheet_write_number(impl_->sheet, static_cast<lxw_row_t>(row),
                                                    static_cast<lxw_col_t>(column), value, impl_->format(format));
    if (result != LXW_NO_ERROR)
        fail(QString::fromUtf8(lxw_strerror(result)));
}

void XlsxWorkbook::writeDate(int row, int column, const QDate& date, const CellFormat& format)
{
    // Spreadsheet days count from 30 December 1899.
    writeNumber(row, column, double(QDate(1899, 12, 30).daysTo(date)), format);
}

void XlsxWorkbook::save()
{
    const lxw_error result = workbook_close(impl_->workbook);
    impl_->workbook = nullptr;
    if (result != LXW_NO_ERROR) {
        QFile::remove(impl_->partial);
        fail(QString::fromUtf8(lxw_strerror(result)));
    }
    if (std::rename(QFile::encodeName(impl_->partial).constData(), QFile::encodeName(impl_->target).constData()) != 0) {
        QFile::remove(impl_->partial);
        fail(QStringLiteral("Die Datei '%1' kann nicht ersetzt werden.").arg(impl_->target));
    }
}

}  // namespace office
