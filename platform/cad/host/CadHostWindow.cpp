#include "platform/cad/host/CadHostWindow.h"

#include "platform/cad/Document.h"
#include "platform/cad/DocumentPicture.h"
#include "platform/cad/PropertySets.h"
#include "platform/cad/Session.h"
#include "platform/cad/SessionDocument.h"
#include "platform/cad/host/NewDocumentChoice.h"
#include "platform/runtime/Error.h"
#include "platform/ui/Ui.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace cad {

namespace {

const QString WindowTitle = QStringLiteral("Kelvana CAD");
const QString DocumentFilter =
    QStringLiteral("CAD-Dokumente (*.par *.psm *.asm *.dft *.pwd);;Alle Dateien (*)");

}  // namespace

CadHostWindow::CadHostWindow(std::shared_ptr<Session> session, ui::Ui& ui, QString templateFolder)
    : session_(std::move(session)), ui_(ui), templateFolder_(std::move(templateFolder)), documents_(new QListWidget), picture_(new QLabel),
      properties_(new QTableWidget(0, 3)), refreshTimer_(new QTimer(this))
{
    setWindowTitle(WindowTitle);
    auto* buttons = new QHBoxLayout;
    const auto addButton = [&](const QString& caption, void (CadHostWindow::*action)()) {
        auto* button = new QPushButton(caption);
        connect(button, &QPushButton::clicked, this, [this, action] { run([&] { (this->*action)(); }); });
        buttons->addWidget(button);
    };
    addButton(QStringLiteral("Öffnen…"), &CadHostWindow::openDocument);
    addButton(QStringLiteral("Aktivieren"), &CadHostWindow::activateSelected);
    addButton(QStringLiteral("Speichern"), &CadHostWindow::saveActive);
    addButton(QStringLiteral("Speichern unter…"), &CadHostWindow::saveActiveAs);
    addButton(QStringLiteral("Schließen"), &CadHostWindow::closeActive);
    addButton(QStringLiteral("Neu…"), &CadHostWindow::newFile);
    addButton(QStringLiteral("Teil in Baugruppe erstellen"), &CadHostWindow::createInPlacePart);
    addButton(QStringLiteral("Teil plazieren…"), &CadHostWindow::placePart);
    buttons->addStretch();

    properties_->setHorizontalHeaderLabels({QStringLiteral("Satz"), QStringLiteral("Eigenschaft"), QStringLiteral("Wert")});
    properties_->horizontalHeader()->setStretchLastSection(true);
    properties_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    picture_->setMinimumSize(240, 170);
    picture_->setAlignment(Qt::AlignCenter);
    connect(documents_, &QListWidget::itemDoubleClicked, this, [this] { run([&] { activateSelected(); }); });

    auto* right = new QVBoxLayout;
    right->addWidget(picture_);
    right->addWidget(properties_, 1);
    auto* panes = new QHBoxLayout;
    panes->addWidget(documents_, 1);
    panes->addLayout(right, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addLayout(panes, 1);

    // Changes come in bursts inside one call; the window redraws once afterwards.
    refreshTimer_->setSingleShot(true);
    refreshTimer_->setInterval(0);
    connect(refreshTimer_, &QTimer::timeout, this, &CadHostWindow::refreshSafely);
    session_->setChangeListener([this] { refreshTimer_->start(); });
    refreshSafely();
}

CadHostWindow::~CadHostWindow()
{
    session_->setChangeListener({});
}

template <typename Action>
void CadHostWindow::run(Action action)
{
    try {
        action();
    } catch (const runtime::Error& error) {
        ui_.message(ui::Box{WindowTitle, error.description(), ui::Icon::Warning});
    }
    refreshSafely();
}

void CadHostWindow::openDocument()
{
    const QString fileName = ui_.openFileName(
        ui::FileRequest{QStringLiteral("Dokument öffnen"), session_->defaultFilePath(), DocumentFilter, QString()});
    if (!fileName.isEmpty())
        session_->open(fileName);
}

void CadHostWindow::activateSelected()
{
    const int row = documents_->currentRow();
    if (row >= 0)
        session_->document(row + 1)->activate();
}

void CadHostWindow::saveActive()
{
    if (session_->documentCount() > 0)
        session_->activeDocument()->save();
}

void CadHostWindow::saveActiveAs()
{
    if (session_->documentCount() == 0)
        return;
    const std::shared_ptr<Document> document = session_->activeDocument();
    const QString fileName = ui_.saveFileName(ui::FileRequest{QStringLiteral("Dokument speichern unter"),
                                                              session_->defaultFilePath(), DocumentFilter,
                                                              document->name()});
    if (!fileName.isEmpty())
        document->saveAs(fileName);
}

void CadHostWindow::closeActive()
{
    if (session_->documentCount() > 0)
        session_->activeDocument()->close();
}

// The user chooses the kind and its template first, as a CAD program's New asks.
void CadHostWindow::newFile()
{
    NewDocumentChoice choice(templateFolder_, this);
    if (ui_.runModal(choice) != QDialog::Accepted || choice.chosenType() == DocumentType::None)
        return;
    session_->raiseFileNewUI();
    session_->add(choice.chosenType(), choice.chosenTemplate());
}

// The in-place part is edited inside the active assembly; pressing again ends the editing.
void CadHostWindow::createInPlacePart()
{
    if (session_->activeDocumentType() != DocumentType::Assembly) {
        ui_.message(ui::Box{WindowTitle, QStringLiteral("Es ist keine Baugruppe aktiv."), ui::Icon::Information});
        return;
    }
    if (session_->activeWindowCaption().isEmpty()) {
        session_->setEditingInPlace(false);
        return;
    }
    session_->raiseCreateInPlacePartUI();
    session_->setEditingInPlace(true);
}

// The programs may hand over the file to place; without an answer the user chooses one.
void CadHostWindow::placePart()
{
    const auto assembly = std::dynamic_pointer_cast<SessionDocument>(
        session_->documentCount() > 0 ? session_->activeDocument() : std::shared_ptr<Document>());
    if (!assembly || assembly->type() != DocumentType::Assembly) {
        ui_.message(ui::Box{WindowTitle, QStringLiteral("Es ist keine Baugruppe aktiv."), ui::Icon::Information});
        return;
    }
    QString fileName = session_->raisePlacePartUI();
    if (fileName.isEmpty())
        fileName = ui_.openFileName(ui::FileRequest{QStringLiteral("Teil plazieren"), session_->defaultFilePath(),
                                                    DocumentFilter, QString()});
    if (!fileName.isEmpty())
        assembly->addOccurrence(fileName);
}

void CadHostWindow::refresh()
{
    if (session_->hasQuit()) {
        hide();
        QCoreApplication::quit();  // the session has ended, and cadhost with it
        return;
    }
    documents_->clear();
    const std::shared_ptr<Document> active =
        session_->documentCount() > 0 ? session_->activeDocument() : std::shared_ptr<Document>();
    for (int index = 1; index <= session_->documentCount(); ++index) {
        const std::shared_ptr<Document> document = session_->document(index);
        const QString path = document->fullName();
        auto* item = new QListWidgetItem(document->name() + (document->readOnly() ? QStringLiteral(" (schreibgeschützt)") : QString()));
        item->setToolTip(path.isEmpty() ? QStringLiteral("neu, noch nicht gespeichert") : path);
        QFont font = item->font();
        font.setBold(document == active);
        item->setFont(font);
        documents_->addItem(item);
        if (document == active)
            documents_->setCurrentItem(item);
    }
    setWindowTitle(active ? WindowTitle + QStringLiteral(" - [") + active->name() + QLatin1Char(']') : WindowTitle);
    showActiveDocument();
    followWindowSettings();
}

void CadHostWindow::refreshSafely()
{
    try {
        refresh();
    } catch (const runtime::Error&) {
        // the session changed while it was read; the next change redraws the window
    }
}

void CadHostWindow::showActiveDocument()
{
    properties_->setRowCount(0);
    picture_->clear();
    if (session_->documentCount() == 0)
        return;
    const auto active = std::dynamic_pointer_cast<SessionDocument>(session_->activeDocument());
    if (!active)
        return;
    picture_->setPixmap(QPixmap::fromImage(DocumentPicture::of(active->file(), active->caption()).image(QSize(240, 170))));
    PropertySets& sets = active->properties();
    for (int number = sets.firstIndex(); number < sets.firstIndex() + sets.count(); ++number) {
        PropertySet& set = sets.item(number);
        for (int item = sets.firstIndex(); item < sets.firstIndex() + set.count(); ++item) {
            const PropertyItem& property = set.item(item);
            if (!property.value().isValid())
                continue;
            const int row = properties_->rowCount();
            properties_->insertRow(row);
            properties_->setItem(row, 0, new QTableWidgetItem(set.name()));
            properties_->setItem(row, 1, new QTableWidgetItem(QString::number(item) + QStringLiteral(" ") + property.name()));
            properties_->setItem(row, 2, new QTableWidgetItem(property.value().toString()));
        }
    }
}

void CadHostWindow::followWindowSettings()
{
    const WindowGeometry geometry = session_->geometry();
    const QRect wanted(geometry.left, geometry.top, geometry.width, geometry.height);
    if (this->geometry() != wanted)
        setGeometry(wanted);
    const int state = session_->windowState();
    const Qt::WindowStates states = state == 1 ? Qt::WindowMinimized : state == 2 ? Qt::WindowMaximized : Qt::WindowNoState;
    if (windowState() != states)
        setWindowState(states);
    if (isVisible() != session_->visible())
        setVisible(session_->visible());
}

void CadHostWindow::closeEvent(QCloseEvent* event)
{
    if (!session_->hasQuit()) {
        try {
            session_->quit();
        } catch (const runtime::Error&) {
            // ending anyway
        }
    }
    event->accept();
}

}  // namespace cad
