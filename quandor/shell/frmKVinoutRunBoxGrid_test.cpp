/*
 * Checks that the grid has kept up with a run over the work list at the moment the run stops at a
 * message box. Each case lists 200 files the run passes over, then the file that raises the box,
 * then one more, and reads the grid from a callback while that box is open. The fixture's helpers
 * build the part and its database rows, fill the list and read the grid's model. Box expectations
 * and the callback have to be in place before the run starts, as the run goes through its boxes
 * before it returns.
 */
#include "quandor/shell/frmKVinout.h"

#include "platform/cad/DocumentFile.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/PropertySchema.h"
#include "quandor/shell/frmKVinoutRunFixture.h"
#include "quandor/worklist/WorkListTable.h"
#include "testing/core/ComboRoads.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>

#include <functional>

namespace {

// A box a run over the work list shows for one of its files, in either event mode: the
// grid behind it holds exactly the rows not yet done, that file first.
class RunBoxGridTest : public FrmKVinoutRunTest {
protected:
    // A part at name with number name, revision "A" and a custom "Kostenstelle", and its rows.
    QString part(const QString& name, const QList<std::pair<QString, QString>>& custom = {{"Kostenstelle", "K"}},
                 bool withRows = true)
    {
        const QString path = rootPath(name);
        cad::DocumentFile file(cad::DocumentType::Part);
        cad::PropertySet& project = file.properties().item(QString::fromUtf16(cad::sets::Project));
        project.item(0).setValue(name);
        project.item(1).setValue("A");
        for (const auto& [property, value] : custom)
            file.properties().item(QString::fromUtf16(cad::sets::Custom)).add(property, value);
        file.save(path);
        // Without rows the part exists on disk while the database knows nothing of it; the
        // database deletion case uses this.
        if (!withRows)
            return path;
        // The rows repeat the number, the revision 'A' and the custom properties written to the
        // file, so file and database agree before the run starts.
        connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez, Dateiname, filename) VALUES (?, 'A', ?, ?)",
                           {name, name, path});
        for (const auto& [property, value] : custom)
            connection.execute("INSERT INTO PartTabelleBenutzDef (DokuBez, RevBez, Name, Wert) VALUES (?, 'A', ?, ?)",
                               {name, property, value});
        return path;
    }
    // The work list: rows of other files the run passes over, the boxed file, one more.
    void listAround(const QString& boxed)
    {
        // With the boxed file and the last one the list has 202 rows, from Blatt_0.pdf to
        // Blatt_199.pdf and then these two.
        QStringList paths;
        for (int i = 0; i < kRowsBefore; ++i)
            paths << rootPath(QStringLiteral("Blatt_%1.pdf").arg(i));
        list(paths + QStringList{boxed, rootPath("Blatt_danach.pdf")});
    }
    // The rows of the grid, as it shows them now.
    QStringList gridRows() const
    {
        // Reads the grid's model and not the work-list table, so rows done but still displayed
        // would be noticed. Column 1 gives the paths the test compares.
        const QAbstractItemModel& model = *window->DataGridZT->model();
        QStringList shown;
        for (int row = 0; row < model.rowCount(); ++row)
            shown << model.index(row, 1).data().toString();
        return shown;
    }

    static constexpr int kRowsBefore = 200;
};

TEST_F(RunBoxGridTest, TheGridBehindABoxOfARunHoldsTheRowsNotYetDone)
{
    struct Case {
        const char* what;
        int mode;  // 1: "Anzeigen und protokollieren", 2: "Protokollieren (keine Anzeige)"
        const char* box;
        std::function<QString()> run;  // lists the rows, starts the run; the boxed file
    };
    cad::FileProperties elsewhere;  // holds a file open, as another program would
    const auto userPropertyRun = [this] {
        // The event mode is part of the name because this run comes up once per mode: u2.par and
        // u1.par get separate files and separate database rows.
        const QString refused = part(QStringLiteral("u%1.par").arg(state.events.EventMode),
                                     {{"Kostenstelle", "K"}, {"Kostenträger", "T"}});
        listAround(refused);
        window->TabMain->setCurrentIndex(2);
        window->SSTabLinkContent->setCurrentIndex(3);
        EXPECT_TRUE(testing_combo::shown(*window->DCBenutzDefName));
        EXPECT_TRUE(testing_combo::pickByClick(*window->DCBenutzDefName, "Kostenstelle"));
        // The part already has a "Kostenträger", so renaming "Kostenstelle" to it is refused, and
        // that refusal is the box under test.
        window->TxtBenutzDefName->setText("Kostenträger");
        ui.expectBoxContaining("Benutzerdefinierte Eigenschaften überschreiben.", "Sind Sie sicher");
        ui.expectBoxContaining("Keine Änderung möglich", "bereits vorhanden", ui::Answer::Yes);
        window->CmEditBenutzDef->click();
        return refused;
    };
    const auto propertyRun = [this] {
        const QString boxed = part(QStringLiteral("p%1.par").arg(state.events.EventMode));
        listAround(boxed);
        window->TabMain->setCurrentIndex(2);
        window->SSTabLinkContent->setCurrentIndex(2);
        window->OpWorkOnFile[0]->setChecked(true);
        window->OpReplaceRow[1]->setChecked(true);
        // 51 characters are one more than the 50 the box names as the limit for the title.
        window->TxtEigenSE[2]->setText(QString(51, u'T'));
        ui.expectBoxContaining("Eigenschaften überschreiben.", "Sind Sie sicher");
        ui.expectBoxContaining("Anzahl Zeichen von 'Titel'", "ist > 50 Zeichen");
        window->CmWriteProperty->click();
        return boxed;
    };
    const auto import = [this] {
        // No file is created at this path, which is what makes the import stop with its box.
        const QString missing = rootPath("fehlt.par");
        listAround(missing);
        ui.queueModal(int(QDialog::Accepted));
        ui.expectBoxContaining("Eintrag Zwischentabelle", "Datei ist im Verzeichnis nicht vorhanden!", ui::Answer::Yes);
        window->CmEintragDB_Click();
        return missing;
    };
    const auto databaseDeletion = [this, &elsewhere] {
        const QString held = part("l.par", {}, false);
        // The file is opened before the run and closed after it, so the run finds it in use.
        // Closing it also frees the shared object for the other case that holds a file.
        elsewhere.open(held, false);
        listAround(held);
        ui.expectBoxContaining("Dokumente aus Datenbank löschen", "aus der Datenbank gelöscht werden sollen?");
        ui.expectBoxContaining("Ereignis60", "Revision konnte nicht gelesen werden.");
        window->CmDeleteDB_Click();
        elsewhere.close();
        return held;
    };
    const auto propertyDeletion = [this, &elsewhere] {
        const QString held = part("m.par");
        elsewhere.open(held, false);
        listAround(held);
        window->ChHauptWert->setChecked(true);
        ui.expectBoxContaining("Markierte Eigenschaften u. Merkmale löschen.", "die markierten Eigenschaften");
        ui.expectBoxContaining("Löschen Eigenschaften und Merkmale", held);
        ui.expectBoxContaining("Fehlermeldung", "Die Datei ist von einem anderen Programm geöffnet");
        window->CmDeleteEigen->click();
        elsewhere.close();
        return held;
    };
    const Case cases[] = {
        {"user-property run, log-only", 2, "Keine Änderung möglich", userPropertyRun},
        {"user-property run, shown", 1, "Keine Änderung möglich", userPropertyRun},
        {"property run, log-only", 2, "Anzahl Zeichen von 'Titel'", propertyRun},
        {"property run, shown", 1, "Anzahl Zeichen von 'Titel'", propertyRun},
        {"import, shown", 1, "Eintrag Zwischentabelle", import},
        {"database deletion, shown", 1, "Ereignis60", databaseDeletion},
        {"property deletion, shown", 1, "Löschen Eigenschaften und Merkmale", propertyDeletion},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The mode is also the button's index; OpEreignisB has its buttons at 1 and 2.
        window->OpEreignisB[size_t(c.mode)]->setChecked(true);
        QStringList behind;
        // The callback fires inside c.run(), so behind is filled by the time the run returns. If
        // the box never opened, behind would stay empty and the comparison would fail.
        ui.whileBoxOpen(c.box, [&] { behind = gridRows(); });
        const QString boxed = c.run();
        // Two rows must be left of the 202: the boxed file, which is not yet done, and the one
        // after it. Joining them checks number, order and content at once.
        EXPECT_EQ(behind.join('\n').toStdString(), QString(boxed + '\n' + rootPath("Blatt_danach.pdf")).toStdString())
            << behind.size() << " rows behind the box";
        // After the run both the table and the grid are empty. The next case relies on this, as
        // listAround appends to what is there.
        EXPECT_TRUE(listed().isEmpty());
        EXPECT_TRUE(gridRows().isEmpty());
    }
}

}  // namespace
