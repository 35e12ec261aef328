#include "ui/windows/karta_field.h"

#include <QPainter>

namespace ui {

void CheckedField::setProblem(const QString &problem)
{
    if (problem == problem_)
        return;
    problem_ = problem;
    setToolTip(problem);
    setAccessibleDescription(problem);
    update();
}

void CheckedField::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    if (problem_.isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(QPen(QColor::fromRgb(problemFrameColour), 2));
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

} // namespace ui
