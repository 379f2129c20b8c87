/*
 * Builds message boxes without running them and reads back captions, default button, icon, title
 * and text. The last test clicks buttons in code and passes the result to answerOf(), as a caller
 * does after exec().
 */
#include "platform/ui/MessageBoxFactory.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <utility>

namespace {

// Sorted, because QMessageBox arranges its buttons by the platform's convention and not by the
// order in which they were added; the expected lists are sorted too.
QStringList captions(QMessageBox& box)
{
    QStringList texts;
    for (QAbstractButton* button : box.buttons())
        texts.append(button->text());
    texts.sort();
    return texts;
}

}  // namespace

TEST(MessageBoxFactory, ButtonsHaveGermanCaptionsAndTheChosenDefault)
{
    struct Case {
        ui::Buttons buttons;
        int defaultButton;
        QStringList captions;  // sorted
        QString defaultCaption;
    };
    const Case cases[] = {
        {ui::Buttons::Ok, 0, {"OK"}, "OK"},
        {ui::Buttons::OkCancel, 0, {"Abbrechen", "OK"}, "OK"},
        {ui::Buttons::OkCancel, 1, {"Abbrechen", "OK"}, "Abbrechen"},
        {ui::Buttons::YesNo, 1, {"Ja", "Nein"}, "Nein"},
        {ui::Buttons::YesNoCancel, 2, {"Abbrechen", "Ja", "Nein"}, "Abbrechen"},
        {ui::Buttons::RetryCancel, 0, {"Abbrechen", "Wiederholen"}, "Wiederholen"},
        {ui::Buttons::YesNo, 7, {"Ja", "Nein"}, "Ja"},  // out of range: the first button
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.defaultCaption.toStdString());
        const auto box = ui::createMessageBox(ui::Box{"T", "x", ui::Icon::None, c.buttons, c.defaultButton}, "Prog");
        EXPECT_EQ(captions(*box), c.captions);
        // An ASSERT, since the next line dereferences the pointer.
        ASSERT_NE(box->defaultButton(), nullptr);
        EXPECT_EQ(box->defaultButton()->text(), c.defaultCaption);
    }
}

TEST(MessageBoxFactory, IconTitleAndText)
{
    // The CR LF must come out as a single LF, and the angle brackets must stay as typed.
    const auto box = ui::createMessageBox(
        ui::Box{"", "Zeile 1\r\nZeile <2>", ui::Icon::Critical, ui::Buttons::Ok, 0}, "Brenvik");
    EXPECT_EQ(box->windowTitle(), "Brenvik");  // untitled box: the program's name
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(box->text(), "Zeile 1\nZeile <2>");
    EXPECT_EQ(box->textFormat(), Qt::PlainText);

    // Buttons and default button are left out here, so Box's own defaults apply.
    const auto titled = ui::createMessageBox(ui::Box{"Modul: Fehler", "x", ui::Icon::Warning}, "Brenvik");
    EXPECT_EQ(titled->windowTitle(), "Modul: Fehler");
    EXPECT_EQ(titled->icon(), QMessageBox::Warning);
}

TEST(MessageBoxFactory, ClickedButtonGivesItsAnswer)
{
    const auto box = ui::createMessageBox(ui::Box{"T", "x", ui::Icon::Question, ui::Buttons::YesNoCancel, 0}, "P");
    for (const auto& [button, answer] : {std::pair{QMessageBox::Yes, ui::Answer::Yes},
                                         std::pair{QMessageBox::No, ui::Answer::No},
                                         std::pair{QMessageBox::Cancel, ui::Answer::Cancel}}) {
        // A click finishes the box even though it was never shown, and result() then holds the
        // standard button. Each click overwrites the result of the one before, so one box serves
        // all three answers.
        box->button(button)->click();
        EXPECT_EQ(ui::answerOf(box->result()), answer);
    }
    // The box above has neither a Retry nor an Ok button, so these two values are mapped directly.
    EXPECT_EQ(ui::answerOf(QMessageBox::Retry), ui::Answer::Retry);
    EXPECT_EQ(ui::answerOf(QMessageBox::Ok), ui::Answer::Ok);
}
