#pragma once
#include <QApplication>

// The application object widget benchmarks need, on the offscreen platform unless one is set. It
// lives until the process ends: destroyed among the exit handlers, after Qt's own statics, it
// would take the input devices that clicks and keys created down with it and crash.
inline QApplication& WidgetApplication()
{
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* application = new QApplication(argc, argv);
    return *application;
}
