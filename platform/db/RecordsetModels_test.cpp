#include "platform/db/RecordsetBinder.h"
#include "platform/db/RecordsetListModel.h"
#include "platform/db/RecordsetTableModel.h"

#include "platform/db/Error.h"
#include "testing/database/DatabaseTest.h"


namespace {

class RecordsetModelsTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        const QVariantList rows[] = {
            {"A-1", "01", 1.25, QDateTime(QDate(2007, 3, 5), QTime(10, 0))},
            {"A-2", "01", 0, QDateTime(QDate(2008, 1, 2), QTime(0, 0))},
            {"B-1", "02", 7, {}},
        };
        for (const QVariantList& row : rows)
            connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez, Gewicht, Erstellt) VALUES (?, ?, ?, ?)", row);
        documents.open(connection, "SELECT DokuBez, RevBez, Gewicht, Erstellt, Titel FROM PartTabelle ORDER BY DokuBez");
        model.setRecordset(&documents);
        model.setColumns({{"DokuBez", "Dokumentname"}, {"Gewicht", "Gewicht"}, {"Erstellt", "Erstellt"},
                          {"Titel", "Titel", true}});
    }

    QString cell(int row, int column) const { return model.data(model.index(row, column)).toString(); }

    db::Recordset documents;
    db::RecordsetTableModel model;
};

}  // namespace

TEST_F(RecordsetModelsTest, GridShowsTheRowsAndFollowsTheRecordset)
{
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.columnCount(), 4);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "Dokumentname");
    EXPECT_EQ(cell(0, 1), "1,25");
    EXPECT_EQ(cell(0, 2), "05.03.2007 10:00:00");
    EXPECT_EQ(cell(2, 2), "");
    EXPECT_EQ(model.data(model.index(1, 1), Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight,
              Qt::AlignRight);

    documents.setFilter("DokuBez Like 'A*'");
    EXPECT_EQ(model.rowCount(), 2);
    documents.setSort("DokuBez DESC");
    EXPECT_EQ(cell(0, 0), "A-2");
    documents.addNew();
    documents["DokuBez"].setValue("C-1");
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(cell(2, 0), "C-1");
    documents.update();
    documents.deleteRow();
    EXPECT_EQ(model.rowCount(), 2);

    EXPECT_THROW(model.setColumns({{"Gibtsnicht", "x"}}), db::Error);
}

TEST_F(RecordsetModelsTest, EditableColumnWritesBackOrReportsTheRefusal)
{
    EXPECT_FALSE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
    ASSERT_TRUE(model.flags(model.index(1, 3)) & Qt::ItemIsEditable);
    EXPECT_TRUE(model.setData(model.index(1, 3), "Welle"));
    EXPECT_EQ(documents.absolutePosition(), 2);
    db::Recordset stored(connection, "SELECT Titel FROM PartTabelle WHERE DokuBez = ?", {"A-2"});
    EXPECT_EQ(stored["Titel"].text(), "Welle");

    // Another user changed the row meanwhile: the grid reports it and keeps its value.
    connection.execute("UPDATE PartTabelle SET Titel = ? WHERE DokuBez = ?", {"fremd", "A-2"});
    QList<int> failures;
    QObject::connect(&model, &db::RecordsetTableModel::writeFailed, [&](int number) { failures.append(number); });
    EXPECT_FALSE(model.setData(model.index(1, 3), "Nabe"));
    EXPECT_EQ(failures, QList<int>{3197});
    EXPECT_EQ(cell(1, 3), "Welle");
    EXPECT_EQ(documents.editMode(), db::EditMode::None);
}

TEST_F(RecordsetModelsTest, RefusedCellKeepsEveryOtherPendingChange)
{
    QStringList failures;
    QObject::connect(&model, &db::RecordsetTableModel::writeFailed,
                     [&](int, const QString&, const QString& description) { failures.append(description); });

    // A pending edit of the same row: only the grid's cell is taken back.
    documents.setAbsolutePosition(2);
    documents["RevBez"].setValue("05");
    connection.execute("UPDATE PartTabelle SET Titel = ? WHERE DokuBez = ?", {"fremd", "A-2"});
    EXPECT_FALSE(model.setData(model.index(1, 3), "Nabe"));
    EXPECT_EQ(failures.size(), 1);
    EXPECT_EQ(documents.editMode(), db::EditMode::InProgress);
    EXPECT_EQ(documents["RevBez"].text(), "05");
    EXPECT_EQ(cell(1, 3), "");
    documents.cancelUpdate();

    // A pending new row that cannot be stored when the grid moves to another row.
    documents.addNew();
    documents["DokuBez"].setValue("a-1");
    documents["RevBez"].setValue("01");
    EXPECT_FALSE(model.setData(model.index(0, 3), "Welle"));
    EXPECT_EQ(failures.size(), 2);
    EXPECT_EQ(documents.editMode(), db::EditMode::Add);
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(cell(3, 0), "a-1");

    // A cell of the new row itself that cannot be stored: the new row stays with its values.
    EXPECT_FALSE(model.setData(model.index(3, 3), "Lager"));
    EXPECT_EQ(failures.size(), 3);
    EXPECT_EQ(documents.editMode(), db::EditMode::Add);
    EXPECT_EQ(cell(3, 0), "a-1");
    EXPECT_EQ(cell(3, 3), "");
    documents["DokuBez"].setValue("C-1");
    EXPECT_TRUE(model.setData(model.index(3, 3), "Lager"));
    EXPECT_EQ(documents.editMode(), db::EditMode::None);
    db::Recordset stored(connection, "SELECT Titel FROM PartTabelle WHERE DokuBez = ?", {"C-1"});
    EXPECT_EQ(stored["Titel"].text(), "Lager");
}

TEST_F(RecordsetModelsTest, BinderKeepsGridRowAndRecordsetRowInStep)
{
    QItemSelectionModel selection(&model);
    db::RecordsetBinder binder(&selection, &documents);
    EXPECT_EQ(selection.currentIndex().row(), 0);

    documents.moveLast();
    EXPECT_EQ(selection.currentIndex().row(), 2);
    selection.setCurrentIndex(model.index(1, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    EXPECT_EQ(documents["DokuBez"].text(), "A-2");
    // The choice taken away in the view (as Ctrl+click on the chosen row does) leaves no row
    // current; a row only made current (as the grid's focus does) is nobody's choice; a click
    // makes its row current first and selects it then.
    selection.select(model.index(1, 0), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    EXPECT_TRUE(documents.bof());
    EXPECT_FALSE(selection.currentIndex().isValid());
    selection.setCurrentIndex(model.index(2, 0), QItemSelectionModel::NoUpdate);
    EXPECT_TRUE(documents.bof());
    selection.select(model.index(2, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    EXPECT_EQ(documents.absolutePosition(), 3);
    // A row added to the choice (Ctrl+click on another row of a grid that allows more) is
    // chosen alone: the recordset stands on one row.
    selection.setCurrentIndex(model.index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_EQ(documents.absolutePosition(), 1);
    EXPECT_EQ(selection.selectedRows(), QModelIndexList{model.index(0, 0)});
    EXPECT_FALSE(documents.find("DokuBez = 'X'", db::FindStart::FirstRow));
    EXPECT_FALSE(selection.currentIndex().isValid());
    documents.setFilter("DokuBez = 'B-1'");
    EXPECT_EQ(selection.currentIndex().row(), 0);
    documents.clearFilter();

    // Deleting in a walk: the view does not move the recordset off the deleted row.
    documents.moveFirst();
    documents.deleteRow();
    EXPECT_FALSE(selection.currentIndex().isValid());
    documents.moveNext();
    EXPECT_EQ(documents["DokuBez"].text(), "A-2");
    EXPECT_EQ(selection.currentIndex().row(), 0);
    documents.addNew();
    documents["DokuBez"].setValue("A-1");
    documents.update();
    EXPECT_EQ(selection.currentIndex().row(), 2);
    documents.setSort("DokuBez");

    // A move that cannot save the pending edit leaves both where they were.
    documents.moveFirst();
    documents["Titel"].setValue("meins");
    connection.execute("UPDATE PartTabelle SET Titel = ? WHERE DokuBez = ?", {"fremd", "A-1"});
    QList<int> failures;
    QObject::connect(&binder, &db::RecordsetBinder::moveFailed, [&](int number) { failures.append(number); });
    selection.setCurrentIndex(model.index(2, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    EXPECT_EQ(failures, QList<int>{3197});
    EXPECT_EQ(documents.absolutePosition(), 1);
    EXPECT_EQ(selection.currentIndex().row(), 0);
}

// A binder of the model follows each recordset the model is given, and tells of the user's
// choices in the view only, not of the recordset's own moves.
TEST_F(RecordsetModelsTest, ABinderOfTheModelFollowsEachRecordsetItShows)
{
    QItemSelectionModel selection(&model);
    db::RecordsetBinder binder(&selection);
    int chosen = 0;
    QObject::connect(&binder, &db::RecordsetBinder::chosenInView, [&] { ++chosen; });
    EXPECT_EQ(db::chosenRow(selection), 0);

    db::Recordset other(connection, "SELECT DokuBez, RevBez, Gewicht, Erstellt, Titel FROM PartTabelle ORDER BY DokuBez DESC");
    other.moveLast();
    model.setRecordset(&other);
    EXPECT_EQ(db::chosenRow(selection), 2);
    documents.moveLast();
    EXPECT_EQ(db::chosenRow(selection), 2) << "the recordset no longer shown moved the choice";
    selection.setCurrentIndex(model.index(1, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    EXPECT_EQ(other["DokuBez"].text(), "A-2");
    EXPECT_EQ(chosen, 1);
    other.moveFirst();
    EXPECT_EQ(db::chosenRow(selection), 0);
    EXPECT_EQ(chosen, 1);
    selection.select(model.index(0, 0), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    EXPECT_TRUE(other.bof());
    EXPECT_EQ(db::chosenRow(selection), -1);
    EXPECT_EQ(chosen, 2);
}

TEST_F(RecordsetModelsTest, ListShowsOneFieldOfEveryRow)
{
    db::RecordsetListModel list("RevBez");
    list.setRecordset(&documents);
    ASSERT_EQ(list.rowCount(), 3);
    EXPECT_EQ(list.columnCount(), 1);
    EXPECT_EQ(list.data(list.index(2, 0)).toString(), "02");
    db::Recordset* replaced = new db::Recordset(connection, "SELECT * FROM PartTabelle WHERE Gewicht > 1");
    list.setRecordset(replaced);
    EXPECT_EQ(list.rowCount(), 2);
    delete replaced;
    EXPECT_EQ(list.rowCount(), 0);
}
