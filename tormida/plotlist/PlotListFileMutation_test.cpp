// Damaged plot-list work files: every line either becomes a row or is named as skipped,
// and the rows read are written back without ending the program.

#include "tormida/plotlist/PlotListFile.h"

#include "platform/db/Recordset.h"
#include "platform/os/AnsiTextFile.h"
#include "testing/core/KelvanaTest.h"
#include "testing/mutation/MutationRun.h"

namespace {

class PlotListFileMutationTest : public KelvanaTest {};

TEST_F(PlotListFileMutationTest, DamagedWorkFilesGiveRowsOrNamedSkippedLines)
{
    // The undamaged texts cover an empty line, empty plot fields, a comma within a field and both
    // decimal signs.
    const QByteArray drawings = os::toWindows1252(QStringLiteral(
        "Grüße|A|3|Gruesse.dft|/cad/Gruesse.dft|Plotter 1|DIN A3, 297 x 420 mm|In Farbe|1|Querformat|0,5\r\n"
        "Welle|B|0|Welle.dft|/cad/Welle.dft||||0||0\r\n"
        "\r\n"
        "Lager|-|1|Lager.dft|/cad/Lager.dft|PDF|DIN A4|Schwarz|2|Hochformat|1.25\r\n")).value();
    const QByteArray models = os::toWindows1252(QStringLiteral(
        "Welle|A|0|Welle.par|/cad/Welle.par\r\nGetriebe|C|2|Getriebe.asm|/cad/Getriebe.asm\r\n")).value();
    qsizetype next = 0;
    const mutation::RunLimits limits{.seed = 64, .maxInputs = 4000};
    const mutation::RunResult result =
        mutation::runMutations({drawings, models}, limits, {"|", "||", "0,5", "-1", "99999999999"}, [&](const QByteArray& input) {
            // Inputs are read in turn as drawing and as model lines, whatever text they came from,
            // so lines also meet the wrong count of fields.
            const bool drawingList = next++ % 2 == 0;
            const std::shared_ptr<db::Recordset> list = plotlist::newPlotList();
            const plotlist::ReadOutcome outcome = plotlist::readPlotListLines(input, *list, drawingList);
            // An upper bound: a "\r" counts as a line end here, though the reader splits at "\n"
            // alone.
            const qsizetype lines = input.count('\n') + input.count('\r') + 1;
            // Not an equality, because empty lines give neither a row nor a number.
            ASSERT_LE(list->recordCount() + outcome.badLines.size(), lines);
            for (const int line : outcome.badLines)
                ASSERT_TRUE(line >= 1 && line <= lines) << line;
            for (int row = 0; row < list->recordCount(); ++row) {
                // Positions count from 1, the loop from 0.
                list->setAbsolutePosition(row + 1);
                // The result is not looked at: a row that cannot be carried may give an empty
                // text, and the call only has to return.
                plotlist::plotListLine(*list, drawingList);
            }
        });
    mutation::expectWithinLimits(QStringLiteral("plot-list work file"), result, limits);
}

}  // namespace
