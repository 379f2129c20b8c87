#include "brenvik/bom/frmReportBOM.h"
#include "brenvik/bom/ReportBOMHooksRecorder.h"

#include "brenvik/bom/BomTestTree.h"
#include "platform/cad/viewer/DocumentViewer.h"
#include "platform/db/Recordset.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

namespace {

class ReportBOMTest : public BomTestTree {
protected:
    void SetUp() override
    {
        BomTestTree::SetUp();
        state.mounts = [] { return os::MountTable::fromText(QStringLiteral("//srv/cad /mnt/cad cifs rw 0 0\n")); };
        part = document(QStringLiteral("Teil.par"));
        drawing = document(QStringLiteral("Teil.dft"));
    }

    // Loads the window; its rows are the fixture's (marker, assembly, two items and a further
    // drawing in drawing mode; the two items in model mode), the total 10.
    void load(bool drawings, bool quantities = true, bool rows = true)
    {
        workbench->ChDrafts->setChecked(drawings);
        window = std::make_unique<frmReportBOM>(state);
        recordReportBOMHookCalls(window->hooks);
        window->hooks.BuildBomRecordset = [this, drawings, quantities, rows] {
            auto report = std::make_shared<db::Recordset>();
            for (const char* field : {"Include", "Level", "StckZahl", "filename", "filenameDraft", "IncludeDraw"})
                report->appendField(QString::fromUtf8(field), QByteArray(field) == "StckZahl" ? db::FieldType::Integer
                                                                                             : db::FieldType::Text);
            report->appendField(QStringLiteral("Geaendert"), db::FieldType::DateTime);
            report->open();
            const auto add = [&](const QString& include, const QVariant& quantity, const QString& model,
                                 const QString& draft, const QString& includeDraw) {
                report->addNew();
                report->setValue(0, include);
                report->setValue(2, quantity);
                report->setValue(3, model);
                report->setValue(4, draft);
                report->setValue(5, includeDraw);
                report->update();
            };
            if (rows) {
                if (drawings) {
                    add(QStringLiteral("Modell"), QVariant(), QString(), QString(), QStringLiteral("Zeichnung"));
                    add(QStringLiteral("Baugruppe"), 0, QString(), QString(), QString());
                }
                add(QStringLiteral("Ja"), 3, QStringLiteral("//srv/cad/Teil.par"), drawing, drawings ? QStringLiteral("Ja") : QString());
                add(QStringLiteral("Ja"), 7, part, rootPath(QStringLiteral("Baum/Weg.dft")), QString());
                if (drawings)
                    add(QString(), QVariant(), QString(), rootPath(QStringLiteral("Baum/Weiter.dft")), QString());
            }
            window->BomReportRows = report;
            window->columnSets.HasQuantityColumn = quantities;
            window->StatusBarBOMStck->setPanelText(2, QStringLiteral("10"));
            return true;
        };
        window->Form_Load();
    }

    // Makes row (from 1) current and mirrors it into the toggles as the row display does.
    void select(int row)
    {
        window->BomReportRows->setAbsolutePosition(row);
        window->SettingRowToggle = true;
        const QString include = text(QStringLiteral("Include"));
        window->TggBtRow->setChecked(include != QStringLiteral("Nein"));
        window->SettingRowToggle = false;
        window->TggBtDraw->setChecked(text(QStringLiteral("IncludeDraw")) == QStringLiteral("Ja"));
    }

    QString text(const QString& field) const
    {
        return window->BomReportRows->value(window->BomReportRows->fieldIndex(field)).toString();
    }

    QString total() const { return window->StatusBarBOMStck->panelText(2); }

    QString part;
    QString drawing;
    std::unique_ptr<frmReportBOM> window;
};

TEST_F(ReportBOMTest, TheLoadShowsTheModeAndTheWayTheStructureWasRead)
{
    struct Case {
        bool drawings;
        int activeType;
        QString heading;
        QString panel;
    };
    const Case cases[] = {
        {true, 3, "Es werden Zeichnungen (und die Modelle der Solid Edge-Zeichungen) bearbeitet!", "Gesamtstückzahl"},
        {false, 1, "Es werden Solid Edge-Modelle (keine Zeichnungen) bearbeitet!",
         "Gesamtstückzahl (Achtung: Stückzahl überprüfen!)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.activeType);
        state.SEActiveDocType = int16_t(c.activeType);
        load(c.drawings);
        EXPECT_EQ(window->LblHeadListenBOM->text(), c.heading);
        EXPECT_EQ(window->FrmBOM[2]->isEnabled(), c.drawings);
        for (int position = frmReportBOM::DrawToClipBoard; position <= 11; ++position)
            EXPECT_EQ(window->ToolbarReportBOM->buttonVisible(position), c.drawings);
        EXPECT_EQ(window->StatusBarBOMStck->panelText(1), c.panel);
        EXPECT_EQ(window->StatusBarViewer->panelText(3), QStringLiteral("Pfadname"));
        EXPECT_EQ(window->hooks.calls, QStringList{"FillPlotChoiceLists"});
        workbench->StatusBarBOM->setPanelText(2, QStringLiteral("17"));
        window->ToolbarReportBOM->click(frmReportBOM::EscapeBOM);
        EXPECT_EQ(workbench->StatusBarBOM->panelText(1), QStringLiteral("Bearbeitete Bestandteile der Baugruppe"));
        EXPECT_EQ(workbench->StatusBarBOM->panelText(2), QStringLiteral("0"));
    }
    EXPECT_EQ(bomEndToolbarWidth(1000), 2580);
    EXPECT_EQ(bomEndToolbarWidth(2600), 2630);

    workbench->ChDrafts->setChecked(true);
    window = std::make_unique<frmReportBOM>(state);
    recordReportBOMHookCalls(window->hooks);
    window->hooks.BuildBomRecordset = [] { return false; };
    window->Form_Load();
    EXPECT_FALSE(window->FrmBOM[2]->isEnabled());
    EXPECT_FALSE(window->BomReportRows);
}

// The grid keeps a column's designed width where its caption fits and widens it where the
// caption needs more, also after the rows are bound again.
TEST_F(ReportBOMTest, TheGridShowsEveryCaptionWhole)
{
    load(true);
    window->appendGridColumn({QStringLiteral("filename"), QStringLiteral("Hauptwert a"), 300, false});
    window->appendGridColumn({QStringLiteral("filenameDraft"), QStringLiteral("Z"), 1500, false});
    window->appendGridColumn({QStringLiteral("Geaendert"), QStringLiteral("G"), 300, false});
    for (int row = 1; row <= window->BomReportRows->recordCount(); ++row) {
        window->BomReportRows->setAbsolutePosition(row);
        window->BomReportRows->setValue(6, QDateTime(QDate(2026, 3, 30), QTime(10, 10, 57)));
        window->BomReportRows->update();
    }
    window->bindGrid();
    window->bindGrid();
    window->show();
    const QHeaderView* header = window->DataGridBOM->horizontalHeader();
    ASSERT_EQ(header->count(), window->gridColumns().size());
    for (int column = 0; column < header->count(); ++column) {
        const QString caption = header->model()->headerData(column, Qt::Horizontal).toString();
        EXPECT_GE(header->sectionSize(column), header->fontMetrics().horizontalAdvance(caption)) << caption.toStdString();
    }
    EXPECT_EQ(header->sectionSize(header->count() - 2), ui::twipsToPixels(1500)) << "a caption that fits keeps the design";
    // The date column shows its dates whole.
    const int dates = header->count() - 1;
    const QString shown = window->DataGridBOM->model()->index(0, dates).data().toString();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_GE(header->sectionSize(dates), window->DataGridBOM->fontMetrics().horizontalAdvance(shown)) << shown.toStdString();
}

// Leaving a row out and taking it in again moves the total; the assembly row springs back,
// the marker row warns, a drawing cannot be taken without its row.
TEST_F(ReportBOMTest, TheTogglesIncludeRowsAndDrawingsAndKeepTheTotal)
{
    load(true);
    select(3);
    window->TggBtRow->setChecked(false);
    EXPECT_EQ(text("Include"), QStringLiteral("Nein"));
    EXPECT_EQ(text("IncludeDraw"), QStringLiteral("Nein"));
    EXPECT_FALSE(window->TggBtDraw->isChecked());
    EXPECT_EQ(window->LblMsgTggBtRow->property("picture").toString(), QStringLiteral("excluded"));
    EXPECT_EQ(total(), QStringLiteral("7"));
    window->TggBtDraw->setChecked(true);  // springs back while the row is out
    EXPECT_FALSE(window->TggBtDraw->isChecked());
    window->TggBtRow->setChecked(true);
    EXPECT_EQ(text("Include"), QStringLiteral("Ja"));
    EXPECT_EQ(text("IncludeDraw"), QStringLiteral("Ja"));
    EXPECT_TRUE(window->TggBtDraw->isChecked());
    EXPECT_EQ(total(), QStringLiteral("10"));
    window->TggBtDraw->setChecked(false);
    EXPECT_EQ(text("IncludeDraw"), QStringLiteral("Nein"));
    EXPECT_EQ(text("Include"), QStringLiteral("Ja"));

    select(2);
    window->TggBtRow->setChecked(false);
    EXPECT_TRUE(window->TggBtRow->isChecked());
    EXPECT_EQ(text("Include"), QStringLiteral("Baugruppe"));
    select(1);
    ui.expectBox(QStringLiteral("Kein Eintrag"), QStringLiteral("Kein Eintrag bei 'Bearbeiten'!"));
    window->TggBtRow->setChecked(false);
    EXPECT_EQ(total(), QStringLiteral("10"));
}

TEST_F(ReportBOMTest, AQuantityChangeIsAPositiveWholeNumberAndMovesTheTotal)
{
    load(false);
    select(1);
    for (const char* refused : {"", "0", "-1", "2,5", "drei"}) {
        SCOPED_TRACE(refused);
        window->CbStck->setCurrentText(QString::fromUtf8(refused));
        ui.expectBox(QStringLiteral("Stückzahl"), QStringLiteral("Nur ganzzahlige, positive Werte!"));
        window->CmOKStck->click();
    }
    window->CbStck->setCurrentText(QStringLiteral("7"));
    window->CmOKStck->click();
    EXPECT_EQ(text("StckZahl"), QStringLiteral("7"));
    EXPECT_EQ(total(), QStringLiteral("14"));
    window->TggBtRow->setChecked(false);
    EXPECT_EQ(total(), QStringLiteral("7"));
    window->CbStck->setCurrentText(QStringLiteral("9"));
    window->CmOKStck->click();
    EXPECT_EQ(text("StckZahl"), QStringLiteral("9"));
    EXPECT_EQ(total(), QStringLiteral("7"));
    window->CbStck->setCurrentText(QStringLiteral("40000"));
    ui.expectBox(QStringLiteral("Ändern der Stückzahl"), QStringLiteral("Fehler beim Ändern der Stückzahl!"));
    ui.expectBoxContaining(QStringLiteral("Fehlermeldung"), QStringLiteral("Überlauf"));
    window->CmOKStck->click();

    load(false, false);
    select(1);
    ui.expectBox(QStringLiteral("Stückzahl"), QStringLiteral("Es gibt keine Spalte für die Stückzahl!"));
    window->CmOKStck->click();
    window->TggBtRow->setChecked(false);
    EXPECT_EQ(text("Include"), QStringLiteral("Nein"));
    EXPECT_EQ(total(), QStringLiteral("10"));
}

// The clipboard buttons put the drive form of a path there; the drawing's is the drawing's.
// The viewers show the model, the assembly of the workbench or the drawing, or say what is missing.
TEST_F(ReportBOMTest, ClipboardAndViewersWorkOnTheCurrentRow)
{
    load(true);
    state.CurrentDocument.filename = rootPath(QStringLiteral("Baum/Top.asm"));
    select(3);
    window->ToolbarReportBOM->click(frmReportBOM::ModelToClipBoard);
    EXPECT_EQ(ui.clipboardText(), QStringLiteral("/mnt/cad/Teil.par"));
    window->ToolbarReportBOM->click(frmReportBOM::DrawToClipBoard);
    EXPECT_EQ(ui.clipboardText(), drawing);

    window->ToolbarReportBOM->click(frmReportBOM::DrawingView);
    EXPECT_EQ(window->DraftBOMSmartView->fileName(), drawing);
    EXPECT_TRUE(window->ToolbarReportBOM->value(frmReportBOM::DrawingView));
    window->ToolbarReportBOM->click(frmReportBOM::DrawingView);
    EXPECT_EQ(window->DraftBOMSmartView->fileName(), QString());

    select(2);
    window->ToolbarReportBOM->click(frmReportBOM::ModelView);
    EXPECT_EQ(window->PartBOMSmartView->fileName(), state.CurrentDocument.filename);
    EXPECT_EQ(window->StatusBarViewer->panelText(2), QStringLiteral("Top.asm"));
    window->ToolbarReportBOM->click(frmReportBOM::ModelView);
    EXPECT_TRUE(window->PartBOMSmartView->isHidden());

    select(4);
    ui.expectBoxContaining(QStringLiteral("Auszüge"), QStringLiteral("Weg.dft\r\n\r\nist im Verzeichnis nicht vorhanden!"));
    window->ToolbarReportBOM->click(frmReportBOM::DrawingView);
    select(2);
    ui.expectBox(QStringLiteral("Auszüge"), QStringLiteral("In der Datenbank ist keine Zeichnung zu diesem Modell eingetragen!"));
    window->ToolbarReportBOM->click(frmReportBOM::DrawingView);
    ui.expectBox(QStringLiteral("Pfad- und Dateiname in Zwischenspeicher"), QStringLiteral("Es ist keine Zeile ausgewählt!"));
    window->ToolbarReportBOM->click(frmReportBOM::ModelToClipBoard);
}

// On an empty report only "Verlassen" and the arrow of "Auswahl..." act; the menu follows the mode.
TEST_F(ReportBOMTest, AnEmptyReportOnlyLeavesOrOpensTheTaskMenu)
{
    load(true, true, false);
    window->ToolbarReportBOM->click(frmReportBOM::SelectTask);
    window->ToolbarReportBOM->click(frmReportBOM::ModelView);
    EXPECT_TRUE(window->FrmSelectDrawing->isHidden());
    window->ToolbarReportBOM->clickArrow(frmReportBOM::SelectTask);
    EXPECT_FALSE(window->FrmSelectDrawing->isHidden());
    EXPECT_TRUE(window->FrmSelectAssemb->isHidden());
    EXPECT_TRUE(window->ToolbarReportBOM->value(frmReportBOM::SelectTask));
    window->TlbarEndBOM[3]->click(4);
    EXPECT_FALSE(window->ToolbarReportBOM->value(frmReportBOM::SelectTask));
    EXPECT_TRUE(window->FrmSelectDrawing->isHidden());
    EXPECT_EQ(window->hooks.calls, (QStringList{"FillPlotChoiceLists", "HidePlotColumns"}));
}

// The row display: the model label by the file's ending, the assembly row, the marker row
// and the toggles of included and excluded rows; an empty report shows nothing.
TEST_F(ReportBOMTest, TheRowDisplayShowsWhatTheCurrentRowIs)
{
    state.CurrentDocument.Dateiname = QStringLiteral("Top.asm");
    state.CurrentDocument.Folder = QStringLiteral("/cad/top");
    load(true);
    const auto show = [this](int row) {
        window->BomReportRows->setAbsolutePosition(row);
        window->ShowBomRowSelection();
    };
    const auto panels = [this] {
        return QStringList{window->LblModell->text(), window->StatusBarViewer->panelText(2),
                           window->StatusBarViewer->panelText(4)};
    };
    show(3);
    EXPECT_EQ(panels(), (QStringList{"Bauteil ausgewählt", "Teil.par", "/mnt/cad"}));
    EXPECT_TRUE(window->TggBtRow->isChecked());
    EXPECT_TRUE(window->TggBtDraw->isChecked());
    EXPECT_EQ(window->LblMsgTggBtDraw->property("picture").toString(), QStringLiteral("included"));

    show(1);  // the marker row: no selection, the toggles stay
    EXPECT_EQ(panels(), (QStringList{"Keine Auswahl", "", ""}));
    EXPECT_EQ(window->LblModell->property("picture").toString(), QStringLiteral("none"));
    EXPECT_TRUE(window->TggBtDraw->isChecked());

    show(2);  // the assembly row counts as included whatever it holds
    EXPECT_EQ(panels(), (QStringList{"Baugruppe ausgewählt", "Top.asm", "/cad/top"}));
    EXPECT_TRUE(window->TggBtRow->isChecked());
    EXPECT_FALSE(window->TggBtDraw->isChecked());

    window->BomReportRows->setAbsolutePosition(4);
    window->BomReportRows->setValueAndUpdate(3, QStringLiteral("/cad/Gruppe.ASM"));
    show(4);
    EXPECT_EQ(panels(), (QStringList{"Baugruppe ausgewählt", "Gruppe.ASM", "/cad"}));
    EXPECT_EQ(window->LblModell->property("picture").toString(), QStringLiteral("assembly"));
    EXPECT_FALSE(window->TggBtDraw->isChecked());  // its drawing mark is empty

    show(3);
    window->BomReportRows->setValueAndUpdate(0, QStringLiteral("Nein"));
    window->TggBtDraw->setChecked(true);
    show(3);  // an excluded row with a drawing mark leaves the drawing toggle as it was
    EXPECT_FALSE(window->TggBtRow->isChecked());
    EXPECT_EQ(window->LblMsgTggBtRow->property("picture").toString(), QStringLiteral("excluded"));
    EXPECT_TRUE(window->TggBtDraw->isChecked());
    EXPECT_FALSE(window->SettingRowToggle);
    EXPECT_EQ(text(QStringLiteral("Include")), QStringLiteral("Nein"));

    load(true, true, false);
    window->hooks.calls.clear();
    window->rowSelectionChanged();
    EXPECT_TRUE(window->hooks.calls.isEmpty());
    EXPECT_EQ(window->LblModell->text(), QStringLiteral("Keine Auswahl"));
}

}  // namespace
