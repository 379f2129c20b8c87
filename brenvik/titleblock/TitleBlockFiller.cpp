/*
 * Turns the title-block table into text boxes on a drawing's active sheet. ZeichenKopf reads the
 * layout and hands it to a Run, which places the fields by ID and then the revision lines. A
 * failing step throws, and ZeichenKopf reports it once; only the main characteristics and values,
 * from IDs 21 and 28 on, swallow their failures. Boxes already placed are not taken back, and a
 * second run adds its boxes to those of the first.
 */
#include "brenvik/titleblock/TitleBlockFiller.h"

#include "brenvik/fileprops/ModelData.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/titleblock/TitleBlockTable.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/startup/Failure.h"
#include "platform/cad/Application.h"
#include "platform/cad/Document.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Ui.h"

#include <exception>
#include <optional>

namespace titleblock {

namespace titleblockfiller {

// The message in drawingViewScales spells this number out, so both have to change together.
constexpr int kMaxViews = 25;

// The exception ends the whole run in ZeichenKopf, unless PlaceTitleBlockTextTolerant catches it
// on the way.
[[noreturn]] void failStep(int number, const QString& description)
{
    throw runtime::Error(number, QStringLiteral("Brenvik"), description);
}

// The box of an entry with text cut to its length; a negative length fails.
QString cutText(const TitleBlockEntry& entry, const QString& text)
{
    // QString::left returns the whole string for a negative length, so without this check the text
    // would go out uncut.
    if (entry.MaxLength < 0)
        failStep(5, QStringLiteral("Ungültiger Prozeduraufruf oder ungültiges Argument"));
    // A length of 5 makes "Welle" of "Welle-Zeichnung"; a length of 0 leaves an empty text.
    return text.left(entry.MaxLength);
}

// Only the first letter counts, and only as a capital: "Z" gives 1, "R" gives 2, and anything
// else, a small "z" included, gives 0.
int alignmentOf(const TitleBlockEntry& entry)
{
    if (entry.Alignment.startsWith(u'Z'))
        return 1;
    if (entry.Alignment.startsWith(u'R'))
        return 2;
    return 0;
}

// The corners are taken as they stand, since ReadTitleBlockTable has already converted them to
// metres and added the offsets. The text is left to the caller.
cad::TextBox boxFrame(const TitleBlockEntry& entry, bool alwaysCreate)
{
    cad::TextBox box;
    box.first = {entry.X1, entry.Y1};
    box.second = {entry.X2, entry.Y2};
    box.alignment = alignmentOf(entry);
    box.font = entry.FontName;
    box.size = entry.TextSize;
    box.bold = entry.Bold;
    box.italic = entry.Italic;
    box.underline = entry.Underline;
    box.placementType = alwaysCreate ? 1 : 2;
    return box;
}

// An invalid date gives an empty string, which the placing methods treat like any other empty
// text.
QString dateOnly(const QDateTime& value)
{
    return value.date().toString(QStringLiteral("dd.MM.yyyy"));
}

// One run over one drawing. Apart from the options it holds references only, so it must not
// outlive the layout and the objects passed to ZeichenKopf.
class Run {
public:
    Run(BrenvikState& state, FormDozezazAZ& workbench, cad::Document& drawing, const TitleBlockLayout& layout,
        const FillOptions& options)
        : state_(state), workbench_(workbench), drawing_(drawing), layout_(layout), options_(options)
    {
    }

    // Places the box of one ID; throws when the CAD system refuses it.
    void PlaceTitleBlockText(int id, const QString& text)
    {
        const TitleBlockEntry& entry = layout_[id];
        // Emptiness is tested before the text is cut: a text that a length of 0 cuts to nothing
        // still gets its box.
        if ((!options_.AlwaysCreateTextBox && text.isEmpty()) || !entry.PrintFlag)
            return;
        cad::TextBox box = boxFrame(entry, options_.AlwaysCreateTextBox);
        box.text = cutText(entry, text);
        drawing_.addTextBox(box);
    }

    // The same, but a step that fails is left out; a box the CAD system refuses is passed over.
    void PlaceTitleBlockTextTolerant(int id, const QString& text)
    {
        const TitleBlockEntry& entry = layout_[id];
        if ((!options_.AlwaysCreateTextBox && text.isEmpty()) || !entry.PrintFlag)
            return;
        cad::TextBox box = boxFrame(entry, options_.AlwaysCreateTextBox);
        try {
            box.text = cutText(entry, text);
        } catch (const runtime::Error&) {
            // A failed cut costs only the text; the box is still placed, empty.
            box.text.clear();
        }
        try {
            drawing_.addTextBox(box);
        } catch (const std::exception&) {
            // Passed over: the fields of this range never stop a run.
        }
    }

    // The boxes of IDs 45 to 50: placed whenever printed; an empty text is set only when setEmpty.
    void placeInline(const TitleBlockEntry& entry, const QString& text, bool setEmpty)
    {
        // Unlike in PlaceTitleBlockText, an empty text does not suppress the box here.
        // AlwaysCreateTextBox merely selects the placement type.
        if (!entry.PrintFlag)
            return;
        cad::TextBox box = boxFrame(entry, options_.AlwaysCreateTextBox);
        // Without setEmpty an empty text never reaches cutText, so a negative length fails only
        // when there is something to cut.
        if (setEmpty || !text.isEmpty())
            box.text = cutText(entry, text);
        drawing_.addTextBox(box);
    }

    void fields()
    {
        records::DocumentRecord& record = state_.EditedDocument;
        // The missing date is written into the edited record itself and stays there after the run.
        if (record.LastSaveDate.isNull())
            record.LastSaveDate = runtime::Clock::now();
        // The texts of IDs 1 to 19 at index ID - 1; ID 16 is the creation date below.
        const QString texts[] = {record.DokuBez,   record.RevBez,    record.Projekt,   record.Material,
                                 QString::number(record.Status),      record.Titel,     record.Thema,
                                 record.Autor,     record.Manager,   record.Firma,     record.Kategorie,
                                 record.Stichwoerter, record.Kommentar, record.Vorlage, state_.UserName,
                                 QString(),        dateOnly(record.LastSaveDate),      record.filename,
                                 record.Dateiname};
        // ID 16 is left out when there is no creation date, even with AlwaysCreateTextBox; the
        // other IDs then get an empty box.
        for (int id = 1; id <= 19; ++id) {
            if (id != 16)
                PlaceTitleBlockText(id, texts[id - 1]);
            else if (!record.Erstellt.isNull())
                PlaceTitleBlockText(id, dateOnly(record.Erstellt));
        }
        for (int i = 0; i < records::kMainValues; ++i)
            PlaceTitleBlockTextTolerant(21 + i, record.Hauptmerkmal[static_cast<size_t>(i)]);
        // A value of 0 becomes the text "0", is therefore not empty, and gets its box.
        for (int i = 0; i < records::kMainValues; ++i)
            PlaceTitleBlockTextTolerant(28 + i, runtime::formatNumber(record.Hauptwert[static_cast<size_t>(i)]));
        // The table's second column names the property for each of these IDs; ID 35 uses the name
        // at index 0. A property that is not found counts as empty text.
        for (int id = 35; id <= 44; ++id)
            PlaceTitleBlockText(id, FindUserPropertyValue(state_, layout_.propertyNames.at(static_cast<size_t>(id - 35))));
        // placeInline tests the flag again; the test here spares reading the model for a field
        // that is not printed.
        if (layout_[45].PrintFlag)
            placeInline(layout_[45], fileprops::ReadDrawingModels(state_, drawing_), false);
        // Without this test the message about too many views could appear although no scales are
        // printed.
        if (layout_[46].PrintFlag) {
            const cad::DrawingSheets sheets = drawing_.sheets();
            const std::vector<cad::DrawingView> views =
                sheets.active() ? sheets.active()->views : std::vector<cad::DrawingView>{};
            placeInline(layout_[46], drawingViewScales(views, *state_.ui, &workbench_), false);
        }
    }

    void revisionLines()
    {
        const int ids[] = {47, 48, 49, 50};
        bool any = false;
        for (int id : ids)
            any = any || layout_[id].PrintFlag;
        if (!any)
            return;
        const auto& revisions = state_.EditedDocument.Revisions;
        // m is both the place in the list and the height of the line above the table's place. An
        // entry without a number is skipped, but its place stays free.
        for (int m = 1; m <= records::kRevisionEntries; ++m) {
            const records::RevisionEntry& revision = revisions.at(static_cast<size_t>(m - 1));
            if (revision.Nr.isEmpty())
                continue;
            // The newest line is the one followed by an empty entry or standing at the end of the
            // list. With A, B and C filled, A and B are passed over and C is placed with m = 3.
            if (options_.OnlyRevisionLine && m < records::kRevisionEntries && !revisions.at(static_cast<size_t>(m)).Nr.isEmpty())
                continue;
            const QString values[] = {revision.Nr, revision.Text, revision.Datum, revision.Name};
            for (int k = 0; k < 4; ++k) {
                // A copy, because the shift must start from the table's place again for the next
                // line.
                TitleBlockEntry entry = layout_[ids[k]];
                const double pitch = entry.Y1 - entry.Y2;
                entry.Y1 += m * pitch;
                entry.Y2 = entry.Y1 - pitch;
                placeInline(entry, values[k], true);
            }
        }
    }

private:
    BrenvikState& state_;
    FormDozezazAZ& workbench_;
    cad::Document& drawing_;
    const TitleBlockLayout& layout_;
    FillOptions options_;
};

}  // namespace titleblockfiller

// The first slot with a matching name wins, even when its value is empty.
QString FindUserPropertyValue(const BrenvikState& state, const QString& name)
{
    const QString wanted = runtime::lower(name);
    for (const records::BenutzDefEntry& slot : state.EditedDocument.BenutzDef)
        if (runtime::lower(slot.Name) == wanted)
            return slot.Wert;
    return QString();
}

QString drawingViewScales(const std::vector<cad::DrawingView>& views, ui::Ui& ui, QWidget* focusWindow)
{
    using namespace titleblockfiller;
    size_t count = views.size();
    if (count > kMaxViews) {
        ui.focus(focusWindow);
        ui.inform(QString(), QStringLiteral("Es werden maximal 25 Ansichten verarbeitet!"), ui::Icon::Warning);
        count = kMaxViews;
    }
    std::vector<double> scales;
    for (size_t i = 0; i < count; ++i)
        scales.push_back(views[i].scaleFactor);
    // Later repeats are set to 0, which the loop below skips. A view whose own scale is 0 drops
    // out the same way and never reaches the division.
    for (size_t i = 0; i < scales.size(); ++i)
        for (size_t k = i + 1; k < scales.size(); ++k)
            if (scales[k] == scales[i])
                scales[k] = 0.0;
    QString text;
    for (double scale : scales) {
        if (scale == 0.0)
            continue;
        // Scales are compared before rounding, so different ones may give the same text: 1.5 and
        // 2.5 both round to 2 and yield "2:1; 2:1". A scale of exactly 1 takes the second branch
        // and gives "1:1".
        const std::optional<int16_t> ratio = runtime::toInt16(scale > 1 ? scale : 1 / scale);
        if (!ratio)
            failStep(6, QStringLiteral("Überlauf"));
        text += scale > 1 ? QString(QString::number(*ratio) + QStringLiteral(":1; "))
                          : QString(QStringLiteral("1:") + QString::number(*ratio) + QStringLiteral("; "));
    }
    // Takes off the separator behind the last ratio.
    if (text.size() > 2)
        text.chop(2);
    return text;
}

void ZeichenKopf(BrenvikState& state, FormDozezazAZ& workbench, cad::Document& drawing, const FillOptions& options)
{
    using namespace titleblockfiller;
    try {
        // Checked before the table is read, so a drawing without an active sheet gets no table
        // warnings first.
        if (!drawing.sheets().active())
            failStep(91, QStringLiteral("Objektvariable nicht festgelegt"));
        const std::optional<TitleBlockLayout> layout = ReadTitleBlockTable(
            state, &workbench, workbench.TitleBlockTableName, workbench.TitleBlockOffsetX, workbench.TitleBlockOffsetY);
        // ReadTitleBlockTable has already told the user why there is no layout, so nothing more is
        // reported and the drawing is not activated.
        if (!layout)
            return;
        Run run(state, workbench, drawing, *layout, options);
        if (!options.OnlyRevisionLine)
            run.fields();
        run.revisionLines();
        if (state.SEApplication)
            state.SEApplication->idle();
        // Reached only when no step threw; after a failure the activation is skipped.
        drawing.activate();
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, &workbench, QString(), QStringLiteral("Fehler beim Beschriften vom Schriftkopf!"),
                               caught);
    }
}

}  // namespace titleblock
