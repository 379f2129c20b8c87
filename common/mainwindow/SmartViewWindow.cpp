/*
 * Runs the life of a viewer window and leaves its content to the subclass. Opening calls load and
 * then shows the window; closing ends in closeEvent, which calls unload; a resize ends in
 * Form_Resize. The two viewers share one area, and showViewerFor leaves just one of them visible.
 */
#include "common/mainwindow/SmartViewWindow.h"

#include "platform/cad/viewer/DocumentViewer.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/Twips.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include <algorithm>

SmartViewWindow::SmartViewWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowCloseButtonHint),
      SEpartXSmV(new cad::DocumentViewer(this)),
      SEDraftXSmV(new cad::DocumentViewer(this))
{
    setObjectName(QStringLiteral("frmSmartView"));
    setWindowTitle(QStringLiteral("SmartView"));
    SEDraftXSmV->hide();
}

void SmartViewWindow::open()
{
    if (!isOpen()) {
        // The load sets the window's size, so it must run before the move, which centres by
        // subtracting the window's own middle from the screen's.
        load();
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
        show();
    }
    raise();
    activateWindow();
}

cad::DocumentViewer* SmartViewWindow::viewerFor(const QString& filename) const
{
    // Compares the last three characters without case: "Welle.DFT" gives "dft" and the drawing
    // viewer, while an empty name gets the part viewer.
    return filename.right(3).toLower() == u"dft" ? SEDraftXSmV : SEpartXSmV;
}

cad::DocumentViewer* SmartViewWindow::showViewerFor(const QString& filename, const QRect& area)
{
    cad::DocumentViewer* viewer = viewerFor(filename);
    cad::DocumentViewer* other = viewer == SEDraftXSmV ? SEpartXSmV : SEDraftXSmV;
    viewer->setGeometry(area);
    other->hide();
    viewer->show();
    return viewer;
}

void SmartViewWindow::fillDocumentPanels(ui::PanelStatusBar& bar, int widthTwips, const QString& dokuBez,
                                         const QString& revBez, const QString& dateiname, const QString& date,
                                         const QString& filename)
{
    // The date panel widens to show its date whole (with its frame's indent); the path panel
    // takes the rest of the window's width.
    const QFontMetrics metrics = bar.fontMetrics();
    const int dateTwips =
        std::max(1500, ui::pixelsToTwips(metrics.horizontalAdvance(date) + metrics.horizontalAdvance(u'x') + 4));
    // The last width is what the others leave: in a window of 12000 twips with the date at its
    // minimum of 1500, the path gets 12000 - 5910 - 1500 = 4590.
    const struct {
        int width;
        QString text;
    } panels[] = {{2500, dokuBez}, {500, revBez}, {2500, dateiname}, {dateTwips, date},
                  {widthTwips - 5910 - dateTwips, filename}};
    bar.addPanels(4);
    for (int i = 0; i < 5; ++i) {
        bar.setPanelWidth(i + 1, panels[i].width);
        bar.setPanelText(i + 1, panels[i].text);
    }
}

void SmartViewWindow::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyReleaseEvent(event);
}

void SmartViewWindow::closeEvent(QCloseEvent* event)
{
    // Keeps unload from running when the program's state already counts the window as closed.
    if (isOpen())
        unload();
    event->accept();
}

void SmartViewWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}
