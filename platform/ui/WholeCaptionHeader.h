#pragma once
// A grid's column header whose sections are at least as wide as their captions: a column
// narrower than its caption is widened whenever the columns or their captions change. The
// user may still narrow a column by hand. Designed widths, where given, are taken again
// whenever the grid's rows are replaced (which resets a header's sections).
// It stays beside the column fitter (ColumnFitter.h), which sizes only the columns it is
// given, to their values, at a fill: the header keeps the captions whole where no fitter
// works (the table viewer, the workflow panels), on the columns a fitter leaves alone (all but
// the dates, all but the last) and when a caption changes between fills, and it gives a grid
// its designed widths back after each reset, which the fitter's widths then build on.

#include <QHeaderView>
#include <QList>

class QTableView;

namespace ui {

class WholeCaptionHeader : public QHeaderView {
    Q_OBJECT

public:
    explicit WholeCaptionHeader(QWidget* parent = nullptr);

    // Takes the model's columns and widens the sections whose captions do not fit.
    void setModel(QAbstractItemModel* model) override;
    // Rebuilds the sections after a model reset and widens them as needed.
    void reset() override;

    // Widens every section narrower than its caption.
    void fitCaptions();
    // Sections take these widths in pixels, from the first, now and after every reset,
    // then widen to their captions.
    void setDesignWidths(const QList<int>& pixels);

private:
    void takeDesignWidths();

    QList<int> designWidths_;
};

// Gives view a horizontal header that shows every column caption whole.
void showColumnCaptionsWhole(QTableView& view);
// Gives view such a header with its columns' designed widths in twips.
void showColumnsAsDesigned(QTableView& view, const QList<int>& twips);

}  // namespace ui
