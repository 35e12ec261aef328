#include "ui/shared/checked_field.h"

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
    PaintProblemFrame(painter, rect());
}

void PaintProblemFrame(QPainter &painter, const QRectF &rect)
{
    painter.save();
    painter.setPen(QPen(QColor::fromRgb(problemFrameColour), 2));
    painter.setBrush(::Qt::NoBrush);
    painter.drawRect(rect.adjusted(1, 1, -1, -1));
    painter.restore();
}

} // namespace ui
