#include "ui/windows/zasilacz_schematic.h"

#include "ui/shared/qt_text.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace ui {
namespace {

using core::RectifierCircuit;
using Texts = core::AnodeSupplyTexts;

// A typed value with its unit, or nothing where the field is empty.
QString Value(const core::Text &typed, const char *unit)
{
    const QString text = QText(typed).trimmed();
    return text.isEmpty() ? QString() : text + QChar(0x2009) + QString::fromUtf8(unit);
}

// The figures of a filter cell, in the order of core::FilterColumns.
enum Cell { Element, SeriesOhms, Henries, MicroFarads, Esr, LoadOhms, LoadMilliamps };

const core::Text &CellOf(const core::FilterRowTexts &row, Cell cell)
{
    return row[static_cast<std::size_t>(cell)];
}

bool Given(const core::FilterRowTexts &row, Cell cell)
{
    return !QText(CellOf(row, cell)).trimmed().isEmpty();
}

// The parts, drawn with the pen in use; each takes its two ends.
class Drawing
{
public:
    Drawing(QPainter &painter, double unit) : p_(painter), u_(unit) {}

    double u() const { return u_; }

    void wire(QPointF a, QPointF b) { p_.drawLine(a, b); }

    void dot(QPointF at)
    {
        p_.save();
        p_.setBrush(p_.pen().color());
        p_.drawEllipse(at, u_ * 0.18, u_ * 0.18);
        p_.restore();
    }

    void ground(QPointF at)
    {
        const double w = u_ * 0.6;
        wire(at, at + QPointF(0, u_ * 0.3));
        for (int i = 0; i < 3; ++i) {
            const double y = at.y() + u_ * (0.3 + 0.15 * i);
            const double half = w * (1 - 0.3 * i);
            wire(QPointF(at.x() - half, y), QPointF(at.x() + half, y));
        }
    }

    // A resistor along the line from a to b (horizontal or vertical): a box in the middle.
    void resistor(QPointF a, QPointF b)
    {
        const QPointF mid = (a + b) / 2;
        const bool across = a.y() == b.y();
        const QSizeF box = across ? QSizeF(u_ * 1.6, u_ * 0.6) : QSizeF(u_ * 0.6, u_ * 1.6);
        const QRectF body(mid - QPointF(box.width() / 2, box.height() / 2), box);
        if (across) {
            wire(a, QPointF(body.left(), a.y()));
            wire(QPointF(body.right(), a.y()), b);
        } else {
            wire(a, QPointF(a.x(), body.top()));
            wire(QPointF(a.x(), body.bottom()), b);
        }
        p_.drawRect(body);
    }

    // A choke along a horizontal line: four humps and its core above them.
    void choke(QPointF a, QPointF b)
    {
        const double length = u_ * 2;
        const double x0 = (a.x() + b.x()) / 2 - length / 2;
        wire(a, QPointF(x0, a.y()));
        wire(QPointF(x0 + length, a.y()), b);
        QPainterPath humps(QPointF(x0, a.y()));
        for (int i = 0; i < 4; ++i)
            humps.arcTo(QRectF(x0 + i * length / 4, a.y() - length / 8, length / 4, length / 4), 180, -180);
        p_.save();
        p_.setBrush(Qt::NoBrush);
        p_.drawPath(humps);
        p_.restore();
        const double y = a.y() - length / 8 - u_ * 0.2;
        wire(QPointF(x0, y), QPointF(x0 + length, y));
        wire(QPointF(x0, y - u_ * 0.12), QPointF(x0 + length, y - u_ * 0.12));
    }

    // A capacitor from a down to b.
    void capacitor(QPointF a, QPointF b)
    {
        const double mid = (a.y() + b.y()) / 2;
        const double gap = u_ * 0.14;
        const double half = u_ * 0.55;
        wire(a, QPointF(a.x(), mid - gap));
        wire(QPointF(a.x(), mid + gap), b);
        p_.save();
        p_.setPen(QPen(p_.pen().color(), p_.pen().widthF() * 2));
        wire(QPointF(a.x() - half, mid - gap), QPointF(a.x() + half, mid - gap));
        wire(QPointF(a.x() - half, mid + gap), QPointF(a.x() + half, mid + gap));
        p_.restore();
    }

    // A constant-current load from a down to b: a circle with an arrow downwards.
    void currentSink(QPointF a, QPointF b)
    {
        const QPointF mid = (a + b) / 2;
        const double r = u_ * 0.45;
        wire(a, QPointF(a.x(), mid.y() - r));
        wire(QPointF(a.x(), mid.y() + r), b);
        p_.drawEllipse(mid, r, r);
        wire(mid - QPointF(0, r * 0.6), mid + QPointF(0, r * 0.6));
        wire(mid + QPointF(0, r * 0.6), mid + QPointF(-r * 0.3, r * 0.2));
        wire(mid + QPointF(0, r * 0.6), mid + QPointF(r * 0.3, r * 0.2));
    }

    // A diode pointing right with its middle at `at`.
    void diode(QPointF at)
    {
        const double s = u_ * 0.4;
        QPolygonF triangle({at + QPointF(-s, -s), at + QPointF(-s, s), at + QPointF(s * 0.7, 0)});
        p_.save();
        p_.setBrush(p_.pen().color());
        p_.drawPolygon(triangle);
        p_.restore();
        wire(at + QPointF(s * 0.7, -s), at + QPointF(s * 0.7, s));
    }

    // The winding: humps bulging to the left from top to bottom.
    void winding(QPointF top, QPointF bottom, int humps)
    {
        const double step = (bottom.y() - top.y()) / humps;
        QPainterPath coil(top);
        for (int i = 0; i < humps; ++i)
            coil.arcTo(QRectF(top.x() - step / 2, top.y() + i * step, step, step), 90, 180);
        p_.save();
        p_.setBrush(Qt::NoBrush);
        p_.drawPath(coil);
        p_.restore();
    }

    // Lines of text centred on x, from y down (or ending at y, upwards).
    void label(double x, double y, const QStringList &lines, bool upwards = false)
    {
        const QFontMetricsF metrics(p_.font(), p_.device());
        QStringList shown;
        for (const QString &line : lines)
            if (!line.isEmpty())
                shown << line;
        double top = upwards ? y - metrics.height() * static_cast<double>(shown.size()) : y;
        for (const QString &line : shown) {
            const double w = metrics.horizontalAdvance(line);
            p_.drawText(QPointF(x - w / 2, top + metrics.ascent()), line);
            top += metrics.height();
        }
    }

    // Lines of text from the point to the right.
    void labelRight(QPointF at, const QStringList &lines)
    {
        const QFontMetricsF metrics(p_.font(), p_.device());
        double y = at.y() - metrics.height() * static_cast<double>(lines.size()) / 2;
        for (const QString &line : lines) {
            if (line.isEmpty())
                continue;
            p_.drawText(QPointF(at.x(), y + metrics.ascent()), line);
            y += metrics.height();
        }
    }

private:
    QPainter &p_;
    double u_;
};

QString CircuitName(RectifierCircuit circuit)
{
    switch (circuit) {
    case RectifierCircuit::HalfWave:
        return QStringLiteral("jednopołówkowy");
    case RectifierCircuit::CentreTap:
        return QStringLiteral("dwupołówkowy z odczepem");
    default:
        return QStringLiteral("mostek Graetza");
    }
}

} // namespace

void PaintSchematic(QPainter &painter, const QRectF &area, const SchematicValues &values)
{
    const Texts &t = values.texts;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double line = metrics.height();
    const double u = line * 1.1;
    const auto widest = [&](const QStringList &lines) {
        double w = 0;
        for (const QString &text : lines)
            w = std::max(w, metrics.horizontalAdvance(text));
        return w;
    };

    // What each part says.
    const QStringList windingText{QStringLiteral("U ") + Value(t.napiecie, "V"),
                                  QStringLiteral("Rw ") + Value(t.oporUzwojenia, "Ω") +
                                      QStringLiteral(", Rp' ") + Value(t.oporPierwotnego, "Ω"),
                                  QStringLiteral("Ls ") + Value(t.rozproszenie, "mH") + QStringLiteral(", ") +
                                      Value(t.czestotliwosc, "Hz") + QStringLiteral(", ") +
                                      Value(t.kat, "°")};
    const QStringList rectifierText{values.rectifier, CircuitName(t.uklad)};
    struct Shunt
    {
        enum Kind { Capacitor, Load, Sink } kind;
        QStringList text;
    };
    struct Section
    {
        QString element;
        QStringList series;
        std::vector<Shunt> shunts;
    };
    std::vector<Section> sections;
    for (const core::FilterRowTexts &row : t.filtr) {
        Section section{QText(CellOf(row, Element)), {}, {}};
        if (section.element == QText(core::ChokeElement))
            section.series = {Value(CellOf(row, Henries), "H"), Value(CellOf(row, SeriesOhms), "Ω")};
        else if (section.element == QText(core::ResistorElement))
            section.series = {Value(CellOf(row, SeriesOhms), "Ω")};
        if (Given(row, MicroFarads))
            section.shunts.push_back(
                {Shunt::Capacitor,
                 {Value(CellOf(row, MicroFarads), "µF"),
                  Given(row, Esr) ? QStringLiteral("ESR ") + Value(CellOf(row, Esr), "Ω") : QString()}});
        if (Given(row, LoadOhms))
            section.shunts.push_back({Shunt::Load, {Value(CellOf(row, LoadOhms), "Ω")}});
        if (Given(row, LoadMilliamps))
            section.shunts.push_back({Shunt::Sink, {Value(CellOf(row, LoadMilliamps), "mA")}});
        sections.push_back(std::move(section));
    }

    // The natural size, at the font's own size: the winding, the rectifier, then each section.
    const double windingWidth = std::max(widest(windingText), u * 2) + u;
    const double boxWidth = std::max(widest(rectifierText), u * 2) + u * 0.6;
    double width = windingWidth + boxWidth + u * 1.5;
    for (const Section &section : sections) {
        width += section.element == QText(core::CapacitorElement)
                     ? u
                     : std::max(widest(section.series), u * 2.4) + u;
        for (const Shunt &shunt : section.shunts)
            width += std::max(widest(shunt.text), u * 1.4) + u * 0.6;
    }
    const double height = line * 2.5 + u * 5.5 + line * 3.4;

    // Scaled to the area, never above twice its natural size, and centred in it.
    const double scale = std::min({area.width() / width, area.height() / height, 2.0});
    painter.translate(area.center());
    painter.scale(scale, scale);
    painter.translate(-width / 2, -height / 2);
    painter.setPen(QPen(QColor(0x20, 0x20, 0x20), std::max(1.0 / scale, u / 14)));
    Drawing d(painter, u);
    const double rail = line * 2.5 + u * 0.8;
    const double groundY = rail + u * 4.5;

    // The winding, its top end on the rail.
    const double coilX = windingWidth / 2 + u * 0.3;
    const QPointF coilTop(coilX, rail);
    const QPointF coilBottom(coilX, groundY - u * 0.6);
    d.winding(coilTop, coilBottom, 6);
    d.label(coilX, groundY + u * 0.9, windingText);

    // The rectifier: a box with a diode, fed by the winding's ends.
    const QRectF box(windingWidth + u * 0.5, rail - u * 0.8, boxWidth, coilBottom.y() - rail + u * 1.3);
    painter.drawRect(box);
    d.diode(QPointF(box.center().x(), box.top() + u * 0.8));
    d.label(box.center().x(), box.top() + u * 1.4, {values.rectifier});
    d.label(box.center().x(), box.top() - u * 0.2, {CircuitName(t.uklad)}, true);
    d.wire(coilTop, QPointF(box.left(), rail));
    if (t.uklad == RectifierCircuit::HalfWave) {
        d.ground(coilBottom);
    } else {
        const double lower = box.bottom() - u * 0.5;
        d.wire(coilBottom, QPointF(coilBottom.x(), lower));
        d.wire(QPointF(coilBottom.x(), lower), QPointF(box.left(), lower));
        if (t.uklad == RectifierCircuit::CentreTap) {
            const QPointF tap(coilX, (coilTop.y() + coilBottom.y()) / 2);
            d.wire(tap, tap + QPointF(u * 0.8, 0));
            d.ground(tap + QPointF(u * 0.8, 0));
        } else {
            d.ground(QPointF(box.center().x(), box.bottom()));
        }
    }

    // The sections: the series element on the rail, the node, its capacitor and its loads to ground.
    double x = box.right();
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const Section &section = sections[i];
        const QPointF from(x, rail);
        const double seriesWidth = section.element == QText(core::CapacitorElement)
                                       ? u
                                       : std::max(widest(section.series), u * 2.4) + u;
        const QPointF node(x + seriesWidth, rail);
        if (section.element == QText(core::ChokeElement))
            d.choke(from, node);
        else if (section.element == QText(core::ResistorElement))
            d.resistor(from, node);
        else
            d.wire(from, node);
        d.label((from.x() + node.x()) / 2, rail - u * 0.75, section.series, true);
        d.dot(node);
        d.label(node.x() + u * 0.4, rail - u * 0.1, {QString::number(i + 1)}, true);

        // The capacitor under the node, the loads each further right, the rail joining them.
        x = node.x();
        double cursor = node.x();
        for (std::size_t k = 0; k < section.shunts.size(); ++k) {
            const Shunt &shunt = section.shunts[k];
            const double room = std::max(widest(shunt.text), u * 1.4) + u * 0.6;
            const double at = k == 0 ? node.x() : cursor + room / 2;
            d.wire(QPointF(x, rail), QPointF(at, rail));
            if (k > 0)
                d.dot(QPointF(x, rail));
            const QPointF top(at, rail), bottom(at, groundY);
            if (shunt.kind == Shunt::Capacitor)
                d.capacitor(top, bottom);
            else if (shunt.kind == Shunt::Load)
                d.resistor(top, bottom);
            else
                d.currentSink(top, bottom);
            d.ground(bottom);
            d.label(at, groundY + u * 0.9, shunt.text);
            x = at;
            cursor = at + room / 2;
        }
    }
    painter.restore();
}

Schematic::Schematic(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void Schematic::setValues(const SchematicValues &values)
{
    if (values.texts == values_.texts && values.rectifier == values_.rectifier)
        return;
    values_ = values;
    update();
}

QSize Schematic::sizeHint() const
{
    const int line = fontMetrics().height();
    return {line * 40, line * 12};
}

QSize Schematic::minimumSizeHint() const
{
    const int line = fontMetrics().height();
    return {line * 28, line * 10};
}

void Schematic::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    PaintSchematic(painter, QRectF(rect()).adjusted(4, 4, -4, -4), values_);
}

} // namespace ui
