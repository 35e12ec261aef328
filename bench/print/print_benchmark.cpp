// Printed text on a resistor reader: a repaint after 100,000 drag reports against a repaint of a fresh
// window of the same kind, and the resident size after the reports against before them. Each round is a
// fresh process (this program again, with the round's window kind); the medians of the rounds are printed
// with their ratios. The platform is the caller's; the README runs it offscreen.
//
//   print_benchmark [rounds]          (default 5 for each reader)
//   print_benchmark round <kind>      one round: prints "fresh-ms after-ms before-KiB after-KiB"
#include "ui/toolkit/toolkit.h"
#include "ui/toolkit/window.h"
#include "ui/toolkit/window_registry.h"
#include "ui/windows/opornik2.h"
#include "ui/windows/oporniki.h"

#include <QApplication>
#include <QMouseEvent>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string_view>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

constexpr int DragReports = 100000;
constexpr int Repaints = 101;

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const auto n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double ResidentKibibytes()
{
    long pages = 0, resident = 0;
    if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024.0;
}

// The processor time of this thread, which the machine's other work does not stretch as it does the clock.
double ThreadMilliseconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double RepaintMilliseconds(QWidget &window)
{
    const double start = ThreadMilliseconds();
    window.repaint();
    return ThreadMilliseconds() - start;
}

// The median times of a repaint of each whole window with all its controls, in milliseconds, taken by turns
// so that the machine's other work weighs on both alike.
std::pair<double, double> RepaintMilliseconds(QWidget &first, QWidget &second)
{
    std::vector<double> firstTimes, secondTimes;
    for (int i = 0; i < Repaints; ++i) {
        firstTimes.push_back(RepaintMilliseconds(first));
        secondTimes.push_back(RepaintMilliseconds(second));
    }
    return {Median(firstTimes), Median(secondTimes)};
}

// A point of the window over the part of a box that no box above it covers.
QPoint VisiblePart(const ui::Window &window, const char *box)
{
    const QWidget &target = window.control(box);
    const QRect r = target.geometry();
    for (int x = r.left(); x <= r.right(); ++x) {
        if (window.controlAt(QPoint(x, r.center().y())) == &target)
            return QPoint(x + 1, r.center().y());
    }
    qFatal("%s is covered", box);
}

// Presses the first digit box and moves over it and the second one by turns, as a user who sweeps the
// pointer to and fro along the reading line: every move is reported to the box under the pointer, which
// prints its digit (the first one behind the last, the second one ending the line).
void Drag(ui::Window &window)
{
    QWidget &first = window.control("Text1");
    const QPoint overFirst = VisiblePart(window, "Text1");
    const QPoint overSecond = VisiblePart(window, "Text2");
    QTest::mousePress(&first, Qt::LeftButton, {}, overFirst - first.pos());
    for (int i = 0; i < DragReports; ++i) {
        const QPoint at = (i / 20) % 5 == 4 ? overSecond : overFirst;
        const QPoint global = window.mapToGlobal(at + QPoint(i % 2, 0));
        QMouseEvent move(QEvent::MouseMove, first.mapFromGlobal(global), global, Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&first, &move);
    }
    QTest::mouseRelease(&first, Qt::LeftButton, {}, overSecond - first.pos());
    QApplication::processEvents();
}

ui::Window *Open(const char *kind)
{
    ui::Window *window = ui::CreateWindow(kind);
    window->runLoad();
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        qFatal("%s is not shown", kind);
    // Digits in the boxes, so that every report prints something.
    for (const char *swatch : {"z1", "f2", "n3"}) {
        if (QWidget *w = window->findControl(swatch))
            QTest::mouseClick(w, Qt::LeftButton);
    }
    QApplication::processEvents();
    return window;
}

// Two windows of the kind, alike but for the reports that one of them takes.
int Round(QApplication &application, const char *kind)
{
    ui::InitialiseToolkit(application);
    ui::RegisterWindowKind("oporniki", [] { return new ui::Oporniki; });
    ui::RegisterWindowKind("Opornik2", [] { return new ui::Opornik2; });
    const std::unique_ptr<ui::Window> fresh(Open(kind));
    const std::unique_ptr<ui::Window> dragged(Open(kind));
    const double before = ResidentKibibytes();
    Drag(*dragged);
    const auto [freshTime, draggedTime] = RepaintMilliseconds(*fresh, *dragged);
    std::printf("%.4f %.4f %.0f %.0f\n", freshTime, draggedTime, before, ResidentKibibytes());
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 3 && std::string_view(argv[1]) == "round") {
        QApplication application(argc, argv);
        return Round(application, argv[2]);
    }
    QCoreApplication application(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::printf("%d rounds of %d drag reports on each reader, each round a fresh process\n", rounds,
                DragReports);
    for (const char *kind : {"oporniki", "Opornik2"}) {
        std::vector<double> fresh, after, before, grown;
        for (int r = 0; r < rounds; ++r) {
            QProcess round;
            // The platform's notices (it can neither raise a window nor grab the mouse) would bury the
            // figures; a failure shows in the status.
            round.setStandardErrorFile(QProcess::nullDevice());
            round.start(QCoreApplication::applicationFilePath(), {"round", kind});
            if (!round.waitForFinished(600000) || round.exitCode() != 0) {
                std::fprintf(stderr, "round on %s failed\n", kind);
                return 1;
            }
            double f = 0, a = 0, b = 0, g = 0;
            if (std::sscanf(round.readAllStandardOutput().constData(), "%lf %lf %lf %lf", &f, &a, &b, &g) !=
                4)
                return 1;
            fresh.push_back(f);
            after.push_back(a);
            before.push_back(b);
            grown.push_back(g);
        }
        const double f = Median(fresh), a = Median(after), b = Median(before), g = Median(grown);
        std::printf("%-8s repaint: fresh %.3f ms, after the reports %.3f ms, ratio %.2f\n", kind, f, a,
                    a / f);
        std::printf("%-8s resident: before %.1f MiB, after %.1f MiB, ratio %.2f\n", kind, b / 1024, g / 1024,
                    g / b);
    }
    return 0;
}
