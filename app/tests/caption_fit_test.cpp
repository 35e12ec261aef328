#include "app/window_kinds.h"
#include "ui/toolkit.h"
#include "ui/window.h"
#include "ui/window_registry.h"

#include <QApplication>
#include <QFontInfo>
#include <QStyleOptionButton>
#include <QTest>

#include <memory>

using namespace ui;

// No caption of a button, and none of a label that holds one line only, is wider than its control, in any
// window of the program: the stand-in for the design font must not clip what the designs fit.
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
        QCOMPARE(QFontInfo(QFontOf(fonts::bold825)).family(), QString::fromLatin1(SansFamily));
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
