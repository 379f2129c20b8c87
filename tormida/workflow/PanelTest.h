#pragma once
// Fixture of the workflow panels' tests: a loaded browser for "mueller" on computer "PC1"
// with the four panels wired to it as the finder's windows wire them, and helpers that
// write check-in/out rows and document files.

#include "tormida/browser/BrowserTest.h"
#include "tormida/workflow/DeletePanel.h"
#include "tormida/workflow/FavouritesPanel.h"
#include "tormida/workflow/MessagePanel.h"
#include "tormida/workflow/UsersPanel.h"

#include <memory>

class PanelTest : public BrowserTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A CheckInOut row; recipient is the computer for kinds 1 to 3.
    void addUse(int kind, const QString& user, const QString& recipient, const QString& path,
                const QString& name = QStringLiteral("Welle"));
    // A part row (revision "A") whose file exists below the test root; its full path.
    QString addPart(const QString& name, int status = 0, const QString& ending = QStringLiteral(".par"),
                    const QString& table = QStringLiteral("PartTabelle"));
    // The kinds of CheckInOut rows, ordered, as "kind:user:recipient:path-file".
    QStringList uses();
    // Presses a button of a toolbar by caption.
    static void press(ui::ToolBar* bar, const QString& caption);

    std::unique_ptr<workflow::MessagePanel> messages;
    std::unique_ptr<workflow::UsersPanel> users;
    std::unique_ptr<workflow::FavouritesPanel> favourites;
    std::unique_ptr<workflow::DeletePanel> deletion;
    int openedInSolidEdge = 0;
};
