#include "brenvik/bom/frmReportBOM.h"

#include "brenvik/startup/BrenvikState.h"
#include "common/startup/Failure.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/Ui.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace frmreportbomrows {

// The error number of a value beyond its type's range.
constexpr int kOverflow = 6;
// The error number of a missing value where one is needed.
constexpr int kInvalidUseOfNull = 94;

}  // namespace frmreportbomrows

bool frmReportBOM::hasRows() const
{
    return BomReportRows && BomReportRows->isOpen() && BomReportRows->recordCount() > 0;
}

QString frmReportBOM::rowText(const QString& field) const
{
    if (!hasRows() || BomReportRows->bof() || BomReportRows->eof())
        return QString();
    const int index = BomReportRows->fieldIndex(field);
    return index < 0 ? QString() : BomReportRows->value(index).toString();
}

void frmReportBOM::setRowValue(const QString& field, const QVariant& value)
{
    BomReportRows->setValueAndUpdate(BomReportRows->fieldIndex(field), value);
}

void frmReportBOM::setToggle(QPushButton& toggle, bool pressed)
{
    toggle.setChecked(pressed);
}

qint64 frmReportBOM::totalQuantity() const
{
    return StatusBarBOMStck->panelText(2).toLongLong();
}

void frmReportBOM::setTotal(qint64 total)
{
    StatusBarBOMStck->setPanelText(2, QString::number(total));
}

void frmReportBOM::TggBtRow_Change()
{
    if (!hasRows() || SettingRowToggle)
        return;
    const QString include = rowText(QStringLiteral("Include"));
    const bool drawings = drawingMode();
    const bool hasDrawing = !rowText(QStringLiteral("IncludeDraw")).isEmpty();
    const bool quantities = columnSets.HasQuantityColumn;
    const auto noEntry = [this] {
        state_.ui->inform(QStringLiteral("Kein Eintrag"), QStringLiteral("Kein Eintrag bei 'Bearbeiten'!"),
                          ui::Icon::Warning);
    };
    if (include.isEmpty() || include == QStringLiteral("Modell")) {
        noEntry();
        return;
    }
    if (TggBtRow->isChecked()) {
        if (include == QStringLiteral("Baugruppe")) {
            showPicture(*LblMsgTggBtRow, true);
        } else if (include == QStringLiteral("Ja")) {
            if (drawings && hasDrawing) {
                setRowValue(QStringLiteral("IncludeDraw"), QStringLiteral("Ja"));
                setToggle(*TggBtDraw, true);
                showPicture(*LblMsgTggBtDraw, true);
            }
        } else {
            showPicture(*LblMsgTggBtRow, true);
            setRowValue(QStringLiteral("Include"), QStringLiteral("Ja"));
            if (drawings) {
                setToggle(*TggBtDraw, hasDrawing);
                showPicture(*LblMsgTggBtDraw, hasDrawing);
                if (hasDrawing)
                    setRowValue(QStringLiteral("IncludeDraw"), QStringLiteral("Ja"));
            }
            if (quantities)
                setTotal(totalQuantity() + rowText(QStringLiteral("StckZahl")).toLongLong());
        }
        return;
    }
    if (include == QStringLiteral("Baugruppe")) {
        showPicture(*LblMsgTggBtRow, true);
        setToggle(*TggBtRow, true);
    } else if (include == QStringLiteral("Nein")) {
        if (drawings) {
            setToggle(*TggBtDraw, false);
            showPicture(*LblMsgTggBtDraw, false);
        }
    } else {
        showPicture(*LblMsgTggBtRow, false);
        setRowValue(QStringLiteral("Include"), QStringLiteral("Nein"));
        if (drawings) {
            setToggle(*TggBtDraw, false);
            showPicture(*LblMsgTggBtDraw, false);
            if (hasDrawing)
                setRowValue(QStringLiteral("IncludeDraw"), QStringLiteral("Nein"));
        }
        if (quantities)
            setTotal(totalQuantity() - rowText(QStringLiteral("StckZahl")).toLongLong());
    }
}

void frmReportBOM::TggBtDraw_Change()
{
    if (!hasRows())
        return;
    if (!TggBtRow->isChecked()) {
        setToggle(*TggBtDraw, false);
        return;
    }
    if (rowText(QStringLiteral("IncludeDraw")).isEmpty())
        return;
    const bool pressed = TggBtDraw->isChecked();
    showPicture(*LblMsgTggBtDraw, pressed);
    setRowValue(QStringLiteral("IncludeDraw"), pressed ? QStringLiteral("Ja") : QStringLiteral("Nein"));
}

void frmReportBOM::CmOKStck_Click()
{
    const auto warn = [this](const QString& text) {
        state_.ui->inform(QStringLiteral("Stückzahl"), text, ui::Icon::Warning);
    };
    try {
        if (!columnSets.HasQuantityColumn) {
            warn(QStringLiteral("Es gibt keine Spalte für die Stückzahl!"));
            return;
        }
        if (!hasRows())
            return;
        const QVariant current = BomReportRows->value(BomReportRows->fieldIndex(QStringLiteral("StckZahl")));
        if (!current.isNull() && runtime::isNumeric(current.toString()) && current.toLongLong() == 0) {
            warn(QStringLiteral("Es gibt keine Angabe zur Stückzahl!"));
            return;
        }
        const QString typed = CbStck->currentText();
        const std::optional<double> number = runtime::parseNumber(typed);
        if (typed.isEmpty() || !number || *number <= 0) {
            warn(QStringLiteral("Nur ganzzahlige, positive Werte!"));
            return;
        }
        // The typed quantity stays a 16-bit entry; the quantities and the total do not.
        const std::optional<int16_t> quantity = runtime::toInt16(*number);
        if (!quantity)
            throw runtime::Error(frmreportbomrows::kOverflow, state_.ui->programName(), QStringLiteral("Überlauf"));
        if (double(*quantity) != *number) {
            warn(QStringLiteral("Nur ganzzahlige, positive Werte!"));
            return;
        }
        if (current.isNull())
            throw runtime::Error(frmreportbomrows::kInvalidUseOfNull, state_.ui->programName(), QStringLiteral("Unzulässige Verwendung von Null"));
        const qint64 old = current.toLongLong();
        setRowValue(QStringLiteral("StckZahl"), int(*quantity));
        if (rowText(QStringLiteral("Include")) == QStringLiteral("Nein"))
            return;
        setTotal(totalQuantity() + *quantity - old);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, nullptr, QStringLiteral("Ändern der Stückzahl"),
                               QStringLiteral("Fehler beim Ändern der Stückzahl!"), caught);
    }
}
