#include "platform/ui/WholeCaptionHeader.h"

#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

// True when every column of view is at least as wide as its caption needs.
bool captionsWhole(const QTableView& view)
{
    const QHeaderView* header = view.horizontalHeader();
    const QFontMetrics metrics(header->font());
    for (int column = 0; column < header->count(); ++column) {
        const QString caption = view.model()->headerData(column, Qt::Horizontal).toString();
        if (header->sectionSize(column) < metrics.horizontalAdvance(caption))
            return false;
    }
    return true;
}

TEST(WholeCaptionHeader, ColumnsAreWidenedToTheirCaptionsWhenColumnsOrCaptionsChange)
{
    const QString longCaption = QStringLiteral("Kopier-/Versandauftrag und Pfad- u. Dateiname");
    QTableView view;
    view.horizontalHeader()->setDefaultSectionSize(40);
    ui::showColumnCaptionsWhole(view);
    view.horizontalHeader()->setDefaultSectionSize(40);
    QStandardItemModel model(2, 2);
    model.setHorizontalHeaderLabels({QStringLiteral("A"), longCaption});
    view.setModel(&model);
    EXPECT_TRUE(captionsWhole(view));
    EXPECT_EQ(view.horizontalHeader()->sectionSize(0), 40) << "a short caption keeps the column's width";

    model.setHorizontalHeaderItem(0, new QStandardItem(longCaption));
    EXPECT_TRUE(captionsWhole(view));

    model.insertColumn(2);
    model.setHorizontalHeaderItem(2, new QStandardItem(longCaption));
    EXPECT_TRUE(captionsWhole(view));

    QStandardItemModel other(1, 1);
    other.setHorizontalHeaderLabels({longCaption});
    view.setModel(&other);
    EXPECT_TRUE(captionsWhole(view));
}

}  // namespace
