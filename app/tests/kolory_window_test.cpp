#include "app/window_kinds.h"
#include "format_runs.h"
#include "quiet_offscreen.h"
#include "ui/shared/window_menu.h"
#include "ui/windows/resistor_drawing.h"
#include "window_driving.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

using namespace driving;
using ui::LoadedWindow;
using ui::Window;

// The colour-code window kolory: opened from the readers and the main menu by the shortcut and by the
// context menu, one at a time; the worked examples typed into it as a user types them, in the user's
// regional format.
namespace {

template <class Kind> Kind &Find(const Window &window, const char *name)
{
    auto *control = window.findChild<Kind *>(QString::fromLatin1(name));
    if (!control)
        qFatal("kolory has no %s", name);
    return *control;
}

QString Shown(const Window &window, const char *label)
{
    return Find<QLabel>(window, label).text();
}

// Clicks into the value field, deletes what it holds and types the text.
void TypeValue(const Window &window, const QString &text)
{
    auto &field = Find<QLineEdit>(window, "wartosc");
    QTest::mouseClick(&field, Qt::LeftButton);
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&field, Qt::Key_Backspace);
    QTest::keyClicks(&field, text);
}

// Right-clicks the control and chooses the entry in the menu that opens, as a user does.
QStringList ChooseFromMenu(QWidget &control, const QString &entry)
{
    QStringList entries;
    QTimer::singleShot(0, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction *action : menu->actions()) {
            entries << action->text() + u'\t' + action->shortcut().toString();
            if (action->text() == entry)
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        }
        if (menu->isVisible())
            menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), control.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&control, &event);
    return entries;
}

} // namespace

class KoloryWindowTest : public QObject
{
    Q_OBJECT

    // Opens kolory from the main menu's context menu.
    Window &openKolory()
    {
        ChooseFromMenu(Control(*LoadedWindow("ostrel"), "Command1"), QString::fromUtf8(ui::colourCodeEntry));
        Window *kolory = LoadedWindow("kolory");
        if (!kolory || !QTest::qWaitForWindowActive(kolory))
            qFatal("the main menu did not open kolory");
        return *kolory;
    }

private slots:
    void initTestCase()
    {
        QuietOffscreenRaise();
        QVERIFY2(StartProgram(), "a run in the Polish format reads ','");
    }
    void cleanup()
    {
        for (const char *kind : {"kolory", "oporniki", "Opornik2"})
            ui::UnloadWindow(kind);
        DiscardClosedWindows();
    }
    // The main menu goes too, so that nothing of the program outlives the application.
    void cleanupTestCase()
    {
        ui::UnloadWindow("ostrel");
        DiscardClosedWindows();
    }

    // From each window that offers it, by the shortcut with the focus on a control and by the context
    // menu; shown again, the open window comes to the front with what the user typed.
    SEPARATOR_FREE void openedByShortcutAndMenu_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("control"); // where the focus is, and where the right click goes
        for (const char *kind : {"oporniki", "Opornik2"})
            QTest::newRow(kind) << kind << "ZŁOTY";
        QTest::newRow("ostrel") << "ostrel"
                                << "Command17";
    }
    SEPARATOR_FREE void openedByShortcutAndMenu()
    {
        QFETCH(QString, kind);
        QFETCH(QString, control);
        Window &from = *ui::ShowWindow(kind.toStdString());
        QVERIFY(QTest::qWaitForWindowActive(&from));
        QWidget &focused = Control(from, control.toUtf8().constData());
        focused.setFocus();
        QTest::keyClick(&focused, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
        Window *kolory = LoadedWindow("kolory");
        QVERIFY(kolory && kolory->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(kolory));
        QCOMPARE(QApplication::focusWidget(), &Find<QLineEdit>(*kolory, "wartosc"));
        QCOMPARE(kolory->windowTitle(), QStringLiteral("Kod barwny opornika"));
        QTest::keyClicks(QApplication::focusWidget(), "4k7");

        from.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&from));
        const QStringList entries = ChooseFromMenu(focused, QString::fromUtf8(ui::colourCodeEntry));
        // the window's menu holds this entry, beside the others that the window offers
        QVERIFY2(entries.contains(QStringLiteral("Kod barwny z wartości…\tCtrl+Shift+B")),
                 qPrintable(entries.join(QLatin1Char('|'))));
        QCOMPARE(LoadedWindow("kolory"), kolory);
        QVERIFY(QTest::qWaitForWindowActive(kolory));
        QCOMPARE(Find<QLineEdit>(*kolory, "wartosc").text(), QStringLiteral("4k7"));
        int shown = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            shown += w->isVisible() && w->objectName() == QLatin1String("kolory") ? 1 : 0;
        QCOMPARE(shown, 1);
    }

    // The worked examples, typed as a user types them, with the tolerance it opens with (5 %, gold).
    void workedExamples_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("series"); // E6 … E192
        QTest::addColumn<QString>("fourBands");
        QTest::addColumn<QString>("fiveBands");
        QTest::newRow("4k7") << "4k7"
                             << QStringList{"4.7 kΩ (0 %)",      "4.7 kΩ (0 %)",      "4.7 kΩ (0 %)",
                                            "4.64 kΩ (−1.28 %)", "4.75 kΩ (+1.06 %)", "4.70 kΩ (0 %)"}
                             << "żółty, fioletowy, czerwony, złoty"
                             << "żółty, fioletowy, czarny, brązowy, złoty";
        QTest::newRow("0R47") << "0R47"
                              << QStringList{"0.47 Ω (0 %)",      "0.47 Ω (0 %)",      "0.47 Ω (0 %)",
                                             "0.464 Ω (−1.28 %)", "0.475 Ω (+1.06 %)", "0.470 Ω (0 %)"}
                              << "żółty, fioletowy, srebrny, złoty"
                              << "Nie da się zapisać pięcioma paskami: najmniej 1 Ω.";
        QTest::newRow("9.9") << "9.9"
                             << QStringList{"10 Ω (+1.01 %)",   "10 Ω (+1.01 %)",   "10 Ω (+1.01 %)",
                                            "10.0 Ω (+1.01 %)", "10.0 Ω (+1.01 %)", "9.88 Ω (−0.20 %)"}
                             << "biały, biały, złoty, złoty"
                             << "biały, biały, czarny, srebrny, złoty";
        QTest::newRow("12345") << "12345"
                               << QStringList{"10 kΩ (−19.0 %)",   "12 kΩ (−2.79 %)",   "12 kΩ (−2.79 %)",
                                              "12.1 kΩ (−1.98 %)", "12.4 kΩ (+0.45 %)", "12.3 kΩ (−0.36 %)"}
                               << "brązowy, czerwony, pomarańczowy, złoty"
                               << "brązowy, czerwony, pomarańczowy, czerwony, złoty";
        QTest::newRow("3.3") << "3.3"
                             << QStringList{"3.3 Ω (0 %)",      "3.3 Ω (0 %)",      "3.3 Ω (0 %)",
                                            "3.32 Ω (+0.61 %)", "3.32 Ω (+0.61 %)", "3.28 Ω (−0.61 %)"}
                             << "pomarańczowy, pomarańczowy, złoty, złoty"
                             << "pomarańczowy, pomarańczowy, czarny, srebrny, złoty";
    }
    void workedExamples()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, series);
        QFETCH(QString, fourBands);
        QFETCH(QString, fiveBands);
        Window &kolory = openKolory();
        TypeValue(kolory, Regional(typed));
        QCOMPARE(Shown(kolory, "komunikat"), QString());
        const char *names[] = {"E6", "E12", "E24", "E48", "E96", "E192"};
        for (int i = 0; i < series.size(); ++i)
            QCOMPARE(Shown(kolory, names[i]), Regional(series[i]));
        QCOMPARE(Shown(kolory, "paski4"), fourBands);
        QCOMPARE(Shown(kolory, "paski5"), fiveBands);
        // A drawing for each code that carries the value, with as many bands as the words name.
        for (const auto &[drawing, words] :
             {std::pair{"rysunek4", fourBands}, std::pair{"rysunek5", fiveBands}}) {
            const auto &shown = Find<ui::ResistorDrawing>(kolory, drawing);
            const bool carried = !words.startsWith(QStringLiteral("Nie da się"));
            QCOMPARE(shown.isVisible(), carried);
            if (carried)
                QCOMPARE(qsizetype(shown.bands().size()), words.count(u',') + 1);
        }
    }

    // A wrong value: the message under the field, no results, nothing to copy; corrected, the results
    // come back at once.
    void aWrongValueIsToldAndShowsNoResult()
    {
        Window &kolory = openKolory();
        TypeValue(kolory, Regional("4.7k7"));
        QCOMPARE(Shown(kolory, "komunikat"),
                 Regional("Litera R, K, M albo G stoi w miejscu przecinka: wpisz 4k7 albo 4.7k") + u'.');
        QCOMPARE(Shown(kolory, "E6"), QString());
        QCOMPARE(Shown(kolory, "paski4"), QString());
        QVERIFY(!Find<ui::ResistorDrawing>(kolory, "rysunek4").isVisible());
        QVERIFY(!Find<QPushButton>(kolory, "kopiuj").isEnabled());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QCOMPARE(Shown(kolory, "komunikat"), QString());
        QCOMPARE(Shown(kolory, "E6"), Regional("4.7 kΩ (0 %)"));
    }

    // The tolerance chosen with the keyboard changes the last band; "Kopiuj" puts the results on the
    // clipboard.
    void toleranceAndCopy()
    {
        Window &kolory = openKolory();
        TypeValue(kolory, "4K7");
        auto &tolerance = Find<QComboBox>(kolory, "tolerancja");
        QCOMPARE(tolerance.currentText(), QStringLiteral("±5 %"));
        tolerance.setFocus();
        QTest::keyClick(&tolerance, Qt::Key_Down); // 2 %
        QTest::keyClick(&tolerance, Qt::Key_Down); // 1 %
        QCOMPARE(tolerance.currentText(), QStringLiteral("±1 %"));
        QCOMPARE(Shown(kolory, "paski4"), QStringLiteral("żółty, fioletowy, czerwony, brązowy"));
        QTest::mouseClick(&Find<QPushButton>(kolory, "kopiuj"), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), Regional("Opór: 4.7 kΩ (4K7), tolerancja ±1 %\n"
                                                                "E6: 4.7 kΩ (0 %)\n"
                                                                "E12: 4.7 kΩ (0 %)\n"
                                                                "E24: 4.7 kΩ (0 %)\n"
                                                                "E48: 4.64 kΩ (−1.28 %)\n"
                                                                "E96: 4.75 kΩ (+1.06 %)\n"
                                                                "E192: 4.70 kΩ (0 %)\n"
                                                                "Cztery paski: żółty, fioletowy, czerwony, "
                                                                "brązowy\n"
                                                                "Pięć pasków: żółty, fioletowy, czarny, "
                                                                "brązowy, brązowy\n"));
        QCOMPARE(Shown(kolory, "komunikat"), QStringLiteral("Skopiowano wyniki do schowka."));
    }

    // What a screen reader hears: the fields by their names, each result with its title, a drawing as a
    // picture described by its colours; Tab goes through the fields and the button.
    SEPARATOR_FREE void namesAndTabOrder()
    {
        Window &kolory = openKolory();
        TypeValue(kolory, "12345");
        const auto name = [&](const char *control) {
            return QAccessible::queryAccessibleInterface(&Control(kolory, control))->text(QAccessible::Name);
        };
        QCOMPARE(name("wartosc"), QStringLiteral("Opór"));
        // The choice says what it holds; its caption labels it.
        QAccessibleInterface *tolerance =
            QAccessible::queryAccessibleInterface(&Control(kolory, "tolerancja"));
        const auto labels = tolerance->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.front().first->text(QAccessible::Name), QStringLiteral("Tolerancja:"));
        QCOMPARE(name("E12"), Regional("E12: 12 kΩ (−2.79 %)"));
        QCOMPARE(name("paski4"), QStringLiteral("Cztery paski: brązowy, czerwony, pomarańczowy, złoty"));
        QAccessibleInterface *drawing = QAccessible::queryAccessibleInterface(&Control(kolory, "rysunek5"));
        QCOMPARE(drawing->role(), QAccessible::Graphic);
        QCOMPARE(drawing->text(QAccessible::Name), QStringLiteral("Rysunek: pięć pasków"));
        QCOMPARE(drawing->text(QAccessible::Description),
                 QStringLiteral("brązowy, czerwony, pomarańczowy, czerwony, złoty"));

        Control(kolory, "wartosc").setFocus();
        QCOMPARE(TabThrough(3), (QStringList{"wartosc", "tolerancja", "kopiuj", "wartosc"}));
    }
};

WINDOW_TEST_MAIN(KoloryWindowTest)
#include "kolory_window_test.moc"
