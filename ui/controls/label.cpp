#include "ui/controls/label.h"

#include "ui/controls/condensed_text.h"

#include <QMouseEvent>
#include <QPainter>

namespace ui {

Label::Label(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

bool Label::bindClick(QObject &receiver, std::function<void()> handler)
{
    connect(this, &Label::clicked, &receiver, std::move(handler));
    return true;
}

void Label::mousePressEvent(QMouseEvent *event)
{
    click_.press(*event);
    event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = click_.release(*event, rect());
    event->accept();
    if (click)
        emit clicked();
}

// As QLabel draws plain text: its frame, then the text within the contents less the margin, and less the
// indent on the aligned sides (half an "x" on a framed label whose indent is not set).
void Label::paintEvent(QPaintEvent *event)
{
    if (CondensedFactor(font()) == 1.0) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int indent = this->indent();
    if (indent < 0 && frameWidth() > 0)
        indent = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin();
    if (indent > 0) {
        const Qt::Alignment align = alignment();
        if (align & Qt::AlignLeft)
            room.setLeft(room.left() + indent);
        if (align & Qt::AlignRight)
            room.setRight(room.right() - indent);
        if (align & Qt::AlignTop)
            room.setTop(room.top() + indent);
        if (align & Qt::AlignBottom)
            room.setBottom(room.bottom() - indent);
    }
    const QColor ink = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole());
    DrawCondensedText(painter, room, static_cast<int>(alignment()) | Qt::TextWordWrap, text(), font(), ink);
}

} // namespace ui
