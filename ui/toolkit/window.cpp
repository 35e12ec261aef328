#include "ui/toolkit/window.h"

#include "ui/controls/control.h"
#include "ui/toolkit/automatic_drag.h"
#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/surface.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QIcon>
#include <QImageReader>
#include <QPainter>
#include <QScrollArea>

#include <algorithm>
#include <functional>

namespace ui {
namespace {

// Every control made from a design row is a Control.
Control &ControlOf(QWidget &w)
{
    return *qobject_cast<Control *>(&w);
}

// A window's icon, read by Qt's own reader for the format its name ends with. Left to find the format by
// itself, the image reader would first load every image format plugin installed and ask each one: some 3.7
// million instructions of the program's start-up, where this reader takes 0.4 million.
QIcon IconOf(const std::string &path)
{
    const QString name = QString::fromStdString(path);
    QImageReader reader(name, QFileInfo(name).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}

} // namespace

Window::Window(const WindowDesign &design) : QWidget(nullptr), design_(design)
{
    setObjectName(QString::fromStdString(design.name));
    setWindowTitle(QString::fromStdString(design.caption));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    if (!design.icon.empty())
        setWindowIcon(IconOf(design.icon));
    const QRect client = PixelRect(design.place);
    setGeometry(client);
    setFixedSize(client.size());
    if (!design.back.isDefault()) {
        QPalette p = palette();
        p.setColor(QPalette::Window, design.back.toQColor(p.color(QPalette::Window), p));
        setPalette(p);
    }
    if (design.pointer != MousePointer::Default)
        setCursor(CursorOf(design.pointer));
    setFont(QFontOf(design.font));

    drag_ = std::make_unique<AutomaticDrag>(*this);
    const QFont controlFont = QFontOf(design.controlFont.value_or(design.font));
    for (const ControlDesign &row : design.controls) {
        QWidget *w = CreateControl(row, *this, controlFont);
        w->raise();
        if (!byName_.emplace(row.name, w).second)
            qFatal("Window %s has two controls named %s", design.name.c_str(), row.name.c_str());
        Control &c = ControlOf(*w);
        if (c.isDecoration())
            continue; // drawn in its place, but neither found by the pointer nor listed with the controls
        stack_.push_back(w);
        c.bindDragStart(*this, [this, w](QPoint global) { drag_->begin(w, global); });
    }
    applyTabOrder();
    tieLabelsToBoxes();
}

Window::~Window() = default;

void Window::applyTabOrder()
{
    for (const ControlDesign &row : design_.controls) {
        QWidget &w = control(row.name);
        const bool listed =
            std::find(design_.tabOrder.begin(), design_.tabOrder.end(), row.name) != design_.tabOrder.end();
        w.setFocusPolicy(ControlOf(w).focusPolicy(listed));
    }
    for (std::size_t i = 1; i < design_.tabOrder.size(); ++i)
        setTabOrder(&control(design_.tabOrder[i - 1]), &control(design_.tabOrder[i]));
}

// A label that names a box is its buddy: assistive technology finds the box labelled by it.
void Window::tieLabelsToBoxes()
{
    for (const ControlDesign &row : design_.controls) {
        if (!row.labelledBox.empty())
            label(row.name).setBuddy(&control(row.labelledBox));
    }
}

namespace {

// The widgets that only hold others: a group box, a plain widget, the contents of a scroll area. A view, a
// list or a box is one control, whatever Qt builds it of.
std::vector<QWidget *> HeldWidgets(QWidget &holder)
{
    std::vector<QWidget *> held;
    QWidget *inside = &holder;
    if (auto *scroll = qobject_cast<QScrollArea *>(&holder))
        inside = scroll->widget();
    else if (!qobject_cast<QGroupBox *>(&holder) && holder.metaObject() != &QWidget::staticMetaObject)
        return held;
    if (!inside)
        return held;
    if (inside != &holder)
        held.push_back(inside);
    for (QObject *child : inside->children()) {
        if (auto *w = qobject_cast<QWidget *>(child); w && !w->isWindow())
            held.push_back(w);
    }
    return held;
}

} // namespace

void Window::adoptLaidOutControls()
{
    // A layout's own widgets may go without a name; two of one name are a fault, as in a design.
    const auto findByName = [this](QWidget *w) {
        const std::string name = w->objectName().toStdString();
        if (name.empty())
            return;
        const auto [it, added] = byName_.emplace(name, w);
        if (!added && it->second != w)
            qFatal("Window %s has two controls named %s", design_.name.c_str(), name.c_str());
    };
    // The widgets inside groups and scroll areas are found by their names too; the window's own children
    // stay its controls, as the accessibility tree lists them.
    const std::function<void(QWidget *)> findHeld = [&](QWidget *holder) {
        for (QWidget *w : HeldWidgets(*holder)) {
            findByName(w);
            findHeld(w);
        }
    };
    for (QObject *child : children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (!w || w->isWindow() || std::find(stack_.begin(), stack_.end(), w) != stack_.end())
            continue;
        stack_.push_back(w);
        findByName(w);
        findHeld(w);
    }
}

void Window::focusOnOpen()
{
    if (!design_.focus.empty()) {
        control(design_.focus).setFocus(Qt::OtherFocusReason);
        return;
    }
    for (const std::string &name : design_.tabOrder) {
        QWidget &w = control(name);
        if (w.isEnabled() && !w.isHidden()) {
            w.setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

QWidget *Window::findControl(std::string_view name) const
{
    const auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

QWidget &Window::control(std::string_view name) const
{
    QWidget *w = findControl(name);
    if (!w)
        qFatal("Window %s has no control %.*s", design_.name.c_str(), int(name.size()), name.data());
    return *w;
}

QWidget &Window::control(std::string_view arrayName, int index) const
{
    return control(IndexedName(arrayName, index));
}

template <class Kind> Kind &Window::typed(std::string_view name, const char *kindName) const
{
    auto *w = qobject_cast<Kind *>(&control(name));
    if (!w)
        qFatal("Control %.*s of window %s is not a %s", int(name.size()), name.data(), design_.name.c_str(),
               kindName);
    return *w;
}

TextBox &Window::textBox(std::string_view name) const
{
    return typed<TextBox>(name, "text box");
}
TextBox &Window::textBox(std::string_view arrayName, int index) const
{
    return textBox(IndexedName(arrayName, index));
}
CommandButton &Window::button(std::string_view name) const
{
    return typed<CommandButton>(name, "button");
}
Label &Window::label(std::string_view name) const
{
    return typed<Label>(name, "label");
}
PictureBox &Window::pictureBox(std::string_view name) const
{
    return typed<PictureBox>(name, "picture box");
}
PictureBox &Window::pictureBox(std::string_view arrayName, int index) const
{
    return pictureBox(IndexedName(arrayName, index));
}
ScrollBar &Window::scrollBar(std::string_view name) const
{
    return typed<ScrollBar>(name, "scroll bar");
}

QWidget *Window::controlAt(QPoint position) const
{
    for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
        if (!(*it)->isHidden() && (*it)->geometry().contains(position))
            return *it;
    }
    return nullptr;
}

core::Text Window::text(std::string_view box) const
{
    return textBox(box).text().toStdString();
}

// A written text shows from its beginning, as a box does that is given a new text: the caret goes to the
// start (a long result such as 22,3606797749979 shows its leading digits, not its last ones).
void Window::setText(std::string_view box, const core::Text &text)
{
    TextBox &target = textBox(box);
    target.setText(QString::fromStdString(text));
    target.setCursorPosition(0);
}

void Window::onClick(std::string_view name, std::function<void()> handler)
{
    auto *c = qobject_cast<Control *>(&control(name));
    if (!c || !c->bindClick(*this, std::move(handler)))
        qFatal("Control %.*s of window %s has no Click", int(name.size()), name.data(), design_.name.c_str());
}

void Window::onArrayClick(std::string_view arrayName, std::function<void(int index)> handler)
{
    bool bound = false;
    for (const ControlDesign &row : design_.controls) {
        const auto member = ArrayMemberOf(row.name);
        if (member && member->arrayName == arrayName) {
            onClick(row.name, [handler, index = member->index] { handler(index); });
            bound = true;
        }
    }
    if (!bound)
        qFatal("Window %s has no control array %.*s", design_.name.c_str(), int(arrayName.size()),
               arrayName.data());
}

void Window::onChange(std::string_view name, std::function<void()> handler)
{
    connect(&scrollBar(name), &ScrollBar::change, this, handler);
}

void Window::onScroll(std::string_view name, std::function<void()> handler)
{
    connect(&scrollBar(name), &ScrollBar::scroll, this, handler);
}

void Window::onDragOver(std::string_view name, std::function<void(const DragReport &)> handler)
{
    dragOverHandlers_[&control(name)] = std::move(handler);
}

void Window::reportDragOver(QWidget *target, QWidget *source, QPoint position, DragState state)
{
    const auto it = dragOverHandlers_.find(target);
    if (it == dragOverHandlers_.end())
        return;
    const QPoint inTarget = position - target->pos();
    it->second(DragReport{source, TwipsOfPixels(inTarget.x()), TwipsOfPixels(inTarget.y()), state});
}

QFont Window::windowFont() const
{
    return QFontOf(design_.font);
}

PrintInk Window::printInk() const
{
    return PrintInk{windowFont(), design_.fore.toQColor(QColor(0, 0, 0), palette()),
                    palette().color(backgroundRole())};
}

void Window::printText(const QString &text, bool endsLine)
{
    surface_.print(text, endsLine, printInk());
}

void Window::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    surface_.paint(painter, printInk());
}

void Window::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange)
        surface_.redraw(printInk());
    QWidget::changeEvent(event);
}

void Window::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit unloaded();
}

} // namespace ui
