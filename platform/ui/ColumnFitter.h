#pragma once
// A list's columns take the widths of their values once per fill of its rows, never per
// changed row. A fill is a reset of the model's rows (a bind, a filter, a sort) or one that
// its owner tells after adding rows one by one; a shown list is fitted when it is laid out
// next (the fills until then fitted once), a hidden one at its next show. The widths come
// from the rows shown, at most kSampledRows of them, so a long list costs what a short one
// does. A row added to a shown list among the rows shown widens its columns by its own
// values; a changed row widens nothing. A value its column still cuts shows whole as its
// cell's tooltip. Every list that widens its columns to their values does it here.

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <initializer_list>

class QAbstractItemModel;
class QModelIndex;
class QTableView;

namespace ui {

// How the chosen columns take their values' widths.
enum class ColumnWidths {
    Widen,  // as wide as their values and caption, never narrower than the width they had
    Fit,    // exactly as wide as their values and caption
    Share,  // as Fit while the list's width lasts; the last column takes the rest and follows it
};

// Whether column of view takes its values' width.
using ColumnChoice = std::function<bool(const QTableView& view, int column)>;

// The most rows a fill measures in each column, however many a list shows.
inline constexpr int kSampledRows = 50;

class ColumnFitter : public QObject {
    Q_OBJECT

public:
    ColumnFitter(QTableView& view, ColumnWidths widths, ColumnChoice choice);

    // Follows the view's model as it is now, after everything else that follows its resets
    // (a header that takes its designed widths again), and counts what it holds as a fill.
    void follow();
    // A fill: the columns are fitted when the shown view is laid out next, or at its next show.
    void fill();

    // The sizing at the view's layout after a fill, or at its show after a fill while hidden.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fit();
    void rowsAdded(int first, int last);
    // The width the values of column need in rows.
    int valuesWidth(int column, const QList<int>& rows) const;
    int captionWidth(int column) const;
    bool chosen(int column) const;

    QTableView& view_;
    ColumnWidths widths_;
    ColumnChoice choice_;
    QPointer<QAbstractItemModel> model_;
    bool pending_ = false;  // a fill not fitted yet
    bool posted_ = false;   // the view's next layout is asked for
};

// Makes the columns of view that choice picks (all without one) take their values' widths
// at each fill from now on, beginning with what the model holds; call it once the view has
// its model and header. A second call on the same view takes the new way and choice.
void fitColumnsToValues(QTableView& view, ColumnWidths widths = ColumnWidths::Widen, ColumnChoice choice = {});
// Tells view's fitter of a fill its model's signals do not tell (rows added one by one);
// nothing for a view without one.
void columnsFilled(QTableView& view);

// The columns but the last shown one.
ColumnChoice columnsButLast();
// The columns listed.
ColumnChoice listedColumns(std::initializer_list<int> columns);
// The columns whose first value among the sampled rows is a date.
ColumnChoice dateColumns();

}  // namespace ui
