#include "ui/windows/karta_cross_section.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <vector>

namespace ui {
namespace {

// A colour for each winding, in the order of the windings; the ninth takes the first again.
constexpr std::array<QRgb, 8> windingColours{0xC0504D, 0x4F81BD, 0x9BBB59, 0x8064A2,
                                             0xF79646, 0x4BACC6, 0x948A54, 0xD16BA5};
constexpr QRgb coreColour = 0xA0A0A0;
constexpr QRgb coreEdge = 0x505050;
constexpr QRgb bobbinColour = 0xE6D3A3;
constexpr QRgb roomColour = 0xFFFFFF;
constexpr QRgb overflowEdge = 0xD00000;

QColor WindingColour(std::size_t winding)
{
    return QColor::fromRgb(windingColours[winding % windingColours.size()]);
}

// The key under the drawing: a swatch and a name for each winding, in rows that fit the width.
struct KeyItem
{
    QRectF swatch;
    QPointF text;
    QString name;
};

std::vector<KeyItem> LayKey(const QStringList &names, const QFontMetricsF &metrics, double width,
                            double &height)
{
    std::vector<KeyItem> items;
    const double line = metrics.height() * 1.2;
    const double side = metrics.ascent() * 0.9;
    const double gap = metrics.height();
    double x = 0, y = 0;
    for (const QString &name : names) {
        const double itemWidth = side + side / 2 + metrics.horizontalAdvance(name) + gap;
        if (x > 0 && x + itemWidth > width) {
            x = 0;
            y += line;
        }
        items.push_back({QRectF(x, y + (line - side) / 2, side, side),
                         QPointF(x + side * 1.5, y + (line - metrics.height()) / 2 + metrics.ascent()),
                         name});
        x += itemWidth;
    }
    height = names.isEmpty() ? 0 : y + line;
    return items;
}

} // namespace

void PaintCrossSection(QPainter &painter, const QRectF &area, const core::WindingSheet &sheet,
                       const QStringList &names)
{
    painter.save();
    painter.setClipRect(area);
    const QFontMetricsF metrics(painter.font(), painter.device());

    double keyHeight = 0;
    const std::vector<KeyItem> key = LayKey(names, metrics, area.width(), keyHeight);
    for (std::size_t i = 0; i < key.size(); ++i) {
        const QPointF at(area.left(), area.bottom() - keyHeight);
        painter.fillRect(key[i].swatch.translated(at), WindingColour(i));
        painter.setPen(QColor::fromRgb(coreEdge));
        painter.drawRect(key[i].swatch.translated(at));
        painter.drawText(key[i].text + at, key[i].name);
    }
    // One pixel short on the right and at the bottom, where the outline of the core is drawn.
    const QRectF picture =
        area.adjusted(0, 0, -1, -1 - (keyHeight > 0 ? keyHeight + metrics.height() / 2 : 0));

    if (!sheet.tongue || !sheet.windowHeight || !sheet.windowWidth) {
        painter.setPen(QColor::fromRgb(coreEdge));
        painter.drawText(picture, Qt::AlignCenter | Qt::TextWordWrap,
                         QStringLiteral("Przekrój pojawi się, gdy podasz wymiary rdzenia i okna."));
        painter.restore();
        return;
    }

    // An EI lamination cut without waste: outer legs and yokes of half the tongue.
    const double a = *sheet.tongue, H = *sheet.windowHeight, W = *sheet.windowWidth;
    const double leg = a / 2;
    const double width = 2 * leg + 2 * W + a, height = H + 2 * leg;
    const double scale = std::min(picture.width() / width, picture.height() / height);
    const QPointF origin = picture.center() - QPointF(width * scale / 2, height * scale / 2);
    const auto place = [&](double x, double y, double w, double h) {
        return QRectF(origin.x() + x * scale, origin.y() + y * scale, w * scale, h * scale);
    };

    const QRectF core = place(0, 0, width, height);
    const std::array<double, 2> tongueEdges{leg + W + a, leg + W}; // the right window's side, the left's
    painter.fillRect(core, QColor::fromRgb(coreColour));
    painter.fillRect(place(leg, leg, W, H), QColor::fromRgb(roomColour));
    painter.fillRect(place(leg + W + a, leg, W, H), QColor::fromRgb(roomColour));

    for (std::size_t side = 0; side < tongueEdges.size(); ++side) {
        // A band of the window measured from the tongue outwards, in both windows.
        const auto band = [&](double from, double thickness, double top, double tall) {
            const double edge = tongueEdges[side];
            return side == 0 ? place(edge + from, top, thickness, tall)
                             : place(edge - from - thickness, top, thickness, tall);
        };
        if (!sheet.wall)
            continue;
        const double t = *sheet.wall;
        const QColor bobbin = QColor::fromRgb(bobbinColour);
        painter.fillRect(band(0, t, leg, H), bobbin);
        painter.fillRect(band(t, W - t, leg, t), bobbin);
        painter.fillRect(band(t, W - t, leg + H - t, t), bobbin);
        for (std::size_t i = 0; i < sheet.windings.size(); ++i) {
            const core::WindingFigures &w = sheet.windings[i];
            if (!w.distance || !w.build)
                break;
            const QRectF winding = band(*w.distance, *w.build, leg + t, H - 2 * t);
            painter.fillRect(winding, WindingColour(i));
            // A winding deeper than the window runs into the outer leg, and shows it.
            if (*w.distance + *w.build > W) {
                painter.setPen(QPen(QColor::fromRgb(overflowEdge), 2));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(winding);
            }
        }
    }

    painter.setPen(QPen(QColor::fromRgb(coreEdge), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(core);
    painter.drawRect(place(leg, leg, W, H));
    painter.drawRect(place(leg + W + a, leg, W, H));
    painter.restore();
}

CrossSection::CrossSection(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // It paints every pixel of its own: the group round it is not painted again on every edit.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CrossSection::setSheet(const core::WindingSheet &sheet, const QStringList &names)
{
    sheet_ = sheet;
    names_ = names;
    update();
}

QSize CrossSection::sizeHint() const
{
    return {260, 220};
}

void CrossSection::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base)); // a sheet of paper, as the PDF prints it
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    PaintCrossSection(painter, QRectF(rect()).adjusted(6, 6, -6, -6), sheet_, names_);
}

} // namespace ui
