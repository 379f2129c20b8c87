// The viewer page of the browser: one of its two viewers shows a document file, the
// drawing viewer for drawings and the part viewer for every other type.

#include "tormida/browser/FormDAZada.h"

#include "platform/cad/viewer/DocumentViewer.h"

namespace browser {

bool FormDAZada::showFileInViewerPage(const QString& fileName)
{
    const bool drawing = fileName.endsWith(QStringLiteral("dft"), Qt::CaseInsensitive);
    cad::DocumentViewer* viewer = drawing ? SEDraftXSmartView : SEpartXSmartView;
    clearViewerPage();
    viewer->setFileName(fileName);
    viewer->raise();
    return viewer->readyState() > 3;
}

void FormDAZada::clearViewerPage()
{
    for (cad::DocumentViewer* viewer : {SEDraftXSmartView, SEpartXSmartView})
        if (!viewer->fileName().isEmpty())
            viewer->setFileName(QString());
}

}  // namespace browser
