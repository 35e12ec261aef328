// The program's own start-up (the same calls as app/main.cpp), ended at once when the main menu has been
// painted, so that the time from exec to this exit is the time to the first painted main menu.
//
//   program_probe              start-up only
//   program_probe <button>     then click a main-menu button and print the microseconds until the window
//                              that it shows has been painted
//   program_probe empty        then show an empty window of the main menu's size and print the same
#include "app/window_kinds.h"
#include "bench/startup/first_paint.h"
#include "ui/toolkit/toolkit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <string>
#include <unistd.h>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const std::string action = argc > 1 ? argv[1] : "";
    FirstPaint menuPainted([&](QWidget *menu) {
        if (action.empty())
            _exit(0); // nothing else to measure: leave without tearing down
        static QElapsedTimer clock;
        static QWidget *empty = nullptr;
        static FirstPaint toolPainted(
            [](QWidget *) {
                std::printf("%lld\n", static_cast<long long>(clock.nsecsElapsed() / 1000));
                std::fflush(stdout);
                _exit(0);
            },
            menu);
        clock.start();
        if (action == "empty") {
            empty = new QWidget;
            empty->setFixedSize(menu->size());
            empty->show();
        } else if (auto *button = menu->findChild<QAbstractButton *>(QString::fromStdString(action))) {
            button->click();
            QTimer::singleShot(5000, [] { // the button showed no window
                std::printf("-1\n");
                std::fflush(stdout);
                _exit(0);
            });
        } else {
            std::fprintf(stderr, "no button %s\n", action.c_str());
            _exit(2);
        }
    });
    ui::InitialiseToolkit(application);
    app::StartUp();
    return application.exec();
}
