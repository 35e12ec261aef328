#include "app/window_kinds.h"
#include "ui/toolkit.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // The desktop entry that the installed program is started from: its name and icon in the task bar.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.transformatory.Transformatory"));
    ui::InitialiseToolkit(application);
    app::StartUp();
    return application.exec();
}
