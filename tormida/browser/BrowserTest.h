#pragma once
// Fixture of the browser's tests: a fresh database, the finder's state on it for the user
// "mueller" who sees every status, and a main window; browser() makes the window.

#include "tormida/browser/FormDAZada.h"
#include "tormida/startup/FinderStateTest.h"

#include <QWidget>

#include <memory>

class BrowserTest : public FinderStateTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Adds a document row to a document table.
    void addDocument(const QString& table, const QString& name, const QString& revision, int status);
    // The browser window, made on first use.
    browser::FormDAZada& browser();
    // The user sees exactly the states given.
    void seeStates(std::initializer_list<int> states);

private:
    std::unique_ptr<browser::FormDAZada> browser_;
};
