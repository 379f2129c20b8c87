/*
 * Converts comment text between the line feeds of the edit box and the CR LF of stored comments,
 * and places the opening caret.
 */
#include "common/mainwindow/CommentBox.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace mainwindow {

void setComment(QPlainTextEdit& box, QString text)
{
    box.setPlainText(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

QString commentOf(const QPlainTextEdit& box)
{
    return box.toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

void showOpeningComment(QPlainTextEdit& box, const QString& text)
{
    constexpr int kCaretPosition = 500;
    setComment(box, text);
    QTextCursor caret = box.textCursor();
    // The count includes the document's closing paragraph separator: "abc" counts 4, so its end is
    // position 3, and an empty box gives 0.
    caret.setPosition(std::min(kCaretPosition, static_cast<int>(box.document()->characterCount() - 1)));
    box.setTextCursor(caret);
}

}  // namespace mainwindow
