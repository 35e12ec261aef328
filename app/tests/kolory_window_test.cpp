#include "app/window_kinds.h"
#include "format_runs.h"
#include "quiet_offscreen.h"
#include "ui/shared/checked_field.h"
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
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(&field, c.toLatin1());
        else // beyond ASCII, the key event that a Polish or Greek keyboard sends
            QTest::sendKeyEvent(QTest::Click, &field, Qt::Key(c.toUpper().unicode()), QString(c),
                                Qt::NoModifier);
    }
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

    // The worked examples, typed as a user types them, with the tolerances it opens with (5 % gold on four
    // bands, 1 % brown on five).
    void workedExamples_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("series"); // E6 … E192
        QTest::addColumn<QString>("fourBands");
        QTest::addColumn<QString>("fiveBands");
        QTest::newRow("4k7") << "4k7"
                             << QStringList{"4.7 kΩ (0 %)",      "4.7 kΩ (0 %)",      "4.7 kΩ (0 %)",
                                            "4.64 kΩ (−1.28 %)", "4.75 kΩ (+1.06 %)", "4.70 kΩ (0 %)"}
                             << "żółty, fioletowy, czerwony, złoty (±5 %)"
                             << "żółty, fioletowy, czarny, brązowy, brązowy (±1 %)";
        QTest::newRow("0R47") << "0R47"
                              << QStringList{"0.47 Ω (0 %)",      "0.47 Ω (0 %)",      "0.47 Ω (0 %)",
                                             "0.464 Ω (−1.28 %)", "0.475 Ω (+1.06 %)", "0.470 Ω (0 %)"}
                              << "żółty, fioletowy, srebrny, złoty (±5 %)"
                              << "Wartość poniżej zakresu kodu barwnego: pięcioma paskami da się zapisać "
                                 "najmniej 1 Ω.";
        QTest::newRow("9.9") << "9.9"
                             << QStringList{"10 Ω (+1.01 %)",   "10 Ω (+1.01 %)",   "10 Ω (+1.01 %)",
                                            "10.0 Ω (+1.01 %)", "10.0 Ω (+1.01 %)", "9.88 Ω (−0.20 %)"}
                             << "biały, biały, złoty, złoty (±5 %)"
                             << "biały, biały, czarny, srebrny, brązowy (±1 %)";
        QTest::newRow("12345") << "12345"
                               << QStringList{"10 kΩ (−19.0 %)",   "12 kΩ (−2.79 %)",   "12 kΩ (−2.79 %)",
                                              "12.1 kΩ (−1.98 %)", "12.4 kΩ (+0.45 %)", "12.3 kΩ (−0.36 %)"}
                               << "brązowy, czerwony, pomarańczowy, złoty (±5 %)"
                               << "brązowy, czerwony, pomarańczowy, czerwony, brązowy (±1 %)";
        // a current-sense resistor: milli, read below the range of both codes
        QTest::newRow("10 mΩ") << "10 mΩ" << QStringList{"0.010 Ω (0 %)",  "0.010 Ω (0 %)",  "0.010 Ω (0 %)",
                                                         "0.0100 Ω (0 %)", "0.0100 Ω (0 %)", "0.0100 Ω (0 %)"}
                               << "Wartość poniżej zakresu kodu barwnego: czterema paskami da się zapisać "
                                  "najmniej 0.1 Ω."
                               << "Wartość poniżej zakresu kodu barwnego: pięcioma paskami da się zapisać "
                                  "najmniej 1 Ω.";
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
        // The words' figures in the user's format, a sentence's full stop kept.
        const auto words = [](QString text) {
            const bool sentence = text.endsWith(u'.');
            if (sentence)
                text.chop(1);
            return Regional(text) + (sentence ? QStringLiteral(".") : QString());
        };
        QCOMPARE(Shown(kolory, "paski4"), words(fourBands));
        QCOMPARE(Shown(kolory, "paski5"), words(fiveBands));
        // A drawing for each code that carries the value, with as many bands as the words name.
        for (const auto &[drawing, shownWords] :
             {std::pair{"rysunek4", fourBands}, std::pair{"rysunek5", fiveBands}}) {
            const auto &shown = Find<ui::ResistorDrawing>(kolory, drawing);
            const bool carried = !shownWords.startsWith(QStringLiteral("Wartość"));
            QCOMPARE(shown.isVisible(), carried);
            if (carried)
                QCOMPARE(qsizetype(shown.bands().size()), shownWords.count(u',') + 1);
        }
    }

    // A wrong value: the field framed in red with the reason as its tooltip, the message under it, no
    // results, nothing to copy; corrected, the frame goes and the results come back at once. An empty field
    // is not framed: the message is a hint.
    void aWrongValueIsFramedAndShowsNoResult()
    {
        Window &kolory = openKolory();
        auto &field = Find<ui::CheckedField>(kolory, "wartosc");
        QCOMPARE(field.problem(), QString());
        QVERIFY(Shown(kolory, "komunikat").startsWith(QStringLiteral("Wpisz opór")));
        const QImage unframed = field.grab().toImage();

        TypeValue(kolory, Regional("4.7k7"));
        const QString message =
            Regional("Litera R, K, M albo G stoi w miejscu przecinka: wpisz 4k7 albo 4.7k") + u'.';
        QCOMPARE(Shown(kolory, "komunikat"), message);
        QCOMPARE(field.problem(), message);
        QCOMPARE(field.toolTip(), message);
        QCOMPARE(QAccessible::queryAccessibleInterface(&field)->text(QAccessible::Description), message);
        // the frame: the field's corner turns red
        const QImage framed = field.grab().toImage();
        const QPoint corner(framed.width() / 2, static_cast<int>(field.devicePixelRatioF()));
        QCOMPARE(framed.pixelColor(corner).rgb() & 0xFFFFFFu, ui::problemFrameColour);
        QVERIFY(unframed.pixelColor(corner).rgb() != framed.pixelColor(corner).rgb());
        QCOMPARE(Shown(kolory, "E6"), QString());
        QCOMPARE(Shown(kolory, "paski4"), QString());
        QVERIFY(!Find<ui::ResistorDrawing>(kolory, "rysunek4").isVisible());
        QVERIFY(!Find<QPushButton>(kolory, "kopiuj").isEnabled());

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QCOMPARE(Shown(kolory, "komunikat"), QString());
        QCOMPARE(field.problem(), QString());
        QCOMPARE(field.toolTip(), QString());
        QCOMPARE(Shown(kolory, "E6"), Regional("4.7 kΩ (0 %)"));
    }

    // Each code has its own tolerance, chosen with the keyboard; every choice of five bands draws five
    // bands. "Kopiuj" puts the results on the clipboard, each code with its tolerance.
    void tolerancesAndCopy()
    {
        Window &kolory = openKolory();
        TypeValue(kolory, "4K7");
        auto &four = Find<QComboBox>(kolory, "tolerancja4");
        auto &five = Find<QComboBox>(kolory, "tolerancja5");
        QCOMPARE(four.currentText(), QStringLiteral("±5 %"));
        QCOMPARE(five.currentText(), QStringLiteral("±1 %"));
        QCOMPARE(Shown(kolory, "paski5"),
                 QStringLiteral("żółty, fioletowy, czarny, brązowy, brązowy (±1 %)"));

        four.setFocus();
        QTest::keyClick(&four, Qt::Key_Up); // 10 %
        QTest::keyClick(&four, Qt::Key_Up); // 20 %, no band
        QCOMPARE(four.currentText(), QStringLiteral("±20 % (bez paska)"));
        QCOMPARE(Shown(kolory, "paski4"),
                 QStringLiteral("żółty, fioletowy, czerwony (±20 %, bez paska tolerancji)"));
        QCOMPARE(Find<ui::ResistorDrawing>(kolory, "rysunek4").bands().size(), std::size_t{3});
        QCOMPARE(five.currentText(), QStringLiteral("±1 %")); // the other code keeps its own

        const auto &drawing = Find<ui::ResistorDrawing>(kolory, "rysunek5");
        for (int i = 0; i < five.count(); ++i) {
            five.setCurrentIndex(i);
            QVERIFY2(drawing.bands().size() == 5, qPrintable(five.currentText()));
            QVERIFY2(Shown(kolory, "paski5").endsWith(u'(' + five.currentText() + u')'),
                     qPrintable(Shown(kolory, "paski5")));
        }
        QCOMPARE(five.currentText(), Regional("±0.05 %"));
        QCOMPARE(drawing.bands().back(), core::BandColour::Grey);

        QTest::mouseClick(&Find<QPushButton>(kolory, "kopiuj"), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), Regional("Opór: 4.7 kΩ (4K7)\n"
                                                                "E6: 4.7 kΩ (0 %)\n"
                                                                "E12: 4.7 kΩ (0 %)\n"
                                                                "E24: 4.7 kΩ (0 %)\n"
                                                                "E48: 4.64 kΩ (−1.28 %)\n"
                                                                "E96: 4.75 kΩ (+1.06 %)\n"
                                                                "E192: 4.70 kΩ (0 %)\n"
                                                                "Cztery paski: żółty, fioletowy, czerwony "
                                                                "(±20 %, bez paska tolerancji)\n"
                                                                "Pięć pasków: żółty, fioletowy, czarny, "
                                                                "brązowy, szary (±0.05 %)\n"));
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
        // Each choice says what it holds; its caption labels it.
        for (const auto &[choice, caption] : {std::pair{"tolerancja4", "Tolerancja (4 paski):"},
                                              std::pair{"tolerancja5", "Tolerancja (5 pasków):"}}) {
            QAccessibleInterface *tolerance = QAccessible::queryAccessibleInterface(&Control(kolory, choice));
            const auto labels = tolerance->relations(QAccessible::Label);
            QCOMPARE(labels.size(), 1);
            QCOMPARE(labels.front().first->text(QAccessible::Name), QString::fromUtf8(caption));
        }
        QCOMPARE(name("E12"), Regional("E12: 12 kΩ (−2.79 %)"));
        QCOMPARE(name("paski4"),
                 QStringLiteral("Cztery paski: brązowy, czerwony, pomarańczowy, złoty (±5 %)"));
        QAccessibleInterface *drawing = QAccessible::queryAccessibleInterface(&Control(kolory, "rysunek5"));
        QCOMPARE(drawing->role(), QAccessible::Graphic);
        QCOMPARE(drawing->text(QAccessible::Name), QStringLiteral("Rysunek: pięć pasków"));
        QCOMPARE(drawing->text(QAccessible::Description),
                 QStringLiteral("brązowy, czerwony, pomarańczowy, czerwony, brązowy (±1 %)"));

        Control(kolory, "wartosc").setFocus();
        QCOMPARE(TabThrough(4), (QStringList{"wartosc", "tolerancja4", "tolerancja5", "kopiuj", "wartosc"}));
    }
};

WINDOW_TEST_MAIN(KoloryWindowTest)
#include "kolory_window_test.moc"
