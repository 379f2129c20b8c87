// The template drawing of register "Hauptwerte": the lookup of the drawing marked as
// template for the document's classification, the preview button, and the mark that
// makes a drawing a template.

#include "brenvik/attributes/AttributeRegisters.h"

#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "brenvik/workbench/frmViewVorlage.h"
#include "common/startup/Failure.h"
#include "common/startup/MissingFileText.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace attributes {

namespace {

const QString kTemplateLevelColumns[] = {QStringLiteral("Hauptmerkmal_C"), QStringLiteral("Hauptmerkmal_D"),
                                         QStringLiteral("Hauptmerkmal_E"), QStringLiteral("Hauptmerkmal_F"),
                                         QStringLiteral("Hauptmerkmal_G")};

}  // namespace

QString AttributeRegisters::FVorlage(int level, const QList<std::pair<QString, QString>>& pairs)
{
    if (pairs.isEmpty() || level < 1 || level > 5)
        return QString();
    try {
        QStringList terms{QStringLiteral("Kategorie = ?")};
        QVariantList values{QStringLiteral("KV_Vorlage")};
        for (const auto& [column, value] : pairs) {
            const auto* known = std::find(std::begin(kTemplateLevelColumns), std::end(kTemplateLevelColumns), column);
            if (known == std::end(kTemplateLevelColumns))
                throw std::invalid_argument("unknown structure column");
            terms << *known + QStringLiteral(" = ?");
            values << value;
        }
        // The template ending exactly at the level first, then those leaving fewer and
        // fewer of the deeper levels empty, last any below the path.
        for (int emptyLevels = 5 - level; emptyLevels >= 0; --emptyLevels) {
            QStringList tests = terms;
            for (int deeper = level; deeper < level + emptyLevels; ++deeper)
                tests << kTemplateLevelColumns[deeper] + QStringLiteral(" = ''");
            db::Recordset found(state_.DbConnection,
                                QStringLiteral("SELECT DISTINCT filename FROM DraftTabelle WHERE ")
                                    + tests.join(QStringLiteral(" AND ")) + QStringLiteral(" ORDER BY filename"),
                                values, db::LockType::ReadOnly);
            if (found.recordCount() > 0)
                return found.valueAt(0, 0).toString();
        }
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, &form_, QStringLiteral("DA-Zada: Fehler"),
                               QStringLiteral("Fehler beim Ermitteln der Vorlage!"), caught);
    }
    return QString();
}

void AttributeRegisters::CmViewVorlage_Click()
{
    QPushButton* button = form_.CmViewVorlage;
    const QString path = TxtPfadDateiVorlage->text();
    if (path.isEmpty()) {
        state_.ui->inform(QStringLiteral("Vorlage"), QStringLiteral("Es ist keine Vorlage vorhanden!"),
                          ui::Icon::Warning);
        return;
    }
    if (state_.TemplatePreviewOpen) {
        button->setText(QStringLiteral("Vorlage"));
        button->setIcon(form_.ImageList[2].value(2));
        state_.TemplatePreviewOpen = false;
        if (preview_)
            preview_->close();
        return;
    }
    button->setText(QStringLiteral("Bezeichn."));
    button->setIcon(form_.ImageList[2].value(12));
    state_.TemplatePreviewOpen = true;
    if (!QFileInfo(path).isFile()) {
        state_.ui->focus(state_.MainWindow);
        state_.ui->inform(QStringLiteral("DA-Zada: Datei im Verzeichnis nicht vorhanden"),
                          startup::missingFileText(path),
                          ui::Icon::Warning);
        return;
    }
    state_.TemplatePreviewPath = path;
    try {
        if (!preview_) {
            preview_ = new frmViewVorlage(state_, form_, &form_);
            preview_->setAttribute(Qt::WA_DeleteOnClose);
        }
        preview_->load();
        preview_->show();
    } catch (const std::exception&) {
        state_.ui->focus(state_.MainWindow);
        state_.ui->inform(QStringLiteral("DA-Zada: Fehler"), QStringLiteral("Vorlage kann nicht aufgerufen werden!"),
                          ui::Icon::Warning);
    }
}

void AttributeRegisters::ChVorlage_Click()
{
    if (ChVorlage->isChecked())
        form_.TxtEigenSE[6]->setText(QStringLiteral("KV_Vorlage"));
}

}  // namespace attributes
