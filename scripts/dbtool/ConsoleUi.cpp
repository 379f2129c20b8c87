#include "scripts/dbtool/ConsoleUi.h"

#include <QDialog>

#include <cstdio>
#include <cstdlib>

namespace tools {

ui::Answer ConsoleUi::message(const ui::Box& box)
{
    const QString title = box.title.isEmpty() ? programName() : box.title;
    std::fprintf(stderr, "%s:\n%s\n\n", qPrintable(title), qPrintable(QString(box.text).remove(u'\r')));
    switch (box.buttons) {
    case ui::Buttons::YesNo:
    case ui::Buttons::YesNoCancel:
        return ui::Answer::No;
    case ui::Buttons::RetryCancel:
        return ui::Answer::Cancel;
    case ui::Buttons::Ok:
    case ui::Buttons::OkCancel:
        break;
    }
    return ui::Answer::Ok;
}

QString ConsoleUi::input(const QString&, const QString&, const QString&)
{
    return QString();
}

QString ConsoleUi::openFileName(const ui::FileRequest&)
{
    return QString();
}

QString ConsoleUi::saveFileName(const ui::FileRequest&)
{
    return QString();
}

QString ConsoleUi::folder(const QString&, const QString&)
{
    return QString();
}

int ConsoleUi::runModal(QDialog&)
{
    return QDialog::Rejected;
}

void ConsoleUi::setBusy(bool) {}

void ConsoleUi::focus(QWidget*) {}

void ConsoleUi::setMinimized(QWidget*, bool) {}

bool ConsoleUi::openDocument(const QString&)
{
    return false;
}

bool ConsoleUi::escapePressed()
{
    return false;
}

void ConsoleUi::endProgram(int exitCode)
{
    std::exit(exitCode);
}

}  // namespace tools
