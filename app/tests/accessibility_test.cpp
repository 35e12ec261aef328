#include "quiet_offscreen.h"
#include "window_driving.h"

#include "core/wire_table.h"
#include "ui/controls/graphic.h"
#include "ui/toolkit/automatic_drag.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QScrollBar>
#include <QSignalSpy>

#include <memory>

using namespace driving;

// What a screen reader finds in the windows through Qt's accessibility interfaces: frames for the windows,
// no decorative lines and shapes, labels tied to the boxes they name, swatches that can be pressed, result
// boxes that refuse writing as they refuse typing, and a wire table slider that says where it stands.
namespace {

QAccessibleInterface *Node(QObject *object)
{
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(object);
    if (!node)
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return node;
}

QAccessibleInterface *Node(const ui::Window &window, const char *control)
{
    return Node(&Control(window, control));
}

// The objects that stand in the given relation to a node.
QStringList Related(QAccessibleInterface *node, QAccessible::Relation relation)
{
    QStringList names;
    for (const auto &[other, kind] : node->relations(relation))
        names << other->object()->objectName();
    return names;
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ui::Window> open(const char *kind)
    {
        std::unique_ptr<ui::Window> window(ui::CreateWindow(kind));
        if (!window)
            qFatal("no window %s", kind);
        window->show();
        return window;
    }

private slots:
    void initTestCase()
    {
        QuietOffscreenRaise();
        QVERIFY(StartProgram());
    }

    void cleanup() { DiscardClosedWindows(); }

    void everyWindowIsAFrameWithoutDecorations_data()
    {
        QTest::addColumn<QString>("kind");
        for (const std::string &kind : ui::RegisteredWindowKinds())
            QTest::newRow(kind.c_str()) << QString::fromStdString(kind);
    }
    void everyWindowIsAFrameWithoutDecorations()
    {
        QFETCH(QString, kind);
        const auto window = open(qPrintable(kind));
        QAccessibleInterface *node = Node(window.get());
        QCOMPARE(node->role(), QAccessible::Window);
        QCOMPARE(node->text(QAccessible::Name), window->windowTitle());
        int controls = 0;
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface *child = node->child(i);
            QVERIFY(child);
            QVERIFY2(!qobject_cast<ui::Graphic *>(child->object()),
                     qPrintable(child->object()->objectName()));
            QCOMPARE(node->indexOfChild(child), i);
            QCOMPARE(child->parent()->object(), window.get());
            ++controls;
        }
        QCOMPARE(controls, int(window->controls().size()));
        // A line is still known to the tree by its parent, but never listed under it.
        for (QObject *child : window->children()) {
            if (qobject_cast<ui::Graphic *>(child))
                QCOMPARE(node->indexOfChild(Node(child)), -1);
        }
    }

    // A box and the label that names it know each other: the box is labelled by the label, the label labels
    // the box.
    void labelsNameTheirBoxes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("label");
        QTest::newRow("trafos core") << "trafos"
                                     << "wynik"
                                     << "Label1";
        QTest::newRow("trafos primary turns") << "trafos"
                                              << "Text4"
                                              << "Label11";
        QTest::newRow("Form1 power") << "Form1"
                                     << "moc"
                                     << "Label1";
        QTest::newRow("Form1 ratio") << "Form1"
                                     << "Text4"
                                     << "Przekladnia";
        QTest::newRow("Nomogram load turns") << "Nomogram"
                                             << "Text3"
                                             << "Label2(0)";
        QTest::newRow("suwak current") << "suwak"
                                       << "Text3"
                                       << "Label3";
        QTest::newRow("oporniki reading") << "oporniki"
                                          << "Text1"
                                          << "Label1";
        QTest::newRow("Opornik2 reading") << "Opornik2"
                                          << "Text1"
                                          << "Label1";
    }
    void labelsNameTheirBoxes()
    {
        QFETCH(QString, kind);
        QFETCH(QString, box);
        QFETCH(QString, label);
        const auto window = open(qPrintable(kind));
        QCOMPARE(Related(Node(*window, qPrintable(box)), QAccessible::Label), QStringList{label});
        QCOMPARE(Related(Node(*window, qPrintable(label)), QAccessible::Labelled), QStringList{box});
    }

    // A locked box refuses a text that assistive technology writes, as it refuses typing; an unlocked box
    // takes it.
    void lockedBoxesRefuseWriting_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("locked");
        QTest::newRow("primary turns") << "Text4" << true;
        QTest::newRow("secondary turns") << "Text2" << true;
        QTest::newRow("core") << "wynik" << false;
    }
    void lockedBoxesRefuseWriting()
    {
        QFETCH(QString, box);
        QFETCH(bool, locked);
        const auto window = open("trafos");
        const QByteArray boxName = box.toUtf8();
        const char *name = boxName.constData();
        window->setText(name, "1092");
        QAccessibleInterface *node = Node(*window, name);
        QCOMPARE(bool(node->state().readOnly), locked);
        QCOMPARE(bool(node->state().editable), !locked);
        QCOMPARE(node->text(QAccessible::Value), QStringLiteral("1092"));
        QCOMPARE(node->textInterface() ? node->textInterface()->text(0, 4) : QString(),
                 QStringLiteral("1092"));

        QString afterwards = QStringLiteral("1092");
        if (QAccessibleEditableTextInterface *editable = node->editableTextInterface()) {
            editable->insertText(0, QStringLiteral("5"));
            editable->deleteText(1, 2);
            editable->replaceText(0, 1, QStringLiteral("7"));
            afterwards = QStringLiteral("7092");
        }
        QCOMPARE(Text(*window, name), locked ? QStringLiteral("1092") : afterwards);
        node->setText(QAccessible::Value, QStringLiteral("42"));
        QCOMPARE(Text(*window, name), locked ? QStringLiteral("1092") : QStringLiteral("42"));
        QCOMPARE(node->editableTextInterface() == nullptr, locked);
    }

    // A swatch is pressed through its Press action as by a click: the reading and the band follow.
    void swatchesArePressed_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("swatch");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("reading");
        QTest::newRow("oporniki black second digit") << "oporniki"
                                                     << "b2"
                                                     << "czarny, druga cyfra"
                                                     << "Text2"
                                                     << "0";
        QTest::newRow("oporniki red multiplier") << "oporniki"
                                                 << "c33"
                                                 << "czerwony, mnożnik"
                                                 << "Text33"
                                                 << "00 omów";
        QTest::newRow("Opornik2 white third digit") << "Opornik2"
                                                    << "w3"
                                                    << "biały, trzecia cyfra"
                                                    << "Text3"
                                                    << "9";
        QTest::newRow("Opornik2 brown first digit") << "Opornik2"
                                                    << "br1"
                                                    << "brązowy, pierwsza cyfra"
                                                    << "Text1"
                                                    << "1";
    }
    void swatchesArePressed()
    {
        QFETCH(QString, kind);
        QFETCH(QString, swatch);
        QFETCH(QString, name);
        QFETCH(QString, box);
        QFETCH(QString, reading);
        const auto window = open(qPrintable(kind));
        QAccessibleInterface *node = Node(*window, qPrintable(swatch));
        QCOMPARE(node->text(QAccessible::Name), name);
        QCOMPARE(node->role(), QAccessible::Button);
        QAccessibleActionInterface *actions = node->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames().value(0), QAccessibleActionInterface::pressAction());
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::setFocusAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(Text(*window, qPrintable(box)).trimmed(), reading);
    }

    // The transformer picture of the wire table is a picture, not something to press, however many listen to
    // its clicks: only a Click that its window binds makes a picture box a button.
    void picturesWithoutClickAreGraphics()
    {
        const auto window = open("suwak");
        QSignalSpy clicks(&window->pictureBox("Picture1"), &ui::PictureBox::clicked);
        QAccessibleInterface *node = Node(*window, "Picture1");
        QCOMPARE(node->role(), QAccessible::Graphic);
        QVERIFY(!node->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }

    // A locked box is read-only to assistive technology from the moment it is made, before its text is
    // written and whenever it is first asked.
    void lockedBoxIsReadOnlyFromTheStart()
    {
        ui::TextBox box(nullptr, ui::TextBox::Typing::Locked);
        QAccessibleInterface *node = Node(&box);
        box.setText(QStringLiteral("1092"));
        QVERIFY(node->state().readOnly);
        QVERIFY(!node->editableTextInterface());
        QVERIFY(node->textInterface());
        QCOMPARE(node->text(QAccessible::Value), QStringLiteral("1092"));
    }

    // The outline that a drag moves over the window is no control of it.
    void dragOutlineIsNoControl()
    {
        const auto window = open("Opornik2");
        auto &box = window->textBox("Text1");
        QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(window->drag().isActive());
        QAccessibleInterface *node = Node(window.get());
        QCOMPARE(node->childCount(), int(window->controls().size()));
        for (int i = 0; i < node->childCount(); ++i)
            QVERIFY(node->child(i)->object() != window->drag().outline());
        QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(5, 5));
    }

    // Every character of a locked box that shows is found where it shows: aligned as the box says, and
    // scrolled with a text longer than the box, whose start then lies out of sight.
    void lockedBoxPlacesItsCharactersWhereTheyShow_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("scrolled");
        QTest::newRow("left, scrolled")
            << int(Qt::AlignLeft) << "22,3606797749979 / 22,3606797749979" << true;
        QTest::newRow("left") << int(Qt::AlignLeft) << "1092" << false;
        QTest::newRow("centred") << int(Qt::AlignHCenter) << "0,25" << false;
        QTest::newRow("right") << int(Qt::AlignRight) << "470 omów" << false;
    }
    void lockedBoxPlacesItsCharactersWhereTheyShow()
    {
        QFETCH(int, alignment);
        QFETCH(QString, text);
        QFETCH(bool, scrolled);
        ui::TextBox box(nullptr, ui::TextBox::Typing::Locked);
        box.setAlignment(Qt::Alignment(alignment) | Qt::AlignVCenter);
        box.setText(text);
        box.setFixedSize(80, 24);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.setCursorPosition(int(text.size()));
        QAccessibleTextInterface *characters = Node(&box)->textInterface();
        const QRect shown(box.mapToGlobal(QPoint(0, 0)), box.size());
        QCOMPARE(shown.contains(characters->characterRect(0).center()), !scrolled);
        QVERIFY(shown.contains(characters->characterRect(int(text.size()) - 1).center()));
        for (int offset = 0; offset < text.size(); ++offset) {
            const QRect place = characters->characterRect(offset);
            if (!shown.contains(place.center()))
                continue;
            // of a character that the box's edge cuts, the part that shows
            const QRect showing = place & shown;
            const QPoint leftQuarter(showing.left() + showing.width() / 4, showing.center().y());
            QCOMPARE(characters->offsetAtPoint(leftQuarter), offset);
        }
    }

    // The slider is known as a position in the table; its description gives the diameter it shows, in the
    // user's format, after every step.
    void wireTableSliderSaysItsDiameter()
    {
        const auto window = open("suwak");
        auto &slider = window->scrollBar("VScroll1");
        QAccessibleInterface *node = Node(&slider);
        QCOMPARE(node->text(QAccessible::Name), QStringLiteral("Pozycja w tabeli drutów"));
        QCOMPARE(node->text(QAccessible::Description), QStringLiteral("średnica drutu 0,08 mm"));
        for (int position : {2, 3}) {
            slider.setFocus();
            QTest::keyClick(&slider, Qt::Key_Down);
            QCOMPARE(slider.value(), position);
            const auto &row = core::WireTable.at(static_cast<std::size_t>(position - 1));
            const QString diameter =
                QString::fromStdString(core::TextOfSingle(row.diameter, Separator().toLatin1()));
            QCOMPARE(Text(*window, "Text2"), diameter);
            QCOMPARE(node->text(QAccessible::Description),
                     QStringLiteral("średnica drutu %1 mm").arg(diameter));
        }
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
