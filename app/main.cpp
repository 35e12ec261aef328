#include "app/window_kinds.h"
#include "ui/toolkit.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    ui::InitialiseToolkit(application);
    app::StartUp();
    return application.exec();
}
