#pragma once
// Test fixture of the new-document page: the creator's state on a fresh database for the
// user "maier" with a main window, the page made and loaded after what a test prepares,
// and template files to enter as the standard templates.

#include "brenvik/newdocument/FormNeuSE.h"
#include "brenvik/newdocument/NewDocumentHooksRecorder.h"
#include "brenvik/startup/CreatorStateTest.h"

#include <QDir>
#include <QFile>
#include <QWidget>

#include <memory>

class FormNeuSEPageTest : public CreatorStateTest {
protected:
    void SetUp() override
    {
        CreatorStateTest::SetUp();
        state.UserName = "maier";
        state.MainWindow = &mainWindow;
        beforeLoad();
        page = std::make_unique<FormNeuSE>(state);
        recordNewDocumentHookCalls(page->hooks);
        page->load();
    }
    void TearDown() override
    {
        page.reset();
        CreatorStateTest::TearDown();
    }
    // What a test sets up before the page loads.
    virtual void beforeLoad() {}

    // Creates the files of names in the folder "templates" and enters them, in order, as the
    // standard templates of the first types; gives the folder.
    QString writeTemplates(const QStringList& names)
    {
        const QString folder = rootPath("templates");
        QDir().mkpath(folder);
        for (qsizetype i = 0; i < names.size(); ++i) {
            QFile(folder + '/' + names[i]).open(QIODevice::WriteOnly);
            state.TemplatePaths[size_t(i)] = {names[i], folder + '/' + names[i]};
        }
        return folder;
    }

    // The working folders "/arbeit/<type>" of the five document types.
    void setWorkingFolders()
    {
        for (int16_t type : {1, 2, 3, 4, 6})
            state.WorkingFolder[size_t(type)] = QStringLiteral("/arbeit/%1").arg(type);
    }

    QWidget mainWindow;
    std::unique_ptr<FormNeuSE> page;
};
