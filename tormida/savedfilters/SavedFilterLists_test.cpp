#include "tormida/savedfilters/SavedFilterLists.h"

#include "platform/db/Recordset.h"
#include "platform/ui/Twips.h"
#include "testing/core/KelvanaTest.h"
#include "tormida/filterengine/FilterModel.h"
#include "tormida/savedfilters/SavedFilterStorage.h"

#include <QFrame>
#include <QIcon>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class SavedFilterListsTest : public KelvanaTest {
protected:
    void SetUp() override
    {
        KelvanaTest::SetUp();
        for (QToolButton*& label : labels)
            label = new QToolButton(&frame);
    }
    std::shared_ptr<db::Recordset> listOf(int count)
    {
        auto list = savedfilters::newSavedFilterList();
        for (int i = 0; i < count; ++i) {
            list->addNew();
            (*list)["Filtername"].setValue(QString("Filter %1").arg(i));
            (*list)["Filterstring"].setValue(QString("Titel\\%1\\0\\Titel|").arg(i));
            list->update();
        }
        return list;
    }
    QFrame frame;
    std::array<QToolButton*, 25> labels{};
};

TEST_F(SavedFilterListsTest, TheBrowserShowsAtMostTwentyFiveNames)
{
    EXPECT_FALSE(savedfilters::ListSavedFilters(ui, nullptr, *listOf(0), labels, frame, QIcon()));
    ui.expectBox("Gespeicherte Filter", "Das Formular ist auf max. 25 Filter ausgelegt!");
    EXPECT_TRUE(savedfilters::ListSavedFilters(ui, nullptr, *listOf(26), labels, frame, QIcon()));
    EXPECT_EQ(labels[24]->text(), "Filter 24");
    EXPECT_EQ(frame.height(), ui::twipsToPixels(585 + 300 * 24));

    savedfilters::ListSavedFilters(ui, nullptr, *listOf(5), labels, frame, QIcon());
    savedfilters::ListSavedFilters(ui, nullptr, *listOf(3), labels, frame, QIcon());
    EXPECT_EQ(frame.height(), ui::twipsToPixels(1185));
    EXPECT_EQ(labels[4]->text(), "Filter 4") << "labels beyond the list keep their caption";
}

TEST_F(SavedFilterListsTest, AStoredTextIsFoundByNameInAnyCase)
{
    filterengine::FilterModel model;
    model.ui = &ui;
    std::array<std::shared_ptr<db::Recordset>, 8> lists;
    lists[2] = listOf(3);
    EXPECT_EQ(savedfilters::FilterStringOfName(model, lists, 3, "FILTER 1"), "Titel\\1\\0\\Titel|");
    EXPECT_TRUE(model.FilterResultRecordset[2]) << "the user-defined result is renewed";
    EXPECT_EQ(savedfilters::FilterStringOfName(model, lists, 3, "keiner"), "");
    EXPECT_EQ(savedfilters::FilterStringOfName(model, lists, 9, "Filter 1"), "");
}

}  // namespace
