/*
 * Checks when and from which rows a table's columns take their widths, with real views in real
 * windows. One model subclass notes each cell read, so the tests can tell a measuring that
 * happened from one that did not, even where the widths come out equal. The order of steps carries
 * the meaning: a fill of a shown list takes effect only once the posted layout requests are sent,
 * while a hidden list is fitted by its window's show. Column widths are compared with the view's
 * own size hints, so the expectations hold for whatever font and style are in use.
 */
#include "platform/ui/ColumnFitter.h"

#include "platform/ui/CutCellToolTips.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHeaderView>
#include <QSet>
#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

#include <array>

namespace {

const QString kLong = QStringLiteral("Ein sehr langer Dokumentname mit Pfad /cad/Baugruppen/Getriebe/Welle-0042.par");

// A model that notes the rows whose cells anyone reads.
class CountingModel : public QStandardItemModel {
public:
    CountingModel(int rows, int columns) : QStandardItemModel(rows, columns)
    {
        // The single letter needs less than the designed 60, so a widening column keeps 60 until a
        // test puts a long text in it.
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column)
                setItem(row, column, new QStandardItem(QStringLiteral("x")));
    }

    // Every role counts as a read, whoever asks, so a test clears the notes right before the step
    // it judges.
    QVariant data(const QModelIndex& index, int role) const override
    {
        rowsRead.insert(index.row());
        ++reads;
        return QStandardItemModel::data(index, role);
    }

    // A fill that keeps the rows: a reset, as a new bind or a filter gives it.
    void refill()
    {
        // Nothing changes between the two calls: the items stay, and the view and its followers
        // only get the reset signals.
        beginResetModel();
        endResetModel();
    }

    // Mutable because data() is const and has to note its reads.
    mutable QSet<int> rowsRead;
    mutable int reads = 0;
};

// The shown lists laid out, as before they are painted.
void layOut()
{
    // A null receiver means every object with such an event waiting. Only layout requests are
    // sent: paints would read cells too and blur the counts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// A list of view's size in a window of its own, its columns kDesigned wide.
struct ShownList {
    static constexpr int kDesigned = 60;

    explicit ShownList(QAbstractItemModel& model)
    {
        view->setGeometry(0, 0, 400, 300);
        // The sections that setModel creates start at the default size, so it is set first.
        view->horizontalHeader()->setDefaultSectionSize(kDesigned);
        view->setModel(&model);
    }

    // What a cell of text needs in view.
    int needs(const QModelIndex& index) const { return view->sizeHintForIndex(index).width() + 1; }

    // Declared before view, whose initializer takes its address; as the parent it also deletes the
    // view.
    QWidget window;
    QTableView* view = new QTableView(&window);
};

TEST(ColumnFitter, AFillMeasuresTheRowsShownOnceAndAHiddenListWaitsForItsShow)
{
    CountingModel model(1000, 2);
    // Row 0 is among the rows shown and row 900 far below them, so only column 1 may widen.
    model.item(0, 1)->setText(kLong);
    model.item(900, 0)->setText(kLong);
    ShownList list(model);
    QTableView& view = *list.view;
    ui::fitColumnsToValues(view);
    EXPECT_TRUE(qobject_cast<ui::CutCellToolTips*>(view.itemDelegate())) << "a value still cut is its cell's tooltip";
    EXPECT_TRUE(model.rowsRead.isEmpty()) << "a hidden list measures nothing";
    EXPECT_EQ(view.columnWidth(1), ShownList::kDesigned);

    list.window.show();
    // The row at the viewport's last pixel, plus one as rows count from 0: with row 8 there, 9
    // rows are shown. It must exceed 2 because the long texts set later in rows 1 and 2 have to be
    // among the rows measured.
    const int shown = view.rowAt(view.viewport()->height() - 1) + 1;
    ASSERT_GT(shown, 2);
    EXPECT_EQ(model.rowsRead.size(), shown) << "the rows shown are measured";
    EXPECT_EQ(view.columnWidth(1), list.needs(model.index(0, 1))) << "a row shown widens its column";
    EXPECT_EQ(view.columnWidth(0), ShownList::kDesigned) << "a row further down widens nothing";

    model.rowsRead.clear();
    model.item(1, 0)->setText(kLong);
    EXPECT_TRUE(model.rowsRead.isEmpty()) << "a changed row measures nothing";
    EXPECT_EQ(view.columnWidth(0), ShownList::kDesigned);

    model.reads = 0;
    model.refill();
    EXPECT_TRUE(model.rowsRead.isEmpty()) << "a shown list is fitted as it is laid out";
    layOut();
    // What a single fill reads, the measure for the two fills below; fitting each of them would
    // read about twice as much.
    const int oneFill = model.reads;
    EXPECT_EQ(model.rowsRead.size(), shown);
    EXPECT_EQ(view.columnWidth(0), list.needs(model.index(1, 0))) << "the next fill takes it";
    model.reads = 0;
    model.refill();
    model.refill();
    layOut();
    EXPECT_LE(model.reads, oneFill) << "the fills before the layout are fitted once";

    list.window.hide();
    // Twice the long text, as column 1 is already wide enough for one and would show no change.
    model.item(2, 1)->setText(kLong + kLong);
    model.rowsRead.clear();
    model.refill();
    EXPECT_TRUE(model.rowsRead.isEmpty()) << "a fill of a hidden list waits";
    list.window.show();
    EXPECT_EQ(view.columnWidth(1), list.needs(model.index(2, 1))) << "its show fits it";
    model.rowsRead.clear();
    list.window.hide();
    list.window.show();
    EXPECT_TRUE(model.rowsRead.isEmpty()) << "a show without a fill measures nothing";
}

TEST(ColumnFitter, RowsAddedToAShownListWidenTheirColumnsByTheirOwnValues)
{
    // More rows than kSampledRows, so that an appended row falls outside the sample.
    CountingModel model(100, 1);
    ShownList list(model);
    QTableView& view = *list.view;
    ui::fitColumnsToValues(view);
    list.window.show();

    model.rowsRead.clear();
    model.insertRow(3, new QStandardItem(kLong));
    // Read without layOut() in between: the new row is measured during the insertion itself, and
    // its neighbours are left alone.
    EXPECT_EQ(model.rowsRead, QSet<int>{3});
    EXPECT_EQ(view.columnWidth(0), list.needs(model.index(3, 0)));

    model.rowsRead.clear();
    // It lands at index 101, beyond the 50 sampled. Its text is wider than row 3's, so measuring
    // it would show in the width.
    model.appendRow(new QStandardItem(kLong + kLong));
    EXPECT_TRUE(model.rowsRead.isEmpty()) << "a row beyond the sample is not measured";
    EXPECT_EQ(view.columnWidth(0), list.needs(model.index(3, 0)));

    list.window.hide();
    model.rowsRead.clear();
    // The earlier long text moves down to row 4; the wider one in row 0 now decides the width.
    model.insertRow(0, new QStandardItem(kLong + kLong));
    EXPECT_TRUE(model.rowsRead.isEmpty()) << "a hidden list waits for its show";
    list.window.show();
    EXPECT_EQ(view.columnWidth(0), list.needs(model.index(0, 0)));
}

TEST(ColumnFitter, TheWayAndTheChoiceSayWhichColumnsTakeWhatWidth)
{
    // Column 0 holds a long text, 1 a date, 2 a short text, 3 a long text.
    const QDateTime when(QDate(2026, 3, 30), QTime(10, 10, 57));
    // Kept: the designed width; Fitted: what the values and the caption need.
    enum Width { Kept, Fitted };
    struct Case {
        const char* name;
        ui::ColumnWidths widths;
        ui::ColumnChoice choice;
        std::array<Width, 4> expected;
    };
    // Column 2 tells Widen from Fit: its short value leaves it at 60 under Widen but shrinks it
    // under Fit.
    const Case cases[] = {
        {"every column widens", ui::ColumnWidths::Widen, {}, {Fitted, Fitted, Kept, Fitted}},
        {"every column fits", ui::ColumnWidths::Fit, {}, {Fitted, Fitted, Fitted, Fitted}},
        {"the dates", ui::ColumnWidths::Widen, ui::dateColumns(), {Kept, Fitted, Kept, Kept}},
        {"the listed", ui::ColumnWidths::Fit, ui::listedColumns({0, 2}), {Fitted, Kept, Fitted, Kept}},
        {"all but the last", ui::ColumnWidths::Widen, ui::columnsButLast(), {Fitted, Fitted, Kept, Kept}},
    };
    for (const Case& c : cases) {
        QStandardItemModel model(3, 4);
        model.setHorizontalHeaderLabels({"A", "B", "C", "D"});
        for (int row = 0; row < 3; ++row) {
            model.setItem(row, 0, new QStandardItem(kLong));
            auto* date = new QStandardItem;
            // Stored as a date and time, not as text, since dateColumns() goes by the value being
            // a date.
            date->setData(when, Qt::EditRole);
            model.setItem(row, 1, date);
            model.setItem(row, 2, new QStandardItem(QStringLiteral("x")));
            model.setItem(row, 3, new QStandardItem(kLong));
        }
        ShownList list(model);
        // Shown before the fitter is attached, so the first fill is fitted by layOut() and not by
        // the show.
        list.window.show();
        ui::fitColumnsToValues(*list.view, c.widths, c.choice);
        layOut();
        for (int column = 0; column < 4; ++column) {
            // Row 0 stands for the column, as all three rows hold the same values.
            const int fitted = std::max(list.needs(model.index(0, column)),
                                        list.view->horizontalHeader()->sectionSizeHint(column));
            const int expected = c.expected[size_t(column)] == Kept ? ShownList::kDesigned : fitted;
            EXPECT_EQ(list.view->columnWidth(column), expected) << c.name << ", column " << column;
        }
    }
}

TEST(ColumnFitter, ASharedWidthLeavesTheLastColumnTheRestAtTheFillItsOwnerTells)
{
    QStandardItemModel model(0, 2);
    ShownList list(model);
    QTableView& view = *list.view;
    ui::fitColumnsToValues(view, ui::ColumnWidths::Share);
    list.window.show();
    ASSERT_TRUE(view.horizontalHeader()->stretchLastSection());
    // The empty list left column 0 at its caption's width. Under Share an added row does not widen
    // it, even in a shown list.
    model.appendRow({new QStandardItem(QStringLiteral("Welle")), new QStandardItem(kLong)});
    EXPECT_EQ(view.columnWidth(0), view.horizontalHeader()->sectionSizeHint(0)) << "shared again only at the fill's end";

    ui::columnsFilled(view);
    layOut();
    EXPECT_EQ(view.columnWidth(0), std::max(list.needs(model.index(0, 0)), view.horizontalHeader()->sectionSizeHint(0)));
    // Now wider than the whole view, so the list's width runs out at column 0.
    model.item(0, 0)->setText(kLong + kLong);
    ui::columnsFilled(view);
    layOut();
    // With a viewport of 380 and a second caption needing 40, for example, column 0 stops at 340.
    EXPECT_EQ(view.columnWidth(0), view.viewport()->width() - view.horizontalHeader()->sectionSizeHint(1))
        << "the first column leaves the last its caption's room";
}

}  // namespace
