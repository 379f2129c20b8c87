#include "platform/cad/viewer/DocumentViewer.h"

#include "platform/cad/DocumentFile.h"
#include "platform/runtime/Error.h"

#include <QPainter>

namespace cad {

DocumentViewer::DocumentViewer(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
}

void DocumentViewer::setFileName(const QString& fileName)
{
    fileName_ = fileName;
    refresh();
}

void DocumentViewer::refresh()
{
    picture_.reset();
    if (!fileName_.isEmpty()) {
        try {
            DocumentFile file = DocumentFile::load(fileName_);
            picture_ = DocumentPicture::of(file, fileName_);
        } catch (const runtime::Error&) {
            // not shown: the ready state tells the caller
        }
    }
    update();
}

void DocumentViewer::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!picture_)
        return;
    QPainter painter(this);
    picture_->paint(painter, QRectF(rect()));
}

}  // namespace cad
