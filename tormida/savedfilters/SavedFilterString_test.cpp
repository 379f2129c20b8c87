#include "tormida/savedfilters/SavedFilterString.h"

#include "platform/db/Recordset.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<db::Recordset> infoOf(const QList<QStringList>& rows)
{
    auto info = std::make_shared<db::Recordset>();
    for (const char* field : {"Feldname", "Benennung", "Wert"})
        info->appendField(field, db::FieldType::Text);
    info->open();
    for (const QStringList& row : rows) {
        info->addNew();
        info->field(0).setValue(row[0]);
        info->field(1).setValue(row[1]);
        info->field(2).setValue(row[2]);
        info->update();
    }
    return info;
}

TEST(SavedFilterString, EntriesPairRowsWithTheirSlotsUpToFive)
{
    filterengine::TableSlots slots{};
    slots[0] = {"Projekt", "O'Neil*", 0};
    slots[1] = {"Erstellt", "05.03.2024", 20};
    const auto info = infoOf({{"Projekt", "Projekt", "O'Neil*"}, {"Kalender", "Erstellt", ">= 05.03.2024"}});
    EXPECT_EQ(savedfilters::BuildSavedFilterString(*info, slots) + savedfilters::statusEntry({0, 1, 0, 1, 0, 0}),
              "Projekt\\O'Neil*\\0\\Projekt|Kalender\\>= 05.03.2024\\20\\Erstellt|\\010100\\\\Status|");

    QList<QStringList> seven;
    for (int row = 0; row < 7; ++row)
        seven.append({"Titel", "Titel", QString::number(row)});
    EXPECT_EQ(savedfilters::BuildSavedFilterString(*infoOf(seven), slots).count('|'), 5);
    EXPECT_EQ(savedfilters::BuildSavedFilterString(*infoOf({}), slots), "");
}

TEST(SavedFilterString, RestoreReadsKnownEntriesByPosition)
{
    using Kind = savedfilters::RestoreEntry::Kind;
    struct Case {
        QString text;
        QList<Kind> kinds;
    };
    const QString pair = "BenutzDef\\rot\\rot\\Farbe|";
    const std::array<Case, 7> cases{{
        {"", {}},
        {"\\100100\\\\Status|", {Kind::Status}},
        {pair + "ZusBenutzDefAutor\\Ute\\\\Autor|" + pair, {Kind::UserDef, Kind::Extra, Kind::UserDef}},
        {"ZusBenutzDefAutor\\Ute\\\\Autor|", {Kind::Slot}},
        {"benutzdef\\rot\\rot\\Farbe|", {Kind::Slot}},
        {"Titel\\a\\0\\Titel|Geheim\\x\\0\\x|Titel\\b\\0\\Titel|", {Kind::Slot}},
        {QString("Titel\\a\\0\\Titel|").repeated(6) + "\\100000\\\\Status|",
         {Kind::Slot, Kind::Slot, Kind::Slot, Kind::Slot, Kind::Slot}},
    }};
    for (const Case& c : cases) {
        QList<Kind> kinds;
        for (const savedfilters::RestoreEntry& entry : savedfilters::restoreEntries(c.text))
            kinds.append(entry.kind);
        EXPECT_EQ(kinds, c.kinds) << c.text.toStdString();
    }
    EXPECT_EQ(savedfilters::restoreEntries("\\100100\\\\Status|").front().ticked,
              (std::array<bool, 6>{true, false, false, true, false, false}));
}

}  // namespace
