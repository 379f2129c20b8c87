#pragma once
// The comment box of both programs' message dialogs: the box holds lines split by line
// feeds, messages store them split by CR LF.

#include <QString>

class QPlainTextEdit;

namespace mainwindow {

// Puts a stored comment (CR LF lines) into the box.
void setComment(QPlainTextEdit& box, QString text);
// The box's text as a stored comment (CR LF lines).
QString commentOf(const QPlainTextEdit& box);
// Puts the opening comment into the box with the caret at character 500, or at its end
// when the comment is shorter.
void showOpeningComment(QPlainTextEdit& box, const QString& text);

}  // namespace mainwindow
