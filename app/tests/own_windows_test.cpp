#include "quiet_offscreen.h"
#include "ui/windows/own_windows.h"
#include "window_driving.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QTableView>
#include <QTimer>

using namespace driving;
using ui::LoadedWindow;
using ui::Window;

// The windows of our own, karta and kolory, reach each other as the designed windows reach them: by the
// shortcut, from whichever control has the focus, and by the context menu of the window's background.
namespace {

template <class Kind = QWidget> Kind &Find(const Window &window, const char *name)
{
    auto *control = window.findChild<Kind *>(QString::fromLatin1(name));
    if (!control)
        qFatal("%s has no %s", window.kind().c_str(), name);
    return *control;
}

Window &Opened(const char *kind)
{
    Window *window = ui::ShowWindow(kind);
    if (!window || !QTest::qWaitForWindowActive(window))
        qFatal("%s did not open", kind);
    return *window;
}

// The entries of the menu that a right click on the control shows, as "text<Tab>shortcut"; the menu is
// closed unused. Nothing when no menu opened.
QStringList MenuOf(QWidget &control)
{
    QStringList entries;
    bool shown = false;
    QTimer::singleShot(0, [&] {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            for (QAction *action : popup->actions())
                if (!action->isSeparator())
                    entries << action->text() + u'\t' + action->shortcut().toString();
            popup->close();
            shown = true;
        }
    });
    // a control in a scrolled part of the window is scrolled into view first, as a user would
    for (QWidget *parent = control.parentWidget(); parent; parent = parent->parentWidget())
        if (auto *scroll = qobject_cast<QScrollArea *>(parent))
            scroll->ensureWidgetVisible(&control);
    // through the window, as the platform delivers a click: Qt finds the control under the mouse and offers
    // the menu to it, then to its parents
    QWidget &window = *control.window();
    QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, control.mapTo(&window, QPoint(3, 3)));
    // a field's own menu opens without a loop of its own: the timer comes after the click
    if (!QTest::qWaitFor([&] { return shown; }, 1000))
        return {};
    return entries;
}

// The entries that a window of our own offers: every other window of our own.
QStringList OthersOf(std::string_view self)
{
    QStringList entries;
    for (const ui::OwnWindowEntry &entry : ui::OwnWindowEntries())
        if (entry.kind != self)
            entries << QString::fromUtf8(entry.text) + u'\t' + QKeySequence(entry.shortcut).toString();
    return entries;
}

} // namespace

class OwnWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QuietOffscreenRaise();
        StartProgram();
    }
    void cleanup()
    {
        for (const char *kind : {"karta", "kolory"})
            ui::UnloadWindow(kind);
        DiscardClosedWindows();
    }
    void cleanupTestCase()
    {
        ui::UnloadWindow("ostrel");
        DiscardClosedWindows();
    }

    // With the focus in a field, a combo box or the windings table, the other window's shortcut opens it
    // and types nothing into the control.
    void shortcutsFromAnyControl_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("to");
        QTest::newRow("karta, a field") << "karta"
                                        << "a"
                                        << "kolory";
        QTest::newRow("karta, the windings") << "karta"
                                             << "uzwojenia"
                                             << "kolory";
        QTest::newRow("kolory, the value") << "kolory"
                                           << "wartosc"
                                           << "karta";
        QTest::newRow("kolory, the tolerance") << "kolory"
                                               << "tolerancja4"
                                               << "karta";
        QTest::newRow("the main menu") << "ostrel"
                                       << "Command1"
                                       << "karta";
    }
    void shortcutsFromAnyControl()
    {
        QFETCH(QString, from);
        QFETCH(QString, control);
        QFETCH(QString, to);
        Window &window = Opened(qPrintable(from));
        QWidget &focused = Find(window, qPrintable(control));
        focused.setFocus();
        QVERIFY(focused.hasFocus());
        auto *field = qobject_cast<QLineEdit *>(&focused);
        const QString before = field ? field->text() : QString();

        const std::string target = to.toStdString();
        const auto entry = std::find_if(ui::OwnWindowEntries().begin(), ui::OwnWindowEntries().end(),
                                        [&](const ui::OwnWindowEntry &e) { return e.kind == target; });
        QVERIFY(entry != ui::OwnWindowEntries().end());
        QTest::keySequence(&focused, QKeySequence(entry->shortcut));
        Window *opened = LoadedWindow(target);
        QVERIFY2(opened && opened->isVisible(), qPrintable(to + " did not open"));
        QVERIFY(QTest::qWaitForWindowActive(opened));
        if (field)
            QCOMPARE(field->text(), before);
    }

    // A right click on the window's background or on a label shows the other windows of our own, with
    // their shortcuts, and not the window itself; a field keeps its own edit menu.
    void contextMenus_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("control"); // empty: the window itself
        QTest::addColumn<bool>("windowMenu");
        QTest::newRow("karta") << "karta"
                               << "" << true;
        QTest::newRow("karta, a group") << "karta"
                                        << "rdzen" << true;
        QTest::newRow("karta, the verdict") << "karta"
                                            << "werdykt" << true;
        QTest::newRow("karta, a field") << "karta"
                                        << "a" << false;
        QTest::newRow("kolory") << "kolory"
                                << "" << true;
        QTest::newRow("kolory, a result") << "kolory"
                                          << "zapis" << true;
        QTest::newRow("kolory, the value") << "kolory"
                                           << "wartosc" << false;
    }
    void contextMenus()
    {
        QFETCH(QString, kind);
        QFETCH(QString, control);
        QFETCH(bool, windowMenu);
        Window &window = Opened(qPrintable(kind));
        QWidget &clicked = control.isEmpty() ? window : Find(window, qPrintable(control));
        const QStringList entries = MenuOf(clicked);
        const QStringList others = OthersOf(kind.toStdString());
        QVERIFY(!others.isEmpty());
        if (windowMenu) {
            QCOMPARE(entries, others);
        } else {
            QVERIFY2(entries.size() > others.size(), qPrintable(entries.join(u'|')));
            for (const QString &other : others)
                QVERIFY(!entries.contains(other));
        }
    }
};

QTEST_MAIN(OwnWindowsTest)
#include "own_windows_test.moc"
