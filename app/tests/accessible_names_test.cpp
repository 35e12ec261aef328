#include "app/window_kinds.h"
#include "ui/controls/command_button.h"
#include "ui/controls/picture_box.h"
#include "ui/controls/scroll_bar.h"
#include "ui/controls/text_box.h"
#include "ui/toolkit/toolkit.h"
#include "ui/toolkit/window.h"
#include "ui/toolkit/window_registry.h"

#include <QAccessible>
#include <QApplication>
#include <QMap>
#include <QTest>

#include <memory>

using namespace ui;

// What a screen reader hears: every box, swatch, scroll bar and button of every window is found in the
// window's accessibility tree under a name of its own, in Polish: a box by the caption that labels it, a
// swatch by its colour and its column, a button by its caption unless its design names it; no two alike.
class AccessibleNamesTest : public QObject
{
    Q_OBJECT

    // The kinds of control that a user reads or works with; labels, lines and shapes only decorate.
    static const char *KindOf(QWidget *control)
    {
        if (qobject_cast<TextBox *>(control))
            return "text box";
        if (qobject_cast<CommandButton *>(control))
            return "button";
        if (qobject_cast<PictureBox *>(control))
            return "picture box";
        if (qobject_cast<ScrollBar *>(control))
            return "scroll bar";
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        InitialiseToolkit(*qApp);
        app::RegisterWindowKinds();
    }

    void everyControlHasAPolishName_data()
    {
        QTest::addColumn<QString>("kind");
        for (const std::string &kind : RegisteredWindowKinds())
            QTest::newRow(kind.c_str()) << QString::fromStdString(kind);
    }
    void everyControlHasAPolishName()
    {
        QFETCH(QString, kind);
        std::unique_ptr<Window> window(CreateWindow(kind.toStdString()));
        QVERIFY(window);
        window->show();
        QAccessibleInterface *windowNode = QAccessible::queryAccessibleInterface(window.get());
        QVERIFY(windowNode);

        QStringList unnamed;
        QMap<QString, QString> namesTaken; // a name in lower case, and the control that has it
        QStringList sameNames;
        for (QWidget *control : window->controls()) {
            const char *controlKind = KindOf(control);
            // Hidden controls (the position carriers, the point marks) are not in the tree.
            if (!controlKind || control->isHidden())
                continue;
            QAccessibleInterface *node = QAccessible::queryAccessibleInterface(control);
            QVERIFY(node);
            QCOMPARE(node->parent() ? node->parent()->object() : nullptr,
                     static_cast<QObject *>(window.get()));
            QVERIFY(windowNode->indexOfChild(node) >= 0);
            const QString name = node->text(QAccessible::Name).trimmed();
            // A control says the name its design gives it; a button without one says its caption.
            const auto *button = qobject_cast<CommandButton *>(control);
            const QString wanted = button && control->accessibleName().isEmpty()
                                       ? button->text().trimmed()
                                       : control->accessibleName().trimmed();
            if (name.isEmpty() || name != wanted)
                unnamed << QStringLiteral("%1 %2").arg(QString::fromLatin1(controlKind),
                                                       control->objectName());
            // No two controls sound alike: the black swatches of the digit columns say their columns.
            const QString heard = name.toLower();
            if (namesTaken.contains(heard))
                sameNames << namesTaken[heard] + QStringLiteral(" and ") + control->objectName();
            namesTaken.insert(heard, control->objectName());
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
        QVERIFY2(sameNames.isEmpty(), qPrintable(sameNames.join(", ")));
    }

    // The captions the windows show are the names: the box of the core's cross-section in trafos.
    void boxesAreNamedByTheirCaptions()
    {
        std::unique_ptr<Window> window(CreateWindow("trafos"));
        QVERIFY(window);
        QAccessibleInterface *node =
            QAccessible::queryAccessibleInterface(window->findChild<QWidget *>("wynik"));
        QVERIFY(node);
        QCOMPARE(node->text(QAccessible::Name),
                 QStringLiteral("Podaj przekrój rdzenia posiadanego transformatora"));
        QCOMPARE(node->role(), QAccessible::EditableText);
        node = QAccessible::queryAccessibleInterface(window->findChild<QWidget *>("Command1"));
        QVERIFY(node);
        QCOMPARE(node->text(QAccessible::Name).trimmed(), QStringLiteral("Oblicz"));
    }
};

QTEST_MAIN(AccessibleNamesTest)
#include "accessible_names_test.moc"
