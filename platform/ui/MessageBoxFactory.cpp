/*
 * Turns a Box into a QMessageBox and a finished box's result back into an Answer.
 * createMessageBox() gets the buttons and the icon from two local mappings and picks the default
 * button by its position in the same button list.
 */
#include "platform/ui/MessageBoxFactory.h"

#include <QMessageBox>
#include <QPushButton>

namespace ui {

namespace {

struct ButtonSpec {
    QMessageBox::StandardButton button;
    const char* caption;
};

// The order matters, because defaultButton counts in it: for YesNoCancel 0 is Ja, 1 is Nein and 2
// is Abbrechen.
QList<ButtonSpec> buttonsOf(Buttons buttons)
{
    const ButtonSpec ok{QMessageBox::Ok, "OK"};
    const ButtonSpec cancel{QMessageBox::Cancel, "Abbrechen"};
    const ButtonSpec yes{QMessageBox::Yes, "Ja"};
    const ButtonSpec no{QMessageBox::No, "Nein"};
    const ButtonSpec retry{QMessageBox::Retry, "Wiederholen"};
    switch (buttons) {
    case Buttons::Ok: return {ok};
    case Buttons::OkCancel: return {ok, cancel};
    case Buttons::YesNo: return {yes, no};
    case Buttons::YesNoCancel: return {yes, no, cancel};
    case Buttons::RetryCancel: return {retry, cancel};
    }
    // Reached only by a value outside the enumeration.
    return {ok};
}

QMessageBox::Icon qtIcon(Icon icon)
{
    switch (icon) {
    case Icon::None: return QMessageBox::NoIcon;
    case Icon::Information: return QMessageBox::Information;
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Critical: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

std::unique_ptr<QMessageBox> createMessageBox(const Box& box, const QString& programName, QWidget* parent)
{
    auto messageBox = std::make_unique<QMessageBox>(parent);
    messageBox->setWindowTitle(box.title.isEmpty() ? programName : box.title);
    messageBox->setIcon(qtIcon(box.icon));
    // With Qt's automatic format a text containing tags could be taken for rich text; plain text
    // shows them as typed.
    messageBox->setTextFormat(Qt::PlainText);
    // Texts carry CR LF line breaks; Qt breaks lines at LF alone.
    messageBox->setText(QString(box.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    const QList<ButtonSpec> specs = buttonsOf(box.buttons);
    // Each button is added by its standard kind, which is what the result is later read from; the
    // caption has no part in the answer.
    for (const ButtonSpec& spec : specs)
        messageBox->addButton(spec.button)->setText(QString::fromUtf8(spec.caption));
    // An index outside the list means the first button: 7 with YesNo gives 0, Ja.
    const int defaultIndex = box.defaultButton >= 0 && box.defaultButton < specs.size() ? box.defaultButton : 0;
    messageBox->setDefaultButton(specs.at(defaultIndex).button);
    return messageBox;
}

// Whatever is not one of the four listed buttons counts as Ok.
Answer answerOf(int standardButton)
{
    switch (standardButton) {
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Retry: return Answer::Retry;
    default: return Answer::Ok;
    }
}

}  // namespace ui
