/*
 * Collects what is needed to show a document and draws it with QPainter at any size. of() copies
 * the texts, the preview and the sheets out of the file; paint() then chooses between the preview,
 * the sheet with a card on it, and the card alone. image() is the same painting on a white image.
 * All measures are derived from the target area, so the picture scales with it.
 */
#include "platform/cad/DocumentPicture.h"

#include "platform/cad/DocumentFile.h"
#include "platform/cad/PropertySchema.h"

#include <QFileInfo>
#include <QFont>
#include <QPainter>

namespace cad {

namespace {

// A missing set or item gives an empty text, and the card then shows the bare label.
QString textOf(PropertySets& sets, const char16_t* setName, const QString& itemName)
{
    PropertySet* set = sets.find(QString::fromUtf16(setName));
    if (set == nullptr)
        return {};
    const PropertyItem* item = set->find(itemName);
    return item != nullptr ? item->value().toString() : QString();
}

// The active sheet's area inside area, keeping the sheet's proportions.
QRectF sheetArea(const DrawingSheet& sheet, const QRectF& area)
{
    // A sheet without a usable size gets a stand-by format, which also keeps the divisions below
    // away from zero. paintSheet repeats the 0.42 for its own scale, so the two must stay equal.
    const double width = sheet.setup.width > 0 ? sheet.setup.width : 0.42;
    const double height = sheet.setup.height > 0 ? sheet.setup.height : 0.297;
    // The smaller factor makes both sides fit. An area of 840 by 840 and a sheet of 0.42 by 0.297
    // give min(2000, 2828) = 2000, so the paper is 840 by 594 with 123 free above and below.
    const double scale = std::min(area.width() / width, area.height() / height);
    QRectF result(0, 0, width * scale, height * scale);
    result.moveCenter(area.center());
    return result;
}

void paintSheet(QPainter& painter, const DrawingSheet& sheet, const QRectF& area)
{
    const QRectF paper = sheetArea(sheet, area);
    // Painter units per metre of sheet: 840 / 0.42 = 2000. The frame then lies 20 units inside the
    // paper, and the pen is 1.4 wide. Only black and white are used here, so grey needs no
    // handling.
    const double metres = paper.width() / (sheet.setup.width > 0 ? sheet.setup.width : 0.42);
    painter.fillRect(paper, Qt::white);
    painter.setPen(QPen(Qt::black, std::max(1.0, metres * 0.0007)));
    painter.drawRect(paper.adjusted(metres * 0.01, metres * 0.01, -metres * 0.01, -metres * 0.01));
    for (const TextBox& box : sheet.textBoxes) {
        // Sheet coordinates run upwards from the lower left corner.
        const QPointF first(paper.left() + box.first.x() * metres, paper.bottom() - box.first.y() * metres);
        const QPointF second(paper.left() + box.second.x() * metres, paper.bottom() - box.second.y() * metres);
        QFont font(box.font.isEmpty() ? QStringLiteral("Sans") : box.font);
        // QFont wants a pixel size above zero. At 2000 units per metre a text of 0.005 gets 10
        // pixels, while one of 0.0003 would be cut to 0 and is raised to 1.
        font.setPixelSize(std::max(1, int(box.size * metres)));
        font.setBold(box.bold);
        font.setItalic(box.italic);
        font.setUnderline(box.underline);
        painter.setFont(font);
        const int alignment = box.alignment == 1 ? Qt::AlignHCenter : box.alignment == 2 ? Qt::AlignRight : Qt::AlignLeft;
        // Flipping the vertical axis can put the second corner above the first: heights 0.02 and
        // 0.025 become 40 and 50 units above the bottom edge. normalized() turns the negative
        // height into a proper rectangle.
        painter.drawText(QRectF(first, second).normalized(), alignment | Qt::AlignVCenter, box.text);
    }
}

// colour as the picture draws it: its shade of grey for a picture in grey.
QColor tone(const DocumentPicture& picture, const QColor& colour)
{
    if (!picture.grey)
        return colour;
    // qGray weighs the channels, so the ink colour 40, 70, 120 becomes 67 in all three.
    const int shade = qGray(colour.rgb());
    return QColor(shade, shade, shade);
}

void paintCard(QPainter& painter, const DocumentPicture& picture, const QRectF& area)
{
    const QRectF card = area.adjusted(area.width() * 0.05, area.height() * 0.05, -area.width() * 0.05,
                                      -area.height() * 0.05);
    const QColor ink = tone(picture, QColor(40, 70, 120));
    painter.setPen(QPen(ink, std::max(1.0, card.width() / 200)));
    painter.setBrush(tone(picture, QColor(235, 242, 250)));
    painter.drawRoundedRect(card, card.width() / 40, card.width() / 40);

    const QStringList lines = {
        typeWord(picture.type),
        picture.name,
        QStringLiteral("Nr.: ") + picture.number,
        QStringLiteral("Rev.: ") + picture.revision,
        picture.title,
    };
    // One line more than there are texts leaves half a line free at the top and bottom. A card 600
    // high has lines of 100; the first starts at 50 and the fifth ends at 550.
    const double lineHeight = card.height() / (lines.size() + 1);
    QFont font(QStringLiteral("Sans"));
    for (int i = 0; i < lines.size(); ++i) {
        font.setPixelSize(std::max(1, int(lineHeight * (i == 0 ? 0.55 : 0.4))));
        font.setBold(i < 2);
        painter.setFont(font);
        painter.setPen(i == 0 ? ink : QColor(Qt::black));
        const QRectF line(card.left(), card.top() + lineHeight * (i + 0.5), card.width(), lineHeight);
        painter.drawText(line, Qt::AlignCenter, lines[i]);
    }
}

}  // namespace

// grey keeps its default false; a caller that wants shades of grey sets it on the result before
// painting.
DocumentPicture DocumentPicture::of(DocumentFile& file, const QString& fileName)
{
    DocumentPicture picture;
    picture.type = file.type();
    picture.name = QFileInfo(fileName).fileName();
    PropertySets& sets = file.properties();
    picture.number = textOf(sets, sets::Project, QStringLiteral("Document Number"));
    picture.revision = textOf(sets, sets::Project, QStringLiteral("Revision"));
    picture.title = textOf(sets, sets::Summary, QStringLiteral("Title"));
    picture.preview = file.preview();
    picture.sheets = file.sheets();
    return picture;
}

void DocumentPicture::paint(QPainter& painter, const QRectF& area) const
{
    // Paired with restore() at the end, so the caller's pen, brush, font and render hints outlast
    // the painting.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QImage previewImage;
    // A preview that is present but cannot be decoded falls through to the drawn picture, just
    // like an empty one.
    if (!preview.isEmpty() && previewImage.loadFromData(preview)) {
        if (grey)
            previewImage.convertTo(QImage::Format_Grayscale8);
        const QSizeF size = QSizeF(previewImage.size()).scaled(area.size(), Qt::KeepAspectRatio);
        QRectF target(QPointF(), size);
        target.moveCenter(area.center());
        // Sheets count only for a drawing, and active() can return null; in either other case the
        // card fills the area.
        painter.drawImage(target, previewImage);
    } else if (const DrawingSheet* sheet = sheets.active(); type == DocumentType::Draft && sheet != nullptr) {
        paintSheet(painter, *sheet, area);
        const QRectF paper = sheetArea(*sheet, area);
        // Painted after the sheet, the card covers what lies beneath it: the middle 40 percent of
        // the width, and from 25 to 65 percent of the height.
        paintCard(painter, *this, QRectF(paper.left() + paper.width() * 0.3, paper.top() + paper.height() * 0.25,
                                         paper.width() * 0.4, paper.height() * 0.4));
    } else {
        paintCard(painter, *this, area);
    }
    painter.restore();
}

QImage DocumentPicture::image(QSize size) const
{
    QImage result(size, QImage::Format_RGB32);
    // A new QImage has undefined pixels, and the picture rarely covers the whole image, so the
    // fill must come first.
    result.fill(Qt::white);
    QPainter painter(&result);
    paint(painter, QRectF(QPointF(), QSizeF(size)));
    return result;
}

QString typeWord(DocumentType type)
{
    switch (type) {
    case DocumentType::Part: return QStringLiteral("Teil");
    case DocumentType::Draft: return QStringLiteral("Zeichnung");
    case DocumentType::Assembly: return QStringLiteral("Baugruppe");
    case DocumentType::SheetMetal: return QStringLiteral("Blechteil");
    case DocumentType::Weldment: return QStringLiteral("Schweißteil");
    // None shares the general word below with any value outside the enum.
    case DocumentType::None: break;
    }
    return QStringLiteral("Dokument");
}

}  // namespace cad
