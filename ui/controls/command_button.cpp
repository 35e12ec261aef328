/*
 * Paints a push button by one of three routes, chosen anew at every paint: a flat face once a back
 * colour is set, the style's face with a squeezed caption for a condensed font, and otherwise
 * QPushButton's own painting. The first two meet in paintCaption. Mouse and keyboard both end in
 * QPushButton's clicked signal, which is what bindClick connects.
 */
#include "ui/controls/command_button.h"

#include "ui/controls/condensed_text.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <qdrawutil.h>

namespace ui {

CommandButton::CommandButton(QWidget *parent) : QPushButton(parent)
{
    // An auto-default button in a QDialog could be clicked by Enter pressed in another control;
    // here Return has to reach the button that has the focus.
    setAutoDefault(false);
}

void CommandButton::setBackColour(const QColor &colour)
{
    QPalette p = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, QPalette::Button, colour);
    setPalette(p);
    // Never cleared again, so a button once coloured stays on the flat route.
    hasBackColour_ = true;
    update();
}

Qt::FocusPolicy CommandButton::focusPolicy(bool inTabOrder) const
{
    return inTabOrder ? Qt::StrongFocus : Qt::ClickFocus;
}

bool CommandButton::bindClick(QObject &receiver, std::function<void()> handler)
{
    connect(this, &QPushButton::clicked, &receiver, std::move(handler));
    return true;
}

void CommandButton::keyPressEvent(QKeyEvent *event)
{
    // A held key clicks once here: its repeats go on to QPushButton.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void CommandButton::paintEvent(QPaintEvent *event)
{
    // The back colour is tested first; a coloured button with a condensed font still gets its
    // squeezed caption, through paintCaption.
    if (hasBackColour_)
        paintFlatFace();
    else if (CondensedFactor(font()) != 1.0)
        paintStyledFace();
    else
        QPushButton::paintEvent(event);
}

// The style's button without its caption, then the condensed caption where the style would put it.
void CommandButton::paintStyledFace()
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    // Filled afresh because the caption was cleared to draw the bare face.
    initStyleOption(&option);
    option.rect = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    if (option.state & (QStyle::State_Sunken | QStyle::State_On))
        option.rect.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                              style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    paintCaption(painter, option);
}

// The caption centred in the option's rectangle, in the button's text colour.
void CommandButton::paintCaption(QPainter &painter, const QStyleOptionButton &option)
{
    // Only the flat face gets here with a font that is not condensed, as paintStyledFace runs for
    // condensed fonts alone.
    if (CondensedFactor(font()) == 1.0) {
        style()->drawControl(QStyle::CE_PushButtonLabel, &option, &painter, this);
        return;
    }
    const QColor ink =
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
    DrawCondensedText(painter, option.rect, Qt::AlignCenter | Qt::TextShowMnemonic, option.text, font(), ink);
}

// The face in the back colour, the two-pixel raised border (sunken while pressed), the caption, and the
// dotted focus mark inside the border while the button has the focus.
void CommandButton::paintFlatFace()
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const bool pressed = option.state & QStyle::State_Sunken;
    const QBrush face = palette().brush(QPalette::Button);
    qDrawWinButton(&painter, rect(), palette(), pressed, &face);

    option.rect = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    if (pressed)
        option.rect.translate(1, 1);
    paintCaption(painter, option);

    if (hasFocus()) {
        QPen dots(palette().color(QPalette::ButtonText), 0, Qt::DotLine);
        painter.setPen(dots);
        painter.setBrush(Qt::NoBrush);
        // QPainter's outline reaches one pixel beyond its rectangle, hence 4 against 3: on a
        // button 100 pixels wide the mark runs from x = 3 to x = 96, three pixels clear on either
        // side.
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}

} // namespace ui
