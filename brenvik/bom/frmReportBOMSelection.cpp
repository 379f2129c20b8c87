#include "brenvik/bom/frmReportBOM.h"

#include "brenvik/startup/BrenvikState.h"
#include "common/records/PathParts.h"
#include "common/records/UncToDrive.h"
#include "common/startup/Failure.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/PanelStatusBar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace frmreportbomselection {

// A model kind by its file's ending: the label's caption and picture.
struct ModelKind {
    const char* ending;
    const char* caption;
    const char* picture;
};

const ModelKind kModelKinds[] = {
    {".par", "Bauteil ausgewählt", "part"},
    {".psm", "Blechteil ausgewählt", "sheetmetal"},
    {".asm", "Baugruppe ausgewählt", "assembly"},
    {".pwd", "Schweißteil ausgewählt", "weldment"},
};
const ModelKind kNoSelection = {"", "Keine Auswahl", "none"};

}  // namespace frmreportbomselection

void frmReportBOM::rowSelectionChanged()
{
    if (state_.BomRowEventsSuppressed || !BomReportRows || !BomReportRows->isOpen() || BomReportRows->bof()
        || BomReportRows->eof())
        return;
    hooks.ShowBomRowSelection();
}

void frmReportBOM::showModelKind(int kind)
{
    using namespace frmreportbomselection;
    const ModelKind& shown = kind < 0 ? kNoSelection : kModelKinds[kind];
    LblModell->setText(QString::fromUtf8(shown.caption));
    LblModell->setProperty("picture", QString::fromUtf8(shown.picture));
}

void frmReportBOM::ShowBomRowSelection()
{
    using namespace frmreportbomselection;
    const auto field = [this](const char* name) {
        const int index = BomReportRows->fieldIndex(QString::fromUtf8(name));
        return index < 0 ? QVariant() : BomReportRows->value(index);
    };
    try {
        const QString filename = field("filename").toString();
        const QString include = field("Include").toString();
        const QVariant includeDraw = field("IncludeDraw");
        int kind = -1;
        for (int k = 0; k < 4 && kind < 0; ++k)
            if (filename.right(4).toLower() == QLatin1String(kModelKinds[k].ending))
                kind = k;
        if (kind >= 0) {
            showModelKind(kind);
            StatusBarViewer->setPanelText(2, records::FileNameOfPath(filename));
            StatusBarViewer->setPanelText(
                4, records::PathOfFile(records::UncToDrive(filename, *state_.ui, state_.MainWindow, state_.mounts())));
            const bool included = include == QStringLiteral("Ja");
            showPicture(*LblMsgTggBtRow, included);
            SettingRowToggle = true;
            setToggle(*TggBtRow, included);
            SettingRowToggle = false;
            if (drawingMode()) {
                const QString drawingWord = includeDraw.toString();
                if (included || (!includeDraw.isNull() && drawingWord.isEmpty())) {
                    const bool drawingIncluded = included && drawingWord == QStringLiteral("Ja");
                    setToggle(*TggBtDraw, drawingIncluded);
                    showPicture(*LblMsgTggBtDraw, drawingIncluded);
                }
            }
        } else if (include == QStringLiteral("Baugruppe")) {
            showModelKind(2);
            StatusBarViewer->setPanelText(2, state_.CurrentDocument.Dateiname);
            StatusBarViewer->setPanelText(4, state_.CurrentDocument.Folder);
            showPicture(*LblMsgTggBtRow, true);
            SettingRowToggle = true;
            setToggle(*TggBtRow, true);
            SettingRowToggle = false;
            const bool drawingIncluded = includeDraw.toString() == QStringLiteral("Ja");
            setToggle(*TggBtDraw, drawingIncluded);
            showPicture(*LblMsgTggBtDraw, drawingIncluded);
        } else {
            showModelKind(-1);
            StatusBarViewer->setPanelText(2, QString());
            StatusBarViewer->setPanelText(4, QString());
            return;
        }
        const QString& task = state_.BomDrawingTask;
        if (!drawingMode() || field("filenameDraft").toString().isEmpty()
            || (task != QStringLiteral("PDF") && task != QStringLiteral("Plot") && task != QStringLiteral("PlotSendTo")))
            return;
        CbPlotDaten[0]->setCurrentText(field("Printer").toString());
        CbPlotDaten[2]->setCurrentText(field("PaperSize").toString());
        ChPlotColor->setChecked(field("ColorMode").toString() != QStringLiteral("In Farbe"));
        CbPlotDaten[1]->setCurrentText(field("NumCopies").toString());
        const QString orientation = field("Orientation").toString();
        OpPlotSendTo[orientation == QStringLiteral("Hochformat")   ? 1
                     : orientation == QStringLiteral("Querformat") ? 2
                                                                    : 0]
            ->setChecked(true);
        const QVariant scaleValue = field("PlotScale");
        const std::optional<double> scale = scaleValue.metaType().id() == QMetaType::QString
                                                ? runtime::parseNumber(scaleValue.toString())
                                                : std::optional<double>(scaleValue.toDouble());
        CbPlotDaten[3]->setCurrentText(scale ? runtime::formatNumber(*scale, 3) : scaleValue.toString());
    } catch (const std::exception& caught) {
        SettingRowToggle = false;
        startup::reportFailure(*state_.ui, nullptr, QStringLiteral("Stückliste"),
                               QStringLiteral("Fehler bei der Erstellung des Modell-Labels!"), caught);
    }
}
