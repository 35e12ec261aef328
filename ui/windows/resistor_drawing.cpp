#include "ui/windows/resistor_drawing.h"

#include "ui/design/design_colour.h"

#include <QAccessibleWidget>
#include <QPainter>

namespace ui {
namespace {

using core::BandColour;

QColor ColourOf(BandColour colour)
{
    return QColorOf(core::ColourBandTable::BandColourOf(colour));
}

// A drawing is a picture to assistive technology, not a pane.
QAccessibleInterface *DrawingInterface(const QString &, QObject *object)
{
    if (auto *drawing = qobject_cast<ResistorDrawing *>(object))
        return new QAccessibleWidget(drawing, QAccessible::Graphic);
    return nullptr;
}

// The drawing's proportions, in parts of its width and height.
constexpr double LeadHeight = 0.08;
constexpr double CapInset = 0.12; // the caps start this far in from either end
constexpr double CapWidth = 0.13;
constexpr double BodyHeight = 0.7; // the caps take the whole height
constexpr double FirstBand = 0.1;  // of the body's width, from its left end
constexpr double BandPitch = 0.14;
constexpr double BandWidth = 0.08;
constexpr double LastBand = 0.9; // the right edge of the tolerance band

} // namespace

ResistorDrawing::ResistorDrawing(QWidget *parent) : QWidget(parent)
{
    static const bool interfaceInstalled = [] {
        QAccessible::installFactory(DrawingInterface);
        return true;
    }();
    Q_UNUSED(interfaceInstalled);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ResistorDrawing::setBands(std::vector<BandColour> bands, int grouped)
{
    bands_ = std::move(bands);
    grouped_ = grouped;
    update();
}

QSize ResistorDrawing::sizeHint() const
{
    return {240, 52};
}

QSize ResistorDrawing::minimumSizeHint() const
{
    return {160, 52};
}

void ResistorDrawing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // At most four times as wide as high, centred, with room for the outline.
    const QRectF space = QRectF(rect()).adjusted(1, 1, -1, -1);
    const double width = std::min(space.width(), 4.6 * space.height());
    const QRectF area(space.center().x() - width / 2, space.top(), width, space.height());
    const double w = area.width();
    const double h = area.height();
    const QColor body = ColourOf(BandColour::NoColour);
    painter.setPen(QPen(QColor(Qt::black), 1));
    painter.setBrush(body);

    painter.drawRect(QRectF(area.left(), area.center().y() - h * LeadHeight / 2, w, h * LeadHeight));
    const QRectF leftCap(area.left() + w * CapInset, area.top(), w * CapWidth, h);
    const QRectF rightCap(area.right() - w * (CapInset + CapWidth), area.top(), w * CapWidth, h);
    const double radius = w * CapWidth * 0.35;
    painter.drawRoundedRect(leftCap, radius, radius);
    painter.drawRoundedRect(rightCap, radius, radius);
    const QRectF bodyRect(leftCap.center().x(), area.center().y() - h * BodyHeight / 2,
                          rightCap.center().x() - leftCap.center().x(), h * BodyHeight);
    painter.setPen(Qt::NoPen);
    painter.drawRect(bodyRect.adjusted(0, 0.5, 0, -0.5));
    painter.setPen(QPen(QColor(Qt::black), 1));
    painter.drawLine(QLineF(leftCap.right(), bodyRect.top(), rightCap.left(), bodyRect.top()));
    painter.drawLine(QLineF(leftCap.right(), bodyRect.bottom(), rightCap.left(), bodyRect.bottom()));

    // The bands on the body, each outlined in a darker shade of its colour so that white and the body's
    // own colour still show.
    const double bandWidth = bodyRect.width() * BandWidth;
    const auto drawBand = [&](double left, BandColour colour) {
        const QColor fill = ColourOf(colour);
        painter.setPen(QPen(fill.darker(160), 1));
        painter.setBrush(fill);
        painter.drawRect(QRectF(left, bodyRect.top(), bandWidth, bodyRect.height()));
    };
    if (bands_.size() == 1) {
        drawBand(bodyRect.center().x() - bandWidth / 2, bands_.front());
        return;
    }
    for (std::size_t i = 0; i < bands_.size(); ++i) {
        const auto index = static_cast<int>(i);
        const double left = index < grouped_
                                ? bodyRect.left() + bodyRect.width() * (FirstBand + BandPitch * index)
                                : bodyRect.left() + bodyRect.width() * LastBand - bandWidth;
        drawBand(left, bands_[i]);
    }
}

} // namespace ui
