#pragma once

#include <QLineEdit>

class QPainter;

// A field of a window of our own, and the red frame of a field or cell that cannot be used.
namespace ui {

inline constexpr QRgb problemFrameColour = 0xD00000;

// A field that says when it cannot be used: a red frame, and the reason as its tooltip and its accessible
// description.
class CheckedField : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;
    void setProblem(const QString &problem);
    const QString &problem() const { return problem_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString problem_;
};

// Draws the red frame just inside rect.
void PaintProblemFrame(QPainter &painter, const QRectF &rect);

} // namespace ui
