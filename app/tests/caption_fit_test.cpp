#include "app/window_kinds.h"
#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/toolkit.h"
#include "ui/toolkit/window.h"
#include "ui/toolkit/window_registry.h"

#include <QApplication>
#include <QFontInfo>
#include <QStyleOptionButton>
#include <QTest>

#include <memory>
#include <optional>

using namespace ui;

// No caption of a button, and none of a label that holds one line only, is wider than its control, in any
// window of the program: the stand-in for the design font must not clip what the designs fit. CTest runs
// this at the scale factors 1, 1.25, 1.5 and 2 (QT_SCALE_FACTOR): the rule holds at each, and every control
// keeps its design place in the window.
class CaptionFitTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        InitialiseToolkit(*qApp);
        app::RegisterWindowKinds();
    }

    void designFontIsInstalled()
    {
        const QString drawn = QFontInfo(QFontOf(fonts::bold825)).family();
        QVERIFY2(DesignFamilies().contains(drawn), qPrintable(drawn));
    }

    // The scale asked for is the one the windows are drawn at.
    void scaleIsApplied()
    {
        const double wanted = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                                  ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                                  : 1.0;
        std::unique_ptr<Window> window(CreateWindow(RegisteredWindowKinds().front()));
        QVERIFY(window);
        window->show();
        QCOMPARE(window->devicePixelRatioF(), wanted);
        const QPixmap picture = window->grab();
        QCOMPARE(picture.deviceIndependentSize().toSize(), window->size());
    }

    void controlsKeepTheirPlaces_data() { captionsFit_data(); }
    void controlsKeepTheirPlaces()
    {
        QFETCH(QString, kind);
        std::unique_ptr<Window> window(CreateWindow(kind.toStdString()));
        QVERIFY(window);
        window->show();
        QStringList moved;
        for (const ControlDesign &row : window->design().controls) {
            auto *control = window->findChild<QWidget *>(QString::fromStdString(row.name));
            QVERIFY2(control, row.name.c_str());
            const QRect designed = DesignedArea(row);
            if (control->geometry() != designed)
                moved << QString::fromStdString(row.name);
            else if (!window->rect().intersects(control->geometry()) && control->isVisibleTo(window.get()))
                moved << QString::fromStdString(row.name) + QStringLiteral(" (outside)");
        }
        QVERIFY2(moved.isEmpty(), qPrintable(moved.join(", ")));
    }

    void captionsFit_data()
    {
        QTest::addColumn<QString>("kind");
        for (const std::string &kind : RegisteredWindowKinds())
            QTest::newRow(kind.c_str()) << QString::fromStdString(kind);
    }
    void captionsFit()
    {
        QFETCH(QString, kind);
        std::unique_ptr<Window> window(CreateWindow(kind.toStdString()));
        QVERIFY(window);
        QStringList clipped;
        for (QWidget *control : window->controls()) {
            if (auto *button = qobject_cast<CommandButton *>(control)) {
                QStyleOptionButton option;
                option.initFrom(button);
                option.text = button->text();
                const int room =
                    button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
                const int width = button->fontMetrics().horizontalAdvance(button->text());
                if (width > room)
                    clipped << QStringLiteral("%1 (%2 > %3)").arg(button->objectName()).arg(width).arg(room);
            } else if (auto *label = qobject_cast<Label *>(control)) {
                const QFontMetrics metrics = label->fontMetrics();
                const bool oneLine = label->height() < metrics.lineSpacing() + metrics.ascent();
                // Blanks at the end of a caption are not drawn and never wrap it to a second line.
                QString caption = label->text();
                while (caption.endsWith(QLatin1Char(' ')))
                    caption.chop(1);
                const int width = metrics.horizontalAdvance(caption);
                if (oneLine && width > label->contentsRect().width())
                    clipped << QStringLiteral("%1 (%2 > %3)")
                                   .arg(label->objectName())
                                   .arg(width)
                                   .arg(label->width());
            }
        }
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(", ")));
    }
};

QTEST_MAIN(CaptionFitTest)
#include "caption_fit_test.moc"
