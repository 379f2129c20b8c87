// The work list of frmKVinout: a new empty list, the choice of its source, the lock
// that admits files of any type, and the progress display of the bulk runs.

#include "quandor/shell/frmKVinout.h"

#include "platform/db/Recordset.h"
#include "platform/db/RecordsetTableModel.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Ui.h"
#include "quandor/import/RunReports.h"
#include "quandor/shell/ErrorBoxes.h"
#include "quandor/shell/QuandorState.h"
#include "quandor/worklist/WorkListTable.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

void frmKVinout::connectWorkListHandlers()
{
    const std::pair<QRadioButton*, QRadioButton*> fileSources[] = {
        {optSelected, optSelectedSp}, {optAllInDirectory, optAllInDirectorySp}, {optAllFiles, optAllFilesSp}};
    for (const auto& [option, twin] : fileSources) {
        connect(option, &QRadioButton::toggled, this, [this, twin = twin](bool on) {
            if (on)
                fileSourceChosen(twin);
        });
        connect(twin, &QRadioButton::toggled, this, [option = option](bool on) {
            if (on)
                option->setChecked(true);
        });
    }
    const std::pair<QRadioButton*, bool> databaseSources[] = {
        {OpZusBauPart, false}, {OpZusBauSubAss, false}, {OpNoUsePart, true},
        {OpNoUseAssemb, true}, {OpNoUseDrawing, true},  {OpDoubleFileName, true}};
    for (const auto& [option, checkList] : databaseSources)
        connect(option, &QRadioButton::toggled, this, [this, checkList = checkList](bool on) {
            if (on)
                databaseSourceChosen(checkList);
        });
    connect(ChOnlySolidEdge, &QCheckBox::toggled, this, &frmKVinout::ChOnlySolidEdge_Click);
    connect(CmDeleteZw, &QPushButton::clicked, this, &frmKVinout::ClearIntermediateTable);
    connect(CmEintragZTZw, &QPushButton::clicked, this, &frmKVinout::FillIntermediateTable);
    connect(tbrInputZT, &ui::ToolBar::buttonClicked, this,
            [this](int index) { tbrInputZT_ButtonClick(tbrInputZT->buttonKey(index)); });
    connect(tbrDeleteZT, &ui::ToolBar::buttonClicked, this,
            [this](int index) { tbrDeleteZT_ButtonClick(tbrDeleteZT->buttonKey(index)); });
    connect(CmEintragDB, &QPushButton::clicked, this, &frmKVinout::CmEintragDB_Click);
    connect(CmEintragDBZw, &QPushButton::clicked, CmEintragDB, &QPushButton::click);
}

void frmKVinout::fileSourceChosen(QRadioButton* twin)
{
    twin->setChecked(true);
    if (!CheckListChosen)
        return;
    ClearIntermediateTable();
    CheckListChosen = false;
}

void frmKVinout::databaseSourceChosen(bool checkList)
{
    CheckListChosen = checkList;
    ClearIntermediateTable();
}

void frmKVinout::ClearIntermediateTable()
{
    try {
        newWorkListInGrid();
        resetWorkListDisplays();
        state_.ImportRunPaused = false;
        for (QProgressBar* bar : {ProgressBar1, PrgBarCopy}) {
            bar->setMinimum(0);
            bar->setValue(0);
        }
        worklist::restartClock(state_.Progress);
        for (QPushButton* button : {CmCreateSendTo, CmEintragDB, CmEintragDBZw})
            button->setEnabled(false);
        if (!OpDateiTyp[0]->isChecked()) {
            state_.ui->inform(QStringLiteral("Filter für Solid Edge-Dokumente"),
                              QStringLiteral("Der Filter wird wieder auf Solid Edge-Dokumente eingestellt!"),
                              ui::Icon::Warning);
            const QString pattern =
                state_.SolidEdgePattern.isEmpty() ? QStringLiteral("*.*") : state_.SolidEdgePattern;
            FileCurrent->setPattern(pattern);
            filList->setPattern(pattern);
            OpDateiTyp[0]->setChecked(true);
        }
        state_.OtherFileTypesAllowed = false;
        ChOnlySolidEdge->setChecked(true);
        for (QPushButton* button : {CmDeleteDB[0], CmDeleteDokuRev, CmDeleteEigen})
            button->setEnabled(true);
    } catch (const std::exception& caught) {
        shell::reportFailure(state_, shell::ErrorBoxOwner::Window, QStringLiteral("Löschen Zwischentabelle/Zwischenspeicher"),
                             QStringLiteral("Fehler beim Löschen Zwischentabelle/Zwischenspeicher!"), caught);
    }
}

void frmKVinout::resetWorkListDisplays()
{
    for (int number : {81, 73, 87, 107})
        Label[number]->setText(QStringLiteral("0"));
    Label[99]->clear();
    Label[95]->setText(QStringLiteral("Zwischentabelle ist leer."));
    for (size_t i = 0; i < LblZwSpInfo.size(); ++i)
        for (QLabel* label : {LblZwSpInfo[i], LblBearbInfo[i], LblEinGelInfo[i]})
            label->setText(QStringLiteral("0"));
    for (size_t i = 0; i < 4; ++i)
        LabelAnz[i]->setText(QStringLiteral("0"));
    Label[91]->setText(QStringLiteral("0"));
}

void frmKVinout::ChOnlySolidEdge_Click()
{
    if (ChOnlySolidEdge->isChecked())
        return;
    const QString question = QStringList{
        QStringLiteral("A C H T U N G :"),
        QStringLiteral("Der Eintrag von Solid Edge-Dokumenten in die Datenbank wird gesperrt!"),
        QString(),
        QStringLiteral("Es können erst wieder Dokumente in die Datenbank eingelesen werden,"),
        QStringLiteral("nachdem die Zwischentabelle über die Schaltfläche <Zw-Tabelle löschen>"),
        QStringLiteral("vollkommen gelöscht wurde."),
        QString(),
        QStringLiteral("Möchten Sie fortfahren?"),
    }.join(QStringLiteral("\r\n"));
    if (!state_.ui->askYesNo(QStringLiteral("Eintrag Zwischentabelle"), question)) {
        ChOnlySolidEdge->setChecked(true);
        return;
    }
    state_.OtherFileTypesAllowed = true;
    for (QPushButton* button : {CmEintragDB, CmEintragDBZw, CmDeleteDB[0], CmDeleteDokuRev, CmDeleteEigen})
        button->setEnabled(false);
}

void frmKVinout::ZeitAngabe()
{
    const std::optional<qint64> elapsed = worklist::elapsedSecondDue(state_.Progress);
    if (!elapsed)
        return;
    for (int number : {73, 107}) {
        Label[number]->setText(QString::number(*elapsed));
        Label[number]->repaint();
    }
}

void frmKVinout::ZeitAngabeDB()
{
    const std::optional<qint64> elapsed = worklist::elapsedSecondDue(state_.Progress);
    if (!elapsed)
        return;
    for (int number : {73, 107}) {
        Label[number]->setText(QString::number(*elapsed));
        Label[number]->repaint();
    }
    worklist::ProgressCounters& counters = state_.Progress;
    int edited = 0;
    int entered = 0;
    for (size_t i = 0; i < LblZwSpInfo.size(); ++i) {
        LblZwSpInfo[i]->setText(QString::number(counters.CachedTypeCount[i] - counters.EditedTypeCount[i]));
        LblBearbInfo[i]->setText(QString::number(counters.EditedTypeCount[i]));
        LblEinGelInfo[i]->setText(QString::number(counters.EnteredTypeCount[i]));
        edited += counters.EditedTypeCount[i];
        entered += counters.EnteredTypeCount[i];
    }
    Label[87]->setText(QString::number(workListRows()));
    Label[84]->setText(QString::number(edited));
    Label[92]->setText(QString::number(entered));
    FrameBasis[1]->repaint();
    setWindowTitle(QStringLiteral("Quandor ") + QString::number(worklist::percentDone(edited, counters.RunTotalCount)) +
                   u'%');
}

void frmKVinout::ZwSpeicherInfo(const QString& path)
{
    dbimport::SetFileTypeFlags(path, state_.TypeFlags, state_.ImportRecord.DocType);
    dbimport::countFileType(state_.TypeFlags, state_.Progress.CachedTypeCount);
}

void frmKVinout::ZwSpeicherInfoFinal()
{
    try {
        worklist::recountWorkList(state_.Progress, *state_.IntermediateTable);
        for (size_t i = 0; i < LblZwSpInfo.size(); ++i)
            LblZwSpInfo[i]->setText(QString::number(state_.Progress.CachedTypeCount[i]));
    } catch (const std::exception& caught) {
        state_.Progress.RunTotalCount = 0;
        reportWorkListFailure(QStringLiteral("Zählen der Datei-Typen"), QStringLiteral("Fehler beim Zählen der Datei-Typen!"),
                              caught);
    }
}

void frmKVinout::reportWorkListFailure(const QString& title, const QString& text, const std::exception& caught)
{
    shell::reportFailure(state_, shell::ErrorBoxOwner::Window, title, text, caught, dbimport::ShowsBoxes(state_.events));
}
