#include "ui/toolkit/laid_out_window.h"

#include <QLayout>

namespace ui {

LaidOutWindow::LaidOutWindow(const WindowDesign &design) : Window(design)
{
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);
}

void LaidOutWindow::setContents(QLayout *layout)
{
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    setLayout(layout);
    adoptLaidOutControls();
    layout->activate();
    resize(sizeHint());
}

} // namespace ui
