// A bare Qt Widgets program for comparison: one window with seven buttons, ended at once when painted.
#include "bench/startup/first_paint.h"

#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include <unistd.h>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    FirstPaint painted([](QWidget *) { _exit(0); });
    QWidget window;
    window.setWindowTitle("Transformatory");
    window.setFixedSize(281, 250);
    const char *captions[] = {"Obliczanie Transformatora Sieciowego",
                              "Obliczanie Transformatora Wyjściowego",
                              "Transformatory Magnesowane ",
                              "Kod Kolorowy 4 Paskowy Oporników",
                              "Kod Kolorowy 5 Paskowy Oporników",
                              "Kalkulator",
                              "Wyjście"};
    const QRect places[] = {{16, 16, 249, 25},  {16, 48, 249, 25},   {16, 80, 249, 25},  {16, 112, 249, 25},
                            {16, 144, 249, 25}, {164, 184, 101, 25}, {164, 212, 101, 25}};
    for (int i = 0; i < 7; ++i) {
        auto *button = new QPushButton(QString::fromUtf8(captions[i]), &window);
        button->setGeometry(places[i]);
    }
    window.show();
    return application.exec();
}
