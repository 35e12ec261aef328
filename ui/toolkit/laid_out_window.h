#pragma once

#include "ui/toolkit/window.h"

class QGridLayout;
class QLayout;
class QScrollArea;

namespace ui {

// A window of the program's own, beyond the designs: Qt's layouts place its controls, not a table in
// twips. It is a Window all the same, so the registry shows it one at a time like every other kind; its
// design gives the name, the caption, the icon, the place of its top left corner and the control that has
// the focus when it opens, and no controls. Its size follows its layout: at least what the layout needs
// at the font and scale in use, and the user may make it larger.
//
// It lies on its screen whole, title bar and frame included: its size is at most the screen's available
// area less the frame, and its place is moved onto that area where the design's would put an edge beyond
// it. Once the window manager has framed it, the rule is applied again with the real frame.
class LaidOutWindow : public Window
{
    Q_OBJECT

public:
    // Sizes and places the window on its screen by the rule above.
    void fitOnScreen();

protected:
    explicit LaidOutWindow(const WindowDesign &design);

    // Lays the window out; every widget placed becomes one of the window's controls, found by its object
    // name, in the order of its creation, which is also the order of the Tab key. The window's first size
    // is the layout's own, or `preferred` where that is given, within the screen.
    // A scroll area ("przewijanie") for the groups that a small screen may need to scroll, its contents
    // ("zawartosc") laid out by the grid it gives.
    QGridLayout *scrolledGrid(QScrollArea *&scroll);

    void setContents(QLayout *layout, QSize preferred = {});

    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool framed_ = false;
};

} // namespace ui
