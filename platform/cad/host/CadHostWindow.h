#pragma once
// The stand-in CAD window of cadhost: the open documents of the desktop's session with
// the active one, the commands open, activate, save, save as and close, the commands
// that announce themselves to the programs (a new document of any kind from the template
// folder's templates, part created in place, part placed into the assembly), and the
// active document's picture and properties. It follows the session's visibility, window
// state and geometry; closing it ends the session, and the session's end ends cadhost.

#include <QWidget>

#include <memory>

class QLabel;
class QListWidget;
class QTableWidget;
class QTimer;

namespace ui { class Ui; }

namespace cad {

class Session;

class CadHostWindow : public QWidget {
public:
    // The window over session; "Neu" offers the templates in templateFolder (none when empty).
    CadHostWindow(std::shared_ptr<Session> session, ui::Ui& ui, QString templateFolder = QString());
    // Stops listening to the session, which may outlive the window.
    ~CadHostWindow() override;

    // Shows the session's state anew; a failure leaves the window as it was.
    void refreshSafely();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    template <typename Action>
    void run(Action action);
    void openDocument();
    void activateSelected();
    void saveActive();
    void saveActiveAs();
    void closeActive();
    void newFile();
    void createInPlacePart();
    void placePart();
    void showActiveDocument();
    void followWindowSettings();
    void refresh();

    std::shared_ptr<Session> session_;
    ui::Ui& ui_;
    QString templateFolder_;
    QListWidget* documents_;
    QLabel* picture_;
    QTableWidget* properties_;
    QTimer* refreshTimer_;
};

}  // namespace cad
