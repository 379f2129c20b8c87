#pragma once
// The frame both programs' viewer windows share: a window with a part viewer and a drawing
// viewer, opened centred, closed by Escape, and laid out again when it is resized. What a
// window shows and which rows it keeps is the program's own.

#include <QString>
#include <QWidget>

namespace cad { class DocumentViewer; }
namespace ui { class PanelStatusBar; }

class SmartViewWindow : public QWidget {
    Q_OBJECT

public:
    explicit SmartViewWindow(QWidget* parent = nullptr);

    // Loads and shows the window centred unless it is open; then only brings it to the front.
    void open();
    // The program's load: size, viewer, file, status panels.
    virtual void load() = 0;
    // The program's unload: the viewers emptied and their rows deleted.
    virtual void unload() = 0;
    // Lays out the shown file's viewer after a resize, except while the load is not done.
    virtual void Form_Resize() = 0;

    cad::DocumentViewer* SEpartXSmV;
    cad::DocumentViewer* SEDraftXSmV;
    bool ViewLoading = false;  // from the load's start until the file was shown

protected:
    // True while the window counts as open in the program's state.
    virtual bool isOpen() const = 0;
    // The viewer for a file: the drawing viewer for a name ending in "dft", else the part viewer.
    cad::DocumentViewer* viewerFor(const QString& filename) const;
    // Shows the viewer for filename in the rectangle (pixels) and hides the other; returns it.
    cad::DocumentViewer* showViewerFor(const QString& filename, const QRect& area);
    // Gives the status bar's panels 1 to 5 the document's key, file name, date text and path.
    static void fillDocumentPanels(ui::PanelStatusBar& bar, int widthTwips, const QString& dokuBez,
                                   const QString& revBez, const QString& dateiname, const QString& date,
                                   const QString& filename);

    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};
