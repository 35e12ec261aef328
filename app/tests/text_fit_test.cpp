#include "quiet_offscreen.h"
#include "ui/shared/window_menu.h"
#include "window_driving.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

#include <climits>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <vector>

using namespace driving;
using ui::LoadedWindow;
using ui::Window;

// No text of a window of our own is clipped: every visible label, button, choice (its current text beside
// its arrow), field, group box title, table header section and table cell shows the whole of its text in
// its place, in each state in which the window shows its longest texts. A cell that the table elides with
// "…" counts as whole when its tooltip holds the whole text. CTest runs this at the scale factors 1, 1.25,
// 1.5 and 2, for the window named by OWN_WINDOW (all of them where it is not set).
namespace {

// A text as drawn where '&' marks a mnemonic: the marks left out, "&&" drawn as "&".
QString WithoutMnemonics(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

QString NameOf(const QWidget &w)
{
    return w.objectName().isEmpty() ? QString::fromLatin1(w.metaObject()->className()) : w.objectName();
}

QString Clip(const QString &where, const QString &text, QSize need, QSize room)
{
    return QStringLiteral("%1 \"%2\" (%3×%4 in %5×%6)")
        .arg(where, text)
        .arg(need.width())
        .arg(need.height())
        .arg(room.width())
        .arg(room.height());
}

bool Exceeds(QSize need, QSize room)
{
    return need.width() > room.width() || need.height() > room.height();
}

// What the widget's own text needs, against the room it has; nothing for a text that fits.
class TextFit
{
public:
    QStringList clipped;

    void check(QWidget &w)
    {
        if (auto *label = qobject_cast<QLabel *>(&w))
            checkLabel(*label);
        else if (auto *button = qobject_cast<QAbstractButton *>(&w))
            checkButton(*button);
        else if (auto *choice = qobject_cast<QComboBox *>(&w))
            checkChoice(*choice);
        else if (auto *field = qobject_cast<QLineEdit *>(&w))
            checkField(*field);
        else if (auto *box = qobject_cast<QGroupBox *>(&w))
            checkGroupBox(*box);
        else if (auto *table = qobject_cast<QTableView *>(&w))
            checkTable(*table);
        checkInsideWindow(w);
    }

private:
    void checkLabel(const QLabel &label)
    {
        if (label.text().isEmpty())
            return;
        QRect room =
            label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
        room.setWidth(room.width() - std::max(label.indent(), 0));
        QSize need;
        const bool rich = label.textFormat() == Qt::RichText ||
                          (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
        if (rich) {
            QTextDocument document;
            document.setDocumentMargin(0);
            document.setDefaultFont(label.font());
            document.setHtml(label.text());
            if (label.wordWrap())
                document.setTextWidth(room.width());
            need = QSize(static_cast<int>(std::ceil(document.idealWidth())),
                         static_cast<int>(std::ceil(document.size().height())));
        } else {
            const int flags = Qt::AlignLeft | Qt::AlignTop | (label.wordWrap() ? Qt::TextWordWrap : 0) |
                              (label.buddy() ? Qt::TextShowMnemonic : 0);
            need = label.fontMetrics()
                       .boundingRect(QRect(0, 0, room.width(), INT_MAX / 4), flags, label.text())
                       .size();
        }
        if (Exceeds(need, room.size()))
            clipped << Clip(NameOf(label), label.text(), need, room.size());
    }

    void checkButton(const QAbstractButton &button)
    {
        const QString text = WithoutMnemonics(button.text());
        if (text.isEmpty())
            return;
        QStyleOptionButton option;
        option.initFrom(&button);
        option.text = button.text();
        option.icon = button.icon();
        option.iconSize = button.iconSize();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<const QCheckBox *>(&button))
            contents = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<const QRadioButton *>(&button))
            contents = QStyle::SE_RadioButtonContents;
        else if (!qobject_cast<const QPushButton *>(&button)) {
            // A tool button: its size as its style asks for it.
            if (Exceeds(button.sizeHint(), button.size()))
                clipped << Clip(NameOf(button), text, button.sizeHint(), button.size());
            return;
        }
        const QRect room = button.style()->subElementRect(contents, &option, &button);
        const int icon = button.icon().isNull() ? 0 : button.iconSize().width() + 4;
        const QSize need(button.fontMetrics().horizontalAdvance(text) + icon, button.fontMetrics().height());
        if (Exceeds(need, room.size()))
            clipped << Clip(NameOf(button), text, need, room.size());
    }

    // The current text beside the arrow, as the style draws a choice's label.
    void checkChoice(const QComboBox &choice)
    {
        if (choice.isEditable() || choice.currentText().isEmpty())
            return; // an editable choice shows its text in a field of its own
        QStyleOptionComboBox option;
        option.initFrom(&choice);
        option.editable = false;
        option.frame = choice.hasFrame();
        option.currentText = choice.currentText();
        option.currentIcon = choice.itemIcon(choice.currentIndex());
        option.iconSize = choice.iconSize();
        option.subControls = QStyle::SC_All;
        QRect room = choice.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                    QStyle::SC_ComboBoxEditField, &choice);
        room.adjust(1, 0, -1, 0);
        if (!option.currentIcon.isNull())
            room.setLeft(room.left() + option.iconSize.width() + 4);
        const QSize need(choice.fontMetrics().horizontalAdvance(choice.currentText()),
                         choice.fontMetrics().height());
        if (Exceeds(need, room.size()))
            clipped << Clip(NameOf(choice), choice.currentText(), need, room.size());
    }

    // The text, or the placeholder while there is none, within the field's text area, as QLineEdit lays
    // it out: its contents less its text margins and its own 2 pixels a side, and room for the cursor.
    void checkField(const QLineEdit &field)
    {
        const QString text = field.text().isEmpty() ? field.placeholderText() : field.displayText();
        if (text.isEmpty())
            return;
        QStyleOptionFrame option;
        option.initFrom(&field);
        option.lineWidth =
            field.hasFrame() ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field) : 0;
        option.midLineWidth = 0;
        option.state |= QStyle::State_Sunken;
        const QRect contents = field.style()->subElementRect(QStyle::SE_LineEditContents, &option, &field);
        const QRect room = contents.marginsRemoved(field.textMargins()).adjusted(2, 0, -2, 0);
        const QFontMetrics metrics = field.fontMetrics();
        const QSize need(metrics.horizontalAdvance(text) + 1 + std::max(0, -metrics.minLeftBearing()) +
                             std::max(0, -metrics.minRightBearing()),
                         metrics.height());
        if (Exceeds(need, room.size()))
            clipped << Clip(NameOf(field), text, need, room.size());
    }

    void checkGroupBox(const QGroupBox &box)
    {
        if (box.title().isEmpty())
            return;
        QStyleOptionGroupBox option;
        option.initFrom(&box);
        option.text = box.title();
        option.lineWidth = 1;
        option.midLineWidth = 0;
        option.textAlignment = box.alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel |
                             (box.isCheckable() ? QStyle::SC_GroupBoxCheckBox : QStyle::SC_None);
        option.features = box.isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
        const QRect title =
            box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
        const int need = title.left() + box.fontMetrics().horizontalAdvance(WithoutMnemonics(box.title()));
        if (need > box.width())
            clipped << Clip(NameOf(box) + QStringLiteral(" title"), box.title(), {need, title.height()},
                            box.size());
    }

    void checkTable(const QTableView &table)
    {
        const QAbstractItemModel *model = table.model();
        if (!model)
            return;
        for (const QHeaderView *header : {table.horizontalHeader(), table.verticalHeader()})
            if (header->isVisible())
                checkHeader(table, *header);
        for (int row = 0; row < model->rowCount(); ++row) {
            if (table.isRowHidden(row))
                continue;
            for (int column = 0; column < model->columnCount(); ++column) {
                const QModelIndex index = model->index(row, column);
                if (!table.isColumnHidden(column) && !table.indexWidget(index) &&
                    !table.isPersistentEditorOpen(index))
                    checkCell(table, index);
            }
        }
    }

    // A section's size as the header computes it from its contents (its text in bold, as a highlighted
    // section draws it).
    void checkHeader(const QTableView &table, const QHeaderView &header)
    {
        const QAbstractItemModel &model = *table.model();
        for (int section = 0; section < header.count(); ++section) {
            if (header.isSectionHidden(section))
                continue;
            const QString text = model.headerData(section, header.orientation()).toString();
            if (text.isEmpty())
                continue;
            QStyleOptionHeader option;
            option.initFrom(&header);
            option.section = section;
            option.orientation = header.orientation();
            option.text = text;
            const QVariant alignment = model.headerData(section, header.orientation(), Qt::TextAlignmentRole);
            option.textAlignment =
                alignment.isValid() ? Qt::Alignment(alignment.toInt()) : header.defaultAlignment();
            const QVariant ownFont = model.headerData(section, header.orientation(), Qt::FontRole);
            QFont font = ownFont.canConvert<QFont>() ? ownFont.value<QFont>() : header.font();
            font.setBold(true);
            option.fontMetrics = QFontMetrics(font);
            const QSize need =
                header.style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), &header);
            const QSize room = header.orientation() == Qt::Horizontal
                                   ? QSize(header.sectionSize(section), header.height())
                                   : QSize(header.width(), header.sectionSize(section));
            const QString tip = model.headerData(section, header.orientation(), Qt::ToolTipRole).toString();
            if (Exceeds(need, room) && !tip.contains(text))
                clipped << Clip(NameOf(table) + QStringLiteral(" header %1").arg(section), text, need, room);
        }
    }

    // A cell's size as its delegate asks for it, wrapped at the cell's width where the table wraps.
    void checkCell(const QTableView &table, const QModelIndex &index)
    {
        const QString text = index.data().toString();
        if (text.isEmpty())
            return;
        QStyleOptionViewItem option;
        option.initFrom(table.viewport());
        option.widget = &table;
        option.font = table.font();
        option.fontMetrics = table.fontMetrics();
        option.rect = table.visualRect(index);
        option.textElideMode = table.textElideMode();
        option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        option.decorationAlignment = Qt::AlignCenter;
        option.decorationPosition = QStyleOptionViewItem::Left;
        const int iconSize = table.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &table);
        option.decorationSize = table.iconSize().isValid() ? table.iconSize() : QSize(iconSize, iconSize);
        if (table.wordWrap())
            option.features |= QStyleOptionViewItem::WrapText;
        const QSize need = table.itemDelegateForIndex(index)->sizeHint(option, index);
        const QSize room = option.rect.size();
        const bool elidedWithTip =
            table.textElideMode() != Qt::ElideNone && index.data(Qt::ToolTipRole).toString().contains(text);
        if (Exceeds(need, room) && !elidedWithTip)
            clipped << Clip(NameOf(table) +
                                QStringLiteral(" cell %1,%2").arg(index.row()).arg(index.column()),
                            text, need, room);
    }

    // A widget cut by the edge of its window hides its text too (but for what a scroll area scrolls).
    void checkInsideWindow(const QWidget &w)
    {
        for (const QWidget *p = w.parentWidget(); p; p = p->parentWidget())
            if (auto *area = qobject_cast<const QAbstractScrollArea *>(p);
                area && area->viewport()->isAncestorOf(&w))
                return;
        const QWidget &window = *w.window();
        const QRect place(w.mapTo(&window, QPoint(0, 0)), w.size());
        if (!window.rect().contains(place))
            clipped << QStringLiteral("%1 beyond the window (%2,%3 %4×%5 in %6×%7)")
                           .arg(NameOf(w))
                           .arg(place.x())
                           .arg(place.y())
                           .arg(place.width())
                           .arg(place.height())
                           .arg(window.width())
                           .arg(window.height());
    }
};

// A state of a window in which it shows some of its longest texts, reached as a user reaches it.
struct WindowState
{
    const char *name;
    std::function<Window &()> reach;
};

Window &Shown(const char *kind)
{
    Window *window = ui::ShowWindow(kind);
    if (!window || !QTest::qWaitForWindowExposed(window))
        qFatal("%s did not open", kind);
    return *window;
}

// The supply once its simulation has given its figures.
Window &Settled(Window &supply)
{
    if (!QTest::qWaitFor([&] { return !supply.property("computing").toBool(); }, 20000))
        qFatal("the supply did not give its figures");
    return supply;
}

template <class Kind> Kind &Find(const Window &window, const char *name)
{
    auto *found = window.findChild<Kind *>(QString::fromLatin1(name));
    if (!found)
        qFatal("%s has no %s", window.kind().c_str(), name);
    return *found;
}

// kolory with a value typed and each code's tolerance chosen (an index of its choice; -1: the last).
Window &KoloryWith(const QString &value, int fourBands, int fiveBands)
{
    Window &kolory = Shown("kolory");
    Find<QLineEdit>(kolory, "wartosc").setText(value);
    for (const auto &[name, index] :
         {std::pair{"tolerancja4", fourBands}, std::pair{"tolerancja5", fiveBands}}) {
        auto &choice = Find<QComboBox>(kolory, name);
        choice.setCurrentIndex(index < 0 ? choice.count() - 1 : index);
    }
    return kolory;
}

// The sheet as the mains calculator opens it with its typical request, by the shortcut.
Window &KartaFromTrafos()
{
    Click(*LoadedWindow("ostrel"), "Command1");
    Window &trafos = *LoadedWindow("trafos");
    if (!QTest::qWaitForWindowActive(&trafos))
        qFatal("trafos did not open");
    TypeInto(trafos, "wynik", QStringLiteral("10"));
    TypeInto(trafos, "Text5", Regional(QStringLiteral("6.3")));
    Click(trafos, "Command1");
    trafos.textBox("Text5").setFocus();
    QTest::keyClick(&trafos.textBox("Text5"), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    Window *karta = LoadedWindow("karta");
    if (!karta || !QTest::qWaitForWindowExposed(karta))
        qFatal("trafos did not open karta");
    return *karta;
}

// The sheet as the output transformer calculator opens it, with two primary halves, by its menu.
Window &KartaFromForm1()
{
    Click(*LoadedWindow("ostrel"), "Command11");
    Window &form1 = *LoadedWindow("Form1");
    if (!QTest::qWaitForWindowActive(&form1))
        qFatal("Form1 did not open");
    for (const auto &[box, text] :
         {std::pair{"moc", "36"}, {"ra", "4000"}, {"hertz", "40"}, {"om", "8"}, {"cm", "13"}})
        TypeInto(form1, box, QString::fromLatin1(text));
    Click(form1, "Command4");
    QTimer::singleShot(0, [] {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            for (QAction *action : popup->actions())
                if (action->text() == QString::fromUtf8(ui::windingSheetEntry))
                    action->trigger();
            popup->close();
        }
    });
    QWidget &label = Control(form1, "napis");
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(4, 4), label.mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(&label, &rightClick);
    Window *karta = LoadedWindow("karta");
    if (!karta || !QTest::qWaitForWindowExposed(karta))
        qFatal("Form1 did not open karta");
    return *karta;
}

int ColumnNamed(const QTableView &table, const QString &start)
{
    const QAbstractItemModel &model = *table.model();
    for (int column = 0; column < model.columnCount(); ++column)
        if (model.headerData(column, Qt::Horizontal).toString().startsWith(start))
            return column;
    qFatal("no column %s", qPrintable(start));
}

// The windows of our own, each with the states to look at.
std::vector<std::pair<const char *, std::vector<WindowState>>> OwnWindows()
{
    return {
        {"kolory",
         {
             {"as it opens", []() -> Window & { return Shown("kolory"); }},
             {"rounded, widest tolerances",
              []() -> Window & { return KoloryWith(Regional("12345,6"), 0, -1); }},
             {"below the codes", []() -> Window & { return KoloryWith(QStringLiteral("10 mΩ"), 2, 2); }},
             {"above four bands", []() -> Window & { return KoloryWith(QStringLiteral("999G"), 2, 2); }},
             {"a wrong value", []() -> Window & { return KoloryWith(Regional("4.7k7"), 2, 2); }},
             {"the zero-ohm link", []() -> Window & { return KoloryWith(QStringLiteral("0"), 2, 2); }},
         }},
        {"karta",
         {
             {"as it opens", []() -> Window & { return Shown("karta"); }},
             {"from trafos", KartaFromTrafos},
             {"from Form1", KartaFromForm1},
             {"a winding added",
              []() -> Window & {
                  Window &karta = KartaFromTrafos();
                  QTest::mouseClick(&Find<QPushButton>(karta, "dodaj"), Qt::LeftButton);
                  return karta;
              }},
             {"the wire chosen in its cell",
              []() -> Window & {
                  Window &karta = KartaFromTrafos();
                  auto &table = Find<QTableView>(karta, "uzwojenia");
                  table.setCurrentIndex(table.model()->index(0, ColumnNamed(table, QStringLiteral("Drut"))));
                  table.edit(table.currentIndex());
                  return karta;
              }},
         }},
        {"zasilacz",
         {
             {"example A simulated", []() -> Window & { return Settled(Shown("zasilacz")); }},
             {"a valve from the table",
              []() -> Window & {
                  Window &supply = Shown("zasilacz");
                  auto &rectifier = Find<QComboBox>(supply, "prostownik");
                  rectifier.setCurrentIndex(rectifier.findText(QStringLiteral("5U4GB")));
                  return Settled(supply);
              }},
         }},
    };
}

} // namespace

class TextFitTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QuietOffscreenRaise();
        QVERIFY2(StartProgram(), "a run in the Polish format reads ','");
    }
    void cleanup()
    {
        for (const auto &[kind, states] : OwnWindows())
            ui::UnloadWindow(kind);
        for (const char *kind : {"trafos", "Form1"})
            ui::UnloadWindow(kind);
        DiscardClosedWindows();
    }

    // The check itself, on a small fixture: each kind of control squeezed below its text is found, and
    // the same control given its room is not; a cell elided with its whole text as the tooltip counts as
    // whole.
    void findsEachKindOfClip()
    {
        QStandardItemModel model(1, 2);
        model.setHorizontalHeaderLabels({QStringLiteral("Zwojów w warstwie"), QStringLiteral("Uwagi")});
        model.setItem(0, 0, new QStandardItem(QStringLiteral("prąd z przepływu uzwojeń wtórnych")));
        auto *elided = new QStandardItem(QStringLiteral("prąd z przepływu uzwojeń wtórnych"));
        elided->setToolTip(elided->text());
        model.setItem(0, 1, elided);

        for (const bool squeezed : {true, false}) {
            QWidget window;
            auto *layout = new QVBoxLayout(&window);
            const QString text = QStringLiteral("Współczynnik wypełnienia miedzią");
            auto *label = new QLabel(text);
            auto *button = new QPushButton(text);
            auto *choice = new QComboBox;
            choice->addItem(text);
            auto *field = new QLineEdit(text);
            auto *box = new QGroupBox(text);
            (new QVBoxLayout(box))->addWidget(new QWidget);
            auto *table = new QTableView;
            table->setModel(&model);
            table->verticalHeader()->hide();
            for (QWidget *w : std::initializer_list<QWidget *>{label, button, choice, field, box, table}) {
                w->setObjectName(QString::fromLatin1(w->metaObject()->className()));
                layout->addWidget(w);
            }
            if (squeezed) {
                for (QWidget *w : std::initializer_list<QWidget *>{label, button, choice, field, box})
                    w->setFixedWidth(40);
                table->setColumnWidth(0, 40);
                table->setColumnWidth(1, 40);
            } else {
                table->resizeColumnsToContents();
                // the header's room, the cell elided with the whole text as its tooltip
                table->setColumnWidth(1, table->horizontalHeader()->sectionSizeHint(1));
                field->setMinimumWidth(field->fontMetrics().horizontalAdvance(text) + 20);
                table->setFixedWidth(table->horizontalHeader()->length() + 2 * table->frameWidth());
                window.resize(window.sizeHint());
            }
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            TextFit fit;
            for (QWidget *w : window.findChildren<QWidget *>())
                if (w->isVisible())
                    fit.check(*w);
            const QString found = fit.clipped.join(QStringLiteral(";\n"));
            const QStringList expected{
                "QLabel",          "QPushButton",         "QComboBox",          "QLineEdit",
                "QGroupBox title", "QTableView header 0", "QTableView cell 0,0"};
            if (squeezed) {
                for (const QString &where : expected)
                    QVERIFY2(found.contains(where + QStringLiteral(" \"")),
                             qPrintable(where + u'\n' + found));
                QVERIFY2(!found.contains(QStringLiteral("cell 0,1")), qPrintable(found));
            } else {
                QVERIFY2(found.isEmpty(), qPrintable(found));
            }
        }
    }

    void everyTextFits_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("state");
        const QString only = qEnvironmentVariable("OWN_WINDOW");
        for (const auto &[kind, states] : OwnWindows()) {
            if (!only.isEmpty() && only != QLatin1String(kind))
                continue;
            for (std::size_t i = 0; i < states.size(); ++i)
                QTest::addRow("%s, %s", kind, states[i].name)
                    << QString::fromLatin1(kind) << static_cast<int>(i);
        }
    }
    void everyTextFits()
    {
        QFETCH(QString, kind);
        QFETCH(int, state);
        for (const auto &[name, states] : OwnWindows()) {
            if (kind != QLatin1String(name))
                continue;
            Window &window = states.at(static_cast<std::size_t>(state)).reach();
            QApplication::processEvents(); // the layouts settle
            TextFit fit;
            for (QWidget *w : window.findChildren<QWidget *>())
                if (w->isVisible())
                    fit.check(*w);
            QVERIFY2(fit.clipped.isEmpty(), qPrintable(fit.clipped.join(QStringLiteral(";\n"))));
        }
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TextFitTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "text_fit_test.moc"
