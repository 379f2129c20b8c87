#include "brenvik/workbench/frmViewVorlage.h"

#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "platform/cad/viewer/DocumentViewer.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Ui.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

frmViewVorlage::frmViewVorlage(BrenvikState& state, FormDozezazAZ& workbench, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      SEDraftVorlage(new cad::DocumentViewer(this)),
      state_(state),
      workbench_(workbench)
{
    setObjectName(QStringLiteral("frmViewVorlage"));
    setWindowTitle(QStringLiteral("Vorlage"));
}

void frmViewVorlage::load()
{
    const QPoint mainWindow = state_.MainWindow ? state_.MainWindow->pos() : QPoint();
    move(mainWindow + QPoint(ui::twipsToPixels(4680), ui::twipsToPixels(1365)));
    const int height = state_.XpLayoutOffset + 5760;
    const int width = 7140;
    resize(ui::twipsToPixels(width), ui::twipsToPixels(height));
    SEDraftVorlage->setGeometry(ui::twipsRect(0, 0, width - 150, height - 450));
    const QString& path = state_.TemplatePreviewPath;
    int ready = 0;
    if (path.right(3).toLower() == u"dft") {
        state_.ui->setBusy(true);
        SEDraftVorlage->setFileName(path);
        ready = SEDraftVorlage->readyState();
        state_.ui->setBusy(false);
    }
    if (ready < cad::DocumentViewer::Complete)
        state_.ui->inform(QString(),
                          QStringLiteral("Die Vorlage:\r\n\r\n") + path + QStringLiteral("\r\n\r\nkonnte nicht geöffnet werden!"),
                          ui::Icon::Warning);
}

void frmViewVorlage::unload()
{
    workbench_.CmViewVorlage->setText(QStringLiteral("Vorlage"));
    workbench_.CmViewVorlage->setIcon(workbench_.ImageList[2].value(2));
    state_.TemplatePreviewOpen = false;
}

void frmViewVorlage::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyReleaseEvent(event);
}

void frmViewVorlage::closeEvent(QCloseEvent* event)
{
    unload();
    event->accept();
}
