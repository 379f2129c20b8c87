#include "platform/office/XlsxWorkbook.h"

#include "platform/os/OpenFolder.h"
#include "platform/os/PrivateWorkFolder.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/SystemErrorText.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <cerrno>
#include <map>
#include <tuple>
#include <utility>

#include <xlsxwriter.h>
#include <zip.h>

namespace office {

namespace xlsx_workbook {

const QString kSource = QStringLiteral("Tabellenausgabe");

// The purpose that names the workbooks' private folders.
const QString kWorkPurpose = QStringLiteral("tabelle");

// A private folder that cannot be made in the temporary folder (%1), and a workbook the
// library could not write in its private folder (%1).
const QString kNoWorkFolder
    = QStringLiteral("Im temporären Ordner '%1' kann kein eigener Ordner für die Arbeitsmappe angelegt werden.");
const QString kNotWrittenInWorkFolder
    = QStringLiteral("Die Arbeitsmappe kann im temporären Ordner '%1' nicht geschrieben werden.");

// The library's file in the private folder.
QString workbookPath(const os::PrivateWorkFolder& work)
{
    return work.path() + QStringLiteral("/Arbeitsmappe.xlsx");
}

// The largest workbook read back: far beyond any list or bill.
constexpr qint64 kWorkbookBound = qint64(1) << 30;

[[noreturn]] void fail(const QString& description, int error = 0)
{
    throw runtime::systemError(-1, kSource, description, error);
}

// Whether bytes hold a whole workbook: a zip archive each part of which reads back whole
// and, libxlsxwriter writing XML parts alone, parses to its end. libxlsxwriter does not
// check the writes of its own temporary parts, so a full disk could cut one short.
bool wholeWorkbook(const QByteArray& bytes)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    zip_error_fini(&error);
    if (archive == nullptr) {
        zip_source_free(source);
        return false;
    }
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    bool whole = count > 0;
    for (zip_int64_t i = 0; whole && i < count; ++i) {
        zip_file_t* part = zip_fopen_index(archive, zip_uint64_t(i), 0);
        QByteArray text;
        char chunk[16384];
        zip_int64_t got = -1;
        while (part != nullptr && (got = zip_fread(part, chunk, sizeof chunk)) > 0)
            text.append(chunk, qsizetype(got));
        // A part whose check sum does not match fails its last read.
        whole = part != nullptr && got == 0;
        if (part != nullptr)
            zip_fclose(part);
        QXmlStreamReader xml(text);
        while (whole && !xml.atEnd())
            xml.readNext();
        whole = whole && !xml.hasError();
    }
    zip_discard(archive);
    return whole;
}

}  // namespace xlsx_workbook

using namespace xlsx_workbook;

struct XlsxWorkbook::Impl {
    QString target;
    os::OpenFolder folder;  // the target's folder, opened when the workbook is made
    os::PrivateWorkFolder work{kWorkPurpose};  // the user's own (mode 0700): the library's file and its parts
    QByteArray workPath;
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
    impl_->folder = os::OpenFolder::openRoot(target.absolutePath());
    if (!impl_->folder.isOpen())
        fail(QStringLiteral("Die Datei '%1' kann nicht geschrieben werden.").arg(path), impl_->folder.error());
    if (!impl_->work.isMade())
        fail(kNoWorkFolder.arg(os::PrivateWorkFolder::temporaryFolder()), impl_->work.error());
    // The library writes by path: into the private folder, whence save() puts the finished
    // workbook in place by the one writer.
    impl_->workPath = QFile::encodeName(impl_->work.path());
    lxw_workbook_options options{};
    options.tmpdir = impl_->workPath.data();
    errno = 0;
    impl_->workbook = workbook_new_opt(QFile::encodeName(workbookPath(impl_->work)).constData(), &options);
    if (impl_->workbook)
        impl_->sheet = workbook_add_worksheet(impl_->workbook, nullptr);
    if (!impl_->sheet) {
        const int error = errno;
        if (impl_->workbook)
            lxw_workbook_free(std::exchange(impl_->workbook, nullptr));
        fail(QStringLiteral("Die Arbeitsmappe kann nicht angelegt werden."), error);
    }
}

XlsxWorkbook::~XlsxWorkbook()
{
    // Not saved: nothing is written, the private folder goes, the target stays as it was.
    if (impl_->workbook)
        lxw_workbook_free(impl_->workbook);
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
    errno = 0;
    const lxw_error result = workbook_close(impl_->workbook);
    const int closeError = errno;
    impl_->workbook = nullptr;
    // The library writes its parts into the private folder: a failure there is the
    // temporary folder's, not the target's.
    const QString inWorkFolder = kNotWrittenInWorkFolder.arg(impl_->work.path());
    if (result != LXW_NO_ERROR)
        throw runtime::Error(-1, kSource,
                             closeError != 0 ? runtime::withCause(inWorkFolder, closeError)
                                             : runtime::withCause(inWorkFolder, QString::fromUtf8(lxw_strerror(result))),
                             closeError != 0 ? runtime::systemErrorText(closeError) : QString());
    const os::FileBytes written = os::readRegularFile(workbookPath(impl_->work), kWorkbookBound);
    if (!written.ok() || !wholeWorkbook(written.bytes))
        fail(inWorkFolder, written.ok() ? 0 : os::readError(written.outcome));
    // Flushed, renamed over the old file with its owner, group, mode and ACL, the folder flushed.
    const QString name = QFileInfo(impl_->target).fileName();
    if (impl_->folder.replace(name, written.bytes) != os::WriteOutcome::Done)
        fail(QStringLiteral("Die Datei '%1' kann nicht ersetzt werden.").arg(impl_->target), errno);
    // What killed saves left: their temporary files beside the target and their work folders.
    impl_->folder.removeOwnLeftovers(os::wildcardOfName(name));
    os::removeEndedWorkFolders(kWorkPurpose);
}

}  // namespace office
