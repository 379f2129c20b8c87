#include "platform/cad/host/NewDocumentChoice.h"

#include "platform/cad/DocumentPicture.h"
#include "platform/os/FolderFailure.h"
#include "platform/os/OpenFolder.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace cad {

namespace {

// The kinds in the order of the programs' own choice of a type.
constexpr DocumentType kKinds[] = {DocumentType::Part, DocumentType::SheetMetal, DocumentType::Assembly,
                                   DocumentType::Weldment, DocumentType::Draft};

// An entry's kind, and its template's full path (empty for an empty document).
constexpr int TypeRole = Qt::UserRole;
constexpr int PathRole = Qt::UserRole + 1;

const QString EmptyDocument = QStringLiteral("Leer (ohne Vorlage)");

}  // namespace

NewDocumentChoice::NewDocumentChoice(const QString& templateFolder, QWidget* parent)
    : QDialog(parent), Folder(new QLabel), Templates(new QTreeWidget),
      Buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel))
{
    setWindowTitle(QStringLiteral("Neu"));
    Folder->setWordWrap(true);
    Templates->setHeaderHidden(true);
    Templates->setMinimumSize(320, 260);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Folder);
    layout->addWidget(Templates, 1);
    layout->addWidget(Buttons);
    fill(templateFolder);
    Templates->expandAll();

    QPushButton* ok = Buttons->button(QDialogButtonBox::Ok);
    ok->setEnabled(false);
    connect(Templates, &QTreeWidget::currentItemChanged, this,
            [this, ok] { ok->setEnabled(chosenType() != DocumentType::None); });
    connect(Templates, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (chosenType() != DocumentType::None)
            accept();
    });
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void NewDocumentChoice::fill(const QString& templateFolder)
{
    os::FolderEntries entries;
    if (templateFolder.isEmpty()) {
        Folder->setText(QStringLiteral("Es ist kein Vorlagenordner eingestellt."));
    } else {
        os::ListOptions options;
        options.filePatterns = {QStringLiteral("*.par"), QStringLiteral("*.psm"), QStringLiteral("*.asm"),
                                QStringLiteral("*.pwd"), QStringLiteral("*.dft")};
        options.hidden = false;
        entries = os::OpenFolder::openRoot(templateFolder).list(options);
        Folder->setText(entries.error == 0
                            ? QStringLiteral("Vorlagen aus %1:").arg(templateFolder)
                            : os::folderFailure(templateFolder, entries.error, QStringLiteral("Neu")).description());
    }
    for (const DocumentType kind : kKinds) {
        auto* heading = new QTreeWidgetItem(Templates, {typeWord(kind)});
        heading->setFlags(Qt::ItemIsEnabled);
        heading->setData(0, TypeRole, int(DocumentType::None));
        for (const QString& file : entries.files) {
            if (documentTypeOfPath(file) != kind)
                continue;
            auto* entry = new QTreeWidgetItem(heading, {file});
            entry->setData(0, TypeRole, int(kind));
            entry->setData(0, PathRole, QDir(templateFolder).filePath(file));
        }
        if (heading->childCount() == 0)
            (new QTreeWidgetItem(heading, {EmptyDocument}))->setData(0, TypeRole, int(kind));
    }
}

DocumentType NewDocumentChoice::chosenType() const
{
    const QTreeWidgetItem* item = Templates->currentItem();
    return item ? DocumentType(item->data(0, TypeRole).toInt()) : DocumentType::None;
}

QString NewDocumentChoice::chosenTemplate() const
{
    const QTreeWidgetItem* item = Templates->currentItem();
    return item ? item->data(0, PathRole).toString() : QString();
}

}  // namespace cad
