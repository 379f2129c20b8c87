#include "tormida/mainwindow/MainWindowHooks.h"

void recordHookCalls(MainWindowHooks& hooks)
{
    MainWindowHooks* h = &hooks;
    auto plain = [h](const char* name) { return [h, name] { h->calls.append(QString::fromUtf8(name)); }; };
    hooks.ShowFormDB = plain("ShowFormDB");
    hooks.ShowFormDAZada = plain("ShowFormDAZada");
}
