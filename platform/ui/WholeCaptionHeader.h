#pragma once
// A grid's column header whose sections are at least as wide as their captions: a column
// narrower than its caption is widened whenever the columns or their captions change. The
// user may still narrow a column by hand.

#include <QHeaderView>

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
};

// Gives view a horizontal header that shows every column caption whole.
void showColumnCaptionsWhole(QTableView& view);

}  // namespace ui
