#pragma once
// A grid's column header whose sections are at least as wide as their captions: a column
// narrower than its caption is widened whenever the columns or their captions change. The
// user may still narrow a column by hand. Designed widths, where given, are taken again
// whenever the grid's rows are replaced (which resets a header's sections).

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
// Gives each column of view but the last the width its values need, as far as the grid's
// width allows (the last keeping the room its caption needs); the last takes the rest of
// the grid's width and follows it.
void shareWidthByContents(QTableView& view);
// Widens column of view to show its values whole; a wider column keeps its width.
void showContentsWhole(QTableView& view, int column);
// Widens each column of view that holds dates (by its first value) to show its dates whole;
// a wider column keeps its width. A date is read whole or not at all.
void showDatesWhole(QTableView& view);

}  // namespace ui
