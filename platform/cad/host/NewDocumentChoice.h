#pragma once
// The stand-in CAD window's "Neu", as a CAD program's New offers it: the five kinds of
// documents, each with the templates of its kind from the template folder, or an empty
// document of that kind where the folder holds none. A folder that cannot be read is
// told above the list, never taken as empty.

#include "platform/cad/DocumentType.h"

#include <QDialog>
#include <QString>

class QDialogButtonBox;
class QLabel;
class QTreeWidget;

namespace cad {

class NewDocumentChoice : public QDialog {
public:
    // The choice over the templates in templateFolder (no folder when it is empty).
    explicit NewDocumentChoice(const QString& templateFolder, QWidget* parent = nullptr);

    // The kind of the entry chosen; None while a kind's heading or nothing is chosen.
    DocumentType chosenType() const;
    // The full path of the template chosen; empty for an empty document or no choice.
    QString chosenTemplate() const;

    QLabel* Folder;
    // One heading per kind, its templates (or its empty document) below it.
    QTreeWidget* Templates;
    QDialogButtonBox* Buttons;

private:
    void fill(const QString& templateFolder);
};

}  // namespace cad
