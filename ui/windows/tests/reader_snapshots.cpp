// Writes pictures of the two resistor readers, fresh and after a few readings, for a look by eye:
//   reader_snapshots <directory>
// Run it with QT_QPA_PLATFORM=offscreen, and with QT_SCALE_FACTOR=2 for the HiDPI look.

#include "ui/toolkit/toolkit.h"
#include "ui/toolkit/window.h"
#include "ui/toolkit/window_registry.h"
#include "ui/windows/opornik2.h"
#include "ui/windows/oporniki.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <cstdio>

namespace {

struct Snapshot
{
    const char *kind;
    const char *name;
    QStringList clicks;
    QStringList drags; // reading boxes pressed and moved over, one after another
};

void Drag(ui::Window &window, const QStringList &boxes)
{
    if (boxes.isEmpty())
        return;
    auto *first = window.findChild<QWidget *>(boxes.first());
    QTest::mousePress(first, Qt::LeftButton, {}, QPoint(3, 8));
    for (const QString &box : boxes) {
        const QPoint at = window.findChild<QWidget *>(box)->pos() + QPoint(3, 8);
        QTest::mouseMove(&window, at);
        QTest::mouseMove(&window, at + QPoint(1, 0));
    }
    QTest::mouseRelease(&window, Qt::LeftButton, {}, window.findChild<QWidget *>(boxes.last())->pos());
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: reader_snapshots <directory>\n");
        return 2;
    }
    ui::InitialiseToolkit(application);
    application.setQuitOnLastWindowClosed(false);
    ui::RegisterWindowKind("oporniki", [] { return new ui::Oporniki; });
    ui::RegisterWindowKind("Opornik2", [] { return new ui::Opornik2; });
    const QDir directory(QString::fromLocal8Bit(argv[1]));

    const Snapshot snapshots[] = {
        {"oporniki", "fresh", {}, {}},
        {"oporniki", "4k7", {"z1", "f2", "c33", "ZŁOTY"}, {}},
        {"oporniki", "zloty", {"z1", "f2", "Command1", "BRAK"}, {}},
        {"oporniki", "srebrny", {"z1", "f2", "Command2", "SREBRNY"}, {}},
        {"oporniki", "printed", {"z1", "f2", "c33", "Label1"}, {"Text1", "Text2"}},
        {"Opornik2", "fresh", {}, {}},
        {"Opornik2", "100", {"br1", "b2", "b3", "b33", "BRAZOWA"}, {}},
        {"Opornik2", "printed", {"br1", "zi2", "n3", "n33", "FIOLETOWA", "Label1"}, {"Text1", "Text3"}},
    };
    for (const Snapshot &s : snapshots) {
        ui::Window *window = ui::ShowWindow(s.kind);
        for (const QString &name : s.clicks)
            QTest::mouseClick(window->findChild<QWidget *>(name), Qt::LeftButton);
        Drag(*window, s.drags);
        const QString file = directory.filePath(QStringLiteral("%1-%2.png").arg(s.kind, s.name));
        if (!window->grab().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return 0;
}
