/*
 * Runs the three list functions against a model whose grid hooks only remember the pointer they
 * get. That shows which list reached the browser, and whether a call made a new list or reused the
 * old one.
 */
#include "tormida/filterengine/FilterRecordsets.h"

#include "tormida/filterengine/FilterModel.h"
#include "platform/db/Recordset.h"
#include "testing/core/KelvanaTest.h"

namespace {

class FilterRecordsetsTest : public KelvanaTest {
protected:
    void SetUp() override
    {
        KelvanaTest::SetUp();
        // The failure path dereferences this pointer, so it must be set even where no failure is
        // expected.
        model.ui = &ui;
        model.windows.bindFilterInfoGrid = [this](db::Recordset* list) { filterGrid = list; };
        model.windows.bindMainValueGrid = [this](db::Recordset* list) { mainValueGrid = list; };
    }

    filterengine::FilterModel model;
    db::Recordset* filterGrid = nullptr;
    db::Recordset* mainValueGrid = nullptr;
};

TEST_F(FilterRecordsetsTest, MainValueListHasSevenRowsAToGShownInTheBrowser)
{
    filterengine::CreateMainValueRecordsets(model, model.TypeMainValueRecordset[2]);
    db::Recordset& list = *model.TypeMainValueRecordset[2];
    EXPECT_EQ(mainValueGrid, &list);
    ASSERT_EQ(list.recordCount(), 7);
    QStringList names;
    for (list.moveFirst(); !list.eof(); list.moveNext()) {
        names.append(list["HW"].text());
        EXPECT_EQ(list["MinWert"].number(), 0.0);
        // Null, not 0: the upper bound is never written.
        EXPECT_TRUE(list["MaxWert"].isNull());
    }
    EXPECT_EQ(names, QStringList({"  a", "  b", "  c", "  d", "  e", "  f", "  g"}));
}

TEST_F(FilterRecordsetsTest, FilterInfoListsAreNewEmptyOrCopiesInOrder)
{
    // Must come before BuildFilterInfoText, which reports a failure when the dialog has no list.
    filterengine::CreateFilterInfoRecordsets(model, model.FilterInfoRecordset);
    const std::shared_ptr<db::Recordset> dialogList = model.FilterInfoRecordset;
    EXPECT_EQ(filterGrid, dialogList.get());
    EXPECT_EQ(dialogList->fieldCount(), 3);

    // The dialog's list is still empty here, so the result is a new list without rows.
    filterengine::BuildFilterInfoText(model, model.TypeFilterInfoRecordset[0]);
    EXPECT_EQ(model.TypeFilterInfoRecordset[0]->recordCount(), 0);

    const QStringList rows[] = {
        {"Projekt", "Projekt", "P1*"}, {"Kalender", "Erstellt", ">= 15.02.07"}, {"BenutzDef", "Farbe", "rot"}};
    for (const QStringList& row : rows) {
        dialogList->addNew();
        // Columns 0 to 2 are Feldname, Benennung and Wert.
        for (int i = 0; i < 3; ++i)
            dialogList->setValue(i, row[i]);
        dialogList->update();
    }
    // Keeps the first list alive. Otherwise its memory could be given to the new list, and
    // comparing addresses would prove nothing.
    const std::shared_ptr<db::Recordset> before = model.TypeFilterInfoRecordset[0];
    filterengine::BuildFilterInfoText(model, model.TypeFilterInfoRecordset[0]);
    db::Recordset& copy = *model.TypeFilterInfoRecordset[0];
    EXPECT_NE(&copy, before.get());
    ASSERT_EQ(copy.recordCount(), 3);
    // Positions count from 1, so this is the first row, from which the loop below reads on without
    // moveFirst.
    EXPECT_EQ(copy.absolutePosition(), 1);
    for (const QStringList& row : rows) {
        EXPECT_EQ(QStringList({copy["Feldname"].text(), copy["Benennung"].text(), copy["Wert"].text()}), row);
        copy.moveNext();
    }
    // Copying has run the dialog's recordset to its end.
    EXPECT_TRUE(dialogList->eof());
}

}  // namespace
