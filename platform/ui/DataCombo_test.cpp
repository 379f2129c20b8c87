#include "platform/ui/DataCombo.h"

#include "platform/db/Recordset.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<db::Recordset> namesOf(const QStringList& names)
{
    auto list = std::make_shared<db::Recordset>();
    list->appendField("Name", db::FieldType::Text);
    list->open();
    for (const QString& name : names) {
        list->addNew();
        list->field(0).setValue(name);
        list->update();
    }
    return list;
}

TEST(DataCombo, ListsAFieldAndReportsTheAreaClicked)
{
    ui::DataCombo combo;
    combo.setText("shown");
    combo.bind(namesOf({"Alu", "Stahl"}), "Name");
    EXPECT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.text(), "shown") << "binding keeps the text";

    QList<int> areas;
    QObject::connect(&combo, &ui::DataCombo::clicked, [&areas](int area) { areas.append(area); });
    combo.clickArea(ui::ComboList, 1);
    EXPECT_EQ(combo.text(), "Stahl");
    Q_EMIT combo.activated(0);  // typing that ended on an entry's text
    EXPECT_EQ(areas, QList<int>({ui::ComboList}));
}

}  // namespace
