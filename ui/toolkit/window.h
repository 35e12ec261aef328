#pragma once

#include "core/numeric_text.h"
#include "ui/controls/command_button.h"
#include "ui/controls/label.h"
#include "ui/controls/picture_box.h"
#include "ui/controls/scroll_bar.h"
#include "ui/controls/text_box.h"
#include "ui/design/window_design.h"
#include "ui/toolkit/surface.h"

#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class AutomaticDrag;

// The state that a DragOver report carries: the pointer entered the control, left it, or moved over it.
enum class DragState { Enter = 0, Leave = 1, Over = 2 };

struct DragReport
{
    QWidget *source = nullptr; // the dragged control
    int x = 0;                 // the pointer in the reporting control, in twips
    int y = 0;
    DragState state = DragState::Over;
};

// A top-level window built from its design: fixed client size, a close box, no minimise or maximise button,
// its controls created in stacking order with their design values. A window unit derives from it, binds its
// handlers by control name in its constructor, and may override load().
//
//   class Trafos : public ui::Window {
//   public:
//       Trafos() : Window(TrafosDesign())
//       {
//           onClick("Command1", [this] { calculate(); });
//           onClick("wynik", [this] { setText("wynik", ""); });
//       }
//   };
//
// Printed text is drawn on the window's own surface, beneath every control; lines and shapes are drawn in
// their places in the stacking order.
class Window : public QWidget
{
    Q_OBJECT

public:
    // The design must outlive the window (designs are constant tables of their units). A faulty design ends
    // the program with a message naming the window and the control: two controls of one name, or a tab
    // order, a focus or a label that names a control the window does not have.
    explicit Window(const WindowDesign &design);
    ~Window() override;

    const WindowDesign &design() const { return design_; }
    const std::string &kind() const { return design_.name; }

    // Controls by design name; the typed lookups end the program with a message when the name or the kind
    // is wrong, which only a faulty unit can cause.
    QWidget *findControl(std::string_view name) const;
    QWidget &control(std::string_view name) const;
    QWidget &control(std::string_view arrayName, int index) const;
    TextBox &textBox(std::string_view name) const;
    TextBox &textBox(std::string_view arrayName, int index) const;
    CommandButton &button(std::string_view name) const;
    Label &label(std::string_view name) const;
    PictureBox &pictureBox(std::string_view name) const;
    PictureBox &pictureBox(std::string_view arrayName, int index) const;
    ScrollBar &scrollBar(std::string_view name) const;
    // The windowed controls, bottom to top.
    const std::vector<QWidget *> &controls() const { return stack_; }
    // The topmost visible windowed control at a point of the client area, or nothing.
    QWidget *controlAt(QPoint position) const;

    // A text box's text as a core text (UTF-8), and back; a written text shows from its start.
    core::Text text(std::string_view box) const;
    void setText(std::string_view box, const core::Text &text);

    // Handlers: the Click of a text box, button, label or picture box; the Change and Scroll of a scroll
    // bar; the DragOver of any windowed control. An array handler is bound to every member of the array and
    // receives the member's index.
    void onClick(std::string_view control, std::function<void()> handler);
    void onArrayClick(std::string_view arrayName, std::function<void(int index)> handler);
    void onChange(std::string_view scrollBar, std::function<void()> handler);
    void onScroll(std::string_view scrollBar, std::function<void()> handler);
    void onDragOver(std::string_view control, std::function<void(const DragReport &)> handler);

    // The print surface (see PrintOnWindow).
    QPoint printPosition() const { return surface_.printPosition(); }
    const std::vector<PrintedText> &printedTexts() const { return surface_.printedTexts(); }
    void printText(const QString &text, bool endsLine);
    QFont windowFont() const;

    // The drag in progress, if any.
    const AutomaticDrag &drag() const { return *drag_; }

    // Run by ShowWindow: the window's Load, once per instance, before it is shown.
    void runLoad() { load(); }
    // Puts the focus where the design wants it when the window opens.
    void focusOnOpen();

signals:
    void unloaded();

protected:
    // A window of our own, laid out by Qt rather than designed in twips, adopts the widgets laid out
    // directly in it once it has built them: they become its controls, found by their object names and
    // listed in the order they were made, above those of the design. The widgets inside its group boxes
    // and scroll areas are found by their object names too.
    void adoptLaidOutControls();

    virtual void load() {}
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    friend class AutomaticDrag;
    template <class Kind> Kind &typed(std::string_view name, const char *kindName) const;
    void applyTabOrder();
    void tieLabelsToBoxes();
    PrintInk printInk() const;
    void reportDragOver(QWidget *target, QWidget *source, QPoint position, DragState state);

    const WindowDesign &design_;
    std::map<std::string, QWidget *, std::less<>> byName_;
    std::vector<QWidget *> stack_;
    std::map<const QWidget *, std::function<void(const DragReport &)>> dragOverHandlers_;
    std::unique_ptr<AutomaticDrag> drag_;
    Surface surface_{*this};
};

} // namespace ui
