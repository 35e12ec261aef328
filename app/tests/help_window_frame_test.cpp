// The help windows under a real window manager (tools/x-display.sh runs this on Xvfb with
// openbox): each opens with its whole window, title bar and borders included, in the middle of the
// screen's available area. Where the window stands is asked of the X server (xwininfo, xprop), not of Qt.
#include "window_driving.h"

#include <QProcess>
#include <QRegularExpression>
#include <QScreen>

using namespace driving;
using ui::LoadedWindow;
using ui::Window;

namespace {

// How long a window may take to be shown and framed on a busy machine, in milliseconds.
constexpr int Patience = 30000;

QString Run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10000))
        return QString();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

int Field(const QString &text, const QString &pattern)
{
    const QRegularExpressionMatch match = QRegularExpression(pattern).match(text);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The window's frame as the X server and the window manager have it: the client area's place on the
// screen, grown by the frame extents that the window manager gives.
QRect FrameOnScreen(const QWidget &window)
{
    const QString id = QString::number(window.winId());
    const QString info = Run("xwininfo", {"-id", id});
    const QRect client(Field(info, R"(Absolute upper-left X:\s+(-?\d+))"),
                       Field(info, R"(Absolute upper-left Y:\s+(-?\d+))"), Field(info, R"(Width:\s+(\d+))"),
                       Field(info, R"(Height:\s+(\d+))"));
    const QString extents = Run("xprop", {"-id", id, "_NET_FRAME_EXTENTS"});
    const QRegularExpressionMatch m = QRegularExpression(R"(= (\d+), (\d+), (\d+), (\d+))").match(extents);
    if (!m.hasMatch())
        return client;
    return client.adjusted(-m.captured(1).toInt(), -m.captured(3).toInt(), m.captured(2).toInt(),
                           m.captured(4).toInt());
}

} // namespace

class HelpWindowFrameTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(StartProgram(), "a run in the Polish format reads ','"); }
    void cleanup()
    {
        for (const char *kind : {"trafos", "info4", "Form1", "info5"})
            ui::UnloadWindow(kind);
        DiscardClosedWindows();
    }

    void helpWindowFrameIsCentred_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("help");
        QTest::newRow("info4") << "trafos"
                               << "Command3"
                               << "info4";
        QTest::newRow("info5") << "Form1"
                               << "POMOC"
                               << "info5";
    }
    void helpWindowFrameIsCentred()
    {
        QFETCH(QString, tool);
        QFETCH(QString, button);
        QFETCH(QString, help);
        Window *toolWindow = ui::ShowWindow(tool.toStdString());
        QVERIFY(QTest::qWaitForWindowExposed(toolWindow, Patience));
        Click(*toolWindow, qPrintable(button));
        Window *helpWindow = LoadedWindow(help.toStdString());
        QVERIFY(helpWindow);
        QVERIFY(QTest::qWaitForWindowExposed(helpWindow, Patience));
        // The window manager has framed it: a title bar stands above the client area.
        QTRY_VERIFY_WITH_TIMEOUT(FrameOnScreen(*helpWindow).height() > helpWindow->height() + 10, Patience);

        const QPoint screenCentre = helpWindow->screen()->availableGeometry().center();
        QRect frame;
        auto offCentre = [&] {
            frame = FrameOnScreen(*helpWindow);
            return frame.center() - screenCentre;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(offCentre().manhattanLength() <= 2,
                                  qPrintable(QStringLiteral("frame %1,%2 %3x%4, its centre off by %5,%6")
                                                 .arg(frame.x())
                                                 .arg(frame.y())
                                                 .arg(frame.width())
                                                 .arg(frame.height())
                                                 .arg(offCentre().x())
                                                 .arg(offCentre().y())),
                                  Patience);
    }
};

QTEST_MAIN(HelpWindowFrameTest)
#include "help_window_frame_test.moc"
