#include "app/command_line.h"
#include "app/program_version.h"
#include "app/window_kinds.h"
#include "ui/toolkit/toolkit.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The command line is read before the application is made: the help, the version and a wrong option are
    // printed without a display, and no window opens.
    const QStringList arguments = app::ArgumentsOf(argc, argv);
    if (const std::optional<app::CommandLineAnswer> answer = app::AnswerCommandLine(arguments))
        return app::Print(*answer);
    ui::PrepareToolkit();
    QApplication application(argc, argv);
    QApplication::setApplicationVersion(QString::fromLatin1(app::ProgramVersion));
    // The desktop entry that the installed program is started from: its name and icon in the task bar.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.transformatory.Transformatory"));
    ui::InitialiseToolkit(application);
    // A design named on the command line ("Open with", a double click on the file) opens once the main menu
    // stands.
    app::StartUp(app::DesignFileOf(arguments));
    return application.exec();
}
