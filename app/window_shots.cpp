// Grabs every window of the program, as it opens, into PNG files: window_shots <folder> [kind ...].
// QT_SCALE_FACTOR=2 gives the pictures at twice the size; the files are named <kind>@<scale>x.png.
#include "app/window_kinds.h"
#include "ui/toolkit/toolkit.h"
#include "ui/toolkit/window.h"
#include "ui/toolkit/window_registry.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QTextStream>

int main(int argc, char *argv[])
{
    ui::PrepareToolkit();
    QApplication application(argc, argv);
    ui::InitialiseToolkit(application);
    app::RegisterWindowKinds();
    QStringList arguments = QApplication::arguments().mid(1);
    if (arguments.isEmpty()) {
        QTextStream(stderr) << "usage: window_shots <folder> [kind ...]\n";
        return 2;
    }
    const QDir folder(arguments.takeFirst());
    QStringList kinds = arguments;
    if (kinds.isEmpty()) {
        for (const std::string &kind : ui::RegisteredWindowKinds())
            kinds << QString::fromStdString(kind);
    }
    int failures = 0;
    for (const QString &kind : kinds) {
        ui::Window *window = ui::ShowWindow(kind.toStdString());
        if (!window) {
            QTextStream(stderr) << "no window kind " << kind << '\n';
            ++failures;
            continue;
        }
        // A window that computes off the GUI thread says so by its property "computing": its figures are
        // waited for, a few seconds at most.
        QElapsedTimer waited;
        waited.start();
        do
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        while (window->property("computing").toBool() && waited.elapsed() < 10000);
        const QPixmap picture = window->grab();
        const QString file =
            folder.filePath(QStringLiteral("%1@%2x.png").arg(kind).arg(picture.devicePixelRatio()));
        if (!picture.save(file)) {
            QTextStream(stderr) << "cannot write " << file << '\n';
            ++failures;
        }
        ui::UnloadWindow(*window);
        QApplication::processEvents();
    }
    return failures == 0 ? 0 : 1;
}
