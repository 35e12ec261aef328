#include "core/anode_supply_texts.h"
#include "format_runs.h"
#include "quiet_offscreen.h"
#include "ui/shared/checked_field.h"
#include "ui/shared/window_menu.h"
#include "ui/windows/karta.h"
#include "ui/windows/zasilacz.h"
#include "ui/windows/zasilacz_plot.h"
#include "window_driving.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>
#include <optional>

using namespace driving;
using ui::LoadedWindow;
using ui::Window;

namespace {

// A figure as the window shows it, in the user's format.
std::optional<double> Figure(QString text)
{
    bool ok = false;
    const double value = text.replace(Separator(), QLatin1Char('.')).toDouble(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

// Right-clicks the widget at the point and chooses the entry in the menu that opens, as a user does; gives
// the entries the menu held.
QStringList ChooseFromMenu(QWidget &target, QPoint at, const QString &entry)
{
    QStringList entries;
    QTimer::singleShot(0, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction *action : menu->actions()) {
            entries << action->text();
            if (action->text() == entry)
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        }
        if (menu->isVisible())
            menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, target.mapToGlobal(at));
    QApplication::sendEvent(&target, &event);
    return entries;
}

// The filter of a supply that never settles, so that its simulation runs the whole minute it is bounded by:
// 0.1 F charged through 1 kΩ.
const std::vector<core::FilterRowTexts> neverSteady{{"kondensator", "", "", "1", "", "", ""},
                                                    {"opornik", "1000", "", "100000", "", "", ""}};

} // namespace

// The anode supply zasilacz, opened as a user opens it (the main menu's shortcut, trafos' and karta's context
// menus), its simulation waited for as the user waits for the figures, in the user's regional format.
class ZasilaczWindowTest : public QObject
{
    Q_OBJECT

    ui::Zasilacz &supply() const
    {
        auto *window = qobject_cast<ui::Zasilacz *>(LoadedWindow("zasilacz"));
        if (!window)
            qFatal("zasilacz is not open");
        return *window;
    }
    template <class Kind = QWidget> Kind &find(const char *name) const
    {
        auto *w = supply().findChild<Kind *>(QString::fromLatin1(name));
        if (!w)
            qFatal("zasilacz has no %s", name);
        return *w;
    }
    ui::CheckedField &field(const char *name) const { return find<ui::CheckedField>(name); }
    QAbstractItemModel &filter() const { return *find<QTableView>("filtr").model(); }

    // The figures' table, as the user reads it: the value on the line of that name.
    QString shown(const QString &name) const
    {
        const QAbstractItemModel &model = *find<QTableView>("wyniki").model();
        for (int r = 0; r < model.rowCount(); ++r)
            if (model.index(r, 0).data().toString() == name)
                return model.index(r, 1).data().toString();
        return {};
    }
    int shownLines() const { return find<QTableView>("wyniki").model()->rowCount(); }

    // Waits for the simulation of what stands in the window.
    bool settled() const
    {
        QElapsedTimer waited;
        waited.start();
        while (supply().computing() && waited.elapsed() < 30000)
            QTest::qWait(10);
        return !supply().computing();
    }

    void openFromMainMenu()
    {
        Window &menu = *LoadedWindow("ostrel");
        menu.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&menu));
        QTest::keyClick(&menu.button("Command1"), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(LoadedWindow("zasilacz"));
        QVERIFY(QTest::qWaitForWindowActive(&supply()));
        QVERIFY(settled());
    }

    // Clicks into a field, deletes what it holds and types the text.
    void typeIntoField(const char *name, const QString &text)
    {
        QLineEdit &target = field(name);
        QTest::mouseClick(&target, Qt::LeftButton);
        QTest::keyClick(&target, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&target, Qt::Key_Backspace);
        QTest::keyClicks(&target, text);
    }

    void setCell(int row, int column, const QString &text)
    {
        QVERIFY(filter().setData(filter().index(row, column), text, Qt::EditRole));
    }

    // Within the tolerance, relative or absolute, whichever is larger.
    void expectFigure(const QString &name, double expected, double relative, double absolute = 0)
    {
        const auto value = Figure(shown(name));
        QVERIFY2(value, qPrintable(name + QStringLiteral(": nothing shown")));
        QVERIFY2(std::fabs(*value - expected) <= std::max(std::fabs(expected) * relative, absolute),
                 qPrintable(QStringLiteral("%1: %2, expected %3").arg(name).arg(*value).arg(expected)));
    }

    // The winding sheet opened from trafos with a high-tension secondary of 250 V on a core of 12 cm².
    Window &openSheetFromTrafos()
    {
        Click(*LoadedWindow("ostrel"), "Command1");
        Window &trafos = *LoadedWindow("trafos");
        if (!QTest::qWaitForWindowActive(&trafos))
            qFatal("trafos does not open");
        TypeInto(trafos, "wynik", "12");
        TypeInto(trafos, "Text5", "250");
        Click(trafos, "Command1");
        trafos.textBox("Text5").setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
        Window *karta = LoadedWindow("karta");
        if (!karta || !QTest::qWaitForWindowActive(karta))
            qFatal("karta does not open");
        return *karta;
    }

private slots:
    void initTestCase()
    {
        QuietOffscreenRaise();
        QVERIFY2(StartProgram(), "a run in the Polish format reads ','");
    }
    void cleanup()
    {
        for (const char *kind : {"zasilacz", "karta", "trafos"})
            ui::UnloadWindow(kind);
        DiscardClosedWindows();
    }
    void cleanupTestCase()
    {
        ui::UnloadWindow("ostrel");
        DiscardClosedWindows();
    }

    // Worked example A, opened from the main menu: each figure within the tolerance the simulation keeps
    // against a reference of 1 µs steps.
    void exampleAFromTheMainMenu()
    {
        openFromMainMenu();
        QCOMPARE(supply().windowTitle(), QStringLiteral("Zasilacz anodowy"));
        QCOMPARE(field("napiecie").text(), QStringLiteral("700"));
        QCOMPARE(find<QComboBox>("uklad").currentText(), QStringLiteral("dwupołówkowy z odczepem"));
        QCOMPARE(find<QComboBox>("prostownik").currentText(), QStringLiteral("własna lampa"));
        QVERIFY(field("spadek").isVisible());
        QVERIFY(!find("doKarty").isVisible());

        expectFigure(QStringLiteral("Węzeł 1: napięcie stałe [V]"), 421.2, 0.005);
        expectFigure(QStringLiteral("Węzeł 1: tętnienia p-p [V]"), 26.44, 0.03, 0.05);
        expectFigure(QStringLiteral("Węzeł 2: napięcie stałe [V]"), 406.2, 0.005);
        expectFigure(QStringLiteral("Węzeł 2: tętnienia p-p [V]"), 7.32, 0.03, 0.05);
        for (const QString &anode : {QStringLiteral("A1: "), QStringLiteral("A2: ")}) {
            expectFigure(anode + QStringLiteral("prąd szczytowy [A]"), 0.684, 0.05);
            expectFigure(anode + QStringLiteral("prąd skuteczny [A]"), 0.2011, 0.02);
            expectFigure(anode + QStringLiteral("napięcie wsteczne [V]"), 925.7, 0.005);
        }
        expectFigure(QStringLiteral("A1: prąd przy włączeniu [A]"), 6.82, 0.05);
        expectFigure(QStringLiteral("Prąd skuteczny połowy uzwojenia [A]"), 0.2011, 0.02);
        expectFigure(QStringLiteral("Moc pozorna [VA]"), 140.8, 0.02);
        expectFigure(QStringLiteral("Czas ustalania [s]"), 0.3, 0.5);
        QCOMPARE(find<QLabel>("ostrzezenia").text(), QString());
    }

    // Opened again from the main menu, the one window is filled with the example anew; from trafos, with
    // the secondary that the winding sheet would have, as a bridge of silicon diodes into 47 µF.
    void openingAgainRefillsTheOneWindow()
    {
        openFromMainMenu();
        ui::Zasilacz *first = &supply();
        typeIntoField("napiecie", "500");
        openFromMainMenu();
        QCOMPARE(&supply(), first);
        QCOMPARE(field("napiecie").text(), QStringLiteral("700"));

        Window &karta = openSheetFromTrafos();
        const core::WindingSheet sheet = static_cast<ui::Karta &>(karta).sheet();
        Window &trafos = *LoadedWindow("trafos");
        trafos.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&trafos));
        trafos.textBox("wynik").setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(&supply(), first);
        QVERIFY(sheet.windings.at(1).openVoltage);
        QVERIFY(std::fabs(Figure(field("napiecie").text()).value_or(-1) - *sheet.windings[1].openVoltage) <=
                *sheet.windings[1].openVoltage * 5e-4);
        QVERIFY(!field("oporUzwojenia").text().isEmpty());
        QVERIFY(!field("oporPierwotnego").text().isEmpty());
        QCOMPARE(find<QComboBox>("uklad").currentText(), QStringLiteral("mostek Graetza"));
        QCOMPARE(find<QComboBox>("prostownik").currentText(), QStringLiteral("dioda krzemowa"));
        QVERIFY(!field("spadek").isVisible());
        QCOMPARE(filter().rowCount(), 1);
        QCOMPARE(filter().index(0, 0).data().toString(), QStringLiteral("kondensator"));
        QCOMPARE(Figure(filter().index(0, 3).data().toString()).value_or(-1), 47.0);
        QVERIFY(Figure(filter().index(0, 6).data().toString()).value_or(-1) > 0);
        QVERIFY(settled());
        QVERIFY(Figure(shown(QStringLiteral("Węzeł 1: napięcie stałe [V]"))).value_or(0) > 250);
    }

    // From a secondary's row of the winding sheet: that row's open voltage, resistance and the primary's
    // resistance referred to it; "Do karty" writes the winding's RMS current into the row, and the sheet
    // chooses its wire for it.
    void fromAWindingOfTheSheetAndBack()
    {
        auto &karta = static_cast<ui::Karta &>(openSheetFromTrafos());
        auto &windings = *karta.findChild<QTableView *>(QStringLiteral("uzwojenia"));
        karta.findChild<QTableView *>(QStringLiteral("uzwojenia"))
            ->model()
            ->setData(windings.model()->index(1, 4), Regional("0.05"), Qt::EditRole);
        const core::WindingSheet before = karta.sheet();
        const core::WindingFigures &primary = before.windings.at(0);
        const core::WindingFigures &secondary = before.windings.at(1);
        QVERIFY(primary.resistance && primary.turns && secondary.resistance && secondary.turns &&
                secondary.openVoltage && secondary.wire);

        // The primary's row offers no supply; the secondary's does.
        const QString entry = QStringLiteral("Zasilacz z tego uzwojenia…");
        const auto cell = [&](int row) {
            return windings.visualRect(windings.model()->index(row, 0)).center();
        };
        QVERIFY(!ChooseFromMenu(*windings.viewport(), cell(0), entry).contains(entry));
        QVERIFY(!LoadedWindow("zasilacz"));
        QVERIFY(ChooseFromMenu(*windings.viewport(), cell(1), entry).contains(entry));
        QVERIFY(LoadedWindow("zasilacz"));
        const double ratio = double(*secondary.turns) / double(*primary.turns);
        const std::pair<const char *, double> handedOver[] = {
            {"napiecie", *secondary.openVoltage},
            {"oporUzwojenia", *secondary.resistance},
            {"oporPierwotnego", *primary.resistance * ratio * ratio},
        };
        for (const auto &[name, expected] : handedOver) {
            const auto value = Figure(field(name).text());
            QVERIFY2(value && std::fabs(*value - expected) <= expected * 5e-4,
                     qPrintable(
                         QStringLiteral("%1: %2, the sheet %3").arg(name, field(name).text()).arg(expected)));
        }
        QCOMPARE(Figure(filter().index(0, 6).data().toString()).value_or(-1), 50.0);

        QVERIFY(settled());
        auto &toSheet = find<QPushButton>("doKarty");
        QVERIFY(toSheet.isVisible() && toSheet.isEnabled());
        const QString rms = shown(QStringLiteral("Prąd skuteczny uzwojenia [A]"));
        QVERIFY(Figure(rms).value_or(0) > 0.075); // a capacitor input draws well above its DC current
        QTest::mouseClick(&toSheet, Qt::LeftButton);
        QCOMPARE(windings.model()->index(1, 4).data().toString(), rms);
        QCOMPARE(karta.texts().uzwojenia[1].current, rms.toStdString());
        QVERIFY(karta.sheet().windings[1].wire);
        QVERIFY(karta.sheet().windings[1].wire->row > secondary.wire->row); // a thicker wire
        QVERIFY(find<QLabel>("stan").text().contains(rms));

        // Without the sheet, "Do karty" says so instead.
        ui::UnloadWindow("karta");
        DiscardClosedWindows();
        QTest::mouseClick(&toSheet, Qt::LeftButton);
        QVERIFY(find<QLabel>("stan").text().startsWith(QStringLiteral("Karta nawijania nie ma")));
    }

    // A field or a filter cell that cannot be used: a red frame and the reason; the figures, the plot and
    // "Kopiuj" go until it is put right.
    void badInputIsFramedAndEmptiesTheFigures()
    {
        openFromMainMenu();
        ui::CheckedField &voltage = field("napiecie");
        typeIntoField("napiecie", "7OO");
        QVERIFY(!voltage.problem().isEmpty());
        QCOMPARE(voltage.toolTip(), voltage.problem());
        QVERIFY(voltage.grab().toImage().pixelColor(1, voltage.height() / 2) == QColor(0xD0, 0, 0));
        QCOMPARE(shownLines(), 0);
        QVERIFY(!find<QPushButton>("kopiuj").isEnabled());
        QVERIFY(!supply().computing());
        QVERIFY(!find<QLabel>("ostrzezenia").text().isEmpty());
        QCOMPARE(find<ui::SupplyPlot>("wykres").shown().times.size(), std::size_t(0));

        typeIntoField("napiecie", "700");
        QVERIFY(voltage.problem().isEmpty());
        QVERIFY(settled());
        QVERIFY(shownLines() > 0);

        setCell(1, 3, QStringLiteral("dużo"));
        const QModelIndex capacitor = filter().index(1, 3);
        QVERIFY(!capacitor.data(Qt::ToolTipRole).toString().isEmpty());
        QCOMPARE(shownLines(), 0);
        setCell(1, 3, Regional("47.0"));
        QVERIFY(capacitor.data(Qt::ToolTipRole).isNull());
        QVERIFY(settled());
        expectFigure(QStringLiteral("Węzeł 2: napięcie stałe [V]"), 406.2, 0.005);
    }

    // The filter: cells typed from the first key, elements chosen by name, sections added up to four and
    // removed down to one; the schematic follows.
    void filterTableAndSchematic()
    {
        openFromMainMenu();
        QTableView &table = find<QTableView>("filtr");
        QStringList headers;
        for (int c = 0; c < filter().columnCount(); ++c)
            headers << filter().headerData(c, Qt::Horizontal).toString();
        QCOMPARE(headers, (QStringList{"Element", "R [Ω]", "L [H]", "C [µF]", "ESR [Ω]", "Obciążenie [Ω]",
                                       "Pobór [mA]"}));
        QWidget &schematic = find("schemat");
        const QImage before = schematic.grab().toImage();

        table.setFocus();
        table.setCurrentIndex(filter().index(0, 3));
        for (const char key : {'2', '2'}) // each key to whatever has the focus, as the keyboard sends it
            QTest::keyClick(QApplication::focusWidget(), key);
        QCOMPARE(filter().index(0, 3).data().toString(), QStringLiteral("22"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(schematic.grab().toImage() != before);

        QVERIFY(!filter().setData(filter().index(0, 0), QStringLiteral("opornik"), Qt::EditRole));
        QVERIFY(filter().setData(filter().index(1, 0), QStringLiteral("dławik"), Qt::EditRole));
        QCOMPARE(filter().index(1, 0).data().toString(), QStringLiteral("dławik"));

        auto &add = find<QPushButton>("dodajSekcje");
        auto &remove = find<QPushButton>("usunSekcje");
        QTest::mouseClick(&add, Qt::LeftButton);
        QTest::mouseClick(&add, Qt::LeftButton);
        QCOMPARE(filter().rowCount(), 4);
        // each after the chosen section, which was the first
        QStringList elements;
        for (int r = 0; r < 4; ++r)
            elements << filter().index(r, 0).data().toString();
        QCOMPARE(elements, (QStringList{"kondensator", "opornik", "opornik", "dławik"}));
        QVERIFY(!add.isEnabled());
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(&remove, Qt::LeftButton);
        QCOMPARE(filter().rowCount(), 1);
        QVERIFY(!remove.isEnabled());
        QVERIFY(settled());
        QVERIFY(!shown(QStringLiteral("Węzeł 1: napięcie stałe [V]")).isEmpty());
        QVERIFY(shown(QStringLiteral("Węzeł 2: napięcie stałe [V]")).isEmpty());
    }

    // The plot's readout under the mouse, in either view: the time and each curve, with units.
    void plotReadsOutUnderTheMouse()
    {
        openFromMainMenu();
        auto &plot = find<ui::SupplyPlot>("wykres");
        QVERIFY(!plot.shown().times.empty());
        const QPoint middle = plot.rect().center();
        QTest::mouseMove(&plot, middle);
        QTRY_VERIFY(!plot.readout().isEmpty());
        QVERIFY2(plot.readout().contains(QStringLiteral(" ms")) &&
                     plot.readout().contains(QStringLiteral("U2 = ")),
                 qPrintable(plot.readout()));
        QTest::mouseClick(&find<QRadioButton>("ostatnieOkresy"), Qt::LeftButton);
        QCOMPARE(plot.view(), ui::PlotView::LastTwoPeriods);
        QTest::mouseMove(&plot, middle + QPoint(1, 0));
        QTRY_VERIFY(plot.readout().contains(QStringLiteral("I = ")));
        QVERIFY(plot.readout().endsWith(QStringLiteral(" A")));
    }

    // "Kopiuj": nodes, anodes and the winding as tab-separated lines.
    void copyGivesTheFigures()
    {
        openFromMainMenu();
        QTest::mouseClick(&find<QPushButton>("kopiuj"), Qt::LeftButton);
        const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.value(0), QStringLiteral("Węzeł\tNapięcie stałe [V]\tTętnienia p-p [V]"));
        const QStringList node2 = lines.value(2).split(QLatin1Char('\t'));
        QCOMPARE(node2.value(0), QStringLiteral("2"));
        QVERIFY(std::fabs(Figure(node2.value(1)).value_or(0) - 406.2) <= 406.2 * 0.005);
        QCOMPARE(lines.value(3), QString());
        QVERIFY(lines.value(4).startsWith(QStringLiteral("Element\tPrąd szczytowy [A]")));
        QVERIFY(lines.value(5).startsWith(QStringLiteral("A1\t")));
        QVERIFY(lines.value(6).startsWith(QStringLiteral("A2\t")));
        QVERIFY(lines.value(8).startsWith(QStringLiteral("Prąd skuteczny uzwojenia [A]\t")));
        QCOMPARE(lines.value(8).split(QLatin1Char('\t')).value(1),
                 shown(QStringLiteral("Prąd skuteczny połowy uzwojenia [A]")));
    }

    // "Zapisz PDF…": the file named in the standard dialog, ".pdf" added by it, holds the supply as text.
    void pdfHoldsTheSupply()
    {
        openFromMainMenu();
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("zasilacz"));
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                if (!name)
                    return;
                if (dialog->selectedFiles().value(0) != file + QStringLiteral(".pdf")) {
                    name->setText(file);
                    return;
                }
                answer.stop();
                QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            }
        });
        answer.start(20);
        QTest::mouseClick(&find<QPushButton>("zapiszPdf"), Qt::LeftButton);
        QFile pdf(file + QStringLiteral(".pdf"));
        QVERIFY2(pdf.open(QIODevice::ReadOnly),
                 qPrintable(pdf.fileName() + QLatin1Char(' ') + pdf.errorString()));
        QVERIFY(pdf.read(5) == "%PDF-");
#ifdef Q_OS_WIN
        QSKIP("the text of the page is read with Debian's pdftotext, on Linux");
#endif
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"),
                        {QStringLiteral("-layout"), pdf.fileName(), QStringLiteral("-")});
        QVERIFY2(pdftotext.waitForFinished(30000) && pdftotext.exitCode() == 0,
                 "pdftotext (Debian's poppler-utils) reads the file");
        const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
        QStringList expected{QStringLiteral("Zasilacz anodowy"),
                             QStringLiteral("własna lampa"),
                             QStringLiteral("32 µF"),
                             QStringLiteral("U [V]"),
                             QStringLiteral("I [A]"),
                             QStringLiteral("Węzeł 2: napięcie stałe [V]"),
                             QStringLiteral("A1: prąd szczytowy [A]")};
        expected << shown(QStringLiteral("Węzeł 1: napięcie stałe [V]"))
                 << shown(QStringLiteral("Prąd skuteczny połowy uzwojenia [A]"));
        for (const QString &figure : expected)
            QVERIFY2(text.contains(figure), qPrintable(figure));
    }

    // A supply whose simulation runs long: the window keeps taking keys and says it is working; a newer edit
    // abandons the run for its own, and only its figures show; closing the window in the middle of a run is
    // safe.
    void longRunDoesNotBlockTyping()
    {
        openFromMainMenu();
        auto &status = find<QLabel>("stan");
        for (std::size_t row = 0; row < 2; ++row)
            for (std::size_t c = 0; c < 7; ++c)
                setCell(int(row), int(c), QString::fromUtf8(neverSteady[row][c]));
        QVERIFY(supply().computing());
        QTRY_VERIFY(status.text().startsWith(QStringLiteral("Obliczanie…")));
        typeIntoField("kat", "45");
        QCOMPARE(field("kat").text(), QStringLiteral("45"));
        QVERIFY(supply().computing());

        // Back to the example's filter: its figures come, not the long run's.
        typeIntoField("kat", "90");
        setCell(0, 3, QStringLiteral("32"));
        setCell(1, 1, QStringLiteral("100"));
        setCell(1, 3, QStringLiteral("47"));
        setCell(1, 6, QStringLiteral("150"));
        QVERIFY(settled());
        QCOMPARE(status.text(), QString());
        expectFigure(QStringLiteral("Węzeł 2: napięcie stałe [V]"), 406.2, 0.005);

        setCell(1, 3, QStringLiteral("100000"));
        setCell(1, 6, QString());
        QVERIFY(supply().computing());
        ui::UnloadWindow("zasilacz");
        DiscardClosedWindows();
        QVERIFY(!LoadedWindow("zasilacz"));
    }

    // Every field and list says what it is; the Tab key follows the layout; the window can be resized.
    SEPARATOR_FREE void keyboardAndScreenReaders()
    {
        openFromMainMenu();
        for (QWidget *w : supply().findChildren<QWidget *>())
            if ((qobject_cast<QLineEdit *>(w) && w->parent() != find<QTableView>("filtr").viewport()) ||
                qobject_cast<QComboBox *>(w) || qobject_cast<QTableView *>(w))
                QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
        field("napiecie").setFocus();
        QCOMPARE(TabThrough(12), (QStringList{"napiecie", "oporUzwojenia", "oporPierwotnego", "rozproszenie",
                                              "czestotliwosc", "kat", "uklad", "prostownik", "spadek",
                                              "przyPradzie", "filtr", "dodajSekcje", "usunSekcje"}));
        QVERIFY(supply().minimumWidth() < supply().maximumWidth());
        // Valves go with the half-wave and centre-tapped circuits only.
        auto &circuit = find<QComboBox>("uklad");
        auto &rectifier = find<QComboBox>("prostownik");
        const auto enabled = [](QComboBox &list, int entry) {
            return list.model()->flags(list.model()->index(entry, 0)).testFlag(Qt::ItemIsEnabled);
        };
        QVERIFY(!enabled(circuit, 2));
        rectifier.setCurrentIndex(0);
        QVERIFY(enabled(circuit, 2));
        circuit.setCurrentIndex(2);
        QVERIFY(!enabled(rectifier, 1) && !enabled(rectifier, rectifier.count() - 1));
        QVERIFY(enabled(rectifier, 0));
    }
};

WINDOW_TEST_MAIN(ZasilaczWindowTest)
#include "zasilacz_window_test.moc"
